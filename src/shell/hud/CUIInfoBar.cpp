/*
 * Builds the currency bar with a callback that reads the player's amounts on demand, then steers
 * it by the screen that covers the town. That page's settings decide whether the bar is wanted and
 * which currency its third counter shows. Calls that need a view do nothing without one, except
 * getInfoBarWorldPos, which tries to show it first.
 */
#include "shell/hud/CUIInfoBar.h"

#include "data/player/Player.h"
#include "session/GameObjs.h"
#include "shell/hud/HudRules.h"

namespace uicontroler {

bool CUIInfoBar::openUI()
{
    StandaloneCUI::openUI();
    return open(eInfoBarType::Power);
}

bool CUIInfoBar::open(eInfoBarType type)
{
    // The view comes first, since setting the type without one is silently dropped.
    const bool shown = showView();
    seteInfoBarType(type);
    return shown;
}

void CUIInfoBar::seteInfoBarType(eInfoBarType type)
{
    if (view())
        view()->seteInfoBarType(type);
}

engine::Vec2 CUIInfoBar::getInfoBarWorldPos()
{
    return view() || showView() ? view()->getInfoBarWorldPos() : engine::Vec2(0);
}

void CUIInfoBar::hideUI(bool hide)
{
    if (!view())
        return;
    // Set for hiding too, so that the bar can be seen sliding out.
    view()->setVisible(true);
    view()->infobarMoveAction(!hide);
}

void CUIInfoBar::handleDisplay()
{
    const ReturnBaseCUI* page = hud::coveringPage();
    const bool wanted = page && page->settings().showInfoBar;
    // A page that doesn't want the bar leaves the type alone, so the third counter doesn't switch
    // currency while sliding away. With no page it returns to Power.
    if (wanted || !page)
        seteInfoBarType(page ? static_cast<eInfoBarType>(page->settings().infoBarKind) : eInfoBarType::Power);
    hideUI(!wanted);
}

void CUIInfoBar::setRefresh()
{
    if (view() && takeChange(PlayerDataKind::Player))
        view()->updateInfoBar();
}

engine::Node* CUIInfoBar::makeView()
{
    return engine::make<UIInfoBar>([] {
        Player& player = GameObjs::player();
        return UIInfoBar::Values{player.GetRealMoney(),   player.GetGameMoney(),  player.GetPower(),
                                 player.GetMaxPower(),    player.GetPVPMoney(),   player.GetExpeditionMoney(),
                                 player.GetFriendMoney(), player.getBlueCrystal()};
    });
}

} // namespace uicontroler
