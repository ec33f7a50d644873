/*
 * Drives a hero through battle as a state machine. On each update UpdateState looks first for a
 * fall to 0 HP, then for a change of lineup, then for a requested super, and only then lets the
 * current state act: Decide picks a cast from Ready, UpdateCast lands it, and UpdateWaiting sees
 * to the other states. BeginState and EndState hold the work tied to entering and leaving a state,
 * such as consuming a round, telling the view and dropping a super request. GetPredictState
 * answers what comes next and when without changing state, so a new rule in Decide or UpdateState
 * usually needs its counterpart there.
 */
#include "battle/units/HeroAI.h"

#include "battle/BattleManager.h"
#include "battle/BattleRand.h"
#include "battle/BattleTables.h"
#include "battle/buffs/SystemBuff.h"
#include "battle/buffs/TblDefBuff.h"
#include "battle/skills/ActionEffectSelector.h"
#include "data/hero/Hero.h"
#include "data/rules/RuleChecks.h"

#include <utility>

namespace {

constexpr int kSpPerRound = 100;

BattleManager& battle()
{
    return *BattleManager::GetInstance();
}

// Relies on the numeric order of HeroState, where the five casts run from 1 to 5 without a gap. A
// state inserted among them would count as a cast.
constexpr bool isCast(HeroState state)
{
    return state >= HeroState::NormalAttack && state <= HeroState::LeaderSuper;
}

constexpr bool isSuper(HeroState state)
{
    return state == HeroState::Super || state == HeroState::LeaderSuper;
}

// Any state that is not listed falls to the normal attack slot, so callers make sure that they
// hold a cast before asking.
constexpr SkillKindIndex slotOf(HeroState cast)
{
    switch (cast) {
    case HeroState::Skill1: return SkillKindIndex::Active1;
    case HeroState::Skill2: return SkillKindIndex::Active2;
    case HeroState::Super: return SkillKindIndex::Super;
    case HeroState::LeaderSuper: return SkillKindIndex::LeaderSuper;
    default: return SkillKindIndex::NormalAttack;
    }
}

// None would come out as Super here, so both callers rule it out first.
constexpr HeroState castOf(SuperRequest request)
{
    return request == SuperRequest::LeaderSuper ? HeroState::LeaderSuper : HeroState::Super;
}

} // namespace

std::unique_ptr<HeroAI> HeroAI::CreateHeroAIWithData(AIProtocol* unitView, Actor* unitActor)
{
    auto unit = std::make_unique<HeroAI>();
    return unit->InitHeroAIWithData(unitView, unitActor) ? std::move(unit) : nullptr;
}

// Refuses a missing view or an actor that is not a Hero before storing either pointer. Skills that
// are not enabled stay unconfigured.
bool HeroAI::InitHeroAIWithData(AIProtocol* unitView, Actor* unitActor)
{
    if (!unitView || ! instanceof <Hero>(unitActor))
        return false;
    view = unitView;
    actor = unitActor;

    for (TimedSkill* timed : {&skill1_, &skill2_})
        if (const SkillInfo& skill = Skill(timed->slot); skill.IsEnable())
            timed->configure(skill.record()->firstPerformFactor);

    // The order matters: a hero that comes in with 0 HP is dead at once and never registers an
    // on-enter skill. One that has such a skill starts in Ready, since WaitingForStart would hold
    // the cast back until the fight has begun.
    if (actor->GetNowHp() == 0) {
        SetState(HeroState::Dead);
    } else if (skill1_.onEnter || skill2_.onEnter) {
        battle().RegisterEnterSkill(*this);
        SetState(HeroState::Ready);
    } else {
        SetState(HeroState::WaitingForStart);
    }
    // Set only after the first state is chosen, because Die reads it to tell a hero that was dead
    // from the outset from one that falls in battle.
    initialized_ = true;
    return true;
}

// The unchecked cast rests on the type test in InitHeroAIWithData, so this must not be called
// before that has succeeded.
Hero& HeroAI::hero() const
{
    return *static_cast<Hero*>(actor);
}

