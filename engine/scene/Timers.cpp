/*
 * Keeps a set of named timers, hands each new one to the scheduler and works out in advance() when
 * its callback is due. A timer ends through its `over` flag: cancelling sets it from outside, the
 * last run sets it from inside, and find() and advance() then pass it by. One that ended by itself
 * stays in the list until a later start or cancel sweeps it out.
 */
#include "engine/scene/Timers.h"

#include "engine/scene/Director.h"

namespace engine {
namespace {

// Frame times do not add up exactly; without this, 45 frames of 1/45 s could fall short of a second.
constexpr float kTolerance = 1e-4f;

} // namespace

void Timers::start(std::string_view name, Timing timing, TimerCallback callback)
{
    if (Timer* running = find(name)) {
        running->timing.interval = timing.interval;
        return;
    }
    std::erase_if(timers_, [](const auto& timer) { return timer->over; });
    timers_.push_back(std::make_shared<Timer>(Timer{std::string(name), timing, std::move(callback), node_}));
    scheduler().add(timers_.back());
}

void Timers::every(std::string_view name, float interval, TimerCallback callback)
{
    start(name, {.interval = interval}, std::move(callback));
}

void Timers::once(std::string_view name, float delay, TimerCallback callback)
{
    start(name, {.repeats = 0, .delay = delay}, std::move(callback));
}

void Timers::cancel(std::string_view name)
{
    if (Timer* timer = find(name))
        timer->over = true;
    std::erase_if(timers_, [](const auto& timer) { return timer->over; });
}

void Timers::cancelAll()
{
    for (const auto& timer : std::exchange(timers_, {}))
        timer->over = true;
}

Timers::Timer* Timers::find(std::string_view name) const
{
    for (const auto& timer : timers_)
        if (!timer->over && timer->name == name)
            return timer.get();
    return nullptr;
}

void Timers::Timer::advance(float seconds)
{
    if (over || (node && !node->isActive()))
        return;
    waited += seconds;
    sinceLastRun += seconds;
    const float wait = timing.delay > 0 ? timing.delay : timing.interval;
    if (waited + kTolerance < wait)
        return;

    // The remainder carries over, so that a timer does not drift; whole missed intervals do not.
    waited = std::min(waited - wait, timing.interval / 2);
    timing.delay = 0;
    // Set before the callback runs, so that it can start the same name anew. Repeats of 2 give
    // runs at 2, 1 and 0; a negative count stays as it is and never ends the timer.
    over = timing.repeats == 0;
    if (timing.repeats > 0)
        --timing.repeats;

    const float elapsed = std::exchange(sinceLastRun, 0.0f);
    const Handle<Node> held = node;
    // Without an interval the callback gets the length of this frame, so that of a once() does not
    // see the whole delay.
    callback(timing.interval > 0 ? elapsed : seconds);
}

} // namespace engine
