// The life of a fight, its clock, its actions and the super region.
#include "battle/BattleManager.h"

#include "battle/Arithmetic.h"
#include "battle/buffs/BuffManager.h"
#include "battle/units/DummyAI.h"
#include "battle/units/HeroAI.h"
#include "data/hero/Actor.h"

#include <algorithm>
#include <utility>

namespace {

std::unique_ptr<BattleManager> g_instance;

constexpr int kSpForHitTaken = 30;
constexpr int kSpForKill = 300;
// A share of the target's maximum HP: with 1000 HP, a hit of 200 or more is heavy.
constexpr double kHeavyHitShare = 0.2;

/// A predicted time of 0 or less says nothing.
int sooner(int step, int predicted)
{
    // A step of 16 stays 16 for a prediction of 0 and becomes 7 for one of 7. A positive step can
    // therefore not shrink to 0 here, which would keep the loop in Update from advancing.
    return predicted > 0 ? std::min(step, predicted) : step;
}

// The action stays queued and runs out its time without effect. Erasing it instead could
// invalidate the iterator of DispatchActionResult if a unit is stopped while its actions are being
// resolved.
void stop(BattleAction& action)
{
    action.stopped = true;
    action.buffIds.clear();
}

} // namespace

BattleManager* BattleManager::GetInstance()
{
    if (!g_instance)
        g_instance = std::make_unique<BattleManager>();
    return g_instance.get();
}

void BattleManager::DestroyInstance()
{
    BuffManager::DestroyInstance();
    g_instance.reset();
}

void BattleManager::ResetBattle()
{
    // The buffs go first, while the units and their actors still exist.
    BuffManager& buffs = *BuffManager::GetInstance();
    buffs.SetRunning(false);
    buffs.ClearAllBuff();
    buffs.MarkChanged(false);

    // Heroes outlive the fight; what its buffs did to their properties must not.
    for (const auto& unit : fight_.ownedUnits)
        if (instanceof <HeroAI>(unit.get()))
            unit->actor->ClearRtBattleChangeProps();

    for (Team& team : teams_) {
        const int layoutId = team.layoutId;
        team = Team();
        team.layoutId = layoutId;
    }
    // This deletes the units. The teams held plain pointers to them and have been emptied above.
    fight_ = Fight();

    auto npcSuperStopped = std::move(callbacks.npcSuperStopped);
    callbacks = {};
    callbacks.npcSuperStopped = std::move(npcSuperStopped);
}

void BattleManager::SetTimeLimit(int limit)
{
    // A separate flag, since a `timeLeft` of 0 alone could mean either a limit that has run out or
    // no limit.
    fight_.hasTimeLimit = limit > 0;
    fight_.timeLeft = std::max(limit, 0);
}

void BattleManager::StartBattle(bool firstBattle)
{
    if (!std::ranges::all_of(teams_, &Team::placed) || !fight_.ground)
        return;
    for (Team& team : teams_)
        team.deadCount = 0;
    fight_.stars = 0;
    fight_.running = true;
    // Set even when nobody has an on-enter skill; DispatchActionResult then clears it at the end
    // of the first step.
    fight_.enterPhase = true;
    battleStarted_ = true;
    firstBattle_ = firstBattle;
    InitBuffSystem();
}

// The clock

void BattleManager::Update(int elapsed, bool force)
{
    if (!fight_.running && !force)
        return;
    while (elapsed > 0) {
        // With 50 ms to go and a change predicted in 20, the first step is 20 and the remaining 30
        // are predicted afresh.
        const int step = PredictStep(elapsed);
        UpdateBattle(step);
        // Ends the loop once a step has decided the fight, and limits a forced update of a halted
        // battle to a single step.
        if (!fight_.running)
            return;
        elapsed -= step;
    }
}

int BattleManager::PredictStep(int step)
{
    // During a super region the units outside it stand still, so their predictions must not
    // shorten the step.
    for (const UnitList* units : {&teams_[0].units, &fight_.mercenaries, &teams_[1].units})
        for (Unit* unit : *units)
            if (! instanceof <DummyAI>(unit) && (!IsSuperRegionActive() || IsInSuperRegion(unit)))
                step = sooner(step, unit->TimeToNextChange());
    step = PredictActions(step);
    step = BuffManager::GetInstance()->GetTblDefBuffMinDt(step);
    // The flag is spent here, after the predictions, because PredictActions must run in any case:
    // it also notes whose actions may count down.
    return std::exchange(fight_.forceShortStep, false) ? 1 : step;
}

