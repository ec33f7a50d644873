// UINewbieGuide: the battle's turn lesson, which teaches that a slide on the wheel brings the next member forward.

#include "data/player/Player.h"
#include "engine/actions/Actions.h"
#include "screens/missions/guide/CUINewbieGuide.h"
#include "screens/missions/guide/UINewbieGuide.h"
#include "session/Commands.h"
#include "session/GameObjs.h"
#include "session/requests/MissionRequests.h"
#include "ui/common/UICommon.h"

namespace act = engine::act;
using engine::TouchPhase;

namespace {

constexpr u16 kSlidFlag = 837, kSlidCourse = 68;
constexpr int kLessonZ = 2;

constexpr Caption kLessonCaptions[] = {
    {"Word", WordId{969}},         {"Frame/Word_1", WordId{966}}, {"Frame/Word_2", WordId{971}},
    {"Frame/Word_3", WordId{967}}, {"Frame/Word_4", WordId{971}}, {"Frame/Word_5", WordId{968}},
    {"Frame/Word_6", WordId{970}},
};
constexpr const char* kLoopParts[] = {"UI_044_004_1", "UI_044_004_2", "UI_044_001"};

} // namespace

// Hiding throws the whole panel away, so the next show loads it again and registers the touch
// listeners again. Showing a panel that is still loaded only makes it visible and leaves the
// lesson at the step it had reached.
void UINewbieGuide::setTeachTurnLayoutVisible(bool visible)
{
    if (!visible) {
        if (lesson_.root())
            lesson_.root()->removeFromParent();
        // The empty panel makes root() null, which is what the next show and a late touch test
        // for.
        lesson_ = {};
        return;
    }
    if (lesson_.root()) {
        lesson_.root()->setVisible(true);
        return;
    }

    lesson_ = Panel::load("GUI/UI_Teach/GamePlayTeach.ExportJson", this);
    lesson_.root()->setLocalZOrder(kLessonZ);
    lesson_.loadPictures({"UI_044_005", "UI_044_006", "Frame/Frame_100", "Frame/Frame_101_1", "Frame/Frame_101_2",
                          "Frame/FrameBtn_054_1", "Frame/FrameBtn_054_2"});
    const Panel frame = lesson_.panel("Frame");
    engine::Button* target = frame.button("FrameBtn_054_1");
    frame.find("FrameBtn_054_2")->setTouchEnabled(false);
    lesson_.setCaptions(kLessonCaptions);
    // These parts come back in two steps: UI_044_005 and UI_044_006 after the slide, the rest when
    // the loop begins.
    lesson_.setShown({"UI_044_004_1", "UI_044_004_2", "UI_044_001", "UI_044_005", "UI_044_006", "Frame_010", "Word"},
                     false);

    auto* guide = uicontroler::CUINewbieGuide::getInstance();
    guide->setGuideObjects(std::array<engine::Node*, 1>{target});
    // One handler serves the four phases, each bound into its own closure. The registration takes
    // Ended before Moved, so keep the order of the arguments.
    const auto phase = [this](TouchPhase touched) { return [this, touched] { onTouchOneGridSlideBtn(touched); }; };
    uicommon::UICommon::registerNewBieEvent(
        uicommon::UICommon::NewBieTypeToListenerName(guide->getNowNewbieGuideType()), phase(TouchPhase::Began),
        phase(TouchPhase::Ended), phase(TouchPhase::Moved), phase(TouchPhase::Cancelled));
}

void UINewbieGuide::onTouchOneGridSlideBtn(TouchPhase phase)
{
    // Only the release counts as the slide. The root is tested because the listeners hold this
    // object, not the panel, and the panel may be gone by then.
    if (phase != TouchPhase::Ended || !lesson_.root())
        return;
    if (!GameObjs::player().GetGameFlag(kSlidFlag))
        BATCH_COMMAND(RequestLogCourse, kSlidCourse);
    auto* guide = uicontroler::CUINewbieGuide::getInstance();
    // The guide is told first and asked afterwards whether it waits for this lesson. The unary
    // plus gives a plain integer, from which the array's element type is deduced.
    guide->activeNewbieGuide(std::array{+uicontroler::GuideTurnLessonSlide});
    if (guide->getWaitForSetNewbieGuideType() != uicontroler::GuideTurnLessonSlide)
        return;
    // The guide lets go of its target before the frame that holds that button is hidden.
    guide->setGuideObjects({});
    lesson_.setShown({"UI_044_009", "UI_044_010", "UI_044_011", "Frame"}, false);
    lesson_.setShown({"UI_044_005", "UI_044_006"}, true);
    lesson_.playAnimation("Appear");
    // The loop starts 1.5 seconds after "Appear" was started; the delay is fixed and does not
    // follow the animation's length.
    lesson_.root()->runAction(act::sequence({act::delay(1.5f), act::call([this] { playTurnLessonLoop(); })}));
}

void UINewbieGuide::playTurnLessonLoop()
{
    lesson_.setShown("Frame_010", true);
    engine::Node* word = lesson_.find("Word");
    word->setVisible(true);
    // Starting from 0 lets the first fade-in begin from nothing; one round of the word then takes
    // 3 seconds.
    word->setOpacity(0);
    word->runAction(
        act::forever(act::sequence({act::easeSineIn(act::fadeIn(1.5f)), act::easeSineOut(act::fadeOut(1.5f))})));
    for (const char* part : kLoopParts)
        lesson_.setShown(part, true);
    lesson_.playAnimation("Loop");
}
