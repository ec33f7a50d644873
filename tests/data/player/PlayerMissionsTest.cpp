/*
 * Tests how a player earns and collects rewards: daily missions with their milestones,
 * achievements, the VIP reward, log-in rewards, titles, gift codes and the investment plan. A test
 * fills the table records it needs, asks a check method for the verdict, lets the matching result
 * method pay, and often asks again to see that the reward is spent. What was collected stays in
 * the player's state, so the order of the calls within a test matters. Time comes from the engine
 * clock, which the tests move by hand.
 */
#include "tests/data/player/PlayerFixture.h"

using testing::ElementsAre;

namespace {

using Bonus = eGETBONUS_RESULT;
using Login = ePLAYERLOGINREWARD_RESULT;
using Rewards = PlayerFixture;

// Milestone n waits for n daily rewards.
class Missions : public PlayerFixture {
protected:
    Missions()
    {
        // Far above the 50 VIP exp that a mission here pays, so that the VIP level stays where it
        // is during a test.
        vip.expToLeave = 1000;
        // The milestones share counter 1, which rises when a daily reward is collected. As the id
        // is also the count to reach, one counter opens them one after another.
        for (int id = 1; id <= 10; ++id)
            dailyMission(id, id).counter = 1;
    }
};

TEST_F(Missions, OfTheDayCountUpPayOnceAndLeadToMilestones)
{
    // The 2 is the count that the mission needs. The reward entry of kind 11 pays its 50 twice
    // over, as VIP exp and as friend money; the entry of kind 3 pays game money.
    dailyMission(12, 2).rewards = {{{11, 0, 50}, {3, 0, 700}}};
    player.countDailyMission(12);
    EXPECT_EQ(player.GetMissionBonusCheck(12), Bonus::NotYet);
    player.countDailyMission(12);
    EXPECT_EQ(player.GetMissionBonusCheck(12), Bonus::Ok);

    player.GetMissionBonusResult(12);
    // A further count after the payout must not open the mission again, or its reward could be
    // collected twice.
    player.countDailyMission(12);
    EXPECT_EQ(player.GetMissionBonusCheck(12), Bonus::Taken);
    EXPECT_EQ(player.GetVipExp(), 50u);
    EXPECT_EQ(player.GetFriendMoney(), 50u);
    EXPECT_EQ(player.GetGameMoney(), 700u);

    // Collecting mission 12 brought counter 1 to 1, enough for milestone 1. Collecting the
    // milestone leaves the counter at 1, otherwise milestones would feed one another.
    EXPECT_EQ(player.GetMissionBonusCheck(1), Bonus::Ok);
    player.GetMissionBonusResult(1);
    EXPECT_EQ(player.GetGameCounter(1), 1);
    player.SetBonusCounter();
    // A mission's flag tells that a reward is waiting, not that it was paid: flag 1 is off because
    // its milestone was collected, while milestone 2 is now open.
    EXPECT_FALSE(player.GetGameFlag(1));
    EXPECT_TRUE(player.GetGameFlag(2));
}

// Achievements are judged from the player's state at the moment of the check, so one fixed state
// serves a whole table of conditions. An unmet condition gives Unavailable; NotYet is the answer
// while a preceding mission is uncollected.
TEST_F(Missions, ThatAreAchievementsTestThePlayersState)
{
    player.SetLv(8);
    recruit(1).SetStepLv(4);
    recruit(2).SetWakeupLv(1);
    player.levelInfo().advanceProgress(LevelType::Normal, 2, 5);
    player.levelInfo().advanceProgress(LevelType::HeroTrialFirst, 121, 2);
    for (const LevelResult& result : {LevelResult{5, 121, 1, 3}, {5, 121, 2, 2}, {5, 121, 3, 3}, {6, 122, 1, 3}})
        player.levelInfo().addLevelResult(result);

    // Neighbouring cases sit on both sides of a limit. Kind 1 asks for the player level: at level
    // 8, target 8 is met and 9 is not. Kind 5 compares the parameter first and then the step: with
    // progress 2, 5 the pair 2, 6 is not met, but 1, 20 is, because 1 lies behind. Kind 99 is
    // unknown and counts as not met.
    const struct {
        u8 kind;
        u16 parameter, step;
        u8 target;
        bool met;
    } cases[] = {
        {1, 0, 0, 8, true},   {1, 0, 0, 9, false},  {5, 2, 5, 0, true},   {5, 2, 6, 0, false},  {5, 1, 20, 0, true},
        {20, 1, 1, 0, false}, {8, 0, 0, 1, true},   {8, 0, 0, 2, false},  {9, 0, 0, 2, true},   {18, 4, 0, 1, true},
        {18, 4, 0, 2, false}, {19, 2, 0, 0, true},  {19, 3, 0, 0, false}, {23, 5, 0, 1, true},  {23, 5, 0, 2, false},
        {28, 0, 0, 9, true},  {29, 1, 1, 0, false}, {30, 1, 1, 0, true},  {99, 0, 0, 0, false},
    };
    for (const auto& test : cases) {
        // Each turn writes over the same record. Nothing is collected in the loop, so the verdict
        // cannot turn into Taken.
        tables.add<TABLES::Mission>(51) = {.id = 51,
                                           .flag = 51,
                                           .conditionKind = test.kind,
                                           .parameter = test.parameter,
                                           .secondParameter = test.step,
                                           .target = test.target};
        // The unary plus makes an int of a u8, so that a failure prints a number and not a
        // character.
        EXPECT_EQ(player.GetNormalMissionBonusCheck(51), test.met ? Bonus::Ok : Bonus::Unavailable)
            << +test.kind << ' ' << test.parameter << ' ' << +test.target;
    }
}

// Kind 28 is met without any preparation here, so the link alone decides: 52 waits until 51 has
// been collected, not merely met. The flags differ from the ids, which would expose code that
// mixes them up.
TEST_F(Missions, ThatAreAchievementsFollowOneAnother)
{
    tables.add<TABLES::Mission>(51) = {.id = 51, .flag = 351, .conditionKind = 28};
    tables.add<TABLES::Mission>(52) = {.id = 52, .flag = 352, .conditionKind = 28, .precedingMission = 51};
    EXPECT_EQ(player.GetNormalMissionBonusCheck(52), Bonus::NotYet);
    player.GetNormalMissionBonusResult(51);
    EXPECT_EQ(player.GetNormalMissionBonusCheck(51), Bonus::Taken);
    EXPECT_EQ(player.GetNormalMissionBonusCheck(52), Bonus::Ok);
}

TEST_F(Missions, OfTheVipRewardPaySweepTicketsButNoVipExp)
{
    stock(1098, 0);
    vip.dailySweepTickets = 20;
    dailyMission(27, 1).rewards = {{{4, 0, 5}, {11, 0, 50}}};
    // The method acts on the verdict it is handed: Taken comes straight back and pays nothing, Ok
    // pays. The 20 tickets below therefore stem from one payment, not two.
    EXPECT_EQ(player.GetTodayVipRewardResult(eVIPREWARD_RESULT::Taken), eVIPREWARD_RESULT::Taken);
    EXPECT_EQ(player.GetTodayVipRewardResult(eVIPREWARD_RESULT::Ok), eVIPREWARD_RESULT::Ok);
    EXPECT_EQ(player.GetTodayVipRewardCheck(), eVIPREWARD_RESULT::Taken);
    EXPECT_EQ(player.GetItemCount(1098), 20);
    EXPECT_EQ(player.GetRealMoney(), 5u);
    // The entry of kind 11 in mission 27 is left out on this path, although it pays both amounts
    // for a mission of the day.
    EXPECT_EQ(player.GetVipExp() + player.GetFriendMoney(), 0u);
    // The VIP reward counts as a daily reward, so it opens milestone 1.
    EXPECT_TRUE(player.GetGameFlag(1));
}

TEST_F(Rewards, ForLoggingInAreDoubledForAVipEvenAfterwards)
{
    stock(5, 0);
    // The id joins the month and the place in it: 601 is the first reward of June. The last field
    // is the VIP level from which the reward doubles; 0 there means no doubling.
    tables.add<TABLES::LoginReward>(601) = {601, {5, 3}, 1};
    tables.add<TABLES::LoginReward>(602) = {602, {5, 10}, 1};
    EXPECT_EQ(player.GetLoginRewardResult(), Login::PlainOnly);
    EXPECT_EQ(player.GetLoginRewardResult(), Login::Taken);
    player.SetVipLv(1);
    EXPECT_EQ(player.GetLoginRewardResult(), Login::VipDoubleOnly);
    EXPECT_EQ(player.GetItemCount(5), 6);

    // Emptying the flags allows another reward, but the place in the month survives: 602 is next
    // and pays 2 x 10 at once, so 6 + 20 = 26. After that the third reward has no record, hence
    // NoSetting.
    player.SyncGameFlagData({});
    EXPECT_EQ(player.GetLoginRewardResult(), Login::Both);
    EXPECT_EQ(player.GetItemCount(5), 26);
    player.SyncGameFlagData({});
    EXPECT_EQ(player.GetLoginRewardCheck(), Login::NoSetting);
}

// The plain part must be paid before the VIP level is read. Ten items of 1 point bring the 10 exp
// that lead from VIP 0 to VIP 1, so the same call pays the second ten as well.
TEST_F(Rewards, ForLoggingInAreDoubledByTheVipLevelThatTheyBring)
{
    tables.add<TABLES::VIP>(0).expToLeave = 10;
    tables.add<TABLES::VIP>(1).expToLeave = 100;
    tables.item(5, ItemKind::VipPoints, 1);
    tables.add<TABLES::LoginReward>(601) = {601, {5, 10}, 1};
    EXPECT_EQ(player.GetLoginRewardResult(), Login::Both);
    EXPECT_EQ(player.GetVipExp(), 20u);
}

TEST_F(Rewards, ForLoggingInFollowTheMonthOfTheGameDay)
{
    constexpr int64_t kJulyFirst = 1'719'792'000; // Monday 1 July 2024, midnight
    stock(5, 0);
    tables.add<TABLES::LoginReward>(601) = {601, {5, 3}, 0};
    // The game day changes at five in the morning, so one second earlier the month is still June
    // and 601 is due. A second later July has no record yet. The clock takes milliseconds.
    engine::clock::set((kJulyFirst + 5 * 3600 - 1) * 1000);
    EXPECT_EQ(player.GetLoginRewardCheck(), Login::PlainOnly);
    pass(1);
    EXPECT_EQ(player.GetLoginRewardCheck(), Login::NoSetting);
    tables.add<TABLES::LoginReward>(701) = {701, {5, 7}, 0};
    EXPECT_EQ(player.GetLoginRewardResult(), Login::PlainOnly);
    EXPECT_EQ(player.GetItemCount(5), 7);
}

TEST_F(Rewards, OfATitleFollowBattlePowerAndUnlockTheTitlesBelow)
{
    const uint32_t power = recruit(1).GetBattlePt();
    tables.add<TABLES::Title>(1) = {1, 0, 201, 0};
    // Power equal to the last field is enough for a title; title 3 asks for one point more than
    // the player has.
    tables.add<TABLES::Title>(2) = {2, 0, 202, power};
    tables.add<TABLES::Title>(3) = {3, 0, 203, power + 1};
    player.BattlePtSetTitleRank();
    EXPECT_EQ(player.titleRank(), 2);

    EXPECT_EQ(player.TitleRewardResult({2, 500, 9, 0}), eTITLE_REWARD_RESULT::Ok);
    EXPECT_EQ(player.TitleRewardResult({2, 500, 9, 0}), eTITLE_REWARD_RESULT::Taken);
    EXPECT_EQ(player.GetGameMoney() + player.GetRealMoney(), 509u);
    EXPECT_TRUE(player.GetGameFlag(201) && player.GetGameFlag(202) && !player.GetGameFlag(203));
}

TEST_F(Rewards, OfAGiftCodeComeOncePerVersionWithinItsDates)
{
    auto& gift = tables.add<TABLES::GiftCode>(1);
    gift = {1, 1, 10, "SUMMER", {24, 6, 12, 12}, {24, 6, 12, 13}};
    // Entries 0 and 1 stay empty and must not send mails of their own.
    gift.gifts[2] = {5, 3};
    EXPECT_EQ(player.giftCodeCheck("summer"), eGiftCodeResult::Unknown);
    EXPECT_EQ(player.giftCodeCheck("SUMMER"), eGiftCodeResult::Ok);
    player.giftCodeResult("SUMMER");
    EXPECT_THAT(sentMail, ElementsAre(SentMail(5, 3)));
    EXPECT_EQ(player.giftCodeCheck("SUMMER"), eGiftCodeResult::Used);
    // The reference points into the table, so the next check sees the new version. The player
    // keeps the version used, and a different one opens the code again. The closing second, one
    // hour after the start, still counts.
    gift.version = 2;
    pass(3600);
    EXPECT_EQ(player.giftCodeCheck("SUMMER"), eGiftCodeResult::Ok);
    pass(1);
    EXPECT_EQ(player.giftCodeCheck("SUMMER"), eGiftCodeResult::OutOfDate);
}

TEST_F(Rewards, OfAGiftCodeAreRefusedInTheirOrderAndMailedForAWeek)
{
    auto& gift = tables.add<TABLES::GiftCode>(1);
    gift = {1, 1, 11, "WINTER", {24, 6, 12, 13}, {24, 6, 12, 14}, 3, 41200};
    gift.gifts[0] = {5, 2};
    // The date is judged first, then the level, then the slot: the first case fails all three and
    // gets OutOfDate. Slots 0 and 11 are refused, and both end points of the dates, 3600 and 7200,
    // are inside.
    const struct {
        int64_t at;
        int level;
        u8 slot;
        eGiftCodeResult answer;
    } cases[] = {
        {3599, 1, 11, eGiftCodeResult::OutOfDate}, {3600, 2, 11, eGiftCodeResult::LevelTooLow},
        {3600, 3, 11, eGiftCodeResult::BadSlot},   {3600, 3, 0, eGiftCodeResult::BadSlot},
        {7200, 3, 1, eGiftCodeResult::Ok},         {7201, 3, 1, eGiftCodeResult::OutOfDate},
    };
    for (const auto& test : cases) {
        engine::clock::set((kStart + test.at) * 1000);
        player.SetLv(test.level);
        gift.slot = test.slot;
        EXPECT_EQ(player.giftCodeCheck("WINTER"), test.answer) << test.at << ' ' << test.level << ' ' << +test.slot;
    }

    // A lambda without captures can reach this list because it is static. It outlives the test, so
    // it is emptied before use.
    static std::vector<PlayerMail> mails;
    mails.clear();
    Player::AddMailTimeHandle = [](const PlayerMail& mail) { mails.push_back(mail); };
    // Goes back from 7201, where the code has run out. Level 3 and slot 1 remain from the last
    // case and are needed here.
    engine::clock::set((kStart + 3600) * 1000);
    EXPECT_EQ(player.giftCodeResult("WINTER"), eGiftCodeResult::Ok);
    ASSERT_EQ(mails.size(), 1u);
    EXPECT_EQ(mails[0].textWord, 41200);
    // 604800 seconds are seven days, counted from the collection and not from the end of the code.
    EXPECT_EQ(mails[0].expiry, kStart + 3600 + 604800);
    EXPECT_EQ(player.getGiftCodeVer(0), 1);
    EXPECT_EQ(player.giftCodeCheck("WINTER"), eGiftCodeResult::Used);
}

TEST_F(Rewards, OfTheInvestmentPlanNeedThePlanAndTheLevel)
{
    // Owning the plan is read from the ever mark that this catalogue record names. It is judged
    // before the level, and level 5 exactly is enough.
    tables.add<TABLES::SalesCatalog>(11340).everMark = 9;
    tables.add<TABLES::InvestGem>(1) = {1, 5, {{{1087, 100}, {6, 1}}}, 900};
    EXPECT_EQ(player.investGemResult(1), InvestGemResult::NotBought);
    player.setPayEverMark(9, true);
    EXPECT_EQ(player.investGemResult(1), InvestGemResult::LevelTooLow);
    player.SetLv(5);
    // True while a reward can be collected, and false again once the single record is paid.
    EXPECT_TRUE(player.getInvestGemState());
    EXPECT_EQ(player.investGemResult(1), InvestGemResult::Ok);
    EXPECT_EQ(player.investGemResult(1), InvestGemResult::Taken);
    EXPECT_FALSE(player.getInvestGemState());
    EXPECT_THAT(sentMail, ElementsAre(SentMail(1087, 100), SentMail(6, 1)));
}

} // namespace
