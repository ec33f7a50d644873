// The encoders of the battles of the campaign and the special stages.
#pragma once

#include "session/frames/BattleFrames.h"

#include <vector>

/// What the level reports beside the outcome.
struct BattleEarnings {
    /// The ids of the items that fell, in order; zeros are skipped.
    std::vector<u16> monsterDrops;
    std::vector<u16> bossDrops;
    BattleRewards rewards;
};

/// Begins the selected battle with the enrolled heroes.
bool RequestBattleBegin();
/// Is never repeated blindly, since it would be rewarded twice.
bool RequestBattleEnd(eCALL_RESULT result, u8 stars, eBONUS_GAME kind1, u32 value1, eBONUS_GAME kind2, u32 value2,
                      const BattleEarnings& earnings);
/// Sweeps a stage and makes it the raid selection. Sends nothing for a stage that cannot be swept.
bool RequestBattlePlayCount(LevelType levelType, int chapterId, int step, int count);
bool RequsetGetTodayMostPower();

/// The player's lineup as the requests that begin a battle carry it.
BattleSeats enrolledSeats();
