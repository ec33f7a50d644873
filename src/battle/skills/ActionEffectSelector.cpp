// The timelines of the perform modes.
#include "battle/skills/ActionEffectSelector.h"

#include "battle/Arithmetic.h"
#include "battle/BattleManager.h"
#include "battle/BattleTables.h"
#include "battle/Formulas.h"
#include "battle/units/HeroAI.h"

#include <algorithm>
#include <span>

namespace ActionEffectSelector {
namespace {

using Ms = std::int64_t;

/// The times of a skill record. Each mode reads them in its own way, some as counts.
struct Times {
    Ms effectDelay, approach, first, second, third, finalGap, tail;
};

/// One cast, and the patterns in which it can strike its targets.
class Cast {
public:
    enum Trait : unsigned { Melee = 1, MissesMovers = 2, JoinsCombo = 4 };

    Cast(BattleUnitProtocol& unit, SkillInfo& skill, unsigned traits) : m_unit(unit), m_skill(skill), m_traits(traits)
    {}

    Ms targetCount() const { return std::ssize(m_unit.targets); }

    /// Each target once, the k-th at `start + k * stagger`.
    void volley(Ms start, Ms stagger = 0)
    {
        for (BattleUnitProtocol* target : m_unit.targets) {
            strike(*target, {&start, 1});
            start += stagger;
        }
    }

    void volleys(Ms count, Ms start, Ms interval, Ms stagger = 0)
    {
        for (Ms i = 0; i < count; ++i)
            volley(start + i * interval, stagger);
    }

    /// Each target at each of the delays, all with one damage roll.
    void flurry(std::span<const Ms> delays)
    {
        for (BattleUnitProtocol* target : m_unit.targets)
            strike(*target, delays);
    }

private:
    bool has(Trait trait) const { return (m_traits & trait) != 0; }

    void strike(BattleUnitProtocol& target, std::span<const Ms> delays)
    {
        ActionResult result;
        QueryActionResult(&result, m_unit.actor, target.actor, &m_skill);
        if (joinsCombo())
            result.buffIds.push_back(static_cast<int>(SystemBuffId::JoinCombo));

        const BattleHint hint{result.value, DamageKind{m_skill.getData()->damageKind}, &m_unit,
                              verdict(result.resistance)};
        for (const Ms delay : delays) {
            const HitFlags flags{.hit = rollHit(target, saturate(delay)), .melee = has(Melee)};
            CreateBattleAction(m_unit, target, m_skill, hint, result.buffIds, saturate(delay), flags);
        }
    }

    bool rollHit(BattleUnitProtocol& target, int delay) const
    {
        if (has(MissesMovers) && target.IsMoving(delay) && m_skill.getData()->missesMovingTarget == 1)
            return false;
        // The result's own hit roll goes unused, but the server counts both draws.
        return m_unit.camp == target.camp || HitResult(m_unit.actor, target.actor, &m_skill);
    }

    bool joinsCombo() const
    {
        return has(JoinsCombo) && instanceof
            <HeroAI>(&m_unit) && !m_unit.leader && m_skill.slot() == SkillKindIndex::NormalAttack &&
                m_unit.GetSystemBuff(SystemBuffId::Combo);
    }

    static AgainstResistance verdict(int percent)
    {
        if (percent == 100)
            return AgainstResistance::None;
        return percent < 100 ? AgainstResistance::Resisted : AgainstResistance::WeakPoint;
    }

