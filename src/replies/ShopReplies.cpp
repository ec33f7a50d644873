// The replies about shops, the market, energy, game money and mines.
#include "replies/Replies.h"

#include "data/player/Player.h"
#include "data/player/PlayerInfoMgr.h"
#include "data/rules/CommonValue.h"
#include "data/rules/ShopRules.h"
#include "data/tables/Tables.h"
#include "screens/shop/exchange/CUIBuyGameMoney.h"
#include "screens/shop/invest/CUIInvestGem.h"
#include "screens/shop/market/CUIMarket.h"
#include "screens/shop/mine/CUIMagicMine.h"
#include "screens/shop/shops/CUIShopSystem.h"
#include "screens/social/friend/CUIFriend.h"
#include "session/Commands.h"
#include "session/GameLogic.h"
#include "session/GameObjs.h"
#include "session/requests/MissionRequests.h"
#include "ui/core/ScreenRegistry.h"
#include "ui/dialogs/CUIShowReward.h"

namespace {

// Logged by RespMarketBuy after the white hero's gift is bought, and only while
// kWhiteGiftBoughtFlag is not set.
constexpr int kWhiteGiftBoughtCourse = 45;
constexpr int kWhiteGiftBoughtFlag = 824;
// The daily mission that RespBuyGameMoney counts up after a successful exchange.
constexpr int kExchangeMission = 20;
// This and the next two are handed to CheckCommonValueCondition in RespShopOpen, one for each shop
// that can open for a time.
constexpr int kGnomeShopCondition = 16;
constexpr int kBlackShopCondition = 17;
constexpr int kSoulStoneShopCondition = 97;

} // namespace

// Picks the model's purchase method by shop and lets its code decide what the screen shows. The
// table has ended the command before this runs, so the early return for an unlisted shop leaves
// nothing waiting.
void RespShopBuyItem(const ShopBuyItemReply& reply)
{
    using enum eSHOP_TYPE_ENUM;
    using Buy = eSHOP_BUY_ITEM_ENUM (Player::*)(int slot, int goodsId);
    // The seven methods share one signature, so the call and the handling of its result are
    // written once. A new shop needs a case below, or its replies change nothing.
    Buy buy = nullptr;
    switch (reply.shop.get()) {
    case Peak: buy = &Player::CommonShopBuyItemResult; break;
    case Gnome: buy = &Player::GnomeShopBuyItemResult; break;
    case Black: buy = &Player::BlackShopBuyItemResult; break;
    case Arena: buy = &Player::PVPShopBuyItemResult; break;
    case Crusade: buy = &Player::CrusadeShopBuyItemResult; break;
    case Friend: buy = &Player::FriendshipShopBuyItemResult; break;
    case SoulStone: buy = &Player::SoulStoneShopBuyItemResult; break;
    default: return;
    }
    // The reply carries no result: the model decides it again.
    auto* shop = uicontroler::CUIShopSystem::getInstance();
    // Mind the argument order: the model takes the slot first and then the goods, while
    // setItemSellOut takes the goods first and then the slot. Both are numbers, so a swap would
    // still compile.
    if (const auto code = (GameObjs::player().*buy)(reply.slot, reply.goodsId); code != eSHOP_BUY_ITEM_ENUM::Ok)
        shop->showBuyError(code);
    else
        shop->setItemSellOut(reply.goodsId, reply.slot);
}

void RespShopRefresh(const ShopRefreshReply& reply)
{
    using enum eSHOP_REFRESH_KIND_ENUM;
    // The range test below relies on GameMoney being the lowest kind and Timed the highest. A kind
    // added outside that range would leave its command waiting until the test is widened.
    const eSHOP_REFRESH_KIND_ENUM kind = reply.refreshKind;
    // One reply answers both refreshes: its kind says which command it ends, and an unknown kind ends none.
    if (reply.head.isFinal() && kind >= GameMoney && kind <= Timed)
        GameLogic::Instance().RecvCommand(kind == Timed ? "RespShopRefresh" : "RespShopMoneyRefresh");
    auto* shop = uicontroler::CUIShopSystem::getInstance();
    // The model takes the new goods first. With a code other than Ok the handler leaves before the
    // shop type and the item list are touched.
    if (const auto code = GameObjs::player().ShopRefreshResult(kind, reply.goods); code != eSHOP_REFRESH_ENUM::Ok) {
        shop->showRefreshError(code);
        return;
    }
    // refreshShopItem is told nothing about the shop, so the type of the new goods is set before
    // the redraw.
    shop->changeShopType(reply.goods.type());
    shop->refreshShopItem();
}

