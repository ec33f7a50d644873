// What the item table's recipes say about an item, and what the bag makes of them.
#pragma once

#include "data/tables/ItemRecords.h"

/// The item whose recipe begins with this part; null for none. The bag sorts by the first and synthesis opens the last.
const TABLES::TItemType* searchTargetItem(int partId);
const TABLES::TItemType* searchLastTargetItem(int partId);

inline bool hasRecipe(const TABLES::TItemType& item)
{
    return item.recipe.front().item != 0;
}
