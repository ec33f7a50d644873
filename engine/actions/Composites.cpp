// The actions that drive other actions.

#include "engine/actions/Actions.h"

#include <algorithm>
#include <limits>

namespace engine {
namespace {

constexpr float kEndless = std::numeric_limits<float>::infinity();

// Callers may pass null parts, and a part that cannot be reversed comes back as null. Both are
// dropped here, and reverse() compares counts to notice the loss.
std::vector<Action*> withoutNulls(std::vector<Action*> actions)
{
    std::erase(actions, nullptr);
    return actions;
}

class Composite : public Action {
public:
    // An Ease drives its inner action by fractions alone, so this turns them back into seconds:
    // 0.5 of a 4 second composite is playTo(2).
    void update(float progress) final { playTo(progress * duration()); }

protected:
    Composite(const std::vector<Action*>& parts, float duration) : Action(duration), parts_(parts.begin(), parts.end())
    {}

    void onStop() override
    {
        for (Action* part : parts_)
            part->stop();
    }

    /// Brings a part to its own time. True when it has finished and nothing has stopped this action meanwhile.
    bool play(Action* part, double seconds)
    {
        // Starting, playing or stopping a part may run code that stops or restarts this action. A
        // changed run number after such a call means that nothing more may be done for the old
        // run.
        const unsigned thisRun = run();
        if (!part->target())
            part->start(target());
        // An easing curve may swing back to before a step began, giving a time such as -0.1, which
        // is held at 0.
        if (run() == thisRun)
            part->playTo(std::max(seconds, 0.0));
        if (run() != thisRun || !part->isCompleteAt(std::max(seconds, 0.0)))
            return false;
        part->stop();
        return run() == thisRun;
    }

    /// The sum of the parts' durations is rounded, and no part may be left a hair short of its end.
    double settled(double seconds) const { return isCompleteAt(seconds) ? static_cast<double>(kEndless) : seconds; }

    std::vector<Action*> mapParts(Action* (Action::*function)() const) const
    {
        std::vector<Action*> results;
        for (const Action* part : parts_)
            results.push_back((part->*function)());
        return results;
    }

    std::vector<Handle<Action>> parts_;
};

/// Plays its parts one after another, so many times over.
class Sequence final : public Composite {
public:
    // An endless length is set outright, because a round of 0 seconds times infinity would be NaN.
    Sequence(const std::vector<Action*>& steps, float rounds)
        : Composite(steps, std::isinf(rounds) ? kEndless : lengthOf(steps) * rounds), rounds_(rounds),
          instant_(lengthOf(steps) == 0)
    {}

    void playTo(double seconds) override
    {
        seconds = settled(seconds);
        // done_ counts steps over all rounds: with 3 parts and 7 steps done, 2 rounds are over and
        // part 1 is next. One call may finish several steps. With steps of 1 and 2 seconds, 1.4
        // ends the first and brings the second to 0.4.
        while (!parts_.empty() && static_cast<float>(done_ / parts_.size()) < rounds_) {
            Action* step = parts_[done_ % parts_.size()];
            // On false the counters stay untouched, since a restart from within the step may
            // already have reset them in onStart().
            if (!play(step, seconds - stepStart_))
                return;
            stepStart_ += step->duration();
            // Endless rounds that take no time are played one to a frame.
            if (++done_ % parts_.size() == 0 && instant_ && std::isinf(rounds_))
                return;
        }
    }

    Action* clone() const override { return make<Sequence>(mapParts(&Action::clone), rounds_); }
    Action* reverse() const override
    {
        // One step without a reverse makes the whole result null rather than a shorter sequence.
        std::vector<Action*> steps = withoutNulls(mapParts(&Action::reverse));
        std::ranges::reverse(steps);
        return steps.size() == parts_.size() ? make<Sequence>(steps, rounds_) : nullptr;
    }

private:
    static float lengthOf(const std::vector<Action*>& steps)
    {
        float total = 0;
        for (const Action* step : steps)
            total += step->duration();
        return total;
    }

    void onStart() override
    {
        done_ = 0;
        stepStart_ = 0;
    }

    float rounds_;
    bool instant_;
    std::size_t done_ = 0;
    double stepStart_ = 0;
};

// Plays its parts side by side and lasts as long as the longest. With parts of 1 and 3 seconds,
// the second plays on alone after 1.
class Spawn final : public Composite {
public:
    explicit Spawn(const std::vector<Action*>& parts) : Composite(parts, longestOf(parts)) {}

