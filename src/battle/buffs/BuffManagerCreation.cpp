// The ways in which a buff comes to be.
#include "battle/BattleManager.h"
#include "battle/BattleTables.h"
#include "battle/Formulas.h"
#include "battle/buffs/BuffManager.h"
#include "battle/skills/ActionTargetSelector.h"

#include <algorithm>

namespace {

using Record = TABLES::TBuffDataType;

/// A new buff, or null when `init` refuses it.
template <class Init>
std::unique_ptr<TblDefBuff> makeBuff(Init init)
{
    // Ownership passes to the caller only when `init` succeeds; a refused buff is destroyed here.
    // The object is on the heap from the start, so pointers to it that are taken before a later
    // move stay good.
    auto buff = std::make_unique<TblDefBuff>();
    return init(*buff) ? std::move(buff) : nullptr;
}

/// Who gets a buff: the units that its record picks for the giver, or the one that the occasion names.
UnitList takersOf(const Record& record, BattleUnitProtocol& giver, BattleUnitProtocol& other)
{
    const auto side = TargetCamp{record.side};
    // `ActionTarget` is settled here, without the selector. `other` is returned even when dead, so
    // a caller that minds must check first, as `CreateFromAction` does.
    if (side == TargetCamp::ActionTarget)
        return {&other};
    return ActionTargetSelector::SelectBuffTarget(side, TargetRange{record.targetRange},
                                                  SelectTargetRule{record.targetRule}, giver);
}

// The same choice as in `takersOf`, but it yields cells. With `ActionTarget` it copies the cell
// where `other` stands now, so the totem does not follow a unit that moves later.
CellList cellsOf(const Record& record, BattleUnitProtocol& giver, const BattleUnitProtocol& other)
{
    const auto side = TargetCamp{record.side};
    if (side == TargetCamp::ActionTarget)
        return {other.cell};
    return ActionTargetSelector::SelectTotemPosition(side, TargetRange{record.targetRange},
                                                     SelectTargetRule{record.targetRule}, giver);
}

// The order of the tests matters. A `Self` rule wins whatever the side says, and then every side
// but `Own` gives an empty list, so the two selections below deal only with the unit's own side.
UnitList auraTakersOf(const Record& record, BattleUnitProtocol& unit)
{
    if (SelectTargetRule{record.targetRule} == SelectTargetRule::Self)
        return {&unit};
    if (TargetCamp{record.side} != TargetCamp::Own)
        return {};
    if (TargetRange{record.targetRange} == TargetRange::NearBy)
        return ActionTargetSelector::SelectAllNearByFriend(unit, SelectTargetNearByRule{record.targetRule});
    return takersOf(record, unit, unit);
}

// A negative `hint.value` is damage. A critical hit with a value of -120 satisfies `OnHit`,
// `OnCritical`, `ReflectOnDamage` and `ReflectOnCritical`, and also `ReflectOnKill` if it killed;
// a heal of 120 satisfies none of the reflecting triggers.
bool isTriggered(BuffTrigger trigger, const BattleAction& action, bool killed)
{
    const bool harms = action.hint.value < 0;
    const bool critical = action.hit && action.showCritical;
    switch (trigger) {
    case BuffTrigger::Always: return true;
    case BuffTrigger::OnHit: return action.hit;
    case BuffTrigger::OnCritical: return critical;
    case BuffTrigger::ReflectOnDamage:
    case BuffTrigger::ReflectAtOnce: return harms;
    case BuffTrigger::ReflectOnKill: return harms && killed;
    case BuffTrigger::ReflectOnCritical: return harms && critical;
    }
    // Reached when a record holds a number that is no `BuffTrigger`; such a buff is not granted.
    return false;
}

} // namespace

// From actions