bool HeroAI::IsFullSP() const
{
    return hero().GetNowSp() == hero().GetMaxSp();
}

bool HeroAI::IsSuperEnabled() const
{
    if (superRequest != SuperRequest::None || GetState() == HeroState::Super)
        return false;
    if (IsDisabled() || IsSilenced() || IsInvulnerable())
        return false;
    // The whole fight waits for a requested super, so a hero that could never cast it may not ask.
    if (actor->GetNowHp() == 0 || !onField || (!leader && IsSwitchPending()))
        return false;
    // A full bar is enough for any hero. A leader may also ask with kSuperSp or more, short of
    // full, unless it is already in its leader super.
    return IsFullSP() || (leader && hero().GetNowSp() >= kSuperSp && GetState() != HeroState::LeaderSuper);
}

bool HeroAI::IsSwitchPending() const
{
    return battle().IsSwitchMode(*this);
}

/// At 0 HP, and not yet in a state that allows it.
bool HeroAI::IsFalling() const
{
    return actor->GetNowHp() == 0 && GetState() != HeroState::Benched && !IsWaitingToRevive() && !IsFakingDeath() &&
           !IsDead();
}

// Shared by UpdateState and GetPredictState, so the fall that is foretold and the fall that
// happens map to the same states.
HeroState HeroAI::StateAfter(Downfall downfall)
{
    switch (downfall) {
    case Downfall::ReviveWait: return HeroState::ReviveWait;
    case Downfall::FakeDeath: return HeroState::FakeDeath;
    default: return HeroState::Dead;
    }
}

// May switch the passed skill over to its linked one before reading the id, so the call can leave
// a mark on the skill. Without a linked id (0), or in the front row with no Combo buff, the skill
// stays as it is.
int HeroAI::GetActionSkillID(SkillInfo& skill)
{
    // A melee attack has a ranged variant for the back row and for combos.
    const bool hasVariant =
        skill.slot() == SkillKindIndex::NormalAttack && isMovingMode(skill.performMode()) && skill.linkedSkillId() != 0;
    if (hasVariant && (!isFrontRow(cell) || GetSystemBuff(SystemBuffId::Combo)))
        skill.useLinkedSkill();
    return skill.currentSkillId();
}

// HP, SP and rounds

void HeroAI::LandDamage(const Hit& hit, int value)
{
    LoseHp(value);
    view->performHPChange(value, hit.hint.resistance, hit.critical);
    view->performHit(hit.sourceType, hit.sourceId, EHitKind::Damage);
}

void HeroAI::SPEffectedWithValue(int value, bool show)
{
    // Added up in 64 bits so that a loss can go below zero before it is clamped: 50 SP with a
    // value of -80 gives -30, which is stored as 0.
    const std::int64_t sp = std::int64_t{hero().GetNowSp()} + value;
    if (value < 0) {
        // A gain is offered to FeedSpBuffs first; if that returns true, the hero's own SP stays
        // put and nothing is shown. Otherwise the sum is capped at the maximum, while the view
        // still gets the full value. Losses are not shown, whatever `show` says.
        hero().SetNowSp(static_cast<std::uint32_t>(std::max<std::int64_t>(sp, 0)));
    } else if (value > 0 && !FeedSpBuffs(value)) {
        hero().SetNowSp(static_cast<std::uint32_t>(std::min<std::int64_t>(sp, hero().GetMaxSp())));
        if (show)
            view->performSPChange(value);
    }
}

void HeroAI::ConsumeRound()
{
    // A round pays differently by place: on the field it brings a fixed 100 SP, unshown, and off
    // the field the actor's own rest values for HP and SP. While a switch is pending, a hero off
    // the field gets neither. The dead and those faking death recover nothing.
    if (IsRecoverable()) {
        if (onField) {
            SPEffectedWithValue(kSpPerRound, false);
        } else if (!IsSwitchPending()) {
            const BattleHint rest{.value = static_cast<int>(actor->GetRestHpRecover()), .source = this};
            HPEffectedWithValue(rest, 0, EHitSourceType::Buff, false);
            SPEffectedWithValue(static_cast<int>(actor->GetRestSpRecover()), true);
        }
    }
    FighterAI::ConsumeRound();
}

