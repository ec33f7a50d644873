/*
 * Finds an item by the part its recipe begins with, scanning the item table from the front or from
 * the back.
 */
#include "screens/item/Recipes.h"

#include "data/tables/Tables.h"

#include <ranges>

namespace {

const TABLES::TItemType* firstMadeOf(int partId, auto begin, auto end)
{
    // A part in a later entry is not found, and part 0 would match an item without a recipe.
    const auto found = std::find_if(begin, end, [partId](const auto& item) { return item.recipe[0].item == partId; });
    return found == end ? nullptr : &*found;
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
