// The exchange of crystals for game money, with its daily allowance by VIP level, and the hint when it is used up.
#pragma once

#include "ui/screen/Screen.h"

struct MSG_BUYGAMEMONEY_GTOC;
class UIBuyGameMoney;
class UIBuyGameMoneyOtherInfo;

namespace uicontroler {

class CUIBuyGameMoney final
    : public Screen<CUIBuyGameMoney, UIBuyGameMoney, eUIName::BuyGameMoney, HalfMiddleLayerCUI> {
public:
    CUIBuyGameMoney();

    /// Refused with a toast while the exchange is locked.
    bool openUI();
    bool createUI() override;
    void closeUI() override;
    void setRefresh() override;

    void touchExchangeBtn();
    /// 1 when another exchange is allowed today; otherwise opens the hint where one applies.
    int checkExchangeCondition();
    /// Every answer to an exchange comes here, whether or not the popup shows.
    void RecieveBuyGameMoneyRecord(const MSG_BUYGAMEMONEY_GTOC& reply);
    void closeThisUI() { closeUI(); }

private:
    engine::Node* makeView() override;
    /// Makes the exchange button usable again when no answer came.
    void safeguardChangeButton();
    void gotoShop(bool yes);
};

class CUIBuyGameMoneyOtherInfo final
    : public Screen<CUIBuyGameMoneyOtherInfo, UIBuyGameMoneyOtherInfo, eUIName::BuyGameMoneyOtherInfo, TopLayerCUI> {
public:
    enum EUIType { VipLevelUp = 0, OutOfChangeCount = 1 };

    CUIBuyGameMoneyOtherInfo() { setRedPointMask(RedPoint::Player); }

    bool openUI(EUIType type);
    EUIType type() const { return type_; }
    void reloadUIData() override;
    void setRefresh() override;

private:
    engine::Node* makeView() override;
    void closeBoth();

    EUIType type_ = VipLevelUp;
};

} // namespace uicontroler

/// The count text of both popups: "(left/allowed)" after its word.
std::string exchangeCountText();
