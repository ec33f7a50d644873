/*
 * Turns finger movement into a wheel position and decides which member ends up in front. A touch
 * passes from Touched through Held to Turning, by waiting or by dragging far enough; its release
 * goes back, steps one seat or snaps to the nearest member. Positions go out through face_, while
 * front_ changes only in settleAt() and turnTo(). The delayed steps run on timers_, so dropTouch()
 * has to cancel those that a touch started.
 */
#include "battleview/hud/MemberWheel.h"

#include "ui/resources/AudioManager.h"

namespace {

constexpr float kPointsPerMember = 106;
constexpr float kDragDistance = 50;
constexpr float kHoldSeconds = 0.2f;
constexpr float kGearSeconds = 0.2f;
constexpr float kSnapSeconds = 0.4f;

constexpr std::string_view kHoldTimer = "wheelHold";
constexpr std::string_view kGearTimer = "wheelGear";
constexpr std::string_view kSnapTimer = "wheelSnap";
constexpr std::string_view kTurnTimer = "wheelTurn";

} // namespace

bool MemberWheel::isInFront(int member) const
{
    // Adding the count keeps the dividend from going negative past the seam: with six members and
    // front_ 5, member 0 gives (0 - 5 + 6) % 6 = 1, a front seat.
    return member < memberCount() && (member - front_ + memberCount()) % memberCount() < kFrontSeats;
}

int MemberWheel::brightnessOf(int member, float position, int memberCount)
{
    // A head fades over the one seat before and the one after the front three. At position 2.5,
    // member 2 (seat -0.5) and member 5 (seat 2.5) both get 125 + 65 = 190.
    float seat = static_cast<float>(member) - position;
    if (seat <= -1)
        seat += static_cast<float>(memberCount);
    return 125 + static_cast<int>(130 * std::clamp(std::min(seat + 1, kFrontSeats - seat), 0.0f, 1.0f));
}

float MemberWheel::eased(float position)
{
    const float whole = std::floor(position);
    const float between = position - whole;
    // The first and last 3/8 of the way cover a tenth of a member each and the middle quarter
    // covers 0.8, so 2.25 shows as about 2.07. The pieces meet at 0.1 and 0.9, without a jump.
    if (between < 0.375f)
        return whole + 0.1f * between / 0.375f;
    if (between < 0.625f)
        return whole + 0.1f + 0.8f * (between - 0.375f) / 0.25f;
    return whole + 0.9f + 0.1f * (between - 0.625f) / 0.375f;
}

float MemberWheel::wrapped(float position) const
{
    const auto ring = static_cast<float>(memberCount());
    // floor, unlike fmod, also brings negative positions into the ring: -0.5 of six becomes 5.5.
    return position - ring * std::floor(position / ring);
}

float MemberWheel::positionUnder(engine::Vec2 finger) const
{
    return static_cast<float>(front_) + (start_.x - finger.x) / kPointsPerMember;
}

void MemberWheel::touchBegan(engine::Vec2 point)
{
    state_ = State::Touched;
    start_ = last_ = point;
    // A still finger needs both waits, 0.4 s in all, before it turns the wheel; a drag of
    // kDragDistance skips them.
    if (!oneSeatOnly)
        timers_.once(kHoldTimer, kHoldSeconds, [this] { engageAfter(kGearSeconds); });
}

void MemberWheel::engageAfter(float seconds)
{
    state_ = State::Held;
    timers_.cancel(kHoldTimer);
    timers_.cancel(kGearTimer);
    timers_.once(kGearTimer, seconds, [this] {
        state_ = State::Turning;
        turning_ = true;
        face_.onTurnStarted(true);
    });
}

void MemberWheel::touchMoved(engine::Vec2 point)
{
    if (oneSeatOnly || state_ == State::Idle)
        return;
    last_ = point;
    if (state_ != State::Turning && fingerTravel() >= kDragDistance)
        engageAfter(0);

    const auto ring = static_cast<float>(memberCount());
    const float position = positionUnder(point);
    moveDelta_ = std::fmod(position - static_cast<float>(front_), ring);
    // In a ring of six, type is 3, so the number changes and the sound plays every 2/3 of a
    // member.
    const int click = static_cast<int>(std::fmod(position, ring) / 2 * static_cast<float>(type));
    if (std::exchange(lastClick_, click) != click)
        AudioManager::getInstance()->playEffsound_battle_change();
    face_.showWheelAt(eased(wrapped(position)));
}

void MemberWheel::dropTouch()
{
    timers_.cancel(kHoldTimer);
    timers_.cancel(kGearTimer);
    state_ = State::Idle;
}

void MemberWheel::touchEnded(engine::Vec2 point)
{
    const State state = state_;
    dropTouch();
    if (state == State::Idle)
        return;

    if (oneSeatOnly) {
        if (const float swipe = start_.x - point.x; std::abs(swipe) > kDragDistance)
            turnTo(front_ + (swipe > 0 ? 1 : -1), true);
    } else if (state == State::Touched) {
        face_.showWheelAt(static_cast<float>(front_));
    } else {
        // Near the seam the nearest member can equal the count: 5.7 rounds to 6, and the remainder
        // makes it member 0.
        const float position = wrapped(positionUnder(point));
        const bool allowed = requiredMember == kAnyMember || std::lround(position) % memberCount() == requiredMember;
        snapFrom(allowed ? position : static_cast<float>(front_));
        face_.onFingerLifted();
    }
}

void MemberWheel::snapFrom(float position)
{
    turning_ = true;
    timers_.every(kSnapTimer, 0, [this, position, elapsed = 0.0f](float seconds) mutable {
        // The target is not wrapped here, so 5.7 glides on to 6 instead of running back to 0;
        // settleAt() folds it afterwards.
        const float target = std::round(position);
        if ((elapsed += seconds) < kSnapSeconds)
            return face_.showWheelAt(eased(std::lerp(position, target, elapsed / kSnapSeconds)));
        timers_.cancel(kSnapTimer);
        settleAt(static_cast<int>(target));
    });
}

void MemberWheel::settleAt(int member)
{
    front_ = member % memberCount();
    turning_ = false;
    // turning_ is already false and moveDelta_ still holds the distance when the face hears of the
    // end.
    face_.onSettled(true);
    moveDelta_ = 0;
}

void MemberWheel::turnTo(int member, bool reported)
{
    if (type == ETurnTeamType::Three || member == front_)
        return;
    // The shorter way round, with its sign: from 0 to 5 in a ring of six is -1. It must be taken
    // before front_ changes.
    if (reported)
        moveDelta_ = std::remainder(static_cast<float>(member - front_), static_cast<float>(memberCount()));
    front_ = static_cast<int>(wrapped(static_cast<float>(member)));
    // Further calls before the timer fires only move front_, which the callback reads late; the
    // first call's `reported` decides how the turn ends.
    if (timers_.isScheduled(kTurnTimer))
        return;

    if (reported) {
        turning_ = true;
        face_.onTurnStarted(false);
    }
    timers_.once(kTurnTimer, 0, [this, reported] { reported ? settleAt(front_) : face_.onSettled(false); });
}
