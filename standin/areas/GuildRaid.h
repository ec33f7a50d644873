// What the other areas may read of the guild bosses: the damage that guilds and players have dealt.
#pragma once

#include "standin/core/Account.h"

namespace standin {

/// All that the guild's members have taken from its boss.
i64 raidDamageOfGuild(u32 guildId);

/// The guild's place among the guilds by that damage, from 1; guilds of equal damage share a place.
i32 raidRankOfGuild(u32 guildId);

/// All that the player has taken from the bosses of their guilds.
i64 raidDamageOf(i64 playerId);

} // namespace standin
