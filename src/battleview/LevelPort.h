// What the battle's views need from the level above them.
#pragma once

#include "battle/BattleTypes.h"

class CustomSpAnim;
class Role;

/// Until a level is bound, this class itself answers: no formations, no wheels, and loot that counts for nothing.
class LevelPort {
public:
    virtual ~LevelPort() = default;

    static LevelPort& current();
    /// Null unbinds. The port must outlive its binding.
    static void bind(LevelPort* port);

    /// The BattlePos record by which a camp stands.
    virtual int getBattlePosID(ECamp) const { return 0; }
    /// A camp's line-up wheel in the running level, and the opening battle's; null when there is none.
    virtual CustomSpAnim* wheelOf(ECamp) const { return nullptr; }
    virtual CustomSpAnim* openingWheel() const { return nullptr; }
    virtual float getWheelPosY() const { return 0; }

    /// Builds and removes the look of a buff that is shown on its unit.
    virtual void beginUnitBuff(int /*buffId*/, Role&) {}
    virtual void endUnitBuff(int /*buffId*/, Role&) {}

    // Loot: an item is recorded as it falls, and everything is counted as it is collected.

    virtual void recordDroppedItem(const BattleUnitProtocol& /*dropper*/, int /*itemId*/) {}
    virtual void UpdateDropItemCount() {}
    virtual void setGameMoneyCount(int /*gained*/) {}
    virtual void setRealMoneyCount(int /*gained*/) {}
    virtual void setCrystalBlueCount(int /*gained*/) {}
};
