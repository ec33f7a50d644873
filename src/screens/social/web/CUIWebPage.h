// The popup in which an event's web page is shown, under a title bar.
#pragma once

#include "ui/screen/Screen.h"
#include "ui/screen/View.h"

class UIWebPage final : public View {
public:
    explicit UIWebPage(std::function<void()> exit);

    /// In the web area of the layout.
    void openURL(const std::string& address);
    void setTitle(const std::string& title) { setText("Word", title); }
};

namespace uicontroler {

class CUIWebPage final : public Screen<CUIWebPage, UIWebPage, eUIName::WebPage, HalfMiddleLayerCUI> {
public:
    /// The title is empty until `setTitle`.
    bool openUI(const std::string& address);
    void setTitle(const std::string& title);
    void GoToExit() { closeUI(); }

    /// The web view goes with the popup.
    void closeUI() override;

private:
    engine::Node* makeView() override;
};

} // namespace uicontroler
