// Totems and their members.
#include "battle/buffs/BuffManager.h"
#include "battle/units/BattleUnitProtocol.h"

#include <algorithm>

namespace {

bool covers(const TblDefBuff& totem, ECampGrid cell)
{
    return std::ranges::find(totem.cells, cell) != totem.cells.end();
}

} // namespace

BuffManager::Totem* BuffManager::FindTotem(const TblDefBuff& totem)
{
    // Compares addresses, so two totems made from the same record stay apart.
    const auto found = std::ranges::find(totems_, &totem, &Totem::buff);
    return found != totems_.end() ? &*found : nullptr;
}

// Goes by the totem that a buff belongs to, not by its id. The same buff from an action or from
// another totem does not count.
bool BuffManager::HasMemberOf(const TblDefBuff& totem, const Unit& unit) const
{
    const UnitBuffs* buffs = Find(&unit);
    return buffs && std::ranges::any_of(buffs->table, [&](const auto& buff) { return buff->totem == &totem; });
}

UnitList BuffManager::UnitsUnderTotem(const TblDefBuff& totem)
{
    // The side is seen from the giver, and every value but `Own` means the enemies.
    return totem.side == TargetCamp::Own ? totem.giver->allies() : totem.giver->enemies();
}

void BuffManager::AddNewTblDefTotem(TblDefBuff& totem)
{
    // A totem that is already registered is left as it is, so its members are not made twice.
    if (FindTotem(totem))
        return;
    Totem& entry = totems_.emplace_back();
    entry.buff = &totem;
    for (const ECampGrid cell : totem.cells)
        if (TblDefBuff* member = CreateNewBuffFromTotem(totem, cell))
            entry.members.push_back(member);
}

// Makes at most one buff in a call. If a unit's buff is refused, for instance by an immunity, the
// next unit in the same cell is tried.
TblDefBuff* BuffManager::CreateNewBuffFromTotem(TblDefBuff& totem, ECampGrid cell)
{
    for (Unit* unit : UnitsUnderTotem(totem)) {
        // A mercenary may share its cell with a member; each of the two gets one buff.
        if (unit->IsDead() || unit->cell != cell || HasMemberOf(totem, *unit))
            continue;
        auto member = std::make_unique<TblDefBuff>();
        // The member takes the totem's present charges and value, so a latecomer gets only the
        // time that is left. A 0 in either falls back to the record.
        if (member->initWithData(totem.id, totem.giver, unit, totem.level, totem.hint, totem.charges, totem.value)) {
            member->totem = &totem;
            return &AddNewTblDefBuff(std::move(member));
        }
    }
    return nullptr;
}

void BuffManager::AddMissingTblDefTotem(TblDefBuff& totem, const Unit& unit)
{
    if (Totem* entry = FindTotem(totem))
        if (TblDefBuff* member = CreateNewBuffFromTotem(totem, unit.cell))
            entry->members.push_back(member);
}

bool BuffManager::IsTotemBuffMissing(const TblDefBuff& totem, const Unit& unit) const
{
    // Tests neither camp nor death; `CreateNewBuffFromTotem` does that when it looks for a taker.
    return !totem.ended && covers(totem, unit.cell) && !HasMemberOf(totem, unit);
}

bool BuffManager::IsTotemBuffOwnerless(const TblDefBuff& totem)
{
    // A totem's `effectTaker` is its owner, so this is true once the owner has left the covered
    // cells.
    return !totem.ended && !covers(totem, totem.effectTaker->cell);
}

void BuffManager::RemoveBuffFromTotem(const TblDefBuff& totem, TblDefBuff& member)
{
    if (Totem* entry = FindTotem(totem))
        std::erase(entry->members, &member);
    // Cleared even when the totem is no longer registered.
    member.totem = nullptr;
}

void BuffManager::DisbandTotem(const TblDefBuff& totem)
{
    const auto entry = std::ranges::find(totems_, &totem, &Totem::buff);
    if (entry == totems_.end())
        return;
    // Members are only marked here and are retired later. Their pointer is cleared now so that
    // their own `purge` does not turn to a totem that is gone.
    for (TblDefBuff* member : entry->members) {
        member->ended = true;
        member->totem = nullptr;
    }
    totems_.erase(entry);
}
