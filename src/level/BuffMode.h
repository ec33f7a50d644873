// Turns a buff's record into what is seen: effects, skins, tints, animations and pushes. The fight reads nothing back.
#pragma once

#include "battle/BattleTypes.h"
#include "engine/scene/Node.h"

#include <array>

class BuffMode {
public:
    /// The view is a Role for the first and the BattleScene for the second.
    enum Mode { OnUnit = 1, OnGround = 2 };

    /// Any other mode does nothing.
    static void executeBeginBuffMode(int mode, int buffId, engine::Node* view, ECamp camp = ECamp::None,
                                     const CellList& cells = {});
    static void executeEndBuffMode(int mode, int buffId, engine::Node* view, ECamp camp = ECamp::None,
                                   const CellList& cells = {});

private:
    using Routine = void(int buffId, engine::Node* view, ECamp camp, const CellList& cells);
    using Routines = std::array<Routine*, 255>;

    static Routine beginBuffMode_1, endBuffMode_1;
    static Routine beginBuffMode_2, endBuffMode_2;

    static const Routines s_BeginBuffModes;
    static const Routines s_EndBuffModes;
};
