// The player's progress through each family of stages, and the stars won on big stages.
#pragma once

#include "data/Packed.h"
#include "data/rules/LevelType.h"

#include <array>
#include <cstddef>
#include <map>
#include <vector>

// The furthest stage cleared.
struct LevelProgress {
    Le16 chapterId{};
    u8 step = 0;

    bool hasReached(int chapter, int stepInChapter) const
    {
        return chapterId > chapter || (chapterId == chapter && step >= stepInChapter);
    }
};
ASSERT_SIZE(LevelProgress, 3);

// One entry per level type 1 to 20, as the player record carries them.
using LevelProgressList = std::array<LevelProgress, 20>;

// Chapter 0, step 0 for a type that keeps no progress.
LevelProgress progressOf(const LevelProgressList& list, LevelType type);

struct LevelResult {
    LeI32 levelType{};
    Le16 chapterId{};
    u8 step = 0;
    u8 stars = 0;

    LevelType type() const { return static_cast<LevelType>(static_cast<int32_t>(levelType)); }
};
ASSERT_SIZE(LevelResult, 8);
ASSERT_OFFSET(LevelResult, step, 6);

class LevelInfo {
public:
    static constexpr size_t kMaxResults = 1024;

    void Clear() { *this = {}; }

    LevelProgress getLevelProgress(LevelType type) const { return progressOf(m_progress, type); }
    const LevelProgressList& progress() const { return m_progress; }
    void setProgress(const LevelProgressList& progress) { m_progress = progress; }
    // After a win: moves the type's progress to this stage unless it is already further.
    void advanceProgress(LevelType type, int chapterId, int step);

    // Keeps the best stars of a big stage and ignores every other stage.
    void addLevelResult(const LevelResult& result);
    // Null when there is none. Valid until the next addLevelResult.
    const LevelResult* getLevelResult(LevelType type, int chapterId, int step) const;
    const std::vector<LevelResult>& results() const { return m_results; }
    const LevelResult& lastResult() const { return m_lastResult; }

private:
    LevelResult m_lastResult;
    LevelProgressList m_progress{};
    std::vector<LevelResult> m_results;
    std::map<int64_t, size_t> m_positionByKey;
};
