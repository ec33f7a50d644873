// The replies about the crusade.
#include "replies/Replies.h"

#include "data/player/Player.h"
#include "data/tables/Tables.h"
#include "engine/base/NotBuilt.h"
#include "screens/campaign/formation/CUIFormation.h"
#include "session/GameObjs.h"
#include "ui/screen/Toast.h"

using uicontroler::CUIFormation;

namespace {

constexpr int kNoFriendHeroWord = 45028;

} // namespace

void RespFarWarBaseData(const FarWarBaseDataReply&)
{
    NOT_BUILT("RespFarWarBaseData");
}

void RespFarWarHelpHero(const FarWarHelpHeroReply&)
{
    NOT_BUILT("RespFarWarHelpHero");
}

void RespFarWarEnemyHero(const FarWarEnemyHeroReply&)
{
    NOT_BUILT("RespFarWarEnemyHero");
}

void RespResetFarWar(const ResetFarWarReply&)
{
    NOT_BUILT("RespResetFarWar");
}

void RespFarWarBattleResult(const FarWarBattleResultReply&)
{
    NOT_BUILT("RespFarWarBattleResult");
}

void RespFarWarBonus(const FarWarBonusReply&)
{
    NOT_BUILT("RespFarWarBonus");
}

void RespFarWarAddFriend(const FarWarAddFriendReply& reply)
{
    if (reply.result == static_cast<int>(FarWarFriendHelpResult::NoFriendHero) &&
        TABLES::UIWord::find(kNoFriendHeroWord))
        showToast(kNoFriendHeroWord);
    Player& player = GameObjs::player();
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

void RespFarWarWantAddHelp(const FarWarWantAddHelpReply&)
{
    NOT_BUILT("RespFarWarWantAddHelp");
}

void RespFarWarStopOutHelp(const FarWarStopOutHelpReply& reply)
{
    if (reply.result > 1)
        return;
    CUIFormation::getInstance()->setCrusadeState(false);
    CUIFormation::getInstance()->setCrusadeAskHeroCount(0, true);
}

void RespFarWarPlayerAdd(const FarWarPlayerAddPush& push)
{
    Player& player = GameObjs::player();
    const auto& [lenderId, lenderName, hero] = push.hired;
    if (player.handleFarWarJoinOutHelp(lenderId, lenderName.str(), hero) != FarWarHireResult::Ok)
        return;
    player.addFarWarHelpHero(lenderId, lenderName.str(), hero, false);
    CUIFormation::getInstance()->addCrusadeAskHero(1);
}
