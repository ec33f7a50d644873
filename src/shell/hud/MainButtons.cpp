/*
 * Builds the button bars from their layouts and turns touches into one call per press. Real
 * touches and those passed on by the guide go through the same onPress, so both obey the rule of
 * one press at a time. Each bar has its own table of guide steps and buttons, which setOnActive
 * searches for the step that is waiting. The second bar also marks the open page and slides,
 * serving the guide only once it has arrived.
 */
#include "shell/hud/MainButtons.h"

#include "data/player/Player.h"
#include "engine/render/SpriteFrame.h"
#include "screens/social/ticker/UITalkMessage.h"
#include "session/Commands.h"
#include "session/GameObjs.h"
#include "session/requests/MissionRequests.h"
#include "shell/hud/HudRules.h"
#include "ui/common/UICommon.h"
#include "ui/core/GuidePort.h"
#include "ui/nodes/MyParticleSystem.h"
#include "ui/resources/I18NUtils.h"
#include "ui/widgets/Pieces.h"

using enum MainButton;
using engine::TouchPhase;

namespace {

constexpr int kEventSparkles = 64;

// The numbers stand in the order of the enum, which starts at 1. Bag is 2, so it takes the second
// entry, 5, and gives PageBtn_005. A new button needs its number at the same place.
std::string pictureStemOf(MainButton button)
{
    constexpr int kNumbers[] = {4, 5, 6, 7, 8, 2, 3};
    return fmt::format("PageBtn_{:03}", kNumbers[static_cast<int>(button) - 1]);
}

} // namespace

MainButtonBar::MainButtonBar(std::string_view layout, std::initializer_list<MainButton> buttons,
                             std::function<void(MainButton)> act)
    : View(layout), act_(std::move(act))
{
    // Loaded before the loop, as the buttons take their pictures from the sheet.
    engine::SpriteFrameCache::instance().addSheet(
        I18NUtils::appendI18nPath("GUI/UI_MainButton/MainButtonResource.plist"));
    for (const MainButton button : buttons) {
        auto* widget = buttons_[button] = find<engine::Button>("i_" + pictureStemOf(button));
        widget->setPressedZoomEnabled(false);
        loadButtonI18nPath(button, false);
        onTouchPhase(widget, [this, button](TouchPhase phase) { onPress(button, phase); });
        // Return gets no red point, so calling setHint for it would throw.
        if (button != Return)
            hints_[button] = addAt(widget, hidden(makeImage(hud::kRedPoint)), {100, 35}, 10);
    }
    uicommon::fitToScreen(this, uicommon::EFixUIPosition::Bottom);
}

void MainButtonBar::loadButtonI18nPath(MainButton button, bool marked)
{
    const std::string plain = pictureStemOf(button) + "_1.pkm";
    const std::string pressed = pictureStemOf(button) + "_2.pkm";
    // Marking only swaps the normal picture for the pressed one. A marked Bag shows
    // PageBtn_005_2.pkm at rest and when pressed, and the button still takes touches.
    buttons_.at(button)->loadTextures(marked ? pressed : plain, pressed, plain, engine::PictureSource::Sheet);
}

// The first button touched owns the press. If Bag is held and Market is touched, Market's Began is
// ignored and its Ended does nothing, while Bag's Ended still acts. A cancel from any button
// clears the press.
void MainButtonBar::onPress(MainButton button, TouchPhase phase)
{
    if (phase == TouchPhase::Began && !pressed_) {
        pressed_ = button;
    } else if (phase == TouchPhase::Cancelled) {
        pressed_.reset();
    } else if (phase == TouchPhase::Ended && pressed_ == button) {
        // Cleared before the action, so the bar is ready for a new press whatever the action opens
        // or closes.
        pressed_.reset();
        act_(button);
    }
}

int MainButtonBar::serveGuide(std::span<const GuidedButton> targets)
{
    const int step = uicontroler::guide().getWaitForSetNewbieGuideType();
    // The first target that lists the step wins, and the rest are not looked at. A step should
    // therefore stand under one button only.
    for (const GuidedButton& target : targets) {
        if (std::ranges::count(target.steps, step) == 0)
            continue;
        uicommon::UICommon::pointGuideAt(getButton(target.button), [this, button = target.button](TouchPhase phase) {
            // The highlight is set by hand for touches that come through the guide: on at Began,
            // off at Ended or Cancelled. Moves don't alter it.
            if (phase != TouchPhase::Moved)
                buttons_.at(button)->setHighlighted(phase == TouchPhase::Began);
            onPress(button, phase);
        });
        return step;
    }
    return 0;
}

