// The block of 27 attribute bonuses that items, equip magic and battlefield buffs carry.
#pragma once

#include "data/Packed.h"

#include <cstdint>

namespace TABLES {

inline constexpr int kAttributeCount = 27;
/// The UI word that names attribute 0; the others follow in order.
inline constexpr int kFirstAttributeWord = 308;

/// The files store the same attributes in the same order, but in different widths.
template <class Narrow, class Levels>
struct Attributes {
    Narrow strength{};
    Narrow intelligence{};
    Narrow agility{};
    LeI32 maxHp{};
    LeI32 physicAtk{};
    LeI32 magicAtk{};
    LeI32 physicDef{};
    LeI32 magicDef{};
    LeI32 physicCritical{};
    LeI32 magicCritical{};
    LeI32 hpRecover{};
    LeI32 spRecover{};
    LeI32 dodge{};
    LeI32 physicPierce{};
    LeI32 magicPierce{};
    LeI32 suckHp{};
    LeI32 spConsumeDec{};
    LeI32 incCure{};
    LeI32 antiSilence{};
    LeI32 hit{};
    LeI32 criticalDmg{};
    LeI32 addPhysicDmg{};
    LeI32 addMagicDmg{};
    Levels skillLevels{};
    Narrow attackInterval{}; // equipment shortens the interval by this much
    Narrow restHpRecover{};
    Narrow restSpRecover{};

    /// By position, 0 to 26, as the screens list them; 0 for any other.
    std::int32_t attribute(int position) const;

    /// By a hero's property number, 1 (strength) to 26 (resting SP recovery), which has none for the skill levels.
    std::int32_t property(int number) const;
};

using ItemAttributes = Attributes<Le16, u8>;
using BuffAttributes = Attributes<LeI32, LeI32>;

extern template struct Attributes<Le16, u8>;
extern template struct Attributes<LeI32, LeI32>;

} // namespace TABLES
