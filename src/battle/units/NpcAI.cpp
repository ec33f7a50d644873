/*
 * Runs an NPC's battle states: it waits for the start, picks a cast from Ready, lands it,
 * recovers, and falls, revives or dies. UpdateState handles a drop to 0 HP before the current
 * state may act, while BeginState and EndState do the work of entering and leaving. Super is a
 * third timed skill here, chosen by its timer and paid for with a round instead of SP.
 * GetPredictState forecasts the next change from the same timers and flags, so it has to keep in
 * step with Decide and UpdateCast.
 */
#include "battle/units/NpcAI.h"

#include "battle/BattleManager.h"
#include "battle/BattleTables.h"
#include "battle/buffs/TblDefBuff.h"
#include "battle/skills/ActionEffectSelector.h"
#include "data/hero/Npc.h"

#include <cstdlib>
#include <utility>

namespace {

/// An NPC has no SP, but the buffs that feed on SP get a hero's share of each round.
constexpr int kSpPerRound = 100;

// Holds only while the casts stay next to each other in NpcState, with NormalAttack first and
// Super last.
constexpr bool isCast(NpcState state)
{
    return state >= NpcState::NormalAttack && state <= NpcState::Super;
}

constexpr SkillKindIndex slotOf(NpcState cast)
{
    switch (cast) {
    case NpcState::Skill1: return SkillKindIndex::Active1;
    case NpcState::Skill2: return SkillKindIndex::Active2;
    case NpcState::Super: return SkillKindIndex::Super;
    default: return SkillKindIndex::NormalAttack;
    }
}

} // namespace

std::unique_ptr<NpcAI> NpcAI::CreateNpcAIWithData(AIProtocol* unitView, Actor* unitActor)
{
    auto unit = std::make_unique<NpcAI>();
    return unit->InitNpcAIWithData(unitView, unitActor) ? std::move(unit) : nullptr;
}

bool NpcAI::InitNpcAIWithData(AIProtocol* unitView, Actor* unitActor)
{
    // Both checks come before any pointer is stored, and npc() relies on the type test for its
    // unchecked cast.
    if (!unitView || ! instanceof <Npc>(unitActor))
        return false;
    view = unitView;
    actor = unitActor;

    for (TimedSkill* timed : {&skill1_, &skill2_, &super_})
        if (const SkillInfo& skill = Skill(timed->slot); skill.IsEnable())
            timed->configure(skill.firstPerformParam());

    // Asked after the skills are configured, since that is where an on-enter skill becomes known.
    // Such an NPC starts in Ready, so its cast need not wait for the fight to begin.
    const bool castsOnEnter = OnEnterCast() != NpcState::None;
    if (castsOnEnter)
        BattleManager::GetInstance()->RegisterEnterSkill(*this);
    SetState(castsOnEnter ? NpcState::Ready : NpcState::WaitingForStart);
    return true;
}

Npc& NpcAI::npc() const
{
    return *static_cast<Npc*>(actor);
}

bool NpcAI::IsBoss() const
{
    return npc().GetNpcKind() == ENpcKind::Boss;
}

int NpcAI::RoundsFor(const TimedSkill& skill) const
{
    // Turns the time left until the skill is due into whole attack intervals, rounded down: 2500
    // left at an interval of 1000 gives 2. A skill already due gives 0, and so does an NPC that
    // has no actor yet.
    return actor ? std::max(-Overdue(skill), 0) / AttackInterval() : 0;
}

// HP and rounds

void NpcAI::OnHealed(int amount)
{
    actor->AddTotalCure(amount);
}

void NpcAI::AbsorbSpecially(const Hit& hit)
{
    // The coin shield takes its share of the hit before the crystal shield does.
    Absorb(hit, BuffKind::CoinShield, {});
    Absorb(hit, BuffKind::CrystalShield, {});
}

void NpcAI::LandDamage(const Hit& hit, int value)
{
    // Damage is added to its total as a positive number, whatever the sign of the value. A hit
    // that is neither physical nor magical still costs HP but enters neither total.
    if (isPhysical(hit.hint.kind))
        actor->AddTotalPhysicDmg(std::abs(value));
    else if (isMagical(hit.hint.kind))
        actor->AddTotalMagicDmg(std::abs(value));
    LoseHp(value);
    view->performHit(hit.sourceType, hit.sourceId, EHitKind::Damage);
    view->performHPChange(value, hit.hint.resistance, hit.critical);
    TakeEffects({BuffKind::DamageReward});
}

void NpcAI::AfterDamage()
{
    view->performGameTalk(EGameTalkKind::Hit);
}

void NpcAI::ConsumeRound()
{
    // The result is ignored because there is no SP bar to fill with whatever the buffs don't take.
    FeedSpBuffs(kSpPerRound);
    FighterAI::ConsumeRound();
}

void NpcAI::resetToIdle()
{
    JumpToState(NpcState::Ready);
    ClearTimers();
}

