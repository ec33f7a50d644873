// The popup in which the leader or the deputy sets what the guild asks of those who join.
#pragma once

#include "data/player/GuildRecords.h"
#include "ui/screen/Screen.h"

class UIGuild_SetCondition;

namespace uicontroler {

class CUIGuild_SetCondition final
    : public Screen<CUIGuild_SetCondition, UIGuild_SetCondition, eUIName::Guild_SetCondition, HalfMiddleLayerCUI> {
public:
    CUIGuild_SetCondition() { setShowInfoBar(true); }

    bool createUI() override;
    void notifyCloseUI() override;
    void reloadUIData() override;
    void pressCloseBtn() { closeUI(); }
    /// Sends a copy of the record as it was chosen.
    void pressSetBtn(const GuildFullData& guild);
    void setSuccess();

private:
    engine::Node* makeView() override;
};

} // namespace uicontroler
