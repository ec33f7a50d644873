// A unit view and a battle ground that write down what the fight tells them, one line a call.
#pragma once

#include "battle/AIProtocol.h"
#include "battle/SceneProtocol.h"

#include <fmt/format.h>

#include <string>
#include <vector>

struct Trace {
    bool enabled = true;
    std::vector<std::string> lines;

    template <class... Arguments>
    void add(std::string_view who, fmt::format_string<Arguments...> format, Arguments&&... arguments)
    {
        if (enabled)
            lines.push_back(fmt::format("{} {}", who, fmt::format(format, std::forward<Arguments>(arguments)...)));
    }
};

class RecordingView final : public AIProtocol {
public:
    RecordingView(std::string viewName, Trace& trace) : name(std::move(viewName)), m_trace(trace) {}

    void performAttack(int skillId, const ViewList& targets, bool) override { cast("casts", skillId, targets); }
    void performTransform(int skillId, const ViewList& targets) override { cast("transforms", skillId, targets); }
    void performHit(EHitSourceType type, int id, EHitKind) override
    {
        m_trace.add(name, "hit by {} {}", type == EHitSourceType::Skill ? "skill" : "buff", id);
    }
    void performSuspend() override { m_trace.add(name, "lies down"); }
    void performRevive() override { m_trace.add(name, "gets up"); }
    void performHPChange(int change, AgainstResistance, bool critical) override
    {
        m_trace.add(name, "hp {}{}", change, critical ? "!" : "");
    }
    void performSPChange(int change) override { m_trace.add(name, "sp {}", change); }
    void performMiss() override { m_trace.add(name, "resists"); }
    void performDodge() override { m_trace.add(name, "dodges"); }
    void performShieldChange(int shield) override { m_trace.add(name, "shield {}", shield); }
    void performInterrupted(EInterruptKind kind) override
    {
        m_trace.add(name, "interrupted {}", static_cast<int>(kind));
    }
    void PerformAddBuff(int buffId) override { m_trace.add(name, "gains {}", buffId); }
    void PerformRemoveBuff(int buffId) override { m_trace.add(name, "loses {}", buffId); }
    void performDeath(bool immediate, const std::vector<LootDrop>& drops) override
    {
        m_trace.add(name, "{}", immediate ? "is dead" : "dies");
        for (const LootDrop& drop : drops)
            if (drop.kind != EItemKind::None)
                performDropItem(drop);
    }
    void performWithdraw() override { m_trace.add(name, "withdraws"); }
    void performDropItem(LootDrop drop) override
    {
        m_trace.add(name, "drops {}:{}", static_cast<int>(drop.kind), drop.value);
    }
    void performGameTalk(EGameTalkKind) override { m_trace.add(name, "talks"); }
    void performImmnuity() override { m_trace.add(name, "is immune"); }

    void performAtkTimerChange(int) override {}
    void performNextPhase(int) override {}
    void performBossEnter() override {}
    void performWin() override {}
    void showHpBar(bool, bool, bool, bool, bool) override {}
    void setIsShowHpBar(bool) override {}
    void setHp(int, int) override {}
    void setSP(int, int) override {}
    void setAtkSpeed(int) override {}
    void setShield(int, int) override {}
    void performBeginShowTime() override {}
    void performEndShowTime() override {}
    void performBeginSwitch() override {}
    void performEndSwitch() override {}
    void performCriticalAttack() override {}
    void performAttackInterrupts() override {}

    const std::string name;

private:
    void cast(std::string_view verb, int skillId, const ViewList& targets)
    {
        std::string names;
        for (const AIProtocol* target : targets)
            names += " " + static_cast<const RecordingView*>(target)->name;
        m_trace.add(name, "{} {} on{}", verb, skillId, names);
    }

    Trace& m_trace;
};

class RecordingGround final : public SceneProtocol {
public:
    explicit RecordingGround(Trace& trace) : m_trace(trace) {}

    void performBeginShowTime() override {}
    void performEndShowTime() override {}
    void performAddBuff(int buffId, ECamp camp, const CellList& cells) override { add("gains", buffId, camp, cells); }
    void performRemoveBuff(int buffId, ECamp camp, const CellList& cells) override
    {
        add("loses", buffId, camp, cells);
    }

private:
    void add(std::string_view verb, int buffId, ECamp camp, const CellList& cells)
    {
        std::string numbers;
        for (const ECampGrid cell : cells)
            numbers += std::to_string(static_cast<int>(cell));
        m_trace.add(camp == ECamp::Player ? "left ground" : "right ground", "{} {} on {}", verb, buffId, numbers);
    }

    Trace& m_trace;
};