UIMainButton1::UIMainButton1(std::function<void(MainButton)> act)
    : MainButtonBar("GUI/UI_MainButton/MainButton_1.ExportJson", {HeroList, Bag, Friends, Missions, Market, Events},
                    std::move(act))
{
    find("PT_64")->addChild(MyParticleSystem::create(kEventSparkles));
    // The events button hangs below the chat ticker's talk button, which keeps to the screen's top edge: the button
    // does too, although the bar that holds it keeps to the bottom edge. On a short screen the talk button drops
    // into the room between them, and below it the events button would stand on the time hole: it stands beside the
    // talk button instead, right of the soul-stone shop's island.
    constexpr float kBelowTalk = 200;  // from the talk button's middle to the events button's, on the design screen
    constexpr float kBesideTalk = 150; // the same, across, on a short screen
    const float cut = uicommon::fitOffset().y;
    const bool beside = cut >= UITalkMessage::kShortScreenCut;
    // Twice the cut, because the bar and the talk button keep to opposite edges. With a cut of 30
    // that still counts as tall enough, the shift is 60 down. Beside the talk button it goes 150
    // across, adds the talk button's own drop and takes back the 200 that had kept it below.
    const engine::Vec2 shift =
        beside ? engine::Vec2(kBesideTalk, -(2 * cut + UITalkMessage::kShortScreenDrop - kBelowTalk))
               : engine::Vec2(0, -2 * cut);
    // The sparkles are a separate node, so they need the same shift to stay on the button.
    for (engine::Node* node : std::initializer_list<engine::Node*>{getButton(Events), find("PT_64")})
        node->setPosition(node->getPosition() + shift);
}

void UIMainButton1::setOnActive()
{
    static const GuidedButton kTargets[] = {
        {HeroList, {20, 40, 43, 46, 83, 90, 98}}, {Market, {52}}, {Friends, {68, 73}}, {Missions, {80, 87, 95}}};
    serveGuide(kTargets);
}

// The base constructor has already fitted the bar when home_ is read, so slides return to the
// fitted place.
UIMainButton2::UIMainButton2(std::function<void(MainButton)> act)
    : MainButtonBar("GUI/UI_MainButton/MainButton_3.ExportJson", {Return, HeroList, Bag, Friends, Missions, Market},
                    std::move(act)),
      home_(root()->getPosition())
{
    for (const char* corner : {"UI_000_080_1", "UI_000_080_2"})
        setPicture(corner, "UI_000_080.pkm");
}

void UIMainButton2::setOnActive()
{
    static const GuidedButton kTargets[] = {{HeroList, {16, 28, 47, 81, 88, 96}},
                                            {Missions, {77, 84, 92}},
                                            {Friends, {65}},
                                            {Return, {8, 21, 22, 105, 106}}};
    struct Course {
        int step;
        int loggedFlag;
        u16 number;
    };
    constexpr Course kCourses[] = {{105, 833, 64}, {106, 834, 65}};

    // Gives 0 when no button serves the step, and then no course matches. This runs each time the
    // bar arrives, but once a course's flag is set it isn't logged again.
    const int step = serveGuide(kTargets);
    for (const Course& course : kCourses)
        if (course.step == step && !GameObjs::player().GetGameFlag(course.loggedFlag))
            BATCH_COMMAND(RequestLogCourse, course.number);
}

void UIMainButton2::resetBtnPage()
{
    for (const MainButton page : kMainPages)
        loadButtonI18nPath(page, false);
}

void UIMainButton2::setBtnPageOpen(MainButton2Type page)
{
    if (std::ranges::count(kMainPages, page) == 0)
        return;
    // Unmarks all pages first, so at most one stays marked.
    resetBtnPage();
    loadButtonI18nPath(page, true);
}

void UIMainButton2::MainButtonMoveAction(bool in)
{
    // The guide is served on arrival, when the button has stopped moving. If the bar is sent away
    // before that, the call is dropped with the slide.
    if (in)
        hud::slide(root(), home_, [this] { setOnActive(); });
    else
        hud::slide(root(), home_ - engine::Vec2(0, hud::kSlideDistance));
}
