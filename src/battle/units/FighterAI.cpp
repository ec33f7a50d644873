/*
 * Runs one battle step of a fighter: Update lets the buffs write their changes to the actor and to
 * timeScale, turns the real step into scaled time, and hands both to the subclass through
 * StepMachine. The clock helpers earn rounds and measure cooldowns for that machine, and the
 * downfall helpers decide where a unit at 0 HP goes. The visit methods choose by time mode when a
 * buff takes effect and when it pays a charge. They rely on roundConsumed still telling of the
 * previous step, so it is cleared only after the buffs have been visited.
 */
#include "battle/units/FighterAI.h"

#include "battle/Arithmetic.h"
#include "battle/BattleManager.h"
#include "battle/BattleTables.h"
#include "battle/buffs/BuffManager.h"
#include "battle/skills/ActionEffectSelector.h"
#include "battle/skills/ActionTargetSelector.h"
#include "data/hero/Actor.h"

namespace {

BuffManager& buffs()
{
    return *BuffManager::GetInstance();
}

// True when the remaining time leaves one period for the next within dt. With a period of 1000 and
// a dt of 100, going from 3050 to 2950 changes the quotient from 3 to 2 and ticks. Division
// truncates towards 0, so running out from 50 to -50 gives 0 twice and does not tick.
bool crossesPeriod(int remaining, int dt, int period)
{
    return period > 0 && remaining / period != (std::int64_t{remaining} - dt) / period;
}

} // namespace

void FighterAI::Update(int dt)
{
    // Buffs hold no state in the unit: they write their changes afresh in every step.
    timeScale = kPerMille;
    actor->ClearRtBattleChangeProps();
    if (buffs().IsRunning())
        buffs().accept(*this);
    roundConsumed = false;

    // The thousandths that do not fill a millisecond are carried over, or odd rates would lose
    // time in every step. A dt of 33 at a scale of 1250 gives 41250: a step of 41, with 250 kept
    // for the next update.
    const std::int64_t scaled = std::int64_t{dt} * timeScale + scaledRemainder_;
    scaledRemainder_ = static_cast<int>(scaled % kPerMille);
    StepMachine(dt, saturate(scaled / kPerMille));

    // Reset after the machine has run, so that a hit landed between two updates is still visible
    // to it.
    interruptKind = EInterruptKind::KnockedBack;
    heavyHit = false;
}

bool FighterAI::IsHealthy() const
{
    // The limit is rounded down: of 1005 HP it is 301, so 302 is healthy. The product is taken in
    // 64 bits because it could overflow 32.
    return actor->GetNowHp() == 0 || actor->GetNowHp() > std::uint64_t{actor->GetMaxHp()} * 3 / 10;
}

bool FighterAI::IsDisabled() const
{
    return IsHavingBuff({BuffKind::Freeze, BuffKind::Stun, BuffKind::KnockDown});
}

bool FighterAI::IsSilenced() const
{
    return IsHavingBuff({BuffKind::Silence});
}

bool FighterAI::IsMoving(int ms)
{
    return !IsDead() && !IsDisabled() && isMovingMode(GetPredictActionMode(ms));
}

// Clocks

void FighterAI::TimedSkill::configure(int firstFactor)
{
    if (firstFactor == kCastOnEnter)
        onEnter = true;
    else if (firstFactor > 0 && firstFactor < kCastOnEnter)
        repeating = false;
}

void FighterAI::TimedSkill::restart()
{
    // From now on the second perform value is the cooldown, counted from 0 without the head start.
    repeating = true;
    timer = 0;
}

int FighterAI::AttackInterval() const
{
    return saturate(actor->GetAtkSpeed());
}

// Earns at most one round a call and keeps the surplus. With an interval of 1500, a timer at 1480
// and a step of 50, one round is earned and 30 stays on the timer.
void FighterAI::AdvanceAttackTimer(int scaledStep)
{
    attackTimer_ = saturatingAdd(attackTimer_, scaledStep);
    if (const int interval = AttackInterval(); attackTimer_ >= interval) {
        ++rounds;
        attackTimer_ -= interval;
    }
}

void FighterAI::ShowAttackTimer()
{
    view->performAtkTimerChange(std::min(attackTimer_, AttackInterval()));
}

