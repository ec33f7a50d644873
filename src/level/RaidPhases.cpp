/*
 * Works out a raid boss's phase from a chain of records whose thresholds are thousandths of full
 * health. `startingAt` walks the chain once, counting it and passing the phases that the health
 * has already fallen through. `advance` then moves one link at a time and relies on the count to
 * know the last phase.
 */
#include "level/RaidPhases.h"

#include "battle/BattleTypes.h"
#include "data/tables/Tables.h"

#include <algorithm>
#include <set>

namespace {

constexpr int kChangesAtThreshold = 1;

std::uint64_t endHpOf(const TABLES::TNextPhaseType& record, std::uint32_t maxHp)
{
    return std::uint64_t{maxHp} * record.threshold / kPerMille;
}

} // namespace

RaidPhases RaidPhases::startingAt(int firstRecordId, int bossId, std::int64_t hp, std::uint32_t maxHp)
{
    RaidPhases raid{.recordId = firstRecordId, .bossId = bossId};
    const auto* record = TABLES::NextPhase::find(firstRecordId);
    if (!record || record->rule != kChangesAtThreshold)
        return raid;

    // Keeps a full health of 0 from causing a division by zero below.
    maxHp = std::max(maxHp, 1u);
    const std::int64_t share = std::clamp<std::int64_t>(hp, 0, maxHp) * kPerMille / maxHp;
    std::set<int> seen{firstRecordId};
    do {
        if (record->npc == raid.bossId) {
            if (share > record->threshold) {
                raid.endHp = endHpOf(*record, maxHp);
            } else {
                // With 400 of 1000 health the share is 400: a threshold of 500 is passed, so the
                // next boss and phase 2 apply; a following one of 200 is not, and `endHp` becomes
                // 200.
                raid.bossId = record->nextNpc;
                if (record->nextPhase != 0)
                    raid.recordId = record->nextPhase;
                ++raid.phase;
            }
        }
        ++raid.count;
        record = TABLES::NextPhase::find(record->nextPhase);
    } while (record && record->nextPhase != 0 && seen.insert(record->id).second); // the last is counted, not tested
    return raid;
}

void RaidPhases::advance(std::uint32_t maxHp)
{
    ++phase;
    endHp = 0;
    const auto* record = TABLES::NextPhase::find(recordId);
    if (!record)
        return;
    if (record->npc == bossId)
        bossId = record->nextNpc;
    if (const auto* next = TABLES::NextPhase::find(record->nextPhase)) {
        recordId = next->id;
        if (phase < count)
            endHp = endHpOf(*next, maxHp);
    }
}
