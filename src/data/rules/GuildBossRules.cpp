/*
 * Follows table links from a guild event and a boss level to the battle, its last wave and finally
 * the monster. Each lookup builds on the one before it, and a missing record at any link comes out
 * as null or 0. The NPC id can also depend on the boss's remaining HP, which may swap in the
 * monster of the next phase.
 */
#include "data/rules/GuildBossRules.h"

#include "data/tables/Tables.h"

namespace {

// The enemies of the boss battle's last wave.
const TABLES::TNPCLayoutType* findBossWave(int eventId, int bossLevel)
{
    const auto* battle = getGuildBossBattleData(eventId, bossLevel);
    if (!battle)
        return nullptr;
    // The first empty wave ends the list, so layouts 7, 9, 0, 4 give 9.
    int layoutId = 0;
    for (const TABLES::BattleWave& wave : battle->waves) {
        if (wave.npcLayout == 0)
            break;
        layoutId = wave.npcLayout;
    }
    return layoutId != 0 ? TABLES::NPCLayout::find(layoutId) : nullptr;
}

const TABLES::TNPCType* findBoss(int eventId, int bossLevel)
{
    const auto* wave = findBossWave(eventId, bossLevel);
    return wave ? TABLES::NPC::find(wave->boss) : nullptr;
}

int idOf(const TABLES::TNPCType* npc)
{
    return npc ? int{npc->id} : 0;
}

} // namespace

// A level without a battle of its own is fought as the last lower level that the table lists.
const TABLES::TBattleDataType* getGuildBossBattleData(int eventId, int bossLevel)
{
    const auto* event = TABLES::GuildEvent::find(eventId);
    if (!event)
        return nullptr;

    const TABLES::TBossFightingLvType* exact = nullptr;
    const TABLES::TBossFightingLvType* lower = nullptr;
    for (const auto& row : TABLES::BossFightingLv::all()) {
        if (row.bossGroup != event->bossGroup)
            continue;
        if (row.level == bossLevel && !exact)
            exact = &row;
        // Keeps the last match in table order, not the highest level, so the result relies on the
        // rows of a group being listed by rising level. Level 0 rows can only match exactly.
        if (row.level != 0 && row.level < bossLevel)
            lower = &row;
    }
    // The lower row also steps in when the exact row names a battle that has no record.
    if (const auto* battle = exact ? TABLES::BattleData::find(exact->battle) : nullptr)
        return battle;
    return lower ? TABLES::BattleData::find(lower->battle) : nullptr;
}

int getGuildBossNPCID(int eventId, int bossLevel)
{
    return idOf(findBoss(eventId, bossLevel));
}

uint32_t getGuildBossMaxHP(int eventId, int bossLevel)
{
    const auto* boss = findBoss(eventId, bossLevel);
    return boss ? uint32_t{boss->maxHp} : 0;
}

int getGuildBossNPCIDWithState(int eventId, int bossLevel, int64_t hp)
{
    const auto* wave = findBossWave(eventId, bossLevel);
    if (!wave)
        return 0;
    const auto* phase = TABLES::NextPhase::find(wave->firstPhase);
    const uint32_t maxHp = getGuildBossMaxHP(eventId, bossLevel);
    // The threshold is in thousandths of full HP: at 300 with 10000 max HP, 2500 HP gives 0.25 and
    // changes the monster, while 3500 does not. The zero test must come before the division.
    const bool changed =
        phase && maxHp != 0 &&
        static_cast<float>(phase->threshold) / 1000 > static_cast<float>(hp) / static_cast<float>(maxHp);
    return idOf(TABLES::NPC::find(changed ? phase->nextNpc : wave->boss));
}