// Works on the model and touches no screen. Black, SoulStone and Gnome follow one pattern, and a
// push for another shop is ignored.
void RespShopOpen(const ShopOpenPush& push)
{
    Player& player = GameObjs::player();
    PendingNotices& notices = GameObjs::GetPlayerInfoMgr().pendingNotices();
    const uint8_t vip = player.GetVipLv();
    // A shop that the VIP level keeps open for good gets no notice and no opening time.
    switch (push.shop.get()) {
    case eSHOP_TYPE_ENUM::Black:
        // Both tests must pass before notice and time are set together. For a VIP level that keeps
        // the shop open the first test fails, and the condition is not even looked up.
        if (!ChkBlackShopAlwaysOpenWithVIP(vip) && CheckCommonValueCondition(&player, kBlackShopCondition)) {
            notices.blackShopOpened = true;
            player.SetBlackShopOpenTime(push.openTime);
        }
        break;
    case eSHOP_TYPE_ENUM::SoulStone:
        if (!ChkSoulStoneShopAlwaysOpenWithVip(vip) && CheckCommonValueCondition(&player, kSoulStoneShopCondition)) {
            notices.soulStoneShopOpened = true;
            player.SetSoulStoneShopOpenTime(push.openTime);
        }
        break;
    case eSHOP_TYPE_ENUM::Gnome:
        if (!ChkGnomeShopAlwaysOpenWithVIP(vip) && CheckCommonValueCondition(&player, kGnomeShopCondition)) {
            notices.gnomeShopOpened = true;
            player.SetGnomeShopOpenTime(push.openTime);
        }
        break;
    default: break;
    }
}

void RespSoulStoneCurrency(const SoulStoneCurrencyPush& push)
{
    GameObjs::player().SetShopCurrency(push.currencies);
    uicontroler::CUIShopSystem::getInstance()->refreshShopItem();
}

// Credits a purchase from the local sales tables: the reply brings the catalogue id, and the
// crystals come from the pack that its entry names.
void RespMarketBuy(const MarketBuyReply& reply)
{
    using uicontroler::CUIMarket;
    // Comes before the result is checked, so a refused purchase clears the flag too.
    CUIMarket::getInstance()->openRequestFlag(false);
    if (reply.result != 0)
        return CUIMarket::getInstance()->showBuyError(static_cast<eSTORE_MARKET_BUY_RESULT>(reply.result.get()));

    const auto* entry = TABLES::SalesCatalog::find(reply.catalogueId);
    const auto* pack = entry ? TABLES::SalesPack::find(entry->pack) : nullptr;
    // One test covers two cases, since pack is also null when the entry was not found. Past this
    // point entry can be used without a check.
    if (!pack)
        return;
    Player& player = GameObjs::player();
    // The model is credited before updateMarketData, so the screen is refreshed from the new
    // state.
    player.resultStoreMarketBuy(reply.catalogueId, pack->crystals, pack->bonusCrystals);
    CUIMarket::getInstance()->updateMarketData();
    // Buying the card turns the mark on, and a successful RespGetMonthCard turns it off again.
    if (entry->kind == static_cast<int>(EShopItemType::MonthCard))
        ScreenRegistry::instance().hooks().showVipMark(true);
    else if (entry->kind == static_cast<int>(EShopItemType::FriendOffer))
        uicontroler::CUIFriend::getInstance()->checkFunc();
    // Success is reported through the same method as failure, with the code Ok.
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
    player.handlGetMonthCardAdd();
    // What a day of the card gives: its crystals and its VIP points.
    using Kind = UIShowReward::Kind;
    // The amounts come from the pay data that RespPayData stored, because the reply is used for
    // its result alone.
    uicontroler::CUIShowReward::getInstance()->open({{Kind::Crystals, player.payData().monthCardCrystals, 0},
                                                     {Kind::VipExp, player.payData().monthCardVipPoints, 0}});
    ScreenRegistry::instance().hooks().showVipMark(false);
}

void RespGetInvestGem(const GetInvestGemReply& reply)
{
    if (reply.result != 0)
        return;
    GameObjs::player().investGemResult(reply.step);
    uicontroler::CUIInvestGem::getInstance()->showGetInvestGem(reply.step);
}

void RespBuyEnergy(const BuyEnergyReply& reply)
{
    if (reply.result == 0)
        GameObjs::player().handleBuyEnergy();
}

// The screen gets the record whatever its result, so it can show a refusal as well. The daily
// mission counts successes only.
void RespBuyGameMoney(const MSG_BUYGAMEMONEY_GTOC& reply)
{
    uicontroler::CUIBuyGameMoney::getInstance()->RecieveBuyGameMoneyRecord(reply);
    if (reply.record.result == 0)
        GameObjs::player().countDailyMission(kExchangeMission);
}

void RespRecoveryMagicMine(const MSG_RECOVERMAGICMINE_GTOC& reply)
{
    // A refused recovery reaches neither the screen nor the model.
    if (reply.result == 0)
        uicontroler::CUIMagicMine::getInstance()->ReceiveRecoverResult(reply);
}
