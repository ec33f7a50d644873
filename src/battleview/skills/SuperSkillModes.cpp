// SkillMode: the routines of super skills.

#include "battleview/effects/Placement.h"
#include "battleview/skills/Performance.h"
#include "battleview/units/RoleActions.h"
#include "engine/actions/Actions.h"

#include <fmt/core.h>

using namespace engine;
using field::thousandths;
using Tag = Role::RoleActionTag;

namespace {

constexpr float kSkeletonSwapTime = 0.833f; // into the transformation's effect
constexpr float kStrayReturnSeconds = 0.2f;
// The spacing of the blows' reactions in skillMode_115, independent of how long the blow
// animations last.
constexpr float kComboHitInterval = 0.266f;
constexpr int kComboParts = 5;

/// A super skill that has opened: the names of its animations, and the shapes that several routines share.
class Super {
public:
    // Plain ignores the record's number, for routines that use the unnumbered animations whatever
    // the record says.
    enum class Names { Suffixed, Plain };

    // Building this object already starts the show: beginSuper() runs in the body, after the
    // in-class initialisers below have looked up the names and lengths. A routine must therefore
    // have passed all its checks before it creates one, and must create only one.
    explicit Super(Performance& performance, Names names = Names::Suffixed) : p(performance), names_(names)
    {
        // The delay has to be read before beginSuper(), which clears the pending flag; read
        // afterwards it would be 0 and the skill would play over the transformation.
        p.delay = p.caster.isTransformPending() ? SkillMode::getTransEffTime() : 0;
        // A superScale of 0 means that the record asks for no swelling, hence the factor 1; taken
        // literally it would shrink the caster to nothing.
        SkillMode::beginSuper(&p.caster, opening, p.skill.superScale != 0 ? thousandths(p.skill.superScale) : 1);
    }

    /// With the record's number behind it, if the skeleton has such a variant.
    std::string named(std::string_view plain) const
    {
        // With the number 2, "super" becomes "super2". The check is made for each name by itself,
        // so a skeleton may have "super2" and still open with the plain "super_in".
        const std::string variant = fmt::format("{}{}", plain, int{p.skill.animationSuffix});
        const bool wanted = names_ == Names::Suffixed && p.skill.animationSuffix != 0;
        return wanted && p.has(variant) ? variant : std::string(plain);
    }

    // A new script on each call, already holding the opening animation; callers append what
    // follows it.
    Script animations() const { return p.script().play(in); }

    /// The main animation, once.
    void cast() const { p.animate(animations().play(main)); }
    /// The same, and then back to the idle position if the caster is away from it.
    void castAndReturn() const { animateAndReturn(animations().play(main), opening + mainLength); }
    /// The main animation over and over, and then the closing one.
    Script channel(float seconds) const { return animations().loop(main).wait(seconds).play(out); }

    // `after` is the time at which the hop home begins, counted like the script's own time, and
    // the caller has to work it out to match the animations it has queued. The script is taken by
    // value, so the jump added here does not reach the caller's copy.
    void animateAndReturn(Script script, float after, bool jumpLoops = true) const
    {
        if (returnIfAway(after))
            script.start(Role::ANIM_JUMP, jumpLoops).wait(kStrayReturnSeconds);
        p.animate(script);
    }

    // Moves the caster only and plays no jump, which animateAndReturn() adds. Whether the caster
    // is away is decided now, when the skill starts, and not when the hop is due.
    bool returnIfAway(float after) const
    {
        const bool away = p.caster.getPosition() != p.caster.getIdlePos();
        if (away)
            p.script(after).hopHome(kStrayReturnSeconds, 30).run(Tag::Movement, p.skill.id);
        return away;
    }

    /// Over to the enemy, the main animation there, and a leap back.
    void dash(Action* movement, std::string_view gait = "super_dash") const
    {
        // Animation and movement are two scripts side by side that meet only through equal times,
        // so `movement` has to last p.approach. With an opening of 0.5, an approach of 0.3 and a
        // main animation of 1.0 seconds, the caster arrives and strikes at 0.8 and leaves at 1.8.
        animateLeapBack(animations().loop(named(gait)).wait(p.approach).play(main));
        p.moveAndReturn(p.script(opening).then(movement).wait(mainLength));
    }

