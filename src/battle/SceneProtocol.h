// What the fight tells the battle ground: show time, and the buffs that lie on cells rather than on units.
#pragma once

#include "battle/BattleTypes.h"

class SceneProtocol {
public:
    virtual ~SceneProtocol() = default;

    virtual void performBeginShowTime() = 0;
    virtual void performEndShowTime() = 0;
    /// The fight never names a cell above `ECampGrid::Back3` here.
    virtual void performAddBuff(int buffId, ECamp camp, const CellList& cells) = 0;
    virtual void performRemoveBuff(int buffId, ECamp camp, const CellList& cells) = 0;
};