bool BuffManager::IsBuffForwarded(int buffId)
{
    // System ids have no record, so they must be sorted out before the lookup. An id with neither
    // is not forwarded: it waits until the action's time has run out, and `HandOver` then drops
    // it.
    if (isSystemBuffId(buffId)) {
        const auto id = SystemBuffId{buffId};
        return id == SystemBuffId::Combo || id == SystemBuffId::JoinCombo || id == SystemBuffId::Idle;
    }
    const Record* record = findBuffRecord(buffId);
    return record && (BuffTrigger{record->trigger} == BuffTrigger::Always ||
                      BuffTrigger{record->trigger} == BuffTrigger::ReflectAtOnce);
}

void BuffManager::DetectIfNewBuff(BattleAction& action, bool killed)
{
    // Each id is erased once it has been handed over, so repeated calls for a waiting action grant
    // it only once. `erase` returns the next position, which is why only the other branch
    // advances.
    for (auto id = action.buffIds.begin(); id != action.buffIds.end();) {
        if (action.time <= 0 || IsBuffForwarded(*id)) {
            HandOver(*id, action, killed);
            id = action.buffIds.erase(id);
        } else {
            ++id;
        }
    }
}

void BuffManager::HandOver(int buffId, BattleAction& action, bool killed)
{
    if (isSystemBuffId(buffId)) {
        CreateNewSysBuff(SystemBuffId{buffId}, action);
        return;
    }
    const Record* record = findBuffRecord(buffId);
    if (!record)
        return;

    // The extra roll is made only against the other camp and only if the record asks for it.
    // Otherwise the action's own hit decides, so a buff for an ally is never resisted by a roll.
    const bool rolls = record->rollsHit == 1 && action.actingUnit->camp != action.target->camp;
    const bool lands =
        rolls ? CheckHit_Skill(action.actingUnit->actor, action.skillId, action.target->actor) : action.hit;
    // Here the sense is reversed: a hit stops the buff, and the result of the roll is ignored. The
    // trigger is still tested below, so the record needs one that does not itself ask for a hit.
    if (BuffKind{record->effectKind} == BuffKind::OnDodge) {
        if (action.hit)
            return;
    } else if (!lands) {
        // Also reached without a roll, when the action simply missed. The marker goes to the
        // action's target.
        CreateNewSysBuff(SystemBuffId::Resisted, action);
        return;
    }

    const auto trigger = BuffTrigger{record->trigger};
    if (!isTriggered(trigger, action, killed))
        return;
    // Relies on the numeric order of `BuffTrigger`: 0 to 2 are given by the acting unit, 3 and
    // above by the target. A new trigger must be numbered on the right side of `ReflectOnDamage`.
    if (trigger < BuffTrigger::ReflectOnDamage)
        CreateNewTblDefBuff(buffId, action);
    else
        CreateReflectTblDefBuff(buffId, action);
}

void BuffManager::CreateNewTblDefBuff(int buffId, const BattleAction& action)
{
    const Record* record = findBuffRecord(buffId);
    // Life steal runs backwards: the unit that was hit is the giver and the attacker is the taker.
    // `valueFromRecord` counts on these roles, and the record's side and range are not consulted.
    // An unknown id takes the branch below and is dropped there.
    if (!record || BuffKind{record->effectKind} != BuffKind::LifeSteal) {
        CreateFromAction(buffId, action, *action.actingUnit, *action.target);
        return;
    }
    const auto init = [&](TblDefBuff& buff) {
        return buff.initWithData(buffId, action.target, action.actingUnit, action.skillLevel, action.hint, 0, 0);
    };
    if (auto buff = makeBuff(init))
        AddNewTblDefBuff(std::move(buff)).critical = action.showCritical;
}

void BuffManager::CreateReflectTblDefBuff(int buffId, const BattleAction& action)
{
    // With the roles swapped, the record's side is seen from the unit that was hit, and
    // `ActionTarget` means the attacker.
    CreateFromAction(buffId, action, *action.target, *action.actingUnit);
}

