#include "screens/social/web/CUIWebPage.h"

#include "session/platform/PlatformImpl.h"

UIWebPage::UIWebPage(std::function<void()> exit) : View("GUI/UI_Event/Event_Info.ExportJson")
{
    setAnchorPoint({0, 0});
    root()->setTouchEnabled(false);
    setShown("ScrollView", false);
    swallowTouches(image("Frame_100"));
    onTap(image("UI_000_049"), exit);
    onTap(button("Button_038"), std::move(exit));
}

void UIWebPage::openURL(const std::string& address)
{
    // Where the layout puts it, not where an opening animation has it for the moment.
    const engine::Node* area = find("ScrollView");
    PlatformImpl::getInstance().openWebView(address, {area->getPosition(), area->getContentSize()});
}

namespace uicontroler {

engine::Node* CUIWebPage::makeView()
{
    return engine::make<UIWebPage>([this] { GoToExit(); });
}

bool CUIWebPage::openUI(const std::string& address)
{
    if (!ReturnBaseCUI::openUI() || !view())
        return false;
    view()->openURL(address);
    view()->setTitle({});
    return true;
}

void CUIWebPage::setTitle(const std::string& title)
{
    if (view())
        view()->setTitle(title);
}

void CUIWebPage::closeUI()
{
    if (!view())
        return;
    PlatformImpl::getInstance().webViewGoBack(true);
    ReturnBaseCUI::closeUI();
}

} // namespace uicontroler
