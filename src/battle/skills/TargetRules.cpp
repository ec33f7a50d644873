// The target rules.
#include "battle/Arithmetic.h"
#include "battle/BattleManager.h"
#include "battle/buffs/BuffManager.h"
#include "battle/skills/ActionTargetSelector.h"
#include "data/hero/Actor.h"

#include <algorithm>
#include <array>
#include <functional>

namespace ActionTargetSelector {
namespace {

// The cells of one column lie this far apart, such as 2 in front and 5 behind it.
constexpr int kRowLength = 3;

// Gives a list of one unit, or an empty one if there are no units. `std::invoke` lets the measure
// be a member function of Actor or a free function, and max_element keeps the first of equals.
template <class Measure>
UnitList highest(const UnitList& units, Measure measure)
{
    const auto best =
        std::ranges::max_element(units, {}, [&](auto* unit) { return std::invoke(measure, *unit->actor); });
    return best != units.end() ? UnitList{*best} : UnitList{};
}

int lostShare(const Actor& actor)
{
    const std::int64_t max = actor.GetMaxHp();
    // Multiplies before dividing, in 64 bits, so that the share is not rounded to 0. HP above the
    // maximum counts as nothing lost, and a maximum of 0 is replaced by 1 as the divisor. A unit
    // with 1500 of 2000 HP has lost a quarter of `kPerMille`.
    return saturate(std::max<std::int64_t>(max - actor.GetNowHp(), 0) * kPerMille / std::max<std::int64_t>(max, 1));
}

/// The "attack speed" is an interval.
std::int64_t quickness(const Actor& actor)
{
    // Negated so that `highest` finds the shortest interval: -800 beats -1200. Widening first
    // keeps the negation from overflowing.
    return -std::int64_t{actor.GetAtkSpeed()};
}

/// Columns from the first to the last, with one row or the other first in each. The sixth cell is any other.
using CellOrder = std::array<int, 5>;
// Cell 6 is left out; a search for it runs to the end and so gives position 5, just after cell 3.
constexpr CellOrder kFrontFirst{1, 4, 2, 5, 3};
// Here cell 3 is the one left out, and it takes position 5 after cell 6.
constexpr CellOrder kBackFirst{4, 1, 5, 2, 6};

/// The first unit met on going round the order from `keyCell`.
UnitList nearest(UnitList units, const CellOrder& order, int keyCell)
{
    // Five listed cells and the one that is not found.
    constexpr int kPositions = 6;
    const auto position = [&](int cell) { return static_cast<int>(std::ranges::find(order, cell) - order.begin()); };
    const auto distance = [&](const BattleUnitProtocol* unit) {
        // Counts the steps forward from the key cell, wrapping at the end; adding 6 keeps the
        // remainder from going negative. With the front first and key 2, cell 5 is 1 step away,
        // but cell 1 is 4.
        return (position(static_cast<int>(unit->cell)) - position(keyCell) + kPositions) % kPositions;
    };

    // A unit without a cell would not be found either and would pass for the sixth cell, so it
    // must go before the search.
    std::erase_if(units, [](const BattleUnitProtocol* unit) { return unit->cell == ECampGrid::None; });
    const auto best = std::ranges::min_element(units, {}, distance);
    return best != units.end() ? UnitList{*best} : UnitList{};
}

UnitList nearestFromFront(UnitList units, const BattleUnitProtocol& from)
{
    const auto cell = static_cast<int>(from.cell);
    // A unit in the back starts from the front cell of its own column, so cell 5 searches from
    // cell 2.
    return nearest(std::move(units), kFrontFirst, isFrontRow(from.cell) ? cell : cell - kRowLength);
}

UnitList nearestFromBack(UnitList units, const BattleUnitProtocol& from)
{
    const auto cell = static_cast<int>(from.cell);
    // The mirror image: a unit in the front starts from the back cell of its column, so cell 2
    // searches from cell 5.
    return nearest(std::move(units), kBackFirst, cell > kRowLength ? cell : cell + kRowLength);
}

UnitList withoutRow(const UnitList& units, bool (*isInRow)(ECampGrid))
{
    UnitList rest = units;
    std::erase_if(rest, [&](const BattleUnitProtocol* unit) { return isInRow(unit->cell); });
    // If the row taken out was the whole team, the full list comes back, so the result is empty
    // only when `units` was.
    return rest.empty() ? units : rest;
}

UnitList repeated(UnitList units, int count)
{
    // Fixed before the list grows, so that the index keeps going round the original units: A and B
    // with a count of 5 become A, B, A, B, A. A list already longer than the count is not cut, and
    // an empty one stays empty.
    const std::size_t distinct = units.size();
    while (distinct > 0 && std::ssize(units) < count)
        units.push_back(units[units.size() % distinct]);
    return units;
}

UnitList friendsOfClan(BattleUnitProtocol& unit, SelectTargetNearByRule clan)
{
    UnitList friends = unit.allies();
    std::erase_if(friends, [&](auto* other) { return SelectTargetNearByRule{other->actor->GetClan()} != clan; });
    return friends;
}

/// The enemies that a single attack chooses from: only the taunter, when there is one.
UnitList eligibleEnemies(BattleUnitProtocol& unit)
{
    // Used by the rules that compare enemies by a measure; with a taunter the comparison has one
    // candidate and the measure no longer matters.
    UnitList taunter = SelectTauntEnemy(unit, 0);
    return taunter.empty() ? unit.enemies() : taunter;
}

} // namespace

UnitList SelectTauntEnemy(BattleUnitProtocol& unit, int)
{
    // A taunt that has ended waits in the list for the pass that removes it, but no longer draws attacks.
    const auto taunts = BuffManager::GetInstance()->GetTblDeffBuffs(&unit, BuffKind::Taunted, false);
    const auto taunt = std::ranges::find_if(taunts, [](const TblDefBuff* buff) { return !buff->ended; });
    // Only the first taunt still running is looked at. If its giver is invulnerable the taunt has
    // no effect, and no later taunt is tried. The giver is used without a test, so a Taunted buff
    // must have one.
    if (taunt == taunts.end() || (*taunt)->giver->IsInvulnerable())
        return {};
    return {(*taunt)->giver};
}

UnitList SelectComboEnemy(BattleUnitProtocol& unit, int)
{
    const SystemBuff* combo = unit.GetSystemBuff(SystemBuffId::Combo);
    // Without the Combo buff the action stays null, so the test below covers both a missing buff
    // and a missing action.
    const BattleAction* action = combo ? BattleManager::GetInstance()->GetComboBattleAction(*combo->giver) : nullptr;
    return action && action->target ? UnitList{action->target} : UnitList{};
}

UnitList SelectSingleFrontRowEnemy(BattleUnitProtocol& unit, int)
{
    // The combo comes before the taunt, so a unit in a combo strikes the combo's target even while
    // it is taunted.
    if (UnitList combo = SelectComboEnemy(unit, 0); !combo.empty())
        return combo;
    UnitList taunter = SelectTauntEnemy(unit, 0);
    return taunter.empty() ? nearestFromFront(unit.enemies(), unit) : taunter;
}

UnitList SelectSingleBackRowEnemy(BattleUnitProtocol& unit, int)
{
    UnitList taunter = SelectTauntEnemy(unit, 0);
    return taunter.empty() ? nearestFromBack(unit.enemies(), unit) : taunter;
}

UnitList SelectRepeatSingleEnemy(BattleUnitProtocol& unit, int count)
{
    UnitList taunter = SelectTauntEnemy(unit, 0);
    // Asks for the taunter first, so here a taunt beats the combo, the reverse of the single rule
    // that it falls back on.
    return repeated(taunter.empty() ? SelectSingleFrontRowEnemy(unit, 0) : taunter, count);
}

UnitList SelectRepeatFrontRowEnemy(BattleUnitProtocol& unit, int count)
{
    // Goes round the row as a whole; like the other rules for several enemies it pays no heed to
    // taunts.
    return repeated(SelectFrontRowEnemy(unit, 0), count);
}

UnitList SelectRepeatBackRowEnemy(BattleUnitProtocol& unit, int count)
{
    return repeated(SelectBackRowEnemy(unit, 0), count);
}

UnitList SelectRepeatAllEnemy(BattleUnitProtocol& unit, int count)
{
    return repeated(SelectAllEnemy(unit, 0), count);
}

UnitList SelectSelf(BattleUnitProtocol& unit, int)
{
    return {&unit};
}

UnitList SelectAllEnemy(BattleUnitProtocol& unit, int)
{
    return unit.enemies();
}

UnitList SelectFrontRowEnemy(BattleUnitProtocol& unit, int)
{
    // Takes the other row out rather than picking this one, which is what lets `withoutRow` fall
    // back to the whole team.
    return withoutRow(unit.enemies(), isBackRow);
}

UnitList SelectBackRowEnemy(BattleUnitProtocol& unit, int)
{
    return withoutRow(unit.enemies(), isFrontRow);
}

UnitList SelectEnemyBackup(BattleUnitProtocol& unit, int)
{
    return unit.enemyBackups();
}

UnitList SelectMostHpEnemy(BattleUnitProtocol& unit, int)
{
    // Compares plain HP, not a share of the maximum.
    return highest(eligibleEnemies(unit), &Actor::GetNowHp);
}

UnitList SelectLeastHpEnemy(BattleUnitProtocol& unit, int)
{
    // Goes by the share, so an enemy with 900 of 3000 HP is chosen before one with 500 of 600.
    return highest(eligibleEnemies(unit), lostShare);
}

UnitList SelectMostPhyAtkEnemy(BattleUnitProtocol& unit, int)
{
    return highest(eligibleEnemies(unit), &Actor::GetPhysicAtk);
}

UnitList SelectMostMagicAtkEnemy(BattleUnitProtocol& unit, int)
{
    return highest(eligibleEnemies(unit), &Actor::GetMagicAtk);
}

UnitList SelectMostPhyDefEnemy(BattleUnitProtocol& unit, int)
{
    return highest(eligibleEnemies(unit), &Actor::GetPhysicDef);
}

UnitList SelectMostMagicDefEnemy(BattleUnitProtocol& unit, int)
{
    return highest(eligibleEnemies(unit), &Actor::GetMagicDef);
}

UnitList SelectMostAtkSpeedEnemy(BattleUnitProtocol& unit, int)
{
    return highest(eligibleEnemies(unit), quickness);
}

UnitList SelectLeastAtkSpeedEnemy(BattleUnitProtocol& unit, int)
{
    // The largest interval is the slowest attacker, so the value is used without the sign change
    // of `quickness`.
    return highest(eligibleEnemies(unit), &Actor::GetAtkSpeed);
}

UnitList SelectAllFriend(BattleUnitProtocol& unit, int)
{
    return unit.allies();
}

UnitList SelectFrontRowFriend(BattleUnitProtocol& unit, int)
{
    return withoutRow(unit.allies(), isBackRow);
}

UnitList SelectBackRowFriend(BattleUnitProtocol& unit, int)
{
    return withoutRow(unit.allies(), isFrontRow);
}

UnitList SelectFriendBackup(BattleUnitProtocol& unit, int)
{
    return unit.ownBackups();
}

UnitList SelectSingleFrontRowFriend(BattleUnitProtocol& unit, int)
{
    // Friends are searched in the same order as enemies, but neither a combo nor a taunt plays a
    // part.
    return nearestFromFront(unit.allies(), unit);
}

UnitList SelectSingleBackRowFriend(BattleUnitProtocol& unit, int)
{
    return nearestFromBack(unit.allies(), unit);
}

UnitList SelectMostHpFriend(BattleUnitProtocol& unit, int)
{
    return highest(unit.allies(), &Actor::GetNowHp);
}

UnitList SelectLeastHpFriend(BattleUnitProtocol& unit, int)
{
    // The friend most in need by share, not the one with the fewest points.
    return highest(unit.allies(), lostShare);
}

UnitList SelectMostPhyAtkFriend(BattleUnitProtocol& unit, int)
{
    return highest(unit.allies(), &Actor::GetPhysicAtk);
}

UnitList SelectMostMagicAtkFriend(BattleUnitProtocol& unit, int)
{
    return highest(unit.allies(), &Actor::GetMagicAtk);
}

UnitList SelectMostPhyDefFriend(BattleUnitProtocol& unit, int)
{
    return highest(unit.allies(), &Actor::GetPhysicDef);
}

UnitList SelectMostMagicDefFriend(BattleUnitProtocol& unit, int)
{
    return highest(unit.allies(), &Actor::GetMagicDef);
}

UnitList SelectMostAtkSpeedFriend(BattleUnitProtocol& unit, int)
{
    // Shortest interval first, as for the enemies.
    return highest(unit.allies(), quickness);
}

UnitList SelectLeastAtkSpeedFriend(BattleUnitProtocol& unit, int)
{
    return highest(unit.allies(), &Actor::GetAtkSpeed);
}

UnitList SelectAllTankFriend(BattleUnitProtocol& unit, int)
{
    return friendsOfClan(unit, SelectTargetNearByRule::Tank);
}

UnitList SelectAllWarriorFriend(BattleUnitProtocol& unit, int)
{
    return friendsOfClan(unit, SelectTargetNearByRule::Warrior);
}

UnitList SelectAllMageFriend(BattleUnitProtocol& unit, int)
{
    return friendsOfClan(unit, SelectTargetNearByRule::Mage);
}

UnitList SelectAllAssassinFriend(BattleUnitProtocol& unit, int)
{
    return friendsOfClan(unit, SelectTargetNearByRule::Assassin);
}

UnitList SelectAllPriestFriend(BattleUnitProtocol& unit, int)
{
    // Empty if no ally is of the clan; unlike the row rules, the clan rules never fall back to the
    // whole team.
    return friendsOfClan(unit, SelectTargetNearByRule::Priest);
}

} // namespace ActionTargetSelector
