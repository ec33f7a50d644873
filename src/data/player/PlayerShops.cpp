/*
 * Runs the player's shops: their stock, purchases, restocking and the limited visits of the Gnome,
 * Black and SoulStone shops. buyGoodsCheck and buyGoodsResult find the goods by shop type and
 * leave bag and money to ShopBuyItemCheck and ShopBuyItemResult, while the soul-stone shop has its
 * own pair that is paid in items. Stock lives in m_shops by shop type, and the countdowns are
 * derived from server time and then ticked down. A purchase check has to pass before its result
 * method, since only the check looks at the sold mark. ShopRefreshResult takes the payment, stores
 * the new stock and recomputes the countdowns.
 */
#include "data/player/Player.h"

#include "data/player/Bounds.h"
#include "data/rules/RuleChecks.h"
#include "data/tables/Tables.h"
#include "data/time/GameTime.h"

using Shop = eSHOP_TYPE_ENUM;
using Purchase = eSHOP_BUY_ITEM_ENUM;
using Refresh = eSHOP_REFRESH_ENUM;
using RefreshKind = eSHOP_REFRESH_KIND_ENUM;

namespace {

constexpr int kArenaShopLevel = 10;
constexpr int kCrusadeShopLevel = 20;

// What differs between the shops that sell for money: the table of their goods and what a failed
// purchase does to the slot.
struct GoodsShop {
    const TABLES::ShopGoods* (*findGoods)(int64_t id);
    bool soldOnceOrdered; // the slot is marked before the payment, and stays so when that fails
};

// By shop type. The soul-stone shop has records and rules of its own.
constexpr std::array<GoodsShop, 6> kGoodsShops = {{
    {TABLES::ShopPeak::find, true},
    {TABLES::ShopSpriggan::find, true},
    {TABLES::ShopAir::find, true},
    {TABLES::ShopPvp::find, false},
    {TABLES::ShopBattleship::find, false},
    {TABLES::ShopFriend::find, true},
}};

// Ties one kind of money to the methods that read and take it and to the refusals that name it, so
// that buying and refreshing share one table. A new kind needs a row at the position of its
// number.
struct Currency {
    uint32_t (Player::*balance)() const;
    bool (Player::*take)(uint32_t, const PointLog&);
    Purchase purchaseShort;
    Refresh refreshShort;
};

// By ShopMoney, which counts from 1.
constexpr std::array<Currency, 5> kCurrencies = {{
    {&Player::GetGameMoney, &Player::DelGameMoney, Purchase::GameMoneyShort, Refresh::GameMoneyShort},
    {&Player::GetRealMoney, &Player::DelRealMoney, Purchase::CrystalShort, Refresh::CrystalShort},
    {&Player::GetPVPMoney, &Player::DelPVPMoney, Purchase::PvpMoneyShort, Refresh::PvpMoneyShort},
    {&Player::GetExpeditionMoney, &Player::DelExpeditionMoney, Purchase::CrusadeMoneyShort, Refresh::CrusadeMoneyShort},
    {&Player::GetFriendMoney, &Player::DelFriendMoney, Purchase::FriendMoneyShort, Refresh::FriendMoneyShort},
}};

// Used with ShopMoney and with RefreshKind, so both enums must number the same money alike.
// Numbers 1 to 5 give rows 0 to 4, and others give null, which callers turn into Failed.
template <class Kind>
const Currency* findCurrency(Kind kind)
{
    const int number = static_cast<int>(kind);
    return holdsId(kCurrencies, number) ? &kCurrencies[number - 1] : nullptr;
}

constexpr int indexOf(Shop shop)
{
    return static_cast<int>(shop);
}

// Slots count from 1 in requests and from 0 in the stored array, so this test has to come before
// any slots[slot - 1].
bool hasSlot(Shop shop, int slot)
{
    return slot >= 1 && slot <= GetShopItemCount(shop);
}

bool offersRefresh(const TABLES::TShopAllType& rules, RefreshKind kind)
{
    // A shop takes one kind of money for refreshes: with refreshCurrency 3, only kind 3 and the
    // timed refresh pass.
    return kind == RefreshKind::Timed || static_cast<int>(kind) == rules.refreshCurrency;
}

uint32_t refreshPrice(const TABLES::TShopAllType& rules, int refreshesToday)
{
    // The last price holds for all further refreshes. With prices 50, 100 and 200, the first
    // refresh (0 done) costs 50, the third 200 and the tenth 200 as well.
    return rules.refreshPrices[std::clamp<int64_t>(refreshesToday, 0, std::ssize(rules.refreshPrices) - 1)];
}

// A shop that opened 600 seconds ago for 60 minutes has 3600 - 600 = 3000 seconds left. An open
// time in the future, a visit that is over and a shop without rules all give 0, which means
// closed.
int visitSecondsLeft(Shop shop, GlobalTime openTime)
{
    const auto* rules = TABLES::ShopAll::at(indexOf(shop));
    const int duration = rules ? rules->openMinutes * kSecondsPerMinute : 0;
    const int64_t elapsed = GetServerGameTimeT() - ConvertGlobalTimeToTimeT(openTime);
    return elapsed >= 0 && elapsed < duration ? static_cast<int>(duration - elapsed) : 0;
}

// Stops at 0, because checkShopIsOpenFor takes any other number, even a negative one, for an open
// shop.
void countDown(int& seconds)
{
    if (seconds > 0)
        --seconds;
}

Refresh checkShopIsOpenFor(const Player& player, RefreshKind kind, Shop shop)
{
    // When the VIP level keeps the shop open, the time left and the kind of refresh no longer
    // matter. Otherwise a visit must be running, and only timed and crystal refreshes are
    // accepted.
    const auto visiting = [kind](bool staysForVip, int secondsLeft) {
        const bool accepted = kind == RefreshKind::Timed || kind == RefreshKind::Crystals;
        return staysForVip || (secondsLeft != 0 && accepted) ? Refresh::Ok : Refresh::Closed;
    };
    const auto fromLevel = [&player](int level) {
        return player.GetLv() >= level ? Refresh::Ok : Refresh::LevelTooLow;
    };
    const uint8_t vip = player.GetVipLv();
    switch (shop) {
    case Shop::Peak:
    case Shop::Friend: return Refresh::Ok;
    case Shop::Arena: return fromLevel(kArenaShopLevel);
    case Shop::Crusade: return fromLevel(kCrusadeShopLevel);
    case Shop::Gnome: return visiting(ChkGnomeShopAlwaysOpenWithVIP(vip), player.GetGnomeShopCloseSecTime());
    case Shop::Black: return visiting(ChkBlackShopAlwaysOpenWithVIP(vip), player.GetBlackShopCloseSecTime());
    case Shop::SoulStone:
        return visiting(ChkSoulStoneShopAlwaysOpenWithVip(vip), player.GetSoulStoneShopCloseSecTime());
    }
    // Reached when a number that is no known shop was cast to the enum.
    return Refresh::Failed;
}

} // namespace

