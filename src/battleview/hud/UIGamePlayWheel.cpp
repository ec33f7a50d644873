// UIGamePlay: showing the member wheel, feeding it touches, and telling the level of its turns.

#include "battleview/hud/UIGamePlay.h"

#include "battleview/hud/UISoldierCom.h"
#include "data/player/Player.h"
#include "session/Commands.h"
#include "session/GameObjs.h"
#include "session/requests/MissionRequests.h"
#include "ui/core/UIControler.h"

namespace {

// Set as it is, not multiplied by the chosen speed: a fight at 2 slows to 0.2 just as one at 1
// does.
constexpr float kTimeScaleWhileTurning = 0.2f;
constexpr float kAnimationSecondsPerMember = 0.5f;
constexpr int kTurnLessonLoggedFlag = 838;
constexpr u16 kTurnLessonCourse = 69;

} // namespace

// Sets up the touch sensor and draws the wheel at rest. The closing onSettled redraws each member,
// so the members must have been made before this.
void UIGamePlay::initWheel()
{
    // In front of the heads, which get the same touch after it.
    engine::Node* sensor = engine::make<engine::Node>();
    addChild(sensor, 8);
    engine::Listener* listener = sensor->addListener();
    listener->onTouchBegan = [this](const engine::Touch& touch) {
        // The conditions are checked when the finger goes down. A later ban on turning has to end
        // the touch itself, as setCanTurnMember does.
        const bool accepted = active_ && !arena_ && !demo_ && canTurn_ && !autoOn_ && wheel_.takesTouches() &&
                              wheelPanel_.find("ScrollView")->getWorldBox().contains(touch.position);
        if (accepted)
            wheel_.touchBegan(touch.position);
        return accepted;
    };
    listener->onTouchMoved = [this](const engine::Touch& touch) {
        if (active_ && !arena_ && !demo_)
            wheel_.touchMoved(touch.position);
    };
    listener->onTouchEnded = listener->onTouchCancelled = [this](const engine::Touch& touch) {
        arrow_.root()->setVisible(false);
        // Once the fight is no longer active the touch is dropped instead of being handed over as
        // finished. A cancelled touch takes the same way as a lifted finger.
        active_ ? wheel_.touchEnded(touch.position) : wheel_.dropTouch();
    };

    // A finger that was down when the app left the screen never comes up.
    timers().every("checkResume", 1, [this] {
        if (auto* stack = uicontroler::UIControler::getInstance(); stack->getResumeFlag()) {
            stack->setResumeFlag(false);
            endWheelTouch();
        }
    });
    onSettled(false);
}

void UIGamePlay::endWheelTouch()
{
    arrow_.root()->setVisible(false);
    active_ ? wheel_.endTouch() : wheel_.dropTouch();
}

// The type, held to 0 to 3, is the number of members beyond the front seats. With 1, the first
// extra seat is in use: its UI_002_023 widget is hidden, the other two are shown, and the heads of
// those two seats are hidden.
void UIGamePlay::setTeamTurnType(ETurnTeamType type)
{
    constexpr float kWidths[] = {360, 430, 538, 640};
    const int extra = std::clamp(static_cast<int>(type), 0, 3);
    wheel_.type = static_cast<ETurnTeamType>(extra);
    wheelPanel_.find("ScrollView")->setContentSize({kWidths[extra], 221});
    for (int seat = 0; seat < 3; ++seat) {
        wheelPanel_.setShown(fmt::format("UI_002_023_{}", seat + 1), seat >= extra);
        // Only the head: the bars of a member the team lacks hold no value, so they draw nothing.
        if (seat >= extra)
            members_[MemberWheel::kFrontSeats + seat].copies[0].slot->setVisible(false);
    }
    onSettled(false);
}

// Member 0, indexes out of range and a team with nobody to swap in are ignored.
void UIGamePlay::setStartingMemberIndex(int member)
{
    if (member >= 1 && member < kMembers && wheel_.type != ETurnTeamType::Three)
        wheel_.settleAt(member);
}

void UIGamePlay::setCanTurnMember(bool can)
{
    // Only the step from allowed to forbidden interrupts a turn; repeating the ban does nothing.
    if (std::exchange(canTurn_, can) && !can && wheel_.isTurning())
        endWheelTouch();
}

// The ring's animation is used as a ruler, with half a second for each member: position 2.5 in a
// team of five sets MemberMove_5 to 1.25 seconds.
void UIGamePlay::showWheelAt(float position)
{
    // A team too small to turn stands like the first three of four.
    if (engine::LayoutAnimation* ring =
            wheelPanel_.animation(fmt::format("MemberMove_{}", std::max(wheel_.memberCount(), 4))))
        ring->setCurrentTime(position * kAnimationSecondsPerMember);
}

// The flattened pictures hold the shading of the old seats, so the heads turn live and at full
// brightness until onSettled shades them anew. Time slows only if someone listens for the start.
void UIGamePlay::onTurnStarted(bool byHand)
{
    for (const Member& member : members_)
        for (const HeadCopy& copy : member.copies) {
            copy.head->setColor(engine::kWhite);
            copy.head->setGridShadow(false);
        }
    showLiveHeads(true);
    arrow_.root()->setVisible(byHand);
    if (turnStarted_) {
        raise(turnStarted_);
        setPlayerTimeScale(kTimeScaleWhileTurning);
    }
}

// Full speed returns with the finger, even if the wheel still has some way to go.
void UIGamePlay::onFingerLifted()
{
    setPlayerTimeScale(rate_);
}

// Draws the wheel at rest, and with `reported` also tells the level. Setup passes false so that no
// turn is announced that nobody made. The front is announced before the end of the turn, with the
// tutorial between them.
void UIGamePlay::onSettled(bool reported)
{
    const int front = wheel_.front();
    showWheelAt(static_cast<float>(front));
    for (int member = 0; member < kMembers; ++member) {
        // The shade becomes part of the flattened picture, hence headsChanged() after the loop.
        const auto grey = static_cast<std::uint8_t>(
            MemberWheel::brightnessOf(member, static_cast<float>(front), wheel_.memberCount()));
        for (const HeadCopy& copy : members_[member].copies)
            copy.head->setColor({grey, grey, grey});
        drawMember(member);
    }
    headsChanged();
    if (!reported)
        return;

    raise(frontChanged_, front);
    if (tutorialLock_) {
        if (!GameObjs::player().GetGameFlag(kTurnLessonLoggedFlag))
            BATCH_COMMAND(RequestLogCourse, kTurnLessonCourse);
        if (tutorialMember_ == front || tutorialMember_ == MemberWheel::kAnyMember)
            raise(tutorialReached_);
    }
    raise(turnEnded_);
    // Repeated here for turns that did not end with a lifted finger.
    setPlayerTimeScale(rate_);
}
