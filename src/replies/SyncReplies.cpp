// The replies that fill the player model at log-in, reset it at the turn of the day, and serve the developer panel.
#include "replies/Replies.h"

#include "data/hero/Hero.h"
#include "data/player/Player.h"
#include "data/player/PlayerInfoMgr.h"
#include "engine/base/Value.h"
#include "session/Commands.h"
#include "session/GameObjs.h"
#include "session/account/AuthManager.h"
#include "session/requests/MissionRequests.h"

namespace {

/// From level 15 on, tells the server once which way the player has set the battle's wheel to turn.
void checkLevel15BattleTurntableGameLog()
{
    constexpr int kFromLevel = 15;
    constexpr int kFlagWheelModeLogged = 839;
    constexpr int kCourseOneSeatOnly = 71;
    constexpr int kCourseFreeWheel = 72;

    const Player& player = GameObjs::player();
    // At level 14 this returns at once, and at level 15 it goes on if the flag is not set. Both
    // tests come before the settings file is read, which spares the file access in the usual case.
    if (player.GetLv() < kFromLevel || player.GetGameFlag(kFlagWheelModeLogged))
        return;
    // The file name starts with the player's GID, so the player must have been synced before. For
    // GID 7 it is "7_GamePlaySet.txt", put straight behind the directory with no separator added
    // here.
    const engine::Dictionary settings = engine::readDictionary(
        fmt::format("{}{}_GamePlaySet.txt", AuthManager::getInstance().getAccountInfoDir(), player.GetGID()));
    // The setting is compared as text. Exactly "false" counts as turning freely, and every other
    // text is logged as one seat only.
    const bool turnsFreely = engine::valueAt(settings, "isOneSeatOnly").asString() == "false";
    BATCH_COMMAND(RequestLogCourse, turnsFreely ? kCourseFreeWheel : kCourseOneSeatOnly);
}

} // namespace

void RespRoleInfo(const RoleInfoPush& push)
{
    GameObjs::GetPlayerInfoMgr().setNewPlayer(push.isNewPlayer != 0);
    GameObjs::player().SyncPlayerData(push.player);
    // The check is private to this file, and this static handle is how code elsewhere can run it.
    // A later push stores the same function again.
    Player::BattleTurntableGameLogHandle = checkLevel15BattleTurntableGameLog;
}

void RespPowerDataSync(const PowerDataSyncPush& push)
{
    GameObjs::player().setPowerRefreshTime(push.refreshTime);
    GameObjs::player().SetPower(push.power);
}

// Adds the results one by one and clears nothing first, so a list spread over several pushes
// builds up.
void RespRoleLevelInfo(const RoleLevelInfoPush& push)
{
    for (const LevelResult& result : push.results)
        GameObjs::player().levelInfo().addLevelResult(result);
}

void RespRoleGameFlagInfo(const RoleGameFlagInfoPush& push)
{
    GameObjs::player().SyncGameFlagData(push.flags);
    // Has to follow the sync: the check reads a game flag, and before the line above it would
    // judge by the old flags.
    checkLevel15BattleTurntableGameLog();
}

void RespRoleGameCounterInfo(const RoleGameCounterInfoPush& push)
{
    // The counters come in two halves, and the second argument is where this half starts. If a
    // frame held 100 counters, half 0 would start at 0 and half 1 at 100. A half of 2 or more is
    // ignored.
    if (push.half <= 1)
        GameObjs::player().SyncGameCounterData(push.counters, push.half * static_cast<int>(push.counters.size()));
}

void RespRoleGameTimerInfo(const RoleGameTimerInfoPush& push)
{
    GameObjs::player().SyncGameTimerData(push.timers);
}

void RespRoleHeroInfo(const RoleHeroInfoPush& push)
{
    // Heroes that are held already stay as they are, so a reconnect does not pull them from under a battle.
    PlayerInfoMgr& model = GameObjs::GetPlayerInfoMgr();
    for (const HeroProtocolTypes& record : push.heroes) {
        // An id of 0 marks an empty record. What a short frame lacks also reads as zero, so
        // missing records are passed over here too.
        if (record.heroId != 0)
            model.AddHero(Hero::CreateExistedHero(record, &model));
    }
}

