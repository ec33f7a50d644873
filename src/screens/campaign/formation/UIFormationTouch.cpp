// Tapping heroes into seats, dragging them about, and the automatic lineup.
#include "screens/campaign/formation/UIFormation.h"

#include "battleview/units/Role.h"
#include "ui/core/GuidePort.h"
#include "ui/screen/Toast.h"
#include "ui/widgets/UIHeadCom.h"

using namespace engine;

namespace {

enum class Word { BorrowedCannotLead = 51, TeamFull = 60, HelpersJoinByThemselves = 45034 };

// Shared by two gestures: travel of this much on a page cell cancels the tap, and on a seated hero
// it turns the touch into a drag.
constexpr float kDragDistance = 50;
const Vec2 kAboveFinger(0, 25);
constexpr float kDoubleTapSeconds = 0.4f;
constexpr const char* kDoubleTapTimer = "doubleTap";
constexpr std::array kGuideStepsAfterAutoDeploy{13, 26, 62, 102};

} // namespace

// The check runs at the moment of the tap, not when the button is wired, so a button goes quiet
// whenever touches are refused. An empty callback is allowed.
Widget* UIFormation::onButton(Part button, std::function<void()> pressed)
{
    return onTap(button, [this, pressed = std::move(pressed)] {
        if (takesTouches() && pressed)
            pressed();
    });
}

void UIFormation::onAutoDeploy()
{
    uicontroler::guide().activeNewbieGuide(kGuideStepsAfterAutoDeploy);
    handlers_.setReloading(true);
    // Each free seat rescans the page from its first hero and skips those already selected. The
    // isFree test in the inner condition ends the scan once a placement succeeds; after a refused
    // one the next hero is tried.
    for (int seat = 0; seat < seatCount_; ++seat)
        for (int index = 0; index < ownPage_.count() && seats_[seat].isFree(); ++index)
            if (!checkHeroIsSelect({EHeroPageType::Own, index}))
                setOneHeroIsTeamMember(EHeroPageType::Own, index, seat, true);
    handlers_.setReloading(false);
    setOnActive();
}

// Movement can only clear the pending tap, so a finger that strays 60 units and comes back to 10
// still selects nothing.
void UIFormation::onTouchPageHeroEvent(Occupant cell, const UIHeadComEX& head, TouchPhase phase)
{
    if (!takesTouches() || grip_.dragging)
        return;
    if (phase == TouchPhase::Began)
        cellTapPending_ = true;
    else if (phase == TouchPhase::Moved)
        cellTapPending_ &= length(head.getTouchMovePosition() - head.getTouchBeganPosition()) < kDragDistance;
    else if (std::exchange(cellTapPending_, false))
        toggleHero(cell);
}

// The order of the cases matters: a hero who already has a seat is taken out before the full-team
// test, so tapping still works with no seat free.
void UIFormation::toggleHero(Occupant cell)
{
    const int freeSeat = firstFreeSeat();
    if (type_ == EFormationType::Crusade && cell.page == EHeroPageType::Help)
        showToast(Word::HelpersJoinByThemselves);
    else if (const int seat = seatOf(cell); seat != kNoSeat)
        setHeroKickOutTeam(seat);
    else if (freeSeat == kNoSeat)
        showToast(Word::TeamFull);
    else if (freeSeat == kLeaderSeat && cell.page != EHeroPageType::Own)
        showToast(Word::BorrowedCannotLead);
    else
        setOneHeroIsTeamMember(cell.page, cell.index, freeSeat, true);
}

void UIFormation::onTouchTeamHeroEvent(int seat, TouchPhase phase)
{
    if (locked_ || (lesson_ && seat != lesson_->from))
        return;
    const Widget& widget = *seats_[seat].widget();
    switch (phase) {
    case TouchPhase::Began: pickUp(seat, widget.getTouchBeganPosition()); break;
    case TouchPhase::Moved: carry(seat, widget.getTouchMovePosition()); break;
    case TouchPhase::Ended:
    case TouchPhase::Cancelled: release(seat, widget.getTouchEndPosition()); break;
    }
}

