// How each kind of battle starts, and calling for help on a crusade floor.
#include "screens/campaign/formation/CUIFormation.h"

#include "data/hero/Hero.h"
#include "data/player/Player.h"
#include "data/tables/Tables.h"
#include "data/time/GameTime.h"
#include "level/LevelManager.h"
#include "screens/campaign/formation/UIFormation.h"
#include "session/Commands.h"
#include "session/GameObjs.h"
#include "session/requests/ArenaRequests.h"
#include "session/requests/BattleRequests.h"
#include "session/requests/CrusadeRequests.h"
#include "session/requests/GuildRequests.h"
#include "ui/common/Prompts.h"
#include "ui/dialogs/CUIMessageBox.h"
#include "ui/dialogs/CUISelectCountPage.h"
#include "ui/screen/Toast.h"

using GameConst::GameStage;

namespace uicontroler {
namespace {

enum class Word {
    WrongTeamSize = 41,
    NoLeader = 42,
    StartShortHanded = 43,
    CallStopped = 45013,
    NoFriendLeft = 45020,
    FriendsAtLimit = 45021,
    CalledTooSoon = 45040,
};

constexpr int kFirstBattle = 1;
constexpr int kFirstBattleGuideStep = 644;
constexpr int kMostFriendHelpers = 10;
constexpr int kSecondsBetweenPaidCalls = 30;
// The same name starts and cancels the timer, so both calls must use this constant.
constexpr const char* kMarchTimer = "march";

/// How many helpers a purse pays for. Free ones have no bound.
int affordable(std::uint32_t purse, int priceValueId)
{
    const auto* record = TABLES::CommonValue::find(priceValueId);
    // A missing price record counts as a price of 1. A purse of 250 at price 100 pays for 2, and
    // every result stops at kFarWarHelpHeroCount. The cap is applied in 64 bits, so a huge purse
    // cannot overflow the int.
    const std::int64_t price = record ? std::int64_t{record->value} : 1;
    return price > 0 ? static_cast<int>(std::min<std::int64_t>(purse / price, kFarWarHelpHeroCount))
                     : kFarWarHelpHeroCount;
}

Hero* makeTemporary(const HeroProtocolTypes& record)
{
    return GameObjs::GetPlayerInfoMgr().AddTemporaryHero(Hero::CreateExistedHero(record, nullptr));
}

void enrolCrusadeEnemies(Player& player)
{
    // Cleared first so that enemies from an earlier floor do not remain in places that are empty
    // now.
    player.ClearEnrollEnemyHeros();
    for (int wave = 0; wave < kFarWarTeamCount; ++wave) {
        for (int column = 0; column < kFarWarTeamSize; ++column) {
            const FarWarEnemyTeamData2::Seat& enemy = player.farWarEnemyTeams()[wave].seats[column];
            // Empty places are skipped without closing the gap, so each enemy keeps its column.
            if (enemy.hero.heroId == 0)
                continue;
            HeroProtocolTypes record = HeroBaseDataType2HeroProtocolTypes(enemy.hero);
            // Health is held at 0 or above before the unsigned conversion; -1 would otherwise
            // become 4294967295.
            record.farWarHp = static_cast<std::uint32_t>(std::max<int>(enemy.hp, 0));
            record.farWarMp = enemy.mp;
            player.InsertEnrollEnemyHeros(makeTemporary(record), column, wave);
        }
    }
}

void enrolCrusadeHelpers(Player& player)
{
    player.ClearEnrollMercenaryHeros();
    // Helpers keep their seat numbers too, and an id of 0 marks a seat without one.
    for (int seat = 0; seat < kFarWarHelpHeroCount; ++seat)
        if (const HeroBaseDataType& helper = player.farWarHelpHeroes()[seat].hero; helper.heroId != 0)
            player.InsertEnrollMercenaryHeros(makeTemporary(HeroBaseDataType2HeroProtocolTypes(helper)), seat);
}

} // namespace

// Checks the lineup, then branches by kind of battle. Arena and ordinary battles send a request
// and wait for the reply, whereas a crusade floor starts at once.
void CUIFormation::onStartFight()
{
    const auto* battle = selectedBattle();
    if (!battle)
        return;
    const int count = view()->getTeamMemberCount();
    // With minHeroes 2 and seatCount 5, lineups of 1 or 6 are turned away.
    if (count < battle->minHeroes || count > battle->seatCount)
        return showToast(Word::WrongTeamSize);
    // This guided first fight goes ahead before the leader check, so it can start with the
    // leader's seat empty.
    if (battle->id == kFirstBattle && GameObjs::player().GetNewbieGuideStep() == kFirstBattleGuideStep)
        return onConfirmBattle();
    if (!GameObjs::player().GetEnrollHero(kLeaderSeat))
        return showToast(Word::NoLeader);

    switch (GameObjs::getSelectBattleData().levelType) {
    case LevelType::ArenaDefence:
        // Only locks the view while the request is out; the level is not reset, because no fight
        // follows from here.
        view()->setLocked(true);
        SEND_COMMAND(RequestSetDefHeroData);
        break;
    case LevelType::Arena:
        readyLineup();
        SEND_COMMAND(RequestPVPBattle);
        break;
    case LevelType::Crusade: startCrusadeFloor(); break;
    default:
        // Asks only when the player could still add someone. With maxHeroes 5 and 3 seated, owning
        // 3 heroes and having no helpers starts directly, while a fourth hero brings up the
        // question.
        if (count < battle->maxHeroes && count < onGetMyHeroCount() + onGetFriendHeroCount())
            askPlayer(ToWordString(Word::StartShortHanded), [this] { onConfirmBattle(); });
        else
            onConfirmBattle();
    }
}

// Shared by every path that leads into a fight. It leaves the view locked, so a refused lineup
// needs onLineupRefused to make it usable again.
void CUIFormation::readyLineup()
{
    saveLineupOnce();
    GameObjs::GetPlayerInfoMgr().InitEnrollHeroStatus();
    LevelManager::getInstance()->ResetLevel();
    view()->setLocked(true);
}

void CUIFormation::onConfirmBattle()
{
    // This can also run from the answer to a prompt, by which time the view may be gone.
    if (!view())
        return;
    readyLineup();
    view()->playFadeOutUI();
    if (GameObjs::getSelectBattleData().levelType == LevelType::GuildBoss) {
        // The stage is stored now because the scene changes later, when the march timer finishes
        // and reads battleStage_.
        battleStage_ = GameStage::RaidBattle;
        SEND_COMMAND(RequestGuildBossBattleBegin);
    } else {
        battleStage_ = GameStage::CampaignBattle;
        SEND_COMMAND(RequestBattleBegin);
    }
}

/// The server has sent the enemies already, and hears only the result.
void CUIFormation::startCrusadeFloor()
{
    // An open call for help is stopped before the floor begins. Enemies and helpers are then
    // enrolled from data the player already holds, and the stage is set directly, without the
    // march timer.
    Player& player = GameObjs::player();
    stopAskingForHelp();
    LevelManager::getInstance()->drops().Clear();
    LevelManager::getInstance()->result().Clear();
    enrolCrusadeEnemies(player);
    enrolCrusadeHelpers(player);

    // Works on a copy that is stored back. The player's side is replaced as a whole, so members
    // not named here return to their defaults, while the rest of the record is kept.
    PVPBattlePlayerDataType sides = GameObjs::getPVPBattlePlayerData();
    sides.own = {.name = player.GetName(), .battlePt = lineupBattlePoints(), .level = player.GetLv()};
    GameObjs::setPVPBattlePlayerData(sides);

    readyLineup();
    GameLogic::Instance().SetGameState(E_GameState::InPlay);
    GameLogic::Instance().SetGameStage(GameStage::CrusadeBattle, 0, false);
}

void CUIFormation::onLineupRefused()
{
    if (view())
        view()->setLocked(false);
}

void CUIFormation::checkCompleteAnimationAndChangeScene()
{
    if (view())
        view()->playGoToBattleAnimation();
    // Polls until the march is over. Without a view the first tick just cancels the timer, and the
    // stage stays as it is.
    timers().every(kMarchTimer, 0.1f, [this] { checkCompleteAnimationAndChangeSceneTimer(); });
}

void CUIFormation::checkCompleteAnimationAndChangeSceneTimer()
{
    if (view() && view()->isGoBattleActionPlaying())
        return;
    // Cancelled before the stage changes, so that a later tick cannot change it a second time.
    timers().cancel(kMarchTimer);
    if (view())
        GameLogic::Instance().SetGameStage(battleStage_, 0, false);
}

// Each limit that has its own message is tested first, so the player learns which one stands in
// the way.
void CUIFormation::askNewCrusadeHeroWithMoney()
{
    const Player& player = GameObjs::player();
    const int allowed = kMostFriendHelpers - player.getFarWarFriendHelpHeroCount();
    if (allowed <= 0)
        return showToast(Word::FriendsAtLimit);
    const int willing = player.getFarWarFriendRestHelpHeroCount();
    if (willing <= 0)
        return showToast(Word::NoFriendLeft);
    const int paidFor = affordable(player.GetGameMoney(), kHelperMoneyPriceValue);
    if (paidFor < 1)
        return showNotEnoughGameMoneyConfirmWindow();

    // The smallest limit wins: money for 6, 3 more friends allowed, 4 empty places and 5 willing
    // friends offer at most 3.
    CUISelectCountPage::getInstance()->openUI(
        std::min({paidFor, allowed, player.getFarWarEmptyHelpHeroCount(), willing}), 1,
        [this](int count) { sendAskNewCrusadeHeroWithMoney(count); }, ESelectCountPageType::GameMoney);
}

void CUIFormation::sendAskNewCrusadeHeroWithMoney(int count)
{
    // Checked again for the chosen count, since the earlier checks only set the upper bound of the
    // dialog. Results other than success or too little money end without a message.
    const FarWarFriendHelpResult result = GameObjs::player().checkFarWarFriendHelpAdd(static_cast<u8>(count));
    if (result == FarWarFriendHelpResult::Ok)
        SEND_COMMAND(RequestFarWarAddFriend, count);
    else if (result == FarWarFriendHelpResult::GameMoneyShort)
        showNotEnoughGameMoneyConfirmWindow();
}

void CUIFormation::askNewCrusadeHeroWithDiamond()
{
    // The same button ends a call that is open, and this comes before the waiting time so that
    // stopping is possible at once.
    if (askingForHelp_)
        return stopAskingForHelp();
    // After a call at 1000, a new one is refused at 1029 and accepted at 1030.
    if (GetLocalGameTimeT() - lastPaidRequest_ < kSecondsBetweenPaidCalls)
        return showToast(Word::CalledTooSoon);
    const Player& player = GameObjs::player();
    const int paidFor = affordable(player.GetRealMoney(), kHelperCrystalPriceValue);
    if (paidFor < 1)
        return showNotEnoughGemConfirmWindow();

    CUISelectCountPage::getInstance()->openUI(
        std::min(player.getFarWarEmptyHelpHeroCount(), paidFor), 1,
        [this](int count) { sendAskNewCrusadeHeroWithDiamond(count); }, ESelectCountPageType::Crystals);
}

void CUIFormation::sendAskNewCrusadeHeroWithDiamond(int count)
{
    const FarWarOutHelpResult result = GameObjs::player().checkFarWarOutHelpAdd(static_cast<u8>(count));
    if (result == FarWarOutHelpResult::CrystalShort)
        showNotEnoughGemConfirmWindow();
    // Also ends the case of too few crystals, after its window has been shown.
    if (result != FarWarOutHelpResult::Ok)
        return;
    // The waiting time starts only when a request is really sent, so a failed check does not delay
    // the next try.
    lastPaidRequest_ = GetLocalGameTimeT();
    SEND_COMMAND(RequestFarWarAddOutHelp, count);
    // Waiting cells are counted from now on, but the list is not rebuilt yet. askingForHelp_ is
    // left to setCrusadeState.
    setCrusadeAskHeroCount(count, false);
}

void CUIFormation::stopAskingForHelp() const
{
    // Sends the request without lowering the flag, which changes only through setCrusadeState.
    if (askingForHelp_)
        SEND_COMMAND(RequestFarWarStopOutHelp);
}

void CUIFormation::setCrusadeState(bool asking)
{
    // The new state is stored in every case; the message and the button are skipped when nothing
    // changed or the view is not visible.
    if (std::exchange(askingForHelp_, asking) == asking || !view() || !view()->isVisible())
        return;
    if (!asking)
        showToast(Word::CallStopped);
    view()->setCrusadeComState(GameObjs::player().getFarWarEmptyHelpHeroCount(), true, !asking);
}

void CUIFormation::setCrusadeAskHeroCount(int count, bool reload)
{
    // Replaces the number of awaited helpers and does not add to it.
    awaitedHelpers_ = count;
    if (reload)
        updateFriendsHero();
}

void CUIFormation::addCrusadeAskHero(int count)
{
    // With 3 awaited, an arrival of 2 leaves 1. An arrival of 4 is ignored as a whole, so the
    // count cannot fall below zero.
    if (awaitedHelpers_ < count)
        return;
    setCrusadeAskHeroCount(awaitedHelpers_ - count, true);
    // The last argument is false, as in setCrusadeState while a call is open: some helpers have
    // come, but the call goes on.
    if (view())
        view()->setCrusadeComState(GameObjs::player().getFarWarEmptyHelpHeroCount(), true, false);
}

} // namespace uicontroler
