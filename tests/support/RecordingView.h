// A unit view and a battle ground that write down what the fight tells them, one line a call.
#pragma once

#include "battle/AIProtocol.h"
#include "battle/SceneProtocol.h"

#include <fmt/format.h>

#include <string>
#include <vector>

// Turns the calls that a fight makes on its units' views and on its ground into lines of text, so
// that a test can check what happened and in what order. Both recorders write to one Trace held by
// reference, so their lines interleave in call order and the Trace must outlive them. Calls with
// empty bodies leave nothing behind.
struct Trace {
    bool enabled = true;
    std::vector<std::string> lines;

    // The message is formatted first and then passed on as an argument, so braces inside a name or
    // a message are not read as placeholders. For example, "B0" with "hp {}{}", -50 and "!"
    // becomes "B0 hp -50!".
    template <class... Arguments>
    void add(std::string_view who, fmt::format_string<Arguments...> format, Arguments&&... arguments)
    {
        if (enabled)
            lines.push_back(fmt::format("{} {}", who, fmt::format(format, std::forward<Arguments>(arguments)...)));
    }
};

class RecordingView final : public AIProtocol {
public:
    RecordingView(std::string viewName, Trace& trace) : name(std::move(viewName)), trace_(trace) {}

    void performAttack(int skillId, const ViewList& targets, bool) override { cast("casts", skillId, targets); }
    void performTransform(int skillId, const ViewList& targets) override { cast("transforms", skillId, targets); }
    // Whatever is not a skill is written as a buff, and the kind of hit is left out.
    void performHit(EHitSourceType type, int id, EHitKind) override
    {
        trace_.add(name, "hit by {} {}", type == EHitSourceType::Skill ? "skill" : "buff", id);
    }
    void performSuspend() override { trace_.add(name, "lies down"); }
    void performRevive() override { trace_.add(name, "gets up"); }
    // Only a loss carries a sign: a critical -120 reads "hp -120!", and a gain of 80 reads "hp
    // 80".
    void performHPChange(int change, AgainstResistance, bool critical) override
    {
        trace_.add(name, "hp {}{}", change, critical ? "!" : "");
    }
    void performSPChange(int change) override { trace_.add(name, "sp {}", change); }
    void performMiss() override { trace_.add(name, "resists"); }
    void performDodge() override { trace_.add(name, "dodges"); }
    void performShieldChange(int shield) override { trace_.add(name, "shield {}", shield); }
    void performInterrupted(EInterruptKind kind) override
    {
        trace_.add(name, "interrupted {}", static_cast<int>(kind));
    }
    void PerformAddBuff(int buffId) override { trace_.add(name, "gains {}", buffId); }
    void PerformRemoveBuff(int buffId) override { trace_.add(name, "loses {}", buffId); }
    // The line for the death comes first, then one for each real drop, through the same method
    // that the fight can call directly. Entries of kind None are skipped.
    void performDeath(bool immediate, const std::vector<LootDrop>& drops) override
    {
        trace_.add(name, "{}", immediate ? "is dead" : "dies");
        for (const LootDrop& drop : drops)
            if (drop.kind != EItemKind::None)
                performDropItem(drop);
    }
    void performWithdraw() override { trace_.add(name, "withdraws"); }
    void performDropItem(LootDrop drop) override
    {
        trace_.add(name, "drops {}:{}", static_cast<int>(drop.kind), drop.value);
    }
    void performGameTalk(EGameTalkKind) override { trace_.add(name, "talks"); }
    void performImmnuity() override { trace_.add(name, "is immune"); }

    void performAtkTimerChange(int) override {}
    void performNextPhase(int) override {}
    void performBossEnter() override {}
    void performWin() override {}
    void showHpBar(bool, bool, bool, bool, bool) override {}
    void setIsShowHpBar(bool) override {}
    void setHp(int, int) override {}
    void setSP(int, int) override {}
    void setAtkSpeed(int) override {}
    void setShield(int shield, int maximum) override { shieldsSet.emplace_back(shield, maximum); }
    void performBeginShowTime() override {}
    void performEndShowTime() override {}
    void performBeginSwitch() override {}
    void performEndSwitch() override {}
    void performCriticalAttack() override {}
    void performAttackInterrupts() override {}

    const std::string name;
    std::vector<std::pair<int, int>> shieldsSet; ///< Kept apart from the trace, which shows the shield's changes.

private:
    // Reads the names straight off the targets, so each of them has to be a RecordingView. Every
    // name brings its own leading space: skill 7 on two units reads "A0 casts 7 on B0 B1", and an
    // empty list ends in "on".
    void cast(std::string_view verb, int skillId, const ViewList& targets)
    {
        std::string names;
        for (const AIProtocol* target : targets)
            names += " " + static_cast<const RecordingView*>(target)->name;
        trace_.add(name, "{} {} on{}", verb, skillId, names);
    }

    Trace& trace_;
};

class RecordingGround final : public SceneProtocol {
public:
    explicit RecordingGround(Trace& trace) : trace_(trace) {}

    void performBeginShowTime() override {}
    void performEndShowTime() override {}
    void performAddBuff(int buffId, ECamp camp, const CellList& cells) override { add("gains", buffId, camp, cells); }
    void performRemoveBuff(int buffId, ECamp camp, const CellList& cells) override
    {
        add("loses", buffId, camp, cells);
    }

private:
    // Cells are written without a separator, so cells 1, 2 and 5 read "on 125". Any camp but
    // Player counts as the right ground.
    void add(std::string_view verb, int buffId, ECamp camp, const CellList& cells)
    {
        std::string numbers;
        for (const ECampGrid cell : cells)
            numbers += std::to_string(static_cast<int>(cell));
        trace_.add(camp == ECamp::Player ? "left ground" : "right ground", "{} {} on {}", verb, buffId, numbers);
    }

    Trace& trace_;
};
