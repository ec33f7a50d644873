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
    // The fields are 64-bit so that products such as `second * (first - 1)` are formed wide and
    // narrowed once, by `saturate` in ActionEffectMode. That function fills them by position, so
    // the order here must match its initializer.
    Ms effectDelay, approach, first, second, third, finalGap, tail;
};

/// One cast, and the patterns in which it can strike its targets.
class Cast {
public:
    // Each trait is one bit, because a mode joins several with `|` and `has` tests them one at a
    // time.
    enum Trait : unsigned { Melee = 1, MissesMovers = 2, JoinsCombo = 4 };

    Cast(BattleUnitProtocol& unit, SkillInfo& skill, unsigned traits) : unit_(unit), skill_(skill), traits_(traits) {}

    Ms targetCount() const { return std::ssize(unit_.targets); }

    /// Each target once, the k-th at `start + k * stagger`.
    void volley(Ms start, Ms stagger = 0)
    {
        // `start` is a copy that moves on after each target: from 300 with a stagger of 100, three
        // targets are struck at 300, 400 and 500.
        for (BattleUnitProtocol* target : unit_.targets) {
            // The span looks at the parameter itself, which works because `strike` has read it
            // before the next line changes it.
            strike(*target, {&start, 1});
            start += stagger;
        }
    }

    void volleys(Ms count, Ms start, Ms interval, Ms stagger = 0)
    {
        // A count of 0 or less queues nothing. Each round goes through `strike` again, so every
        // volley rolls its damage anew.
        for (Ms i = 0; i < count; ++i)
            volley(start + i * interval, stagger);
    }

    /// Each target at each of the delays, all with one damage roll.
    void flurry(std::span<const Ms> delays)
    {
        // One call of `strike` per target is what shares the damage roll among the delays; the hit
        // and critical rolls are still made for each blow.
        for (BattleUnitProtocol* target : unit_.targets)
            strike(*target, delays);
    }

private:
    bool has(Trait trait) const { return (traits_ & trait) != 0; }

    void strike(BattleUnitProtocol& target, std::span<const Ms> delays)
    {
        // The result is queried once, ahead of the loop over the delays. Moving it or a roll below
        // would change the order in which random numbers are drawn.
        ActionResult result;
        QueryActionResult(&result, unit_.actor, target.actor, &skill_);
        // Added before the loop, so that each blow of this strike carries the id.
        if (joinsCombo())
            result.buffIds.push_back(static_cast<int>(SystemBuffId::JoinCombo));

        const BattleHint hint{result.value, DamageKind{skill_.getData()->damageKind}, &unit_,
                              verdict(result.resistance)};
        for (const Ms delay : delays) {
            const HitFlags flags{.hit = rollHit(target, saturate(delay)), .melee = has(Melee)};
            CreateBattleAction(unit_, target, skill_, hint, result.buffIds, saturate(delay), flags);
        }
    }

    // The order of the tests decides how many numbers are drawn: a shot that a moving target
    // evades, and any action on the unit's own camp, return before HitResult is called.
    bool rollHit(BattleUnitProtocol& target, int delay) const
    {
        // The mode and the skill record must both allow the miss, and the target must be moving at
        // the moment of landing, not at the moment of the cast.
        if (has(MissesMovers) && target.IsMoving(delay) && skill_.getData()->missesMovingTarget == 1)
            return false;
        // The result's own hit roll goes unused, but the server counts both draws.
        return unit_.camp == target.camp || HitResult(unit_.actor, target.actor, &skill_);
    }

    bool joinsCombo() const
    {
        // Only the normal attack of a hero who is not the leader qualifies, and only while the
        // hero holds the Combo system buff.
        return has(JoinsCombo) && instanceof
            <HeroAI>(&unit_) && !unit_.leader && skill_.slot() == SkillKindIndex::NormalAttack &&
                unit_.GetSystemBuff(SystemBuffId::Combo);
    }

    static AgainstResistance verdict(int percent)
    {
        // 100 percent is neutral: 80 gives Resisted and 120 gives WeakPoint.
        if (percent == 100)
            return AgainstResistance::None;
        return percent < 100 ? AgainstResistance::Resisted : AgainstResistance::WeakPoint;
    }

    BattleUnitProtocol& unit_;
    SkillInfo& skill_;
    unsigned traits_;
};

// Each timeline queues its hits and returns the time that the unit needs to recover.