void UIFormation::pickUp(int seat, Vec2 finger)
{
    if (grip_.dragging)
        return;
    CancelDemoFinger();
    grip_ = {};
    // With the other seats deaf to touches, a second finger cannot pick up another hero meanwhile.
    for (int other = 0; other < seatCount_; ++other)
        if (other != seat)
            seats_[other].widget()->setTouchEnabled(false);
    seats_[seat].carryTo(ring_->worldToLocal(finger) + kAboveFinger);
    seats_[seat].play(Role::ANIM_MOVE);
}

// During a lesson only its target seat can be found, so a drop elsewhere counts as a drop on no
// seat.
int UIFormation::otherSeatAt(Vec2 finger, int dragged) const
{
    for (int seat = 0; seat < seatCount_; ++seat)
        if (seat != dragged && (!lesson_ || seat == lesson_->to) && seats_[seat].widget()->hitTest(finger))
            return seat;
    return kNoSeat;
}

void UIFormation::carry(int seat, Vec2 finger)
{
    const FormationSeat& held = seats_[seat];
    // Once set, dragging stays set until the grip is reset, so carrying a hero back to its start
    // does not become a tap.
    grip_.dragging |= length(finger - held.widget()->getTouchBeganPosition()) >= kDragDistance;
    held.carryTo(ring_->worldToLocal(finger) + kAboveFinger);

    // The exchange stores the seat now under the finger and yields the one before. Going from seat
    // 2 to seat 3 gives left = 2 and over = 3: seat 2 steps back and seat 3 moves to the held
    // hero's home. Without a change nothing is replayed.
    const int left = std::exchange(grip_.over, otherSeatAt(finger, seat));
    if (left == grip_.over)
        return;
    handlers_.previewSwap(seat, grip_.over);
    if (left != kNoSeat)
        seats_[left].stepBack();
    if (grip_.over != kNoSeat)
        seats_[grip_.over].stepAsideTo(held.home());
}

void UIFormation::release(int seat, Vec2 finger)
{
    if (grip_.dragging)
        drop(seat, finger);
    else if (!lesson_)
        countTapOn(seat);

    // This clean-up follows a tap as well as a drop, because pickUp has lifted the hero in both
    // cases.
    grip_ = {};
    playAllPropertyDeltaExitAnimation();
    seats_[seat].play(Role::ANIM_IDLE);
    std::ranges::for_each(seats_, &FormationSeat::settle);
    // After a drop on no seat the lesson has not been ended, so its demonstration starts again.
    if (lesson_)
        setChangeSeatDemoMode(*lesson_);
}

void UIFormation::drop(int seat, Vec2 finger)
{
    const int target = otherSeatAt(finger, seat);
    if (target == kNoSeat) {
        if (!lesson_ && finger.y <= ownPage_.list()->getWorldBox().top())
            setHeroKickOutTeam(seat);
        return;
    }
    if (lesson_)
        ChangeSeatDemoEnd();
    // A swap fills both seats, so the leader rule is tested in both directions.
    if ((target == kLeaderSeat && seats_[seat].isBorrowed()) || (seat == kLeaderSeat && seats_[target].isBorrowed()))
        showToast(Word::BorrowedCannotLead);
    else if (seats_[seat].isOpen() && seats_[target].isOpen())
        changeMemberData(seat, target);
}

// The timer's callback is empty; its being scheduled is what records the first tap. Cancelling it
// on the second makes a third tap start a new pair.
void UIFormation::countTapOn(int seat)
{
    if (!timers().isScheduled(kDoubleTapTimer))
        return timers().once(kDoubleTapTimer, kDoubleTapSeconds, [] {});
    timers().cancel(kDoubleTapTimer);
    setHeroKickOutTeam(seat);
}
