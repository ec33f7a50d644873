/*
 * Answers the lookups that the special stage screens share: from a chapter to its levels, from a
 * level to its battle, from a battle to its drops, and from a number to its picture. The table
 * lookups build on each other, with battleRecordOf using battleOf and that using levelsOf, so a
 * missing record at the start comes out as null or 0 at the end.
 */
#include "screens/campaign/special/SpecialStages.h"

#include "data/player/Player.h"
#include "data/tables/Tables.h"
#include "session/GameObjs.h"

#include <fmt/format.h>

#include <algorithm>

namespace special {

const TABLES::TStageDifficultyLayoutType* levelsOf(int chapterId)
{
    // Looks up by the low 16 bits alone: 0x10065 finds the same chapter as 0x65, which is 101.
    const auto* chapter = TABLES::StageLayout::find(chapterId & 0xFFFF);
    return chapter ? TABLES::StageDifficultyLayout::find(chapter->columns.front().stageSet) : nullptr;
}

// Counts the slots that hold a battle; empty ones are left out wherever they stand.
int levelCount(int chapterId)
{
    const auto* levels = levelsOf(chapterId);
    return levels ? static_cast<int>(
                        std::ranges::count_if(levels->steps, [](const auto& slot) { return slot.battle != 0; }))
                  : 0;
}

int battleOf(int chapterId, int level)
{
    const auto* levels = levelsOf(chapterId);
    const auto* slot = levels ? levels->step(level) : nullptr;
    return slot ? slot->battle.get() : 0;
}

const TABLES::TBattleDataType* battleRecordOf(int chapterId, int level)
{
    const int battle = battleOf(chapterId, level);
    return battle != 0 ? TABLES::BattleData::find(battle) : nullptr;
}

std::vector<int> dropItemsOf(const TABLES::TBattleDataType& battle, bool* complete)
{
    return dropItemsOf(battle.firstDrops, battle.secondDrops, complete);
}

// Both lists must exist: if one is missing, the result is empty even when the other has items, and
// complete, if given, is set to false. Items keep their order and appear once, so 5, 7 and 7, 9
// give 5, 7, 9.
std::vector<int> dropItemsOf(int listA, int listB, bool* complete)
{
    std::vector<int> items;
    const auto* first = TABLES::DropItem::find(listA);
    const auto* second = TABLES::DropItem::find(listB);
    if (complete)
        *complete = first && second;
    if (!first || !second)
        return items;
    for (const auto* list : {first, second})
        for (const auto& entry : list->drops)
            if (entry.item != 0 && std::ranges::find(items, entry.item.get()) == items.end())
                items.push_back(entry.item);
    return items;
}

std::string digitPicture(int digit)
{
    // File numbers start at one, so digit 0 uses 001 and digit 9 uses 010.
    return fmt::format("UI_010_{:03}.pkm", digit + 1);
}

std::string levelPicture(int level, int count)
{
    // Up to four levels take the last pictures of ten: with 3 levels they are 8, 9 and 10. From
    // five levels on, the picture number is the level itself.
    return fmt::format("UI_017_004_{}.pkm", count > 4 ? level : level + 10 - count);
}

// Types outside 1 to 20 give 0 without asking the player's level data.
int progressStep(LevelType type)
{
    const int kind = static_cast<int>(type);
    return kind >= 1 && kind <= 20 ? GameObjs::player().levelInfo().getLevelProgress(type).step : 0;
}

} // namespace special
