// One piece of loot: it hops out of a unit and waits for a tap, for ten seconds or for the end of the wave.
#pragma once

#include "battle/BattleTypes.h"
#include "engine/scene/Node.h"

class DropItem final : public engine::Node {
public:
    /// Null for an unknown kind, and for an item without an id.
    static DropItem* createWithParam(EItemKind kind, int value);

    /// An item that only looks like a currency adds nothing to that currency.
    void setFromItem(bool fromItem) { fromItem_ = fromItem; }
    void appear(int height);
    /// Each of these collects it; whichever comes second does nothing.
    void disappear();
    void moveToCorner();

private:
    DropItem(EItemKind kind, int value);

    bool beginCollecting();
    void openChest();
    engine::Action* flyToCounter(float seconds) const;
    engine::Action* finish();
    void count() const;

    engine::Node* layout_ = nullptr;
    EItemKind kind_;
    int value_;
    bool fromItem_ = false;
    bool collected_ = false;
};
