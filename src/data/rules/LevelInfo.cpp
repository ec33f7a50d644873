/*
 * Keeps two separate records: the furthest stage per level type, in a fixed array, and the stars
 * of big stages, in a growing list with a key index beside it. Progress only moves forward here,
 * and star counts only rise.
 */
#include "data/rules/LevelInfo.h"

#include "data/rules/StageRules.h"

#include <algorithm>
#include <optional>

namespace {

std::optional<size_t> progressPosition(LevelType type)
{
    if (type < LevelType::Normal || type > LevelType::TimeHoleMoreLast)
        return std::nullopt;
    // Types 1 to 20 map to positions 0 to 19, so the range check above must match the size of
    // LevelProgressList.
    return static_cast<size_t>(type) - 1;
}

int64_t resultKey(LevelType type, uint16_t chapterId, uint8_t step)
{
    return chapterId * 1000 + static_cast<int64_t>(type) * 100 + step;
}

} // namespace

LevelProgress progressOf(const LevelProgressList& list, LevelType type)
{
    const auto position = progressPosition(type);
    return position ? list[*position] : LevelProgress{};
}

void LevelInfo::advanceProgress(LevelType type, int chapterId, int step)
{
    const auto position = progressPosition(type);
    if (!position)
        return;
    LevelProgress& reached = m_progress[*position];
    // From chapter 3 step 5, a win at 3-4 changes nothing, while 4-1 replaces both fields although
    // its step is smaller.
    if (!reached.hasReached(chapterId, step)) {
        reached.chapterId = static_cast<uint16_t>(chapterId);
        reached.step = static_cast<uint8_t>(step);
    }
}

void LevelInfo::addLevelResult(const LevelResult& result)
{
    if (result.chapterId == 0 || result.step == 0 || !IsLevelBig(result.type(), result.chapterId, result.step))
        return;

    const int64_t key = resultKey(result.type(), result.chapterId, result.step);
    if (const auto known = m_positionByKey.find(key); known != m_positionByKey.end()) {
        LevelResult& stored = m_results[known->second];
        stored.stars = std::max(stored.stars, result.stars);
    } else if (m_results.size() < kMaxResults) {
        // The index stores positions rather than pointers, since push_back may move the results.
        // The size has to be read before the push to name the new entry.
        m_positionByKey.emplace(key, m_results.size());
        m_results.push_back(result);
    } else {
        return;
    }
    // Holds the stars of this win, even when the stored best is higher.
    m_lastResult = result;
}

const LevelResult* LevelInfo::getLevelResult(LevelType type, int chapterId, int step) const
{
    const auto known =
        m_positionByKey.find(resultKey(type, static_cast<uint16_t>(chapterId), static_cast<uint8_t>(step)));
    return known == m_positionByKey.end() ? nullptr : &m_results[known->second];
}