void FighterAI::RecomputeTimeScale()
{
    // Rebuilds the rate outside the visit, starting from the neutral value; no buff takes effect
    // or pays a charge here.
    timeScale = kPerMille;
    buffs().ForEachBuff(this, [this](const TblDefBuff& buff) { AdjustTimerWithBuff(buff); });
}

// Rounded down, also below 0: a round that is due already lies that far behind, which the skill timers are
// measured against in the prediction.
int FighterAI::TimeToNextRound() const
{
    // Time stands still for this unit, so there is nothing to divide by and no moment to name.
    if (timeScale == 0)
        return kIdleTime;
    const std::int64_t missing =
        std::int64_t{std::max(AttackInterval() - attackTimer_, 0)} * kPerMille - scaledRemainder_;
    // Finds the fewest real milliseconds that cover what is missing. For 100000 thousandths at a
    // scale of 1500, 99999 / 1500 is 66 and the result 67, as 66 steps would give only 99000. The
    // correction turns truncation into rounding down when the round is already due.
    const std::int64_t steps = (missing - 1) / timeScale - ((missing - 1) % timeScale < 0 ? 1 : 0);
    return saturate(steps + 1);
}

SkillInfo& FighterAI::Skill(SkillKindIndex slot) const
{
    return *actor->GetSkillInfo(slot);
}

int FighterAI::Cooldown(const TimedSkill& skill) const
{
    const SkillInfo& info = Skill(skill.slot);
    return skill.repeating ? info.secondPerformValue() : info.firstPerformValue();
}

int FighterAI::Overdue(const TimedSkill& skill) const
{
    return skill.timer - Cooldown(skill);
}

bool FighterAI::IsDue(const TimedSkill& skill) const
{
    // A cooldown of 0 or less means the skill is never due, however long its timer has run.
    return Cooldown(skill) > 0 && Overdue(skill) >= 0;
}

bool FighterAI::HasFightBegun()
{
    const BattleManager& battle = *BattleManager::GetInstance();
    return battle.IsRunning() && !battle.IsEnterPhase();
}

// States

FighterAI::Downfall FighterAI::ForeseeDownfall() const
{
    // A revive wins over a fake death when the unit has both. Nothing is changed here, so it can
    // be asked ahead of time.
    if (IsHavingBuff({BuffKind::ReviveTrigger}))
        return Downfall::ReviveWait;
    return IsHavingBuff({BuffKind::FakeDeathTrigger}) ? Downfall::FakeDeath : Downfall::Death;
}

FighterAI::Downfall FighterAI::BeginDownfall()
{
    const Downfall downfall = ForeseeDownfall();
    if (downfall != Downfall::Death)
        reviveArmed = false;
    if (downfall == Downfall::FakeDeath) {
        heavyHit = true;
        interruptKind = EInterruptKind::Stopped;
    }
    return downfall;
}

void FighterAI::BeginIdling()
{
    actionMode = 0;
    castingTime = 0;
    recoveryTime = 0;
    // Cleared once reported, so that later returns to idling do not queue the event again.
    if (enterDone_) {
        QueueEvent(SystemBuffId::EnterComplete);
        enterDone_ = false;
    }
}

void FighterAI::BeginRecovery()
{
    if (effect)
        recoveryTime = effect(*this);
}

ViewList FighterAI::Aim(SkillKindIndex slot)
{
    // The selector leaves its choice in targets, which the next call reads, so the order matters.
    ActionTargetSelector::SelectActionTarget(Skill(slot), *this);
    return SelectPerfomeTarget();
}

int FighterAI::AdoptSkill(SkillKindIndex slot)
{
    const int skillId = GetActionSkillID(Skill(slot));
    actionMode = performModeOf(skillId);
    return skillId;
}

void FighterAI::QueueEvent(SystemBuffId event)
{
    BattleManager::GetInstance()->AddBattleAction(
        {.actingUnit = this, .target = this, .buffIds = {static_cast<int>(event)}, .stopped = true});
}

// Buffs

bool FighterAI::IsHavingBuff(std::initializer_list<BuffKind> kinds) const
{
    return buffs().IsHavingBuff(this, kinds);
}

std::vector<TblDefBuff*> FighterAI::GetShownBuffs(int max) const
{
    std::vector<TblDefBuff*> shown;
    buffs().ForEachBuff(this, [&](TblDefBuff& buff) {
        if (buff.shown && std::ssize(shown) < max)
            shown.push_back(&buff);
    });
    return shown;
}

