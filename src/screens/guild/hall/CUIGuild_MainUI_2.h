// The page of a player without a guild: found one, see suggested guilds, or search with a filter form.
#pragma once

#include "session/frames/GuildFrames.h"
#include "ui/screen/Screen.h"

class UIGuild_MainUI_2;
class UIGuild_Search;

namespace uicontroler {

class CUIGuild_MainUI_2 final
    : public Screen<CUIGuild_MainUI_2, UIGuild_MainUI_2, eUIName::Guild_MainUI_2, FundLayerCUI> {
public:
    CUIGuild_MainUI_2() { setShowInfoBar(true); }

    void touchBuildBtnEvent();
    void touchSuggestBtnEvent();
    void touchSearchBtnEvent();

private:
    engine::Node* makeView() override;
};

class CUIGuild_Search final
    : public Screen<CUIGuild_Search, UIGuild_Search, eUIName::Guild_Search, HalfMiddleLayerCUI> {
public:
    CUIGuild_Search() { setShowInfoBar(true); }

    void pressSearchBtn(const GuildView& filter);
    void pressCloseBtn() { closeUI(); }
    /// Built anew at every opening, with the default choices and an empty name.
    bool openUI();
    void notifyCloseUI() override;
    void reloadUIData() override;

private:
    engine::Node* makeView() override;
};

} // namespace uicontroler
