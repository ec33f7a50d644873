// The page between the map and the formation: what the chosen stage holds, and the ways to fight or sweep it.
#pragma once

#include "screens/campaign/stage/UIStageInfo.h"
#include "ui/screen/Screen.h"

namespace uicontroler {

/// Whoever opens it stores the battle with `GameObjs::setSelectBattleData` first.
class CUIStageInfo final : public Screen<CUIStageInfo, UIStageInfo, eUIName::StageInfo, FullMiddleLayerCUI> {
public:
    CUIStageInfo() { setRedPointMask(RedPoint::Player); }

    /// Opens nothing for a battle whose records are incomplete.
    bool openUI();
    void openToSpecialPage(UIStageInfo::EStageInfoPage page);

    bool createUI() override;
    void reloadUIData() override;
    void setRefresh() override;

private:
    engine::Node* makeView() override;
    void showPlays();
    void showStars();
    void activate();

    static int getEngy();
    static int getRaid();
    static int getRemainCount();
    /// Also tells the view whether the boss is yet to be met.
    int getStar();

    static void onGoToNextEvent();
    static void onGoToBuyEvent();
    static void onGoToRaidEvent() { onGoToRaidTenEvent(1); }
    static void onGoToRaidTenEvent(int count);
};

} // namespace uicontroler
