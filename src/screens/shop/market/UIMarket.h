// The market page: the listed entries as cells in two columns, on a crystal page and a special page.
#pragma once

#include "data/time/GlobalTime.h"
#include "engine/widgets/BitmapText.h"
#include "screens/shop/market/MarketCatalog.h"
#include "ui/screen/View.h"

#include <map>

/// One entry of the market page.
class UIMarketCom_Crystal final : public View {
public:
    enum class ELeftTopLabelType { None = 0, New = 1, Hot = 2, Sticker = 3, Limited = 4, More = 5 };

    UIMarketCom_Crystal(int catalogId, std::function<void(int catalogId)> touched);

    void setShopItemID(int catalogId);
    void setComOpen(bool open);
    void setPressItem(bool pressed);
    /// Days, hours, minutes and seconds; all zero hides the countdown.
    void setLimitedRemainTime(int days, int hours, int minutes, int seconds);
    void setGlodHandCount(int used, int most);
    void setMoneyNum(int amount);
    /// Counts down to the next daily reset.
    void setResetTime();
    void setLeftTopLabel(int label);
    engine::Widget* getBackgroundObject() const { return background_; }
    int catalogId() const { return id_; }
    /// A touch that ended on the cell: the pressed look, then the cell's action.
    void onTouchComEvent();

private:
    /// Puts the icon left of a right-anchored text, by the text's width as shown.
    void placeBeside(engine::Node* icon, const engine::Node* text, float gap, float rise);
    /// " 01D 02H 03M", the clock picture left of it.
    void showCountdown(int days, int hours, int minutes);

    int id_ = 0;
    int kind_ = 0;
    std::function<void(int catalogId)> touched_;
    engine::Widget* background_;
    engine::BitmapText* vip_;
    engine::BitmapText* price_;
    engine::Node* priceIcon_;
    engine::BitmapText* special_;
    engine::BitmapText* countdown_;
    engine::BitmapText* goldHand_;
    engine::BitmapText* bonus_;
};

class UIMarket final : public View {
public:
    struct Handlers {
        std::function<void()> liveChat;
        std::function<void()> offer;
        std::function<void()> secondOffer;
        std::function<void(int catalogId)> buy;
        std::function<std::vector<ShopItem>()> list;
        std::function<std::int64_t(int catalogId)> endTime;
        std::function<int()> goldHandMoney;
        // Held but not read: the summon gifts' cells count down by `endTime`.
        std::function<GlobalTime(int catalogId)> heroSummonRemainTime;
        std::function<void(int page)> pageShown;
    };

    explicit UIMarket(Handlers handlers);
    ~UIMarket() override;

    void setPage(int page) { page_ = page; }
    void setAllShopItem(const std::vector<ShopItem>& items);
    void doPage(int page);
    void setOnActive();
    void scrollToSpecialItem(int catalogId);

private:
    void standBetweenTheBars();
    struct Cells {
        std::vector<ShopItem> items;
        std::map<int, UIMarketCom_Crystal*> byKey;
        std::vector<UIMarketCom_Crystal*> built;
    };
    enum ListKind { kCrystal, kLimited, kOther };

    static ListKind listOf(int kind);
    void showPageLook();
    void setScrollViewHeight(int cells);
    void initCom(int page);
    void queueCell(ListKind list, int index);
    void placeCell(UIMarketCom_Crystal* cell, int position);
    void pageButtonsReady(bool ready);
    void updateLimitedGiftRemainTime();
    void showCountdown(UIMarketCom_Crystal* cell, std::int64_t end);
    void onTouchCom(int catalogId);
    void onGoToBuy(bool yes);

    Handlers handlers_;
    Cells lists_[3];
    int page_ = 0;
    int energyEntry_ = 0;
    engine::ScrollView* grid_;
    engine::Button* crystalTab_;
    engine::Button* specialTab_;
};
