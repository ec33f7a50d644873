// A page for a setting of the guild shop: the value before, the value now and a count. Confirming changes nothing
// yet, as the guild shop has no setting to send.
#pragma once

#include "ui/screen/Screen.h"

class UIGuild_SetShop;

namespace uicontroler {

class CUIGuild_SetShop final
    : public Screen<CUIGuild_SetShop, UIGuild_SetShop, eUIName::Guild_SetShop, FullMiddleLayerCUI> {
public:
    CUIGuild_SetShop() { setShowInfoBar(true); }

    bool openUI(int previous, int now, int count);
    bool createUI() override;
    void pressOKBtn() {}
    void pressCloseBtn() { closeUI(); }

private:
    engine::Node* makeView() override;

    int previous_ = 0;
    int now_ = 0;
    int count_ = 0;
};

} // namespace uicontroler
