/*
 * Renews an account when a new game day has begun. catchUpWithDay compares the day stored in the
 * account with the present one and does nothing unless it is later. Otherwise it resets the
 * allowances, then the flags and counters, then the purchase marks and month cards. Month and week
 * changes are derived from the two day numbers, so an account that was away for long catches up in
 * a single call.
 */
#include "standin/areas/NewDay.h"

#include "session/frames/MissionFrames.h"
#include "session/frames/PlayerFrames.h"
#include "standin/core/Area.h"

#include <utility>

namespace standin {
namespace {

// Flags up to here are the daily missions and rewards; the achievements follow.
constexpr u16 kLastDailyFlag = 50;
// Counters are numbered from 1, so the size of the block is also the last number.
constexpr u16 kLastCounter = std::tuple_size_v<GameCounterBlock>;

int monthOf(i64 day)
{
    const GlobalTime date = ConvertTimeTToGlobalTime(day * kSecondsPerDay);
    // Months are counted through, so that the turn of the year is a change like any other:
    // December 2023 gives 24288 and January 2024 gives 24289.
    return date.year * 12 + date.month;
}

i64 weekOf(i64 day)
{
    // Day 0 was a Thursday, three days after a Monday. With the shift, weeks begin on Monday: day
    // 3, a Sunday, gives 6 / 7 = 0, and day 4 gives 7 / 7 = 1.
    constexpr int kFromMondayToFirstDay = 3;
    return (day + kFromMondayToFirstDay) / 7;
}

void clear(Account& account, const TimeActivityTriggerPush& ranges)
{
    // Both ranges include their last number. The frame that directs these loops is also sent, so
    // the client clears the same ones.
    for (int flag = ranges.firstFlag; flag <= ranges.lastFlag; ++flag)
        account.player().SetGameFlag(flag, false);
    for (int counter = ranges.firstCounter; counter <= ranges.lastCounter; ++counter)
        account.player().SetGameCounter(counter, 0);
    account.send(ranges);
}

/// Every counter lasts a day, but for the one that counts the month's log-in rewards.
void clearFlagsAndCounters(Account& account, bool isNewMonth)
{
    // The ranges are split around this counter. The first stops just before it; the second starts
    // on it in a new month and just after it otherwise.
    constexpr u16 kMonthly = GameCounter::LoginRewardDay;
    clear(account, {.firstFlag = 1, .lastFlag = kLastDailyFlag, .firstCounter = 1, .lastCounter = kMonthly - 1});
    clear(account, {.firstCounter = isNewMonth ? kMonthly : kMonthly + 1, .lastCounter = kLastCounter});
}

void renewAllowances(Account& account)
{
    Player& player = account.player();
    // Each reset in the model is followed by the push that tells the client, so a new allowance
    // needs both.
    player.SetTodayFreeBronzeBoxTime(kFreeBronzeDrawsPerDay);
    account.send(HeroSummonBoxResetPush{});
    player.SetTodayGemChangedGameMoneyTime(0);
    account.send(BuyGameMoneyResetPush{});
    player.setFriendDelCount(0);
    account.send(FriendDeleteResetPush{});
    player.clearGiveHeart();
    account.send(GiveHeartResetPush{});
    player.setFriendBattleEnergyCost(0);
    account.send(FriendBattleEnergyResetPush{});
    player.setFriendBattleOpenCount(0);
    account.send(FriendBattleOpenResetPush{});
    player.clearHelpHeroUse();
    account.send(HelpHeroUseResetPush{});
    player.resetFarWarResetCount();
}

void renewPurchases(Player& player, i64 daysPassed, bool isNewWeek)
{
    player.resetPayDayMark();
    if (isNewWeek)
        player.resetPayWeekMark();
    player.resetPayPlayerMark();
    // A month card counts the days that are still to come, and those that were missed are gone.
    player.setMonthCardGive(0);
    // After 4 days, 3 missed days are deducted here, and today's one goes after the gift is
    // renewed. After 1 day nothing was missed and this deducts 0. The limit keeps the number
    // within 8 bits.
    player.delMonthCardDay(std::min<i64>(daysPassed - 1, UINT8_MAX), true);
    player.regetMonthCardGive();
    player.delMonthCardDay(1, true);
}

} // namespace

i64 currentGameDay()
{
    // The start hour is subtracted first, so the hours before it still belong to the day before.
    return (GetLocalGameTimeT() - kGameDayStartHour * kSecondsPerHour) / kSecondsPerDay;
}

void catchUpWithDay(Account& account)
{
    const i64 today = currentGameDay();
    // The new day is stored at once, so a further call on the same day returns below.
    const i64 lastDay = std::exchange(account.day, today);
    if (today <= lastDay)
        return;
    renewAllowances(account);
    clearFlagsAndCounters(account, monthOf(today) != monthOf(lastDay));
    renewPurchases(account.player(), today - lastDay, weekOf(today) != weekOf(lastDay));
    // renewPurchases sends nothing itself; this frame shows the client its outcome.
    account.send(PayDataPush{.payData = account.player().payData()});
}

} // namespace standin
