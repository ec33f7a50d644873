// From the target fields of a record to a rule.
#include "battle/skills/ActionTargetSelector.h"

#include "battle/units/BattleUnitProtocol.h"
#include "data/hero/SkillInfo.h"
#include "data/tables/SkillRecords.h"

#include <cstdlib>

namespace ActionTargetSelector {
namespace {

/// The same rule against the enemy and among friends.
struct RulePair {
    // Both pointers must be set, since the callers call through them without a test.
    Rule* enemy;
    Rule* friendly;
};

// Also the fallback for ranges and rules that have no case of their own.
constexpr RulePair kNearest{SelectSingleFrontRowEnemy, SelectSingleFrontRowFriend};

RulePair singleRule(SelectTargetRule rule)
{
    switch (rule) {
    // Aiming at oneself has no counterpart among the enemies, so that side takes the nearest one.
    case SelectTargetRule::Self: return {kNearest.enemy, SelectSelf};
    case SelectTargetRule::MostHp: return {SelectMostHpEnemy, SelectMostHpFriend};
    case SelectTargetRule::LeastHp: return {SelectLeastHpEnemy, SelectLeastHpFriend};
    case SelectTargetRule::NearestBack: return {SelectSingleBackRowEnemy, SelectSingleBackRowFriend};
    case SelectTargetRule::MostPhysicalAtk: return {SelectMostPhyAtkEnemy, SelectMostPhyAtkFriend};
    case SelectTargetRule::MostMagicAtk: return {SelectMostMagicAtkEnemy, SelectMostMagicAtkFriend};
    case SelectTargetRule::MostPhysicalDef: return {SelectMostPhyDefEnemy, SelectMostPhyDefFriend};
    case SelectTargetRule::Fastest: return {SelectMostAtkSpeedEnemy, SelectMostAtkSpeedFriend};
    case SelectTargetRule::Slowest: return {SelectLeastAtkSpeedEnemy, SelectLeastAtkSpeedFriend};
    default: return kNearest;
    }
}

// The rule matters only for a single target; the other ranges ignore it.
RulePair buffRule(TargetRange range, SelectTargetRule rule)
{
    switch (range) {
    case TargetRange::Single: return singleRule(rule);
    case TargetRange::FrontRow: return {SelectFrontRowEnemy, SelectFrontRowFriend};
    case TargetRange::BackRow: return {SelectBackRowEnemy, SelectBackRowFriend};
    case TargetRange::All: return {SelectAllEnemy, SelectAllFriend};
    case TargetRange::Backup: return {SelectEnemyBackup, SelectFriendBackup};
    default: return kNearest;
    }
}

// Adds the repeating ranges, which only skills have. They exist against enemies alone, so the
// friendly side falls back to the nearest friend. A buff with such a range ends up at the default
// of `buffRule`.
RulePair skillRule(TargetRange range, SelectTargetRule rule)
{
    switch (range) {
    case TargetRange::RepeatSingle: return {SelectRepeatSingleEnemy, kNearest.friendly};
    case TargetRange::RepeatFrontRow: return {SelectRepeatFrontRowEnemy, kNearest.friendly};
    case TargetRange::RepeatBackRow: return {SelectRepeatBackRowEnemy, kNearest.friendly};
    case TargetRange::RepeatAll: return {SelectRepeatAllEnemy, kNearest.friendly};
    default: return buffRule(range, rule);
    }
}

// A clan without a case stands for all friends.
Rule* clanRule(SelectTargetNearByRule clan)
{
    switch (clan) {
    case SelectTargetNearByRule::Tank: return SelectAllTankFriend;
    case SelectTargetNearByRule::Warrior: return SelectAllWarriorFriend;
    case SelectTargetNearByRule::Mage: return SelectAllMageFriend;
    case SelectTargetNearByRule::Assassin: return SelectAllAssassinFriend;
    case SelectTargetNearByRule::Priest: return SelectAllPriestFriend;
    default: return SelectAllFriend;
    }
}

/// Bit 0 is cell 1.
CellList cellsOfMask(unsigned mask)
{
    // The cells come out in ascending order, and bits beyond the last cell are ignored: 0b010101
    // gives cells 1, 3 and 5.
    CellList cells;
    for (int cell = 1; cell <= static_cast<int>(ECampGrid::Back3); ++cell)
        if ((mask >> (cell - 1) & 1) != 0)
            cells.push_back(ECampGrid{cell});
    return cells;
}

} // namespace

void SelectActionTarget(const SkillInfo& skill, BattleUnitProtocol& unit)
{
    if (const auto* record = skill.record()) {
        // The record's `targetRule` has two readings: for a single target it picks the rule, and
        // for the repeating ranges the same number is the length of the list, passed on below as
        // `count`.
        const RulePair rules = skillRule(TargetRange{record->targetKind}, SelectTargetRule{record->targetRule});
        // Every camp other than Enemy is treated as friendly here, whereas SelectBuffTarget
        // returns nobody for a camp that it does not know.
        Rule* rule = TargetCamp{record->targetCamp} == TargetCamp::Enemy ? rules.enemy : rules.friendly;
        // Captures the function pointer and the count by value, so the stored rule does not depend
        // on the skill and can be run again for a fresh list.
        unit.targetRule = [rule, count = int{record->targetRule}](BattleUnitProtocol& actor) {
            return rule(actor, count);
        };
    } else {
        // An empty slot still gets a callable rule, so the call below needs no test.
        unit.targetRule = [](BattleUnitProtocol&) { return UnitList{}; };
    }
    unit.targets = unit.targetRule(unit);
}

UnitList SelectBuffTarget(TargetCamp camp, TargetRange range, SelectTargetRule rule, BattleUnitProtocol& unit)
{
    switch (camp) {
    // The count can be 0 because `buffRule` never yields a repeating rule.
    case TargetCamp::Enemy: return buffRule(range, rule).enemy(unit, 0);
    case TargetCamp::Own: return buffRule(range, rule).friendly(unit, 0);
    default: return {};
    }
}

CellList SelectTotemPosition(TargetCamp camp, TargetRange range, SelectTargetRule rule, BattleUnitProtocol& unit)
{
    // The camp is tested first because the masks below do not look at it and would otherwise give
    // cells for any camp.
    if (camp != TargetCamp::Own && camp != TargetCamp::Enemy)
        return {};

    switch (range) {
    case TargetRange::Single: {
        CellList cells;
        // The cells are those on which the targets stand now; later moves do not change the list.
        for (const BattleUnitProtocol* target : SelectBuffTarget(camp, range, rule, unit))
            cells.push_back(target->cell);
        return cells;
    }
    // A totem's "rows" are the odd and the even cells, not the rows that skills aim at.
    case TargetRange::FrontRow: return cellsOfMask(0b010101);
    case TargetRange::BackRow: return cellsOfMask(0b101010);
    case TargetRange::All: return cellsOfMask(0b111111);
    // Here the number of the rule is itself the mask: 5 is 0b101 and gives cells 1 and 3.
    case TargetRange::CellMask: return cellsOfMask(static_cast<unsigned>(rule));
    default: return {};
    }
}

UnitList SelectAllNearByFriend(BattleUnitProtocol& unit, SelectTargetNearByRule clan)
{
    UnitList friends = clanRule(clan)(unit, 0);
    // A leader's aura reaches the whole clan wherever its members stand, so this comes before the
    // tests of the cell.
    if (unit.leader)
        return friends;
    // Outside the front row a unit that is not the leader covers nobody.
    if (unit.cell > ECampGrid::Front3)
        return {};

    // Drops only front cells that are not adjacent: from cell 1, cell 3 goes and cell 2 stays;
    // from cell 2 none goes. Friends behind the front row are kept whatever their column.
    std::erase_if(friends, [&](const BattleUnitProtocol* other) {
        return other->cell <= ECampGrid::Front3 &&
               std::abs(static_cast<int>(other->cell) - static_cast<int>(unit.cell)) > 1;
    });
    return friends;
}

} // namespace ActionTargetSelector
