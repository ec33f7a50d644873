// What a stage pays: its drops, drawn by chance, and its experience and money.
#pragma once

#include "data/tables/Tables.h"
#include "session/frames/BattleFrames.h"

namespace standin {

struct Loot {
    LootList monsters{};
    LootList bosses{};
    BattleRewards rewards;
};

/// A stage that is cleared for the first time drops all that it lists.
Loot drawLoot(const TABLES::TBattleDataType& battle, bool isFirstClear);

} // namespace standin
