// The wait overlay: it blocks touches while the server is slow to answer, and never flashes for a quick reply.
#pragma once

#include "ui/screen/Screen.h"
#include "ui/screen/View.h"

class UILoadingPage final : public engine::Widget {
public:
    UILoadingPage();
    static UILoadingPage* create() { return engine::make<UILoadingPage>(); }

    /// Passed on only when it changes the visibility.
    void setVisible(bool visible) override;

    void setReconnectVisible(bool) { small_.root()->setVisible(true); }
    /// One more dot behind the reconnection text, up to three.
    void updateReconnect(float);

private:
    Panel big_;
    Panel small_;
    int dots_ = 0;
};

namespace uicontroler {

class CUILoadingPage final : public Screen<CUILoadingPage, UILoadingPage, eUIName::LoadingPage> {
public:
    enum class LoadingType { Everything = 8, Synchronising = 36 };

    void ShowLoading(LoadingType kind);
    /// Withdraws one request of the kind; Everything withdraws them all.
    void CancelLoading(LoadingType kind);
    void ChangeLoading(LoadingType) {}

    /// Shows the view, built first when there is none.
    void openUI();
    void closeUI() { hideView(); }

private:
    engine::Node* makeView() override { return UILoadingPage::create(); }
    void ShowLoadingLayout();

    std::vector<LoadingType> pending_;
    int shownCount_ = 0;
};

} // namespace uicontroler
