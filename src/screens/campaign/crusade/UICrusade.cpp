/*
 * Draws the crusade's tower from the handlers it is given and sends touches back through them.
 * initCom builds the floor widgets; updateCrusade locks them all, opens the current one and leaves
 * the passed ones to a timer that draws them one by one. Widgets are looked up by floor number,
 * since one that could not be made is left out of floors_. The restart button follows from the
 * count of restarts, the VIP limit and the price.
 */
#include "screens/campaign/crusade/UICrusade.h"

#include "data/player/Player.h"
#include "data/tables/Tables.h"
#include "screens/missions/event/UIEvent.h"
#include "screens/shop/shops/CUIShopSystem.h"
#include "session/GameObjs.h"
#include "ui/dialogs/CUIMessageBox.h"
#include "ui/widgets/Pieces.h"

#include <algorithm>

using namespace engine;

namespace {

enum class Word { RestartQuestion = 45001, Restart = 45002, Shop = 45003, RestartNote = 19087 };

constexpr int kFloors = 10;
// While it runs, the crusade pays more.
constexpr int kDoublePrizeEvent = 40;
constexpr int kRestartPriceValue = 24;
constexpr Color kClosedTint{130, 130, 130};
constexpr const char* kPassedTimer = "passedFloors";

} // namespace

UICrusade* UICrusade::create(Handlers handlers)
{
    auto* view = make<UICrusade>(std::move(handlers));
    return view->hasLayout() ? view : nullptr;
}

UICrusade::UICrusade(Handlers handlers) : View("GUI/UI_Crusade/Crusade.ExportJson"), handlers_(std::move(handlers))
{
    map_->setClippingEnabled(true);
    setCaptions({{"Word_1", Word::Shop}, {"Word_2", Word::Restart}});
    setText("Word_3", "");
    setShown("Word_3", true);
    loadPictures({"UI_036_001", "Frame_037_2", "UI_000_090_1", "UI_000_090_2"});
    setPicture("UI_000_090_1", "UI_000_090.pkm");
    setPicture("UI_000_090_2", "UI_000_090.pkm");
    setShown(image("UI_000_168"), UIEvent::isEventOnTime(kDoublePrizeEvent));
    onTap(button("FrameBtn_054_1"), [this] { onTouchShop(); });
    onTap(restartButton_, [this] { onTouchRestart(); });
    initCom();
}

// Builds the tower anew. The timer is cancelled because it walks floors_ by index while the list
// is emptied and refilled.
void UICrusade::initCom()
{
    for (UICrusade_com* floor : floors_)
        floor->removeFromParent();
    floors_.clear();
    timers().cancel(kPassedTimer);
    map_->setInnerContainerSize({map_->getInnerContainerSize().width, kFloors * floorSpacing_});
    for (int floor = 1; floor <= kFloors; ++floor) {
        UICrusade_com* widget = UICrusade_com::create(floor);
        if (!widget)
            continue;
        widget->setName(fmt::format("Floor_{}", floor));
        // Floor 1 stands at the bottom at y 0 and floor 10 at 2700, within an inner height of
        // 3000.
        widget->setPosition({0, floorSpacing_ * static_cast<float>(floor - 1)});
        widget->setTouchComEvent([this](int touched) { onTouchCom(touched); });
        widget->setTouchRewardEvent([this](int touched) { onTouchReward(touched); });
        // Lower floors lie on top: floor 1 gets order 10 and floor 10 gets order 1.
        map_->addChild(widget, kFloors + 1 - floor);
        floors_.push_back(widget);
    }
    map_->jumpToBottom();
}

UICrusade_com* UICrusade::floorWidget(int floor) const
{
    const auto found = std::ranges::find(floors_, floor, &UICrusade_com::getFloor);
    return found == floors_.end() ? nullptr : *found;
}

// setCom comes first, since updateCom starts animations that use the hero and the box. An empty
// handler counts as 0 or false.
void UICrusade::drawFloor(UICrusade_com& widget, CRUSADE_COM_TYPE type)
{
    const int floor = widget.getFloor();
    widget.setCom(handlers_.floorHero ? handlers_.floorHero(floor) : 0,
                  handlers_.floorPower ? handlers_.floorPower(floor) : 0, floor,
                  handlers_.rewardTaken && handlers_.rewardTaken(floor), getBoxType(floor));
    widget.updateCom(type);
}

void UICrusade::updateCrusade()
{
    if (!handlers_.nowFloor && !handlers_.floorHero && !handlers_.floorPower && !handlers_.rewardTaken)
        return;
    const int now = handlers_.nowFloor ? handlers_.nowFloor() : 0;
    if (now == 0)
        return;
    // Every floor is stopped and locked first, because updateCom ignores a state the widget
    // already has. Without this the open floor would not play its entry again on a later update.
    for (UICrusade_com* floor : floors_) {
        floor->stopAllActions();
        floor->setHeroState();
        floor->setRewardBoxLight(false);
        floor->updateCom(CRUSADE_COM_TYPE::Locked);
    }
    moveToOpenFloor(now);
    updateRestartBtn();
    UICrusade_com* open = floorWidget(now);
    if (open)
        drawFloor(*open, CRUSADE_COM_TYPE::Open);
    // The hint below the tower speaks of the open floor, so it goes once the tenth is won.
    setShown("Word_Fight", open != nullptr);

    // Passed floors start again from the lowest. A timer still running is kept and goes on from
    // the new count of 0.
    passedDrawn_ = 0;
    if (!timers().isScheduled(kPassedTimer))
        timers().every(kPassedTimer, passedInterval_, [this](float) { drawNextPassedFloor(); });
}

