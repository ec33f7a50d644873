// The replies about shops, the market, energy, game money and mines.
#include "replies/Replies.h"

#include "data/player/Player.h"
#include "data/tables/Tables.h"
#include "engine/base/NotBuilt.h"
#include "session/GameLogic.h"
#include "session/Commands.h"
#include "session/GameObjs.h"
#include "session/requests/MissionRequests.h"
#include "screens/shop/exchange/CUIBuyGameMoney.h"
#include "screens/shop/market/CUIMarket.h"
#include "ui/core/ScreenRegistry.h"
#include "ui/dialogs/CUIShowReward.h"

namespace {

constexpr int kWhiteGiftBoughtCourse = 45;
constexpr int kWhiteGiftBoughtFlag = 824;
constexpr int kExchangeMission = 20;

} // namespace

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

void RespMarketBuy(const MarketBuyReply& reply)
{
    using uicontroler::CUIMarket;
    CUIMarket::getInstance()->openRequestFlag(false);
    if (reply.result != 0)
        return CUIMarket::getInstance()->showBuyError(static_cast<eSTORE_MARKET_BUY_RESULT>(reply.result.get()));

    const auto* entry = TABLES::SalesCatalog::find(reply.catalogueId);
    const auto* pack = entry ? TABLES::SalesPack::find(entry->pack) : nullptr;
    if (!pack)
        return;
    Player& player = GameObjs::player();
    player.resultStoreMarketBuy(reply.catalogueId, pack->crystals, pack->bonusCrystals);
    CUIMarket::getInstance()->updateMarketData();
    if (entry->kind == static_cast<int>(EShopItemType::MonthCard))
        ScreenRegistry::instance().hooks().showVipMark(true);
    else if (entry->kind == static_cast<int>(EShopItemType::FriendOffer))
        NOT_BUILT("CUIFriend::checkFunc");
    CUIMarket::getInstance()->showBuyError(eSTORE_MARKET_BUY_RESULT::Ok);
    if (entry->kind == static_cast<int>(EShopItemType::HeroGift) && entry->giftHero == market::kWhiteHero &&
        !player.GetGameFlag(kWhiteGiftBoughtFlag))
        BATCH_COMMAND(RequestLogCourse, kWhiteGiftBoughtCourse);
}

void RespGetMonthCard(const GetMonthCardReply& reply)
{
    if (reply.result != 0)
        return;
    Player& player = GameObjs::player();
    // The amounts are read before the claim, which takes today's crystals out of the pay data.
    const int crystals = player.payData().claimableCrystals;
    const int vipPoints = player.payData().monthCardVipPoints;
    player.handlGetMonthCardAdd();
    using Kind = UIShowReward::Kind;
    uicontroler::CUIShowReward::getInstance()->open({{Kind::Crystals, crystals, 0}, {Kind::VipExp, vipPoints, 0}});
    ScreenRegistry::instance().hooks().showVipMark(false);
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

void RespBuyGameMoney(const MSG_BUYGAMEMONEY_GTOC& reply)
{
    uicontroler::CUIBuyGameMoney::getInstance()->RecieveBuyGameMoneyRecord(reply);
    if (reply.record.result == 0)
        GameObjs::player().countDailyMission(kExchangeMission);
}

void RespRecoveryMagicMine(const MSG_RECOVERMAGICMINE_GTOC&)
{
    NOT_BUILT("RespRecoveryMagicMine");
}
