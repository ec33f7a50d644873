/*
 * Puts up a framed page whose content comes from a web view opened by the platform layer at a
 * fixed area. The view knows nothing of that web view: when it is hidden it runs a callback, and
 * the controller answers by taking the web page back.
 */
#include "screens/social/notice/CUINoticeInfo.h"

#include "session/account/AuthManager.h"
#include "session/platform/PlatformImpl.h"

namespace {

constexpr engine::Rect kWebArea(98, 432, 460, 425);

} // namespace

UINoticeInfo::UINoticeInfo(std::function<void()> close, std::function<void()> hidden)
    : View("GUI/UI_Notice/Info.ExportJson"), hidden_(std::move(hidden))
{
    setShown("ScrollView", false);
    setPicture("UI_000_049_1", "UI_000_049.pkm");
    swallowTouches("UI_000_049_1");
    onTap(button("Button_038"), std::move(close));
    loadPictures({"UI_000_049", "Frame_070", "Frame_114"});
}

// The callback runs on each call with false, even if the frame was hidden already, and after the
// base has changed the visibility.
void UINoticeInfo::setVisible(bool visible)
{
    View::setVisible(visible);
    if (!visible && hidden_)
        hidden_();
}

namespace uicontroler {

engine::Node* CUINoticeInfo::makeView()
{
    return engine::make<UINoticeInfo>([this] { touchCloseBtnEvent(); }, [this] { hideUI(); });
}

bool CUINoticeInfo::createUI()
{
    // An existing view counts as success, so a repeated call builds no second one.
    return view() != nullptr || ViewOwner::createUI();
}

void CUINoticeInfo::setWebView()
{
    PlatformImpl::getInstance().openWebView(AuthManager::getInstance().getServerConfig().noticeContentUrl, kWebArea);
}

void CUINoticeInfo::hideUI()
{
    PlatformImpl::getInstance().webViewGoBack(true);
}

} // namespace uicontroler
