/*
 * Pins down when a stage may be entered, which results are kept, and how a guild boss is found and
 * changes phase. The fixture builds ten small chapters and stops the clock; tests then move the
 * player's progress forward or change one record and ask again. Several tests leave earlier
 * obstacles in place, so the result also shows which rule is tested first. The last two tests need
 * no player.
 */
#include "data/rules/StageRules.h"

#include "data/hero/Hero.h"
#include "data/player/Player.h"
#include "data/player/PlayerInfoMgr.h"
#include "data/rules/CommonValue.h"
#include "data/rules/GuildBossRules.h"
#include "data/time/GameTime.h"
#include "engine/base/Clock.h"
#include "engine/base/Log.h"
#include "tests/support/TestTables.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using enum LevelType;

// Chapters 1 to 10 of three steps, the last a boss; each opens after the one before, its elite after its normal.
class StageRules : public testing::Test {
protected:
    static constexpr int kBattle = 50;

    StageRules()
    {
        engine::clock::set(1430481600'000); // a Friday noon
        for (int chapterId = 1; chapterId <= 10; ++chapterId) {
            auto& chapter = tables.add<TABLES::StageLayout>(chapterId);
            // Open every day, so that the weekday does not decide unless a test wants it to.
            chapter.weekdays.fill(1);
            // A column names the stage set that must be finished first and the set it holds.
            // Normal chapter n needs set n - 1, and chapter 1 names 0, which asks for nothing.
            chapter.columns[0] = {static_cast<u16>(chapterId - 1), static_cast<u16>(chapterId)};
            // The elite column needs the normal set of the same chapter and holds set 100 + n.
            chapter.columns[1] = {static_cast<u16>(chapterId), static_cast<u16>(100 + chapterId)};
            for (const int stageSetId : {chapterId, 100 + chapterId}) {
                auto& stageSet = tables.add<TABLES::StageDifficultyLayout>(stageSetId);
                stageSet.stepCount = 3;
                // Each step names the step needed before it, its battle and whether it is a boss.
                stageSet.steps = {{{0, kBattle, 0}, {1, kBattle, 0}, {2, kBattle, 1}}};
            }
        }
        player.SetLv(10);
        player.SetVipLv(1);
    }
    // Lets the global clock run again for the tests that follow.
    ~StageRules() override { engine::clock::followSystem(); }

    BattleEntry enter(LevelType type, int chapterId, int step)
    {
        return CheckCanIntoBattle(&player, {type, chapterId, step, kBattle});
    }

    TestTables tables;
    // References to live records and to the player's own progress, so a change in a test counts at
    // the next call.
    TABLES::TBattleDataType& battle = tables.add<TABLES::BattleData>(kBattle);
    TABLES::TVIPType& vip = tables.add<TABLES::VIP>(1);
    PlayerInfoMgr model;
    Player& player = model.player();
    LevelInfo& levels = player.levelInfo();
};

TEST_F(StageRules, StagesOpenOneAfterAnother)
{
    using enum BattleEntry;
    EXPECT_EQ(enter(Normal, 1, 1), Ok);
    EXPECT_EQ(enter(Normal, 1, 2), NotReached);
    // Step 3 needs step 2 and opens now, but chapter 2 and the elite column need all three steps.
    levels.advanceProgress(Normal, 1, 2);
    EXPECT_EQ(enter(Normal, 1, 3), Ok);
    EXPECT_EQ(enter(Normal, 2, 1), NotReached);
    EXPECT_EQ(enter(Elite, 1, 1), NotReached);

    levels.advanceProgress(Normal, 1, 3);
    levels.advanceProgress(Normal, 1, 1); // a replay does not set the progress back
    EXPECT_EQ(enter(Normal, 2, 1), Ok);
    EXPECT_EQ(enter(Elite, 1, 1), Ok);
    EXPECT_EQ(enter(Elite, 1, 2), NotReached);
    // A crusade is let in without chapter progress, an arena battle is not.
    EXPECT_EQ(enter(Crusade, 1, 1), Ok);
    EXPECT_EQ(enter(Arena, 1, 1), NotReached);
    // A chapter has room for twenty steps, so 21 must be refused before it is looked up.
    EXPECT_EQ(enter(Normal, 1, 21), NotReached);
    EXPECT_EQ(enter(Normal, 11, 1), NoSetting);

    levels.advanceProgress(Normal, 9, 1);
    // Adding an id that exists returns its record. Progress stands at 9-1, yet a needed step of 21
    // closes even the long finished chapter 1.
    tables.add<TABLES::StageDifficultyLayout>(1).steps[0].stepNeeded = 21;
    EXPECT_EQ(enter(Normal, 1, 1), NotReached);
}

TEST_F(StageRules, AnOpenStageCanStillRefuse)
{
    using enum BattleEntry;
    // Being in chapter 2 means normal chapter 1 is finished, which opens its elite column.
    levels.advanceProgress(Normal, 2, 1);
    battle.playsPerDay = 3;
    battle.playCounter = 150;
    vip.elitePlaysPerDay = 5;
    // Three plays use up the battle's own limit of three, but elite stages go by the VIP limit of
    // five.
    player.SetGameCounter(150, 3);
    EXPECT_EQ(enter(Normal, 1, 1), NoPlaysLeft);
    EXPECT_EQ(enter(Elite, 1, 1), Ok);

    tables.add<TABLES::BattleData>(51).levelNeeded = 11;
    EXPECT_EQ(CheckCanIntoBattle(&player, {Normal, 1, 2, 51}), LevelTooLow);
    // From here on each change adds an obstacle that is tested before the one already there, so
    // the result moves from energy to weekday, to the chapter and to the chapter's weekday.
    battle.energyCost = 200;
    EXPECT_EQ(enter(Elite, 1, 1), EnergyShort);
    battle.weekday = 2;
    EXPECT_EQ(enter(Elite, 1, 1), ClosedToday);
    battle.levelNeeded = 11;
    EXPECT_EQ(enter(Elite, 1, 1), NotReached) << "the first battle's level closes the chapter";
    // Leaves just the first weekday open, while the clock stands on a Friday.
    tables.add<TABLES::StageLayout>(1).weekdays = {1};
    EXPECT_EQ(enter(Elite, 1, 1), ClosedToday);
}

TEST_F(StageRules, ABattleCanBeForGuildMembersOrCertainHeroes)
{
    const SelectBattleType selection{Normal, 1, 1, kBattle};
    // Limit 1 asks for a guild, and a player without guild data has none.
    battle.entryLimit = 1;
    EXPECT_FALSE(CheckStageLimit(&player, selection));
    GuildPlayerData member;
    member.guildId = 4;
    player.setGuildPlayerData(member);
    EXPECT_TRUE(CheckStageLimit(&player, selection));

    auto& setting = tables.add<TABLES::Hero>(7);
    setting.clan = 3;
    setting.majorResist = 8;
    setting.heroClass = 1;
    const auto hero = Hero::CreateExistedHero({.heroId = 7}, nullptr);
    std::vector<int> admitting;
    // The record's own field is the loop counter, so the check sees the limits 0 to 19 one after
    // another. Limit 0 admits this hero as well.
    for (battle.heroLimit = 0; battle.heroLimit < 20; ++battle.heroLimit) {
        if (BattleHeroLimitCheck(hero.get(), &battle))
            admitting.push_back(battle.heroLimit);
    }
    EXPECT_EQ(admitting, (std::vector{0, 3, 13, 14}));
}

TEST_F(StageRules, AChapterRequirementIsMetOnlyByClearingThatChapter)
{
    // Requirement 1 asks for chapter 3. The condition wants all three of its steps, while the call
    // with a step is content with step 2. Reaching step 3 of chapter 1 does not count, and being
    // in chapter 4 meets both.
    tables.commonValue(1, 3, 3);
    tables.commonValue(2, 2, 4);
    const struct {
        int chapterId, step;
        bool cleared, atStepTwo;
    } road[] = {
        {1, 3, false, false}, {3, 1, false, false}, {3, 2, false, true}, {3, 3, true, true}, {4, 1, true, true}};
    for (const auto& stop : road) {
        levels.advanceProgress(Normal, stop.chapterId, stop.step);
        EXPECT_EQ(CheckCommonValueCondition(&player, 1), stop.cleared) << stop.chapterId << '-' << stop.step;
        EXPECT_EQ(CheckCommonValueWithLevelProgress(&player, 1, 2), stop.atStepTwo);
    }
    // Requirement 2 is of another kind, which normal progress at 4-1 does not meet.
    EXPECT_FALSE(CheckCommonValueWithLevelProgress(&player, 2, 1));
}

TEST_F(StageRules, AStageSetThatNoChapterHoldsIsFinishedOnTheColumnOfTheLastChapterZeroRow)
{
    auto& gate = tables.add<TABLES::StageDifficultyLayout>(500);
    gate.stepCount = 4;
    tables.add<TABLES::StageLayout>(1).columns[0].prerequisite = 500;
    EXPECT_FALSE(CheckCanPlayChapterLevelType(&player, Normal, 1)) << "no row holds it: normal progress 0-0 of 4 steps";
    // The set has four steps, so step 4 of chapter 0 finishes it.
    levels.advanceProgress(Normal, 0, 4);
    EXPECT_TRUE(CheckCanPlayChapterLevelType(&player, Normal, 1));

    auto& first = tables.add<TABLES::StageLayout>(0);
    first.columns[2].stageSet = 500;
    // A second row for chapter 0. It needs a key of its own, since adding 0 again would return the
    // first row, and is then given the id 0.
    auto& last = tables.add<TABLES::StageLayout>(11);
    last.id = 0;
    last.columns[1].stageSet = 500; // the last chapter-0 row that holds the set: its elite column decides
    EXPECT_FALSE(CheckCanPlayChapterLevelType(&player, Normal, 1));
    // Three of four steps are not enough, and the normal progress that counted before no longer
    // helps.
    levels.advanceProgress(Elite, 0, 3);
    EXPECT_FALSE(CheckCanPlayChapterLevelType(&player, Normal, 1));
    levels.advanceProgress(Elite, 1, 1);
    EXPECT_TRUE(CheckCanPlayChapterLevelType(&player, Normal, 1)) << "any elite chapter past 0";

    // A row with a real chapter id takes precedence over both rows of chapter 0, so the elite
    // progress stops counting.
    tables.add<TABLES::StageLayout>(12).columns[2].stageSet = 500; // a real chapter holds it: its hell column decides
    EXPECT_FALSE(CheckCanPlayChapterLevelType(&player, Normal, 1));
    levels.advanceProgress(Hell, 12, 4);
    EXPECT_TRUE(CheckCanPlayChapterLevelType(&player, Normal, 1));
}

TEST_F(StageRules, AMissingStageSetClosesTheChapterWithoutAWord)
{
    std::vector<std::string> logged;
    // The sink refers to the local vector, so it must be removed before the vector goes out of
    // scope.
    engine::setLogSink([&logged](std::string_view line) { logged.emplace_back(line); });
    tables.add<TABLES::StageLayout>(1).columns[0].prerequisite = 999; // no chapter holds it, and it has no record
    EXPECT_FALSE(CheckCanPlayChapterLevelType(&player, Normal, 1));
    EXPECT_EQ(enter(Normal, 1, 1), BattleEntry::NotReached);
    engine::setLogSink({});
    // The message is built on failure alone, when the vector has a first line to show.
    EXPECT_TRUE(logged.empty()) << logged.front();
}

TEST_F(StageRules, OnlyBigStagesKeepTheirBestStars)
{
    for (const u8 stars : {2, 3, 1})
        levels.addLevelResult({1, 2, 3, stars});
    // Step 1 is no boss, so this result is dropped altogether: the last result below is still the
    // one with a single star.
    levels.addLevelResult({1, 2, 1, 3});
    EXPECT_EQ(levels.getLevelResult(Normal, 2, 3)->stars, 3);
    EXPECT_EQ(levels.lastResult().stars, 1);
    EXPECT_EQ(levels.getLevelResult(Normal, 2, 1), nullptr);
    EXPECT_EQ(levels.getLevelResult(Elite, 2, 3), nullptr);

    // One result is stored already, so chapters 1 to 1023 fill the 1024 places and the last
    // chapter is dropped. These results are kept although most of the chapters have no layout.
    for (u16 chapterId = 1; chapterId <= 1024; ++chapterId)
        levels.addLevelResult({5, chapterId, 1, 1});
    EXPECT_EQ(levels.results().size(), 1024u);
    EXPECT_EQ(levels.lastResult().chapterId, 1023);

    EXPECT_EQ(GetBattlesPicName({Normal, 2, 1}), "UI_009_121");
    auto& steps = tables.add<TABLES::StageDifficultyLayout>(2).steps;
    // Moves the boss from the third step to the twentieth.
    std::swap(steps[2], steps[19]);
    EXPECT_EQ(GetBattlesPicName({Normal, 2, 1}), "") << "the twentieth step is never big";
}

TEST(LevelTypes, FollowFromChapterIds)
{
    // 100 and 113 lie at the edges of the special ids and fall back to 99.
    const std::pair<int, int> special[] = {{100, 99}, {101, 4}, {102, 10}, {112, 20}, {113, 99}, {121, 5}, {125, 9}};
    for (const auto& [chapterId, type] : special)
        EXPECT_EQ(GetLevelTypeByChapterID(chapterId), LevelType{type}) << chapterId;
    // 5000 is still normal and 5001 already elite. Beyond the hell ids, 15001 counts as normal
    // again.
    for (const auto& [id, type] : {std::pair{5000, Normal}, {5001, Elite}, {10001, Hell}, {15001, Normal}})
        EXPECT_EQ(GetChapterLevelType(id), type) << id;
}

TEST(GuildBossRules, TheBossOfTheNearestLowerLevelChangesPhaseWhenHurt)
{
    TestTables tables;
    tables.add<TABLES::GuildEvent>(9).bossGroup = 2;
    // Each row gives an id, a boss group, a level and a battle. The row of group 3 is a decoy: its
    // level 6 is nearer to 7 than 5 is, but event 9 uses group 2.
    tables.set<TABLES::BossFightingLv>({{1, 2, 1, 61}, {2, 2, 5, 65}, {3, 2, 10, 70}, {4, 3, 6, 61}});
    tables.add<TABLES::BattleData>(61);
    // The boss is in the second wave. The first and last name layouts that do not exist and the
    // third is empty, so the search has to pass over waves without a boss.
    tables.add<TABLES::BattleData>(65).waves = {{{30}, {31}, {0}, {32}}};
    auto& wave = tables.add<TABLES::NPCLayout>(31);
    wave.boss = 400;
    wave.firstPhase = 8;
    auto& phase = tables.add<TABLES::NextPhase>(8);
    phase.nextNpc = 401;
    phase.threshold = 500;
    auto& boss = tables.add<TABLES::NPC>(400);
    boss.maxHp = 1000;
    tables.add<TABLES::NPC>(401);

    EXPECT_EQ(getGuildBossBattleData(9, 1)->id, 61);
    EXPECT_EQ(getGuildBossBattleData(9, 10)->id, 65) << "level 10 names a missing battle";
    EXPECT_EQ(getGuildBossBattleData(9, 11), nullptr);
    // Level 7 falls back to the row of level 5, whose battle 65 leads through wave 31 to boss 400.
    EXPECT_EQ(getGuildBossNPCID(9, 7), 400);
    EXPECT_EQ(getGuildBossMaxHP(9, 7), 1000u);
    // At the threshold of 500 the first phase still holds; the next one starts below it.
    EXPECT_EQ(getGuildBossNPCIDWithState(9, 7, 500), 400);
    EXPECT_EQ(getGuildBossNPCIDWithState(9, 7, 499), 401);
    // With a maximum of zero the boss stays in its first phase, whatever HP is passed.
    boss.maxHp = 0;
    EXPECT_EQ(getGuildBossNPCIDWithState(9, 7, -1), 400);

    // Battle 61 has nothing but zeros as waves. With a boss in layout 0, looking up a zero wave
    // would wrongly find one, so the results show that zero means no wave.
    tables.add<TABLES::NPCLayout>(0).boss = 400;
    EXPECT_EQ(getGuildBossNPCID(9, 1), 0) << "a battle without waves has no boss";
    EXPECT_EQ(getGuildBossNPCIDWithState(9, 1, 0), 0);
}

} // namespace