    // The looped jump covers p.returnTime, the flight home, so this belongs with a movement that
    // goes through moveAndReturn().
    void animateLeapBack(Script script) const
    {
        p.animate(script.loop(Role::ANIM_JUMP).wait(p.returnTime).play(Role::ANIM_JUMPOUT));
    }

    /// Where the main target is now, less a distance.
    Vec2 beforeTarget(float distance) const { return p.target->getPosition() + Vec2(p.sideOffset(distance), -1); }
    // The landing spot is worked out at once, so a target that moves during the opening is not
    // followed; the routines that should follow use runToTarget() instead.
    Action* leapBeforeTarget(float distance) const
    {
        return RoleJumpTo::create(p.approach, beforeTarget(distance), 100, 0, 1);
    }

    /// From the first wave to the last.
    float wavesLength() const { return p.interval * static_cast<float>(p.repeats - 1); }

    /// A rain over the camp while waves of a second effect pass along the targets.
    void storm(float after) const
    {
        // The rain outlasts the last wave by p.approach. Four waves at 0.5 seconds span 1.5, as
        // only the gaps between them count.
        p.script(after).then(p.rain(p.skill.attackEffect, wavesLength() + p.approach)).run(Tag::Effects);
        // Here thirdHit is the number of the second effect, and 0 means that there is none. Other
        // routines read the same field as a flag or as a duration, so its meaning hangs on the
        // mode.
        if (p.skill.thirdHit == 0)
            return;
        // Each wave takes one interval however many targets there are, because the targets share
        // it: with 0.6 seconds and three targets, the effects come 0.2 apart.
        Script waves = p.script(after);
        for (int wave = 0; wave < p.repeats; ++wave)
            for (Role* target : p.targets)
                waves.then(p.pointEffect(p.skill.thirdHit, target))
                    .wait(p.interval / static_cast<float>(p.targets.size()));
        waves.run(Tag::SecondEffects);
    }

private:
    // These two must stay declared ahead of the public constants: members are initialised in order
    // of declaration, and named() and lengthOf() already need them. For the same reason each name
    // comes before its length.
    Performance& p;
    Names names_;

public:
    const std::string in = named("super_in");
    const std::string main = named("super");
    const std::string out = named("super_out");
    const float opening = p.lengthOf(in);
    const float mainLength = p.lengthOf(main);
    // When effects may start if they are to fit the main animation: the opening, and then the
    // record's delay into the cast.
    const float effectsBegin = opening + p.effectDelay;
};

} // namespace

void SkillMode::beginSuper(Role* caster, float seconds, float scale)
{
    Script pulse(*caster);
    // The flag is cleared at once, so that one pending transformation is shown by one skill only.
    // The transformation runs as a script of its own, and the swelling waits until its effect is
    // over.
    if (caster->isTransformPending()) {
        caster->setTransformPending(false);
        Script transformation(*caster);
        transformation.call([caster] { Effect::behSinglePoint(TRANSEFF_ID, nullptr, caster, caster); });
        // The skeleton changes while the effect is playing, not before or after it.
        transformation.wait(kSkeletonSwapTime).call([caster] { caster->doTrans(); }).run(Tag::Transform);
        pulse.wait(getTransEffTime());
    }

    // As a hook, so that a caster that is cut short does not stay swollen.
    const Vec2 size(caster->getScaleX(), caster->getScaleY());
    const auto snapBack = [caster, size] {
        caster->setScaleX(size.x);
        caster->setScaleY(size.y);
    };
    // Growth takes the first half of the time and the second half holds the size, until the hook
    // restores it in one step. For 0.8 seconds and a scale of 1.2, the caster grows by a fifth in
    // 0.4 and stays so for 0.4. Each axis is scaled from its own value, so a negative one keeps
    // its sign.
    Action* swell = act::sequence({act::scaleTo(seconds / 2, size.x * scale, size.y * scale), act::delay(seconds / 2)});
    pulse.then(swell->withHooks({}, snapBack)).run(Tag::SuperPulse);
}