void NpcAI::ClearTimers()
{
    attackTimer_ = 0;
    rounds = 0;
    for (TimedSkill* timed : {&skill1_, &skill2_, &super_})
        timed->timer = 0;
}

void NpcAI::UpdateAllTimer(int scaledStep)
{
    AdvanceAttackTimer(scaledStep);
    // Saturating, so the timer of a skill that goes uncast for long stops at the limit instead of
    // overflowing.
    for (TimedSkill* timed : {&skill1_, &skill2_, &super_})
        timed->timer = saturatingAdd(timed->timer, scaledStep);
}

// Buffs

bool NpcAI::RunsOutNow(const TblDefBuff& buff, int dt) const
{
    // Looks at the buff's own charges alone; a buff with 0 charges is not one that runs out.
    return buff.charges > 0 && buff.charges <= dt;
}

int NpcAI::PulsePeriod(const TblDefBuff&) const
{
    return periodOf(BuffTimeMode::Every1s); // whatever the mode: stages are balanced on it
}

// The state machine

void NpcAI::UpdateState(NpcState state)
{
    // The three excluded states are those in which an NPC may stay at 0 HP. Without them the fall
    // would begin again on every update.
    if (actor->GetNowHp() == 0 && !IsDead() && !IsWaitingToRevive() && !IsFakingDeath()) {
        Fall();
        return;
    }
    // The dead get no attack timer, but still go on to UpdateWaiting, where their rounds are
    // passed by.
    if (!IsDead())
        ShowAttackTimer();

    if (state == NpcState::Ready)
        Decide();
    else if (isCast(state))
        UpdateCast(state);
    else
        UpdateWaiting(state);
}

void NpcAI::Fall()
{
    switch (BeginDownfall()) {
    case Downfall::ReviveWait: SetState(NpcState::ReviveWait); break;
    case Downfall::FakeDeath: SetState(NpcState::FakeDeath); break;
    case Downfall::Death: SetState(NpcState::Dead); break;
    }
}

/// The best skill that is still to be cast on entering, or `None`.
NpcState NpcAI::OnEnterCast() const
{
    // Super goes before skill 2, and skill 2 before skill 1. Decide clears all three flags after
    // one cast, so the lesser ones are forfeited.
    if (super_.onEnter)
        return NpcState::Super;
    if (skill2_.onEnter)
        return NpcState::Skill2;
    return skill1_.onEnter ? NpcState::Skill1 : NpcState::None;
}

void NpcAI::Decide()
{
    const NpcState onEnter = OnEnterCast();
    // Silence is looked at first, so a silenced NPC with a round in hand makes a normal attack and
    // keeps its on-enter skill for later.
    if (isRoundComsumable() && IsSilenced()) {
        SetState(NpcState::NormalAttack);
    } else if (onEnter != NpcState::None) {
        // Adds the round that BeginCast will consume, so the on-enter cast costs the NPC none of
        // its own.
        ++rounds;
        SetState(onEnter);
        skill1_.onEnter = skill2_.onEnter = super_.onEnter = false;
        enterDone_ = true;
    } else if (!isRoundComsumable()) {
        return;
    } else if (IsDue(super_)) {
        SetState(NpcState::Super);
    } else if (IsDue(skill2_)) {
        SetState(NpcState::Skill2);
    } else {
        SetState(IsDue(skill1_) ? NpcState::Skill1 : NpcState::NormalAttack);
    }
}

void NpcAI::UpdateCast(NpcState state)
{
    // The casting time is tested before the heavy hit. With a casting time of 400, a heavy hit at
    // 399 breaks the cast, but at 400 the effect lands all the same.
    if (timeInState() >= castingTime) {
        ActionEffectSelector::SelectActionEffect(Skill(slotOf(state)), *this);
        SetState(NpcState::Recovery);
    } else if (heavyHit) {
        SetState(NpcState::Ready);
    }
}

void NpcAI::UpdateWaiting(NpcState state)
{
    switch (state) {
    case NpcState::Recovery:
        if (heavyHit || timeInState() >= recoveryTime)
            SetState(NpcState::Ready);
        else
            ByPassRound();
        break;
    case NpcState::ReviveWait:
        // Both are needed: the revival must be armed and the recovery time must have passed. Until
        // then its rounds are passed by.
        if (reviveArmed && timeInState() >= recoveryTime)
            SetState(NpcState::Ready);
        else
            ByPassRound();
        break;
    case NpcState::FakeDeath:
        // The exchange empties the decision as it reads it, so it can't carry over into another
        // fake death.
        if (const FakeDeathEnd end = std::exchange(fakeDeathEnd, FakeDeathEnd::Undecided);
            end != FakeDeathEnd::Undecided)
            SetState(end == FakeDeathEnd::Revive ? NpcState::ReviveWait : NpcState::Dead);
        ByPassRound();
        break;
    case NpcState::WaitingForStart:
        if (HasFightBegun())
            SetState(NpcState::Ready);
        break;
    case NpcState::Dead: ByPassRound(); break;
    default: break;
    }
}

