/*
 * Keeps two stacks of open screens, one for the town and one for battles, and works out from the
 * active one which screens show. Pushing and popping only change the stack and hide what leaves;
 * refreshUIDisplay then walks it from the top down, shows, rebuilds, reloads or hides screens, and
 * lets the stand-alone controllers and the guide follow. While that walk runs, busy_ refuses
 * pushes and pops from the code it calls. setStatus decides which stack is the active one.
 */
#include "ui/core/UIControler.h"

#include "engine/scene/Director.h"
#include "session/GameLogic.h"
#include "ui/core/GuidePort.h"
#include "ui/core/SceneLayer.h"
#include "ui/core/ScreenRegistry.h"
#include "ui/core/UIGlobalManager.h"

#include <algorithm>

// Loops run over copies of the lists: a controller that is called may open or close others.
namespace uicontroler {
namespace {

constexpr eUIName kHud[] = {eUIName::TalkMessage, eUIName::MainButton1, eUIName::MainButton2, eUIName::MainUI,
                            eUIName::InfoBar};

// A null controller matches no layer, since dynamic_cast of null gives null, so callers can pass
// the top of an empty stack.
template <class... Layers>
bool isAnyOf(const ReturnBaseCUI* controller)
{
    return (UIControler:: instanceof <Layers>(controller) || ...);
}

/// False when the view had to be built, which also filled it.
bool showOrRebuild(ReturnBaseCUI& controller)
{
    if (controller.getUINodes().empty()) {
        controller.recreateUI();
        return false;
    }
    controller.hideUI(false);
    return true;
}

} // namespace

ReturnBaseCUI* UIControler::getNowOpenUI() const
{
    const Stack& stack = getReturnBaseStack();
    return stack.empty() ? nullptr : stack.back();
}

ReturnBaseCUI* UIControler::getTopFullScreenCUI() const
{
    const Stack& stack = getReturnBaseStack();
    const auto found = std::find_if(stack.rbegin(), stack.rend(), isAnyOf<FundLayerCUI, FullMiddleLayerCUI>);
    return found != stack.rend() ? *found : nullptr;
}

bool UIControler::isTop(eUIName screen) const
{
    const ReturnBaseCUI* top = getNowOpenUI();
    return top && top->screen() == screen;
}

bool UIControler::pushCUIStack(ReturnBaseCUI* controller)
{
    // Only the top is checked for a repeat, so a screen further down may be stacked again: [A, B]
    // with A pushed becomes [A, B, A]. Nothing goes on top of a MasterLayerCUI screen.
    if (busy_ || !controller || getNowOpenUI() == controller || isAnyOf<MasterLayerCUI>(getNowOpenUI()))
        return false;
    activeStack().push_back(controller);
    return true;
}

bool UIControler::popCUIStack(ReturnBaseCUI* controller)
{
    if (busy_ || !controller || getNowOpenUI() != controller)
        return false;
    controller->hideUI(true);
    // Hiding runs the screen's own code, so its top place is looked up again; a lower place of it stays.
    Stack& stack = activeStack();
    // A reverse iterator's base() is one place past its element, so the next one's base() is the
    // element itself. With [A, B, A], the search stops at the last A and the erase leaves [A, B].
    if (const auto place = std::find(stack.rbegin(), stack.rend(), controller); place != stack.rend())
        stack.erase(std::next(place).base());
    return true;
}

void UIControler::closeTopLayerCUI()
{
    if (isAnyOf<TopLayerCUI, FullTopLayerCUI>(getNowOpenUI()))
        popCUIStack(getNowOpenUI());
}

void UIControler::closeAllCUI()
{
    // popCUIStack refuses while busy_ is set, so without that test the loop could run for ever.
    while (!busy_ && getNowOpenUI()) {
        ReturnBaseCUI* top = getNowOpenUI();
        top->notifyCloseUI();
        // If it has opened another screen on being told, both go: else it would be told, and open it, for ever.
        while (std::ranges::count(activeStack(), top) > 0 && getNowOpenUI() != top)
            popCUIStack(getNowOpenUI());
        popCUIStack(top);
    }
}

void UIControler::mainMenuCloseUI()
{
    ReturnBaseCUI* top = getNowOpenUI();
    if (top && !isAnyOf<FullTopLayerCUI>(top) && top->settings().backKeyCloses &&
        GameLogic::Instance().GetState() == E_GameState::Ready)
        top->closeUI();
}

void UIControler::allUIHide()
{
    for (ReturnBaseCUI* controller : Stack(activeStack()))
        controller->hideUI(true);
}

// The stacks hold plain pointers. Both are cleaned because a town screen stays in mainStack_
// during a battle, and a screen that is stacked twice loses both places.
void UIControler::forget(ReturnBaseCUI* controller)
{
    std::erase(mainStack_, controller);
    std::erase(battleStack_, controller);
}

void UIControler::refreshUIDisplay()
{
    handelReturnBaseCUI();
    handleStandaloneCUI();
    handleNewbieGuideCUI();
    if (const ReturnBaseCUI* top = getNowOpenUI())
        refreshRedPoint(top->redPointMask());
}

void UIControler::handelReturnBaseCUI()
{
    // The old value is put back at the end, not false, so that a pass started inside another
    // leaves the outer one protected.
    const bool wasBusy = std::exchange(busy_, true);
    ReturnBaseCUI* top = getNowOpenUI();
    if (top)
        guide().checkNewbieStatus(top);

    // After a full screen, whatever is met further down is hidden; partlyCovered hides only
    // further HalfMiddleLayerCUI screens. From the top down, with their views built, a
    // TopLayerCUI, a HalfMiddleLayerCUI, a FundLayerCUI and another FundLayerCUI end up shown,
    // hidden, shown and hidden, and the town is hidden too.
    bool fullyCovered = false;
    bool partlyCovered = false;
    const Stack topFirst(activeStack().rbegin(), activeStack().rend());
    for (auto place = topFirst.begin(); place != topFirst.end(); ++place) {
        ReturnBaseCUI* controller = *place;
        // A screen that was opened again from one above it is stacked twice. Its upper place decides.
        if (std::find(topFirst.begin(), place, controller) != place)
            continue;

        if (fullyCovered) {
            controller->hideUI(true);
        } else if (isAnyOf<MasterLayerCUI>(controller)) {
            // The walk ends after this, so screens below a MasterLayerCUI screen keep whatever
            // visibility they had.
            showOrRebuild(*controller);
            break;
        } else if (isAnyOf<FundLayerCUI, FullMiddleLayerCUI, FullTopLayerCUI>(controller)) {
            showTown(false);
            // A screen that was just rebuilt is already filled. One that had its views reloads
            // only if it is on top.
            if (!showOrRebuild(*controller))
                controller->hideUI(false);
            else if (controller == top)
                controller->reloadUIData();
            fullyCovered = true;
        } else if (isAnyOf<HalfMiddleLayerCUI>(controller)) {
            if (partlyCovered)
                controller->hideUI(true);
            else if (showOrRebuild(*controller) && controller == top)
                controller->reloadUIData();
            partlyCovered = true;
        } else if (isAnyOf<TopLayerCUI>(controller)) {
            if (controller->getUINodes().empty()) {
                controller->recreateUI();
            } else {
                controller->reloadUIData();
                controller->hideUI(false);
                partlyCovered = true;
            }
        }
    }
    showTown(!fullyCovered);
    busy_ = wasBusy;
}

void UIControler::showTown(bool visible)
{
    if (status_ != EUIControlerStatus::HomeTown)
        return;
    // Recorded even when no town layer is running. Outside HomeTown the early return leaves the
    // last value in place.
    townVisible_ = visible;
    if (TownLayer* town = TownLayer::running())
        town->setVisible(visible);
}

void UIControler::handleStandaloneCUI()
{
    for (StandaloneCUI* controller : std::vector(standalone_))
        controller->handleDisplay();
}

void UIControler::handleNewbieGuideCUI()
{
    guide().updateUIPosition();
}

void UIControler::setStatus(EUIControlerStatus status, int mode)
{
    // Goes first, because activeStack() chooses by it: leaveFormation below must look at the
    // town's stack, not at the battle's.
    status_ = status;
    if (status == EUIControlerStatus::HomeTown) {
        const bool displayed = leaveFormation(mode);
        tickerPosition_ = ScreenSettings::kTickerInTown;
        openAllStandaloneCUI();
        if (!displayed)
            handelReturnBaseCUI();
        battleStack_.clear();
    } else if (status != EUIControlerStatus::None) {
        if (isInBattle())
            tickerPosition_ = ScreenSettings::kTickerDefault;
        handleStandaloneCUI();
    }
}

/// True when it closed the formation screen, which runs a display pass of its own.
bool UIControler::leaveFormation(int mode)
{
    if ((mode != kReturnToMap && mode != kReturnToStageInfo) || !isTop(eUIName::Formation))
        return false;
    // The top is read again after each close. With StagePageBg, StageInfo and Formation stacked,
    // kReturnToMap closes the last two and leaves StagePageBg on top; kReturnToStageInfo closes
    // Formation alone and turns StageInfo to page 1.
    getNowOpenUI()->closeUI();
    if (isTop(eUIName::StageInfo)) {
        if (mode == kReturnToMap)
            getNowOpenUI()->closeUI();
        else
            ScreenRegistry::instance().hooks().openStageInfoPage(1);
    }
    return true;
}

void UIControler::openAllStandaloneCUI()
{
    for (const eUIName screen : kHud)
        if (auto* controller = ScreenRegistry::instance().controller<StandaloneCUI>(screen))
            controller->openUI();
    handleStandaloneCUI();
}

bool UIControler::addStandaloneCUI(StandaloneCUI* controller)
{
    // openAllStandaloneCUI runs at every return to the town; without this test a controller could
    // be listed again each time and get handleDisplay more than once per pass.
    if (std::ranges::find(standalone_, controller) == standalone_.end())
        standalone_.push_back(controller);
    return true;
}

void UIControler::refreshRedPoint(RedPointMask mask)
{
    // One shared bit is enough: masks 6 and 4 have one in common, masks 6 and 1 do not. A screen
    // in the stack must also be showing, while a stand-alone controller is refreshed even when
    // hidden.
    for (ReturnBaseCUI* controller : Stack(activeStack()))
        if ((controller->redPointMask() & mask) && !controller->ishide())
            controller->setRefresh();
    for (StandaloneCUI* controller : std::vector(standalone_))
        if (controller->redPointMask() & mask)
            controller->setRefresh();
}

void UIControler::restartRedPointTimer()
{
    constexpr std::string_view kTimer = "red points";
    // Cancelling first restarts the wait, so a burst of calls ends in one broadcast after the last
    // of them.
    timers_.cancel(kTimer);
    timers_.once(kTimer, 1, [this](float seconds) { schedulerForRedPoint(seconds); });
}

void UIControler::schedulerForRedPoint(float)
{
    UIGlobalManager::getInstance()->broadcastRedPointEvents();
}

void UIControler::checkRefresh(float)
{
    for (StandaloneCUI* controller : std::vector(standalone_))
        if (!controller->ishide())
            controller->setRefresh();
    for (ReturnBaseCUI* controller : Stack(activeStack()))
        if (!controller->ishide())
            controller->setRefresh();
}

void UIControler::setBackGroundVisible(bool visible)
{
    constexpr int kBackgroundTag = 666;
    constexpr int kBackgroundSkeleton = 2;

    engine::Scene* scene = engine::director().runningScene();
    if (!scene)
        return;
    // The tag finds the node made by an earlier call, so the skeleton is loaded once per scene;
    // hiding a background that was never made does nothing.
    if (engine::Node* background = scene->getChildByTag(kBackgroundTag)) {
        background->setVisible(visible);
    } else if (visible) {
        background = engine::make<engine::Node>();
        scene->addChild(background, -1, kBackgroundTag);
        ScreenRegistry::instance().hooks().loadBattleBackground(background, kBackgroundSkeleton);
    }
}

} // namespace uicontroler