// ---- From where the caster stands.

/// A storm that the caster keeps up.
void SkillMode::skillMode_100(Role* caster, std::uint16_t skillId, const RoleList& targets, bool showHits)
{
    auto performance = Performance::of(caster, skillId, targets, showHits);
    if (!performance)
        return;
    Performance& p = *performance;
    // Created only after the check above, since creating it starts the transformation and the
    // swelling.
    const Super super(p, Super::Names::Plain);
    // The loop ends as the last wave begins, and the closing animation plays during that wave.
    p.animate(super.channel(super.wavesLength()));
    super.storm(super.opening);
}

/// A storm that the caster sets off.
void SkillMode::skillMode_101(Role* caster, std::uint16_t skillId, const RoleList& targets, bool showHits)
{
    auto performance = Performance::of(caster, skillId, targets, showHits);
    if (!performance)
        return;
    Performance& p = *performance;
    const Super super(p);
    p.blend(super.main, Role::ANIM_IDLE);
    super.cast();
    // The hop alone, with no jump animation, because cast() has already handed over its script.
    super.returnIfAway(super.opening + super.mainLength);
    super.storm(super.effectsBegin);
}

/// An effect on one target or on all.
void SkillMode::skillMode_102(Role* caster, std::uint16_t skillId, const RoleList& targets, bool showHits)
{
    auto performance = Performance::of(caster, skillId, targets, showHits);
    if (!performance)
        return;
    Performance& p = *performance;
    const Super super(p);
    super.castAndReturn();
    p.showAttackEffects(super.opening);
}

/// The animation alone.
void SkillMode::skillMode_104(Role* caster, std::uint16_t skillId, const RoleList& targets, bool showHits)
{
    auto performance = Performance::of(caster, skillId, targets, showHits);
    if (!performance)
        return;
    Performance& p = *performance;
    const Super super(p);
    p.blend(super.main, Role::ANIM_IDLE);
    super.castAndReturn();
}

/// One or two fans of shots.
void SkillMode::skillMode_106(Role* caster, std::uint16_t skillId, const RoleList& targets, bool showHits)
{
    auto performance = Performance::of(caster, skillId, targets, showHits);
    if (!performance)
        return;
    Performance& p = *performance;
    const Super super(p);
    super.cast();
    p.script(super.effectsBegin).then(p.fan(p.skill.attackEffect)).run(Tag::Effects);
    // In this mode firstHit is the number of a second effect, and 0 leaves a single fan.
    if (const int secondEffect = p.skill.firstHit)
        p.script(super.effectsBegin).then(p.fan(secondEffect)).run(Tag::SecondEffects);
}

// The same as skillMode_104, with a softer change from the jump home to the idle animation. No
// Super is created here, because skillMode_104 creates one and the opening would otherwise start
// twice.
void SkillMode::skillMode_107(Role* caster, std::uint16_t skillId, const RoleList& targets, bool showHits)
{
    auto performance = Performance::of(caster, skillId, targets, showHits);
    if (!performance)
        return;
    Performance& p = *performance;
    p.blend(Role::ANIM_JUMP, Role::ANIM_IDLE);
    skillMode_104(caster, skillId, targets, showHits);
}

