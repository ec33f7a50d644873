/*
 * Checks battle rules that need no scene: how promised items are shared among monsters, what a
 * finished stage reports, how a raid boss moves through its phases, and what the tutorial passes
 * on. Small tables built in each test take the place of the game's data, so the expected numbers
 * can be worked out by hand. For drops the order is fixed: createArray gives the promised items,
 * ArrangeNpcDrop shares them out for a battle, and takeNext then hands each monster its list.
 */
#include "data/hero/Hero.h"
#include "data/player/PlayerInfoMgr.h"
#include "level/BattleTutorial.h"
#include "level/DropItemInfo.h"
#include "level/RaidPhases.h"
#include "level/StageRewards.h"
#include "session/GameObjs.h"
#include "tests/support/TestTables.h"

#include <gmock/gmock.h>

using testing::ElementsAre;
using testing::IsEmpty;

namespace {

constexpr int kBattle = 7;

/// Three waves, each of one boss and two others.
struct Drops : testing::Test {
    Drops()
    {
        auto& layout = tables.add<TABLES::NPCLayout>(1);
        // Zero is an empty place and 99 is the boss, so a wave has 10 and 11 as its others. Three
        // waves make three bosses and six others.
        layout.npcs = {10, 0, 99, 11};
        layout.boss = 99;
        battle.waveCount = 3;
        for (int wave = 0; wave < 3; ++wave)
            battle.waves[wave].npcLayout = 1;
    }

    // Takes lists in the order in which monsters would appear. Asking for more than there are
    // shows that the extra ones get nothing.
    std::vector<DropItemInfo::Items> carriedBy(ENpcKind kind, int monsters)
    {
        std::vector<DropItemInfo::Items> lists;
        while (std::ssize(lists) < monsters)
            lists.push_back(drops.takeNext(kind));
        return lists;
    }

