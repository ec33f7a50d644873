// What the other areas may read of the guilds that the guild hall keeps.
#pragma once

#include "session/frames/GuildFrames.h"
#include "standin/core/Account.h"

#include <vector>

namespace standin {

/// One guild as its members see it: the record counted afresh, and its members, the leader first.
struct GuildOnRecord {
    GuildFullData record{};
    std::vector<i64> members;
};

/// Every guild, in the order of their ids.
std::vector<GuildOnRecord> everyGuild();

/// What the player has given to the guild that they belong to now; 0 outside a guild.
i32 contributionOf(i64 playerId);

} // namespace standin