SystemBuff* FighterAI::GetSystemBuff(SystemBuffId id) const
{
    return buffs().GetSystemBuff(this, id);
}

int FighterAI::GetTotalBuffCount() const
{
    return buffs().GetTotalTblDeffBuffs(this, false);
}

void FighterAI::TakeEffectFromBuff(TblDefBuff& buff, bool tick)
{
    ActionEffectSelector::SelectBuffEffect(*this, buff, tick);
}

void FighterAI::AdjustTimerWithBuff(const TblDefBuff& buff)
{
    ActionEffectSelector::SelectBuffAdjustRate(*this, buff);
}

void FighterAI::TakeEffects(std::initializer_list<BuffKind> kinds)
{
    for (const BuffKind kind : kinds)
        for (TblDefBuff* buff : buffs().GetTblDeffBuffs(this, kind, false))
            TakeEffectFromBuff(*buff, false);
}

void FighterAI::EndBuffsOfTheFallen()
{
    // Buffs are only marked as ended here. A fake death guard goes even if it is not set to end on
    // death.
    for (TblDefBuff* buff : buffs().GetAllTblDeffBuffs(this, true))
        if (buff->endsOnDeath || buff->kind == BuffKind::FakeDeathGuard)
            buff->ended = true;
}

bool FighterAI::FeedSpBuffs(int amount)
{
    const auto kinds = {BuffKind::SpTrigger, BuffKind::SpRaisesStats, BuffKind::SpLowersStats};
    if (!IsHavingBuff(kinds))
        return false;
    // The gain is not shared out: with two such buffs, 50 SP adds 50 stacks to both.
    for (const BuffKind kind : kinds)
        for (TblDefBuff* buff : buffs().GetTblDeffBuffs(this, kind, false))
            buff->stacks = saturatingAdd(buff->stacks, amount);
    return true;
}

void FighterAI::visit(SystemBuff& buff)
{
    // However many effects were resisted since the last visit, the view shows a single miss.
    if (buff.id == SystemBuffId::Resisted && buff.count > 0) {
        view->performMiss();
        buff.count = 0;
    }
}

void FighterAI::visit(TblDefBuff& buff)
{
    const int dt = BattleManager::GetInstance()->GetLastStep();
    const BattleHint fromSelf{.source = this};

    switch (buff.timeMode) {
    case BuffTimeMode::Once:
        if (buff.charges == 1) {
            AdjustTimerWithBuff(buff);
            TakeEffectFromBuff(buff, true);
            buff.consume(1, fromSelf);
        }
        break;
    case BuffTimeMode::PerRound:
        // The effect is renewed in every step, but the tick and the charge wait for a step after a
        // consumed round. Charges therefore count the unit's rounds, not time.
        if (buff.charges > 0 || buff.persistent) {
            AdjustTimerWithBuff(buff);
            TakeEffectFromBuff(buff, roundConsumed);
            if (roundConsumed)
                buff.consume(1, fromSelf);
        }
        break;
    case BuffTimeMode::Permanent: TakeEffectFromBuff(buff, false); break;
    case BuffTimeMode::OnEnter:
        if (buff.charges > 0)
            TakeEffectFromBuff(buff, false);
        break;
    case BuffTimeMode::AtEnd:
        // Asked before consume takes dt off the buff, while the remaining time is still that of
        // this step's start.
        if (RunsOutNow(buff, dt))
            TakeEffectFromBuff(buff, true);
        buff.consume(dt, fromSelf);
        break;
    default:
        if (isPeriodic(buff.timeMode) || isPulse(buff.timeMode))
            VisitTimedBuff(buff, dt);
        break;
    }
}

void FighterAI::VisitTimedBuff(TblDefBuff& buff, int dt)
{
    if (buff.charges <= 0 && !buff.persistent)
        return;
    const bool pulse = isPulse(buff.timeMode);
    const bool tick = crossesPeriod(buff.charges, dt, pulse ? PulsePeriod(buff) : periodOf(buff.timeMode));

    AdjustTimerWithBuff(buff);
    TakeEffectFromBuff(buff, tick);
    // A pulse goes through consume only when it ticks and merely runs down in between; the
    // periodic modes consume in every step.
    if (tick || !pulse)
        buff.consume(dt, {.source = this});
    else
        buff.runDown(dt);
}
