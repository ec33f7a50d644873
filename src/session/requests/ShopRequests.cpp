/*
 * Sends purchases, refreshes and claims on the game connection. No price or balance is checked
 * here.
 */
#include "session/requests/ShopRequests.h"

#include "session/requests/Encoding.h"

using namespace encoding;

bool RequestShopBuyItem(eSHOP_TYPE_ENUM shop, int goodsId, int slot)
{
    // Goods id and slot are both ints, so a swapped call would compile, and the slot is cut to a
    // byte.
    return send(ShopBuyItemRequest{.shop = shop, .slot = static_cast<u8>(slot), .goodsId = goodsId});
}

bool RequestShopRefresh(eSHOP_TYPE_ENUM shop, eSHOP_REFRESH_KIND_ENUM kind)
{
    return send(ShopRefreshRequest{.refreshKind = kind, .shop = shop});
}

bool RequestShopMoneyRefresh(eSHOP_TYPE_ENUM shop, eSHOP_REFRESH_KIND_ENUM kind)
{
    // Nothing in the frame but `kind` can mark the refresh as paid, so the caller must pass the
    // right one.
    return RequestShopRefresh(shop, kind);
}

bool RequestMarketBuy(u16 catalogueId)
{
    return send(MarketBuyRequest{.catalogueId = catalogueId});
}

bool RequestGetMonthCard()
{
    return send(GetMonthCardRequest{});
}

bool RequestGetInvestGem(u16 step)
{
    return send(GetInvestGemRequest{.step = step});
}

bool RequestBuyEnergy()
{
    return send(BuyEnergyRequest{.playerId = ownId()});
}

bool RequestBuyGameMoney()
{
    return send(BuyGameMoneyRequest{});
}

bool RequestRecoveryMagicMine(EMagicMineType mine)
{
    return send(RecoveryMagicMineRequest{.playerId = ownId(), .mine = mine});
}
