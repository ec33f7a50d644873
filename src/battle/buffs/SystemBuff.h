// A marker on a unit that needs no record: resting, switching, in a combo, or having just resisted a buff.
#pragma once

#include "battle/BattleTypes.h"
#include "battle/buffs/BuffTypes.h"
#include "battle/buffs/BuffVisitorProtocol.h"

class SystemBuff final : public BuffElement {
public:
    /// False for the ids that are orders rather than markers.
    bool initWithData(SystemBuffId buffId, BattleUnitProtocol& from, BattleUnitProtocol& to);

    void accept(BuffVisitorProtocol& visitor) override { visitor.visit(*this); }

    void addToEffectTaker() const;
    void removeFromEffectTaker() const;

    bool isRemovable() const { return ended && !persistent; }
    /// Its last act; the buff manager deletes it next.
    void purge();

    SystemBuffId id = SystemBuffId::Idle;
    BuffTimeMode timeMode = BuffTimeMode::Never;
    int count = 0; ///< 1 until the unit has acted on it.
    bool ended = false;
    bool persistent = false; ///< Stays although it has ended.
    BattleUnitProtocol* giver = nullptr;
    BattleUnitProtocol* effectTaker = nullptr;
};
