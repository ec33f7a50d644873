/*
 * Decides whether a store pack may be bought, carries the purchase out, and runs the month card
 * and the timed buffers that packs can contain. A catalog entry holds the price and the limits,
 * and the pack it names holds the contents. checkStroeMarketBuy tests the conditions without
 * changing anything. resultStoreMarketBuy does not repeat that check: it takes the price, uses up
 * the limits and then hands out the contents, mostly by mail. A month card's crystals for the day
 * wait in claimableCrystals until handlGetMonthCardAdd collects them.
 */
#include "data/player/Player.h"

#include "data/player/Bounds.h"
#include "data/player/PlayerInfoMgr.h"
#include "data/tables/Tables.h"
#include "data/time/GameTime.h"

using TABLES::TSalesCatalogType;
using TABLES::TSalesPackType;
using enum eSTORE_MARKET_BUY_RESULT;

namespace {

constexpr int kVipPointItem = 1161;
constexpr int kPackMailWord = 554;
constexpr int kRenewalDays = 3; // a card or buffer can be bought again this long before it ends
// Indexed by windowUnit - 1, so unit 1 is days, 2 is hours and 3 is minutes.
constexpr std::array<int, 3> kWindowUnitSeconds = {kSecondsPerDay, kSecondsPerHour, kSecondsPerMinute};

// Null for a missing catalog entry as well as for a missing pack, so callers that hold a pack may
// use the catalog without testing it.
const TSalesPackType* packOf(const TSalesCatalogType* catalog)
{
    return catalog ? TABLES::SalesPack::find(catalog->pack) : nullptr;
}

eSTORE_MARKET_BUY_RESULT checkRenewal(const PayDataBlock& pay, const TSalesPackType& pack)
{
    if (pack.monthCardCrystals != 0) {
        // More than 3 days left refuses a card of either kind. With 1 to 3 days left, the same
        // card may be renewed, but one with other crystals has to wait until the days reach 0.
        if (pay.monthCardDays > kRenewalDays)
            return StillRunning;
        if (pay.monthCardDays > 0 && pay.monthCardCrystals != pack.monthCardCrystals)
            return OtherCardRunning;
    }
    // The same three days apply to these two buffers, measured in seconds from now. One that runs
    // past the horizon refuses the whole pack, even if the rest could be bought.
    const int64_t horizon = GetLocalGameTimeT() + kRenewalDays * kSecondsPerDay;
    const bool goddessRuns = pack.goddessDays != 0 && pay.goddessBufferEnd > horizon;
    const bool odinRuns = pack.odinDays != 0 && pay.odinBufferEnd > horizon;
    return goddessRuns || odinRuns ? StillRunning : Ok;
}

bool isSoldToday(const TSalesCatalogType& catalog)
{
    const int today = GetServerGlobalTime().weekday;
    // An entry with no weekday set is sold every day. Otherwise weekday 1 reads the first flag,
    // and a weekday outside the list means no sale.
    return std::ranges::none_of(catalog.weekdays, std::identity{}) ||
           (holdsId(catalog.weekdays, today) && catalog.weekdays[today - 1]);
}

eSTORE_MARKET_BUY_RESULT checkOfferWindows(const Player& player, const TSalesCatalogType& catalog)
{
    // The end itself still belongs to the window. A start of 0, which a purchase leaves behind,
    // puts the end far in the past and so closes the offer.
    const auto hasEnded = [&](int64_t start) { return GetLocalGameTimeT() > GetStoreMarketLimitTime(start, &catalog); };
    if (!isSoldToday(catalog))
        return NotOnSale;

    if (catalog.giftHero != 0) {
        if (!player.getOnwer() || !player.getOnwer()->GetHero(catalog.giftHero))
            return HeroNotOwned;
        // The white hero's offer runs for a limited time from its summoning. Another hero's offer
        // has no such window, but it must be for the lead hero and ends once the summon time is
        // back at 0.
        if (catalog.giftHero == kWhiteHeroId) {
            if (hasEnded(player.payData().whiteHeroSummonTime))
                return NotOnSale;
        } else if (catalog.giftHero != player.leadHeroId()) {
            return NotLeadHero;
        } else if (player.payData().leadHeroSummonTime <= 0) {
            return AlreadyBought;
        }
    }
    return catalog.summonGift != 0 && hasEnded(player.getPayHeroSummonTime(catalog.summonGift)) ? NotOnSale : Ok;
}

} // namespace

