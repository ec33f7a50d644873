// The replies about shops, the market, energy, game money and mines.
#include "replies/Replies.h"

#include "data/player/Player.h"
#include "engine/base/NotBuilt.h"
#include "session/GameLogic.h"
#include "session/GameObjs.h"

void RespShopBuyItem(const ShopBuyItemReply&)
{
    NOT_BUILT("RespShopBuyItem");
}

void RespShopRefresh(const ShopRefreshReply& reply)
{
    using enum eSHOP_REFRESH_KIND_ENUM;
    const eSHOP_REFRESH_KIND_ENUM kind = reply.refreshKind;
    if (reply.head.isFinal() && kind >= GameMoney && kind <= Timed)
        GameLogic::Instance().RecvCommand(kind == Timed ? "RespShopRefresh" : "RespShopMoneyRefresh");
    NOT_BUILT("RespShopRefresh");
}

void RespShopOpen(const ShopOpenPush&)
{
    NOT_BUILT("RespShopOpen");
}

void RespSoulStoneCurrency(const SoulStoneCurrencyPush&)
{
    NOT_BUILT("RespSoulStoneCurrency");
}

void RespMarketBuy(const MarketBuyReply&)
{
    NOT_BUILT("RespMarketBuy");
}

void RespGetMonthCard(const GetMonthCardReply&)
{
    NOT_BUILT("RespGetMonthCard");
}

void RespGetInvestGem(const GetInvestGemReply&)
{
    NOT_BUILT("RespGetInvestGem");
}

void RespBuyEnergy(const BuyEnergyReply& reply)
{
    if (reply.result == 0)
        GameObjs::player().handleBuyEnergy();
}

void RespBuyGameMoney(const MSG_BUYGAMEMONEY_GTOC&)
{
    NOT_BUILT("RespBuyGameMoney");
}

void RespRecoveryMagicMine(const MSG_RECOVERMAGICMINE_GTOC&)
{
    NOT_BUILT("RespRecoveryMagicMine");
}
