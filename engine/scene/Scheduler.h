// Drives all actions and timers, once a frame and under one time scale.
#pragma once

#include "engine/actions/Action.h"
#include "engine/scene/Timers.h"

#include <mutex>

namespace engine {

class Scheduler {
public:
    float timeScale() const { return timeScale_; }
    void setTimeScale(float scale) { timeScale_ = scale; }

    /// Runs the function on the main thread in the next frame. The only member that other threads may call.
    void post(std::function<void()> function);

    /// Actions, then updates, then timers, then posted functions. What starts during a frame waits for the next.
    void advance(float realSeconds);
    void clear();

private:
    friend class Node;
    friend class Timers;
    friend class RemoveSelf;

    struct ActionRun {
        Handle<Action> action;
        unsigned run; // an action that was stopped and run again has a new entry

        bool isOver() const { return !action->target() || action->run_ != run; }
    };
    struct Removal {
        Handle<Node> node;
        bool cleanup;
    };
    using TimerList = std::vector<std::shared_ptr<Timers::Timer>>;

    void add(Action* action);
    void add(std::shared_ptr<Timers::Timer> timer);
    void step(ActionRun entry, float realSeconds);
    void runPosted();

    float timeScale_ = 1;
    std::vector<ActionRun> actions_;
    std::vector<Removal> removals_;
    TimerList earlyTimers_;
    TimerList timers_;

    std::mutex postedMutex_;
    std::vector<std::function<void()>> posted_;
};

Scheduler& scheduler();

} // namespace engine