int64_t GetStoreMarketLimitTime(int64_t start, const TSalesCatalogType* catalog)
{
    // Without a usable unit the window has no length and ends at its start.
    if (!catalog || !holdsId(kWindowUnitSeconds, catalog->windowUnit))
        return start;
    return laterBy(start, int64_t{catalog->windowLength} * kWindowUnitSeconds[catalog->windowUnit - 1]);
}

MonthCardResult Player::checkGetMonthCardAdd() const
{
    if (getHaveGetCardRealMoney())
        return MonthCardResult::TakenToday;
    return m_pay.claimableCrystals == 0 ? MonthCardResult::NoCard : MonthCardResult::Ok;
}

MonthCardResult Player::handlGetMonthCardAdd()
{
    if (const auto refusal = checkGetMonthCardAdd(); refusal != MonthCardResult::Ok)
        return refusal;
    setHaveGetCardRealMoney(true);
    // The exchange empties the claim as it is paid. It writes the field directly, so the update
    // has to be queued by hand on the next line.
    AddRealMoney(std::exchange(m_pay.claimableCrystals, 0), PointLogEventId::MonthCard);
    addUpdateData(ePlayerUpdateKind::Pay);
    if (m_pay.monthCardVipPoints != 0)
        AddItem(kVipPointItem, m_pay.monthCardVipPoints, PointLogEventId::MonthCard);
    return MonthCardResult::Ok;
}

eSTORE_MARKET_BUY_RESULT Player::checkStroeMarketBuy(int catalogId) const
{
    const auto* catalog = TABLES::SalesCatalog::find(catalogId);
    const auto* pack = packOf(catalog);
    if (!pack)
        return NoSetting;
    // The first refusal is the one returned, so the order of these tests decides which reason the
    // player gets when several apply.
    if (catalog->prerequisiteMark != 0 && !getPayEverMark(catalog->prerequisiteMark))
        return PrerequisiteMissing;
    if (const auto refusal = checkRenewal(m_pay, *pack); refusal != Ok)
        return refusal;
    if (const auto refusal = checkOfferWindows(*this, *catalog); refusal != Ok)
        return refusal;
    if (GetMaxHeroLv() < catalog->levelNeeded)
        return LevelTooLow;
    if (GetVipLv() < catalog->vipLevelNeeded)
        return VipTooLow;
    if (GetRealMoney() < catalog->crystalPrice)
        return CrystalShort;
    if (getPayEverMark(catalog->everMark) || getPayDayMark(catalog->dayMark) || getPayWeekMark(catalog->weekMark))
        return AlreadyBought;
    return getFriendCount() < catalog->friendsNeeded ? TooFewFriends : Ok;
}

eSTORE_MARKET_BUY_RESULT Player::checkBuyMonthCard(int catalogId) const
{
    const auto* pack = packOf(TABLES::SalesCatalog::find(catalogId));
    if (!pack)
        return NoSetting;
    // With 2 days left, the same card can be bought again, while a card with other crystals gives
    // AlreadyBought until no day is left.
    const int daysAllowed = m_pay.monthCardCrystals == pack->monthCardCrystals ? kRenewalDays : 0;
    return m_pay.monthCardDays > daysAllowed ? AlreadyBought : Ok;
}

eSTORE_MARKET_BUY_RESULT Player::resultStoreMarketBuy(int catalogId, int, int extraCrystals)
{
    const auto* catalog = TABLES::SalesCatalog::find(catalogId);
    const auto* pack = packOf(catalog);
    if (!pack)
        return NoSetting;
    const PointLog log{PointLogEventId::StorePack, catalogId};
    // The price is the one condition that can still stop the purchase here, so it is taken before
    // any limit is touched.
    if (catalog->crystalPrice != 0 && !DelRealMoney(catalog->crystalPrice, log))
        return CrystalShort;

    // A false result holds back the card, buffers, items and pack crystals. The VIP points and
    // extraCrystals are still paid, and the result is still Ok.
    const bool granted = useUpPackLimits(*catalog);
    if (pack->vipPoints != 0)
        AddItem(kVipPointItem, pack->vipPoints, log);

    uint32_t crystals = saturate<uint32_t>(extraCrystals);
    if (granted) {
        if (pack->monthCardCrystals != 0)
            startMonthCard(*pack);
        extendBuffers(*pack);
        for (const auto& entry : pack->items) {
            // Item 0 marks an unused slot in the pack.
            if (entry.item != 0)
                addMail(entry.item, entry.count, kPackMailWord, log);
        }
        crystals += pack->crystals;
    }
    // Unlike the items, the crystals are booked under the reason alone.
    addCrystalMail(crystals, kPackMailWord, PointLogEventId::StorePack);
    return Ok;
}

