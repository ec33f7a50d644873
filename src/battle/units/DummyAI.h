// The placeholder in a seat without a fighter: dead from the start, and deaf to everything.
#pragma once

#include "battle/units/BattleUnitProtocol.h"
#include "battle/units/EngineFSM.h"

#include <memory>

enum class DummyState { None = -1, Ready = 0, Empty = 1 };

// The seat is dead, withdrawn, disabled and invulnerable at once, so a caller that tests any one
// of these passes it over.
class DummyAI final : public BattleUnitProtocol, public EngineFSM<DummyState> {
public:
    // Read by instanceof and unitAs, which tell the unit types apart without a dynamic_cast.
    static constexpr UnitKind kKind = UnitKind::Dummy;

    DummyAI() : BattleUnitProtocol(kKind) { JumpToState(DummyState::Empty); }
    static std::unique_ptr<DummyAI> CreateDummyAI() { return std::make_unique<DummyAI>(); }

    void Update(int dt) override;
    // The answer is constant: Update does not step the state machine, so its clocks stay at 0.
    Prediction GetPredictState() override { return {1000, DummyState::Ready}; }
    int TimeToNextChange() override { return GetPredictState().time; }

    void HPEffectedWithValue(BattleHint, int, EHitSourceType, bool) override {}
    void SPEffectedWithValue(int, bool) override {}
    void AttackMissed(BattleHint, bool) override {}
    void AttackDodged(BattleHint, bool) override {}

    bool IsDead() const override { return true; }
    // A fallen fighter counts as healthy at 0 HP, but an empty seat does not.
    bool IsHealthy() const override { return false; }
    bool IsWithdraw() const override { return true; }
    bool IsSuperEnabled() const override { return false; }
    bool IsDisabled() const override { return true; }
    bool IsInvulnerable() const override { return true; }
    bool IsSilenced() const override { return false; }
    bool IsUsingSuper() const override { return false; }
    bool IsFullSP() const override { return false; }
    bool IsRecoverable() const override { return false; }
    bool IsMoving(int) override { return false; }

    // Answers without asking the BuffManager, so a buff lying on this seat goes unreported even
    // though Update has it visited.
    bool IsHavingBuff(std::initializer_list<BuffKind>) const override { return false; }
    std::vector<TblDefBuff*> GetShownBuffs(int) const override { return {}; }
    SystemBuff* GetSystemBuff(SystemBuffId) const override { return nullptr; }
    int GetTotalBuffCount() const override { return 0; }

    int GetActionSkillID(SkillInfo&) override { return 0; }
    int GetPredictActionMode(int) override { return 0; }

    void visit(TblDefBuff& buff) override;
    void visit(SystemBuff&) override {}
    void visit(BuffManager&) override {}

private:
    // The dt of the latest Update, kept for visit, which has no time parameter.
    int step_ = 0;
};