void Player::SetShopTypeData(const ShopDataProtocolType& data)
{
    // The shop type comes with the data and is used as an index, so an unknown one is ignored. The
    // whole entry is replaced, bought marks included.
    if (holdsIndex(m_shops, data.shopType))
        m_shops[data.shopType] = data;
}

const ShopDataProtocolType* Player::GetShopTypeData(Shop shop) const
{
    return holdsIndex(m_shops, indexOf(shop)) ? &m_shops[indexOf(shop)] : nullptr;
}

bool Player::CheckNewShop(Shop shop) const
{
    const auto* data = GetShopTypeData(shop);
    // One slot with goods is enough to make the shop not new; an unknown shop type is not new
    // either.
    return data && std::ranges::all_of(data->slots, [](const auto& slot) { return slot.goodsId == 0; });
}

void Player::CloseShop(Shop shop)
{
    // Everything but the shop type goes back to its default, so goods and bought marks are gone
    // together.
    if (GetShopTypeData(shop))
        SetShopTypeData({.shopType = static_cast<u8>(shop)});
}

void Player::CloseAllShop()
{
    for (int type = 0; type < kShopKindCount; ++type)
        CloseShop(static_cast<Shop>(type));
}

uint16_t Player::GetShopCurrency(int index) const
{
    return holdsIndex(m_shopCurrency.currencyIds, index) ? m_shopCurrency.currencyIds[index].get() : 0;
}

