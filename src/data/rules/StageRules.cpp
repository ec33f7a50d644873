/*
 * Decides from the stage tables and the player's progress whether chapters, steps and battles are
 * open, and which heroes a battle admits. A level type and chapter id lead to a column of the
 * chapter, the column to a stage set, and the set to its steps. Prerequisites run the other way: a
 * stage set id is traced back to its chapter and difficulty, then compared with the progress
 * reached there.
 */
#include "data/rules/StageRules.h"

#include "data/hero/Hero.h"
#include "data/player/Player.h"
#include "data/tables/Tables.h"
#include "data/time/GameTime.h"

#include <fmt/format.h>

#include <algorithm>

namespace {

enum EntryLimit { kAnyPlayer = 0, kGuildMembers = 1 };

// A hero limit is 0 for any hero, then runs through the clans, the major resists and the two hero classes.
constexpr int kLastClanLimit = 5;
constexpr int kLastResistLimit = 13;
constexpr int kLastClassLimit = 15;

// Story types select the column at type minus 1, which placeOf reverses; special types share the
// first column. The range test for special types relies on the order of the LevelType enumerators.
const TABLES::ChapterColumn* findColumn(LevelType type, int chapterId)
{
    const auto* chapter = TABLES::StageLayout::find(chapterId);
    if (!chapter)
        return nullptr;
    if (CheckStoryBattleKind(type))
        return &chapter->columns[static_cast<size_t>(type) - 1];
    const bool special = (type >= LevelType::TimeHole && type <= LevelType::FriendBattle) || type == LevelType::Crusade;
    return special ? &chapter->columns.front() : nullptr;
}

// Only the first step that has a battle counts; later ones may need a higher level. A set without
// battles, or whose first battle has no record, cannot be played.
bool mayPlayFirstBattle(const Player& player, const TABLES::TStageDifficultyLayoutType& stageSet)
{
    for (const auto& slot : stageSet.steps) {
        if (slot.battle != 0) {
            const auto* battle = TABLES::BattleData::find(slot.battle);
            return battle && player.GetLv() >= battle->levelNeeded;
        }
    }
    return false;
}

struct StageSetPlace {
    int chapterId = 0;
    LevelType type = LevelType::Normal;
};

StageSetPlace placeOf(int stageSetId)
{
    StageSetPlace place;
    for (const auto& chapter : TABLES::StageLayout::all()) {
        const auto column = std::find_if(chapter.columns.begin(), chapter.columns.end(),
                                         [stageSetId](const auto& entry) { return entry.stageSet == stageSetId; });
        if (column == chapter.columns.end())
            continue;
        place = {chapter.id, static_cast<LevelType>(column - chapter.columns.begin() + 1)};
        // A chapter with id 0 does not end the search, so a later chapter holding the same set
        // replaces it.
        if (place.chapterId != 0)
            break;
    }
    return place;
}

// Progress in a later chapter of the same difficulty implies that this one is finished. For a set
// of 10 steps in chapter 3, having reached chapter 4 is enough, while chapter 3 at step 9 is not.
bool hasFinished(const Player& player, int stageSetId)
{
    const StageSetPlace place = placeOf(stageSetId);
    const LevelProgress reached = player.levelInfo().getLevelProgress(place.type);
    if (reached.chapterId != place.chapterId)
        return reached.chapterId > place.chapterId;
    const auto* stageSet = TABLES::StageDifficultyLayout::find(stageSetId);
    return stageSet && reached.step == stageSet->stepCount;
}

} // namespace

const TABLES::TStageDifficultyLayoutType* findStageSet(LevelType type, int chapterId)
{
    const auto* column = findColumn(type, chapterId);
    return column ? TABLES::StageDifficultyLayout::find(column->stageSet) : nullptr;
}

bool IsLevelBig(LevelType type, int chapterId, int step)
{
    if (isHeroTrial(type))
        return true;
    // The twentieth step is never big, whatever its entry says.
    if (!CheckStoryBattleKind(type) || step < 1 || step >= kMaxChapterStep)
        return false;
    const auto* stageSet = findStageSet(type, chapterId);
    return stageSet && stageSet->step(step)->isBig();
}

bool CheckBattleIsFinalStep(LevelType type, int chapterId, int step)
{
    if (!CheckStoryBattleKind(type) || !CheckChaperStep(step))
        return false;
    const auto* stageSet = findStageSet(type, chapterId);
    // Steps past the count are final too: in a set of 10 steps, step 12 passes as well as step 10.
    return stageSet && step >= stageSet->stepCount;
}

