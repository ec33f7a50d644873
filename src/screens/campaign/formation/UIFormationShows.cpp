// What the formation plays by itself: the guide's lessons, its entrance and the march into battle.
#include "screens/campaign/formation/UIFormation.h"

#include "battleview/skeleton/CustomSpAnim.h"
#include "battleview/units/Role.h"
#include "data/tables/Tables.h"
#include "engine/actions/Actions.h"
#include "engine/render/SpriteFrame.h"
#include "session/Commands.h"
#include "session/requests/MissionRequests.h"
#include "ui/common/UICommon.h"
#include "ui/core/GuidePort.h"
#include "ui/resources/AudioManager.h"
#include "ui/widgets/Pieces.h"

using namespace engine;
using uicommon::GuideClick;
using uicommon::UICommon;
using uicontroler::guide;

namespace {

constexpr std::array kAutoDeploySteps{12, 25, 61, 101};
constexpr std::array kStartSteps{13, 26, 62};
constexpr int kWatchSeatChangeStep = 102;
constexpr int kTrySeatChangeStep = 103;
constexpr u16 kSeatChangeLearntFlag = 699;

constexpr const char* kFingerUp = "UI_044_001_1.pkm";
constexpr const char* kFingerDown = "UI_044_001_2.pkm";
constexpr float kPause = 0.4f;
constexpr float kCarrySeconds = 0.8f;

// AppearTag and MarchTag run on the same node, this view, so they must differ for stopActionsByTag
// to tell them apart. FadeTag can serve several nodes, because tags are looked up per node.
enum ActionTag { FadeTag = 100, RingTag = 101, CrusadeTag = 102, GroundTag, AppearTag, MarchTag, BlackoutTag };

bool isAmong(int step, std::span<const int> steps)
{
    return std::ranges::find(steps, step) != steps.end();
}

// Wrapped as an action so that the change happens when a sequence reaches it. The picture's name
// is kept as a bare pointer and must outlive the action, as the string constants above do.
Action* showPicture(ImageView* image, const char* picture)
{
    return act::call([image, picture] { image->loadTexture(picture, PictureSource::Sheet); });
}

Action* putAt(Node* node, Vec2 position)
{
    return act::call([node, position] { node->setPosition(position); });
}

// The node turns transparent at once, not after the delay, or it would show in full until its fade
// began.
void fadeInAfter(Node* node, int tag, float delay, float seconds)
{
    node->setOpacity(0);
    runTagged(node, tag, act::sequence({act::delay(delay), act::fadeIn(seconds)}));
}

} // namespace

// Acts on the step the guide is waiting for, if it is one of this screen's. The demonstrating_
// check keeps a second call from starting the demo again over itself.
void UIFormation::setOnActive()
{
    const int step = guide().getWaitForSetNewbieGuideType();
    if (isAmong(step, kAutoDeploySteps))
        UICommon::pointGuideAtButton(guide().getNowNewbieGuideType(), {autoButton_}, autoButton_, GuideClick::Clicks);
    else if (isAmong(step, kStartSteps))
        UICommon::pointGuideAtButton(guide().getNowNewbieGuideType(),
                                     {startButton_, basic_.find("Word_2"), basic_.find("UI_003_008"),
                                      basic_.find("UI_010_001_1"), basic_.find("UI_010_001_2")},
                                     startButton_, GuideClick::Silent);
    else if (step == kWatchSeatChangeStep && !demonstrating_) {
        guide().setGuideObjects({});
        playChangeSeatDemo({.from = 1, .to = 3});
    }
}

// Built from the home positions, not from where ring and seat are now, so the finger's goals hold
// still while the demo moves the heroes.
Vec2 UIFormation::fingerOn(int seat) const
{
    return ringHome_ + seats_[seat].home() + Vec2(20, -25);
}

ImageView* UIFormation::addFinger(int seat)
{
    // At most one finger exists: the former one goes before the new one is made.
    CancelDemoFinger();
    SpriteFrameCache::instance().addSheet("GUI/UI_Teach/044_Teach0.plist");
    ImageView* finger = addAt(root(), ImageView::create(kFingerUp), fingerOn(seat), 100);
    lessonFinger_ = finger;
    return finger;
}

