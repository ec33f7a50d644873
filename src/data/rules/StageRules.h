// Whether a chapter or a battle may be played, and by whom. A missing table record makes every check fail.
#pragma once

#include "data/rules/LevelInfo.h"

#include <string>

class Hero;
class Player;
namespace TABLES {
struct TBattleDataType;
struct TStageDifficultyLayoutType;
} // namespace TABLES

enum class BattleEntry : int32_t {
    Ok = 0,
    NoSetting = 2,
    EnergyShort = 4,
    NotReached = 10,
    ClosedToday = 11,
    NoPlaysLeft = 12,
    LevelTooLow = 13,
};

// The steps of a chapter at one difficulty; special stages use the normal column. Null when there are none.
const TABLES::TStageDifficultyLayoutType* findStageSet(LevelType type, int chapterId);

bool IsLevelBig(LevelType type, int chapterId, int step);
bool CheckBattleIsFinalStep(LevelType type, int chapterId, int step);
bool CheckCanPlayChapterLevelType(const Player* player, LevelType type, int chapterId);
bool CheckCanPalyBattleData(const LevelProgressList& progress, const SelectBattleType& selection);
BattleEntry CheckCanIntoBattle(Player* player, const SelectBattleType& selection);
bool CheckStageLimit(const Player* player, const SelectBattleType& selection);
bool BattleHeroLimitCheck(const Hero* hero, const TABLES::TBattleDataType* battle);

// The chapter's boss picture; empty for a chapter without a big stage.
std::string GetBattlesPicName(const SelectBattleType& selection);
