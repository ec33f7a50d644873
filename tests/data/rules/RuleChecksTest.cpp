/*
 * Pins down small rules that read the tables, the player and the clock: requirements, shop
 * opening, bonuses, hero earnings, mark bits and item kinds. The fixture stops the clock and gives
 * a level 20 player VIP level 1, so each test changes just the record or the time it is about.
 * Expected values are chosen at the limits, where a rule changes its answer.
 */
#include "data/rules/RuleChecks.h"

#include "data/hero/Hero.h"
#include "data/player/Player.h"
#include "data/player/PlayerInfoMgr.h"
#include "data/rules/CommonValue.h"
#include "data/rules/ShopRules.h"
#include "data/time/GameTime.h"
#include "engine/base/Clock.h"
#include "tests/support/TestTables.h"

#include <gtest/gtest.h>

namespace {

class RuleChecks : public testing::Test {
protected:
    RuleChecks()
    {
        engine::clock::set(1430481600'000);
        player.SetLv(20);
        player.SetVipLv(1);
    }
    // The clock is global, so it has to run again before other tests use it.
    ~RuleChecks() override { engine::clock::followSystem(); }

    // Declaration order matters here: the VIP record is taken from the tables, and the player from
    // the model.
    TestTables tables;
    TABLES::TVIPType& vip = tables.add<TABLES::VIP>(1);
    PlayerInfoMgr model;
    Player& player = model.player();
};

TEST_F(RuleChecks, ACommonValueStatesARequirement)
{
    // Kind 1 compares the player's level and kind 2 the VIP level, and an equal value is enough.
    const struct {
        int kind, value;
        bool met;
    } cases[] = {{1, 20, true}, {1, 21, false}, {2, 1, true},   {2, 2, false},  {4, 99, true},
                 {5, 7, true},  {5, 8, false},  {5, -1, false}, {6, 60, false}, {9, 99, true}};
    for (const auto& requirement : cases) {
        tables.commonValue(1, requirement.value, requirement.kind);
        EXPECT_EQ(CheckCommonValueCondition(&player, 1), requirement.met) << requirement.kind;
    }
    // An id without a record counts as not met.
    EXPECT_FALSE(CheckCommonValueCondition(&player, 2));
}

TEST_F(RuleChecks, AVisitingShopIsOpenWhileItStaysOrForAVip)
{
    using enum eSHOP_TYPE_ENUM;
    tables.add<TABLES::ShopAll>(1);
    tables.add<TABLES::ShopAll>(2).openMinutes = 60;
    // Level requirements of the gnome shop and the black shop. At level 20 the player meets the
    // first and misses the second by one.
    tables.commonValue(16, 20, 1);
    tables.commonValue(17, 21, 1);
    EXPECT_FALSE(CheckShopIsOpen(&player, Gnome));
    player.SetGnomeShopOpenTime(GetServerGlobalTime());
    EXPECT_TRUE(CheckShopIsOpen(&player, Gnome));
    // Sixty minutes after the start the visit is over; the last moment no longer counts.
    engine::clock::advance(3600'000);
    EXPECT_FALSE(CheckShopIsOpen(&player, Gnome));

    vip.keepsGnomeShopOpen = vip.keepsBlackShopOpen = 1;
    EXPECT_TRUE(CheckShopIsOpen(&player, Gnome));
    // The VIP right replaces the visit but not the level, so the black shop stays closed.
    EXPECT_FALSE(CheckShopIsOpen(&player, Black));
    EXPECT_TRUE(CheckShopIsOpen(&player, Friend));
    EXPECT_EQ(GetShopItemCount(eSHOP_TYPE_ENUM{7}), -1);
}

TEST_F(RuleChecks, TheGoddessAndTheVipLevelRaiseArenaMoney)
{
    vip.arenaBonusPercent = 10;
    tables.add<TABLES::SalesPack>(3).goddessPercent = 50;
    player.setGoddnessBufferTime(GetLocalGameTimeT() + 1);
    // The bonuses are added to one: 1 + 0.5 + 0.1. Multiplying them would give 1.65.
    EXPECT_FLOAT_EQ(GetPVPBouns(&player), 1.6f);
    // At its end time the goddess buffer has already stopped counting.
    engine::clock::advance(1000);
    EXPECT_FLOAT_EQ(GetPVPBouns(&player), 1.1f);
}

TEST_F(RuleChecks, AHelpHeroEarnsByTheMinute)
{
    Hero hero(nullptr);
    hero.SetLv(30);
    hero.SetStepLv(2);
    hero.SetStarLv(3);
    // This hero earns 18.5 a minute, so 90 minutes give 1665. A start in the future gives 0, and
    // 60000 minutes would give 1110000 but stop at the cap of a million.
    for (const auto& [minutes, coins] : {std::pair{90, 1665}, {-90, 0}, {60'000, 1'000'000}})
        EXPECT_EQ(GetHelpHeroCoin(ConvertTimeTToGlobalTime(GetServerGameTimeT() - minutes * 60), &hero), coins);
}

TEST_F(RuleChecks, OnlyAHalfWokenHeroRollsToTransform)
{
    Hero hero(nullptr);
    const std::tuple<uint8_t, int, int> cases[] = {{0, 0, 0},    {1, 15, 100}, {2, 30, 100},
                                                   {3, 50, 100}, {4, 70, 100}, {5, 100, 0}};
    for (const auto& [wakeup, expectedWins, expectedDraws] : cases) {
        hero.SetWakeupLv(wakeup);
        int wins = 0, draws = 0;
        // The draws run from 300 to 399, so each remainder of 100 comes up once and the wins equal
        // the chance in percent. Levels 0 and 5 must not draw at all.
        for (int roll = 0; roll < 100; ++roll)
            wins += RandSuperFormMode(&hero, [&draws] { return 300 + draws++; });
        EXPECT_EQ(std::pair(wins, draws), std::pair(expectedWins, expectedDraws));
    }
}

TEST_F(RuleChecks, MarksCountFromOne)
{
    // Mark 1 is the lowest bit of the first byte, mark 8 its highest and mark 16 the highest of
    // the second. Marks 0 and 17 lie outside and change nothing.
    std::array<uint8_t, 2> bytes{0x80, 0};
    EXPECT_TRUE(SetMarkFlag(bytes, 1, true));
    EXPECT_TRUE(SetMarkFlag(bytes, 8, false));
    EXPECT_TRUE(SetMarkFlag(bytes, 16, true));
    EXPECT_FALSE(SetMarkFlag(bytes, 0, true));
    EXPECT_FALSE(SetMarkFlag(bytes, 17, true));
    EXPECT_EQ(bytes, (std::array<uint8_t, 2>{0x01, 0x80}));
    EXPECT_TRUE(GetMarkFlag(bytes, 16));
    EXPECT_FALSE(GetMarkFlag(bytes, 17));
}

TEST_F(RuleChecks, ItemsAreKnownByIdAndKind)
{
    tables.item(2000, TABLES::ItemKind::RuneStone);
    tables.item(2001, TABLES::ItemKind::FriendMoney);
    EXPECT_TRUE(CheckItemID(2000));
    EXPECT_FALSE(CheckItemID(2001));
    EXPECT_FALSE(CheckItemID(5));
    EXPECT_TRUE(CheckRealItemID(2000));
    EXPECT_FALSE(CheckRealItemID(2001));
    EXPECT_EQ(ItemGemIDToInt(1089), 100);
    // An id below the crystal items yields its distance from 1087, here 1000 - 1087.
    EXPECT_EQ(ItemGemIDToInt(1000), -87);
}

} // namespace
