// The state machine under every battle unit: a current state, its two clocks, and a guess at the next change.
#pragma once

#include "battle/Arithmetic.h"

/// `State` is an enumeration with a `None`.
template <class State>
class EngineFSM {
public:
    struct Prediction {
        int time; ///< Milliseconds until the change; 0 or less says nothing.
        State state;

        bool operator==(const Prediction&) const = default;
    };

    virtual ~EngineFSM() = default;

    State GetState() const { return state_; }
    virtual Prediction GetPredictState() = 0;

    /// Setting the current state ends and begins it again.
    void SetState(State state)
    {
        EndState(state_);
        JumpToState(state);
        BeginState(state);
    }

protected:
    virtual void BeginState(State) {}
    virtual void UpdateState(State) {}
    virtual void EndState(State) {}
    virtual void UpdateAllTimer(int /*scaledStep*/) {}

    /// Timers run in scaled time, which buffs speed up and slow down; casts and recoveries take real time.
    void StepState(int realStep, int scaledStep)
    {
        if (state_ == State::None)
            return;
        lastScaledStep_ = scaledStep;
        scaledTimeInState_ = saturatingAdd(scaledTimeInState_, scaledStep);
        timeInState_ = saturatingAdd(timeInState_, realStep);
        UpdateAllTimer(scaledStep);
        UpdateState(state_);
    }

    /// Changes state without ending the old one or beginning the new one.
    void JumpToState(State state)
    {
        scaledTimeInState_ = 0;
        timeInState_ = 0;
        state_ = state;
    }

    int timeInState() const { return timeInState_; }

private:
    State state_ = State::None;
    int timeInState_ = 0;
    int scaledTimeInState_ = 0;
    int lastScaledStep_ = 0;
};
