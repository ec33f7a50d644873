/*
 * Works out which catalogue entries the player may see and what their cells show, from the tables,
 * the player's purchase marks and the game clock. getAllShopItem walks the catalogue and hands its
 * candidates to fitAppearCondition, which tests the marks common to the kinds first and then
 * applies a rule by kind. offerWindow feeds both that rule and getLimitedRemainTime, so a windowed
 * offer leaves the list when its countdown ends. The free functions keep no state, so a list goes
 * stale after a purchase and has to be fetched again. AppearMarks stands apart and works on a
 * per-account file.
 */
#include "screens/shop/market/MarketCatalog.h"

#include "data/player/Player.h"
#include "data/tables/Tables.h"
#include "data/time/GameTime.h"
#include "session/GameObjs.h"
#include "ui/resources/AccountFile.h"

#include <array>

using TABLES::TSalesCatalogType;

namespace market {
namespace {

// Indexed by windowUnit - 1: unit 1 counts days, 2 hours and 3 minutes.
constexpr std::array<int, 3> kWindowUnitSeconds = {kSecondsPerDay, kSecondsPerHour, kSecondsPerMinute};
constexpr int kRenewalDays = 3; // a card or buff may be bought again this long before it ends
constexpr int kStorePageEntry = 62;

// Whole days, rounded down, and 0 once the end has passed. With 3 days and 23 hours left it gives
// 3, which kRenewalDays still lets through; a full fourth day greys the pack.
std::int64_t daysUntil(std::int64_t end)
{
    const std::int64_t days = (end - GetLocalGameTimeT()) / kSecondsPerDay;
    return days < 0 ? 0 : days;
}

// A mark number of 0 means the entry has no such condition. The first three marks hide an entry
// once they are set; the prerequisite works the other way round and hides it until its mark is
// set.
bool hidesByMarks(const Player& player, const TSalesCatalogType& entry)
{
    if (entry.everMark != 0 && player.getPayEverMark(entry.everMark))
        return true;
    if (entry.weekMark != 0 && player.getPayWeekMark(entry.weekMark))
        return true;
    // A free friend offer stays listed after its day mark is set, so that the page can show its
    // cell with the time to the next reset.
    const bool freeFriendOffer = entry.kind == static_cast<int>(EShopItemType::FriendOffer) && entry.crystalPrice == 0;
    if (entry.dayMark != 0 && player.getPayDayMark(entry.dayMark) && !freeFriendOffer)
        return true;
    return entry.prerequisiteMark != 0 && !player.getPayEverMark(entry.prerequisiteMark);
}

// One card runs at a time. With 10 days left on the current card, its own entry shows 10 and is
// greyed, and the other cards show 0 and are greyed too. At 3 days the current one opens for
// renewal, while the others wait until the card has run out.
void fitMonthCard(const Player& player, const TABLES::TSalesPackType& pack, ShopItem& item)
{
    const int card = player.payData().monthCardCrystals;
    const int days = player.payData().monthCardDays;
    const bool current = pack.monthCardCrystals == card;
    if (card == 0 || days == 0) {
        item.value = 0;
        item.greyed = false;
    } else {
        item.value = current ? days : 0;
        item.greyed = !current || days > kRenewalDays;
    }
}

void fitBuffPack(const Player& player, const TABLES::TSalesPackType& pack, ShopItem& item)
{
    std::int64_t end = 0;
    if (pack.goddessDays != 0)
        end = player.payData().goddessBufferEnd;
    else if (pack.odinDays != 0)
        end = player.payData().odinBufferEnd;
    else
        return;
    // A pack with neither buff has returned by now, and its item keeps the values it came with.
    const std::int64_t days = daysUntil(end);
    item.value = static_cast<int>(days);
    item.greyed = days > kRenewalDays;
}

} // namespace

std::int64_t offerWindow(const TSalesCatalogType& entry)
{
    // An unknown unit gives a window of 0 seconds. A length of 2 with unit 2 gives 2 * 3600 =
    // 7200.
    if (entry.windowUnit < 1 || entry.windowUnit > kWindowUnitSeconds.size())
        return 0;
    return std::int64_t{entry.windowLength} * kWindowUnitSeconds[entry.windowUnit - 1];
}

void fitAppearCondition(ShopItem& item)
{
    const Player& player = GameObjs::player();
    const auto* entry = TABLES::SalesCatalog::find(item.id);
    const auto* pack = entry ? TABLES::SalesPack::find(entry->pack) : nullptr;
    const auto* vip = TABLES::VIP::find(player.GetVipLv());
    // Without its pack or the player's VIP row an entry can't be judged, so it is hidden. Past
    // this point item.appear keeps its incoming value unless a case changes it, which is why some
    // kinds just break.
    if (!pack || !vip || hidesByMarks(player, *entry)) {
        item.appear = false;
        return;
    }
    const std::int64_t now = GetLocalGameTimeT();
    const std::int64_t window = offerWindow(*entry);
    switch (static_cast<EShopItemType>(entry->kind)) {
    case EShopItemType::OneOff: break; // its ever mark was tested above
    case EShopItemType::HeroGift: {
        const std::int64_t white = player.payData().whiteHeroSummonTime;
        // The white hero's gift runs for a window from the summon. Other hero gifts have no time
        // limit here: they follow the lead hero and need a recorded summon time.
        if (white > 0 && entry->giftHero == kWhiteHero)
            item.appear = now <= white + window;
        else
            item.appear = entry->giftHero == player.leadHeroId() && player.payData().leadHeroSummonTime > 0;
        break;
    }
    case EShopItemType::SummonGift:
        item.appear =
            now <= player.getPayHeroSummonTime(entry->summonGift) + window && !player.getPayDayMark(entry->dayMark);
        break;
    case EShopItemType::MonthCard: fitMonthCard(player, *pack, item); break;
    case EShopItemType::BuffPack: fitBuffPack(player, *pack, item); break;
    case EShopItemType::GoldHand:
        item.usedCount = player.exchangesToday();
        item.maxCount = vip->exchangesPerDay;
        // The gold hand is greyed rather than hidden when the level is too low or the day's uses
        // are spent, for example at 5 of 5.
        item.greyed = player.GetLv() < entry->levelNeeded || item.usedCount >= item.maxCount;
        break;
    case EShopItemType::CrystalPack:
    case EShopItemType::Energy:
    case EShopItemType::FriendOffer:
    case EShopItemType::GuildOffer: break;
    default: item.appear = false;
    }
}

std::vector<ShopItem> getAllShopItem()
{
    std::vector<ShopItem> items;
    for (const auto& entry : TABLES::SalesCatalog::all()) {
        if (entry.kind == static_cast<int>(EShopItemType::WeekGift) || entry.storeOnly != 0)
            continue;
        // The id must be filled in before fitAppearCondition, which looks the entry up by it.
        ShopItem item{.id = entry.id, .key = entry.id, .kind = entry.kind};
        if (!TABLES::SalesPack::find(entry.pack))
            continue;
        fitAppearCondition(item);
        if (item.appear)
            items.push_back(item);
    }
    return items;
}

// Gives a moment on the game clock, not a duration; callers subtract the current time themselves.
std::int64_t getLimitedRemainTime(int catalogId)
{
    const Player& player = GameObjs::player();
    const auto* entry = TABLES::SalesCatalog::find(catalogId);
    const auto* pack = entry ? TABLES::SalesPack::find(entry->pack) : nullptr;
    if (!pack)
        return 0;
    std::int64_t end = 0;
    switch (static_cast<EShopItemType>(entry->kind)) {
    case EShopItemType::HeroGift:
        if (entry->giftHero == kWhiteHero)
            end = player.payData().whiteHeroSummonTime + offerWindow(*entry);
        break;
    case EShopItemType::SummonGift:
        if (const std::int64_t start = player.getPayHeroSummonTime(entry->summonGift); start > 0)
            end = start + offerWindow(*entry);
        break;
    case EShopItemType::MonthCard:
        if (pack->monthCardCrystals == player.payData().monthCardCrystals) {
            GlobalTime today = GetLocalGameTime();
            // The player's data holds days left rather than an end time, so the end is counted
            // from now at each call: 10 days give now + 864000.
            end = ConvertGlobalTimeToTimeT(today) + std::int64_t{player.payData().monthCardDays} * kSecondsPerDay;
        }
        break;
    case EShopItemType::BuffPack:
        if (pack->goddessDays != 0)
            end = std::max<std::int64_t>(player.payData().goddessBufferEnd, 0);
        else if (pack->odinDays != 0)
            end = std::max<std::int64_t>(player.payData().odinBufferEnd, 0);
        break;
    default: break;
    }
    return static_cast<std::int32_t>(end);
}

int getGoldHandMoney()
{
    // The table is read by the number of the exchange within the day: after two exchanges, row 3
    // holds the next price.
    const auto* exchange = TABLES::BuyCoin::find(GameObjs::player().exchangesToday() + 1);
    return exchange ? int{exchange->crystalPrice} : 0;
}

bool hasStorePrice(const TSalesCatalogType& entry)
{
    // The test for 0 keeps an entry without a gift hero from matching a lead hero id of 0.
    return entry.kind == static_cast<int>(EShopItemType::HeroGift) &&
           (entry.id == kStorePageEntry || (entry.giftHero != 0 && entry.giftHero == GameObjs::player().leadHeroId()));
}

bool isFree(const TSalesCatalogType& entry)
{
    return entry.crystalPrice == 0 && entry.kind != static_cast<int>(EShopItemType::HeroGift) &&
           entry.kind != static_cast<int>(EShopItemType::GoldHand);
}

AppearMarks::AppearMarks() : path_(kSuffix)
{
    AccountFile file(kSuffix);
    // An existing file is left as it is, so an entry added to the catalogue later has no line in
    // it until it is marked or reset.
    if (!file.empty())
        return;
    for (const auto& entry : TABLES::SalesCatalog::all())
        file.set(std::to_string(entry.id), "0");
    file.save();
}

bool AppearMarks::isShown(int catalogId) const
{
    return AccountFile(path_)[std::to_string(catalogId)].asString() == "1";
}

std::set<int> AppearMarks::shownEntries() const
{
    const AccountFile file(path_);
    std::set<int> shown;
    // Walking the catalogue rather than the file leaves out marks of entries that no longer exist.
    for (const auto& entry : TABLES::SalesCatalog::all()) {
        if (file[std::to_string(entry.id)].asString() == "1")
            shown.insert(entry.id);
    }
    return shown;
}

void AppearMarks::markShown(int catalogId)
{
    AccountFile file(path_);
    if (file[std::to_string(catalogId)].asString() == "1")
        return;
    file.set(std::to_string(catalogId), "1").save();
}

void AppearMarks::resetWeekGifts()
{
    AccountFile file(path_);
    bool changed = false;
    for (const auto& entry : TABLES::SalesCatalog::all()) {
        const std::string key = std::to_string(entry.id);
        // Comparing with "0" instead of "1" also brings a missing or odd value back to "0". The
        // file is written once, after the loop.
        if (entry.kind == static_cast<int>(EShopItemType::WeekGift) && file[key].asString() != "0") {
            file.set(key, "0");
            changed = true;
        }
    }
    if (changed)
        file.save();
}

} // namespace market
