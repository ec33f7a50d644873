// Effect: those that fly from one unit to another.

#include "battleview/effects/EffectKinds.h"
#include "battleview/effects/Placement.h"
#include "battleview/skeleton/CustomSpAnim.h"
#include "battleview/skeleton/CustomStreak.h"
#include "battleview/units/Role.h"
#include "battleview/units/RoleActions.h"
#include "engine/actions/Actions.h"

using namespace engine;
using namespace placement;
using field::thousandths;
using TABLES::TEffectDataType;

namespace {

/// What a record's `numbers` mean for a projectile, and for its trail. Times are in milliseconds.
enum ShotNumber { ArcHeight, HeightIsApex, FadeDelay, FadeTime, EndAnimationStart, Impact, MissMode, Trail };
// These index the trail's own record, whose id stands in the projectile's Trail number.
enum TrailNumber { TrailFadeTime, MinimumSegment, StrokeWidth, Additive };

/// What a projectile does when its target moves away.
enum MissModes { Follows = 0, FliesPast = 1 };

// When this is false for a moving target, behLineMove may still send the projectile past it, while
// behParabolaMove shows nothing.
bool findsItsTarget(const TEffectDataType& record, Effect::ELineMoveResult result)
{
    using enum Effect::ELineMoveResult;
    return result == Standing || (result == Moving && record.numbers[MissMode] == Follows);
}

/// One projectile, from the bone where it starts to its removal.
class Shot {
public:
    Shot(const TEffectDataType& record, Effect* effect, float flightSeconds)
        : record_(record), effect_(effect), flightSeconds_(flightSeconds)
    {}

    void launch(const Role& source, const Role& target) const
    {
        const Vec2 muzzle = source.getBonePosition(record_.bone, true);
        faceLike(&source, effect_);
        effect_->setPosition(source.getPosition() + muzzle);
        // With the unit at y 300 and the muzzle 80 above it, the effect starts at 380 but sorts by
        // 300, the ground below it. The floor set next keeps it from falling behind the target's
        // depth.
        effect_->setGroundDist(static_cast<int>(muzzle.y));
        effect_->setAutoZ(true, target.getLocalZOrder());
        source.getParent()->addChild(effect_);
        // Must follow addChild, because the trail is added to the effect's parent.
        addTrail();
    }

    /// How long after the arrival its fade and its end animation are over; less than 0 if before it.
    float fadeOverrun() const { return time(FadeDelay) + time(FadeTime) - flightSeconds_; }
    std::optional<float> endAnimationOverrun() const
    {
        if (!endingSkeleton())
            return std::nullopt;
        // The end animation is timed from the launch, so the flight is subtracted: a start at 0.4
        // seconds, a length of 0.5 and a flight of 0.6 leave 0.3 after the arrival. An empty
        // result means there is no end animation, which differs from one that ends in flight.
        return time(EndAnimationStart) + endingSkeleton()->getDuration(record_.endName) - flightSeconds_;
    }

    void fly(Action* flight, Action* onArrival, float lingerSeconds) const
    {
        // The actions outlive this Shot, which is a local of the function that launches it, so
        // they capture the effect and not the Shot.
        Action* silence = act::call([effect = effect_] { effect->setStopEvent(true); });
        effect_->runAction(act::sequence({flight, silence, onArrival, act::delay(lingerSeconds), act::removeSelf()}));
        // Runs beside the sequence above, so the fade's delay counts from the launch, not from the
        // arrival.
        if (record_.numbers[FadeDelay] != 0)
            effect_->runAction(act::sequence({act::delay(time(FadeDelay)), act::fadeOut(time(FadeTime))}));

        CustomSpAnim* skeleton = endingSkeleton();
        // An end animation of no length is passed over, and the projectile keeps the animation it
        // was built with.
        if (!skeleton || skeleton->getDuration(record_.endName) == 0)
            return;
        const auto play = [skeleton](std::string name, bool loop) {
            return act::call(
                [skeleton, name = std::move(name), loop] { skeleton->setAnimationActionCB(0, name, loop); });
        };
        // Also counted from the launch: the usual animation loops until the end animation is due,
        // which then plays once, whether or not the projectile has arrived.
        effect_->runAction(act::sequence({play(record_.animation.str(), true), act::delay(time(EndAnimationStart)),
                                          play(record_.endName.str(), false)}));
    }

    /// At its usual speed through the aim, and on out of sight.
    void flyPast(Vec2 way) const
    {
        const float factor = 200 / std::abs(way.x) + field::kWidth;
        const float seconds = flightSeconds_ * factor;
        // The sign of the scale tells which way the effect faces, so launch, which turns it like
        // the source, has to come first.
        effect_->setRotation(-toDegrees(field::angleFromAhead(way, effect_->getScaleX() < 0)));
        effect_->runAction(act::sequence({act::moveBy(seconds, way * factor), act::delay(seconds), act::removeSelf()}));
    }

private:
    float time(ShotNumber number) const { return thousandths(record_.numbers[number]); }