// Three sequences run side by side and must keep time. The carried hero arrives after 0.4 + 0.4 +
// 0.8 = 1.6 seconds; the other waits 1.3 and moves for 0.3, arriving at the same moment. The way
// back ends at 3.6 for both. The finger keeps the hero's rhythm, waits 0.4 more and starts the
// player's own try at 4.0. A change to one duration needs the others changed too.
void UIFormation::playChangeSeatDemo(Lesson lesson)
{
    demonstrating_ = true;
    setLocked(true);
    // The actions hold on to these seats after this method returns, so seats_ must not grow or
    // shrink while they run.
    const FormationSeat& from = seats_[lesson.from];
    const FormationSeat& to = seats_[lesson.to];

    // The hero hangs 25 above the path while carried and is set down on the seat's exact spot at
    // the end.
    const auto carryHero = [&from](Vec2 start, Vec2 end, float rest) {
        const Vec2 lift(0, 25);
        return act::sequence({act::delay(kPause), act::call([&from] { from.play(Role::ANIM_MOVE); }),
                              putAt(from.widget(), start + lift), act::delay(kPause),
                              act::moveTo(kCarrySeconds, end + lift), act::delay(rest),
                              act::call([&from] { from.play(Role::ANIM_IDLE); }), putAt(from.widget(), end)});
    };
    from.widget()->runAction(
        act::sequence({carryHero(from.home(), to.home(), kPause), carryHero(to.home(), from.home(), 0)}));
    to.widget()->runAction(act::sequence(
        {act::delay(1.3f), act::moveTo(0.3f, from.home()), act::delay(1.7f), act::moveTo(0.3f, to.home())}));

    ImageView* finger = addFinger(lesson.from);
    const auto dragFinger = [&](int seat, float rest) {
        return act::sequence({act::delay(kPause), showPicture(finger, kFingerDown), act::delay(kPause),
                              act::moveTo(kCarrySeconds, fingerOn(seat)), act::delay(rest),
                              showPicture(finger, kFingerUp)});
    };
    finger->runAction(act::sequence({dragFinger(lesson.to, kPause), dragFinger(lesson.from, 0), act::delay(kPause),
                                     act::call([this, lesson] { setChangeSeatDemoMode(lesson); })}));
}

// Hands the drag over to the player. Unlocking brings the lock's buttons back, but lesson_ keeps
// takesTouches false and the basic panel is disabled.
void UIFormation::setChangeSeatDemoMode(Lesson lesson)
{
    lesson_ = lesson;
    demonstrating_ = false;
    setLocked(false);
    basic_.root()->setEnabled(false);

    ImageView* finger = addFinger(lesson.from);
    finger->setOpacity(0);
    // Every round begins by putting the finger back, since the move leaves it on the target seat.
    // It is invisible then, having faded out, so the jump is not seen. A round lasts 3.2 seconds.
    finger->runAction(act::forever(act::sequence(
        {putAt(finger, fingerOn(lesson.from)), act::fadeIn(kPause), act::delay(kPause),
         showPicture(finger, kFingerDown), act::delay(kPause), act::moveTo(kCarrySeconds, fingerOn(lesson.to)),
         act::delay(kPause), showPicture(finger, kFingerUp), act::delay(kPause), act::fadeOut(kPause)})));

    guide().closeGuide();
    guide().activeNewbieGuide(std::array{kTrySeatChangeStep});
    // The guide may be waiting for some other step after the activation, and then its objects are
    // left alone.
    if (guide().getWaitForSetNewbieGuideType() == kTrySeatChangeStep)
        guide().setGuideObjects({});
}

void UIFormation::CancelDemoFinger()
{
    // The handle is emptied before the removal. It is weak, so a finger already destroyed reads as
    // null and nothing happens.
    if (Node* finger = std::exchange(lessonFinger_, {}))
        finger->removeFromParent();
}

