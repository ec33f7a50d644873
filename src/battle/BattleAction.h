// One hit, heal or buff delivery that a unit has queued and the battle manager counts down.
#pragma once

#include "battle/BattleTypes.h"

struct BattleAction {
    BattleUnitProtocol* actingUnit = nullptr;
    BattleUnitProtocol* target = nullptr;
    BattleHint hint{};
    int skillId = 0;
    int skillLevel = 0;         ///< The level of the buffs that it grants.
    int time = 0;               ///< Milliseconds until it resolves.
    std::vector<int> buffIds{}; ///< Buffs and `SystemBuffId`s not yet handed to the buff manager.
    bool combo = false;         ///< Gathers the hits that join a combo. No skill sets it.
    bool hit = true;
    bool showCritical = false;
    bool stopped = false; ///< Resolves without an HP change.
    bool melee = false;   ///< Lost when its unit is called away.
};
