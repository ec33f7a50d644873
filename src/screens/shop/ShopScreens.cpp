/*
 * Registers the market and shop screens with the UI framework, so that code elsewhere can open
 * them by index or through a hook. The openers and hooks are lambdas that fetch the screen's
 * singleton only when they are called, so registering does not open a page.
 */
#include "screens/shop/ShopScreens.h"

#include "screens/shop/exchange/CUIBuyGameMoney.h"
#include "screens/shop/market/CUIMarket.h"
#include "screens/shop/market/CUIMarketInfo.h"
#include "screens/shop/shops/CUIShopSystem.h"
#include "screens/shop/vip/CUIVipInfo.h"
#include "ui/core/ScreenRegistry.h"

namespace {

constexpr int kStorePageEntry = 62;

} // namespace

void registerShopScreens()
{
    using namespace uicontroler;
    ScreenRegistry& registry = ScreenRegistry::instance();
    registry.add<CUIMarket, CUIShopSystem>();
    registry.addOpener(UIIndex::MarketPage0, [] { CUIMarket::getInstance()->openUI(UIMarketPage::Crystal); });
    registry.addOpener(UIIndex::MarketPage1, [] { CUIMarket::getInstance()->openUI(UIMarketPage::Special); });
    registry.addOpener(UIIndex::MarketEntry62, [] { CUIMarketInfo::getInstance()->openUI(kStorePageEntry); });
    using Shop = eSHOP_TYPE_ENUM;
    // The number in the index does not follow the order of the shop types, so each pair is spelled
    // out: Shop3 is Arena and Shop2 is Black.
    registry.addOpener(UIIndex::Shop1, [] { CUIShopSystem::getInstance()->openUI(Shop::Gnome); });
    registry.addOpener(UIIndex::Shop3, [] { CUIShopSystem::getInstance()->openUI(Shop::Arena); });
    registry.addOpener(UIIndex::Shop2, [] { CUIShopSystem::getInstance()->openUI(Shop::Black); });
    registry.addOpener(UIIndex::Shop5, [] { CUIShopSystem::getInstance()->openUI(Shop::Friend); });
    registry.hooks().openGameMoneyExchange = [] { CUIBuyGameMoney::getInstance()->openUI(); };
    // Unlike the other two hooks, this one hands a result back to its caller.
    registry.hooks().showWeekGift = [](int place) { return CUIMarket::getInstance()->checkShowWeekGift(place); };
    registry.hooks().showVipGain = [](int before, int gained) { CUIVipInfo::getInstance()->openUI(before, gained); };
}