int BattleManager::PredictActions(int step)
{
    // Notes the units whose actions may advance in this step. The list is made before the units
    // move, so a region that opens during the step does not hold back actions in that same step.
    if (IsSuperRegionActive() && !fight_.actions.empty())
        fight_.superDispatch.emplace();

    for (const ActionQueue& queue : fight_.actions) {
        if (IsSuperRegionActive()) {
            if (!IsInSuperRegion(queue.unit))
                continue;
            fight_.superDispatch->push_back(queue.unit);
        }
        if (!queue.actions.empty())
            step = sooner(step, queue.actions.front().time);
    }
    return step;
}

int BattleManager::TimetoFirstEvent()
{
    constexpr int kNever = 100000;
    constexpr int kLead = 100;

    int time = kNever;
    for (const Team& team : teams_)
        for (Unit* unit : team.units)
            if (! instanceof <DummyAI>(unit))
                time = sooner(time, unit->TimeToNextChange());
    // A first change in 250 ms gives 150, while one in 80 is returned as it is. With nothing
    // predicted the result is 99900.
    return time > kLead ? time - kLead : time;
}

void BattleManager::UpdateBattle(int step)
{
    fight_.lastStep = step;
    // A forced step before the start moves the units but takes nothing from the time limit or the
    // switch timers.
    if (fight_.running) {
        fight_.timeLeft = std::max(fight_.timeLeft - step, 0);
        UpdateAutoSwitchModeTimer(step);
    }

    if (IsSuperRegionActive())
        UpdateSuperRegion(step);
    else
        UpdateUnits(step);

    // Runs after the units have moved and before actions resolve; the result is judged last, when
    // this step's hits have landed. An action that a unit queues while moving is already counted
    // down by this step.
    BuffManager::GetInstance()->accept(*this);
    DispatchActionResult(step);
    CheckUpdateResult();
}

void BattleManager::UpdateSuperRegion(int step)
{
    // By index: a unit that leaves empties the list.
    for (std::size_t i = 0; i < fight_.superRegion.size(); ++i) {
        Unit* unit = fight_.superRegion[i];
        if (! instanceof <HeroAI>(unit))
            continue;
        unit->Update(step);
        if (unit->superRequest == SuperRequest::None)
            LeaveSuperRegion(*unit);
    }
}

void BattleManager::UpdateUnits(int step)
{
    for (Unit* unit : teams_[0].units)
        if (instanceof <HeroAI>(unit) && !unit->IsDead())
            unit->Update(step);
    for (Unit* unit : fight_.mercenaries) {
        // Runs on for a fallen mercenary too, but stands still during a super region, when this
        // function is not called.
        unit->mercenaryStay = std::max(unit->mercenaryStay - step, 0);
        if (instanceof <HeroAI>(unit) && !unit->IsDead())
            unit->Update(step);
    }
    for (Unit* unit : teams_[1].units)
        if (!unit->IsDead())
            unit->Update(step);
}

// Actions

std::list<BattleAction>* BattleManager::FindActions(const Unit& unit)
{
    const auto queue = std::ranges::find(fight_.actions, &unit, &ActionQueue::unit);
    return queue != fight_.actions.end() ? &queue->actions : nullptr;
}

const std::list<BattleAction>& BattleManager::GetBattleActions(const Unit& unit) const
{
    // Static, so that a reference can be returned for a unit that has never queued an action.
    static const std::list<BattleAction> kNone;
    const auto queue = std::ranges::find(fight_.actions, &unit, &ActionQueue::unit);
    return queue != fight_.actions.end() ? queue->actions : kNone;
}

// A unit keeps its one queue even when that runs empty. Appending to the deque leaves references
// to its elements valid, and appending to a list leaves its iterators valid, so actions may be
// added while DispatchActionResult is walking them.
void BattleManager::AddBattleAction(BattleAction action)
{
    auto* actions = FindActions(*action.actingUnit);
    if (!actions) {
        ActionQueue& queue = fight_.actions.emplace_back();
        queue.unit = action.actingUnit;
        actions = &queue.actions;
    }
    actions->push_back(std::move(action));
}

BattleAction* BattleManager::GetComboBattleAction(const Unit& unit)
{
    if (auto* actions = FindActions(unit))
        for (BattleAction& action : *actions)
            if (action.combo)
                return &action;
    return nullptr;
}

void BattleManager::StopAllBattleActions(const Unit& unit)
{
    if (auto* actions = FindActions(unit))
        std::ranges::for_each(*actions, stop);
}

void BattleManager::CancelMeleeBattleActions(const Unit& unit)
{
    if (auto* actions = FindActions(unit))
        for (BattleAction& action : *actions)
            if (action.melee)
                stop(action);
}