// Draws one floor each tick. With floor 4 current, indexes 0 to 2 are drawn and the timer stops
// with the third. With floor 1 current, the first test stops it before anything is drawn.
void UICrusade::drawNextPassedFloor()
{
    const int now = handlers_.nowFloor ? handlers_.nowFloor() : 0;
    if (passedDrawn_ >= now - 1 || passedDrawn_ >= std::ssize(floors_)) {
        timers().cancel(kPassedTimer);
        return;
    }
    drawFloor(*floors_[passedDrawn_++], CRUSADE_COM_TYPE::Passed);
    if (passedDrawn_ >= now - 1 || passedDrawn_ >= std::ssize(floors_))
        timers().cancel(kPassedTimer);
}

// Changes the figure and the power in place, without replaying the floor's animation.
void UICrusade::updateNowFloor()
{
    const int now = handlers_.nowFloor ? handlers_.nowFloor() : 0;
    if (UICrusade_com* open = floorWidget(now)) {
        open->setHeroID(handlers_.floorHero ? handlers_.floorHero(now) : 0);
        open->setPower(handlers_.floorPower ? handlers_.floorPower(now) : 0);
    }
}

void UICrusade::resetCrusade()
{
    initCom();
}

// None differs from Locked, so the next updateCrusade starts the mist afresh instead of skipping
// the floor.
void UICrusade::setCrusadeComNone()
{
    timers().cancel(kPassedTimer);
    for (UICrusade_com* floor : floors_) {
        floor->stopAllActions();
        floor->updateCom(CRUSADE_COM_TYPE::None);
    }
}

CRUSADE_BOX_TYPE UICrusade::getBoxType(int floor)
{
    return floor == 3 || floor == 6 || floor == 9 || floor == 10 ? CRUSADE_BOX_TYPE::Big : CRUSADE_BOX_TYPE::Small;
}

void UICrusade::openRewardsBox(int floor)
{
    if (floor >= 1 && floor <= std::ssize(floors_))
        if (UICrusade_com* widget = floorWidget(floor))
            widget->setRewardBox(true, getBoxType(floor));
}

// 0 percent is the top of the tower. In a window 900 high the range is 3000 - 900 = 2100, so floor
// 5 gives (5 * 300 - 60) / 2100, about 69 percent. When the whole tower fits there is nothing to
// scroll, and the early return also avoids dividing by zero.
void UICrusade::moveToOpenFloor(int floor)
{
    const float range = map_->getInnerContainerSize().height - map_->getContentSize().height;
    if (range <= 0)
        return;
    const float percent = ((kFloors - floor) * floorSpacing_ - 60) / range * 100;
    map_->scrollToPercentVertical(percent, 0.1f);
}

void UICrusade::onEnter()
{
    View::onEnter();
    if (const int now = handlers_.nowFloor ? handlers_.nowFloor() : 0; now != 0)
        moveToOpenFloor(now);
}

// Restarting

int UICrusade::getVIPCrusadeRestartLimit() const
{
    const auto* vip = GameObjs::player().vipRecord();
    // Without a VIP record the limit is -1. No count from 1 up is below that, so only the free
    // restart is left.
    return vip ? vip->crusadeResetsPerDay : -1;
}

// The first restart is free and the later ones share one price from the table. -1 means that the
// count or the price is not known.
int UICrusade::getRestartCost() const
{
    if (!handlers_.restartTimes)
        return -1;
    if (handlers_.restartTimes() == 0)
        return 0;
    const auto* price = TABLES::CommonValue::find(kRestartPriceValue);
    return price ? static_cast<int>(price->value) : -1;
}

void UICrusade::setRestartCost(int cost)
{
    setNumber("Word_3", cost);
}

void UICrusade::setRestartBtnOpen(bool open)
{
    restartButton_->setTouchEnabled(open);
    restartButton_->setColor(open ? Color{255, 255, 255} : kClosedTint);
}

// With a limit of 3, a count of 0 shows 0 and opens the button, 1 and 2 show the price and open
// it, and 3 shows the price but closes it. If the price is unknown while restarts remain, the
// number is hidden and the button closed.
void UICrusade::updateRestartBtn()
{
    if (!handlers_.restartTimes)
        return setRestartBtnOpen(false);
    const int times = handlers_.restartTimes();
    const int cost = getRestartCost();
    setShown("Word_3", true);
    if (times == 0) {
        setText("Word_3", "0");
        setRestartBtnOpen(true);
    } else if (times < getVIPCrusadeRestartLimit()) {
        if (cost < 0) {
            setShown("Word_3", false);
            setRestartBtnOpen(false);
        } else {
            setRestartCost(cost);
            setRestartBtnOpen(true);
        }
    } else {
        setRestartCost(cost);
        setRestartBtnOpen(false);
    }
}

void UICrusade::onTouchRestart()
{
    const int times = handlers_.restartTimes ? handlers_.restartTimes() : 0;
    cuimessage::CUIMessageBox::getInstance()->show(
        composeUIWord(Word::RestartQuestion, getRestartCost(), times, ToWordString(Word::RestartNote)),
        [this](bool yes) { restartCrusade(yes); });
}

void UICrusade::restartCrusade(bool confirmed)
{
    if (confirmed && handlers_.restart)
        handlers_.restart();
}

// Touches

void UICrusade::onTouchShop()
{
    uicontroler::CUIShopSystem::getInstance()->openUI(eSHOP_TYPE_ENUM::Crusade);
}

void UICrusade::onTouchReward(int floor)
{
    if (handlers_.getReward)
        handlers_.getReward(floor);
}

void UICrusade::onTouchCom(int floor)
{
    if (handlers_.enterFloor)
        handlers_.enterFloor(floor);
}
