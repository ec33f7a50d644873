/*
 * Opens and closes the controllers on the UI stack and animates their nodes. Opening asks the
 * guide, makes room, pushes the controller, refreshes the display and plays the entrance; closing
 * pops it, refreshes, plays the exit and notifies the screen. During an entrance a flag marks the
 * screen as busy until a timer clears it. Master layers skip the guide and the animations.
 */
#include "ui/core/ReturnBaseCUI.h"

#include "engine/actions/Actions.h"
#include "ui/core/GuidePort.h"
#include "ui/core/UIControler.h"

namespace uicontroler {
namespace {

using namespace engine;

constexpr float kEnterDelay = 0.2f;
constexpr float kFadeSeconds = 0.5f;

void enter(Node& node, Action* action)
{
    node.runAction(action->withTag(kEntranceActionTag));
}

void fadeIn(Node& node)
{
    node.setCascadeOpacity(true);
    node.setOpacity(0);
    enter(node, act::fadeIn(kFadeSeconds));
}

void dropIn(Node& node)
{
    constexpr float kScreenHeight = 1136;
    // The resting position must be read before the node is lifted by one screen height, as the
    // action moves it back there.
    const Vec2 home = node.getPosition();
    node.setPositionY(home.y + kScreenHeight);
    enter(node, act::sequence({act::delay(kEnterDelay), act::easeElasticOut(act::moveTo(1, home), 0.9f)}));
}

void popIn(Node& node)
{
    constexpr float kStep = 0.15f;
    const float scaleX = node.getScaleX();
    const float scaleY = node.getScaleY();
    // Three actions run side by side for scale, opacity and position. From a scale of 1 the node
    // starts at 0.8, grows to 1.1 and settles at 1.
    node.setScale(scaleX - 0.2f);
    enter(node, act::sequence({act::delay(kEnterDelay), act::scaleTo(kStep, scaleX + 0.1f, scaleY + 0.1f),
                               act::scaleTo(kStep, scaleX, scaleY)}));

    node.setCascadeOpacity(true);
    node.setOpacity(0);
    enter(node, act::sequence({act::delay(kEnterDelay), act::fadeIn(0.4f)}));

    // A view scales about its corner; moving it as well keeps its middle in place.
    const Vec2 tenthOfScreen(64, 113.6f);
    const Vec2 home = node.getPosition();
    // At scale 0.8 a view of 640 by 1136 loses a fifth of its size, so a shift by a tenth centres
    // it. At 1.1 it is a tenth too large, which takes half that shift the other way.
    node.setPosition(home + tenthOfScreen);
    enter(node, act::sequence({act::delay(kEnterDelay), act::moveTo(kStep, home - tenthOfScreen / 2.0f),
                               act::moveTo(kStep, home)}));
}

struct Entrance {
    void (*play)(Node&);
    float busySeconds;
};

Entrance entranceOf(UIAnimation kind)
{
    switch (kind) {
    case UIAnimation::Fade: return {fadeIn, 0.5f};
    case UIAnimation::Drop: return {dropIn, 1.2f};
    case UIAnimation::Pop: return {popIn, 0.7f};
    case UIAnimation::None: break;
    }
    return {[](Node&) {}, 1.1f};
}

UIControler& stack()
{
    return *UIControler::getInstance();
}

} // namespace

ReturnBaseCUI::~ReturnBaseCUI()
{
    // The stack may already be gone, and is not created anew just to forget this controller.
    if (UIControler* controler = UIControler::existing())
        controler->forget(this);
}

bool ReturnBaseCUI::isOnTop() const
{
    return stack().getNowOpenUI() == this;
}

bool ReturnBaseCUI::openUI()
{
    if (guide().isNewbieGuiding())
        return false;
    // The guide is asked even when the screen is already on top, unlike in openUnlessOnTop.
    guide().checkNewbieStatus(this);
    return !isOnTop() && pushAndShow(MakeRoom::ClosePopup);
}

bool ReturnBaseCUI::openUnlessOnTop(MakeRoom makeRoom)
{
    if (guide().isNewbieGuiding() || isOnTop())
        return false;
    guide().checkNewbieStatus(this);
    return pushAndShow(makeRoom);
}

bool ReturnBaseCUI::pushAndShow(MakeRoom makeRoom)
{
    if (makeRoom == MakeRoom::CloseAll)
        stack().closeAllCUI();
    else
        stack().closeTopLayerCUI();
    // Room is made before the push, so that the closing cannot hit the new screen. If the push is
    // refused, nothing is refreshed or played.
    if (!stack().pushCUIStack(this))
        return false;
    stack().refreshUIDisplay();
    playEnterUIAction();
    return true;
}

void ReturnBaseCUI::closeUI()
{
    // While a guide step runs the stack is not touched at all. A refused pop means no exit
    // animation and no notification.
    if (guide().isNewbieGuiding() || !stack().popCUIStack(this))
        return;
    stack().refreshUIDisplay();
    playExitUIAction();
    notifyCloseUI();
}

void ReturnBaseCUI::hideUI(bool hide)
{
    for (Node* node : getUINodes())
        node->setVisible(!hide);
    if (hide)
        stopUIActions();
}

void ReturnBaseCUI::setShowInfoBar(bool show)
{
    settings_.showInfoBar = show;
    if (show)
        settings_.tickerPosition = ScreenSettings::kTickerUnderInfoBar;
}

void ReturnBaseCUI::playEnterUIAction()
{
    // A second entrance during the first would take a position or scale in mid-movement for the
    // resting one, and leave the node there.
    if (IsPlayingAction())
        return;
    setIsPlayingAction(true);
    const Entrance entrance = entranceOf(settings_.enter);
    for (Node* node : getUINodes())
        entrance.play(*node);
    delayToCancelPlayingAction(entrance.busySeconds);
}

// Drop and None have no exit action.
void ReturnBaseCUI::playExitUIAction()
{
    for (Node* node : getUINodes()) {
        if (settings_.exit == UIAnimation::Fade)
            node->runAction(act::fadeOut(kFadeSeconds));
        else if (settings_.exit == UIAnimation::Pop)
            node->runAction(act::scaleTo(kFadeSeconds, 0.01f));
    }
}

void ReturnBaseCUI::delayToCancelPlayingAction(float seconds)
{
    timers().once("entering", seconds, [this](float elapsed) { setStopPlayingActionTimer(elapsed); });
}

void ReturnBaseCUI::setStopPlayingActionTimer(float)
{
    setIsPlayingAction(false); // a screen may act once it has come in
    // The nodes have come to rest by now, so the guide can place itself by their final positions.
    if (guide().isNewbieGuiding())
        guide().updateUIPosition();
}

bool MasterLayerCUI::openUI()
{
    if (!stack().pushCUIStack(this))
        return false;
    stack().refreshUIDisplay();
    return true;
}

// Works during a guide step too, and neither plays an exit nor calls notifyCloseUI.
void MasterLayerCUI::closeUI()
{
    stack().popCUIStack(this);
}

} // namespace uicontroler
