/*
 * Turns a skill's record into timed sequences for the caster: animations, movements, effects and
 * hits run as separate scripts that agree only through the times they wait. A routine obtains the
 * object from the checked factory, builds its scripts with the helpers here and lets the object
 * go. The steps run later, so those made through stepOn copy the numbers they need and hold both
 * roles weakly.
 */
#include "battleview/skills/Performance.h"

#include "battle/units/BattleUnitProtocol.h"
#include "battleview/skeleton/CustomSpAnim.h"
#include "battleview/units/RoleActions.h"
#include "engine/actions/Actions.h"

#include <ranges>

using namespace engine;

std::optional<Performance> Performance::of(Role* caster, std::uint16_t skillId, const RoleList& targets, bool showHits)
{
    const auto* skill = skillId != 0 ? TABLES::SkillData::find(skillId) : nullptr;
    if (!caster || !skill || targets.empty() || !targets.front() || !caster->getSpineAnim())
        return std::nullopt;
    // The object stores references to the caster, the record and the target list, so the list must
    // outlive it.
    return std::optional<Performance>(std::in_place, *caster, *skill, targets, showHits);
}

Performance::Performance(Role& caster, const TABLES::TSkillDataType& skill, const RoleList& targets, bool showHits)
    : caster(caster), skill(skill), targets(targets), target(targets.front()), showHits(showHits)
{}

bool Performance::has(std::string_view animation) const
{
    return caster.getSpineAnim()->haveAnimation(animation);
}

void Performance::blend(std::string_view from, std::string_view to) const
{
    caster.getSpineAnim()->setMix(from, to, 0.2f);
}

// ---- Movements.

Action* Performance::runToTarget(Vec2 offset, bool grounded) const
{
    return TrackRole::create(approach, target, {}, offset, false, grounded);
}

void Performance::animateLeapBack(Script& animations, bool withLanding) const
{
    if (has(Role::ANIM_JUMPIN))
        animations.play(Role::ANIM_JUMPIN);
    // This loop lasts as long as the hop home in moveAndReturn, so the caster stays in the air
    // pose until it is back.
    animations.loop(has(Role::ANIM_JUMP) ? Role::ANIM_JUMP : Role::ANIM_IDLE).wait(returnTime);
    if (withLanding && has(Role::ANIM_JUMPOUT))
        animations.play(Role::ANIM_JUMPOUT);
}

void Performance::charge(Script& animations, float after, float offsetX) const
{
    // With an approach of 0.6 s and a hit at 0.4 s, the caster runs on the spot of the script for
    // 0.2 s and then strikes, so the blow falls at 0.6 s, on arrival. `after` is not added here:
    // the script passed in must already contain it.
    if (hitTime < approach)
        animations.loop(Role::ANIM_MOVE).wait(approach - hitTime);
    animations.play(skill.animation);

    // The opposite case: with an approach of 0.4 s and a hit at 0.6 s, the strike begins first and
    // the run sets off at 0.2 s, to arrive at 0.6 s.
    Script movements = script(after).wait(hitTime - approach);
    // The wait covers what is left of the strike after its hit: 0.4 s for an animation of 1 s that
    // hits at 0.6 s.
    moveAndReturn(movements.then(runToTarget({offsetX, -1})).wait(lengthOf(skill.animation) - hitTime));
}

// ---- Steps.

Action* Performance::stepOn(Role* unit, std::function<void(Role&, Role&)> step) const
{
    // Either role may be gone by the time this runs. The step is then dropped, even one like hit
    // that makes no use of the caster.
    return act::call([source = Weak(&caster), unit = Weak(unit), step = std::move(step)] {
        if (source && unit && unit->getParent())
            step(*source.get(), *unit.get());
    });
}

Effect::ELineMoveResult Performance::whereWillBe(const Role& unit, int ms) const
{
    // Only skills whose record asks for it can miss. A role without a battle unit counts as
    // standing.
    const bool moving = skill.missesMovingTarget == 1 && unit.getUnit() && unit.getUnit()->IsMoving(ms);
    return moving ? Effect::ELineMoveResult::Moving : Effect::ELineMoveResult::Standing;
}

Action* Performance::hit(Role* unit) const
{
    return stepOn(unit, [skillId = int{skill.id}](Role&, Role& struck) {
        struck.performHit(EHitSourceType::Skill, skillId, EHitKind::Damage);
    });
}

Action* Performance::attackEffect(Role* unit) const
{
    return stepOn(unit, [id = int{skill.attackEffect}, skillId = int{skill.id}](Role& from, Role& to) {
        Effect::handleAttackFx(id, skillId, &from, &to);
    });
}

Action* Performance::pointEffect(int effectId, Role* unit) const
{
    return stepOn(unit, [effectId](Role& from, Role& to) { Effect::behSinglePoint(effectId, nullptr, &to, &from); });
}

Action* Performance::shot(Role* unit) const
{
    // Decided while the sequence is built, not when the shot leaves: a delay of 300 ms and a
    // flight of 500 ms ask where the unit stands in 800 ms.
    const auto result = whereWillBe(*unit, skill.effectDelay + skill.approachTime);
    return stepOn(unit, [id = int{skill.attackEffect}, flight = approach, result](Role& from, Role& to) {
        Effect::behLineMove(id, flight, &from, &to, result);
    });
}

Action* Performance::lob(Role* unit, std::optional<int> arrivalMs) const
{
    const auto result = arrivalMs ? whereWillBe(*unit, *arrivalMs) : Effect::EParabolaMoveResult::Standing;
    return stepOn(unit, [id = int{skill.attackEffect}, flight = approach, result](Role& from, Role& to) {
        Effect::behParabolaMove(id, flight, &from, &to, result);
    });
}

Action* Performance::rain(int effectId, float seconds) const
{
    return act::call(std::bind_front(Effect::behRectSpawnInterval, effectId, seconds, &caster, target->getCamp()));
}

Action* Performance::fan(int effectId) const
{
    return act::call(std::bind_front(Effect::behBigHorn, effectId, &caster, target->getCamp()));
}

// ---- Streams.

void Performance::showAttackEffects(float after) const
{
    Script effects = script(after + effectDelay);
    // The conditional yields a temporary list, which the loop keeps alive until it ends.
    for (Role* unit : skill.finalGap != 0 ? targets : RoleList{target})
        effects.then(attackEffect(unit));
    effects.run(Tag::Effects);
}

void Performance::showLobs(float after) const
{
    Script effects = script(after + effectDelay);
    // Runs alongside the script's waits, but in milliseconds and with the flight included. With a
    // delay of 200, a flight of 500 and a gap of 150, the lobs leave at 0.2, 0.35 and 0.5 s and
    // are judged at 700, 850 and 1000 ms.
    int arrivalMs = skill.effectDelay + skill.approachTime;
    effects.then(lob(target, arrivalMs));
    for (Role* unit : targets | std::views::drop(1)) {
        arrivalMs += skill.secondHit;
        effects.wait(interval).then(lob(unit, arrivalMs));
    }
    effects.run(Tag::Effects);
}