// Starts a new period, so the countdown can be set to its full length without asking the clock.
void Player::SetShopOpenTime(GlobalTime time)
{
    m_record.peakShopOpenTime = time;
    m_peakShopSeconds = kPeakShopPeriodSeconds;
}

void Player::SystemSetShopCloseTime()
{
    const int64_t periodEnd = ConvertGlobalTimeToTimeT(GetShopOpenTime()) + kPeakShopPeriodSeconds;
    // The result may be negative: a period that ended 100 seconds ago gives -100.
    // ShopRefreshResult reads 0 or less as the sign to begin a new one.
    m_peakShopSeconds = saturate<int>(periodEnd - GetServerGameTimeT());
}

void Player::SystemSetGnomeShopCloseTime()
{
    // Derived from the open time and the server clock, so it also corrects a countdown that ticked
    // too often or too seldom.
    m_gnomeShopSeconds = visitSecondsLeft(Shop::Gnome, GetGnomeShopOpenTime());
}

void Player::SystemSetBlackShopCloseTime()
{
    m_blackShopSeconds = visitSecondsLeft(Shop::Black, GetBlackShopOpenTime());
}

void Player::SystemSetSoulStoneShopCloseTime()
{
    m_soulStoneShopSeconds = visitSecondsLeft(Shop::SoulStone, GetSoulStoneShopOpenTime());
}

// Each call takes off one second, so the countdown is right only if the caller ticks once a
// second.
void Player::SystemRefreshGnomeShopCloseTime()
{
    countDown(m_gnomeShopSeconds);
}

void Player::SystemRefreshBlackShopCloseTime()
{
    countDown(m_blackShopSeconds);
}

void Player::SystemRefreshSoulStoneShopCloseTime()
{
    countDown(m_soulStoneShopSeconds);
}

Purchase Player::buyGoodsCheck(Shop shop, int slot, int goodsId) const
{
    // Must come first, since the soul-stone shop has no row in kGoodsShops and would be refused
    // below.
    if (shop == Shop::SoulStone)
        return SoulStoneShopBuyItemCheck(slot, goodsId);
    if (!holdsIndex(kGoodsShops, indexOf(shop)))
        return Purchase::Failed;

    const auto* goods = kGoodsShops[indexOf(shop)].findGoods(goodsId);
    if (!goods)
        return Purchase::NoGoods;
    if (!hasSlot(shop, slot))
        return Purchase::BadSlot;
    // hasSlot has already limited the slot, and the test of kGoodsShops has limited the shop type.
    if (m_shops[indexOf(shop)].slots[slot - 1].bought)
        return Purchase::SoldOut;
    return ShopBuyItemCheck(goods->item, goods->count, ShopMoney{goods->currency}, goods->price);
}

Purchase Player::buyGoodsResult(Shop shop, int slot, int goodsId)
{
    if (shop == Shop::SoulStone)
        return SoulStoneShopBuyItemResult(slot, goodsId);
    if (!holdsIndex(kGoodsShops, indexOf(shop)))
        return Purchase::Failed;

    const GoodsShop& rules = kGoodsShops[indexOf(shop)];
    const auto* goods = rules.findGoods(goodsId);
    if (!goods)
        return Purchase::NoGoods;
    if (!hasSlot(shop, slot))
        return Purchase::BadSlot;
    // A reference, so that the mark set below lands in m_shops itself.
    auto& offer = m_shops[indexOf(shop)].slots[slot - 1];
    // Refuses a request made against older stock: after a restock the slot holds another goods id,
    // and the player must not pay for what is no longer shown.
    if (offer.goodsId != goodsId)
        return Purchase::WrongGoods;

    const auto result = ShopBuyItemResult(goods->item, goods->count, ShopMoney{goods->currency}, goods->price, shop);
    // With soldOnceOrdered, an answer such as BagFull still uses up the slot; without it the slot
    // stays for sale until a purchase succeeds.
    if (result == Purchase::Ok || rules.soldOnceOrdered)
        offer.bought = 1;
    return result;
}

