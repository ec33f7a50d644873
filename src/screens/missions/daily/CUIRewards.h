// The log-in calendar as a screen of its own, beside its place as a page of the daily page.
#pragma once

#include "data/player/PlayerResults.h"
#include "ui/screen/Screen.h"

class UIRewards;

namespace uicontroler {

class CUIRewards final : public Screen<CUIRewards, UIRewards, eUIName::Rewards, FullMiddleLayerCUI> {
public:
    CUIRewards();

    void reloadUIData() override { UpdateInfo(); }
    void setRefresh() override;
    void UpdateInfo();

    ePLAYERLOGINREWARD_RESULT GetReward();
    void onGoToVIP(bool confirmed);
    void onGoToExit() { closeUI(); }

private:
    engine::Node* makeView() override;
};

} // namespace uicontroler
