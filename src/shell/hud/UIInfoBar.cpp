/*
 * Shows two fixed currencies and a third that follows the bar's type. Amounts are read through
 * values_ whenever a text is built; only the type and the resting place are stored. Updates make a
 * changed counter swell, while the first fill and a change of type are quiet. The type must be set
 * before the third text is built, since thirdText reads it.
 */
#include "shell/hud/UIInfoBar.h"

#include "screens/shop/exchange/CUIBuyGameMoney.h"
#include "screens/shop/market/CUIMarket.h"
#include "shell/hud/HudRules.h"
#include "ui/common/Prompts.h"

namespace {

constexpr const char* kThirdIcon = "UI_034_015";

struct Icon {
    const char* picture;
    engine::Vec2 scale{1, 1};
};

Icon iconOf(eInfoBarType type)
{
    switch (type) {
    case eInfoBarType::Power: return {"UI_034_015.pkm"};
    case eInfoBarType::PVP: return {"UI_000_063.pkm"};
    case eInfoBarType::Expedition: return {"UI_000_062.pkm"};
    case eInfoBarType::Friend: return {"UI_000_052.pkm", {0.76f, 0.75f}};
    case eInfoBarType::BlueCrystal: return {"UI_000_071.pkm", {0.9f, 0.9f}};
    }
    // Reached by a number outside the enum, which can happen because CUIInfoBar casts the type
    // from a page's settings.
    return {"UI_034_025.pkm"};
}

} // namespace

UIInfoBar::UIInfoBar(std::function<Values()> values)
    : View("GUI/UI_MainUI/UpUI.ExportJson"), values_(std::move(values)), realMoney_(text("Word_3")),
      money_(text("Word_4")), third_(text("Word_5"))
{
    bindCounter("UI_034_013", "Word_3", [] { uicontroler::CUIMarket::getInstance()->openUI(UIMarketPage::Crystal); });
    bindCounter("UI_034_014", "Word_4", [] { uicontroler::CUIBuyGameMoney::getInstance()->openUI(); });
    bindCounter(kThirdIcon, "Word_5", checkAndShowBuyEnergyConfirmWindow);
    for (const char* corner : {"UI_000_080_1", "UI_000_080_2"})
        setPicture(corner, "UI_000_080.pkm");
    setPicture("UI_000_090", "UI_000_090.pkm");

    // Filled quietly, so that the counters don't swell merely because the bar was built.
    realMoney_.showQuietly(std::to_string(values_().realMoney));
    money_.showQuietly(std::to_string(values_().money));
    third_.showQuietly(thirdText());
    // A bar at the top must follow the top edge, or a short screen cuts it off.
    fit(root(), uicommon::EFixUIPosition::Top);
    // Taken after the fit, or the slides would bring the bar back to its unfitted place.
    home_ = root()->getPosition();
}

// Icon and number act as one button: touching either shrinks the icon to 0.9. Ended and Cancelled
// both restore it, but only Ended calls the action.
void UIInfoBar::bindCounter(const char* iconPath, const char* textPath, const std::function<void()>& released)
{
    for (const char* path : {iconPath, textPath})
        onTouchPhase(path, [icon = find(iconPath), released](engine::TouchPhase phase) {
            if (phase != engine::TouchPhase::Moved)
                icon->setScale(phase == engine::TouchPhase::Began ? 0.9f : 1);
            if (phase == engine::TouchPhase::Ended)
                released();
        });
}

std::string UIInfoBar::thirdText() const
{
    const Values now = values_();
    switch (type_) {
    case eInfoBarType::PVP: return std::to_string(now.pvp);
    case eInfoBarType::Expedition: return std::to_string(now.expedition);
    case eInfoBarType::Friend: return std::to_string(now.friendPoints);
    case eInfoBarType::BlueCrystal: return std::to_string(now.blueCrystal);
    // Power is the one amount shown with its maximum, such as "35 / 120". An unknown type ends
    // here too.
    default: return Counter::outOf(now.power, now.maxPower);
    }
}

void UIInfoBar::updateInfoBar()
{
    realMoney_.show(values_().realMoney);
    money_.show(values_().money);
    third_.show(thirdText());
}

void UIInfoBar::seteInfoBarType(eInfoBarType type)
{
    // Stores the new type and compares the old one in a single step. As the bar starts as Power, a
    // first call with Power changes nothing and the layout's own icon stays.
    if (std::exchange(type_, type) == type)
        return;
    // Quiet, because another currency is not a gain or a loss.
    third_.showQuietly(thirdText());
    const Icon icon = iconOf(type);
    setPicture(kThirdIcon, icon.picture);
    find(kThirdIcon)->setScaleX(icon.scale.x);
    find(kThirdIcon)->setScaleY(icon.scale.y);
    // The third counter's action buys energy, so it can be touched for Power alone. This also
    // keeps the press effect from overwriting the special scales of the other icons.
    for (const char* path : {kThirdIcon, "Word_5"})
        find(path)->setTouchEnabled(type == eInfoBarType::Power);
}

void UIInfoBar::infobarMoveAction(bool show)
{
    // Positive y is up, so hiding moves the bar 300 above its resting place.
    hud::slide(root(), home_ + engine::Vec2(0, show ? 0 : hud::kSlideDistance));
}
