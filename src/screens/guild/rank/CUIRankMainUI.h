// The ranking menu: a page of ranking entries, of which the arena's opens the ranking board.
#pragma once

#include "screens/guild/rank/UIRankMainUI.h"
#include "ui/screen/Screen.h"

namespace uicontroler {

class CUIRankMainUI final : public Screen<CUIRankMainUI, UIRankMainUI, eUIName::RankMainUI, FundLayerCUI> {
public:
    CUIRankMainUI();

    bool createUI() override;
    /// Hands the entry to the page, when there is one.
    void addIcon(const UIRankMainUI::IconData& entry);

    static void gotoGuildRank();
    static void gotoPVPRank();
    static void gotoGuildTrainingGroundsRank();

private:
    engine::Node* makeView() override;
};

} // namespace uicontroler
