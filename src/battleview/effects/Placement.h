// The terms in which an effect's record says where it goes.
#pragma once

#include "battle/BattleTypes.h"
#include "battleview/Field.h"
#include "battleview/LevelPort.h"
#include "ui/nodes/CommonUtility.h"

#include <optional>

namespace placement {

/// A record's `placement`, and a lobbed projectile's `aimKind`.
enum Kind {
    // As a child of the unit.
    OnUnit = 0,
    OnBone = 1,
    OnUnitUnmoved = 2,
    // On the battle layer.
    CampPoint1 = 20,
    CampPoint2 = 21,
    CampPoint3 = 22,
    AtFeet = 23,
    AtBone = 24,
    AtIdlePos = 25,
    AtMidfield = 26,
    Unmoved = 27,
};

enum ZMode { InFrontOfUnit = 0, BehindUnit = 1, OnTheGround = 2, InFrontOfAll = 3, ByOwnHeight = 4 };

inline const TABLES::TBattlePosType* formationOf(ECamp camp)
{
    return TABLES::BattlePos::find(LevelPort::current().getBattlePosID(camp));
}

/// The point for the kinds that name one of the camp's three.
inline std::optional<engine::Vec2> campPoint(int kind, const TABLES::TBattlePosType& formation)
{
    if (kind < CampPoint1 || kind > CampPoint3)
        return std::nullopt;
    return field::pointOf(formation.anchors[kind - CampPoint1]);
}

/// The same, and the middle of the field.
inline std::optional<engine::Vec2> fixedPoint(int kind, const TABLES::TBattlePosType& formation)
{
    return kind == AtMidfield ? engine::Vec2(320, 550) : campPoint(kind, formation);
}

/// Makes the effect face as the unit does, wherever it has been added.
inline void faceLike(const engine::Node* unit, engine::Node* effect)
{
    CommonUtility::igonreParentXFlip(effect);
    CommonUtility::doNodeXFlip(unit, effect);
}

} // namespace placement
