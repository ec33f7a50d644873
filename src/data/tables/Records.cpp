/*
 * Gives access by number to named record fields: each method lists its fields in order and `pick`
 * selects one. Positions count from 0 and include skillLevels, while property numbers count from 1
 * and leave it out. A number outside the list reads as 0, just like a field that holds 0.
 */
#include "data/tables/Records.h"

// Included for its compile-time checks.
#include "data/tables/RecordLayouts.h"

namespace TABLES {
namespace {

constexpr int kSkillLevelsPosition = 23;

template <class... Values>
std::int32_t pick(int position, const Values&... values)
{
    const std::int32_t list[] = {static_cast<std::int32_t>(values)...};
    return position >= 0 && position < static_cast<int>(sizeof...(values)) ? list[position] : 0;
}

} // namespace

template <class Narrow, class Levels>
std::int32_t Attributes<Narrow, Levels>::attribute(int position) const
{
    return pick(position, strength, intelligence, agility, maxHp, physicAtk, magicAtk, physicDef, magicDef,
                physicCritical, magicCritical, hpRecover, spRecover, dodge, physicPierce, magicPierce, suckHp,
                spConsumeDec, incCure, antiSilence, hit, criticalDmg, addPhysicDmg, addMagicDmg, skillLevels,
                attackInterval, restHpRecover, restSpRecover);
}

template <class Narrow, class Levels>
std::int32_t Attributes<Narrow, Levels>::property(int number) const
{
    // Numbers up to 23 shift down by one and later ones stay, which steps over skillLevels: 23
    // gives position 22, addMagicDmg, and 24 gives position 24, attackInterval.
    return attribute(number <= kSkillLevelsPosition ? number - 1 : number);
}

// The member templates are defined in this source file, so other files can link only against the
// instantiations listed here.
template struct Attributes<Le16, u8>;
template struct Attributes<LeI32, LeI32>;

std::int32_t HeroBaseProperties::property(int number) const
{
    return pick(number - 1, strength, intelligence, agility, maxHp, physicAtk, magicAtk, physicDef, magicDef,
                physicCritical, magicCritical, hpRecover, spRecover, dodge, physicPierce, magicPierce, suckHp,
                spConsumeDec, incCure, antiSilence, hit, criticalDmg, addPhysicDmg, addMagicDmg, attackInterval,
                restHpRecover, restSpRecover);
}

std::uint32_t TExpType::skillCost(int column) const
{
    // Column 0 has no bytes of its own: it lies over the three fields before column 1.
    if (column == 0)
        return maxPower | std::uint32_t{powerGift} << 8 | std::uint32_t{unlockWord} << 16;
    // Column 1 is skillCosts[0], so a column equal to the size is still valid.
    if (column < 0 || column > static_cast<int>(skillCosts.size()))
        return 0;
    return skillCosts[column - 1];
}

} // namespace TABLES