    BattleUnitProtocol& m_unit;
    SkillInfo& m_skill;
    unsigned m_traits;
};

// Each timeline queues its hits and returns the time that the unit needs to recover.

Ms threeBlows(Cast& cast, const Times& t)
{
    std::vector<Ms> delays{t.first};
    for (const Ms gap : {t.second, t.third})
        if (gap != 0)
            delays.push_back(delays.back() + gap);
    cast.flurry(delays);
    return t.first + t.second + t.third + t.tail;
}

Ms shot(Cast& cast, const Times& t)
{
    cast.volley(t.approach);
    return t.approach;
}

Ms approachOnly(Cast&, const Times& t)
{
    return t.approach;
}

Ms effectOnly(Cast&, const Times& t)
{
    return t.effectDelay;
}

Ms barrage(Cast& cast, const Times& t)
{
    cast.volleys(t.first, t.approach, t.second);
    return t.second * (t.first - 1) + t.approach;
}

Ms barrageWithTail(Cast& cast, const Times& t)
{
    return barrage(cast, t) + t.tail;
}

/// A barrage that shares each interval out among the targets.
Ms sweepingBarrage(Cast& cast, const Times& t)
{
    if (const Ms targets = cast.targetCount(); targets > 0) {
        const Ms stagger = t.second / targets;
        cast.volleys(t.first, t.approach, stagger * targets, stagger);
    }
    return t.second * (t.first - 1) + t.approach;
}

Ms barrageAtOnce(Cast& cast, const Times& t)
{
    cast.volleys(t.first, 0, t.second);
    return t.second * (t.first - 1) + t.tail;
}

Ms chain(Cast& cast, const Times& t)
{
    cast.volley(t.approach, t.second);
    return t.approach + t.second * (cast.targetCount() - 1) + t.tail;
}

Ms dash(Cast& cast, const Times& t)
{
    cast.volley(std::max<Ms>(t.first - t.approach, 1));
    return t.tail;
}

Ms blast(Cast& cast, const Times& t)
{
    cast.volley(t.first);
    return t.first + t.tail;
}

Ms instantBlast(Cast& cast, const Times& t)
{
    cast.volley(1);
    return t.tail + 1;
}

/// The unit keeps the pose until something interrupts it.
Ms channel(Cast& cast, const Times& t)
{
    constexpr Ms kUntilInterrupted = 180000;
    cast.volley(t.first);
    return kUntilInterrupted;
}

Ms pulses(Cast& cast, const Times& t)
{
    cast.volleys(t.second, t.first, t.third);
    return t.third * (t.second - 1) + t.first + t.tail;
}

Ms pulsesWithFinale(Cast& cast, const Times& t)
{
    const Ms finale = t.first + t.third * (t.second - 2) + t.finalGap;
    cast.volleys(t.second - 1, t.first, t.third);
    if (t.second > 0)
        cast.volley(finale);
    return finale;
}

/// Takes the time of all its pulses, but the last one does not strike.
Ms pulsesButLast(Cast& cast, const Times& t)
{
    cast.volleys(t.second - 1, t.first, t.third);
    return t.first + t.third * (t.second - 1) + t.tail;
}

struct EffectMode {
    int number;
    Ms (*timeline)(Cast&, const Times&);
    unsigned traits = 0;
};

// Modes that share a timeline differ only in how they look. Those from 100 on are for super skills.
constexpr EffectMode kEffectModes[] = {
    {1, threeBlows, Cast::Melee | Cast::JoinsCombo},
    {2, shot, Cast::MissesMovers | Cast::JoinsCombo},
    {3, shot, Cast::MissesMovers},
    {4, approachOnly},
    {5, effectOnly},
    {6, barrage},
    {7, chain, Cast::MissesMovers},
    {8, dash, Cast::Melee | Cast::JoinsCombo},
    {9, barrage},
    {100, sweepingBarrage},
    {101, barrage},
    {102, barrageWithTail},
    {103, blast},
    {104, blast},
    {105, blast},
    {106, barrage},
    {107, instantBlast},
    {108, blast},
    {109, chain, Cast::MissesMovers},
    {110, channel},
    {111, chain},
    {112, barrageWithTail},
    {113, pulses},
    {114, barrageWithTail},
    {115, barrageAtOnce},
    {116, sweepingBarrage},
    {117, chain},
    {118, pulsesWithFinale},
    {119, dash, Cast::Melee},
    {120, threeBlows, Cast::Melee},
    {121, pulsesButLast},
};

} // namespace

void SelectActionEffect(SkillInfo& skill, BattleUnitProtocol& unit)
{
    skill.setFirstRtWord(0);
    unit.effect = [&skill, mode = performModeOf(unit.GetActionSkillID(skill))](BattleUnitProtocol& caster) {
        return ActionEffectMode(mode, caster, skill);
    };
}

int ActionEffectMode(int performMode, BattleUnitProtocol& unit, SkillInfo& skill)
{
    const auto* mode = std::ranges::find(kEffectModes, performMode, &EffectMode::number);
    const auto* record = skill.getData();
    if (mode == std::end(kEffectModes) || !record)
        return 0;

    Cast cast(unit, skill, mode->traits);
    const Times times{record->effectDelay, record->approachTime, record->firstHit, record->secondHit,
                      record->thirdHit,    record->finalGap,     record->tailTime};
    return saturate(mode->timeline(cast, times));
}

void CreateBattleAction(BattleUnitProtocol& unit, BattleUnitProtocol& target, SkillInfo& skill, BattleHint hint,
                        const std::vector<int>& buffIds, int delay, HitFlags flags)
{
    BattleManager& battle = *BattleManager::GetInstance();
    const auto kind = skill.getData() ? DamageKind{skill.getData()->damageKind} : DamageKind::None;
    battle.AddBattleAction({
        .actingUnit = &unit,
        .target = &target,
        .hint = hint,
        .skillId = skill.skillId(),
        .skillLevel = skill.level() + skill.bonusLevel(),
        .time = saturatingAdd(delay, battle.GetLastStep()), // this step's dispatch takes the step off again
        .buffIds = buffIds,
        .hit = hint.value > 0 || flags.hit,
        .showCritical = flags.forceCritical || CritResult(unit.actor, target.actor, &skill, hint.value),
        .stopped = hint.value == 0 || (kind != DamageKind::Physical && kind != DamageKind::Magic),
        .melee = flags.melee,
    });
}

} // namespace ActionEffectSelector