Ms threeBlows(Cast& cast, const Times& t)
{
    // Each gap counts from the blow before it, and a gap of 0 means that the blow does not exist.
    // With 200, 0 and 150 the blows land at 200 and 350.
    std::vector<Ms> delays{t.first};
    for (const Ms gap : {t.second, t.third})
        if (gap != 0)
            delays.push_back(delays.back() + gap);
    cast.flurry(delays);
    // Gaps of 0 add nothing, so the sum is the time of the last blow plus the tail.
    return t.first + t.second + t.third + t.tail;
}

Ms shot(Cast& cast, const Times& t)
{
    // The hit lands at the very moment at which the unit has recovered; the tail is not read.
    cast.volley(t.approach);
    return t.approach;
}

Ms approachOnly(Cast&, const Times& t)
{
    // Queues no hit; the mode only takes up time.
    return t.approach;
}

Ms effectOnly(Cast&, const Times& t)
{
    return t.effectDelay;
}

Ms barrage(Cast& cast, const Times& t)
{
    // Here `first` is the number of volleys and `second` the interval. With 3, 200 and an approach
    // of 500 they land at 500, 700 and 900, and the unit recovers at 900.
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
    // Keeps the division below from dividing by zero. Without targets nothing is queued, but the
    // cast takes its full time.
    if (const Ms targets = cast.targetCount(); targets > 0) {
        // The division rounds down, and the rounds are spaced by the rounded share so that the
        // rhythm stays even. An interval of 500 for three targets gives hits 166 apart and rounds
        // 498 apart, while the returned time still counts 500.
        const Ms stagger = t.second / targets;
        cast.volleys(t.first, t.approach, stagger * targets, stagger);
    }
    return t.second * (t.first - 1) + t.approach;
}

Ms barrageAtOnce(Cast& cast, const Times& t)
{
    // The first volley lands at 0, and the approach time enters neither the hits nor the result.
    cast.volleys(t.first, 0, t.second);
    return t.second * (t.first - 1) + t.tail;
}

Ms chain(Cast& cast, const Times& t)
{
    // One target after another: an approach of 400 and a `second` of 150 strike three targets at
    // 400, 550 and 700, and the tail follows the last hit.
    cast.volley(t.approach, t.second);
    return t.approach + t.second * (cast.targetCount() - 1) + t.tail;
}

Ms dash(Cast& cast, const Times& t)
{
    // The approach is taken off the time of the hit: 600 less 450 lands at 150. If the approach is
    // as long or longer, the hit still lands 1 ms after the cast.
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
    // The hit lands after 1 ms, and that millisecond is added to the tail in the result.
    cast.volley(1);
    return t.tail + 1;
}

/// The unit keeps the pose until something interrupts it.
Ms channel(Cast& cast, const Times& t)
{
    // Three minutes in milliseconds.
    constexpr Ms kUntilInterrupted = 180000;
    cast.volley(t.first);
    return kUntilInterrupted;
}

Ms pulses(Cast& cast, const Times& t)
{
    // The fields shift roles against `barrage`: `first` is the start, `second` the count and
    // `third` the interval. With 300, 4 and 200 the pulses land at 300, 500, 700 and 900.
    cast.volleys(t.second, t.first, t.third);
    return t.third * (t.second - 1) + t.first + t.tail;
}

Ms pulsesWithFinale(Cast& cast, const Times& t)
{
    // The last ordinary pulse is number `second - 1`, hence the factor `second - 2`. With 300, 4,
    // 200 and a final gap of 500, pulses land at 300, 500 and 700 and the finale at 1200.
    const Ms finale = t.first + t.third * (t.second - 2) + t.finalGap;
    cast.volleys(t.second - 1, t.first, t.third);
    // `volleys` ignores a count below 1 by itself, but the single volley of the finale needs its
    // own test. A count of 1 leaves the finale alone.
    if (t.second > 0)
        cast.volley(finale);
    return finale;
}

/// Takes the time of all its pulses, but the last one does not strike.
Ms pulsesButLast(Cast& cast, const Times& t)
{
    // With 300, 4 and 200 the strikes land at 300, 500 and 700, yet the time runs on to 900 plus
    // the tail.
    cast.volleys(t.second - 1, t.first, t.third);
    return t.first + t.third * (t.second - 1) + t.tail;
}

// One row of the table: the number that a skill asks for, the function that queues its hits and
// the traits handed to the Cast.
struct EffectMode {
    int number;
    Ms (*timeline)(Cast&, const Times&);
    unsigned traits = 0;
};

