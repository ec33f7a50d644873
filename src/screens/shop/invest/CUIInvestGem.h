// The gem investment plan: a step of crystals for each player level reached, each claimed once and sent by mail.
#pragma once

#include "ui/screen/Screen.h"

class UIInvestGem;

namespace uicontroler {

class CUIInvestGem final : public Screen<CUIInvestGem, UIInvestGem, eUIName::InvestGem, FundLayerCUI> {
public:
    CUIInvestGem();

    using FundLayerCUI::openUI;
    void reloadUIData() override;
    /// Claims a step, or says why it cannot be claimed.
    void getInvestitem(int step);
    static bool GetInvestGemIsGetGetBonus(int flag);
    /// A claim was granted: its rewards are in the mail.
    void showGetInvestGem(int step);

private:
    engine::Node* makeView() override;
};

} // namespace uicontroler
