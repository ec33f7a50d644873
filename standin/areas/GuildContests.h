// The guild contests of the ranking board: guild power, the guild point race and the guild raid. Their ranks are
// counted afresh from the guilds, their members and the guild bosses at each look.
#pragma once

#include "session/frames/RankFrames.h"
#include "standin/core/Account.h"

#include <vector>

namespace standin {

inline constexpr i32 kGuildPowerContest = 1;
inline constexpr i32 kPointRaceContest = 2;
inline constexpr i32 kGuildRaidContest = 3;

/// Whether the contest keeps a list of that sub-type here.
bool isGuildContestList(i32 contest, eGuildContestSubType subType);

/// The list's rows, best first; the members' lists hold the player's own guild.
std::vector<GuildContestRow> guildContestRows(Account& account, i32 contest, eGuildContestSubType subType);

/// The player's standing in one list, with the reward that it would earn.
GuildRankInfoPush guildContestStanding(Account& account, i32 contest, eGuildContestSubType subType);

/// Sends the player's standing in every list of the guild contests.
void sendGuildContestStandings(Account& account);

/// The reward of the tier that a rank reaches, the tiers of a list being the reward rows from `firstTier` on: the
/// first place, up to ten, up to fifty, and the rest. No rank earns nothing.
int contestRewardOf(int firstTier, int rank);

} // namespace standin
