/*
 * Controls the two button bars: one for the town, one for pages that ask for it. Presses on either
 * bar run through the same function, which opens a page and then marks its button on the second
 * bar. Red points come from the screen registry at each refresh. When a bar appears, the guide is
 * first told which steps are possible here, and only then does the view look up the step that is
 * waiting and point at a button.
 */
#include "shell/hud/CUIMainButtons.h"

#include "engine/actions/Actions.h"
#include "screens/hero/list/CUIHeroList.h"
#include "screens/item/bag/CUIBagList.h"
#include "screens/missions/daily/CUIDaily.h"
#include "screens/missions/event/CUIEvent.h"
#include "screens/shop/market/CUIMarket.h"
#include "screens/social/friend/CUIFriend.h"
#include "shell/hud/HudRules.h"
#include "ui/core/GuidePort.h"
#include "ui/core/ScreenRegistry.h"

namespace uicontroler {
namespace {

namespace act = engine::act;

constexpr RedPointMask kBarEvents =
    RedPoint::Player | RedPoint::Hero | RedPoint::Bag | RedPoint::CounterFlag | RedPoint::Friend | RedPoint::Market;

// Only buttons that both bars have may stand here, because setHint throws for a button its bar
// lacks. Events is on the first bar alone, so it is left out.
constexpr std::pair<MainButton, eUIName> kPageScreens[] = {{MainButton::HeroList, eUIName::HeroList},
                                                           {MainButton::Bag, eUIName::BagList},
                                                           {MainButton::Friends, eUIName::Friend},
                                                           {MainButton::Missions, eUIName::Daily},
                                                           {MainButton::Market, eUIName::Market}};

/// True when a page has opened.
bool press(MainButton button)
{
    switch (button) {
    case MainButton::HeroList: return CUIHeroList::getInstance()->openUI();
    case MainButton::Bag: return CUIBagList::getInstance()->openUI();
    case MainButton::Friends: return CUIFriend::getInstance()->openUI();
    case MainButton::Missions: return CUIDaily::getInstance()->openUI();
    case MainButton::Market: return CUIMarket::getInstance()->openUI(UIMarketPage::Crystal);
    case MainButton::Events: return CUIEvent::getInstance()->openUI();
    // Going back opens nothing, so it ends in false and no button gets marked.
    case MainButton::Return: hud::stack().mainMenuCloseUI(); break;
    }
    return false;
}

// The mark goes to the second bar even when the press came from the first, as that is the bar
// shown over pages. Events gets this far too, but setBtnPageOpen ignores what isn't a main page.
void pressAndMark(MainButton button)
{
    if (press(button))
        CUIMainButton2::getInstance()->setMainButton2Type(button);
}

void updateHints(MainButtonBar* bar)
{
    if (bar)
        for (const auto& [button, screen] : kPageScreens)
            bar->setHint(button, ScreenRegistry::instance().hasNews(screen));
}

} // namespace

CUIMainButton1::CUIMainButton1()
{
    setRedPointMask(kBarEvents);
}

bool CUIMainButton1::openUI()
{
    // Asked before setOnActive, which reads the step that the guide is waiting for.
    checkNewBieGuide();
    if (!showView())
        return false;
    view()->setOnActive();
    return StandaloneCUI::openUI();
}

engine::Node* CUIMainButton1::makeView()
{
    return engine::make<UIMainButton1>(pressAndMark);
}

void CUIMainButton1::hideUI(bool hide)
{
    if (!view())
        return;
    // Showing the bar isn't enough for the guide: the stack must also be on the main menu. The
    // value is kept because the guide is called before the bar is made visible and the button is
    // served after it.
    const bool inTown = !hide && hud::stack().isOnMainMenu();
    if (inTown)
        checkNewBieGuide();
    view()->setVisible(!hide);
    if (inTown)
        view()->setOnActive();
}

void CUIMainButton1::handleDisplay()
{
    hideUI(!hud::isTownInView());
}

void CUIMainButton1::setRefresh()
{
    updateHints(view());
}

void CUIMainButton1::checkNewBieGuide()
{
    // These steps belong to the bare town, so they are not offered while a screen is open.
    if (!hud::stack().getNowOpenUI())
        guide().activeNewbieGuide(std::array{20, 40, 43, 46, 80, 87, 95, 83, 90, 98, 52, 68, 73});
}

CUIMainButton2::CUIMainButton2()
{
    setRedPointMask(kBarEvents);
}

bool CUIMainButton2::openUI()
{
    return showView() && StandaloneCUI::openUI();
}

engine::Node* CUIMainButton2::makeView()
{
    return engine::make<UIMainButton2>(pressAndMark);
}

void CUIMainButton2::hideUI(bool hide)
{
    if (!view())
        return;
    // The two are equal when nothing lies over the full screen, so a window on top of it holds the
    // guide back. Both may also be null; checkNewBieGuide then does nothing.
    if (!hide && hud::stack().getNowOpenUI() == hud::stack().getTopFullScreenCUI())
        checkNewBieGuide();
    // The bar slides away before it goes, and a showing that comes meanwhile keeps it.
    constexpr int kGoingTag = 100;
    // Cancels a hide that is still pending. If the bar is sent away and called back 0.2 seconds
    // later, the old sequence would otherwise hide it at 0.5 seconds, in full view.
    view()->stopActionsByTag(kGoingTag);
    if (hide) {
        view()->MainButtonMoveAction(false);
        // Runs on the view while the slide runs on its root, and waits exactly as long as the
        // slide takes.
        view()->runAction(act::sequence({act::delay(hud::kSlideSeconds), act::hide()})->withTag(kGoingTag));
    } else {
        view()->setVisible(true);
        view()->MainButtonMoveAction(true);
    }
}

void CUIMainButton2::handleDisplay()
{
    const ReturnBaseCUI* page = hud::coveringPage();
    const bool wanted = page && page->settings().showSecondButtonBar;
    hideUI(!wanted);
    // Clears the mark once no page wants the bar, so that it doesn't return with the button of a
    // page left earlier.
    if (!wanted && view())
        view()->resetBtnPage();
}

void CUIMainButton2::setRefresh()
{
    updateHints(view());
}

void CUIMainButton2::setMainButton2Type(UIMainButton2::MainButton2Type page)
{
    if (view())
        view()->setBtnPageOpen(page);
}

void CUIMainButton2::checkNewbieGuideAndSetOnActive()
{
    if (!view())
        return;
    // Same order as in the first bar: the guide settles its step before the view looks for the
    // button.
    checkNewBieGuide();
    view()->setOnActive();
}

void CUIMainButton2::checkNewBieGuide()
{
    // Steps by the screen on top: with HeroInfo there, 21 and 105 are offered. A screen without a
    // row offers none, and the contains check keeps at() from throwing. A step also needs a target
    // in UIMainButton2::setOnActive, or no button is pointed at.
    static const std::map<eUIName, std::vector<int>> kStepsOver = {{eUIName::StagePageBg, {16, 28, 47, 77, 84, 92, 65}},
                                                                   {eUIName::HeroSummon, {8}},
                                                                   {eUIName::HeroInfo, {21, 105}},
                                                                   {eUIName::HeroList, {22}},
                                                                   {eUIName::Daily, {81, 88, 96}}};
    const ReturnBaseCUI* top = hud::stack().getNowOpenUI();
    if (top && kStepsOver.contains(top->screen()))
        guide().activeNewbieGuide(kStepsOver.at(top->screen()));
}

} // namespace uicontroler