/// An effect on each target in turn.
void SkillMode::skillMode_109(Role* caster, std::uint16_t skillId, const RoleList& targets, bool showHits)
{
    auto performance = Performance::of(caster, skillId, targets, showHits);
    if (!performance)
        return;
    Performance& p = *performance;
    const Super super(p);
    // For this mode thirdHit is a switch: at 1 the caster repeats the main animation for each
    // target, otherwise it plays once for all.
    const bool castsForEach = p.skill.thirdHit == 1;
    // Counts on at least the main target being there; with an empty list the unsigned subtraction
    // would wrap round to a huge number.
    const std::size_t further = p.targets.size() - 1;

    Script animations = super.animations();
    // The animation is restarted after each interval, finished or not, and only the last one,
    // played below, runs to its end. For three targets at 0.4 seconds it starts at 0, 0.4 and 0.8
    // after the opening.
    for (std::size_t i = 0; castsForEach && i < further; ++i)
        animations.start(super.main).wait(p.interval);
    // One main animation after the last effect. If the effects begin at 0.8 seconds, 0.4 apart on
    // three targets, the last comes at 1.6, and with a main animation of 1.0 the way home starts
    // at 2.6.
    const float done = super.effectsBegin + super.mainLength + p.interval * static_cast<float>(further);
    super.animateAndReturn(animations.play(super.main), done, castsForEach);

    Script effects = p.script(super.effectsBegin);
    for (Role* target : p.targets)
        effects.then(p.attackEffect(target)).wait(p.interval);
    effects.run(Tag::Effects);
}

/// A stance that lasts until the caster does something else.
void SkillMode::skillMode_110(Role* caster, std::uint16_t skillId, const RoleList& targets, bool showHits)
{
    auto performance = Performance::of(caster, skillId, targets, showHits);
    if (!performance)
        return;
    Performance& p = *performance;
    const Super super(p);
    // Neither a wait nor a closing animation follows the loop, so nothing in this script ends the
    // stance.
    super.animations().loop(super.main).run(Tag::Attack, p.skill.id);
}

/// A lob at each target in turn.
void SkillMode::skillMode_111(Role* caster, std::uint16_t skillId, const RoleList& targets, bool showHits)
{
    auto performance = Performance::of(caster, skillId, targets, showHits);
    if (!performance)
        return;
    Performance& p = *performance;
    const Super super(p);
    super.cast();
    p.showLobs(super.opening);
    if (!p.showHits)
        return;
    // The first reaction comes p.approach after the effects begin, and the others follow at the
    // interval, in the order of the targets.
    Script hits = p.script(super.effectsBegin + p.approach);
    for (Role* target : p.targets)
        hits.then(p.hit(target)).wait(p.interval);
    hits.run(Tag::TargetHits);
}

/// Waves of an effect on all targets at once.
void SkillMode::skillMode_112(Role* caster, std::uint16_t skillId, const RoleList& targets, bool showHits)
{
    auto performance = Performance::of(caster, skillId, targets, showHits);
    if (!performance)
        return;
    Performance& p = *performance;
    const Super super(p);
    p.animate(super.channel(super.wavesLength()));
    Script waves = p.script(super.opening);
    // The wait stands outside the inner loop, so a whole wave goes off together; storm() waits
    // after each target instead. With four waves at 0.5 seconds they come at 0, 0.5, 1.0 and 1.5
    // after the opening.
    for (int wave = 0; wave < p.repeats; ++wave) {
        for (Role* target : p.targets)
            waves.then(p.pointEffect(p.skill.attackEffect, target));
        waves.wait(p.interval);
    }
    waves.run(Tag::SecondEffects);
}

/// Lob after lob at the main target.
void SkillMode::skillMode_114(Role* caster, std::uint16_t skillId, const RoleList& targets, bool showHits)
{
    auto performance = Performance::of(caster, skillId, targets, showHits);
    if (!performance)
        return;
    Performance& p = *performance;
    const Super super(p);
    Script animations = super.animations();
    for (int round = 0; round < p.repeats; ++round)
        animations.play(super.main);
    super.animateAndReturn(animations, super.opening + super.mainLength);

    // The lobs are spaced by the length of the main animation, to leave the hand at the same point
    // of each round. With effects from 0.7 seconds and an animation of 0.9, they fly at 0.7, 1.6
    // and 2.5.
    Script effects = p.script(super.effectsBegin).then(p.lob(p.target));
    for (int round = 1; round < p.repeats; ++round)
        effects.wait(super.mainLength).then(p.lob(p.target));
    effects.run(Tag::Effects);
}

