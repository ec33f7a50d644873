// The refreshing shops: which one is shown, buying a seat, refreshing the goods by hand and by the clock.
#pragma once

#include "data/player/PlayerResults.h"
#include "data/player/ShopRecords.h"
#include "ui/screen/Screen.h"

class UIShopSystem;

namespace uicontroler {

class CUIShopSystem final : public Screen<CUIShopSystem, UIShopSystem, eUIName::ShopSystem, FundLayerCUI> {
public:
    CUIShopSystem();

    /// Shows the first open shop from this type up; false when there is none or the page cannot open.
    bool openUI(eSHOP_TYPE_ENUM type);
    void reloadUIData() override;
    void closeUI() override;
    void stopUIActions() override { covered_ = true; }

    eSHOP_TYPE_ENUM shownType() const { return type_; }
    /// The goods that came back are of this shop.
    void changeShopType(eSHOP_TYPE_ENUM type);
    void refreshShopItem();
    void setItemSellOut(int goodsId, int seat);
    void showBuyError(eSHOP_BUY_ITEM_ENUM code);
    void showRefreshError(eSHOP_REFRESH_ENUM code);

    /// The loot that only the shops take: opens the selling list when the bag holds any.
    void checkSellItem();
    bool checkItemCanEquip(int itemId) const;
    /// One second of the countdown that the page shows.
    void updateCountTime();

private:
    engine::Node* makeView() override;
    /// The first open shop from this type up.
    std::optional<eSHOP_TYPE_ENUM> checkShopType(eSHOP_TYPE_ENUM from) const;
    void getSummonIDs();
    void applyInfoBar();
    void sendShopRefresh(eSHOP_TYPE_ENUM type);
    bool checkBuyEvent(int goodsId, int seat);
    bool refreshShopItemEvent();
    void changeShopBtn(eSHOP_TYPE_ENUM type);
    void startTick();
    /// A visiting shop that the VIP level does not keep open counts down to its closing, the others to the restock.
    bool countsItsWindow() const;
    int shownSeconds() const;
    // What the page asks of a seat; -1 or nothing when a record is missing.
    const ShopItemProtocolType* getShopItemInfo(int index) const;
    int getItemIDByID(int goodsId) const;
    int getItemNumByID(int goodsId) const;
    /// For the soul-stone shop, of the seat index: the item of the soul stone that pays.
    int getCurrencTypeByID(int goodsIdOrIndex) const;
    int getPriceByID(int goodsId) const;
    static std::string getItemNameByID(int seat);

    eSHOP_TYPE_ENUM type_ = eSHOP_TYPE_ENUM::Peak;
    std::vector<int> heroIds_;
    bool opening_ = false;
    bool covered_ = false;
    bool autoRefreshSent_ = false;
};

} // namespace uicontroler
