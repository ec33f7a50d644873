// A popup that lists members as candidates for an officer's post and lets the player pick one.
#pragma once

#include "data/Packed.h"
#include "ui/screen/Screen.h"

class UIGuildSet_Officer;

namespace uicontroler {

class CUIGuildSet_Officer final
    : public Screen<CUIGuildSet_Officer, UIGuildSet_Officer, eUIName::GuildSet_Officer, FullTopLayerCUI> {
public:
    CUIGuildSet_Officer() { setShowInfoBar(true); }

    /// No request appoints officers, so the choice goes nowhere.
    void touchOkBtnEvent(i64 /*playerId*/) {}
    void touchCloseBtnEvent() { closeUI(); }

private:
    engine::Node* makeView() override;
};

} // namespace uicontroler
