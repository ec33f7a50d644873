// The actions that change a node themselves.

#include "engine/actions/Actions.h"

#include "engine/scene/Scheduler.h"

namespace engine {

class RemoveSelf final : public Action {
public:
    explicit RemoveSelf(Cleanup cleanup) : cleanup_(cleanup) {}

    // The base class's default duration of 0 makes this instant, so the progress does not matter.
    void update(float) override { scheduler().removals_.push_back({target(), cleanup_ == Cleanup::Yes}); }
    Action* clone() const override { return make<RemoveSelf>(cleanup_); }

private:
    Cleanup cleanup_;
};

namespace {

/// An action written as two functions: the first looks at the node as the action starts and returns the second,
/// which is given the node and the progress in every frame.
class Change final : public Action {
public:
    using Step = std::function<void(Node&, float)>;
    using Plan = std::function<Step(Node&)>;
    using Opposite = std::function<Action*()>;

    // The opposite is a function, not a finished action, because opposites come in pairs: jumpBy()
    // would otherwise build its reverse, and that one its own, without end.
    Change(float seconds, Plan plan, Opposite opposite = {})
        : Action(seconds), plan_(std::move(plan)), opposite_(std::move(opposite))
    {}

    void update(float progress) override { step_(*target(), progress); }
    // Hands on the plan but not the step, so the copy looks at its own node when it starts.
    Action* clone() const override { return make<Change>(duration(), plan_, opposite_); }
    Action* reverse() const override { return opposite_ ? opposite_() : nullptr; }

private:
    // Planning at the start, not at creation, lets a repeated action begin from where the node is
    // by then. update() relies on it: an empty step_ would throw.
    void onStart() override { step_ = plan_(*target()); }

    Plan plan_;
    Opposite opposite_;
    Step step_;
};

// An empty function makes it a pure delay.
class Tween final : public Action {
public:
    Tween(float seconds, std::function<void(float)> apply) : Action(seconds), apply_(std::move(apply)) {}

