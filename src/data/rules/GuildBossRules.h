// Which battle and which monster stand behind a guild event's boss at a boss level.
#pragma once

#include <cstdint>

namespace TABLES {
struct TBattleDataType;
}

// Each gives null or 0 when a record is missing.
const TABLES::TBattleDataType* getGuildBossBattleData(int eventId, int bossLevel);
int getGuildBossNPCID(int eventId, int bossLevel);
uint32_t getGuildBossMaxHP(int eventId, int bossLevel);
int getGuildBossNPCIDWithState(int eventId, int bossLevel, int64_t hp); // the next phase once its HP is low

// The server expects the damage twice, the second time in this encoding, which leaves it as it is.
template <class GuildBossPlayerRecord>
constexpr uint32_t XORDamage(const GuildBossPlayerRecord&, uint32_t damage)
{
    return damage;
}
