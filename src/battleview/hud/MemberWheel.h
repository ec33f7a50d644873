// The rules of the member wheel: how fingers turn it, where it settles and who is then in front. It draws nothing.
#pragma once

#include "battleview/TurnTeamType.h"
#include "engine/base/Geometry.h"
#include "engine/scene/Timers.h"

/// A position on the wheel is in members: at 2, members 2, 3 and 4 have the front seats.
class MemberWheel {
public:
    static constexpr int kFrontSeats = 3;
    static constexpr int kAnyMember = -1;

    /// The HUD's side.
    class Face {
    public:
        virtual void showWheelAt(float position) = 0;
        /// A turn that the level is told about has begun, by hand or by a swipe.
        virtual void onTurnStarted(bool byHand) = 0;
        virtual void onFingerLifted() = 0;
        virtual void onSettled(bool reported) = 0;

    protected:
        ~Face() = default;
    };

    MemberWheel(Face& face, engine::Timers& timers) : face_(face), timers_(timers) {}

    int memberCount() const { return kFrontSeats + static_cast<int>(type); }
    int front() const { return front_; }
    bool isInFront(int member) const;
    /// 255 in a front seat, 125 waiting, and in between on the way.
    static int brightnessOf(int member, float position, int memberCount);
    /// Lingers near each member and hurries between them.
    static float eased(float position);

    bool isTurning() const { return turning_; }
    bool takesTouches() const { return type != ETurnTeamType::Three && state_ != State::Turning && !turning_; }
    /// In members, since the current drag began.
    float moveDelta() const { return moveDelta_; }
    float fingerTravel() const { return state_ == State::Idle ? 0 : engine::length(last_ - start_); }

    void touchBegan(engine::Vec2 point);
    void touchMoved(engine::Vec2 point);
    void touchEnded(engine::Vec2 point);
    void endTouch() { touchEnded(last_); }
    /// Forgets the touch without turning.
    void dropTouch();

    void settleAt(int member);
    void turnTo(int member, bool reported);

    ETurnTeamType type = ETurnTeamType::Six;
    bool oneSeatOnly = true;
    /// While set, a drag that ends anywhere else springs back.
    int requiredMember = kAnyMember;

private:
    enum class State { Idle, Touched, Held, Turning };

    float wrapped(float position) const;
    float positionUnder(engine::Vec2 finger) const;
    void engageAfter(float seconds);
    void snapFrom(float position);

    Face& face_;
    engine::Timers& timers_;
    State state_ = State::Idle;
    engine::Vec2 start_{0, 0};
    engine::Vec2 last_{0, 0};
    int front_ = 0;
    int lastClick_ = 0;
    float moveDelta_ = 0;
    bool turning_ = false;
};