bool CheckCanPlayChapterLevelType(const Player* player, LevelType type, int chapterId)
{
    const auto* stageSet = findStageSet(type, chapterId);
    if (!stageSet || !mayPlayFirstBattle(*player, *stageSet))
        return false;
    // The column cannot be null here, since a stage set was found through it.
    const int prerequisite = findColumn(type, chapterId)->prerequisite;
    return prerequisite == 0 || hasFinished(*player, prerequisite);
}

bool CheckCanPalyBattleData(const LevelProgressList& progress, const SelectBattleType& selection)
{
    const auto* stageSet = findStageSet(selection.levelType, selection.chapterId);
    // The step is checked before the lookup below, because step() gives null outside 1 to 20.
    if (!stageSet || !CheckChaperStep(selection.step))
        return false;
    const int stepNeeded = stageSet->step(selection.step)->stepNeeded;
    if (stepNeeded == 0)
        return true;
    return stepNeeded <= kMaxChapterStep &&
           progressOf(progress, selection.levelType).hasReached(selection.chapterId, stepNeeded);
}

// The first failing check names the result, so their order decides what the caller learns: a
// player short of both energy and level gets EnergyShort. Entry limits and hero limits are not
// tested here; CheckStageLimit and BattleHeroLimitCheck cover them.
BattleEntry CheckCanIntoBattle(Player* player, const SelectBattleType& selection)
{
    using enum BattleEntry;
    const auto* chapter = TABLES::StageLayout::find(selection.chapterId);
    const auto* battle = TABLES::BattleData::find(selection.battleId);
    const auto* vip = TABLES::VIP::find(player->GetVipLv());
    if (!chapter || !battle || !vip)
        return NoSetting;
    if (!CheckChapterWeekDay(chapter->weekdays))
        return ClosedToday;
    if (!CheckCanPlayChapterLevelType(player, selection.levelType, selection.chapterId) ||
        !CheckCanPalyBattleData(player->levelInfo().progress(), selection))
        return NotReached;
    if (!CheckBattleWeekDay(battle->weekday))
        return ClosedToday;
    if (player->GetPower() < battle->energyCost)
        return EnergyShort;
    if (player->GetLv() < battle->levelNeeded)
        return LevelTooLow;
    if (battle->playsPerDay == 0)
        return Ok;
    // Elite battles take their daily allowance from the VIP record instead of the battle, but only
    // when the battle limits plays at all.
    const int plays = selection.levelType == LevelType::Elite ? vip->elitePlaysPerDay : battle->playsPerDay;
    return player->GetGameCounter(battle->playCounter) >= plays ? NoPlaysLeft : Ok;
}

bool CheckStageLimit(const Player* player, const SelectBattleType& selection)
{
    const auto* battle = TABLES::BattleData::find(selection.battleId);
    if (!battle)
        return false;
    return battle->entryLimit == kAnyPlayer ||
           (battle->entryLimit == kGuildMembers && player->guildPlayerData().guildId != 0);
}

bool BattleHeroLimitCheck(const Hero* hero, const TABLES::TBattleDataType* battle)
{
    if (!hero || !battle || !hero->record())
        return false;
    const int limit = battle->heroLimit;
    if (limit == 0)
        return true;
    if (limit <= kLastClanLimit)
        return hero->GetClan() == limit;
    // The ranges are tested in ascending order, and each subtracts the end of the one before:
    // limit 9 asks for major resist 4, limit 14 for hero class 1. Above 15 no hero fits.
    if (limit <= kLastResistLimit)
        return hero->getMajorResist() == limit - kLastClanLimit;
    return limit <= kLastClassLimit && hero->record()->heroClass == limit - kLastResistLimit;
}

std::string GetBattlesPicName(const SelectBattleType& selection)
{
    // Needed because IsLevelBig accepts a hero trial without looking up its chapter.
    if (!findStageSet(selection.levelType, selection.chapterId))
        return {};
    for (int step = 1; step <= kMaxChapterStep; ++step) {
        // One big step is enough, as the name depends on the chapter alone: chapter 3 gives 3 * 10
        // + 101, so "UI_009_131".
        if (IsLevelBig(selection.levelType, selection.chapterId, step))
            return fmt::format("UI_009_{:03}", selection.chapterId * 10 + 101);
    }
    return {};
}
