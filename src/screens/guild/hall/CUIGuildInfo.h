// The guild card: the own guild's details, from the guild record that the player model holds.
#pragma once

#include "ui/screen/Screen.h"

class UIGuildInfo;

namespace uicontroler {

class CUIGuildInfo final : public Screen<CUIGuildInfo, UIGuildInfo, eUIName::GuildInfo, FullMiddleLayerCUI> {
public:
    CUIGuildInfo() { setShowInfoBar(true); }

    void setData();
    void reloadUIData() override { setData(); }

private:
    engine::Node* makeView() override;
};

} // namespace uicontroler
