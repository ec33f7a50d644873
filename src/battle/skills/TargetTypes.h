// Names for the three target fields that skill records and buff records share.
#pragma once

#include <cstdint>

enum class TargetCamp : std::uint8_t {
    None = 0,
    Own = 1,
    Enemy = 2,
    ActionTarget = 3, ///< Buffs only: the other unit of the action.
    HitSource = 4,    ///< Consumer buffs only: the unit whose hit used the charge.
};

enum class TargetRange : std::uint8_t {
    Single = 1,
    FrontRow = 2,
    BackRow = 3,
    All = 4,
    RepeatSingle = 5, ///< The repeats are for skills against the enemy; their rule field is the hit count.
    RepeatFrontRow = 6,
    RepeatBackRow = 7,
    RepeatAll = 8,
    NearBy = 9,    ///< Auras only; the rule field is a `SelectTargetNearByRule`.
    CellMask = 23, ///< Totems only; the rule field has a bit for each cell.
    Backup = 24,
};

/// Who the one target of `TargetRange::Single` is.
enum class SelectTargetRule : std::uint8_t {
    Self = 1,
    MostHp = 2,
    LeastHp = 3,
    NearestFront = 4,
    NearestBack = 5,
    MostPhysicalAtk = 6,
    MostMagicAtk = 7,
    MostPhysicalDef = 8,
    Fastest = 9,
    Slowest = 10,
};

/// A clan, or any other value for every clan.
enum class SelectTargetNearByRule : std::uint8_t { Any = 0, Tank = 1, Warrior = 2, Mage = 3, Assassin = 4, Priest = 5 };
