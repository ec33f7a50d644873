// The refreshing shops' page: shopkeeper, title with the menu of the other open shops, countdown, refresh button
// and twelve seats; one seat cell; and the goods' detail popup with its buy button.
#pragma once

#include "data/player/ShopRecords.h"
#include "ui/screen/View.h"

class UIItemComEX;

/// One seat: the goods, their count, the price in its currency, and the sold-out and can-equip marks.
class UIShopItemCom final : public View {
public:
    UIShopItemCom();

    void setItemID(int itemId);
    void setItemNum(int count) { setText("Word_4", fmt::format("X{}", count)); }
    void setItemName(std::string_view text) { setText("Word_1", text); }
    void setCurrencyType(int kind);
    void setSoulStone(int itemId);
    void setPrice(std::string_view text) { setText("Word_2", text); }
    void setPriceColor(engine::Color color) { find("Word_2")->setColor(color); }
    void setTouchComEvent(std::function<void(int goodsId, int seat)> touched, int goodsId, int seat);
    /// The seat that a touch opens, from 1; 0 for none.
    int seat() const { return touched_ ? seat_ : 0; }
    void setCanEquipHint(bool shown) { canEquip_->setVisible(shown); }
    void setSellOutOpen(bool soldOut);

private:
    std::function<void(int goodsId, int seat)> touched_;
    int goodsId_ = 0;
    int seat_ = 0;
    engine::ImageView* soldOut_ = image("UI_030_009");
    engine::Button* seatButton_ = button("FrameBtn_054");
    engine::ImageView* currency_ = image("UI_036_002");
    engine::ImageView* canEquip_ = nullptr;
    UIItemComEX* goods_ = nullptr;
    UIItemComEX* soulStone_ = nullptr;
};

/// The detail of a seat's goods, with buy and cancel; one at a time.
class UIShopInfo final : public View {
public:
    /// The popup that is open, made over the page when there is none.
    static UIShopInfo* getInstance(int goodsId, int infoKind);
    static UIShopInfo* existing();
    static void destroyInstance();

    UIShopInfo();
    ~UIShopInfo() override;

    void setShopType(eSHOP_TYPE_ENUM type, int seat);
    void setShopBuyEvent(std::function<void(int goodsId, int seat)> buy) { buy_ = std::move(buy); }
    void setShopCancelEvent(std::function<void()> cancel) { cancel_ = std::move(cancel); }
    void setSoulStone(int itemId);
    void updateShopInfo();

private:
    void onBuy();
    void onCancel();

    int goodsId_ = 0;
    int infoKind_ = 0;
    eSHOP_TYPE_ENUM type_ = eSHOP_TYPE_ENUM::Peak;
    int seat_ = 0;
    std::function<void(int goodsId, int seat)> buy_;
    std::function<void()> cancel_;
    engine::ImageView* currency_ = image("UI_036_002");
    class UIItemCom* goods_ = nullptr;
    class UIItemCom* soulStone_ = nullptr;
};

class UIShopSystem final : public View {
public:
    struct Handlers {
        std::function<bool(int goodsId, int seat)> checkBuy;
        std::function<bool()> refresh;
        std::function<const ShopItemProtocolType*(int index)> seatInfo;
        std::function<int(int goodsId)> itemId;
        std::function<int(int goodsId)> count;
        /// For the soul-stone shop, of the seat index: the soul stone's item.
        std::function<int(int goodsIdOrIndex)> currency;
        std::function<int(int goodsId)> price;
        std::function<std::string(int seat)> seatLabel;
        std::function<void(eSHOP_TYPE_ENUM type)> chooseShop;
        std::function<bool(int itemId)> canEquip;
    };

    UIShopSystem(eSHOP_TYPE_ENUM type, Handlers handlers);
    ~UIShopSystem() override;

    void setShopType(eSHOP_TYPE_ENUM type) { type_ = type; }
    void changeShopType(eSHOP_TYPE_ENUM type)
    {
        type_ = type;
        updateShop();
    }
    void updateShop();
    void refreshShop();
    void sellOutItem(int goodsId, int seat);
    void setCountDownTime(int seconds);

    static std::string countDownText(int seconds);

private:
    void startBlinking();
    void createCell();
    void fillStep();
    void layOutBackgrounds();
    void initShopMenu();
    void updateShopBtn();
    void setMenuOpen(bool open);
    void onTitleTouch(engine::TouchPhase phase);
    void openRefreshPrompt();
    void openBuyPage(int goodsId, int seat);
    int seatCount() const;
    /// What moves when the menu opens and closes.
    std::array<engine::Node*, 3> menuWidgets() const;

    Handlers handlers_;
    eSHOP_TYPE_ENUM type_;
    engine::ScrollView* seats_ = find<engine::ScrollView>("ScrollView");
    std::vector<UIShopItemCom*> cells_;
    int filled_ = 0;
    // The menu of the other open shops.
    engine::ImageView* arrow_ = image("UI_030_006");
    engine::Widget* menuPanel_ = find("Frame");
    engine::ScrollView* menuList_ = find<engine::ScrollView>("Frame/ScrollView");
    engine::Widget* titleLayer_ = nullptr;
    std::vector<std::pair<engine::Button*, engine::Text*>> menuButtons_;
    float buttonHeight_ = 0;
    float menuBaseHeight_ = 0;
    int openCount_ = 0;
    bool menuOpen_ = false;
};
