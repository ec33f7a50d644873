// The market, the month card's daily crystals and the exchange of crystals for game money.
#include "session/frames/ShopFrames.h"
#include "standin/core/Area.h"

namespace standin {
namespace {

// Entries of this kind take the month card check; a catalogue entry of another kind goes through
// checkStroeMarketBuy alone.
constexpr int kMonthCardKind = 5;

eSTORE_MARKET_BUY_RESULT checkPurchase(const Player& player, const TABLES::TSalesCatalogType& entry)
{
    if (entry.kind != kMonthCardKind)
        return player.checkStroeMarketBuy(entry.id);
    // The client lets a month card through on its own rule; the crystals are checked here.
    if (const auto code = player.checkBuyMonthCard(entry.id); code != eSTORE_MARKET_BUY_RESULT::Ok)
        return code;
    // The price itself is enough: at a price of 300, a player with 300 crystals gets Ok and one
    // with 299 gets CrystalShort.
    return player.GetRealMoney() < entry.crystalPrice ? eSTORE_MARKET_BUY_RESULT::CrystalShort
                                                      : eSTORE_MARKET_BUY_RESULT::Ok;
}

MarketBuyReply buy(Account& account, const MarketBuyRequest& request)
{
    Player& player = account.player();
    const auto* entry = TABLES::SalesCatalog::find(request.catalogueId);
    const auto* pack = entry ? TABLES::SalesPack::find(entry->pack) : nullptr;
    // A null pack also covers a missing entry, so entry is not null by the time storeOnly is read.
    if (!pack || entry->storeOnly != 0)
        return {.result = code(eSTORE_MARKET_BUY_RESULT::NoSetting), .catalogueId = request.catalogueId};
    auto result = checkPurchase(player, *entry);
    // The grant runs only after an Ok check, and its own code replaces that Ok in the reply.
    if (result == eSTORE_MARKET_BUY_RESULT::Ok)
        result = player.resultStoreMarketBuy(entry->id, pack->crystals, pack->bonusCrystals);
    return {.result = code(result), .catalogueId = request.catalogueId};
}

GetMonthCardReply claimMonthCard(Account& account, const GetMonthCardRequest&)
{
    return {.result = code(account.player().handlGetMonthCardAdd())};
}

MSG_BUYGAMEMONEY_GTOC exchange(Account& account, const BuyGameMoneyRequest&)
{
    Player& player = account.player();
    MSG_BUYGAMEMONEY_GTOC reply{};
    // A refusal returns before BuyGameMoneyResult runs, with nothing but the code set in the
    // zeroed record.
    if (const auto refusal = player.BuyGameMoneyCheck(); refusal != GameMoneyExchangeResult::Ok) {
        reply.record.result = code(refusal);
        return reply;
    }
    player.BuyGameMoneyResult(reply.record);
    return reply;
}

// Building this constant registers the three handlers, each under the command of its request type.
const Area area = Area().answer(buy).answer(claimMonthCard).answer(exchange);

} // namespace
} // namespace standin
