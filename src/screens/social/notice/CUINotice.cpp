#include "screens/social/notice/CUINotice.h"

#include "engine/scene/Director.h"
#include "screens/social/notice/UINotice.h"
#include "session/account/AuthManager.h"
#include "session/platform/PlatformImpl.h"

namespace uicontroler {
namespace {

std::string addressOf(NoticeType kind)
{
    const ServerConfig& config = AuthManager::getInstance().getServerConfig();
    switch (kind) {
    case NoticeType::Maintenance: return config.maintainContentUrl;
    case NoticeType::UpdateOffered: return config.contentUrl;
    case NoticeType::UpdateRequired: return config.compelContentUrl;
    }
    return {};
}

} // namespace

bool CUINotice::openUI(NoticeType kind, Choice choice)
{
    kind_ = kind;
    choice_ = std::move(choice);
    return ReturnBaseCUI::openUI();
}

engine::Node* CUINotice::makeView()
{
    return engine::make<UINotice>(UINotice::Handlers{
        .left = [this] { touchLeftBtnEvent(); },
        .centre = [this] { touchCenterBtnEvent(); },
        .right = [this] { touchRightBtnEvent(); },
        .close = [this] { touchCloseBtnEvent(); },
    });
}

bool CUINotice::createUI()
{
    return view() != nullptr || ViewOwner::createUI();
}

void CUINotice::reloadUIData()
{
    view()->setData(kind_);
    setWebView();
}

void CUINotice::setWebView()
{
    PlatformImpl::getInstance().openWebView(addressOf(kind_), view()->webArea());
}

void CUINotice::closeUI()
{
    PlatformImpl::getInstance().webViewGoBack(true);
    ReturnBaseCUI::closeUI();
}

void CUINotice::touchLeftBtnEvent()
{
    if (choice_)
        choice_(false);
}

void CUINotice::touchCenterBtnEvent()
{
    if (choice_)
        choice_(true);
}

void CUINotice::touchRightBtnEvent()
{
    PlatformImpl::getInstance().webViewGoBack(true);
    engine::director().end();
}

} // namespace uicontroler
