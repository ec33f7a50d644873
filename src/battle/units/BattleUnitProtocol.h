// One seat of a fight, as the battle manager, the skills and the buffs see it: a hero, an NPC or nobody.
#pragma once

#include "battle/AIProtocol.h"
#include "battle/BattleTypes.h"
#include "battle/buffs/BuffTypes.h"
#include "battle/buffs/BuffVisitorProtocol.h"

#include <functional>
#include <initializer_list>
#include <memory>

class Actor;
class SkillInfo;

enum class UnitKind { Hero, Npc, Dummy };
enum class SuperRequest { None = 0, Super = 1, LeaderSuper = 2 };

/// How a fake death is to end, once its guard buff has decided.
enum class FakeDeathEnd { Undecided, Revive, Die };

class BattleUnitProtocol : public BuffVisitorProtocol {
public:
    BattleUnitProtocol(const BattleUnitProtocol&) = delete;
    BattleUnitProtocol& operator=(const BattleUnitProtocol&) = delete;

    UnitKind kind() const { return kind_; }
    /// Expires with the unit, for the view that outlives it.
    std::weak_ptr<const void> lifetime() const { return lifetime_; }

    /// Advances the unit by one step of the battle clock.
    virtual void Update(int dt) = 0;
    /// Milliseconds until the unit expects to change state; 0 or less says nothing.
    virtual int TimeToNextChange() = 0;

    virtual void HPEffectedWithValue(BattleHint hint, int sourceId, EHitSourceType sourceType, bool critical) = 0;
    virtual void SPEffectedWithValue(int value, bool show) = 0;
    virtual void AttackMissed(BattleHint hint, bool critical) = 0;
    virtual void AttackDodged(BattleHint hint, bool critical) = 0;

    virtual bool IsDead() const = 0;
    /// Above 30% of its HP, or at 0: nobody is rotated out for being dead.
    virtual bool IsHealthy() const = 0;
    virtual bool IsWithdraw() const = 0;
    virtual bool IsSuperEnabled() const = 0;
    virtual bool IsDisabled() const = 0;
    virtual bool IsInvulnerable() const = 0;
    virtual bool IsSilenced() const = 0;
    virtual bool IsUsingSuper() const = 0;
    virtual bool IsFullSP() const = 0;
    virtual bool IsRecoverable() const = 0;
    /// Whether it will be away from its cell, in a melee skill, `ms` from now.
    virtual bool IsMoving(int ms) = 0;

    /// True for a buff of any of the kinds.
    virtual bool IsHavingBuff(std::initializer_list<BuffKind> kinds) const = 0;
    virtual std::vector<TblDefBuff*> GetShownBuffs(int max) const = 0;
    virtual SystemBuff* GetSystemBuff(SystemBuffId id) const = 0;
    virtual int GetTotalBuffCount() const = 0;

    virtual int GetActionSkillID(SkillInfo& skill) = 0;
    virtual int GetPredictActionMode(int ms) = 0;

    virtual void ConsumeRound();
    /// Returns to the ready state at once, with every timer at 0.
    virtual void resetToIdle() {}

    bool isRoundComsumable() const { return !roundConsumed && rounds >= 1; }
    /// A busy unit lets its rounds lapse, one an update, so that they do not pile up.
    void ByPassRound();
    /// The super button.
    void HandleUserPressEvent();
    ViewList SelectPerfomeTarget() const;

    // Borrowed, and null in an empty seat.
    AIProtocol* view = nullptr;
    Actor* actor = nullptr;

    // Its place in the fight, given by the battle manager.
    BattleCamp camp = BattleCamp::None;
    ECampGrid cell = ECampGrid::None;
    bool leader = false;
    bool onField = false;
    bool autoSuper = false; ///< Presses its own super button.
    bool mercenary = false;
    int mercenaryStay = 0; ///< Milliseconds.
    std::function<void(BattleUnitProtocol&)> enterSuperRegion;
    std::function<void(BattleUnitProtocol&)> leaveSuperRegion;
    std::function<UnitList()> allies;
    std::function<UnitList()> enemies;
    std::function<UnitList()> ownBackups;
    std::function<UnitList()> enemyBackups;

    // The current action.
    std::function<UnitList(BattleUnitProtocol&)> targetRule;
    UnitList targets;
    /// Queues the action's hits and returns the recovery time.
    std::function<int(BattleUnitProtocol&)> effect;
    int actionMode = 0;
    int castingTime = 0;
    int recoveryTime = 0;
    SuperRequest superRequest = SuperRequest::None;

    // One round is earned in every attack interval, and every ordinary action costs one.
    int rounds = 0;
    bool roundConsumed = false; ///< In the latest update.

    // What hits and buffs do to it.
    BattleHint damageInProgress; ///< The hit that is landing, for buffs to change.
    int timeScale = kPerMille;
    bool heavyHit = false; ///< Cuts the current action short in the next update.
    EInterruptKind interruptKind = EInterruptKind::KnockedBack;
    bool reviveArmed = false;
    FakeDeathEnd fakeDeathEnd = FakeDeathEnd::Undecided;

protected:
    explicit BattleUnitProtocol(UnitKind kind) : kind_(kind) {}

private:
    UnitKind kind_;
    std::shared_ptr<const void> lifetime_ = std::make_shared<char>();
};

/// `instanceof<HeroAI>(unit)`; false for no unit.
template <class Unit>
bool instanceof (const BattleUnitProtocol* unit)
{
    return unit && unit->kind() == Unit::kKind;
}

/// The unit as a `HeroAI` or an `NpcAI`, or null when it is something else.
template <class Unit>
Unit* unitAs(BattleUnitProtocol* unit)
{
    return instanceof <Unit>(unit) ? static_cast<Unit*>(unit) : nullptr;
}
