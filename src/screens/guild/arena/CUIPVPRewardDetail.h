// The popup that explains one of the two hourly arena rewards: its base, the bonuses that raise it, and the total.
#pragma once

#include "ui/screen/Screen.h"

class UIPVPRewardDetail;

namespace uicontroler {

class CUIPVPRewardDetail final
    : public Screen<CUIPVPRewardDetail, UIPVPRewardDetail, eUIName::PVPRewardDetail, TopLayerCUI> {
public:
    enum class EPVPRewardDetailType { GameMoney = 0, PvpMoney = 1 };

    CUIPVPRewardDetail();

    bool openUI(EPVPRewardDetailType kind);
    /// The view is built anew at every opening.
    void closeUI() override;
    void reloadUIData() override { updateUI(); }
    void updateUI();
    void GoToExit() { closeUI(); }

private:
    engine::Node* makeView() override;

    EPVPRewardDetailType kind_ = EPVPRewardDetailType::GameMoney;
};

} // namespace uicontroler