void NpcAI::BeginState(NpcState state)
{
    // Cleared before BeginCast may set it, so it covers a super and the recovery after it.
    if (state != NpcState::Recovery)
        usingSuper_ = false;

    switch (state) {
    case NpcState::Ready:
    case NpcState::WaitingForStart: BeginIdling(); break;
    case NpcState::NormalAttack:
    case NpcState::Skill1:
    case NpcState::Skill2:
    case NpcState::Super: BeginCast(state); break;
    case NpcState::Recovery: BeginRecovery(); break;
    case NpcState::ReviveWait:
        view->performSuspend();
        EndBuffsOfTheFallen();
        break;
    case NpcState::FakeDeath: EndBuffsOfTheFallen(); break;
    case NpcState::Dead: Die(); break;
    case NpcState::Withdrawn:
    case NpcState::None: break;
    }
}

void NpcAI::BeginCast(NpcState state)
{
    const SkillKindIndex slot = slotOf(state);
    const ViewList targetViews = Aim(slot);
    view->performAttack(AdoptSkill(slot), targetViews, false);
    // Every cast consumes a round here, the super included.
    ConsumeRound();
    castingTime = Skill(slot).getCastingTime();

    // Only the skill being cast starts its wait again. A normal attack matches none of the three,
    // so their timers run on.
    for (TimedSkill* timed : {&skill1_, &skill2_, &super_})
        if (timed->slot == slot)
            timed->restart();
    usingSuper_ = state == NpcState::Super;
}

void NpcAI::Die()
{
    std::vector<LootDrop> drops;
    // Pops until an id of 0 marks the end. This empties the actor's list, so the same drops can't
    // be handed out twice.
    while (const int itemId = actor->PopDropItemID())
        drops.push_back({EItemKind::Item, itemId});
    view->performDeath(false, drops);
    actor->SetNowHp(0);
    EndBuffsOfTheFallen();
}

void NpcAI::EndState(NpcState state)
{
    // The callback is optional, and it runs however the super ends, whether completed or broken
    // off.
    if (state == NpcState::Super && leaveSuperRegion)
        leaveSuperRegion(*this);

    if (isCast(state)) {
        if (timeInState() < castingTime)
            view->performInterrupted(interruptKind);
    } else if (state == NpcState::Recovery) {
        // Only a recovery that is cut short stops the actions still under way; one that ran its
        // full time leaves them alone. The action mode goes back to 0 in both cases.
        if (timeInState() < recoveryTime) {
            view->performInterrupted(interruptKind);
            BattleManager::GetInstance()->StopAllBattleActions(*this);
        }
        actionMode = 0;
    } else if (state == NpcState::ReviveWait) {
        view->performRevive();
        // HP must be restored on the way out, or the next UpdateState would find 0 HP outside
        // ReviveWait and start the fall over again.
        actor->SetNowHp(actor->GetMaxHp());
        ClearTimers();
    }
}

// Prediction

NpcAI::Prediction NpcAI::GetPredictState()
{
    const NpcState state = GetState();
    if (IsDisabled())
        return {kIdleTime, NpcState::Ready};

    RecomputeTimeScale();
    if (heavyHit && (isCast(state) || state == NpcState::Recovery))
        return {1, NpcState::Ready};
    // Time left in the cast, never below 0: with a casting time of 400, 150 into the state, it is
    // 250.
    if (isCast(state))
        return {std::max(0, castingTime - timeInState()), NpcState::Recovery};

    switch (state) {
    case NpcState::Ready: return PredictFromReady();
    case NpcState::Recovery:
        if (isRoundComsumable())
            return {1, NpcState::Recovery};
        return {saturatingAdd(recoveryTime, -timeInState()), NpcState::Ready};
    case NpcState::ReviveWait:
    case NpcState::Dead: return {kIdleTime, state};
    case NpcState::WaitingForStart: return {HasFightBegun() ? 1 : kIdleTime, NpcState::Ready};
    default: return {kIdleTime, NpcState::Ready};
    }
}

NpcAI::Prediction NpcAI::PredictFromReady() const
{
    // An on-enter cast does not wait for a round, so it is due at once, with the skill chosen just
    // as Decide chooses it.
    if (const NpcState onEnter = OnEnterCast(); onEnter != NpcState::None)
        return {1, onEnter};

    const bool hasRound = isRoundComsumable();
    const int time = hasRound ? 1 : TimeToNextRound();
    const int margin = hasRound ? 0 : time;
    if (Overdue(super_) >= margin)
        return {time, NpcState::Super};
    if (Overdue(skill2_) >= margin)
        return {time, NpcState::Skill2};
    return {time, Overdue(skill1_) >= margin ? NpcState::Skill1 : NpcState::NormalAttack};
}

int NpcAI::GetPredictActionMode(int ms)
{
    const Prediction next = GetPredictState();
    // A cast that starts at `ms` or later, or a next state that is no cast, leaves the current
    // mode as the answer.
    if (next.time >= ms || !isCast(next.state))
        return actionMode;
    return performModeOf(Skill(slotOf(next.state)).skillId());
}
