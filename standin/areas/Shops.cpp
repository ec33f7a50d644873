// The refreshing shops, the gem investment plan and the magic mines.
#include "data/player/Player.h"
#include "session/frames/ShopFrames.h"
#include "standin/core/Area.h"

namespace standin {

namespace {

using Shop = eSHOP_TYPE_ENUM;
using RefreshKind = eSHOP_REFRESH_KIND_ENUM;

// Six hours, or 21600 seconds, compared below with differences of server game time in seconds.
constexpr i64 kPeriodSeconds = 6 * 3600;

/// The start of the restocking period for which each shop was last stocked.
struct Stocked {
    // Indexed by shop type. Zero means never stocked, and since refresh falls back to the present
    // time when the opening time is long past, zero does not match a real period and the first
    // timed refresh draws goods.
    std::array<i64, kShopKindCount> periodStart{};
};
SavedEach<Stocked> stocked("shops.stocked");

// The two steps of a purchase as member pointers, so that buy serves every shop with one body. The
// check is const and comes first; the result is called only after the check gave Ok. The table
// below is indexed by the shop's number, so its rows must keep the order of the enum.
struct Purchase {
    eSHOP_BUY_ITEM_ENUM (Player::*check)(int slot, int goodsId) const;
    eSHOP_BUY_ITEM_ENUM (Player::*result)(int slot, int goodsId);
};

// By shop type.
constexpr Purchase kPurchases[kShopKindCount] = {
    {&Player::CommonShopBuyItemCheck, &Player::CommonShopBuyItemResult},
    {&Player::GnomeShopBuyItemCheck, &Player::GnomeShopBuyItemResult},
    {&Player::BlackShopBuyItemCheck, &Player::BlackShopBuyItemResult},
    {&Player::PVPShopBuyItemCheck, &Player::PVPShopBuyItemResult},
    {&Player::CrusadeShopBuyItemCheck, &Player::CrusadeShopBuyItemResult},
    {&Player::FriendshipShopBuyItemCheck, &Player::FriendshipShopBuyItemResult},
    {&Player::SoulStoneShopBuyItemCheck, &Player::SoulStoneShopBuyItemResult},
};

// The shop comes straight from a request and may hold a number outside the enum, so the range is
// tested before the table is indexed. Null means that no such shop exists.
const Purchase* purchaseOf(Shop shop)
{
    const int index = static_cast<int>(shop);
    return index >= 0 && index < kShopKindCount ? &kPurchases[index] : nullptr;
}

// A shop without a case yields an empty list, and stock then leaves the seats as they were
// initialised.
std::vector<int> goodsIdsOf(Shop shop)
{
    std::vector<int> ids;
    // Generic because each table has its own record type; all that is needed of a record is its
    // id.
    const auto add = [&ids](const auto& records) {
        for (const auto& record : records)
            ids.push_back(record.id);
    };
    switch (shop) {
    case Shop::Peak: add(TABLES::ShopPeak::all()); break;
    case Shop::Gnome: add(TABLES::ShopSpriggan::all()); break;
    case Shop::Black: add(TABLES::ShopAir::all()); break;
    case Shop::Arena: add(TABLES::ShopPvp::all()); break;
    case Shop::Crusade: add(TABLES::ShopBattleship::all()); break;
    case Shop::Friend: add(TABLES::ShopFriend::all()); break;
    case Shop::SoulStone: add(TABLES::ShopSoulStone::all()); break;
    }
    return ids;
}

/// Every seat gets goods of its own, drawn without repeats while the table has enough.
ShopDataProtocolType stock(Shop shop)
{
    ShopDataProtocolType data{.shopType = static_cast<u8>(shop)};
    std::vector<int> ids = goodsIdsOf(shop);
    std::vector<int> left;
    // An empty table ends the loop at once, so that nothing is drawn from an empty list.
    for (int seat = 0; seat < GetShopItemCount(shop) && !ids.empty(); ++seat) {
        // Refilled once every id has been used. With 3 goods and 8 seats, the first three seats
        // get one each, the next three get one each again, and the last two get two different
        // ones.
        if (left.empty())
            left = ids;
        const auto drawn = left.begin() + engine::random().below(static_cast<i32>(left.size()));
        data.slots[static_cast<std::size_t>(seat)].goodsId = static_cast<u16>(*drawn);
        left.erase(drawn);
    }
    return data;
}

/// The soul stones that pay for the soul-stone shop's seats, sent before its goods.
void stockCurrencies(Account& account)
{
    ShopCurrencyInfo currencies;
    const auto records = TABLES::ShopSoulStoneCurrency::all();
    // Each place is drawn on its own, so the same stone can come up twice. With an empty table the
    // places get 0 instead of a draw.
    for (auto& id : currencies.currencyIds)
        id = records.empty()
                 ? 0
                 : records[static_cast<std::size_t>(engine::random().below(static_cast<i32>(records.size())))].id.get();
    // Stored as well as sent, because sendCurrencies reads them back from the player at the next
    // login.
    account.player().SetShopCurrency(currencies);
    account.send(SoulStoneCurrencyPush{.currencies = currencies});
}

ShopRefreshReply refresh(Account& account, const ShopRefreshRequest& request)
{
    Player& player = account.player();
    const Shop shop = request.shop;
    const RefreshKind kind = request.refreshKind;
    const int index = static_cast<int>(shop);
    const ShopDataProtocolType* held = player.GetShopTypeData(shop);
    // No shop of that type: goods that name it, which the client refuses rather than taking them for another shop's.
    if (!held)
        return {.refreshKind = kind, .goods = {.shopType = static_cast<u8>(index)}};
    // These four calls come before ShopRefreshCheck, so that the check judges the player with
    // their changes already made.
    player.SystemSetShopCloseTime();
    player.SystemSetGnomeShopCloseTime();
    player.SystemSetBlackShopCloseTime();
    player.SystemSetSoulStoneShopCloseTime();
    // A copy of the present goods, which is the answer both to a refused refresh and to a timed
    // one that falls in a period already stocked.
    ShopDataProtocolType goods = *held;
    if (player.ShopRefreshCheck(kind, shop) != eSHOP_REFRESH_ENUM::Ok)
        return {.refreshKind = kind, .goods = goods};

    // The timed refresh restocks once a period, and whatever has never been stocked.
    const i64 now = GetServerGameTimeT();
    const i64 opened = ConvertGlobalTimeToTimeT(player.GetShopOpenTime());
    // A shop opened three hours ago (10800 seconds) is still in its period, which began at the
    // opening time. Opened seven hours ago (25200 seconds), it starts a new period now.
    const i64 periodStart = now - opened >= kPeriodSeconds ? now : opened;
    // A reference into the saved entry, so the assignment below records the new period for this
    // account and shop.
    i64& stockedFor = stocked[account.id()].periodStart[static_cast<std::size_t>(index)];
    // Only a timed refresh can leave the goods alone. If the shop opened at 100000 and was stocked
    // for 100000, a timed refresh at 110000 finds the same period and returns the held goods,
    // unless CheckNewShop asks for new ones.
    if (kind != RefreshKind::Timed || stockedFor != periodStart || player.CheckNewShop(shop)) {
        goods = stock(shop);
        stockedFor = periodStart;
        // The reply goes out after this function returns, so the currencies reach the client ahead
        // of the goods they pay for.
        if (shop == Shop::SoulStone)
            stockCurrencies(account);
    }
    // Called for every accepted refresh, even when the goods have stayed the same.
    player.ShopRefreshResult(kind, goods);
    return {.refreshKind = kind, .goods = goods};
}

ShopBuyItemReply buy(Account& account, const ShopBuyItemRequest& request)
{
    Player& player = account.player();
    const Shop shop = request.shop;
    const int slot = request.slot;
    const int goodsId = request.goodsId;
    const ShopDataProtocolType* held = player.GetShopTypeData(shop);
    const Purchase* purchase = purchaseOf(shop);
    // Seats count from 1 in requests and from 0 in the array, so slot 3 is slots[2]. The pointer
    // and range tests must stay ahead of the array access. Comparing the goods id refuses a
    // request made for goods that have since been replaced.
    const bool offered = held && purchase && slot >= 1 && slot <= GetShopItemCount(shop) &&
                         held->slots[static_cast<std::size_t>(slot - 1)].goodsId == goodsId;
    // A refused purchase names no seat, so that the client changes nothing.
    if (!offered || (player.*purchase->check)(slot, goodsId) != eSHOP_BUY_ITEM_ENUM::Ok)
        return {.shop = shop, .slot = 0, .goodsId = request.goodsId};
    (player.*purchase->result)(slot, goodsId);
    return {.shop = shop, .slot = request.slot, .goodsId = request.goodsId};
}

GetInvestGemReply claimInvestment(Account& account, const GetInvestGemRequest& request)
{
    InvestGemResult result = account.player().investGemCheck(request.step);
    // The step is claimed only after an Ok check, and the claim's own code then becomes the
    // answer.
    if (result == InvestGemResult::Ok)
        result = account.player().investGemResult(request.step);
    return {.result = code(result), .step = request.step};
}

MSG_RECOVERMAGICMINE_GTOC emptyMine(Account& account, const RecoveryMagicMineRequest& request)
{
    Player& player = account.player();
    const EMagicMineType mine = request.mine;
    // Read once, so that the time recorded for the mine and the time in the reply are the same. A
    // refusal carries it too.
    const GlobalTime now = GetServerGlobalTime();
    MagicMineResult result = player.MagicMineDrawCheck(mine, GetServerGameTimeT());
    if (result == MagicMineResult::Ok)
        player.MagicMineDrawResult(mine, now);
    return {.result = code(result), .mine = mine, .time = now};
}

/// A visiting shop opens now, as the server decides from time to time.
void openShop(Command& command)
{
    const i64 kind = command.number();
    Account& account = command.account();
    Player& player = account.player();
    const GlobalTime now = GetServerGlobalTime();
    // The typed number is also the shop's value in the enum, which the push below relies on when
    // it casts it.
    switch (kind) {
    case 1: player.SetGnomeShopOpenTime(now); break;
    case 2: player.SetBlackShopOpenTime(now); break;
    case 6: player.SetSoulStoneShopOpenTime(now); break;
    default: Command::fail("a visiting shop is 1, 2 or 6");
    }
    account.send(ShopOpenPush{.shop = static_cast<Shop>(kind), .openTime = now});
}

void sendCurrencies(Account& account)
{
    account.send(SoulStoneCurrencyPush{.currencies = account.player().GetShopCurrency()});
}

// Building this constant registers everything listed, including the login hook that sends the
// stored currencies again.
const Area area =
    Area()
        .answer(refresh)
        .answer(buy)
        .answer(claimInvestment)
        .answer(emptyMine)
        .onLogIn(sendCurrencies)
        .control("shop open", "1|2|6: opens the gnome shop, the black market or the soul-stone shop now", openShop);

} // namespace
} // namespace standin