void BattleManager::UnRegisterEnterSkill(const Unit& unit)
{
    UnitList& casters = fight_.onEnterCasters;
    if (const auto found = std::ranges::find(casters, &unit); found != casters.end())
        casters.erase(found);
}

void BattleManager::DispatchActionResult(int step)
{
    // Taking the list out resets it for the next step. Unset means that no unit is held back.
    const auto allowed = std::exchange(fight_.superDispatch, std::nullopt);
    for (const Unit* unit : GetAttackOrder()) {
        auto* actions = FindActions(*unit);
        if (!actions || (allowed && std::ranges::find(*allowed, unit) == allowed->end()))
            continue;

        for (auto action = actions->begin(); action != actions->end();) {
            // With a step of 16, an action at 10 ms resolves now and one at 40 drops to 24. `due`
            // has to be settled before the time is reduced.
            const bool due = action->time <= step;
            const bool killed = due && Resolve(*action);
            action->time = saturatingAdd(action->time, -step);
            // The buff manager sees the action in each step, not just when it is due, and with its
            // time already reduced. It must be called before the erase, which destroys the action.
            BuffManager::GetInstance()->DetectIfNewBuff(*action, killed);
            action = due ? actions->erase(action) : std::next(action);
        }
    }

    // Casters that died or left the field do not count, or the enter phase would wait for them
    // forever.
    const auto isStillToCast = [](const Unit* unit) { return unit->onField && !unit->IsDead(); };
    if (fight_.running && std::ranges::none_of(fight_.onEnterCasters, isStillToCast))
        fight_.enterPhase = false;
}

/// True when the action killed its target.
bool BattleManager::Resolve(const BattleAction& action)
{
    if (action.stopped)
        return false;
    Unit& target = *action.target;
    if (!action.hit) {
        target.AttackDodged(action.hint, false);
        return false;
    }

    // Remembered before the HP change, so that hitting a target already at 0 HP does not count as
    // another kill.
    const bool wasAlive = target.actor->GetNowHp() > 0;
    if (action.hint.value < 0 && -action.hint.value >= kHeavyHitShare * target.actor->GetMaxHp()) {
        target.heavyHit = true;
        target.interruptKind = EInterruptKind::KnockedBack;
    }
    // Comes before the test for invulnerability: a hero that takes no damage still gains SP for
    // the hit, whereas a dodged one gives none.
    GiveSp(target, kSpForHitTaken, false);
    if (target.IsInvulnerable())
        return false;

    // The target is announced but not added to `superRegion`, so it does not start to act.
    if (IsSuperRegionActive())
        Notify(callbacks.unitJoinsSuperRegion, target.view);
    target.HPEffectedWithValue(action.hint, action.skillId, EHitSourceType::Skill, action.showCritical);

    const bool killed = wasAlive && target.actor->GetNowHp() == 0;
    if (killed)
        GiveSp(*action.actingUnit, kSpForKill, true);
    return killed;
}

void BattleManager::GiveSp(Unit& unit, int amount, bool show)
{
    if (! instanceof <HeroAI>(&unit))
        return;
    unit.SPEffectedWithValue(amount, show);
    // Full SP makes the next step 1 ms long, so that the units are updated again almost at once.
    if (unit.IsFullSP())
        fight_.forceShortStep = true;
}

// The super region

bool BattleManager::IsInSuperRegion(const Unit* unit) const
{
    return std::ranges::find(fight_.superRegion, unit) != fight_.superRegion.end();
}

// A unit that is in already is shown again, and nothing else changes.
void BattleManager::EnterSuperRegion(Unit& unit)
{
    if (!IsInSuperRegion(&unit)) {
        fight_.superRegion.push_back(&unit);
        // Just the first unit to enter opens the region; later ones join it without another begin.
        if (fight_.superRegion.size() == 1) {
            fight_.forceShortStep = true;
            Notify(callbacks.superRegionBegins);
        }
    }
    Notify(callbacks.unitJoinsSuperRegion, unit.view);
}

void BattleManager::LeaveSuperRegion(Unit& unit)
{
    // The test for an active region must come first, since back() on an empty list is undefined.
    // If A enters and then B, a call for A does nothing and one for B ends the region for both.
    if (!IsSuperRegionActive() || fight_.superRegion.back() != &unit)
        return;
    ForceEndSuperRegion();
    fight_.forceShortStep = true;
}

void BattleManager::ForceEndSuperRegion()
{
    if (!IsSuperRegionActive())
        return;
    // The callback runs before the list is cleared, so it still finds the region active.
    Notify(callbacks.superRegionEnds);
    fight_.superRegion.clear();
}

void BattleManager::NpcStopSuper(Unit& unit)
{
    Notify(callbacks.npcSuperStopped, &unit);
}
