/*
 * Tests the player's money, energy, levels and mines: their limits, their growth over time and the
 * price of buying more. A test first sets the VIP record, tables and common values that hold the
 * limits and rates, then spends, moves the clock and compares. Amounts that grow with time are
 * worked out from a stored start time, and an unfinished period normally stays in that start time.
 * Check methods give a verdict and result methods carry the deal out.
 */
#include "tests/data/player/PlayerFixture.h"

namespace {

using Purse = PlayerFixture;
using Energy = PlayerFixture;
using PlayerLevel = PlayerFixture;
using MagicMine = PlayerFixture;

TEST_F(Purse, StopsAtItsLimitsAndRefusesWhatItLacks)
{
    player.SetGameMoney(4'000'000'000);
    // The sum of 8,000,000,000 does not fit into 32 bits and would wrap to 3,705,032,704 without
    // the limit.
    player.AddGameMoney(4'000'000'000);
    player.AddFriendMoney(150000);
    player.SetPower(1200);
    player.SetRealMoney(300);
    EXPECT_EQ(player.GetGameMoney(), UINT32_MAX);
    EXPECT_EQ(player.GetFriendMoney(), 99999u);
    EXPECT_EQ(player.GetPower(), 999u);
    // DelRealMoney refuses an amount it cannot cover and leaves the balance alone, whereas
    // dealRealMoney takes a signed change and stops at zero.
    EXPECT_FALSE(player.DelRealMoney(301));
    EXPECT_EQ(player.GetRealMoney(), 300u);
    player.dealRealMoney(-500);
    EXPECT_EQ(player.GetRealMoney(), 0u);
}

TEST_F(Purse, CountsSpentCrystalsTowardsTheEventWhileItLasts)
{
    static uint32_t loggedBalance;
    Player::AddPointLogHandler = [](const PointChange& change) { loggedBalance = change.balance; };
    int heard = 0;
    player.setCostCrystalCallback([&](int amount) { heard += amount; });
    // The last second of the event still counts: the 30 spent at kStart reach the event and the
    // callback, the 20 spent one second later do not. The general totals take both. The log
    // receives the balance after the change, 100 - 30 - 20 = 50.
    player.setDay7CostCrystalAddLastTime(kStart);
    player.SetRealMoney(100);

    player.DelRealMoney(30);
    pass(1);
    player.DelRealMoney(20);

    EXPECT_EQ(heard, 30);
    EXPECT_EQ(player.activityData().day7CostCrystals, 30);
    EXPECT_EQ(player.activityData().perCostCrystals, 50);
    EXPECT_EQ(player.GetRealMoneyTotalMinus(), 50u);
    EXPECT_EQ(loggedBalance, 50u);
}

TEST_F(Purse, RefillsAnArenaTokenEveryHalfHour)
{
    vip.maxPvpTokens = 5;
    player.SetPvpToken(5);
    player.DelPvpToken(3);
    // Two half hours are complete, so 2 tokens become 4. The timer moves by 3600 and not 3700,
    // which lets the odd 100 seconds count towards the next token.
    pass(3700);
    EXPECT_TRUE(player.RefreshPVPToken());
    EXPECT_EQ(player.GetPvpToken(), 4u);
    EXPECT_EQ(player.GetGameTimer(1), kStart + 3600);

    // A start in the future yields nothing, where a plain unsigned difference would be huge. Once
    // the start lies far in the past, the gain ends at the VIP limit.
    player.SetGameTimer(1, kStart + 99999);
    EXPECT_FALSE(player.RefreshPVPToken());
    pass(999999);
    player.RefreshPVPToken();
    EXPECT_EQ(player.GetPvpToken(), 5u);
}

// The amount is (base money + level x money per level) x price / 20, times the multiplier. The
// price comes from the record whose id is the number of the exchange that day.
TEST_F(Purse, ExchangesCrystalsAtTheDaysPriceAndTheStreaksLuck)
{
    vip.exchangesPerDay = 2;
    tables.add<TABLES::BuyCoin>(1) = {.id = 1, .crystalPrice = 10, .baseMoney = 1000, .moneyPerLevel = 101};
    tables.add<TABLES::BuyCoin>(2) = {.id = 2, .crystalPrice = 40, .baseMoney = 1000, .multiplyChance = 100};
    // Adding an id that exists gives back its record, so the fields set above are kept. With a
    // single weight above zero the draw has one possible outcome.
    tables.add<TABLES::BuyCoin>(2).multiplierWeights[5] = 7;
    tables.add<TABLES::BuyCoin>(3);
    dailyMission(20, 2);
    EXPECT_EQ(player.BuyGameMoneyCheck(), GameMoneyExchangeResult::CrystalShort);
    player.SetRealMoney(50);

    BuyGameMoneyRecord outcome;
    EXPECT_TRUE(player.BuyGameMoneyResult(outcome));
    // 1101 x 10 / 20, rounded; the answer tells the amount that the purse got.
    EXPECT_EQ(outcome.gameMoney, 551u);
    EXPECT_EQ(player.GetGameMoney(), 551u);
    EXPECT_TRUE(player.BuyGameMoneyResult(outcome));
    // 1000 x 40 / 20 = 2000, times 10. The prices 10 and 40 use up the 50 crystals.
    EXPECT_EQ(outcome.multiplier, 10);
    EXPECT_EQ(outcome.gameMoney, 20000u);
    EXPECT_EQ(player.GetRealMoney(), 0u);
    // The two exchanges also complete daily mission 20, which asks for 2.
    EXPECT_TRUE(player.GetGameFlag(20));
    EXPECT_EQ(player.BuyGameMoneyCheck(), GameMoneyExchangeResult::NoneLeftToday);

    tables.add<TABLES::BuyCoin>(1).multiplyChance = 100; // lucky, but the third exchange has no weights
    // The result method does not repeat the check: the exchange goes through although the check
    // has just refused it. Callers have to ask first.
    EXPECT_TRUE(player.BuyGameMoneyResult(outcome));
    EXPECT_EQ(outcome.multiplier, 1);
}

TEST_F(Purse, AddsHalfACoinInSinglePrecisionBeforeDroppingTheFraction)
{
    // (23 + 60 x 46603) x 60 / 20 = 8388609, where single precision holds whole coins only: with the half it ties,
    // and rounds to the even 8388610.
    vip.exchangesPerDay = 1;
    tables.add<TABLES::BuyCoin>(1) = {.id = 1, .crystalPrice = 60, .baseMoney = 23, .moneyPerLevel = 46603};
    player.SetLv(60);
    player.SetRealMoney(60);
    BuyGameMoneyRecord outcome;
    EXPECT_TRUE(player.BuyGameMoneyResult(outcome));
    // Double precision would keep 8388609.5 and drop the fraction to 8388609, so changing the type
    // of the calculation changes what players get.
    EXPECT_EQ(player.GetGameMoney(), 8388610u);
    EXPECT_EQ(outcome.gameMoney, 8388610u);
}

TEST_F(Purse, BuysGuildBossAttemptsOnlyAfterTheFreeOnes)
{
    tables.add<TABLES::BossFightingBuyCoin>(10).crystalPrice = 80;
    // Counter 242 holds the attempts bought, so the next one is the tenth and takes its price from
    // record 10. Counter 241 holds the attempts used, of which three are free.
    player.SetGameCounter(242, 9);
    EXPECT_EQ(player.GuildBossBuyTimesCheck(), BossAttemptResult::FreeLeft);
    player.SetGameCounter(241, 3);
    EXPECT_EQ(player.GuildBossBuyTimesCheck(), BossAttemptResult::CrystalShort);
    player.SetRealMoney(80);
    EXPECT_EQ(player.GuildBossBuyTimesResult(), BossAttemptResult::Ok);
    // Buying gives an attempt back by lowering the used ones from 3 to 2. After the tenth purchase
    // the daily limit answers first, although the crystals are gone too.
    EXPECT_EQ(player.GetGameCounter(241), 2);
    player.IncGameCounter(241);
    EXPECT_EQ(player.GuildBossBuyTimesCheck(), BossAttemptResult::NoneLeftToday);
}

TEST_F(Purse, LetsAnArenaChallengeBeFoughtAgainItsCoolDownHoursAfterItsTimer)
{
    tables.add<TABLES::NPCReward>(3).coolDownHours = 2; // challenge 3 is index 2, its timer 4
    player.SetGameTimer(4, kStart);
    player.SetGameTimer(5, kStart + 60); // challenge 4 has no record: its timer alone
    EXPECT_EQ(player.GetNPCLimitTime(2), kStart + 7200);
    EXPECT_EQ(player.GetNPCLimitTime(3), kStart + 60);
    // Indexes outside the challenges give 0 instead of reading a neighbouring timer.
    EXPECT_EQ(player.GetNPCLimitTime(-1), 0u);
    EXPECT_EQ(player.GetNPCLimitTime(10), 0u);
}

TEST_F(Energy, RefillsFromTheMomentThePoolStopsBeingFull)
{
    tables.commonValue(74, 360);
    player.SetPower(60);
    player.DelPower(4);
    pass(100);
    // The pool is already below 60, so this must not restart the refill that began at time 0.
    player.DelPower(6);

    // At 2620 seconds seven periods of 360 are complete: 50 + 7 = 57, and the start moves to 2520.
    pass(7 * 360);
    EXPECT_EQ(player.GetPower(), 57u);
    EXPECT_EQ(player.powerRefreshTime(), timeAt(7 * 360));
    // Eight more periods are complete, but three points fill the pool, and the start moves by
    // those three alone, to 3600.
    pass(8 * 360);
    EXPECT_EQ(player.GetPower(), 60u);
    EXPECT_EQ(player.powerRefreshTime(), timeAt(10 * 360));
}

// A period of 0 turns the refill off and must not end up as a divisor.
TEST_F(Energy, DoesNotRefillWithoutAPeriod)
{
    tables.commonValue(74, 0);
    model.gameUpdatePerSecond();
    EXPECT_EQ(player.GetPower(), 0u);
}

TEST_F(Energy, IsSoldUpToALimit)
{
    tables.commonValue(71, 50);
    tables.commonValue(72, 120);
    tables.commonValue(73, 120);
    EXPECT_EQ(player.checkBuyEnergy(), BuyEnergyResult::CrystalShort);
    player.SetRealMoney(100);
    EXPECT_EQ(player.handleBuyEnergy(), BuyEnergyResult::Ok);
    EXPECT_EQ(player.GetPower(), 120u);
    EXPECT_EQ(player.GetRealMoney(), 50u);
    // The limit is the reason here, not the money: the 50 crystals left would pay for another
    // sale.
    EXPECT_EQ(player.checkBuyEnergy(), BuyEnergyResult::PowerFull);
}

TEST_F(PlayerLevel, CarriesExpOverSeveralLevelsAndStartsTheMines)
{
    tables.commonValue(13, 3, 1);
    // A level takes 100 exp, so 342 gives three levels and leaves 42; the power rises by 30 on the
    // way.
    player.IncExp(342);
    EXPECT_EQ(player.GetLv(), 4);
    EXPECT_EQ(player.GetExp(), 42u);
    EXPECT_EQ(player.GetMaxHeroLv(), 18);
    EXPECT_EQ(player.GetPower(), 30u);

    pass(50);
    // Added to the 42 this would overflow 32 bits. The level stops at 75 with its exp full, and
    // the mine keeps the start it got when level 3 was reached at time 0.
    player.IncExp(UINT32_MAX);
    EXPECT_EQ(player.GetLv(), 75);
    EXPECT_EQ(player.GetExp(), 100u);
    EXPECT_EQ(player.mineTime(EMagicMineType::GameMoney), timeAt(0));
}

TEST_F(PlayerLevel, VipLevelsKeepTheirExpAndBringFlagsAndTokens)
{
    vip = {.expToLeave = 10, .maxPvpTokens = 5};
    tables.add<TABLES::VIP>(1) = {.id = 1, .expToLeave = 30, .maxPvpTokens = 5, .reachedFlag = 501};
    tables.add<TABLES::VIP>(2) = {.id = 2, .expToLeave = 99, .maxPvpTokens = 7, .reachedFlag = 502};
    player.SetPvpToken(5);

    // VIP exp is a running total that level-ups do not reduce: 35 passes 10 and 30 but not 99.
    // Level 1, passed on the way, still gets its flag.
    player.IncVipExp(35);

    EXPECT_EQ(player.GetVipLv(), 2);
    EXPECT_EQ(player.GetVipExp(), 35u);
    EXPECT_TRUE(player.GetGameFlag(501) && player.GetGameFlag(502));
    EXPECT_EQ(player.GetPvpToken(), 7u);
    EXPECT_EQ(player.GetGameTimer(1), kStart);
}

TEST_F(MagicMine, KeepsAnUnfinishedHourUnlessItStoodFull)
{
    constexpr int kElapsed = 5 * 3600 + 600;
    // At 10 an hour, 5 hours and 10 minutes make 50. A capacity of 30 cuts that short, the mine
    // stood full, and it starts afresh now. With 100 the 10 minutes are kept by moving the start 5
    // hours on. A capacity of exactly 50 counts as not yet full. A start in the future yields
    // nothing and stays.
    const struct {
        uint32_t capacity;
        int64_t start;
        uint32_t yield;
        int64_t nextStart;
    } cases[] = {{30, 0, 30, kElapsed}, {100, 0, 50, 5 * 3600}, {50, 0, 50, 5 * 3600}, {100, 99999, 0, 99999}};
    vip.moneyMineRate = 10;
    pass(kElapsed);
    for (const auto& mine : cases) {
        vip.moneyMineCapacity = mine.capacity;
        // A new record for each case empties the purse, so the balance equals one yield.
        PlayerProtocolTypes record{.gameMoney = 0};
        record.mineTimes[1] = timeAt(mine.start);
        player.SyncPlayerData(record);

        EXPECT_EQ(player.GetMagicMineOutput(EMagicMineType::GameMoney), mine.yield);
        EXPECT_EQ(player.MagicMineDrawResult(EMagicMineType::GameMoney, timeAt(kElapsed)), mine.yield);
        EXPECT_EQ(player.GetGameMoney(), mine.yield);
        EXPECT_EQ(player.mineTime(EMagicMineType::GameMoney), timeAt(mine.nextStart));
    }
}

TEST_F(MagicMine, OfCrystalsWorksInPeriodsOfFourHours)
{
    tables.commonValue(13, 2, 1);
    vip.smallCrystalMineRate = 3;
    vip.smallCrystalMineCapacity = 50;
    EXPECT_EQ(player.MagicMineDrawCheck(EMagicMineType::SmallCrystal, kStart), MagicMineResult::LevelTooLow);
    // Reaching level 2 both unlocks the mine and starts it at kStart, from which the 14400 seconds
    // run.
    player.IncLv();
    EXPECT_EQ(player.MagicMineDrawCheck(EMagicMineType::SmallCrystal, kStart + 14399), MagicMineResult::TooSoon);
    EXPECT_EQ(player.MagicMineDrawCheck(EMagicMineType::SmallCrystal, kStart + 14400), MagicMineResult::Ok);
    EXPECT_EQ(player.MagicMineDrawCheck(EMagicMineType{4}, kStart), MagicMineResult::BadMine);
    // Nine hours hold two whole periods: 2 x 3 = 6. The ninth hour pays nothing.
    player.MagicMineDrawResult(EMagicMineType::SmallCrystal, timeAt(9 * 3600));
    EXPECT_EQ(player.GetRealMoney(), 6u);
}

} // namespace
