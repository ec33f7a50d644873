// What heroes and NPCs have in common: their clocks, their buffs, and the road of a hit through those buffs.
#pragma once

#include "battle/units/BattleUnitProtocol.h"
#include "data/hero/SkillInfo.h"

class FighterAI : public BattleUnitProtocol {
public:
    void Update(int dt) final;

    void HPEffectedWithValue(BattleHint hint, int sourceId, EHitSourceType sourceType, bool critical) final;
    void AttackMissed(BattleHint hint, bool critical) final;
    void AttackDodged(BattleHint hint, bool critical) final;

    virtual bool IsReady() const = 0;
    virtual bool IsWaitingToRevive() const = 0;
    virtual bool IsFakingDeath() const = 0;

    bool IsHealthy() const final;
    bool IsDisabled() const final;
    bool IsInvulnerable() const final { return IsDead() || IsWaitingToRevive(); }
    bool IsSilenced() const final;
    bool IsMoving(int ms) final;

    bool IsHavingBuff(std::initializer_list<BuffKind> kinds) const final;
    std::vector<TblDefBuff*> GetShownBuffs(int max) const final;
    SystemBuff* GetSystemBuff(SystemBuffId id) const final;
    int GetTotalBuffCount() const final;

    void TakeEffectFromBuff(TblDefBuff& buff, bool tick);
    void AdjustTimerWithBuff(const TblDefBuff& buff);

    void visit(TblDefBuff& buff) final;
    void visit(SystemBuff& buff) override;
    void visit(BuffManager&) final {}

protected:
    /// Every timer starts here, so that the first blows fall soon after the start.
    static constexpr int kHeadStart = 2000;
    /// The prediction of a unit that waits for something it cannot time.
    static constexpr int kIdleTime = 1000;
    /// A first perform factor that means "once, as the fight starts".
    static constexpr int kCastOnEnter = 255;

    /// A skill that is cast whenever its cooldown has run.
    struct TimedSkill {
        SkillKindIndex slot;
        int timer = kHeadStart; ///< Scaled milliseconds since the last cast.
        bool repeating = true;  ///< False while the first cast, which has a cooldown of its own, is to come.
        bool onEnter = false;

        void configure(int firstFactor);
        void restart();
    };

    /// Where a unit at 0 HP goes.
    enum class Downfall { ReviveWait, FakeDeath, Death };

    struct Hit {
        BattleHint hint;
        int sourceId;
        EHitSourceType sourceType;
        bool critical;
    };

    using BattleUnitProtocol::BattleUnitProtocol;

    // Where the two kinds differ.
    virtual void StepMachine(int realStep, int scaledStep) = 0;
    /// False while the unit is out of sight.
    virtual bool ShowsHits() const = 0;
    virtual void OnHealed(int /*amount*/) {}
    /// Lets buffs of the unit's own kind absorb the damage in progress.
    virtual void AbsorbSpecially(const Hit&) {}
    /// Takes the final damage off the HP and shows it.
    virtual void LandDamage(const Hit& hit, int value) = 0;
    virtual void AfterDamage() {}
    virtual bool RunsOutNow(const TblDefBuff& buff, int dt) const = 0;
    virtual int PulsePeriod(const TblDefBuff& buff) const = 0;

    // Clocks.
    void AdvanceAttackTimer(int scaledStep);
    void ShowAttackTimer();
    void RecomputeTimeScale();
    int TimeToNextRound() const;
    int AttackInterval() const;
    SkillInfo& Skill(SkillKindIndex slot) const;
    int Cooldown(const TimedSkill& skill) const;
    /// How long ago the cooldown ran out; negative while it runs.
    int Overdue(const TimedSkill& skill) const;
    bool IsDue(const TimedSkill& skill) const;
    /// Whether a unit that waited for the start may go.
    static bool HasFightBegun();

    // States.
    Downfall ForeseeDownfall() const;
    Downfall BeginDownfall();
    void BeginIdling();
    void BeginRecovery();
    /// Picks the targets of a skill and returns their views.
    ViewList Aim(SkillKindIndex slot);
    /// Sets the action mode and returns the id to act with.
    int AdoptSkill(SkillKindIndex slot);
    void QueueEvent(SystemBuffId event);

    // Buffs.
    void TakeEffects(std::initializer_list<BuffKind> kinds);
    void EndBuffsOfTheFallen();
    /// Hands an SP gain to the buffs that feed on it; false when there are none.
    bool FeedSpBuffs(int amount);
    /// What the view is told when a buff absorbs a hit whole.
    struct Absorption {
        bool showZero = false;
        bool showImmunity = false;
    };
    void Absorb(const Hit& hit, BuffKind kind, Absorption shown);
    void LoseHp(int amount);

    int attackTimer_ = kHeadStart; ///< Scaled milliseconds towards the next round.
    bool usingSuper_ = false;
    bool enterDone_ = false; ///< An on-enter skill is under way.

private:
    void TakeHeal(const Hit& hit);
    void TakeDamage(const Hit& hit);
    void FilterDamage(const Hit& hit);
    void ReactToDamage(const Hit& hit, bool wasAlive);
    void VisitTimedBuff(TblDefBuff& buff, int dt);

    int scaledRemainder_ = 0; ///< Thousandths of a scaled millisecond.
};

/// The unit as a hero or an NPC; null for an empty seat.
inline FighterAI* asFighter(BattleUnitProtocol* unit)
{
    return unit && unit->kind() != UnitKind::Dummy ? static_cast<FighterAI*>(unit) : nullptr;
}
