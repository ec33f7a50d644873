// The settings screen: the player's profile, the device's settings and help.
#pragma once

#include "ui/screen/Screen.h"

class UIGameSet;

namespace uicontroler {

class CUIGameSet final : public Screen<CUIGameSet, UIGameSet, eUIName::GameSet, FullMiddleLayerCUI> {
public:
    CUIGameSet() { setRedPointMask(RedPoint::Player); }

    /// With the rename dialog on top, until the player has dealt with that once.
    bool openUI();
    void reloadUIData() override;
    void setRefresh() override;

private:
    engine::Node* makeView() override;
};

} // namespace uicontroler