    // Null unless the effect is a skeleton and its record names an end animation. Both the playing
    // and the reckoning of its time depend on this one test.
    CustomSpAnim* endingSkeleton() const
    {
        const auto* spine = dynamic_cast<SpineEffect*>(effect_);
        return spine && !field::textOf(record_.endName).empty() ? spine->getSkeleton() : nullptr;
    }

    void addTrail() const
    {
        // A Trail number of 0 means none; an unknown id is treated the same way.
        const auto* trail = record_.numbers[Trail] != 0 ? TABLES::EffectData::find(record_.numbers[Trail]) : nullptr;
        if (!trail)
            return;
        auto* streak = CustomStreak::createCustomStreak(
            thousandths(trail->numbers[TrailFadeTime]), trail->numbers[MinimumSegment], trail->numbers[StrokeWidth],
            {trail->tint.red, trail->tint.green, trail->tint.blue}, trail->resource.str() + ".pkm");
        if (!streak)
            return;
        if (trail->numbers[Additive] != 0)
            streak->setBlendMode(BlendMode::Additive);
        streak->setTarget(effect_);
        streak->setAttackBone(field::textOf(trail->endName));
        // The streak becomes a sibling of the projectile, not its child; as a child it would be
        // carried along and share its fade and scale.
        effect_->getParent()->addChild(streak);
    }

    const TEffectDataType& record_;
    Effect* effect_;
    float flightSeconds_;
};

// Reckons from the target's idle place and not from where it stands at the moment, which may be
// elsewhere during an action. An aim without a fixed point lands at 0, 0.
Vec2 landingPoint(const TEffectDataType& record, const Role& target, const TABLES::TBattlePosType& formation)
{
    switch (record.aimKind) {
    case OnUnit:
    case AtFeet:
    case AtIdlePos: return target.getIdlePos();
    case OnBone:
    case AtBone: return target.getIdlePos() + target.getBonePosition(record.targetBone, true);
    default: return fixedPoint(record.aimKind, formation).value_or(Vec2(0));
    }
}

} // namespace

void Effect::behLineMove(int id, float flightSeconds, Role* source, Role* target, ELineMoveResult result)
{
    const auto* record = TABLES::EffectData::find(id);
    Effect* effect = record && source && target && source->getParent() ? createWithEffectID(id) : nullptr;
    if (!effect)
        return;
    const Shot shot(*record, effect, flightSeconds);

    if (findsItsTarget(*record, result)) {
        const std::string_view bone = field::textOf(record->targetBone);
        shot.launch(*source, *target);
        // The projectile lingers for whichever ends later, the fade or the end animation. Without
        // an end animation 0 stands in, so a fade that is over 0.3 seconds before the arrival adds
        // no wait.
        shot.fly(TrackRole::create(flightSeconds, target, bone, {0, 0}, true, bone == Role::BONE_GLOBAL), nullptr,
                 std::max(shot.fadeOverrun(), shot.endAnimationOverrun().value_or(0)));
    } else if (result == ELineMoveResult::Moving && record->numbers[MissMode] == FliesPast) {
        const Vec2 aim = target->getIdlePos() + target->getBonePosition(record->targetBone, true);
        const Vec2 way = aim - source->getBonePosition(record->bone, false);
        // With no sideways part, flyPast would divide by 0, so nothing is launched.
        if (way.x == 0)
            return;
        shot.launch(*source, *target);
        shot.flyPast(way);
    }
}

void Effect::behParabolaMove(int id, float flightSeconds, Role* source, Role* target, EParabolaMoveResult result)
{
    const auto* record = TABLES::EffectData::find(id);
    Effect* effect = record && source && target && source->getParent() ? createWithEffectID(id) : nullptr;
    const auto* formation = effect ? formationOf(target->getCamp()) : nullptr;
    // The formation is looked up only if the effect exists, so this one test covers a failure of
    // either.
    if (!formation || !findsItsTarget(*record, result))
        return;

    const Shot shot(*record, effect, flightSeconds);
    shot.launch(*source, *target);
    // Has to come after launch, which switches automatic depth on; left on, it would replace this
    // depth at the next update.
    if (record->lobZMode == InFrontOfAll) {
        effect->setAutoZ(false);
        effect->setLocalZOrder(field::kFrontDepth);
    }

    const int endLift = static_cast<int>(target->getBonePosition(record->targetBone, true).y);
    Action* arc = RotateJumpTo::create(flightSeconds, landingPoint(*record, *target, *formation), endLift,
                                       record->numbers[ArcHeight], record->numbers[HeightIsApex] != 0, 1);
    // Either unit may be gone when the projectile lands, so both are held weakly, and
    // behSinglePoint does nothing for a null unit. The effect needs no such care, since it runs
    // this action itself.
    Action* land =
        act::call([effect, impact = int{record->numbers[Impact]}, source = Weak(source), target = Weak(target)] {
            effect->stopSystem();
            if (impact != 0)
                behSinglePoint(impact, nullptr, target, source);
        });
    // Unlike in behLineMove, an end animation alone sets the wait: if it ends 0.2 seconds after
    // the landing and the fade 0.5, removal comes after 0.2.
    shot.fly(arc, land, shot.endAnimationOverrun().value_or(shot.fadeOverrun()));
}