// Modes that share a timeline differ only in how they look. Those from 100 on are for super skills.
constexpr EffectMode ActionEffectMode1{1, threeBlows, Cast::Melee | Cast::JoinsCombo};
constexpr EffectMode ActionEffectMode2{2, shot, Cast::MissesMovers | Cast::JoinsCombo};
// Unlike mode 2, this shot never adds the JoinCombo id.
constexpr EffectMode ActionEffectMode3{3, shot, Cast::MissesMovers};
constexpr EffectMode ActionEffectMode4{4, approachOnly};
constexpr EffectMode ActionEffectMode5{5, effectOnly};
constexpr EffectMode ActionEffectMode6{6, barrage};
constexpr EffectMode ActionEffectMode7{7, chain, Cast::MissesMovers};
constexpr EffectMode ActionEffectMode8{8, dash, Cast::Melee | Cast::JoinsCombo};
constexpr EffectMode ActionEffectMode9{9, barrage};
constexpr EffectMode ActionEffectMode100{100, sweepingBarrage};
constexpr EffectMode ActionEffectMode101{101, barrage};
constexpr EffectMode ActionEffectMode102{102, barrageWithTail};
constexpr EffectMode ActionEffectMode103{103, blast};
constexpr EffectMode ActionEffectMode104{104, blast};
constexpr EffectMode ActionEffectMode105{105, blast};
constexpr EffectMode ActionEffectMode106{106, barrage};
constexpr EffectMode ActionEffectMode107{107, instantBlast};
constexpr EffectMode ActionEffectMode108{108, blast};
constexpr EffectMode ActionEffectMode109{109, chain, Cast::MissesMovers};
constexpr EffectMode ActionEffectMode110{110, channel};
// The chain of mode 109 without MissesMovers, so a target's movement does not matter to it.
constexpr EffectMode ActionEffectMode111{111, chain};
constexpr EffectMode ActionEffectMode112{112, barrageWithTail};
constexpr EffectMode ActionEffectMode113{113, pulses};
constexpr EffectMode ActionEffectMode114{114, barrageWithTail};
constexpr EffectMode ActionEffectMode115{115, barrageAtOnce};
constexpr EffectMode ActionEffectMode116{116, sweepingBarrage};
constexpr EffectMode ActionEffectMode117{117, chain};
constexpr EffectMode ActionEffectMode118{118, pulsesWithFinale};
constexpr EffectMode ActionEffectMode119{119, dash, Cast::Melee};
constexpr EffectMode ActionEffectMode120{120, threeBlows, Cast::Melee};
constexpr EffectMode ActionEffectMode121{121, pulsesButLast};

// The lookup goes through this array, so a new mode takes effect only once it is listed here.
constexpr EffectMode kEffectModes[] = {
    ActionEffectMode1,   ActionEffectMode2,   ActionEffectMode3,   ActionEffectMode4,   ActionEffectMode5,
    ActionEffectMode6,   ActionEffectMode7,   ActionEffectMode8,   ActionEffectMode9,   ActionEffectMode100,
    ActionEffectMode101, ActionEffectMode102, ActionEffectMode103, ActionEffectMode104, ActionEffectMode105,
    ActionEffectMode106, ActionEffectMode107, ActionEffectMode108, ActionEffectMode109, ActionEffectMode110,
    ActionEffectMode111, ActionEffectMode112, ActionEffectMode113, ActionEffectMode114, ActionEffectMode115,
    ActionEffectMode116, ActionEffectMode117, ActionEffectMode118, ActionEffectMode119, ActionEffectMode120,
    ActionEffectMode121,
};

} // namespace

// Only stores the function. No hit is queued until the unit's effect is called.
void SelectActionEffect(SkillInfo& skill, BattleUnitProtocol& unit)
{
    skill.setFirstRtWord(0);
    // The mode is worked out now and kept by value, whereas the skill is held by reference and
    // must outlive the stored effect.
    unit.effect = [&skill, mode = performModeOf(unit.GetActionSkillID(skill))](BattleUnitProtocol& caster) {
        return ActionEffectMode(mode, caster, skill);
    };
}

int ActionEffectMode(int performMode, BattleUnitProtocol& unit, SkillInfo& skill)
{
    const auto* mode = std::ranges::find(kEffectModes, performMode, &EffectMode::number);
    const auto* record = skill.getData();
    // Both tests must come before the row or the record is read: an unlisted number yields the end
    // of the array, and an empty slot has no record.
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
    // Without a record the kind is None, which also sets `stopped` below.
    const auto kind = skill.getData() ? DamageKind{skill.getData()->damageKind} : DamageKind::None;
    // A value above 0 counts as a hit even if the hit roll failed. A forced critical skips
    // CritResult, so the call is not made at all in that case.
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
