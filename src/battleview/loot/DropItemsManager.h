// All the loot that lies on the field.
#pragma once

#include "battleview/loot/DropItem.h"
#include "ui/core/Singleton.h"

class DropItemsManager : public Singleton<DropItemsManager> {
public:
    /// A new drop in the pool; null when `DropItem` refuses it.
    DropItem* getDropItem(EItemKind kind, int value);
    void eraseFromPool(const DropItem* drop);
    /// Collects every drop, or with false removes them uncounted.
    void purge(bool toCorner);
    int getDropItemsCount() const { return static_cast<int>(drops_.size()); }

    static void touchDropItem(DropItem& drop) { drop.disappear(); }

private:
    std::vector<engine::Handle<DropItem>> drops_;
};
