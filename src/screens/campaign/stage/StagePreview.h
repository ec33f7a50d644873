// What the tables tell the player about a battle beforehand: its last wave and what may drop.
#pragma once

#include "data/tables/Tables.h"

#include <optional>
#include <vector>

struct StagePreview {
    struct Enemy {
        const TABLES::TNPCType* npc;
        int cell; // of the enemy's grid, from 0; a bad record may give any number
    };

    const TABLES::TBattleDataType* battle;
    std::vector<Enemy> enemies; // the boss, then at most four others
    std::vector<const TABLES::TItemType*> drops;

    /// Nothing when any of the records is missing.
    static std::optional<StagePreview> read(int battleId);

    const TABLES::TNPCType& boss() const { return *enemies.front().npc; }
};

inline constexpr int kNoPlayLimit = -1;

/// How many sweeps one request can ask for.
int countSweeps(int energy, int energyCost, int tickets, int playsLeft);
