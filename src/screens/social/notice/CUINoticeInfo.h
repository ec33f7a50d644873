// The framed announcement page that the operators can put up at start-up, until the game moves on.
#pragma once

#include "ui/screen/Screen.h"
#include "ui/screen/View.h"

class UINoticeInfo final : public View {
public:
    /// `hidden` runs whenever the frame is hidden.
    UINoticeInfo(std::function<void()> close, std::function<void()> hidden);

    void setVisible(bool visible) override;

private:
    std::function<void()> hidden_;
};

namespace uicontroler {

class CUINoticeInfo final : public Screen<CUINoticeInfo, UINoticeInfo, eUIName::NoticeInfo, TopLayerCUI> {
public:
    void setWebView();
    /// Closes the web view, which lies over everything.
    void hideUI();
    void touchCloseBtnEvent() { closeUI(); }

    bool createUI() override;
    void reloadUIData() override { setWebView(); }

private:
    engine::Node* makeView() override;
};

} // namespace uicontroler