void RespRoleItemInfo(const RoleItemInfoPush& push)
{
    Player& player = GameObjs::player();
    // Stacks are gathered over all frames of the list, and the bag keeps its old content
    // meanwhile.
    for (const RoleItemInfoPush::Stack& stack : push.stacks)
        player.pushAddItemStack(stack.itemId, stack.count);
    // The bag is swapped with the final frame. Clearing must come before filling, or the new items
    // would be wiped at once. With three frames, the first two only gather and the third gathers,
    // clears and fills.
    if (push.head.isFinal()) {
        player.clearBag();
        player.AddItemFromStack();
    }
}

void RespPayData(const PayDataPush& push)
{
    // RespGetMonthCard later reads the card's crystals and VIP points from this data, so it must
    // be in place before a card is claimed.
    GameObjs::player().setPayData(push.payData);
}

void RespActivityData(const ActivityDataPush& push)
{
    GameObjs::player().setActivityData(push.activityData);
}

void RespDungeonData(const DungeonDataPush& push)
{
    GameObjs::player().setDungeonData(push.dungeon);
}

void RespPlayerOtherData(const PlayerOtherDataReply& reply)
{
    // This count is kept by GameObjs itself and not by the player object.
    GameObjs::setCrystalLotteryCount(reply.crystalLotteryCount);
}

void RespHeroSummonBoxReset(const HeroSummonBoxResetPush&)
{
    // This counter holds the draws that are left, so the new day fills it up. The counters reset
    // to 0 below hold what has been used.
    GameObjs::player().SetTodayFreeBronzeBoxTime(kFreeBronzeDrawsPerDay);
}

void RespBuyGameMoneyReset(const BuyGameMoneyResetPush&)
{
    GameObjs::player().SetTodayGemChangedGameMoneyTime(0);
}

void RespFriendDeleteReset(const FriendDeleteResetPush&)
{
    GameObjs::player().setFriendDelCount(0);
}

void RespGiveHeartReset(const GiveHeartResetPush&)
{
    GameObjs::player().clearGiveHeart();
}

void RespFriendbattleEnergyReset(const FriendBattleEnergyResetPush&)
{
    GameObjs::player().setFriendBattleEnergyCost(0);
}

void RespFriendBattleOpenReset(const FriendBattleOpenResetPush&)
{
    GameObjs::player().setFriendBattleOpenCount(0);
}

void RespHelpHeroUseReset(const HelpHeroUseResetPush&)
{
    GameObjs::player().clearHelpHeroUse();
}

void RespGMCommand(const GMCommandPush& push)
{
    Player& player = GameObjs::player();
    // The meaning of value depends on the kind: an item id, an amount of money or crystals, or
    // experience. itemCount is used for items alone, and an unknown kind matches no case and
    // changes nothing.
    switch (push.kind) {
    case GMCommandPush::Kind::Item: player.dealItem(push.value, push.itemCount); break;
    case GMCommandPush::Kind::GameMoney: player.dealGameMoney(push.value); break;
    case GMCommandPush::Kind::Crystals: player.dealRealMoney(push.value); break;
    case GMCommandPush::Kind::Exp: player.IncExp(push.value); break;
    }
}

void RespAddItem(const AddItemReply& reply)
{
    // A refusal leaves the bag as it is. The table has already ended the command, so nothing stays
    // waiting.
    if (reply.result == 0)
        GameObjs::player().AddItem(reply.itemId, reply.count);
}

void RespAddGem(const AddGemReply& reply)
{
    // Adds to what the player holds, so handling the same reply twice would add twice.
    // RespTestSetVIP sets a level outright, and a repeat there changes nothing more.
    if (reply.result == 0)
        GameObjs::player().AddRealMoney(reply.crystals);
}

void RespTestSetVIP(const TestSetVIPReply& reply)
{
    if (reply.result == 0)
        GameObjs::player().SetVipLv(reply.vipLevel);
}

// The home town's displays for these three checks show nothing, and replies cannot reach up to that scene.
void RespCheckFlagCounterData(const CheckFlagCounterDataReply&) {}
// Still listed in the game table, so the command has a handler that takes the frame and drops it.
void RespCheckBagData(const CheckBagDataReply&) {}
void RespCheckHeroData(const CheckHeroDataReply&) {}