    TestTables tables;
    // Uses the tables declared above it, so it must stay below them.
    TABLES::TBattleDataType& battle = tables.add<TABLES::BattleData>(kBattle);
    DropItemInfo drops;
};

TEST_F(Drops, TheLastBossesGetWhatIsLeftOver)
{
    drops.createArray({}, {1, 2, 3, 4, 5, 6, 7});
    drops.ArrangeNpcDrop(kBattle);
    // Seven items among three bosses make two each, and the one left over goes to the last boss.
    // The fourth list belongs to no boss.
    EXPECT_THAT(carriedBy(ENpcKind::Boss, 4),
                ElementsAre(ElementsAre(1, 2), ElementsAre(3, 4), ElementsAre(5, 6, 7), IsEmpty()));

    // The zero ends the list, so the 3 behind it is not given out. Two items among three bosses
    // make none each, and the two left over go to the last two.
    drops.createArray({}, {1, 2, 0, 3});
    drops.ArrangeNpcDrop(kBattle);
    EXPECT_THAT(carriedBy(ENpcKind::Boss, 3), ElementsAre(IsEmpty(), ElementsAre(1), ElementsAre(2)));
}

TEST_F(Drops, AWaveWhoseLayoutIsMissingCountsNoMonstersAndTheNextStillDo)
{
    // No layout 2 exists, so two bosses remain for three items: one for the first, two for the
    // second.
    battle.waves[1].npcLayout = 2;
    drops.createArray({}, {1, 2, 3});
    drops.ArrangeNpcDrop(kBattle);
    EXPECT_THAT(carriedBy(ENpcKind::Boss, 3), ElementsAre(ElementsAre(1), ElementsAre(2, 3), IsEmpty()));
}

TEST_F(Drops, ALevelWithoutBossesLeavesTheBossItemsWithNobody)
{
    auto& layout = tables.add<TABLES::NPCLayout>(3);
    layout.npcs = {10, 11};
    for (int wave = 0; wave < 3; ++wave)
        battle.waves[wave].npcLayout = 3;
    drops.createArray({4}, {5, 6});
    drops.ArrangeNpcDrop(kBattle);
    // The items 5 and 6 are not passed to the others either, as the sum of their lists below
    // shows.
    EXPECT_THAT(drops.takeNext(ENpcKind::Boss), IsEmpty());
    DropItemInfo::Items all;
    for (const auto& list : carriedBy(ENpcKind::Normal, 6))
        all.insert(all.end(), list.begin(), list.end());
    EXPECT_THAT(all, ElementsAre(4));
}

TEST_F(Drops, EveryItemIsCarriedOnceWhateverTheWaveCountClaims)
{
    // Only three waves have a layout, so the claim of 200 must not spread the items over monsters
    // that never come. The 7 given twice counts as two items.
    battle.waveCount = 200;
    drops.createArray({7, 7, 9, 4}, {});
    drops.ArrangeNpcDrop(kBattle);
    DropItemInfo::Items all;
    for (const auto& list : carriedBy(ENpcKind::Normal, 6))
        all.insert(all.end(), list.begin(), list.end());
    EXPECT_THAT(all, testing::UnorderedElementsAre(7, 7, 9, 4));
}

TEST_F(Drops, NoMoreIsRecordedThanWasPromised)
{
    drops.createArray({7, 7}, {});
    // This battle has no record, so nobody carries anything, yet the two 7s still count as
    // promised. Of three that fall two are recorded, and the 8, never promised, is not.
    drops.ArrangeNpcDrop(kBattle + 1);
    EXPECT_THAT(drops.takeNext(ENpcKind::Normal), IsEmpty());
    for (int fallen = 0; fallen < 3; ++fallen)
        drops.collect(ENpcKind::Normal, 7);
    drops.collect(ENpcKind::Boss, 8);
    EXPECT_THAT(drops.collectedCounts(), ElementsAre(testing::Pair(7, 2)));
}

TEST(StageBonuses, ReportTheCoinsThenOneKindOfCrystal)
{
    using enum eBONUS_GAME;
    // Crystals win over blue ones when a purse has both, and a purse with neither still reports
    // crystals, with 0.
    const std::tuple<LootPurse, eBONUS_GAME, u32> cases[] = {
        {{.gameMoney = 120, .blueCrystals = 5}, BlueCrystals, 5},
        {{.gameMoney = 120, .crystals = 3, .blueCrystals = 5}, Crystals, 3},
        {{.gameMoney = 120}, Crystals, 0},
    };
    for (const auto& [purse, kind, value] : cases) {
        const auto [coins, crystals] = stageBonuses(purse);
        EXPECT_EQ(std::pair(coins.kind, coins.value), std::pair(GameMoney, u32{120}));
        EXPECT_EQ(std::pair(crystals.kind, crystals.value), std::pair(kind, value)) << purse.blueCrystals;
    }
}

/// Record n turns boss 100 + n into 101 + n.
void addPhase(TestTables& tables, int id, int threshold, int next)
{
    auto& phase = tables.add<TABLES::NextPhase>(id);
    phase.npc = 100 + id;
    phase.nextNpc = 101 + id;
    phase.rule = 1;
    // In thousandths of the maximum HP: 600 of 10000 HP is 6000.
    phase.threshold = threshold;
    phase.nextPhase = next;
}

auto summary(const RaidPhases& raid)
{
    return std::tuple(raid.phase, raid.count, raid.bossId, static_cast<int>(raid.endHp));
}

TEST(RaidPhases, ABossBeginsInThePhaseOfItsHp)
{
    TestTables tables;
    addPhase(tables, 1, 600, 2);
    addPhase(tables, 2, 300, 0);
    // 6010 is still above 6000, so the boss begins in phase 1. With 5500 it has passed that mark
    // and begins as boss 102 in phase 2, which is the last and so ends at 0, not at its own 300.
    EXPECT_EQ(summary(RaidPhases::startingAt(1, 101, 6010, 10000)), std::tuple(1, 2, 101, 6000));
    EXPECT_EQ(summary(RaidPhases::startingAt(1, 101, 5500, 10000)), std::tuple(2, 2, 102, 0));
}

TEST(RaidPhases, EachLaterPhaseEndsAtItsOwnThreshold)
{
    TestTables tables;
    addPhase(tables, 1, 600, 2);
    addPhase(tables, 2, 300, 3);
    addPhase(tables, 3, 100, 0);
    RaidPhases raid = RaidPhases::startingAt(1, 101, 10000, 10000);
    raid.advance(10000);
    // Phase 2 ends at 300 thousandths, 3000. The third has no successor, so it ends at 0 and its
    // threshold of 100 is not used.
    EXPECT_EQ(summary(raid), std::tuple(2, 3, 102, 3000));
    raid.advance(10000);
    EXPECT_EQ(summary(raid), std::tuple(3, 3, 103, 0));
}

TEST(RaidPhases, AChainThatLoopsIsWalkedOnce)
{
    TestTables tables;
    addPhase(tables, 1, 600, 2);
    // Record 2 leads back to record 1, so following the chain needs a stop of its own. The maximum
    // HP of 0 is tried along with it.
    addPhase(tables, 2, 300, 1);
    EXPECT_EQ(RaidPhases::startingAt(1, 101, 1, 0).count, 3);
}

// A crusade reports each hero's HP, cut to this maximum, while the fight's last buffs have only just ended.
TEST(LineupEffects, LeaveAHeroItsOwnMaximumHpWhateverBuffItEndedWith)
{
    TestTables tables;
    tables.add<TABLES::Hero>(7);
    tables.add<TABLES::HeroStar>(7);
    PlayerInfoMgr& model = GameObjs::GetPlayerInfoMgr();
    ASSERT_TRUE(model.AddHero(Hero::CreateNewHero(7, &model)));
    Hero& hero = *model.GetHero(7);
    // Read before the buff is set, so it is the value that clearing must bring back.
    const std::uint32_t own = hero.GetMaxHp();

    hero.SetRtBattleChangeProp(Prop::MaxHp, 300);
    clearLineupEffects();
    EXPECT_EQ(hero.GetMaxHp(), own);
    // The player model is shared through GameObjs, so it is dropped here lest later tests find
    // hero 7 in it.
    GameObjs::DelPlayerInfoMgr();
}

TEST(BattleTutorial, PassesOnEachAwaitedEventOnceAndEndsWithTheWin)
{
    using enum ENewbieBattleEvent;
    BattleTutorial tutorial(1, 3);
    for (const auto event : {MemberSkillReady, MemberSkillReady, NextWave, LevelWon, LeaderSkillReady})
        tutorial.reach(event);
    // The repeated MemberSkillReady and the NextWave do not come out between these two. Once the
    // win is taken, the tutorial is over.
    EXPECT_EQ(tutorial.takeReached(), MemberSkillReady);
    EXPECT_EQ(tutorial.takeReached(), LevelWon);
    EXPECT_FALSE(tutorial.isActive());
    EXPECT_FALSE(BattleTutorial(6, 1).isActive());
}

} // namespace
