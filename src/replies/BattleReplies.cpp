// The replies about campaign battles and sweeps.
#include "replies/Replies.h"

#include "data/player/Player.h"
#include "data/player/PlayerInfoMgr.h"
#include "data/tables/Tables.h"
#include "level/CourseLog.h"
#include "level/LevelManager.h"
#include "level/LevelScreens.h"
#include "level/StageRewards.h"
#include "level/SweeperInfo.h"
#include "screens/campaign/formation/CUIFormation.h"
#include "screens/campaign/special/CUISpecialChapters.h"
#include "screens/campaign/stage/CUISweeper.h"
#include "screens/social/friend/CUIFriend.h"
#include "session/GameLogic.h"
#include "session/GameObjs.h"

#include <algorithm>
#include <utility>

namespace {

// Applies the server's answers about battles and sweeps to the player, the level and the screens.
// A battle start takes the energy, hands the expected rewards to the LevelManager and enters play;
// the battle end then chooses the win or loss path from the result the LevelManager already holds.
// A sweep has no level to play, so one reply is first turned into display records for the sweeper
// window and then settled on the player. A refused start or sweep returns before anything is taken
// or granted here.
constexpr int kArenaMission = 18;
constexpr int kSweepTicket = 1098;

/// The refusals that are about a borrowed hero or a friend's battle.
bool concernsFriends(int result)
{
    // For example, 1001 gives true, while 1000 and 1012 give false.
    return result > 1000 && result != 1012;
}

// Merges by item id, so a list that starts empty keeps one entry per item over several calls.
// Entries {7, 2}, {0, 5}, {7, 3} leave a single entry for item 7 with count 5.
void addToLoot(std::vector<GetItem>& loot, std::span<const ItemProtocolTypes> entries)
{
    for (const ItemProtocolTypes& entry : entries) {
        if (entry.itemId == 0)
            continue;
        if (const auto held = std::ranges::find(loot, int{entry.itemId}, &GetItem::itemId); held != loot.end())
            held->count += entry.count;
        else
            loot.push_back({entry.itemId, entry.count});
    }
}

// The count indexes the reply's per-sweep arrays, so the caller must already have capped it at
// kMaxSweeps.
std::vector<SweeperInfo> describeSweeps(const BattlePlayCountReply& reply, int count)
{
    std::vector<SweeperInfo> sweeps;
    for (int index = 0; index < count; ++index) {
        SweeperInfo sweep{.sweepCount = count, .playerExp = reply.playerExp, .gameMoney = reply.gameMoney[index]};
        addToLoot(sweep.loot, reply.monsterLoot[index]);
        addToLoot(sweep.loot, reply.bossLoot[index]);
        // The extra items belong to the whole reply: every sweep's record shows the same ones, but
        // settleSweeps grants them once.
        for (const ItemProtocolTypes& extra : reply.extraItems)
            if (extra.itemId != 0)
                sweep.extraItems.push_back({extra.itemId, extra.count});
        sweeps.push_back(std::move(sweep));
    }
    return sweeps;
}

// Each flag is read and cleared in one step, so a notice opens once until something raises its
// flag again.
void announceUnlockedShops()
{
    PendingNotices& pending = GameObjs::GetPlayerInfoMgr().pendingNotices();
    // The pairs hold pointers to the flags, because the exchange has to clear the stored flags and
    // not copies of them.
    for (const auto& [opened, notice] : {std::pair{&pending.gnomeShopOpened, UnlockNotice::GnomeShop},
                                         {&pending.blackShopOpened, UnlockNotice::BlackMarket},
                                         {&pending.friendBattleOpened, UnlockNotice::FriendBattle},
                                         {&pending.soulStoneShopOpened, UnlockNotice::SoulStoneShop}})
        if (std::exchange(*opened, false))
            LevelScreens::instance().openUnlockShopUI(notice);
}

void grantItems(Player& player, std::span<const ItemProtocolTypes> entries)
{
    for (const ItemProtocolTypes& entry : entries)
        if (entry.itemId != 0 && entry.count != 0)
            player.AddItem(entry.itemId, entry.count);
}

// Needs the same capped count as describeSweeps, since it indexes the same arrays.
void settleSweeps(const BattlePlayCountReply& reply, int count)
{
    Player& player = GameObjs::player();
    // Missions advance once per sweep, so three sweeps count as three battles.
    if (CheckStoryBattleKind(reply.levelType) || isHeroTrial(reply.levelType))
        for (int sweep = 0; sweep < count; ++sweep)
            countStageMissions(player, reply.levelType);

    // The cost comes from the currently selected raid, not from the reply. With a cost of 6, three
    // sweeps take 18 energy; with no table row no energy is taken, yet the tickets and rewards are
    // still settled.
    if (const auto* battle = TABLES::BattleData::find(GameObjs::getSelectRaidData().battleId))
        player.DelPower(battle->energyCost * count);
    player.DelItem(kSweepTicket, count);

    for (int sweep = 0; sweep < count; ++sweep) {
        grantItems(player, reply.monsterLoot[sweep]);
        grantItems(player, reply.bossLoot[sweep]);
    }
    grantItems(player, reply.extraItems);
    // Experience is given per sweep and multiplied, so 50 over three sweeps adds 150, while money
    // has its own amount for each sweep.
    player.IncExp(reply.playerExp * count);
    for (int sweep = 0; sweep < count; ++sweep)
        player.AddGameMoney(reply.gameMoney[sweep]);
}

} // namespace

