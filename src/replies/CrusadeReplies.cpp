// The replies about the crusade.
#include "replies/Replies.h"

#include "data/player/Player.h"
#include "data/player/PlayerInfoMgr.h"
#include "data/tables/Tables.h"
#include "screens/campaign/crusade/CUICrusade.h"
#include "screens/campaign/formation/CUIFormation.h"
#include "session/GameLogic.h"
#include "session/GameObjs.h"
#include "ui/screen/Toast.h"

using uicontroler::CUICrusade;
using uicontroler::CUIFormation;

namespace {

// Keeps the player's crusade record in step with the server and then refreshes the crusade or
// formation screen. Enemy teams arrive one per reply, and the steps that concern the whole crusade
// wait for the reply marked final. Helpers come from the help list, from friends or from an
// outside hire, and the last two enter the formation only once the player's record accepts them.
// In most handlers a nonzero result ends the work before the record changes.
constexpr int kNoFriendHeroWord = 45028;
constexpr int kLentWord = 45035;
constexpr int kCrusadeMission = 26;

/// The text of the word's own record, without what continues it; nothing when the word is missing.
void toastFirstRecord(int word)
{
    if (const auto* record = TABLES::UIWord::find(word))
        showToast(record->text.str());
}

} // namespace

void RespFarWarBaseData(const FarWarBaseDataReply& reply)
{
    if (reply.result != 0)
        return;
    GameObjs::player().setFarWarState(reply.state);
    CUICrusade* crusade = CUICrusade::getInstance();
    // Floors count from 1 and the array from 0, so floor 1 reads powerHeroIds[0].
    for (int floor = 1; floor <= kFarWarStageCount; ++floor)
        crusade->setPowerfulHeroID(floor, reply.state.powerHeroIds[floor - 1]);
    if (reply.wasReset != 0)
        GameObjs::GetPlayerInfoMgr().farWarReset(true);
    crusade->updateCrusade();
}

void RespFarWarHelpHero(const FarWarHelpHeroReply& reply)
{
    for (const auto& unit : reply.units)
        GameObjs::player().addFarWarHelpHero(unit.helper, false);
}

void RespFarWarEnemyHero(const FarWarEnemyHeroReply& reply)
{
    // The last enemy team answers the request for the whole crusade too.
    if (reply.head.isFinal())
        GameLogic::Instance().RecvCommand("RespFarWarData");
    Player& player = GameObjs::player();
    // Three teams and no more; a stray position changes nothing.
    if (reply.position < kFarWarTeamCount)
        player.setFarWarEnemyData(reply.position, reply.team, false);
    // The battle level is taken from the final reply alone; earlier ones only fill in teams.
    if (!reply.head.isFinal())
        return;
    player.setFarWarBattleLV(reply.battleLevel, false);
    CUICrusade::getInstance()->setNowPowerfulHeroID();
}

void RespResetFarWar(const ResetFarWarReply& reply)
{
    if (reply.result != 0)
        return;
    Player& player = GameObjs::player();
    // Position 0 starts a new set, so the old teams go before its team is stored. It has to arrive
    // first, because a later 0 would wipe the teams already stored.
    if (reply.position == 0)
        player.clearFarWarEnemyData(false);
    if (reply.position < kFarWarTeamCount)
        player.setFarWarEnemyData(reply.position, reply.team, false);
    if (!reply.head.isFinal())
        return;
    // The player's record is reset before the screen is reset and updated.
    player.handleResetFarWar();
    CUICrusade* crusade = CUICrusade::getInstance();
    crusade->resetCrusade();
    crusade->setNowPowerfulHeroID();
    crusade->updateCrusade();
}

void RespFarWarBattleResult(const FarWarBattleResultReply& reply)
{
    if (reply.result != 0)
        return;
    Player& player = GameObjs::player();
    // The comparison must come before the new level is stored, or the two would be equal and the
    // mission would not count. Going from 3 to 4 counts; receiving 4 again does not.
    if (reply.battleLevel > player.farWarState().battleLevel)
        player.countDailyMission(kCrusadeMission);
    player.setFarWarBattleLV(reply.battleLevel, false);
}

void RespFarWarBonus(const FarWarBonusReply& reply)
{
    if (reply.result != 0)
        return;
    CUICrusade* crusade = CUICrusade::getInstance();
    // The reward is given to the screen first, so that respGetRewards finds it there.
    crusade->setReward(reply.gameMoney, reply.crusadeMoney, reply.items);
    crusade->respGetRewards();
}

void RespFarWarAddFriend(const FarWarAddFriendReply& reply)
{
    if (reply.result == static_cast<int>(FarWarFriendHelpResult::NoFriendHero) &&
        TABLES::UIWord::find(kNoFriendHeroWord))
        showToast(kNoFriendHeroWord);
    Player& player = GameObjs::player();
    // The help count is tried only after a result of 0, and if the player's record refuses it,
    // none of the heroes are added.
    if (reply.result != 0 || player.handleFarWarHelpCountSet(reply.count) != FarWarFriendHelpResult::Ok)
        return;
    for (const HiredHero& hired : reply.heroes)
        player.addFarWarHelpHero(hired.lenderId, hired.lenderName.str(), hired.hero, false);
    CUIFormation::getInstance()->updateFriendsHero();
}

void RespFarWarAddOutHelp(const FarWarAddOutHelpReply& reply)
{
    if (reply.result != 0) {
        // Nobody is on the way after all.
        CUIFormation::getInstance()->setCrusadeAskHeroCount(0, false);
        return;
    }
    CUIFormation::getInstance()->setCrusadeState(true);
    CUIFormation::getInstance()->updateFriendsHero();
}

void RespFarWarWantAddHelp(const FarWarWantAddHelpReply& reply)
{
    // Two codes may share a word, as 3 and 11 do; a code that is not listed shows nothing.
    static constexpr std::pair<int, int> kRefusalWords[] = {
        {2, 45030}, {3, 45012}, {4, 45029}, {10, 45036}, {11, 45012}};
    if (reply.result == 0) {
        GameObjs::player().handleFarWarWhantAddOutHelp();
        showToast(ToWordString(kLentWord));
        return;
    }
    for (const auto& [result, word] : kRefusalWords)
        if (reply.result == result)
            toastFirstRecord(word);
}

void RespFarWarStopOutHelp(const FarWarStopOutHelpReply& reply)
{
    // Results 0 and 1 both end the request for help; from 2 upwards the formation stays as it is.
    if (reply.result > 1)
        return;
    CUIFormation::getInstance()->setCrusadeState(false);
    CUIFormation::getInstance()->setCrusadeAskHeroCount(0, true);
}

void RespFarWarPlayerAdd(const FarWarPlayerAddPush& push)
{
    Player& player = GameObjs::player();
    const auto& [lenderId, lenderName, hero] = push.hired;
    // The hire has already seated the hero as hired from outside; seating it again as a friend's would count it
    // against the friends' helpers.
    if (player.handleFarWarJoinOutHelp(lenderId, lenderName.str(), hero) != FarWarHireResult::Ok)
        return;
    CUIFormation::getInstance()->addCrusadeAskHero(1);
}
