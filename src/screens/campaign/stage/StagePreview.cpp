/*
 * Gathers a battle's boss, companions and possible drops from the tables into one preview, and
 * works out how many sweeps can be asked for. One missing record makes the whole preview empty, so
 * its users need not test the pointers in it.
 */
#include "screens/campaign/stage/StagePreview.h"

#include <algorithm>

std::optional<StagePreview> StagePreview::read(int battleId)
{
    constexpr std::size_t kMostEnemies = 5;
    const auto* battle = TABLES::BattleData::find(battleId);
    const auto* wave = battle ? TABLES::NPCLayout::find(battle->bossWave().npcLayout) : nullptr;
    if (!wave)
        return {};
    const auto* grid = TABLES::BattlePos::find(wave->battlePos);
    const auto* boss = TABLES::NPC::find(wave->boss);
    const auto* dropList = TABLES::DropItem::find(battle->firstDrops);
    if (!grid || !boss || !dropList)
        return {};

    // The boss goes in first, with cell 0 until the loop below finds its place.
    StagePreview preview{battle, {{boss, 0}}, {}};
    for (const auto& drop : dropList->drops) {
        // The looked-up pointer is stored and tested in one go; item 0 is an empty entry and is
        // skipped.
        if (drop.item != 0 && !preview.drops.emplace_back(TABLES::Item::find(drop.item)))
            return {};
    }
    for (std::size_t place = 0; place < wave->npcs.size(); ++place) {
        const int npcId = wave->npcs[place];
        const int cell = grid->places[place].cell - 1;
        // The boss is already listed, so only its cell is set; should it stand in several places,
        // the last one counts.
        if (npcId == wave->boss) {
            preview.enemies.front().cell = cell;
        } else if (npcId != 0 && preview.enemies.size() < kMostEnemies) {
            preview.enemies.push_back({TABLES::NPC::find(npcId), cell});
            if (!preview.enemies.back().npc)
                return {};
        }
    }
    return preview;
}

// Takes the smallest of the limits. Energy 50 at cost 6 allows 8, 20 tickets are cut to 10, and 3
// plays left bring the result to 3. A negative playsLeft sets no limit and would leave 8; a cost
// of 0 leaves energy out.
int countSweeps(int energy, int energyCost, int tickets, int playsLeft)
{
    constexpr int kMostSweeps = 10;
    int count = std::min(tickets, kMostSweeps);
    if (energyCost > 0)
        count = std::min(count, energy / energyCost);
    return playsLeft >= 0 ? std::min(count, playsLeft) : count;
}