void RespBattleBegin(const BattleBeginReply& reply)
{
    if (reply.result != 0) {
        // The formation is closed only while it is on top, so a late refusal does not disturb
        // another screen.
        if (auto* formation = uicontroler::CUIFormation::getInstance(); formation->isOnTop())
            formation->closeUI();
        if (concernsFriends(reply.result))
            uicontroler::CUIFriend::getInstance()->checkFunc();
        return;
    }

    Player& player = GameObjs::player();
    const SelectBattleType battle = GameObjs::getSelectBattleData();
    if (battle.levelType == LevelType::ArenaNpc) {
        player.DelPvpToken(1);
        player.countDailyMission(kArenaMission);
    }
    // This stands outside the arena branch, so an arena battle pays the energy as well as its
    // token.
    player.DelPower(kEnergyToBegin);
    player.setBattleBeginByte(reply.beginByte);
    // The rewards come with the start of the battle and are handed over before play begins;
    // RespBattleEnd reads nothing from its own reply.
    LevelManager::getInstance()->expectRewards(reply.rewards, reply.monsterLoot, reply.bossLoot);
    countHelpHeroMission(player);

    GameLogic::Instance().SetGameState(E_GameState::InPlay);
    uicontroler::CUIFormation::getInstance()->checkCompleteAnimationAndChangeScene();
    if (battle.battleId == 3)
        logCourseOnce(Course::ThirdBattleBegun);
}

void RespBattleEnd(const BattleEndReply&)
{
    LevelManager& level = *LevelManager::getInstance();
    if (level.result().won)
        level.PVELevelWinServerResp();
    else
        level.LevelLoseServerResp();
}

void RespResendLastCommand(const ResendLastCommandReply& reply)
{
    if (reply.answer == ResendLastCommandReply::Answer::SendAgain)
        GameLogic::Instance().SendCommand("RequestResend", {}, true, false);
}

void RespBattlePlayCount(const BattlePlayCountReply& reply)
{
    auto& window = *uicontroler::CUISweeper::getInstance();
    window.showSweeperResult(eBATTLERAIDS_RESULT{reply.result.get()});
    if (reply.result != 0)
        return;
    // The cap keeps every later index inside the reply's fixed arrays, whatever count the server
    // sends.
    const int count = std::min<int>(reply.sweepCount, BattlePlayCountReply::kMaxSweeps);
    const std::vector<SweeperInfo> sweeps = describeSweeps(reply, count);
    if (!sweeps.empty())
        announceUnlockedShops();
    window.setAllSweeperInfos(reply.head.isFinal(), sweeps);
    settleSweeps(reply, count);
}

void RespGetTodayMostPower(const GetTodayMostPowerReply& reply)
{
    GameObjs::player().setTodayMostPower(reply.heroes, reply.firstSlot);
    // Each part of the answer is stored from its first slot on, but the screen is updated only
    // after the last part and only while it is showing.
    auto* trial = uicontroler::CUIHeroTrial::getInstance();
    if (reply.head.isFinal() && !trial->ishide())
        trial->updateTodayMostPower();
}
