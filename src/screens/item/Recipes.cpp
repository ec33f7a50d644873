#include "screens/item/Recipes.h"

#include "data/player/Player.h"
#include "data/tables/Tables.h"
#include "session/GameObjs.h"

#include <map>
#include <ranges>

namespace {

const TABLES::TItemType* firstMadeOf(int partId, auto begin, auto end)
{
    const auto found = std::find_if(begin, end, [partId](const auto& item) { return item.recipe[0].item == partId; });
    return found == end ? nullptr : &*found;
}

/// `making` holds the items above this one, so that a recipe which leads back to one of them fails.
bool canMake(int itemId, std::int64_t count, bool useBag, std::vector<int> making)
{
    if (useBag && GameObjs::player().GetItemCount(itemId) >= count)
        return true;
    const auto* item = TABLES::Item::find(itemId);
    if (!item || std::ranges::count(making, itemId) > 0)
        return false;

    std::map<int, int> materials;
    for (const TABLES::ItemCost& entry : item->recipe)
        if (entry.item != 0)
            materials[entry.item] += entry.count;
    making.push_back(itemId);
    return !materials.empty() && std::ranges::all_of(materials, [&](const auto& material) {
        return canMake(material.first, material.second * count, true, making);
    });
}

} // namespace

const TABLES::TItemType* searchTargetItem(int partId)
{
    const auto items = TABLES::Item::all();
    return firstMadeOf(partId, items.begin(), items.end());
}

const TABLES::TItemType* searchLastTargetItem(int partId)
{
    const auto items = TABLES::Item::all();
    return firstMadeOf(partId, items.rbegin(), items.rend());
}

bool checkEquipCanMix(int itemId, int count, bool useBag)
{
    return canMake(itemId, count, useBag, {});
}