    void update(float progress) override
    {
        if (apply_)
            apply_(progress);
    }
    Action* clone() const override { return make<Tween>(duration(), apply_); }
    /// Delays and calls are the same both ways.
    Action* reverse() const override { return !apply_ || duration() == 0 ? clone() : nullptr; }

private:
    std::function<void(float)> apply_;
};

// Before each step, `start` shifts by what others have moved the node since the last one. On a way
// of 100 from 0, a node pushed from 50 to 60 halfway arrives at 110. The hop is a parabola that
// peaks at `height`: with 2 jumps and t = 0.25, hop is 0.5 and 4 * 0.5 * 0.5 = 1. At t = 1, or
// with no jumps, it is 0.
Change::Step travel(Vec2 start, Vec2 distance, float height = 0, int jumps = 0)
{
    return [=, last = start](Node& node, float t) mutable {
        start += node.getPosition() - last;
        const float hop = std::fmod(t * static_cast<float>(jumps), 1.0f);
        node.setPosition(start + distance * t + Vec2(0, height * 4 * hop * (1 - hop)));
        // Read back from the node, so that a value setPosition() may have adjusted does not pass
        // for someone else's move.
        last = node.getPosition();
    };
}

Change::Step scale(const Node& node, Vec2 to)
{
    return [to, from = Vec2(node.getScaleX(), node.getScaleY())](Node& scaled, float t) {
        scaled.setScaleX(std::lerp(from.x, to.x, t));
        scaled.setScaleY(std::lerp(from.y, to.y, t));
    };
}

Change::Step turn(float from, float degrees)
{
    return [=](Node& node, float t) { node.setRotation(from + degrees * t); };
}

// Only the alpha of the mixed colour is used, so a tint running at the same time keeps its red,
// green and blue.
Change::Plan fade(std::uint8_t to)
{
    return [to](Node& node) {
        return [to, from = node.getColor()](Node& faded, float t) { faded.setOpacity(mix(from, {.a = to}, t).a); };
    };
}

Change::Plan appear(bool visible)
{
    return [visible](Node&) { return [visible](Node& node, float) { node.setVisible(visible); }; };
}

} // namespace

namespace act {

Action* tween(float seconds, std::function<void(float)> apply)
{
    return make<Tween>(seconds, std::move(apply));
}

Action* delay(float seconds)
{
    return tween(seconds, nullptr);
}

Action* call(std::function<void()> function)
{
    // Calling an empty std::function would throw, so it becomes a delay of nothing.
    return function ? tween(0, [function = std::move(function)](float) { function(); }) : delay(0);
}

Action* show()
{
    return make<Change>(0.0f, appear(true), hide);
}

Action* hide()
{
    return make<Change>(0.0f, appear(false), show);
}

Action* removeSelf(Cleanup cleanup)
{
    return make<RemoveSelf>(cleanup);
}

Action* moveTo(float seconds, Vec2 position)
{
    return jumpTo(seconds, position, 0, 0);
}

Action* moveBy(float seconds, Vec2 distance)
{
    return jumpBy(seconds, distance, 0, 0);
}

Action* jumpTo(float seconds, Vec2 position, float height, int jumps)
{
    // The distance is measured when the action starts. There is no opposite, since the starting
    // point is unknown until then and reverse() gives null.
    return make<Change>(
        seconds, [=](Node& node) { return travel(node.getPosition(), position - node.getPosition(), height, jumps); });
}

Action* jumpBy(float seconds, Vec2 distance, float height, int jumps)
{
    // Only the distance changes sign; the way back hops upwards as well.
    return make<Change>(
        seconds, [=](Node& node) { return travel(node.getPosition(), distance, height, jumps); },
        [=] { return jumpBy(seconds, -distance, height, jumps); });
}

Action* scaleTo(float seconds, float scale)
{
    return scaleTo(seconds, scale, scale);
}

Action* scaleTo(float seconds, float scaleX, float scaleY)
{
    return make<Change>(seconds, [=](Node& node) { return scale(node, {scaleX, scaleY}); });
}

Action* scaleBy(float seconds, float factor)
{
    // Multiplies the scale found at the start: a factor of 2 takes 1.5 to 3, and the opposite's
    // 0.5 takes it back.
    return make<Change>(
        seconds, [=](Node& node) { return scale(node, Vec2(node.getScaleX(), node.getScaleY()) * factor); },
        [=] { return scaleBy(seconds, 1 / factor); });
}

Action* rotateTo(float seconds, float degrees)
{
    return make<Change>(seconds, [=](Node& node) {
        // remainder() gives -180 to 180. From 350 to 10 the difference of -340 becomes 20, so the
        // turn runs from -10, the same angle as 350, up to 10. Counting back from the goal makes
        // the node end at the requested number, not at 370.
        const float shortWay = std::remainder(degrees - node.getRotation(), 360.0f);
        return turn(degrees - shortWay, shortWay);
    });
}

Action* rotateBy(float seconds, float degrees)
{
    // Not shortened, so 720 means two full turns.
    return make<Change>(
        seconds, [=](Node& node) { return turn(node.getRotation(), degrees); },
        [=] { return rotateBy(seconds, -degrees); });
}

Action* fadeTo(float seconds, std::uint8_t opacity)
{
    return make<Change>(seconds, fade(opacity));
}

Action* fadeIn(float seconds)
{
    // The opposite fades to 0 from whatever opacity the node has when it starts.
    return make<Change>(seconds, fade(255), [=] { return fadeOut(seconds); });
}

Action* fadeOut(float seconds)
{
    return make<Change>(seconds, fade(0), [=] { return fadeIn(seconds); });
}

Action* tintTo(float seconds, Color to)
{
    return make<Change>(seconds, [to](Node& node) {
        return [to, from = node.getColor()](Node& tinted, float t) { tinted.setColor(mix(from, to, t)); };
    });
}

} // namespace act
} // namespace engine
