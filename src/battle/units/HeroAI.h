// A hero in battle: when it attacks, casts, rests, switches, withdraws and dies.
#pragma once

#include "battle/units/EngineFSM.h"
#include "battle/units/FighterAI.h"

#include <array>
#include <memory>

class Hero;

// The order is part of the logic: isCast takes NormalAttack to LeaderSuper as one unbroken range.
// Keep new states out of it unless they are casts with a slot of their own.
enum class HeroState {
    None = -1,
    Ready = 0,
    NormalAttack = 1,
    Skill1 = 2,
    Skill2 = 3,
    Super = 4,
    LeaderSuper = 5,
    Recovery = 6,
    Benched = 7,
    ReviveWait = 8,
    FakeDeath = 9,
    Switching = 10, ///< The leader, while its members change places.
    Withdrawn = 11, ///< A mercenary whose stay is over.
    WaitingForStart = 12,
    Dead = 13,
};

// FighterAI brings the rules shared by fighters, EngineFSM the state and its clock. StepMachine
// joins the two.
class HeroAI final : public FighterAI, public EngineFSM<HeroState> {
public:
    static constexpr UnitKind kKind = UnitKind::Hero;

    HeroAI() : FighterAI(kKind) {}

    /// Null unless there is a view and the actor is a `Hero`. Both must outlive the battle's reset.
    static std::unique_ptr<HeroAI> CreateHeroAIWithData(AIProtocol* unitView, Actor* unitActor);
    bool InitHeroAIWithData(AIProtocol* unitView, Actor* unitActor);

    Hero& hero() const;
    /// How often it has begun the skill of one of the first five slots.
    int GetCastCount(SkillKindIndex slot) const { return castCounts_.at(static_cast<std::size_t>(slot)); }

    Prediction GetPredictState() override;
    int TimeToNextChange() override { return GetPredictState().time; }
    int GetPredictActionMode(int ms) override;
    int GetActionSkillID(SkillInfo& skill) override;

    void SPEffectedWithValue(int value, bool show) override;
    void ConsumeRound() override;
    void resetToIdle() override;

    bool IsReady() const override { return GetState() == HeroState::Ready; }
    bool IsWaitingToRevive() const override { return GetState() == HeroState::ReviveWait; }
    bool IsFakingDeath() const override { return GetState() == HeroState::FakeDeath; }
    bool IsDead() const override { return GetState() == HeroState::Dead; }
    bool IsWithdraw() const override { return GetState() == HeroState::Withdrawn; }
    // A hero waiting to revive still counts as recoverable, unlike one that is dead or faking
    // death.
    bool IsRecoverable() const override { return !IsDead() && !IsFakingDeath(); }
    // True from the moment a super is requested, before its cast begins, until its recovery is
    // over.
    bool IsUsingSuper() const override { return usingSuper_ || superRequest != SuperRequest::None; }
    bool IsSuperEnabled() const override;
    bool IsFullSP() const override;

    using FighterAI::visit;
    void visit(SystemBuff& buff) override;

private:
    void BeginState(HeroState state) override;
    void UpdateState(HeroState state) override;
    void EndState(HeroState state) override;
    void UpdateAllTimer(int scaledStep) override;

    void StepMachine(int realStep, int scaledStep) override { StepState(realStep, scaledStep); }
    // Off the field, a hero does not show its hits.
    bool ShowsHits() const override { return onField; }
    void LandDamage(const Hit& hit, int value) override;
    bool RunsOutNow(const TblDefBuff& buff, int dt) const override;
    int PulsePeriod(const TblDefBuff& buff) const override;

    static HeroState StateAfter(Downfall downfall);
    bool IsSwitchPending() const;
    bool IsFalling() const;
    bool FollowLineup(HeroState state);
    bool FollowSuperRequest(HeroState state);
    void Decide();
    void CastOnEnter(HeroState state);
    void BeginCast(HeroState state);
    void UpdateCast(HeroState state);
    void UpdateWaiting(HeroState state);
    void Die();
    void ClearTimers();
    Prediction PredictFromReady();

    TimedSkill skill1_{SkillKindIndex::Active1};
    TimedSkill skill2_{SkillKindIndex::Active2};
    // Where a benched hero resumes. Never a cast or Recovery once it has been benched, as
    // BeginState turns those into Ready.
    HeroState stateBeforeBench_ = HeroState::Ready;
    // Indexed by SkillKindIndex, so the five slots that slotOf returns must have the values 0 to
    // 4. GetCastCount throws std::out_of_range for others.
    std::array<int, 5> castCounts_{};
    // Extra wait between the end of the casting time and the effect of a leader super; 0 when the
    // hero has no transformation to play.
    int transformTime_ = 0;
    // False during set-up, which lets Die recognise a hero that entered the battle dead.
    bool initialized_ = false;
    // Set by a Combo buff in visit and used up by Decide, which then attacks without needing a
    // round.
    bool comboAttackQueued_ = false;
};
