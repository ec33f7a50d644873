/*
 * Sorts chapter ids into stage families by numeric range, and gives each hero trial its resist.
 * The special chapters are turned into types by offset, which relies on the enum values of a
 * family being consecutive.
 */
#include "data/rules/LevelType.h"

namespace {

constexpr int kIdsPerDifficulty = 5000;

constexpr int kTimeHoleChapter = 101;
constexpr int kLastTimeHoleChapter = 112;
constexpr int kFirstHeroTrialChapter = 121;
constexpr int kLastHeroTrialChapter = 125;

constexpr int kHeroTrialResists[] = {3, 2, 1, 6, 8};

LevelType after(LevelType first, int distance)
{
    return static_cast<LevelType>(static_cast<int>(first) + distance);
}

} // namespace

// Ids up to 5000 are Normal, 5001 to 10000 Elite and 10001 to 15000 Hell; anything outside falls
// back to Normal.
LevelType GetChapterLevelType(int id)
{
    if (id <= kIdsPerDifficulty || id > 3 * kIdsPerDifficulty)
        return LevelType::Normal;
    return id <= 2 * kIdsPerDifficulty ? LevelType::Elite : LevelType::Hell;
}

LevelType GetLevelTypeByChapterID(int chapterId)
{
    if (chapterId == kTimeHoleChapter)
        return LevelType::TimeHole;
    // Chapter 102 gives type 10 and chapter 112 gives type 20.
    if (chapterId > kTimeHoleChapter && chapterId <= kLastTimeHoleChapter)
        return after(LevelType::TimeHoleMoreFirst, chapterId - kTimeHoleChapter - 1);
    if (chapterId >= kFirstHeroTrialChapter && chapterId <= kLastHeroTrialChapter)
        return after(LevelType::HeroTrialFirst, chapterId - kFirstHeroTrialChapter);
    return LevelType::Unknown;
}

ResistKind GetResistKindByLevelType(LevelType type)
{
    if (!isHeroTrial(type))
        return 0;
    // Chapter 123 is type 7, so index 2 and resist 1.
    return kHeroTrialResists[static_cast<int>(type) - static_cast<int>(LevelType::HeroTrialFirst)];
}