/// Two rains together.
void SkillMode::skillMode_116(Role* caster, std::uint16_t skillId, const RoleList& targets, bool showHits)
{
    auto performance = Performance::of(caster, skillId, targets, showHits);
    if (!performance)
        return;
    Performance& p = *performance;
    const Super super(p);
    p.blend(super.main, Role::ANIM_IDLE);
    super.castAndReturn();
    // Here thirdHit is a duration, shared by both rains.
    const float seconds = thousandths(p.skill.thirdHit);
    p.script(super.effectsBegin).then(p.rain(p.skill.attackEffect, seconds)).run(Tag::Effects);
    p.script(super.effectsBegin).then(p.rain(p.skill.extraEffect, seconds)).run(Tag::SecondEffects);
}

/// An effect on the main target.
void SkillMode::skillMode_117(Role* caster, std::uint16_t skillId, const RoleList& targets, bool showHits)
{
    auto performance = Performance::of(caster, skillId, targets, showHits);
    if (!performance)
        return;
    Performance& p = *performance;
    const Super super(p);
    super.castAndReturn();
    p.script(super.effectsBegin).then(p.attackEffect(p.target)).run(Tag::Effects);
}

/// The animation alone, kept up for a while.
void SkillMode::skillMode_121(Role* caster, std::uint16_t skillId, const RoleList& targets, bool showHits)
{
    auto performance = Performance::of(caster, skillId, targets, showHits);
    if (!performance)
        return;
    Performance& p = *performance;
    const Super super(p);
    // The time from the first of secondHit blows to the last, at thirdHit thousandths each: 5
    // blows at 300 give 4 * 300 = 1200, or 1.2 seconds. A count of 0 or 1 gives no time at all,
    // and the 64-bit factor keeps a large product from overflowing.
    const float seconds = thousandths(std::max(p.skill.secondHit - 1, 0) * std::int64_t{p.skill.thirdHit});
    // The way home has to wait for the closing animation as well, which channel() puts behind the
    // loop.
    super.animateAndReturn(super.channel(seconds), super.opening + seconds + p.lengthOf(super.out));
}

// ---- Over to the enemy and back.

/// A leap, with an effect where the caster lands.
void SkillMode::skillMode_103(Role* caster, std::uint16_t skillId, const RoleList& targets, bool showHits)
{
    auto performance = Performance::of(caster, skillId, targets, showHits);
    if (!performance)
        return;
    Performance& p = *performance;
    const Super super(p);
    super.dash(super.leapBeforeTarget(250));
    // Placed on the caster, timed from the landing: the opening and the leap have passed, and
    // hitTime runs into the main animation.
    p.script(super.opening + p.approach + p.hitTime).then(p.attackEffect(&p.caster)).run(Tag::Effects);
}

// A leap to a spot 100 short of the target, without an effect of its own.
void SkillMode::skillMode_105(Role* caster, std::uint16_t skillId, const RoleList& targets, bool showHits)
{
    auto performance = Performance::of(caster, skillId, targets, showHits);
    if (!performance)
        return;
    Performance& p = *performance;
    const Super super(p);
    super.dash(super.leapBeforeTarget(100));
}

// A straight dash, with no arc, to a spot 200 short of where the target stands when the skill
// starts.
void SkillMode::skillMode_108(Role* caster, std::uint16_t skillId, const RoleList& targets, bool showHits)
{
    auto performance = Performance::of(caster, skillId, targets, showHits);
    if (!performance)
        return;
    Performance& p = *performance;
    const Super super(p);
    super.dash(RoleMoveTo::create(p.approach, super.beforeTarget(200), 0));
}

/// A run along the ground after the target.
void SkillMode::skillMode_113(Role* caster, std::uint16_t skillId, const RoleList& targets, bool showHits)
{
    auto performance = Performance::of(caster, skillId, targets, showHits);
    if (!performance)
        return;
    Performance& p = *performance;
    const Super super(p);
    // Softens four changes: from the opening into the run and into the jump, and from each of
    // these into the main animation.
    for (const std::string_view between : {Role::ANIM_MOVE, Role::ANIM_JUMP}) {
        p.blend(super.in, between);
        p.blend(between, super.main);
    }
    // The gait is looked up by named() too, so a numbered variant of the run is used if the
    // skeleton has one.
    super.dash(p.runToTarget({p.sideOffset(), -1}, true), Role::ANIM_MOVE);
}

