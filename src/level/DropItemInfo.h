// The loot that the server has promised for a level: which monster carries what, and what has fallen.
#pragma once

#include "data/hero/Npc.h"
#include "engine/base/Random.h"

#include <array>
#include <cstdint>
#include <map>
#include <span>
#include <vector>

class DropItemInfo {
public:
    /// One id for each item.
    using Items = std::vector<std::uint16_t>;

    DropItemInfo();

    /// Takes the pools of the ordinary monsters and of the bosses. An id of 0 ends a pool.
    void createArray(Items ordinaryPool, Items bossPool);
    void ArrangeNpcDrop(int battleDataId);
    void Clear();
    void seed(std::uint32_t seed) { random_.seed(seed); }

    /// Makes the level's first monster the next one again.
    void rewind();
    /// What the next monster of that kind carries. The count runs on from wave to wave.
    Items takeNext(ENpcKind kind);

    /// Records a fallen item, unless as many have fallen as the pool held.
    void collect(ENpcKind kind, std::uint16_t itemId);
    const Items& collected(ENpcKind kind) const { return shares_[indexOf(kind)].collected; }
    /// Of both kinds, by item id.
    std::map<int, int> collectedCounts() const;

private:
    struct Share {
        Items pool;
        Items collected;
        std::vector<Items> carried; ///< By the monster's ordinal.
        std::size_t cursor = 0;

        std::span<const std::uint16_t> leadingItems() const;
    };

    static std::size_t indexOf(ENpcKind kind) { return kind == ENpcKind::Boss ? 1 : 0; }
    Share& shareOf(ENpcKind kind) { return shares_[indexOf(kind)]; }
    void scatter(Share& share);
    static void deal(Share& share);

    std::array<Share, 2> shares_;
    engine::Random random_; // never the battle's cursor, whose draws the server counts
};
