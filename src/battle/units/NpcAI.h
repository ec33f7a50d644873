// A stage enemy in battle: a fighter without SP or a bench, whose super skill runs on a timer.
#pragma once

#include "battle/units/EngineFSM.h"
#include "battle/units/FighterAI.h"

#include <memory>

class Npc;

// The states exclude one another, and the queries of NpcAI each compare GetState() with a single
// value. A unit in ReviveWait or FakeDeath therefore does not count as dead, nor one in
// WaitingForStart as ready.
enum class NpcState {
    None = -1,
    Ready = 0,
    NormalAttack = 1,
    Skill1 = 2,
    Skill2 = 3,
    Super = 4,
    Recovery = 5,
    ReviveWait = 6,
    FakeDeath = 7,
    Withdrawn = 8, ///< Never entered by the NPC itself.
    WaitingForStart = 9,
    Dead = 10,
};

class NpcAI final : public FighterAI, public EngineFSM<NpcState> {
public:
    static constexpr UnitKind kKind = UnitKind::Npc;

    NpcAI() : FighterAI(kKind) {}

    /// Null unless there is a view and the actor is an `Npc`. Both must outlive the battle's reset.
    static std::unique_ptr<NpcAI> CreateNpcAIWithData(AIProtocol* unitView, Actor* unitActor);
    bool InitNpcAIWithData(AIProtocol* unitView, Actor* unitActor);

    Npc& npc() const;
    bool IsBoss() const;

    /// Whole rounds until the skill's cooldown has run, for the boss bar and the speech bubbles.
    int RoundsForSkill1() const { return RoundsFor(skill1_); }
    int RoundsForSkill2() const { return RoundsFor(skill2_); }
    int RoundsForSuper1() const { return RoundsFor(super_); }

    Prediction GetPredictState() override;
    // Works out a whole prediction and keeps only its time, so a caller that needs the other parts
    // too should ask GetPredictState() once.
    int TimeToNextChange() override { return GetPredictState().time; }
    int GetPredictActionMode(int ms) override;
    int GetActionSkillID(SkillInfo& skill) override { return skill.skillId(); }

    // Changes of SP are swallowed, in keeping with IsFullSP and IsSuperEnabled, which answer false
    // in every state.
    void SPEffectedWithValue(int, bool) override {}
    void ConsumeRound() override;
    void resetToIdle() override;

    bool IsReady() const override { return GetState() == NpcState::Ready; }
    bool IsWaitingToRevive() const override { return GetState() == NpcState::ReviveWait; }
    bool IsFakingDeath() const override { return GetState() == NpcState::FakeDeath; }
    bool IsDead() const override { return GetState() == NpcState::Dead; }
    bool IsWithdraw() const override { return GetState() == NpcState::Withdrawn; }
    bool IsRecoverable() const override { return false; }
    // Answers from a flag and not from NpcState::Super, so a change of state does not by itself
    // change the answer.
    bool IsUsingSuper() const override { return usingSuper_; }
    bool IsSuperEnabled() const override { return false; }
    bool IsFullSP() const override { return false; }

private:
    void BeginState(NpcState state) override;
    void UpdateState(NpcState state) override;
    void EndState(NpcState state) override;
    void UpdateAllTimer(int scaledStep) override;

    // Both steps are plain ints, so swapping them would still compile; the real step goes first,
    // the scaled one second.
    void StepMachine(int realStep, int scaledStep) override { StepState(realStep, scaledStep); }
    bool ShowsHits() const override { return true; }
    void OnHealed(int amount) override;
    void AbsorbSpecially(const Hit& hit) override;
    void LandDamage(const Hit& hit, int value) override;
    void AfterDamage() override;
    bool RunsOutNow(const TblDefBuff& buff, int dt) const override;
    int PulsePeriod(const TblDefBuff& buff) const override;

    int RoundsFor(const TimedSkill& skill) const;
    NpcState OnEnterCast() const;
    void Fall();
    void Decide();
    void BeginCast(NpcState state);
    void UpdateCast(NpcState state);
    void UpdateWaiting(NpcState state);
    void Die();
    void ClearTimers();
    Prediction PredictFromReady() const;

    // Each skill has a timer object of its own, tagged with its kind. The three public round
    // counts read these same objects, so they follow any change to a timer at once.
    TimedSkill skill1_{SkillKindIndex::Active1};
    TimedSkill skill2_{SkillKindIndex::Active2};
    TimedSkill super_{SkillKindIndex::Super};
};
