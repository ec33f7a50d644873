// The buffs that a fight starts with, and the manager's check of every buff in every step.
#include "battle/BattleManager.h"
#include "battle/BattleTables.h"
#include "battle/buffs/BuffManager.h"
#include "battle/skills/ActionEffectSelector.h"
#include "battle/units/HeroAI.h"
#include "battle/units/NpcAI.h"
#include "data/hero/Actor.h"

#include <algorithm>

namespace {

BuffManager& buffs()
{
    return *BuffManager::GetInstance();
}

// An `OnEnter` skill qualifies whatever its class, while a `Passive` one needs a class from 100 to
// 200, both ends included: a passive of class 150 passes, one of class 201 does not.
bool grantsOnEnter(const TABLES::TSkillDataType& skill)
{
    const auto kind = DamageKind{skill.damageKind};
    return kind == DamageKind::OnEnter ||
           (kind == DamageKind::Passive && skill.skillClass >= 100 && skill.skillClass <= 200);
}

// Keeps at most one event for each nonzero group in a list. The higher buff ID wins, and on a tie
// the earlier event stays: if group 120 holds buff 3005, an incoming 3004 or 3005 is dropped,
// while 3006 replaces it and goes to the end. Events of group 0 never compete and are simply
// appended.
void addOrOutrank(std::vector<OnEnterEvent>& events, const OnEnterEvent& event)
{
    const auto rival = event.group != 0 ? std::ranges::find(events, event.group, &OnEnterEvent::group) : events.end();
    if (rival != events.end()) {
        if (rival->buffId >= event.buffId)
            return;
        events.erase(rival);
    }
    events.push_back(event);
}

// For the four named modes only a count of exactly 0 is spent, so a negative count keeps the buff
// going. Periodic modes are spent at 0 and below, and the remaining modes never are.
bool isSpent(BuffTimeMode mode, int charges)
{
    switch (mode) {
    case BuffTimeMode::Once:
    case BuffTimeMode::PerRound:
    case BuffTimeMode::OnEnter:
    case BuffTimeMode::AtEnd: return charges == 0;
    default: return isPeriodic(mode) && charges <= 0;
    }
}

// A totem with an empty cell list has no bounds to leave. The totem is dereferenced without a
// test, so callers must check that the buff has one.
bool hasLeftItsTotem(const TblDefBuff& member)
{
    const CellList& cells = member.totem->cells;
    return !cells.empty() && std::ranges::find(cells, member.effectTaker->cell) == cells.end();
}

} // namespace

// The order matters: the events are gathered first, and only then does `CheckOnEnterEvent` turn
// them into buffs.
void BattleManager::InitBuffSystem()
{
    buffs().SetRunning(true);
    ResetAuraSystem(true);

    // The heroes keep what is left of their events from wave to wave; the enemies start afresh.
    const UnitList& heroes = GetTeam(BattleCamp::Team1);
    if (firstBattle_) {
        firstBattle_ = false;
        onEnterEvents_.clear();
        for (const Unit* unit : heroes)
            AddOnEnterEvents(*unit);
    } else {
        // Besides heroes who are no longer in the team, this drops the entries of the last wave's
        // enemies, so that enemies added below begin with new lists.
        std::erase_if(onEnterEvents_, [&](const auto& entry) {
            return std::ranges::find(heroes, entry.first, &Unit::actor) == heroes.end();
        });
    }
    for (const Unit* unit : GetTeam(BattleCamp::Team2))
        AddOnEnterEvents(*unit);

    for (const Team& team : teams_)
        for (Unit* unit : team.units)
            CheckOnEnterEvent(*unit);
}

// Stripping and creating cover different units: auras are taken off the heroes of both teams, but
// new ones come only from units with `NpcAI`. With `create` false, as after a change of seats, it
// only strips.
void BattleManager::ResetAuraSystem(bool create)
{
    for (const Team& team : teams_)
        for (const Unit* unit : team.units)
            if (instanceof <HeroAI>(unit))
                buffs().RemoveAuraFromUnit(*unit);
    if (!create)
        return;

    for (const Team& team : teams_) {
        for (Unit* unit : team.units) {
            const SkillInfo* skill =
                instanceof <NpcAI>(unit) ? unit->actor->GetSkillInfo(SkillKindIndex::Super) : nullptr;
            // Only the first buff of the `Super` skill becomes an aura. Units without `NpcAI` have
            // a null skill here and fall through.
            if (skill && skill->getData())
                buffs().CreateNewAura(skill->getData()->buffs[0].id, *unit, skill->level());
        }
    }
}