    void playTo(double seconds) override
    {
        // The loop passes over parts without a target, because play() would start them afresh.
        const unsigned thisRun = run();
        for (Action* part : parts_)
            if (run() == thisRun && part->target())
                play(part, settled(seconds));
    }

    Action* clone() const override { return act::spawn(mapParts(&Action::clone)); }
    Action* reverse() const override
    {
        const std::vector<Action*> parts = withoutNulls(mapParts(&Action::reverse));
        return parts.size() == parts_.size() ? act::spawn(parts) : nullptr;
    }

private:
    static float longestOf(const std::vector<Action*>& parts)
    {
        float longest = 0;
        for (const Action* part : parts)
            longest = std::max(longest, part->duration());
        return longest;
    }

    void onStart() override
    {
        for (Action* part : parts_)
            part->start(target());
    }
};

class Ease final : public Action {
public:
    Ease(Action* inner, std::function<float(float)> curve)
        : Action(inner->duration()), inner_(inner), curve_(std::move(curve))
    {}

    // The end is forced to exactly 1, since a curve may stop short of it: easeExponentialOut gives
    // about 0.999 there.
    void update(float progress) override { inner_->update(progress >= 1 ? 1 : curve_(progress)); }

    Action* clone() const override { return act::ease(inner_->clone(), curve_); }
    Action* reverse() const override
    {
        // The curve is turned round in time and in value, so the way back passes the same points.
        // For t squared, 0.25 gives 1 - 0.75 * 0.75 = 0.4375, which on the reversed action is the
        // forward place 0.5625.
        return act::ease(inner_->reverse(), [curve = curve_](float t) { return 1 - curve(1 - t); });
    }

private:
    void onStart() override { inner_->start(target()); }
    void onStop() override { inner_->stop(); }

    Handle<Action> inner_;
    std::function<float(float)> curve_;
};

constexpr float kPi = std::numbers::pi_v<float>;

} // namespace

namespace act {

Action* sequence(const std::vector<Action*>& steps)
{
    return make<Sequence>(withoutNulls(steps), 1.0f);
}

Action* spawn(const std::vector<Action*>& parts)
{
    return make<Spawn>(withoutNulls(parts));
}

Action* repeat(Action* action, int times)
{
    return make<Sequence>(withoutNulls({action}), static_cast<float>(times));
}

Action* forever(Action* action)
{
    return make<Sequence>(withoutNulls({action}), kEndless);
}

Action* ease(Action* action, std::function<float(float)> curve)
{
    // Null passes through, so the reverse of an Ease is null when its inner action has none.
    return action ? make<Ease>(action, std::move(curve)) : nullptr;
}

Action* easeIn(Action* action, float rate)
{
    return ease(action, [rate](float t) { return std::pow(t, rate); });
}

Action* easeOut(Action* action, float rate)
{
    return ease(action, [rate](float t) { return std::pow(t, 1 / rate); });
}

Action* easeInOut(Action* action, float rate)
{
    return ease(action,
                [rate](float t) { return t < 0.5f ? std::pow(2 * t, rate) / 2 : 1 - std::pow(2 - 2 * t, rate) / 2; });
}

Action* easeSineIn(Action* action)
{
    return ease(action, [](float t) { return 1 - std::cos(t * kPi / 2); });
}

Action* easeSineOut(Action* action)
{
    return ease(action, [](float t) { return std::sin(t * kPi / 2); });
}

Action* easeSineInOut(Action* action)
{
    return ease(action, [](float t) { return (1 - std::cos(t * kPi)) / 2; });
}

Action* easeExponentialIn(Action* action)
{
    // The power alone would give about 0.001 at the start, so 0 is set by hand.
    return ease(action, [](float t) { return t == 0 ? 0 : std::exp2(10 * (t - 1)); });
}

Action* easeExponentialOut(Action* action)
{
    return ease(action, [](float t) { return 1 - std::exp2(-10 * t); });
}

Action* easeElasticOut(Action* action, float period)
{
    // The value overshoots and swings back. With a period of 0.3, 0.15 gives about 1.35 and 0.3
    // gives 0.875, so the inner action has to cope with fractions above 1.
    return ease(action, [period](float t) { return 1 - std::exp2(-10 * t) * std::cos(2 * kPi * t / period); });
}

} // namespace act
} // namespace engine
