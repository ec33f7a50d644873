// Where a raid boss stands in its chain of phases.
#pragma once

#include <cstdint>

struct RaidPhases {
    int phase = 1;
    int count = 1;
    int recordId = 0; ///< The NextPhase record that ends the current phase.
    int bossId = 0;
    std::uint64_t endHp = 0; ///< At which the current phase ends; 0 in the last.

    /// Passes over the phases that earlier raiders have finished.
    static RaidPhases startingAt(int firstRecordId, int bossId, std::int64_t hp, std::uint32_t maxHp);
    /// The next phase, whose boss is the one that the current record names.
    void advance(std::uint32_t maxHp);
};