/// A flurry of blows, standing on the target.
void SkillMode::skillMode_115(Role* caster, std::uint16_t skillId, const RoleList& targets, bool showHits)
{
    auto performance = Performance::of(caster, skillId, targets, showHits);
    if (!performance)
        return;
    Performance& p = *performance;
    const Super super(p, Super::Names::Plain);
    // The first part's length serves for all the parts, which keeps the animations and the time on
    // the target in step.
    const float partLength = p.lengthOf("super01");

    Script animations = super.animations();
    for (int blow = 0; blow < p.repeats; ++blow) {
        // Captures the unit and not `p`, which is local to this routine and gone by the time the
        // script makes the call.
        animations.call([&caster = p.caster] { caster.setGroundDist(0); });
        // The parts go round in a circle and the closing animation takes the place of the last
        // blow. With 7 repeats, super01 to super05 play, then super01 again, then super_out.
        if (blow + 1 < p.repeats)
            animations.start(fmt::format("super{:02}", blow % kComboParts + 1)).wait(partLength);
        else
            animations.play(super.out);
    }
    p.animateLeapBack(animations);
    p.animate(animations);

    // The same sum as the animations above: 7 repeats make six parts and the closing one. The
    // caster stays attached to the target for just that long.
    const float flurry = static_cast<float>(std::max(p.repeats - 1, 0)) * partLength + p.lengthOf(super.out);
    Script movements = p.script(super.opening).then(AttachRole::create(flurry, p.target, {0, -1}));
    p.moveAndReturn(movements.wait(p.lengthOf(Role::ANIM_JUMPIN)));

    if (!p.showHits)
        return;
    // This script belongs to the target and does not come from p.script(), so the wait for a
    // transformation is added by hand.
    Script hits = Script(*p.target).wait(p.delay + super.opening);
    for (int blow = 0; blow < p.repeats; ++blow)
        hits.then(p.hit(p.target)).wait(kComboHitInterval);
    hits.run(Tag::TargetHits);
}

/// A dash after the target, wherever it goes.
void SkillMode::skillMode_118(Role* caster, std::uint16_t skillId, const RoleList& targets, bool showHits)
{
    auto performance = Performance::of(caster, skillId, targets, showHits);
    if (!performance)
        return;
    Performance& p = *performance;
    const Super super(p);
    super.dash(p.runToTarget({p.sideOffset(), -1}));
}

/// A charge, with the record's own strike.
void SkillMode::skillMode_119(Role* caster, std::uint16_t skillId, const RoleList& targets, bool showHits)
{
    auto performance = Performance::of(caster, skillId, targets, showHits);
    if (!performance)
        return;
    Performance& p = *performance;
    const Super super(p);
    Script animations = super.animations();
    // The strike is added between the opening and the leap back, so this call has to come before
    // animateLeapBack() hands the script on.
    p.charge(animations, super.opening, p.sideOffset());
    super.animateLeapBack(animations);
}

/// A dash to the front of the target's camp.
void SkillMode::skillMode_120(Role* caster, std::uint16_t skillId, const RoleList& targets, bool showHits)
{
    auto performance = Performance::of(caster, skillId, targets, showHits);
    if (!performance)
        return;
    Performance& p = *performance;
    const auto* formation = placement::formationOf(p.target->getCamp());
    // Checked before Super is created, so that a camp without a formation leaves the caster
    // neither swollen nor transformed.
    if (!formation)
        return;
    const Super super(p);
    // The goal is a fixed point of the camp, the same whichever of its units is the main target.
    super.dash(RoleMoveTo::create(p.approach, field::pointOf(formation->anchors[0]), 0));
}