void HeroAI::resetToIdle()
{
    JumpToState(HeroState::Ready);
    ClearTimers();
}

// Used both by a reset and on leaving ReviveWait, so a revived hero carries over no rounds and no
// skill progress from before its fall.
void HeroAI::ClearTimers()
{
    attackTimer_ = 0;
    rounds = 0;
    skill1_.timer = 0;
    skill2_.timer = 0;
}

void HeroAI::UpdateAllTimer(int scaledStep)
{
    AdvanceAttackTimer(scaledStep);
    for (TimedSkill* timed : {&skill1_, &skill2_})
        timed->timer = saturatingAdd(timed->timer, scaledStep);
}

// Buffs

void HeroAI::visit(SystemBuff& buff)
{
    FighterAI::visit(buff);
    // The combo earns an extra attack only if a normal attack was coming next anyway. The count is
    // zeroed even when nothing is queued, so a combo that comes at the wrong moment is lost rather
    // than saved.
    if (buff.id == SystemBuffId::Combo && buff.count > 0) {
        if (IsReady() && GetPredictState().state == HeroState::NormalAttack && rounds >= 0)
            comboAttackQueued_ = true;
        buff.count = 0;
    }
}

bool HeroAI::RunsOutNow(const TblDefBuff& buff, int dt) const
{
    // A totem's charges stand in for the buff's own. Zero does not count as running out: with dt
    // 50, 30 charges left gives true, 80 gives false and 0 gives false.
    const int remaining = buff.totem ? buff.totem->charges : buff.charges;
    return remaining > 0 && remaining <= dt;
}

int HeroAI::PulsePeriod(const TblDefBuff& buff) const
{
    // In PulseEachStep mode the charges themselves serve as the period; other modes take theirs
    // from the table.
    return buff.timeMode == BuffTimeMode::PulseEachStep ? buff.charges : periodOf(buff.timeMode);
}

// The state machine

void HeroAI::UpdateState(HeroState state)
{
    if (IsDead())
        return;
    // Tested before anything else, so neither a switch nor a waiting super can move a hero at 0 HP
    // into a state meant for the living.
    if (IsFalling()) {
        SetState(StateAfter(BeginDownfall()));
        return;
    }
    ShowAttackTimer();
    if (FollowLineup(state) || FollowSuperRequest(state))
        return;

    if (state == HeroState::Ready)
        Decide();
    else if (isCast(state))
        UpdateCast(state);
    else
        UpdateWaiting(state);
}

/// Steps aside for a switch, or onto the bench; true when the state changed.
bool HeroAI::FollowLineup(HeroState state)
{
    const bool switching = IsSwitchPending();
    // A leader never goes to the bench: it waits in Switching, and when reviving or faking death
    // it stays in that state.
    if (leader) {
        if (!switching || IsWaitingToRevive() || IsFakingDeath() || state == HeroState::Switching)
            return false;
        SetState(HeroState::Switching);
        return true;
    }

    if (state == HeroState::Benched || (onField && !switching))
        return false;
    // The state is noted before SetState, because BeginState may then rewrite it to Ready. A hero
    // that is off the field without a switch going on is benched too, but keeps the noted state as
    // it was.
    if (switching) {
        stateBeforeBench_ = state;
        onField = false;
    }
    SetState(HeroState::Benched);
    return true;
}

bool HeroAI::FollowSuperRequest(HeroState state)
{
    // A request is not dropped here when it can't be followed yet. It waits out silence or the
    // leader's Switching and is tried again on a later update.
    if (superRequest == SuperRequest::None || state == castOf(superRequest) || state == HeroState::Switching ||
        state == HeroState::Benched || IsSilenced())
        return false;
    SetState(castOf(superRequest));
    return true;
}

