// The ranking menu: a page of ranking entries, of which the arena's opens the ranking board.
#pragma once

#include "ui/screen/Screen.h"

class UIRankMainUI;

namespace uicontroler {

class CUIRankMainUI final : public Screen<CUIRankMainUI, UIRankMainUI, eUIName::RankMainUI, FundLayerCUI> {
public:
    CUIRankMainUI();

    bool createUI() override;

    static void gotoGuildRank();
    static void gotoPVPRank();
    static void gotoGuildTrainingGroundsRank();

private:
    engine::Node* makeView() override;
};

} // namespace uicontroler
