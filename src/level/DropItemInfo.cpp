/*
 * Divides the item ids promised for ordinary monsters and for bosses among the monsters of a
 * battle's waves, and keeps what has fallen. createArray stores the two pools and must come before
 * ArrangeNpcDrop, which builds one lot for each monster out of them. takeNext then hands the lots
 * out by a cursor for each kind, while collect and collectedCounts keep the tally apart from the
 * lots.
 */
#include "level/DropItemInfo.h"

#include "data/tables/Tables.h"

#include <algorithm>

DropItemInfo::DropItemInfo() : random_(static_cast<std::uint32_t>(engine::random().next())) {}

void DropItemInfo::createArray(Items ordinaryPool, Items bossPool)
{
    Clear();
    shareOf(ENpcKind::Normal).pool = std::move(ordinaryPool);
    shareOf(ENpcKind::Boss).pool = std::move(bossPool);
}

void DropItemInfo::Clear()
{
    shares_ = {};
}

void DropItemInfo::ArrangeNpcDrop(int battleDataId)
{
    // Lots and cursors go, but the collected items stay. For an unknown battle the lots remain
    // empty, and takeNext then gives an empty list.
    rewind();
    for (Share& share : shares_)
        share.carried.clear();
    const auto* battle = TABLES::BattleData::find(battleDataId);
    if (!battle)
        return;

    for (int wave = 1; wave <= std::min<int>(battle->waveCount, battle->waves.size()); ++wave) {
        const auto* layout = TABLES::NPCLayout::find(battle->wave(wave).npcLayout);
        if (!layout)
            continue;
        // A 0 is an empty seat. The lots stand in the order of waves and seats, so takeNext has to
        // be called in that order.
        for (const int npcId : layout->npcs)
            if (npcId != 0)
                shareOf(npcId == layout->boss ? ENpcKind::Boss : ENpcKind::Normal).carried.emplace_back();
    }
    scatter(shareOf(ENpcKind::Normal));
    deal(shareOf(ENpcKind::Boss));
}

std::span<const std::uint16_t> DropItemInfo::Share::leadingItems() const
{
    return {pool.begin(), std::ranges::find(pool, 0)};
}

void DropItemInfo::scatter(Share& share)
{
    if (share.carried.empty())
        return;
    // Each item draws its own monster, so one may carry several and another none.
    for (const std::uint16_t item : share.leadingItems())
        share.carried[random_.below(static_cast<int>(share.carried.size()))].push_back(item);
}

// In order and in equal parts; the last bosses get what is left over.
void DropItemInfo::deal(Share& share)
{
    auto items = share.leadingItems();
    for (std::size_t boss = 0; boss < share.carried.size(); ++boss) {
        // Five items for three bosses give 5/3 = 1, then 4/2 = 2, then 2/1 = 2.
        const auto quota = items.first(items.size() / (share.carried.size() - boss));
        share.carried[boss].assign(quota.begin(), quota.end());
        items = items.subspan(quota.size());
    }
}

void DropItemInfo::rewind()
{
    for (Share& share : shares_)
        share.cursor = 0;
}

DropItemInfo::Items DropItemInfo::takeNext(ENpcKind kind)
{
    Share& share = shareOf(kind);
    const std::size_t ordinal = share.cursor++;
    return ordinal < share.carried.size() ? share.carried[ordinal] : Items{};
}

void DropItemInfo::collect(ENpcKind kind, std::uint16_t itemId)
{
    Share& share = shareOf(kind);
    if (itemId != 0 && share.collected.size() < share.pool.size())
        share.collected.push_back(itemId);
}

std::map<int, int> DropItemInfo::collectedCounts() const
{
    std::map<int, int> counts;
    for (const Share& share : shares_)
        for (const int item : share.collected)
            ++counts[item];
    return counts;
}
