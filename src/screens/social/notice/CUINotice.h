// The page that stops start-up for maintenance or a new version, with the operators' web page beside its buttons.
#pragma once

#include "session/SessionPresenter.h"
#include "ui/screen/Screen.h"

class UINotice;

using NoticeType = SessionPresenter::Notice;

namespace uicontroler {

class CUINotice final : public Screen<CUINotice, UINotice, eUIName::Notice, FullMiddleLayerCUI> {
public:
    using Choice = std::function<void(bool answer)>;

    /// The choice replaces the one kept before.
    bool openUI(NoticeType kind, Choice choice);
    /// Opens the kind's page of the server configuration in the web view.
    void setWebView();

    void touchLeftBtnEvent();
    void touchCenterBtnEvent();
    /// Quits the game.
    void touchRightBtnEvent();
    void touchCloseBtnEvent() { closeUI(); }

    bool createUI() override;
    void reloadUIData() override;
    void closeUI() override;

private:
    engine::Node* makeView() override;

    NoticeType kind_ = NoticeType::Maintenance;
    Choice choice_;
};

} // namespace uicontroler
