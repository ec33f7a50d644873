// What the rune stone screens work out from the bag and the stones on a hero, before the server has a say.
#pragma once

#include "data/Packed.h"

#include <array>
#include <map>
#include <string>

/// Stone id to count, in ascending id.
using RuneStoneBag = std::map<int, int>;
/// A hero's four slots, for parts 1 to 4; 0 is empty.
using RuneStoneSlots = std::array<u16, 4>;

/// 0 lists every stone, 1 to 4 the stones of that part.
enum class RuneStoneBagSiftDisplayType { All = 0, Part1 = 1, Part2 = 2, Part3 = 3, Part4 = 4 };

/// The rune stones that the player holds, from the item table.
RuneStoneBag heldRuneStones();
/// Only stones with a stone record, and with the sift type's part.
RuneStoneBag siftRuneStones(const RuneStoneBag& bag, RuneStoneBagSiftDisplayType sift);

struct RuneSetHint {
    std::array<std::int64_t, 3> bonuses{}; // summed over the filled slots
    int groupSkill = 0;                    // 0 unless all four stones are of one group
    int groupSkillLevel = 0;
};
RuneSetHint runeSetHint(const RuneStoneSlots& slots);
/// The three bonuses with their names.
std::string runeBonusText(const RuneSetHint& hint);
