/*
 * Keeps a handle on each drop it hands out until that drop is erased or the whole pool is purged.
 */
#include "battleview/loot/DropItemsManager.h"

#include <utility>

DropItem* DropItemsManager::getDropItem(EItemKind kind, int value)
{
    DropItem* drop = DropItem::createWithParam(kind, value);
    if (drop)
        drops_.emplace_back(drop);
    return drop;
}

void DropItemsManager::eraseFromPool(const DropItem* drop)
{
    std::erase_if(drops_, [drop](const DropItem* pooled) { return pooled == drop; });
}

void DropItemsManager::purge(bool toCorner)
{
    // The pool is emptied before the loop starts, so a drop that erases itself meanwhile cannot
    // disturb the iteration.
    for (DropItem* drop : std::exchange(drops_, {})) {
        if (toCorner)
            drop->moveToCorner();
        else
            drop->removeFromParent();
    }
}
