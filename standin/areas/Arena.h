// What the ranking board reads of the arena: its ladder and a player's card on it.
#pragma once

#include "session/frames/ArenaFrames.h"
#include "standin/core/Account.h"

#include <vector>

namespace standin {

inline constexpr int kArenaId = 1;

/// The ids of the arena's players, the first rank first.
const std::vector<i64>& arenaLadder();

/// The player as the arena shows them: rank, best rank, level, and the heroes and power of their defence.
PVPProtocolType cardOf(Account& account);

} // namespace standin