void BuffManager::CreateFromAction(int buffId, const BattleAction& action, Unit& giver, Unit& other)
{
    const Record* record = findBuffRecord(buffId);
    if (!record)
        return;

    // A scene buff becomes one totem that holds all its cells, in place of one buff for each
    // taker.
    if (record->sceneBuff != 0) {
        auto totem = std::make_unique<TblDefBuff>();
        totem->initAsTotem(buffId, &giver, cellsOf(*record, giver, other), action.skillLevel, action.hint);
        // This creates the member buffs, which keep the totem's address. The move in the next line
        // changes only the owner, so that address stays right.
        AddNewTblDefTotem(*totem);
        AddNewTblDefBuff(std::move(totem)).addToBattleGround();
        return;
    }

    // Only a directly named unit is checked for death here; for the other sides the choice is left
    // to the selector.
    if (TargetCamp{record->side} == TargetCamp::ActionTarget && other.IsDead())
        return;
    for (Unit* taker : takersOf(*record, giver, other)) {
        const auto init = [&](TblDefBuff& buff) {
            // The two zeros mean "not given", so duration and value come from the record.
            return buff.initWithData(buffId, &giver, taker, action.skillLevel, action.hint, 0, 0);
        };
        if (auto buff = makeBuff(init))
            AddNewTblDefBuff(std::move(buff));
    }
}

// System buffs

void BuffManager::CreateNewSysBuff(SystemBuffId id, BattleAction& action)
{
    Unit& unit = *action.actingUnit;
    switch (id) {
    case SystemBuffId::Switching:
    case SystemBuffId::Resting:
        // A unit that is already switching or resting keeps its one marker.
        if (!IsHavingBuff(&unit, id))
            CreateMarker(id, unit, unit);
        break;
    case SystemBuffId::EndSwitching: EndMarker(SystemBuffId::Switching, unit); break;
    case SystemBuffId::EndResting: EndMarker(SystemBuffId::Resting, unit); break;
    case SystemBuffId::EnterComplete: BattleManager::GetInstance()->UnRegisterEnterSkill(unit); break;
    case SystemBuffId::Combo:
        // The acting unit is stored as the giver of each marker. `JoinCombo` later uses that giver
        // to find the action to merge with.
        for (Unit* ally : unit.allies())
            if (!ally->leader)
                CreateMarker(id, unit, *ally);
        break;
    case SystemBuffId::JoinCombo: JoinCombo(action); break;
    case SystemBuffId::ReleaseCombo:
        // Only markers that this unit gave are released, so a combo begun by another ally goes on.
        // `ended` is left alone: the marker can go only once that is set too.
        for (const Unit* ally : unit.allies())
            if (SystemBuff* combo = GetSystemBuff(ally, SystemBuffId::Combo); combo && combo->giver == &unit)
                combo->persistent = false;
        break;
    case SystemBuffId::Resisted: CreateMarker(id, unit, *action.target); break;
    default: break;
    }
}

void BuffManager::CreateMarker(SystemBuffId id, Unit& giver, Unit& taker)
{
    auto buff = std::make_unique<SystemBuff>();
    // Ids that are orders rather than markers are refused by `initWithData`, and nothing is added.
    if (buff->initWithData(id, giver, taker))
        AddNewSysBuff(std::move(buff));
}

void BuffManager::EndMarker(SystemBuffId id, const Unit& unit)
{
    if (SystemBuff* marker = GetSystemBuff(&unit, id)) {
        // Both flags are needed: `isRemovable` asks for an ended marker that is not persistent,
        // and these markers start out persistent.
        marker->ended = true;
        marker->persistent = false;
    }
}

// Merges this action into the combo of the unit that gave the marker. If the combo has -300 at
// time 800 and this action -200 at time 500, the combo becomes -500 at time 500, and this action
// is left with 0 and stopped.
void BuffManager::JoinCombo(BattleAction& action)
{
    const SystemBuff* marker = GetSystemBuff(action.actingUnit, SystemBuffId::Combo);
    BattleAction* combo = marker ? BattleManager::GetInstance()->GetComboBattleAction(*marker->giver) : nullptr;
    // Without a marker or a waiting combo action, this action keeps its value and is not stopped.
    if (!combo)
        return;
    combo->hint.value += action.hint.value;
    combo->stopped = false;
    combo->time = std::min(combo->time, action.time);
    // Must come after the sum above. Buff ids that follow in the same action now see a value of 0,
    // so reflecting triggers no longer fire for them.
    action.hint.value = 0;
    action.stopped = true;
}

