#include "screens/social/web/CUIWebPage.h"

#include "session/platform/PlatformImpl.h"
#include "ui/screen/ScreenFit.h"

namespace {

// The frame's foot, and the top of its close button, which stands out of the frame's corner.
constexpr float kFrameFoot = 190;
constexpr float kCloseButtonTop = 1021;

} // namespace

UIWebPage::UIWebPage(std::function<void()> exit) : View("GUI/UI_Event/Event_Info.ExportJson")
{
    setAnchorPoint({0, 0});
    root()->setTouchEnabled(false);
    setShown("ScrollView", false);
    swallowTouches(image("Frame_100"));
    onTap(image("UI_000_049"), exit);
    onTap(button("Button_038"), std::move(exit));
    // On a short screen the chat ticker's talk button would stand on the page's corner, under the web view.
    uicommon::fitBelowTheTalkButton(root(), kCloseButtonTop, kFrameFoot, "UI_000_049");
}

void UIWebPage::openURL(const std::string& address)
{
    // Where the layout, as fitted to the screen, puts it, not where an opening animation has it for the moment.
    const engine::Node* area = find("ScrollView");
    const engine::Node* page = root();
    const engine::Vec2 scale(page->getScaleX(), page->getScaleY());
    const engine::Vec2 corner = page->getPosition() + area->getPosition() * scale;
    const engine::Size size(area->getContentSize().width * scale.x, area->getContentSize().height * scale.y);
    PlatformImpl::getInstance().openWebView(address, {corner, size});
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
