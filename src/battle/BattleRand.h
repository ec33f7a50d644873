// The one source of chance in a fight: a cursor through the Random table, which the server seeds and counts.
#pragma once

#include <cstdint>

/// The next value; 0, without moving on, when the table lacks the record.
unsigned BattleRand();

/// Makes pair 0 or 1 current and restarts it at the low 16 bits of `seed`. False for any other slot.
bool BattleRandSeed(int slot, int seed);
bool SwitchRandPair(int slot);

/// Draws from the current pair since it was seeded. After 65535 comes 1.
std::uint16_t GetBattleRandCount();
