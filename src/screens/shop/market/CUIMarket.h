// The market: which catalogue entries the player may buy, buying them, and the single offers that pop up elsewhere.
#pragma once

#include "data/player/PlayerResults.h"
#include "screens/shop/market/MarketCatalog.h"
#include "ui/screen/Screen.h"

#include <set>

class UIMarket;

namespace UIMarketPage {
enum EMarketPageType { Crystal = 0, Special = 1 };
}

namespace uicontroler {

class CUIMarket final : public Screen<CUIMarket, UIMarket, eUIName::Market, FundLayerCUI> {
public:
    CUIMarket();

    bool openUI(UIMarketPage::EMarketPageType page);
    using FundLayerCUI::openUI;
    void reloadUIData() override;
    bool needUpdate() override { return isNeedUpdate(); }

    /// The red point of the home buttons; computes the list first while there is none.
    bool isNeedUpdate();
    /// Pops up the weekly gift of a place once between two resets; true when it did.
    bool checkShowWeekGift(int place);
    /// Pops up the hero gifts whose window is open, after a summon.
    void checkStarHeroSummonFlagDone();
    void resetWeekGiftRecord();
    void openRequestFlag(bool pending) { pending_ = pending; }
    void showBuyError(eSTORE_MARKET_BUY_RESULT code);
    void updateMarketData();
    void buyShopItem(int catalogId);
    void setRedPt(bool on);
    void setPage(UIMarketPage::EMarketPageType page) { page_ = page; }

private:
    engine::Node* makeView() override;
    void logFirstVisit();
    void showVipInfo();
    void popUp(int catalogId, market::AppearMarks& marks);

    UIMarketPage::EMarketPageType page_ = UIMarketPage::Crystal;
    std::vector<ShopItem> stored_;
    bool pending_ = false;
    bool redPoint_ = false;
    int buying_ = 0;
    // What has popped up, as the file held it at the start or the reset and as the popups since have added: a mark
    // that could not be written still keeps its gift from popping up again.
    std::set<int> shown_;
};

} // namespace uicontroler
