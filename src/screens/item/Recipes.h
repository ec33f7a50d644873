// What the item table's recipes say about an item, and what the bag makes of them.
#pragma once

#include "data/tables/ItemRecords.h"

#include <algorithm>

/// The item whose recipe begins with this part; null for none. The bag sorts by the first and synthesis opens the last.
const TABLES::TItemType* searchTargetItem(int partId);
const TABLES::TItemType* searchLastTargetItem(int partId);

/// Whether the first of the four entries names a material: what synthesis opens and what the bag counts towards.
inline bool hasRecipe(const TABLES::TItemType& item)
{
    return item.recipe.front().item != 0;
}

/// Whether any of the four entries names a material: what the item detail and a hero's step list call mixable.
inline bool namesAnyMaterial(const TABLES::TItemType& item)
{
    return std::ranges::any_of(item.recipe, [](const TABLES::ItemCost& part) { return part.item != 0; });
}
