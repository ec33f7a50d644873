// Feeds the home town's HUD from the player model, and decides which of its side buttons apply.
#pragma once

#include "shell/hud/UIMainUI.h"
#include "ui/screen/Screen.h"

namespace uicontroler {

class CUIMainUI final : public Screen<CUIMainUI, UIMainUI, eUIName::MainUI, StandaloneCUI> {
public:
    CUIMainUI() { setRedPointMask(RedPoint::Player | RedPoint::Hero | RedPoint::CounterFlag); }

    bool openUI() override;
    void hideUI(bool hide) override;
    void handleDisplay() override;
    void setRefresh() override;

    void noticeMoney();
    void noticeRealMoney();
    void setVipPntVisible(bool shown);

private:
    engine::Node* makeView() override;
};

/// A blurred picture behind full screens.
class CUIMenuSceneUIBack final : public Screen<CUIMenuSceneUIBack, engine::ImageView, eUIName::MenuSceneUIBack> {
public:
    void openUI() { showView(); }
    void closeUI(bool remove) { remove ? destroyUI() : hideView(); }

private:
    engine::Node* makeView() override;
};

} // namespace uicontroler
