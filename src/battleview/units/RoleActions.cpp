/*
 * Moves, lifts, turns and shakes battle nodes over time, driven by a progress that ends at 1. A
 * create() call stores the plan, PlannedAction::onStart() records the node's position and lift as
 * the action starts, and the jumps, moves and tracking actions then interpolate between that start
 * and the plan on each update(). Units and effects carry their lift, the ground distance, apart
 * from their position, so an action that raises one has to change both. The helpers at the top
 * find out by cast which kind of node they have, and setLift() passes over a node that is neither.
 */
#include "battleview/units/RoleActions.h"

#include "battleview/Field.h"
#include "battleview/effects/Effect.h"
#include "battleview/skeleton/CustomSpAnim.h"
#include "battleview/units/Role.h"
#include "engine/actions/Actions.h"
#include "engine/base/Random.h"

using namespace engine;
using namespace role_action;

namespace {

bool hasLift(const Node* node)
{
    return dynamic_cast<const Role*>(node) || dynamic_cast<const Effect*>(node);
}

void setLift(Node* node, float lift)
{
    if (auto* unit = dynamic_cast<Role*>(node))
        unit->setGroundDist(static_cast<int>(lift));
    else if (auto* effect = dynamic_cast<Effect*>(node))
        effect->setGroundDist(static_cast<int>(lift));
}

template <class T>
T between(T from, T to, float progress)
{
    return from + (to - from) * progress;
}

/// The way from one lift to another counts in whole points.
float liftBetween(int from, float to, float progress)
{
    // Truncating the difference drops a fraction of the goal: from 0 to 2.7 the way is 2 points,
    // so half-way gives 1 and the end gives 2.
    const auto start = static_cast<float>(from);
    return start + std::trunc(to - start) * progress;
}

float partOfJump(float progress, int jumps)
{
    // Each jump runs from 0 up to 1 and starts again at 0. With 2 jumps, a progress of 0.25 is
    // half-way through the first, and a progress of 1 gives 0, which is back on the ground.
    return std::fmod(progress * static_cast<float>(jumps), 1.0f);
}

float arcAt(float progress, float height, int jumps)
{
    // A parabola that is 0 at both ends of a jump and reaches `height` in its middle: a quarter of
    // the way gives 4 * 0.25 * 0.75, or three quarters of the height. With no jumps the part stays
    // 0 and the path is flat.
    const float part = partOfJump(progress, jumps);
    return height * 4 * part * (1 - part);
}

void pointAlong(Node* node, Vec2 direction)
{
    // A zero direction has no angle, so the node keeps the rotation it has. A negative x scale
    // means a mirrored node, whose angle is taken the other way round.
    if (direction != Vec2(0))
        node->setRotation(-toDegrees(field::angleFromAhead(direction, node->getScaleX() < 0)));
}

/// A unit that walks takes to the air, and one in the air to its feet.
void suitGait(Node* node, bool airborne)
{
    auto* unit = dynamic_cast<Role*>(node);
    const CustomSpAnim* skeleton = unit ? unit->getSpineAnim() : nullptr;
    // Only the opposite gait is replaced. Other animations, such as a blow, play on, and a gait
    // that already fits is not restarted at each update.
    if (skeleton && skeleton->isPlayingAnimation(airborne ? Role::ANIM_MOVE : Role::ANIM_JUMP, Role::BodyTrack))
        unit->playAnim(Role::BodyTrack, airborne ? Role::ANIM_JUMP : Role::ANIM_MOVE, true);
}

} // namespace

int role_action::liftOf(const Node* node)
{
    if (auto* unit = dynamic_cast<const Role*>(node))
        return unit->getGroundDist();
    // A unit has been ruled out by now, and a node that is not an effect either counts as standing
    // on the ground.
    auto* effect = dynamic_cast<const Effect*>(node);
    return effect ? effect->getGroundDist() : 0;
}

// ---- To a point.

RoleJumpTo* RoleJumpTo::create(float seconds, Vec2 to, float height, int lift, int jumps)
{
    return jumps < 0 ? nullptr : make<RoleJumpTo>(seconds, Move{to, lift, height, jumps});
}

