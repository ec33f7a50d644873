// The popup that shows one market entry in detail, with its price and a buy button.
#pragma once

#include "ui/screen/Screen.h"

class UIMarketInfo;

namespace uicontroler {

class CUIMarketInfo final : public Screen<CUIMarketInfo, UIMarketInfo, eUIName::MarketInfo, TopLayerCUI> {
public:
    CUIMarketInfo();

    bool openUI(int catalogId);
    bool createUI() override;
    void reloadUIData() override;
    int catalogId() const { return catalogId_; }

private:
    engine::Node* makeView() override;
    void onTouchBuyBtn(int catalogId);
    void onTouchCancelBtn();
    void cancelConfirm(bool yes);

    int catalogId_ = 0;
};

} // namespace uicontroler
