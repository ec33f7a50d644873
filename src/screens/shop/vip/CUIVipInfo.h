// The popup that fills the VIP bar from the exp before a gain to the exp after it, raising the level on the way.
#pragma once

#include "ui/screen/Screen.h"

class UIVipInfo;

namespace uicontroler {

class CUIVipInfo final : public Screen<CUIVipInfo, UIVipInfo, eUIName::VipInfo, TopLayerCUI> {
public:
    CUIVipInfo();

    bool openUI(int expBefore, int expGained);
    void reloadUIData() override;

private:
    engine::Node* makeView() override;
    void touchCloseBtnEvent();

    int expBefore_ = 0;
    int expGained_ = 0;
};

} // namespace uicontroler