void RoleJumpTo::update(float progress)
{
    if (!hasLift(target()))
        return;
    const float arc = arcAt(progress, plan_.height, plan_.jumps);
    // The same arc goes into the position and into the lift, so the point on the ground beneath
    // the node moves in a straight line while the node hops.
    target()->setPosition(between(start_, plan_.to, progress) + Vec2(0, arc));
    setLift(target(), liftBetween(startLift_, static_cast<float>(plan_.lift), progress) + arc);
    // Performances ask whether a unit stands exactly on its idle position.
    if (progress == 1)
        target()->setPosition(plan_.to);
}

RoleMoveTo* RoleMoveTo::create(float seconds, Vec2 to, int lift)
{
    return make<RoleMoveTo>(seconds, Move{to, lift});
}

Action* RoleMoveTo::reverse() const
{
    // The way back is relative and carries no lift. It relies on start_, which is known only once
    // this action has started.
    return act::moveBy(duration(), start_ - plan_.to);
}

void RoleMoveTo::update(float progress)
{
    if (!dynamic_cast<Role*>(target()))
        return;
    setLift(target(), liftBetween(startLift_, static_cast<float>(plan_.lift), progress));
    // The end point is assigned rather than computed, because interpolation in floats may miss it
    // by a rounding error.
    target()->setPosition(progress == 1 ? plan_.to : between(start_, plan_.to, progress));
}

RotateJumpTo* RotateJumpTo::create(float seconds, Vec2 to, int lift, float height, bool heightIsApex, int jumps)
{
    return jumps < 0 ? nullptr : make<RotateJumpTo>(seconds, Move{to, lift, height, jumps, heightIsApex});
}

Action* RotateJumpTo::reverse() const
{
    return create(duration(), -plan_.to, plan_.lift, plan_.height, plan_.heightIsApex, plan_.jumps);
}

void RotateJumpTo::onStart()
{
    // The base class has to go first, as it records start_, from which the distance and the height
    // are taken.
    PlannedAction::onStart();
    previous_ = start_;
    distance_ = plan_.to - start_;
    // Half-way through a single jump the straight line is at the mean of both y values, so the arc
    // has to supply the rest. From y 100 to y 200 with the apex at 400 the height is 250, and the
    // middle lies at 150 + 250.
    height_ = plan_.heightIsApex ? plan_.height - (plan_.to.y + start_.y) / 2 : plan_.height;
}

void RotateJumpTo::update(float progress)
{
    const float arc = arcAt(progress, height_, plan_.jumps);
    // Only an effect has its lift changed here; a unit sent along this arc keeps its ground
    // distance.
    if (dynamic_cast<Effect*>(target()))
        setLift(target(), liftBetween(startLift_, static_cast<float>(plan_.lift), progress) + arc);

    const Vec2 before = target()->getPosition();
    // Whatever the node has moved since the last update shifts the whole path, its landing point
    // included, so this action can run beside others that move the node.
    start_ += before - previous_; // what other actions have moved it by
    previous_ = start_ + distance_ * progress + Vec2(0, arc);
    target()->setPosition(previous_);

    constexpr float kLookAhead = 0.01f;
    // At progress 0 the node has not moved yet and its step has no direction, so the heading is
    // estimated from the first hundredth of the way. For a single jump with a distance of (300, 0)
    // and a height of 100 that gives (3, 4).
    const Vec2 takeOff = distance_ * kLookAhead + Vec2(0, height_ * 4 * partOfJump(kLookAhead, plan_.jumps));
    pointAlong(target(), progress == 0 ? takeOff : previous_ - before);
}

// ---- After something that moves.

TrackRole* TrackRole::create(float seconds, Role* tracked, std::string_view bone, Vec2 offset, bool rotates,
                             bool grounded)
{
    return make<TrackRole>(seconds, Follow<Role>{tracked, offset, std::string(bone), rotates, grounded});
}

