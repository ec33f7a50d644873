/*
 * Works out what a stage pays from its battle record. drawLoot first has enemiesOf walk the waves,
 * which tells it the kinds of enemy present and their highest level. The level scales the hero
 * experience and the money, and the kinds decide which of the two lists each drop list goes to.
 * drawInto then fills those lists by chance, or completely on a first clear.
 */
#include "standin/areas/Loot.h"

#include "engine/base/Random.h"

namespace standin {
namespace {

constexpr int kDropPercent = 40;

struct Enemies {
    bool hasMonsters = false;
    bool hasBosses = false;
    // Starts at 1, so a stage without any known enemy still pays as for level 1.
    int topLevel = 1;
};

Enemies enemiesOf(const TABLES::TBattleDataType& battle)
{
    Enemies enemies;
    // Waves are numbered from 1, and waveCount itself is the last.
    for (int wave = 1; wave <= battle.waveCount; ++wave) {
        const auto* layout = TABLES::NPCLayout::find(battle.wave(wave).npcLayout);
        // A wave without a layout counts as empty, and an id of 0 is an unused place in the
        // layout.
        for (const u16 npcId : layout ? std::span(layout->npcs) : std::span<const Le16>()) {
            if (const auto* npc = npcId != 0 ? TABLES::NPC::find(npcId) : nullptr) {
                (npcId == layout->boss ? enemies.hasBosses : enemies.hasMonsters) = true;
                enemies.topLevel = std::max<int>(enemies.topLevel, npc->level);
            }
        }
    }
    return enemies;
}

// Single pieces only: the client reports runs of equal items, in the order in which they fell, and has room for ten.
void drawInto(LootList& loot, int dropListId, bool dropsAll)
{
    const auto* list = TABLES::DropItem::find(dropListId);
    if (!list)
        return;
    // Filling begins at the first empty entry, so a second drop list sent to the same loot list is
    // added behind the first.
    auto free = std::ranges::find_if(loot, [](const ItemProtocolTypes& entry) { return entry.itemId == 0; });
    for (const auto& drop : list->drops) {
        // The first drop is known by its address, so the loop must go by reference; a copy would
        // never match. Later drops have to win the draw unless all are due.
        const bool isCertain = dropsAll || &drop == &list->drops.front();
        if (drop.item != 0 && free != loot.end() && (isCertain || engine::random().below(100) < kDropPercent))
            *free++ = {drop.item, 1};
    }
}

} // namespace

Loot drawLoot(const TABLES::TBattleDataType& battle, bool isFirstClear)
{
    const Enemies enemies = enemiesOf(battle);
    // A stage that costs no energy still pays hero experience and money, as if it cost 1. For cost
    // 6 and top level 10, heroes get 6 * 14 = 84 and the money is 6 * 80 = 480.
    const int energy = std::max<int>(battle.energyCost, 1);
    Loot loot{.rewards = {.playerExp = battle.energyCost,
                          .heroExp = energy * (4 + enemies.topLevel),
                          .gameMoney = std::min(energy * (30 + 5 * enemies.topLevel), UINT16_MAX)}};
    // An item can only fall if somebody carries it.
    drawInto(enemies.hasBosses ? loot.bosses : loot.monsters, battle.firstDrops, isFirstClear);
    // With one kind of enemy present, both drop lists end up in that kind's loot.
    drawInto(enemies.hasMonsters ? loot.monsters : loot.bosses, battle.secondDrops, isFirstClear);
    return loot;
}

} // namespace standin