// The order of the slots decides ties, since `addOrOutrank` keeps the earlier of two equal buffs
// in a group.
void BattleManager::AddOnEnterEvents(const Unit& unit)
{
    using enum SkillKindIndex;
    if (instanceof <HeroAI>(&unit))
        for (const SkillKindIndex slot : {Active1, Active2, Talent, RuneGroup})
            AddOnEnterEvent(unit, slot);
    if (instanceof <NpcAI>(&unit))
        for (const SkillKindIndex slot : {Active1, Active2, Super})
            AddOnEnterEvent(unit, slot);
}

void BattleManager::AddOnEnterEvent(const Unit& unit, SkillKindIndex slot)
{
    const SkillInfo* skill = unit.actor ? unit.actor->GetSkillInfo(slot) : nullptr;
    if (!skill || !skill->IsEnable() || !grantsOnEnter(*skill->record()))
        return;

    const auto& record = *skill->record();
    // Passives of the same class compete within one unit, so only the strongest stays. `OnEnter`
    // skills get group 0 and all count.
    int group = DamageKind{record.damageKind} == DamageKind::Passive ? int{record.skillClass} : 0;
    for (const auto& granted : record.buffs) {
        const auto* buff = findBuffRecord(granted.id);
        if (buff && BuffTimeMode{buff->timeMode} == BuffTimeMode::OnEnter)
            addOrOutrank(onEnterEvents_[unit.actor],
                         {unit.actor, slot, buff->duration, buff->id, skill->level(), group});
        // This happens even if the first entry was skipped above, so later entries never inherit
        // the class.
        group = 0; // only the first buff competes
    }
}

// Looks up with `find`, so a unit without events gets no empty list. Spent events stay in the list
// but grant nothing, which keeps a hero's used-up buff from returning in the next wave.
void BattleManager::CheckOnEnterEvent(Unit& unit)
{
    if (const auto events = onEnterEvents_.find(unit.actor); events != onEnterEvents_.end())
        for (const OnEnterEvent& event : events->second)
            if (event.remainingCount > 0)
                buffs().CreateNewBuffOnEnter(event.buffId, unit, event.skillLevel, event.remainingCount);
}

// Writes a buff's remaining count back to its events, from which `InitBuffSystem` grants a hero's
// buffs in the next wave. If two skills of the unit grant the same buff ID, both events take the
// count.
void BattleManager::SyncOnEnterEvent(const Unit& unit, int buffId, int count)
{
    if (const auto events = onEnterEvents_.find(unit.actor); events != onEnterEvents_.end())
        for (OnEnterEvent& event : events->second)
            if (event.buffId == buffId)
                event.remainingCount = count;
}

// The manager's visits

void BattleManager::visit(BuffManager& manager)
{
    if (!manager.IsRunning())
        manager.CleanLegacyMappings();
}

void BattleManager::visit(SystemBuff& buff)
{
    if (isSpent(buff.timeMode, buff.count))
        buff.ended = true;
}

// A scene buff ages before the test for being spent, so one that runs out is marked in this same
// step and no longer tended at the end.
void BattleManager::visit(TblDefBuff& buff)
{
    if (battleStarted_ && !buffs().IsRunning())
        ActionEffectSelector::ClearBuffEffect(*buff.effectTaker, buff);
    if (buff.sceneBuff)
        AgeTotem(buff);
    if ((buff.valueLimited && buff.value < 1) || isSpent(buff.timeMode, buff.charges))
        buff.ended = true;
    if (buff.totem && hasLeftItsTotem(buff)) {
        // The totem gives up the member before the member is marked as ended.
        buffs().RemoveBuffFromTotem(*buff.totem, buff);
        buff.ended = true;
    }
    // A permanent totem is tended whatever its charges say, any other only while it has some left.
    if (buff.sceneBuff && !buff.ended && (buff.timeMode == BuffTimeMode::Permanent || buff.charges > 0))
        TendTotem(buff);
}

/// No unit visits a totem, so its time runs down here.
void BattleManager::AgeTotem(TblDefBuff& totem) const
{
    // Countdown modes lose the length of the last step. `PerRound` loses 1, and only in a step in
    // which the giver has consumed its round. Other modes do not age.
    if (isCountdown(totem.timeMode))
        totem.runDown(fight_.lastStep);
    else if (totem.timeMode == BuffTimeMode::PerRound && totem.giver->roundConsumed)
        totem.runDown(1);
}

void BattleManager::TendTotem(TblDefBuff& totem)
{
    for (const Unit* unit : BuffManager::UnitsUnderTotem(totem))
        if (buffs().IsTotemBuffMissing(totem, *unit))
            buffs().AddMissingTblDefTotem(totem, *unit);
    // Asked once the cells are tended, so that it holds also when nobody stands where the totem can reach.
    if (totem.needsOwner && BuffManager::IsTotemBuffOwnerless(totem))
        totem.ended = true;
}