Purchase Player::ShopBuyItemCheck(int itemId, int count, ShopMoney money, uint32_t price) const
{
    // ShopBuyItemResult converts the count to unsigned, where -1 would become 4294967295 items.
    if (count < 0)
        return Purchase::Failed;
    if (!CheckItemID(itemId))
        return Purchase::NoGoods;
    if (!CheckItemCanAdd(itemId, count))
        return Purchase::BagFull;
    const Currency* currency = findCurrency(money);
    if (!currency)
        return Purchase::Failed;
    // A balance equal to the price is enough.
    return std::invoke(currency->balance, this) < price ? currency->purchaseShort : Purchase::Ok;
}

Purchase Player::ShopBuyItemResult(int itemId, int count, ShopMoney money, uint32_t price, Shop shop)
{
    // The check is repeated here because the balance or the bag may have changed since the player
    // was shown the offer.
    if (const auto refusal = ShopBuyItemCheck(itemId, count, money, price); refusal != Purchase::Ok)
        return refusal;
    // The check has just found the currency and a sufficient balance, so the row is used without a
    // null test and the answer of the payment is not looked at.
    std::invoke(findCurrency(money)->take, this, price, PointLog{PointLogEventId::ShopBuy, indexOf(shop)});
    AddItem(itemId, static_cast<uint32_t>(count), PointLogEventId::ShopBuy);
    return Purchase::Ok;
}

// Common stands for the peak shop here. This pair and the ones down to the friendship shop only
// fix the shop type; rules for buying belong in buyGoodsCheck and buyGoodsResult.
Purchase Player::CommonShopBuyItemCheck(int slot, int goodsId) const
{
    return buyGoodsCheck(Shop::Peak, slot, goodsId);
}

Purchase Player::CommonShopBuyItemResult(int slot, int goodsId)
{
    return buyGoodsResult(Shop::Peak, slot, goodsId);
}

Purchase Player::GnomeShopBuyItemCheck(int slot, int goodsId) const
{
    return buyGoodsCheck(Shop::Gnome, slot, goodsId);
}

Purchase Player::GnomeShopBuyItemResult(int slot, int goodsId)
{
    return buyGoodsResult(Shop::Gnome, slot, goodsId);
}

Purchase Player::BlackShopBuyItemCheck(int slot, int goodsId) const
{
    return buyGoodsCheck(Shop::Black, slot, goodsId);
}

Purchase Player::BlackShopBuyItemResult(int slot, int goodsId)
{
    return buyGoodsResult(Shop::Black, slot, goodsId);
}

Purchase Player::PVPShopBuyItemCheck(int slot, int goodsId) const
{
    return buyGoodsCheck(Shop::Arena, slot, goodsId);
}

Purchase Player::PVPShopBuyItemResult(int slot, int goodsId)
{
    return buyGoodsResult(Shop::Arena, slot, goodsId);
}

Purchase Player::CrusadeShopBuyItemCheck(int slot, int goodsId) const
{
    return buyGoodsCheck(Shop::Crusade, slot, goodsId);
}

Purchase Player::CrusadeShopBuyItemResult(int slot, int goodsId)
{
    return buyGoodsResult(Shop::Crusade, slot, goodsId);
}

Purchase Player::FriendshipShopBuyItemCheck(int slot, int goodsId) const
{
    return buyGoodsCheck(Shop::Friend, slot, goodsId);
}

Purchase Player::FriendshipShopBuyItemResult(int slot, int goodsId)
{
    return buyGoodsResult(Shop::Friend, slot, goodsId);
}

Purchase Player::SoulStoneShopBuyItemCheck(int slot, int goodsId) const
{
    if (!hasSlot(Shop::SoulStone, slot))
        return Purchase::BadSlot;
    const auto& offer = m_shops[indexOf(Shop::SoulStone)].slots[slot - 1];
    if (offer.bought)
        return Purchase::SoldOut;
    const auto* goods = TABLES::ShopSoulStone::find(goodsId);
    if (!goods)
        return Purchase::Failed;
    if (offer.goodsId != goodsId)
        return Purchase::WrongGoods;
    // The payment depends on the slot, not on the goods: the currency id stored for this slot
    // leads to the item that is handed over, and the price is a number of those items.
    const auto* currency = TABLES::ShopSoulStoneCurrency::find(GetShopCurrency(slot - 1));
    if (!currency)
        return Purchase::Failed;
    if (GetItemCount(currency->item) < goods->price)
        return Purchase::SoulStoneShort;
    return CheckItemCanAdd(goods->item, goods->count) ? Purchase::Ok : Purchase::BagFull;
}