// Every limit is used up, even when another of them already withholds the contents. A limit that is already used
// withholds them and is left as it was.
bool Player::useUpPackLimits(const TSalesCatalogType& catalog)
{
    bool granted = true;
    // Takes the state of one limit and the action that uses it up. The action runs only for an
    // unspent limit, and one spent limit is enough to withhold the contents.
    const auto useUp = [&granted](bool spent, const auto& spend) {
        if (spent)
            granted = false;
        else
            spend();
    };
    useUp(getPayEverMark(catalog.everMark), [&] { setPayEverMark(catalog.everMark, true, true); });
    useUp(getPayDayMark(catalog.dayMark), [&] { setPayDayMark(catalog.dayMark, true, true); });
    useUp(getPayWeekMark(catalog.weekMark), [&] { setPayWeekMark(catalog.weekMark, true, true); });
    // Having too few friends withholds the contents too, but there is nothing here to use up.
    if (getFriendCount() < catalog.friendsNeeded)
        granted = false;

    // A summon time of 0 or below means that the offer is gone, so writing 0 is what uses it up.
    // checkOfferWindows reads the same fields.
    if (catalog.giftHero == kWhiteHeroId)
        useUp(m_pay.whiteHeroSummonTime <= 0, [&] { setWhiteHeroSummonTime(0, true); });
    else if (catalog.giftHero != 0 && catalog.giftHero == m_leadHeroId)
        useUp(m_pay.leadHeroSummonTime <= 0, [&] { setVHoniroHeroSummonTime(0, true); });
    if (catalog.summonGift != 0)
        useUp(getPayHeroSummonTime(catalog.summonGift) <= 0,
              [&] { setPayHeroSummonTime(catalog.summonGift, 0, true); });
    return granted;
}

void Player::startMonthCard(const TSalesPackType& pack)
{
    if (pack.monthCardVipPoints != 0)
        setMonthCardVipPT(pack.monthCardVipPoints, true);

    // When today has had no card crystals yet, it becomes the new card's first day.
    const bool startsToday = m_pay.claimableCrystals == 0 && !getHaveGetCardRealMoney();
    // Today's share is paid through claimableCrystals, so it is not counted again among the days:
    // a 30-day card that starts today adds 29.
    const auto days = saturate<uint8_t>(pack.monthCardDays - (startsToday ? 1 : 0));
    if (m_pay.monthCardDays > 0 && m_pay.monthCardCrystals != pack.monthCardCrystals) {
        setMonthCardDay(days, true);
    } else {
        setMonthCardAdd(pack.monthCardCrystals, true);
        addMonthCardDay(days, true);
    }
    if (startsToday)
        setMonthCardGive(m_pay.monthCardCrystals, true);
}

void Player::extendBuffers(const TSalesPackType& pack)
{
    const auto extend = [this](LeI64& end, int64_t count, int unitSeconds) {
        if (count == 0)
            return;
        // Extends from the current end if that is still ahead, otherwise from now. A buffer with 2
        // days left that gains 7 ends in 9 days; an expired one ends in 7.
        end = laterBy(std::max(GetLocalGameTimeT(), end.get()), count * unitSeconds);
        addUpdateData(ePlayerUpdateKind::Pay);
    };
    extend(m_pay.goddessBufferEnd, pack.goddessDays, kSecondsPerDay);
    extend(m_pay.odinBufferEnd, pack.odinDays, kSecondsPerDay);
    extend(m_pay.raidBonusBufferEnd, pack.raidBonusHours, kSecondsPerHour);
    extend(m_pay.addBattleBufferEnd, pack.addedBattleHours, kSecondsPerHour);
}