void HeroAI::Decide()
{
    const auto isReady = [this](const TimedSkill& timed) { return IsDue(timed) && Skill(timed.slot).IsEnable(); };
    const bool silenced = IsSilenced();
    const std::uint32_t autoSp = leader ? kLeaderSuperSp : kSuperSp;

    // The chain is in order of priority, and one branch at most is taken per update. On-enter
    // skills come before a mercenary's withdrawal, and a queued combo attack goes out without
    // asking for a round.
    if (skill2_.onEnter) {
        CastOnEnter(HeroState::Skill2);
    } else if (skill1_.onEnter) {
        CastOnEnter(HeroState::Skill1);
    } else if (mercenary && mercenaryStay <= 0) {
        SetState(HeroState::Withdrawn);
    } else if (silenced && isRoundComsumable()) {
        SetState(HeroState::NormalAttack);
    } else if (autoSuper && !silenced && hero().GetNowSp() == autoSp) {
        HandleUserPressEvent();
    } else if (comboAttackQueued_) {
        SetState(HeroState::NormalAttack);
        comboAttackQueued_ = false;
    } else if (isRoundComsumable()) {
        // Skill 2 wins when both skills are due. The normal attack fills each round for which
        // neither is due and enabled.
        SetState(isReady(skill2_) ? HeroState::Skill2 : isReady(skill1_) ? HeroState::Skill1 : HeroState::NormalAttack);
    }
}

/// Only the best on-enter skill is cast, and its round is a gift.
void HeroAI::CastOnEnter(HeroState state)
{
    // The round is added before the state change because BeginCast will call ConsumeRound for this
    // cast.
    ++rounds;
    SetState(state);
    skill1_.onEnter = false;
    skill2_.onEnter = false;
    enterDone_ = true;
}

void HeroAI::UpdateCast(HeroState state)
{
    // A heavy hit breaks the cast only within the casting time; the transformation that follows
    // can't be broken that way. With a casting time of 400 and a transformation of 300, a heavy
    // hit at 399 returns the hero to Ready, one at 500 does nothing here, and the effect lands
    // from 700 on.
    const int transformTime = state == HeroState::LeaderSuper ? transformTime_ : 0;
    if (timeInState() < castingTime) {
        if (heavyHit)
            SetState(HeroState::Ready);
    } else if (timeInState() >= castingTime + transformTime) {
        ActionEffectSelector::SelectActionEffect(Skill(slotOf(state)), *this);
        SetState(HeroState::Recovery);
    }
}

void HeroAI::UpdateWaiting(HeroState state)
{
    switch (state) {
    case HeroState::Recovery:
        if (heavyHit || timeInState() >= recoveryTime)
            SetState(HeroState::Ready);
        else
            ByPassRound();
        break;
    case HeroState::Benched:
        // Back on the field, the hero takes up the state it left, and the note is reset to Ready
        // for the next time.
        if (onField) {
            SetState(stateBeforeBench_);
            stateBeforeBench_ = HeroState::Ready;
        }
        ByPassRound();
        break;
    case HeroState::ReviveWait:
        if (reviveArmed && timeInState() >= recoveryTime)
            SetState(HeroState::Ready);
        ByPassRound();
        break;
    case HeroState::FakeDeath:
        // Taking the decision also resets it to Undecided, so an answer is used once and can't end
        // a later fake death.
        if (const FakeDeathEnd end = std::exchange(fakeDeathEnd, FakeDeathEnd::Undecided);
            end != FakeDeathEnd::Undecided)
            SetState(end == FakeDeathEnd::Revive ? HeroState::ReviveWait : HeroState::Dead);
        ByPassRound();
        break;
    case HeroState::Switching:
        if (IsSwitchPending())
            ByPassRound();
        else
            SetState(HeroState::Ready);
        break;
    case HeroState::WaitingForStart:
        if (HasFightBegun())
            SetState(HeroState::Ready);
        break;
    default: break;
    }
}

