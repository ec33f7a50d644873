// Timed actions that move units and effects while keeping track of how far above the ground they are.
#pragma once

#include "engine/scene/Node.h"

class CustomSpAnim;
class Role;

/// An action that is wholly described by its arguments, which `Self` holds as `Arguments`.
template <class Self, class Arguments>
class PlannedAction : public engine::Action {
public:
    PlannedAction(float seconds, Arguments arguments) : Action(seconds), plan_(std::move(arguments)) {}

    Action* clone() const override { return engine::make<Self>(duration(), plan_); }
    Action* reverse() const override { return clone(); }

protected:
    void onStart() override;

    Arguments plan_;
    engine::Vec2 start_{0, 0};
    int startLift_ = 0;
};

namespace role_action {

struct Move {
    engine::Vec2 to;
    int lift;
    float height = 0;
    int jumps = 0;
    bool heightIsApex = false;
};

template <class Followed>
struct Follow {
    engine::Handle<Followed> followed;
    engine::Vec2 offset;
    std::string bone{};
    bool rotates = false;
    bool grounded = false;
    float lift = 0;
};

/// The ground distance of a unit or an effect; 0 for any other node.
int liftOf(const engine::Node* node);

} // namespace role_action

template <class Self, class Arguments>
void PlannedAction<Self, Arguments>::onStart()
{
    start_ = target()->getPosition();
    startLift_ = role_action::liftOf(target());
}

/// Hops a unit or an effect to a point, where its ground distance is `lift`.
class RoleJumpTo : public PlannedAction<RoleJumpTo, role_action::Move> {
public:
    using PlannedAction::PlannedAction;
    /// Null for a negative number of jumps.
    static RoleJumpTo* create(float seconds, engine::Vec2 to, float height, int lift, int jumps);
    Action* reverse() const override { return nullptr; }
    void update(float progress) override;
};

/// For units only.
class RoleMoveTo : public PlannedAction<RoleMoveTo, role_action::Move> {
public:
    using PlannedAction::PlannedAction;
    static RoleMoveTo* create(float seconds, engine::Vec2 to, int lift);
    Action* reverse() const override;
    void update(float progress) override;
};

/// The arc of a projectile, which points along it.
class RotateJumpTo : public PlannedAction<RotateJumpTo, role_action::Move> {
public:
    using PlannedAction::PlannedAction;
    /// With `heightIsApex`, `height` is the y of the top of the arc. Null for a negative number of jumps.
    static RotateJumpTo* create(float seconds, engine::Vec2 to, int lift, float height, bool heightIsApex, int jumps);
    Action* reverse() const override;
    void update(float progress) override;

private:
    void onStart() override;

    engine::Vec2 distance_{0, 0};
    engine::Vec2 previous_{0, 0};
    float height_ = 0;
};

/// Homes in on a unit's bone, or on the unit itself for an empty name; when `grounded`, as if it stood on the ground.
class TrackRole : public PlannedAction<TrackRole, role_action::Follow<Role>> {
public:
    using PlannedAction::PlannedAction;
    static TrackRole* create(float seconds, Role* tracked, std::string_view bone, engine::Vec2 offset, bool rotates,
                             bool grounded);
    void update(float progress) override;
};

/// Walks onto a bone of the line-up wheel.
class TrackSwitch : public PlannedAction<TrackSwitch, role_action::Follow<CustomSpAnim>> {
public:
    using PlannedAction::PlannedAction;
    static TrackSwitch* create(float seconds, CustomSpAnim* wheel, std::string_view bone, engine::Vec2 offset,
                               bool rotates, bool lifted, float lift);
    void update(float progress) override;
};

/// Stays at an offset from a unit.
class AttachRole : public PlannedAction<AttachRole, role_action::Follow<Role>> {
public:
    using PlannedAction::PlannedAction;
    static AttachRole* create(float seconds, Role* anchor, engine::Vec2 offset);
    void update(float progress) override;
};

/// Turns the line-up wheel that runs it, from 0 to so many places.
class AutoSwitch : public PlannedAction<AutoSwitch, float> {
public:
    /// The wheel derives from this as well as from its node.
    class Wheel {
    public:
        virtual void setAutoTurnDelta(float places) = 0;

    protected:
        ~Wheel() = default;
    };

    using PlannedAction::PlannedAction;
    static AutoSwitch* create(float seconds, float places);
    void update(float progress) override;
};

/// Run on an effect's content, it removes the effect.
class RemoveEffect : public PlannedAction<RemoveEffect, engine::Cleanup> {
public:
    using PlannedAction::PlannedAction;
    static RemoveEffect* create(bool cleanup);
    void update(float progress) override;
};

/// A jitter that grows to its full strength, and leaves the node where it began.
class Shake : public PlannedAction<Shake, engine::Vec2> {
public:
    using PlannedAction::PlannedAction;
    static Shake* create(float seconds, engine::Vec2 strength);
    static Shake* create(float seconds, float strength) { return create(seconds, engine::Vec2(strength)); }
    void update(float progress) override;

private:
    void onStop() override { target()->setPosition(start_); }
};