// At the start of a fight

void BuffManager::CreateNewAura(int buffId, Unit& unit, int level)
{
    const Record* record = findBuffRecord(buffId);
    // Only permanent records can be auras; any other id is ignored without a message to the
    // caller.
    if (!record || BuffTimeMode{record->timeMode} != BuffTimeMode::Permanent)
        return;
    for (Unit* taker : auraTakersOf(*record, unit))
        if (auto buff = makeBuff([&](TblDefBuff& b) { return b.initWithData(buffId, &unit, taker, level, {}, 0, 0); }))
            AddNewTblDefBuff(std::move(buff)).aura = true;
}

void BuffManager::CreateNewBuffOnEnter(int buffId, Unit& unit, int level, int charges)
{
    const Record* record = findBuffRecord(buffId);
    if (!record)
        return;
    // The unit is both giver and `other`, so a record aimed at `ActionTarget` falls on the unit
    // itself. Charges of 0 count as not given and leave the record's duration in force.
    for (Unit* taker : takersOf(*record, unit, unit))
        if (auto buff =
                makeBuff([&](TblDefBuff& b) { return b.initAsOnEnterEvent(buffId, &unit, taker, level, charges); }))
            AddNewTblDefBuff(std::move(buff));
}

// From other buffs

void BuffManager::HandleExtendedBuff(const TblDefBuff& buff)
{
    // `purge` calls this for a buff that goes away. While `running_` is false, no follow-up is
    // made.
    if (running_)
        CreateExtendedBuff(buff, buff.giver, buff.effectTaker, buff.value, buff.level);
}

void BuffManager::CreateExtendedBuff(const TblDefBuff& buff, Unit* giver, Unit* taker, int value, int level)
{
    const Record* record = findBuffRecord(buff.extendedId);
    if (!record || !giver || !taker)
        return;
    // The takers are chosen afresh from the follow-up's own record. The old taker is still passed
    // along, because the carried value may depend on it.
    for (Unit* newTaker : takersOf(*record, *giver, *taker)) {
        const auto init = [&](TblDefBuff& next) {
            return next.initAsExtendedBuff(buff.id, buff.extendedId, giver, taker, newTaker, level, value);
        };
        // The new buff waits in the queue, which owns it, and is not added to its taker here.
        if (auto next = makeBuff(init))
            extendedQueue_.push_back(std::move(next));
    }
}

void BuffManager::CreateConsumerBuff(TblDefBuff& parent, Unit* giver, Unit* taker, BattleHint hint, int value,
                                     int level)
{
    const Record* record = findBuffRecord(parent.consumerId);
    if (!record || !giver || !taker)
        return;
    // `where` is either a unit or a hint, and its type picks the overload of `initAsChildBuff`.
    const auto adopt = [&](auto where) {
        if (auto child =
                makeBuff([&](TblDefBuff& b) { return b.initAsChildBuff(parent, giver, where, level, value); })) {
            // The link goes both ways, and `leaveFamily` needs both ends. It must be made before
            // the move, after which `child` is empty.
            child->consumerParent = &parent;
            parent.consumerChildren.push_back(child.get());
            AddNewTblDefBuff(std::move(child));
        }
    };

    // The child goes to the source of the hit, which only the hint knows. A hint without a source
    // makes no child.
    if (TargetCamp{record->side} == TargetCamp::HitSource) {
        adopt(hint);
        return;
    }
    for (Unit* childTaker : takersOf(*record, *giver, *taker))
        adopt(childTaker);
}