// Looks up only what it needs to carry out the trade. Sold mark, offered goods, stones and bag
// space are tested in SoulStoneShopBuyItemCheck, which has to pass first.
Purchase Player::SoulStoneShopBuyItemResult(int slot, int goodsId)
{
    if (!hasSlot(Shop::SoulStone, slot))
        return Purchase::BadSlot;
    const auto* goods = TABLES::ShopSoulStone::find(goodsId);
    const auto* currency = TABLES::ShopSoulStoneCurrency::find(GetShopCurrency(slot - 1));
    if (!goods || !currency)
        return Purchase::Failed;

    const PointLog log{PointLogEventId::ShopBuy, indexOf(Shop::SoulStone)};
    m_shops[indexOf(Shop::SoulStone)].slots[slot - 1].bought = 1;
    AddItem(goods->item, goods->count, log);
    DelItem(currency->item, goods->price, log);
    return Purchase::Ok;
}

Refresh Player::ShopRefreshCheck(RefreshKind kind, Shop shop) const
{
    const auto* rules = TABLES::ShopAll::at(indexOf(shop));
    if (!rules)
        return Refresh::Failed;
    if (!offersRefresh(*rules, kind))
        return Refresh::WrongKind;

    // Timed refreshes are free, so they skip both the currency and the wait for the period.
    if (kind != RefreshKind::Timed) {
        const Currency* currency = findCurrency(kind);
        if (!currency)
            return Refresh::Failed;
        // Every shop restocks with the peak shop's period, which would waste a refresh paid for just before.
        if (m_peakShopSeconds < kSecondsPerMinute)
            return Refresh::AboutToRefresh;
        // The price follows the number of refreshes already done: after 2 of them the third entry
        // applies.
        if (std::invoke(currency->balance, this) < refreshPrice(*rules, GetGameCounter(rules->refreshCounter)))
            return currency->refreshShort;
    }
    // Comes last, so a player who is short of money hears that before hearing that the shop is
    // closed.
    return checkShopIsOpenFor(*this, kind, shop);
}

Refresh Player::ShopRefreshResult(RefreshKind kind, const ShopDataProtocolType& data)
{
    const auto* rules = TABLES::ShopAll::at(data.shopType);
    if (!rules)
        return Refresh::Failed;
    if (!offersRefresh(*rules, kind))
        return Refresh::WrongKind;

    if (kind == RefreshKind::Timed) {
        // The ticking countdown may have drifted, so it is recomputed before it decides. A new
        // period starts only when the old one has run out; a timed refresh in mid-period replaces
        // the stock and leaves the period alone.
        SystemSetShopCloseTime();
        if (m_peakShopSeconds <= 0)
            SetShopOpenTime(GetServerGlobalTime());
    } else {
        const Currency* currency = findCurrency(kind);
        if (!currency)
            return Refresh::Failed;
        // Read before the counter moves, because the price goes by the refreshes done so far while
        // the log names the one being made.
        const int done = GetGameCounter(rules->refreshCounter);
        const PointLog log{PointLogEventId::ShopRefresh, data.shopType, done + 1};
        // A failed payment leaves before the counter and the stock are touched, so the next try
        // costs the same.
        if (!std::invoke(currency->take, this, refreshPrice(*rules, done), log))
            return currency->refreshShort;
        IncGameCounter(rules->refreshCounter);
    }

    SetShopTypeData(data);
    // All three visits are brought back in line with the server clock, whichever shop was
    // restocked.
    SystemSetGnomeShopCloseTime();
    SystemSetBlackShopCloseTime();
    SystemSetSoulStoneShopCloseTime();
    return Refresh::Ok;
}
