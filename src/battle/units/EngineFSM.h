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

    State GetState() const { return m_state; }
    virtual Prediction GetPredictState() = 0;

    /// Setting the current state ends and begins it again.
    void SetState(State state)
    {
        EndState(m_state);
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
        if (m_state == State::None)
            return;
        m_lastScaledStep = scaledStep;
        m_scaledTimeInState = saturatingAdd(m_scaledTimeInState, scaledStep);
        m_timeInState = saturatingAdd(m_timeInState, realStep);
        UpdateAllTimer(scaledStep);
        UpdateState(m_state);
    }

    /// Changes state without ending the old one or beginning the new one.
    void JumpToState(State state)
    {
        m_scaledTimeInState = 0;
        m_timeInState = 0;
        m_state = state;
    }

    int timeInState() const { return m_timeInState; }

private:
    State m_state = State::None;
    int m_timeInState = 0;
    int m_scaledTimeInState = 0;
    int m_lastScaledStep = 0;
};
