/*
 * Walks two independent cursors through a table of 50000 ids and hands out one value per draw.
 * Drawing, seeding and counting act on whichever pair is current, and that choice is shared by the
 * whole file, so a switch of slot redirects the later draws of all callers.
 */
#include "battle/BattleRand.h"

#include "data/tables/Tables.h"
#include "engine/base/Random.h"

#include <array>
#include <limits>

namespace {

constexpr int kLastRecord = 50000;

struct RandPair {
    std::uint16_t cursor = 0; ///< The id of the next record; 0 until the first draw or seed.
    std::uint16_t count = 0;
};

// Never reset: a fight that nobody seeds goes on where the last one stopped.
std::array<RandPair, 2> g_RandPairArray;
std::size_t g_CurrentRandPair = 0;

RandPair& currentPair()
{
    return g_RandPairArray[g_CurrentRandPair];
}

// Folds 50001 to 65535 back to 1 to 15535 and leaves 50000 as it is, so only an input of 0 gives
// 0.
std::uint16_t wrapped(std::uint16_t cursor)
{
    return cursor > kLastRecord ? static_cast<std::uint16_t>(cursor % kLastRecord) : cursor;
}

} // namespace

unsigned BattleRand()
{
    RandPair& pair = currentPair();
    pair.cursor = wrapped(pair.cursor);
    if (pair.cursor == 0)
        pair.cursor = static_cast<std::uint16_t>(1 + engine::random().below(kLastRecord));

    const auto* record = TABLES::Random::find(pair.cursor);
    if (!record)
        return 0;

    if (pair.count == std::numeric_limits<std::uint16_t>::max())
        pair.count = 0;
    ++pair.count;
    ++pair.cursor;
    return record->value;
}

bool BattleRandSeed(int slot, int seed)
{
    if (!SwitchRandPair(slot))
        return false;
    // Seeds of 0 and 65536 both become 1, since a cursor of 0 would start at random.
    const std::uint16_t cursor = wrapped(static_cast<std::uint16_t>(seed));
    currentPair() = {.cursor = cursor == 0 ? std::uint16_t{1} : cursor};
    return true;
}

bool SwitchRandPair(int slot)
{
    if (slot != 0 && slot != 1)
        return false;
    g_CurrentRandPair = static_cast<std::size_t>(slot);
    return true;
}

std::uint16_t GetBattleRandCount()
{
    return currentPair().count;
}