void HeroAI::BeginState(HeroState state)
{
    // Cleared ahead of the switch so that BeginCast can set it again for a super. The flag thus
    // lasts through the super and its recovery, and no further.
    if (state != HeroState::Recovery)
        usingSuper_ = false;
    // A request that outlived the hero's place on the field would hold the super region open for ever.
    if (state == HeroState::Benched || IsWaitingToRevive() || IsFakingDeath() || IsDead())
        superRequest = SuperRequest::None;

    switch (state) {
    case HeroState::Ready:
    case HeroState::WaitingForStart: BeginIdling(); break;
    case HeroState::NormalAttack:
    case HeroState::Skill1:
    case HeroState::Skill2:
    case HeroState::Super:
    case HeroState::LeaderSuper: BeginCast(state); break;
    case HeroState::Recovery: BeginRecovery(); break;
    case HeroState::Benched:
        // A cast or recovery can't be resumed halfway after the bench, since its timing is gone,
        // so the hero will come back in Ready instead.
        if (isCast(stateBeforeBench_) || stateBeforeBench_ == HeroState::Recovery)
            stateBeforeBench_ = HeroState::Ready;
        QueueEvent(SystemBuffId::Resting);
        break;
    case HeroState::ReviveWait:
    case HeroState::FakeDeath: EndBuffsOfTheFallen(); break;
    case HeroState::Switching: QueueEvent(SystemBuffId::Switching); break;
    case HeroState::Withdrawn:
        view->performWithdraw();
        EndBuffsOfTheFallen();
        break;
    case HeroState::Dead: Die(); break;
    case HeroState::None: break;
    }
}

void HeroAI::BeginCast(HeroState state)
{
    const SkillKindIndex slot = slotOf(state);
    ++castCounts_[static_cast<std::size_t>(slot)];
    const ViewList targetViews = Aim(slot);

    const auto draw = [] { return static_cast<int>(BattleRand()); };
    // The transformation happens only on a leader super cast outside super form, and only if the
    // draw allows it. Later leader supers in that form are shown as plain attacks.
    if (state == HeroState::LeaderSuper && !hero().GetSuperFormMode() && RandSuperFormMode(&hero(), draw)) {
        hero().SetSuperFormMode(true); // which refills the slot
        transformTime_ = Skill(slot).secondRtWord();
        view->performTransform(AdoptSkill(slot), targetViews);
    } else {
        view->performAttack(AdoptSkill(slot), targetViews, false);
    }

    // A super passes its round by, where other casts consume theirs and so earn SP through
    // ConsumeRound. A timed skill also restarts its timer here.
    if (isSuper(state)) {
        ByPassRound();
        usingSuper_ = true;
    } else {
        ConsumeRound();
        if (state != HeroState::NormalAttack)
            (state == HeroState::Skill1 ? skill1_ : skill2_).restart();
    }
    // Read last, because entering super form may have put another skill into the slot.
    castingTime = Skill(slot).getCastingTime();
}

void HeroAI::Die()
{
    // The first argument is true only for a hero that was already at 0 HP when it was set up.
    view->performDeath(!initialized_, {LootDrop{}});
    hero().SetSuperFormMode(false);
    actor->SetNowHp(0);
    ByPassRound();
    EndBuffsOfTheFallen();
}

