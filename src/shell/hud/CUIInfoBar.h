// Shows the currency bar over the full screens that ask for it.
#pragma once

#include "shell/hud/UIInfoBar.h"
#include "ui/screen/Screen.h"

namespace uicontroler {

class CUIInfoBar final : public Screen<CUIInfoBar, UIInfoBar, eUIName::InfoBar, StandaloneCUI> {
public:
    CUIInfoBar() { setRedPointMask(RedPoint::Player); }

    bool openUI() override;
    bool open(eInfoBarType type);
    void seteInfoBarType(eInfoBarType type);
    engine::Vec2 getInfoBarWorldPos();

    /// It slides off the screen, and stays visible there.
    void hideUI(bool hide) override;
    void handleDisplay() override;
    void setRefresh() override;

private:
    engine::Node* makeView() override;
};

} // namespace uicontroler
