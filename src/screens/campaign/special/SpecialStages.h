// What the special chapters' screens all read of a chapter and its levels.
#pragma once

#include "data/rules/LevelType.h"

#include <string>
#include <vector>

namespace TABLES {
struct TBattleDataType;
struct TStageDifficultyLayoutType;
} // namespace TABLES

namespace special {

/// The chapter's list of levels; null when the chapter or its list is missing.
const TABLES::TStageDifficultyLayoutType* levelsOf(int chapterId);
/// Levels are the slots that hold a battle, wherever they stand among the twenty.
int levelCount(int chapterId);
/// The battle of slot `level`, 1 to 20; 0 when there is none.
int battleOf(int chapterId, int level);
const TABLES::TBattleDataType* battleRecordOf(int chapterId, int level);

/// Drop list A, then B, without zeros and repeats. Empty when either list is missing.
std::vector<int> dropItemsOf(const TABLES::TBattleDataType& battle, bool* complete = nullptr);
std::vector<int> dropItemsOf(int listA, int listB, bool* complete = nullptr);

/// "UI_010_0NN.pkm" for one digit: digit d is picture d + 1.
std::string digitPicture(int digit);
/// A level's picture: numbered by level in a chapter of more than four, else counted back from picture 10.
std::string levelPicture(int level, int count);

/// The step of the player's progress in a special family, 0 for a type outside 1 to 20.
int progressStep(LevelType type);

} // namespace special