// Lifts the two limits that setChangeSeatDemoMode set. The finger is not removed here; that is
// CancelDemoFinger's work.
void UIFormation::ChangeSeatDemoEnd()
{
    lesson_.reset();
    basic_.root()->setEnabled(true);
    SEND_COMMAND(RequestSetSpecFlag, kSeatChangeLearntFlag, true);
}

void UIFormation::playAppear(bool reversed)
{
    LayoutAnimation* appear = animation("Appear");
    if (!appear)
        return;
    // The tween's progress from 0 to 1 serves as the animation's time in seconds. Reversed, a
    // progress of 0.25 shows the pose at 0.75.
    const auto pose = [appear, reversed](float progress) {
        appear->setCurrentTime(reversed ? 1 - progress : progress);
    };
    // Takes the first pose at once, so the old one does not linger until the tween's first step.
    pose(0);
    runTagged(this, AppearTag, act::tween(1, pose));
}

void UIFormation::enterUIAction()
{
    playAppear(false);
    // The seats appear one after another: seat 0 after 0.4 seconds, seat 1 after 0.55, seat 2
    // after 0.7.
    for (int number = 0; const FormationSeat& seat : seats_)
        fadeInAfter(seat.widget(), FadeTag, 0.4f + 0.15f * number++, 0.2f);
    fadeInAfter(basic_.root(), FadeTag, 0.4f, 0.5f);
    fadeInAfter(crusade_.root(), CrusadeTag, 0.6f, 0.3f);
    fadeInAfter(ground_, GroundTag, 0, 0.3f);
    fadeInAfter(cornerPicture_, FadeTag, 0, 0.5f);
}

// The ring and the ground are left as they are; only the panel and the corner picture go.
void UIFormation::playFadeOutUI()
{
    runTagged(basic_.root(), FadeTag, act::fadeOut(0.5f));
    runTagged(cornerPicture_, FadeTag, act::fadeOut(0.5f));
}

void UIFormation::playGoToBattleAnimation()
{
    const FormationSeat& seat = seats_[kLeaderSeat];
    const Role* leader = seat.figure();
    const auto* record = leader ? TABLES::Hero::find(leader->getRoleID()) : nullptr;
    // Without a leader's figure or a record for it, nothing plays and marching_ is not raised, so
    // the controller has nothing to wait for.
    if (!record)
        return;

    // How long the heroes stand before setting off: one second, or the length of the leader's win
    // animation if there is a voice to go with it.
    float cheer = 1;
    if (record->voice != 0 && leader->getSpineAnim()) {
        cheer = leader->getSpineAnim()->getDuration(Role::ANIM_WIN);
        seat.play(Role::ANIM_WIN, false);
        AudioManager::getInstance()->playHeroVoice(record->voice);
    }
    const auto setOff = [this] {
        for (const FormationSeat& member : seats_)
            member.play(Role::ANIM_MOVE);
    };
    // With a cheer of 1 second the ring sets off at 1, the blackout starts at 2 and is full at 3,
    // which is when marching_ falls. The ring moves on until 3.4, unseen behind the black.
    setGoBattleActionPlaying(true);
    playAppear(true);
    runTagged(ring_, RingTag, act::sequence({act::delay(cheer), act::moveBy(2.4f, {600, 0})}));
    runTagged(this, MarchTag, act::sequence({act::delay(cheer), act::call(setOff), act::delay(2), act::call([this] {
                                                 setGoBattleActionPlaying(false);
                                             })}));
    runTagged(blackout_, BlackoutTag, act::sequence({act::delay(cheer + 1), act::fadeIn(1)}));
}

// Stopping the march also drops the call that would have lowered marching_, so the flag is lowered
// by hand. The actions are stopped before ring and blackout are put back, or they would go on
// moving and darkening them.
void UIFormation::stopMarching()
{
    setGoBattleActionPlaying(false);
    stopActionsByTag(MarchTag);
    stopActionsByTag(AppearTag);
    ring_->stopActionsByTag(RingTag);
    ring_->setPosition(ringHome_);
    blackout_->stopActionsByTag(BlackoutTag);
    blackout_->setOpacity(0);
}