void TrackRole::update(float progress)
{
    const Role* tracked = plan_.followed;
    if (!tracked)
        return;
    const Vec2 bone = tracked->getBonePosition(plan_.bone, true);
    // The aim is worked out anew at each update, so the path bends after a moving unit and still
    // ends at it.
    const Vec2 aim = tracked->getPosition() + bone + plan_.offset;
    const auto trackedLift = static_cast<float>(tracked->getGroundDist());

    target()->setPosition(between(start_, plan_.grounded ? aim - Vec2(0, trackedLift) : aim, progress));
    if (plan_.rotates)
        pointAlong(target(), aim - start_);
    // A negative ground distance is left as it is, and the gait with it.
    if (liftOf(target()) < 0)
        return;
    // Unless grounded, the tracked unit's own lift is added to the bone's height, so a follower
    // ends as far off the ground as the bone.
    setLift(target(), liftBetween(startLift_, plan_.grounded ? bone.y : bone.y + trackedLift, progress));
    if (!plan_.grounded)
        suitGait(target(), trackedLift >= 1);
}

TrackSwitch* TrackSwitch::create(float seconds, CustomSpAnim* wheel, std::string_view bone, Vec2 offset, bool rotates,
                                 bool lifted, float lift)
{
    return make<TrackSwitch>(seconds, Follow<CustomSpAnim>{wheel, offset, std::string(bone), rotates, lifted, lift});
}

void TrackSwitch::update(float progress)
{
    const CustomSpAnim* wheel = plan_.followed;
    if (!wheel)
        return;
    auto* unit = dynamic_cast<Role*>(target());
    Vec2 aim = wheel->getPosition() + wheel->getBonePosition(plan_.bone, true) + plan_.offset;
    if (unit || plan_.grounded)
        aim.y -= plan_.lift;

    // The lift has to be set before the position, which adds the unit's new ground distance back.
    // The aim was lowered by the full lift above, so at the end the two cancel out for a whole
    // number of points.
    if (unit)
        setLift(unit, liftBetween(startLift_, plan_.lift, progress));
    target()->setPosition(between(start_, aim, progress) + Vec2(0, unit ? unit->getGroundDist() : 0));
    if (plan_.rotates)
        pointAlong(target(), aim - start_);
    suitGait(unit, plan_.lift > 0);
}

AttachRole* AttachRole::create(float seconds, Role* anchor, Vec2 offset)
{
    return make<AttachRole>(seconds, Follow<Role>{anchor, offset});
}

void AttachRole::update(float)
{
    const Role* anchor = plan_.followed;
    if (!anchor)
        return;
    // Progress plays no part: the node is put in place again at each update and follows the anchor
    // without delay.
    target()->setPosition(anchor->getPosition() + plan_.offset);
    if (auto* unit = dynamic_cast<Role*>(target()))
        unit->setGroundDist(anchor->getGroundDist());
}

// ---- The rest.

AutoSwitch* AutoSwitch::create(float seconds, float places)
{
    return make<AutoSwitch>(seconds, places);
}

void AutoSwitch::update(float progress)
{
    // The cast goes sideways, from the node to the other base of the same object. The value is the
    // total turn so far, not a step: 2 places at a progress of 0.25 give 0.5.
    if (auto* wheel = dynamic_cast<Wheel*>(target()))
        wheel->setAutoTurnDelta(plan_ * progress);
}

RemoveEffect* RemoveEffect::create(bool cleanup)
{
    return make<RemoveEffect>(0.0f, cleanup ? Cleanup::Yes : Cleanup::No);
}

void RemoveEffect::update(float)
{
    // The action runs on the content, so the effect to remove is the target's parent. With any
    // other parent, or none, nothing happens.
    if (auto* effect = dynamic_cast<Effect*>(target()->getParent()))
        effect->removeFromParent(plan_);
}

Shake* Shake::create(float seconds, Vec2 strength)
{
    return make<Shake>(seconds, strength);
}

void Shake::update(float progress)
{
    const float x = engine::random().between(-plan_.x, plan_.x);
    const float y = engine::random().between(-plan_.y, plan_.y);
    // Each offset is measured from the start and not from the last position, so the jitter cannot
    // drift. A strength of 10 allows 5 points either way at half progress.
    target()->setPosition(start_ + Vec2(x, y) * progress);
}
