// The rules of the guild raid and its rewards, for the guild and for each member; built from the tables.
#pragma once

#include "ui/screen/Screen.h"

class UIGuildBossRule;

namespace uicontroler {

class CUIGuildBossRule final : public Screen<CUIGuildBossRule, UIGuildBossRule, eUIName::GuildBossRule, TopLayerCUI> {
public:
    CUIGuildBossRule();

    /// Shows the popup; its rows are made once, when it is built, and opening asks nothing of the guild.
    bool createUI() override;
    /// Leaves when the player is no longer in a guild.
    void reloadUIData() override;
    /// The popup is built anew from the tables at every opening.
    void closeUI() override;
    void GoToExit() { closeUI(); }

private:
    engine::Node* makeView() override;
};

} // namespace uicontroler