void HeroAI::EndState(HeroState state)
{
    // A switch cuts the state short without showing an interruption. It also leaves superRequest
    // alone, so a leader whose super was broken off can begin it anew after Switching.
    if (IsSwitchPending()) {
        battle().CancelMeleeBattleActions(*this);
        return;
    }

    const bool yieldsToSuper = superRequest != SuperRequest::None;
    switch (state) {
    case HeroState::NormalAttack:
    case HeroState::Skill1:
    case HeroState::Skill2:
        // Shown only when the cast ended before its casting time, and not when the hero's own
        // super takes over, since that is no interruption from outside.
        if (timeInState() < castingTime && !yieldsToSuper)
            view->performInterrupted(interruptKind);
        break;
    case HeroState::Super:
    case HeroState::LeaderSuper:
        if (timeInState() < castingTime)
            view->performInterrupted(interruptKind);
        superRequest = SuperRequest::None;
        if (state == HeroState::LeaderSuper)
            transformTime_ = 0;
        break;
    case HeroState::Recovery:
        if (timeInState() >= recoveryTime)
            break;
        // Recovery cut short by a super cancels just the melee actions, so the others can play on.
        // Any other early end stops them all.
        if (yieldsToSuper) {
            battle().CancelMeleeBattleActions(*this);
        } else {
            view->performInterrupted(interruptKind);
            battle().StopAllBattleActions(*this);
        }
        break;
    case HeroState::Benched: QueueEvent(SystemBuffId::EndResting); break;
    case HeroState::ReviveWait: ClearTimers(); break;
    case HeroState::Switching: QueueEvent(SystemBuffId::EndSwitching); break;
    default: break;
    }
}

// Prediction

HeroAI::Prediction HeroAI::GetPredictState()
{
    const HeroState state = GetState();
    if (IsDisabled())
        return {kIdleTime, HeroState::Ready};
    // Uses ForeseeDownfall where UpdateState calls BeginDownfall, since asking for a prediction
    // must not start the fall. A time of 1 stands for a change that is due at once.
    if (IsFalling())
        return {1, StateAfter(ForeseeDownfall())};
    if (superRequest != SuperRequest::None && !isSuper(state))
        return {1, castOf(superRequest)};
    if (autoSuper && IsReady() && IsFullSP() && !battle().IsSuperRegionActive())
        return {1, leader ? HeroState::LeaderSuper : HeroState::Super};

    RecomputeTimeScale();
    // Follows the rule in UpdateCast and UpdateWaiting that a heavy hit sends the hero back to
    // Ready.
    if (heavyHit && (isCast(state) || state == HeroState::Recovery))
        return {1, HeroState::Ready};
    if (isCast(state))
        return {std::max(0, castingTime - timeInState()), HeroState::Recovery};

    switch (state) {
    case HeroState::Ready: return PredictFromReady();
    case HeroState::Recovery:
        if (isRoundComsumable())
            return {1, HeroState::Recovery};
        return {saturatingAdd(recoveryTime, -timeInState()), HeroState::Ready};
    case HeroState::Benched:
    case HeroState::ReviveWait:
    case HeroState::Dead: return {kIdleTime, state};
    case HeroState::Switching: return {battle().GetSwitchTimer(camp), HeroState::Ready};
    case HeroState::WaitingForStart: return {HasFightBegun() ? 1 : kIdleTime, HeroState::Ready};
    default: return {kIdleTime, HeroState::Ready};
    }
}

HeroAI::Prediction HeroAI::PredictFromReady()
{
    // These three don't wait for a round, so they are due at once, just as Decide casts them
    // without checking for one.
    if (comboAttackQueued_)
        return {1, HeroState::NormalAttack};
    if (skill2_.onEnter)
        return {1, HeroState::Skill2};
    if (skill1_.onEnter)
        return {1, HeroState::Skill1};

    const bool hasRound = isRoundComsumable();
    const int time = hasRound ? 1 : TimeToNextRound();
    const int margin = hasRound ? 0 : time;
    if (Overdue(skill2_) >= margin)
        return {time, HeroState::Skill2};
    return {time, Overdue(skill1_) >= margin ? HeroState::Skill1 : HeroState::NormalAttack};
}

int HeroAI::GetPredictActionMode(int ms)
{
    // The coming cast counts only if it starts strictly before `ms`; at exactly `ms` the current
    // mode still holds.
    const Prediction next = GetPredictState();
    if (next.time >= ms || !isCast(next.state))
        return actionMode;
    return performModeOf(GetActionSkillID(Skill(slotOf(next.state))));
}
