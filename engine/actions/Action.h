// Something that happens to a node over time. The ready-made ones are in Actions.h.
#pragma once

#include "engine/base/Counted.h"

#include <functional>

namespace engine {

class Node;

inline constexpr int kNoTag = -1;

/// A subclass overrides update(), and onStart() to read where its target begins. A duration of 0 makes it instant.
class Action : public Counted {
public:
    Action* withTag(int tag);
    /// Ignores the scheduler's time scale.
    Action* inRealTime();
    /// The first hook runs inside runAction(). The second runs once, as the action finishes or is stopped,
    /// unless its node or an ancestor is being destroyed. Either may be empty.
    Action* withHooks(std::function<void()> started, std::function<void()> ended);

    int tag() const { return tag_; }
    float duration() const { return duration_; }
    /// Null unless running.
    Node* target() const { return target_; }

    /// A fresh action that does the same, without tag or hooks.
    virtual Action* clone() const = 0;
    /// Null for an action that has no opposite.
    virtual Action* reverse() const { return nullptr; }

    // For actions that drive others.

    void start(Node* target);
    /// `progress` goes from 0 to 1, and 1 is always delivered; an elastic ease overshoots it.
    virtual void update(float progress) = 0;
    /// Brings the action to so many seconds after its start.
    virtual void playTo(double seconds);
    bool isCompleteAt(double seconds) const;
    void stop();

protected:
    /// A negative duration counts as 0.
    explicit Action(float duration = 0);

    virtual void onStart() {}
    /// The target is still set.
    virtual void onStop() {}

    /// Changes at every start and stop, so that a step can tell whether a callback has interfered.
    unsigned run() const { return run_; }

private:
    friend class Scheduler;

    float duration_;
    double elapsed_ = 0;
    Node* target_ = nullptr;
    unsigned run_ = 0;
    int tag_ = kNoTag;
    bool realTime_ = false;
    std::function<void()> started_;
    std::function<void()> ended_;
};

} // namespace engine
