/*
 * Pins down what a player's purchases do in the shops and in the crystal store. The fixtures fill
 * table records and give the player a known balance; a test then changes a record or a balance,
 * asks a check method for its verdict or lets a result method carry the purchase out, and reads
 * back balances, item counts, mail and pay data. The result methods for packs do not wait for a
 * check to agree, and some tests use this to buy what the check refuses. Log, mail and update
 * handlers capture nothing, so they write to static locals that the test clears first.
 */
#include "data/Packed.h"
#include "tests/data/player/PlayerFixture.h"

using testing::ElementsAre;

namespace {

using Shop = eSHOP_TYPE_ENUM;
using Purchase = eSHOP_BUY_ITEM_ENUM;
using Refresh = eSHOP_REFRESH_ENUM;
using RefreshKind = eSHOP_REFRESH_KIND_ENUM;
using Market = eSTORE_MARKET_BUY_RESULT;

// Refreshes cost 10, 20 ... 100 crystals, visits last an hour, and every shop offers goods 1 in its first slot.
class Shops : public PlayerFixture {
protected:
    Shops()
    {
        for (int type = 0; type < kShopKindCount; ++type) {
            // A shop's record id is its type plus one, so type 0 reads record 1.
            auto& rules = tables.add<TABLES::ShopAll>(type + 1);
            // A counter of its own for each shop keeps the refreshes of one from raising the price
            // in another.
            rules.refreshCounter = 100 + type;
            // Currency 2 makes a refresh cost crystals, while 1 makes it cost game money.
            rules.refreshCurrency = 2;
            rules.openMinutes = 60;
            for (int i = 0; i < 10; ++i)
                rules.refreshPrices[i] = 10 * (i + 1);
            player.SetShopTypeData(stocked(Shop{type}));
        }
        // Item 5 is what the goods deliver. It starts at zero, so its count is exactly what was
        // bought.
        stock(5, 0);
        player.SetShopOpenTime(timeAt(0));
    }

    static ShopDataProtocolType stocked(Shop shop) { return {static_cast<u8>(shop), {{{1, 0}}}}; }
    // Goods 1 deliver two of item 5 for 30 of the given currency.
    static TABLES::ShopGoods goodsFor(u8 currency) { return {1, 0, 5, 2, currency, 30}; }
};

TEST_F(Shops, SellASlotOnceInTheCurrencyOfItsGoods)
{
    // Indexed by currency minus one, so the setters must stay in the order of the currency numbers
    // 1 to 5.
    const std::function<void(Player&, uint32_t)> setBalance[] = {&Player::SetGameMoney, &Player::SetRealMoney,
                                                                 &Player::SetPVPMoney, &Player::SetExpeditionMoney,
                                                                 &Player::SetFriendMoney};
    for (u8 currency = 1; currency <= 5; ++currency) {
        tables.add<TABLES::ShopSpriggan>(1) = goodsFor(currency);
        // Fresh stock removes the sold mark that the previous currency left on slot 1.
        player.SetShopTypeData(stocked(Shop::Gnome));
        // 59 pays the price of 30 once and leaves 29, one short of a second purchase.
        setBalance[currency - 1](player, 59);
        EXPECT_EQ(player.GnomeShopBuyItemResult(1, 1), Purchase::Ok);
        EXPECT_EQ(player.GnomeShopBuyItemCheck(1, 1), Purchase::SoldOut);
        // Slot 12 is unsold and within this shop's size, so the money decides. The shortage
        // results follow the currencies: currency 1 gives 5 and currency 5 gives 9. The check does
        // not compare the goods with the slot, which does not hold goods 1.
        EXPECT_EQ(player.GnomeShopBuyItemCheck(12, 1), Purchase{4 + currency});
    }
    EXPECT_EQ(player.GetItemCount(5), 10);
    // The purchase does compare the goods with the slot, and does so before the balance: the 29
    // friend money left would not pay either.
    EXPECT_EQ(player.GnomeShopBuyItemResult(2, 1), Purchase::WrongGoods);
}

TEST_F(Shops, DifferInSizeAndInWhatAFailedPurchaseLeaves)
{
    tables.add<TABLES::ShopPeak>(1) = goodsFor(1);
    tables.add<TABLES::ShopPvp>(1) = goodsFor(3);
    // Slot 12 exists in the gnome shop, but here 7 is already past the end.
    EXPECT_EQ(player.CommonShopBuyItemCheck(7, 1), Purchase::BadSlot);
    EXPECT_EQ(player.CommonShopBuyItemResult(1, 1), Purchase::GameMoneyShort);
    EXPECT_EQ(player.PVPShopBuyItemResult(1, 1), Purchase::PvpMoneyShort);
    // The purchase that failed for lack of money has used up the common slot, while the PVP slot
    // below stays on offer.
    EXPECT_EQ(player.CommonShopBuyItemCheck(1, 1), Purchase::SoldOut);
    EXPECT_EQ(player.PVPShopBuyItemCheck(1, 1), Purchase::PvpMoneyShort);
}

TEST_F(Shops, LogThePriceUnderTheirTypeAndTheGoodsAsAPurchase)
{
    static std::vector<PointChange> logged;
    logged.clear();
    Player::AddPointLogHandler = [](const PointChange& change) { logged.push_back(change); };
    tables.add<TABLES::ShopAir>(1) = goodsFor(2);
    // Exactly the price, so a balance equal to the price is enough.
    player.SetRealMoney(30);
    ASSERT_EQ(player.BlackShopBuyItemResult(1, 1), Purchase::Ok);

    ASSERT_EQ(logged.size(), 2u);
    EXPECT_FALSE(logged[0].added);
    EXPECT_EQ(logged[0].kind, PointKind::Crystals);
    EXPECT_EQ(logged[0].log.reason, PointLogEventId::ShopBuy);
    // The price is logged ahead of the goods and carries the shop's type as its extra, while the
    // goods carry 0.
    EXPECT_EQ(logged[0].log.extra1, 2);
    EXPECT_TRUE(logged[1].added);
    EXPECT_EQ(logged[1].kind, PointKind::Item);
    EXPECT_EQ(logged[1].itemId, 5);
    EXPECT_EQ(logged[1].log.reason, PointLogEventId::ShopBuy);
    EXPECT_EQ(logged[1].log.extra1, 0);
}

TEST_F(Shops, OfSoulStonesTakesTheStoneThatTheSlotNames)
{
    // Goods 1 deliver two of item 5 for eight stones. The kind of stone is not stated here but
    // comes from the slot's currency.
    tables.add<TABLES::ShopSoulStone>(1) = {1, 5, 2, 8};
    tables.add<TABLES::ShopSoulStoneCurrency>(3).item = 6;
    // The first slot names currency record 3, which names item 6, so item 6 is spent.
    player.SetShopCurrency({0, {3}});
    stock(6, 7);
    EXPECT_EQ(player.SoulStoneShopBuyItemCheck(1, 1), Purchase::SoulStoneShort);
    player.SetItemCount(6, 9);
    // Slots count from one, so 0 is refused just like a number past the end.
    EXPECT_EQ(player.SoulStoneShopBuyItemResult(0, 1), Purchase::BadSlot);
    EXPECT_EQ(player.SoulStoneShopBuyItemResult(200, 1), Purchase::BadSlot);
    EXPECT_EQ(player.SoulStoneShopBuyItemResult(1, 1), Purchase::Ok);
    EXPECT_EQ(player.GetItemCount(5), 2);
    // Nine stones less the price of eight.
    EXPECT_EQ(player.GetItemCount(6), 1);
}

TEST_F(Shops, ChargeMoreForEachRefreshUpToTheTenth)
{
    // The first ten refreshes cost 10 + 20 + ... + 100 = 550 and the eleventh costs 100 again. The
    // 99 left over is one short of a twelfth.
    player.SetRealMoney(550 + 100 + 99);
    for (int refresh = 1; refresh <= 11; ++refresh)
        EXPECT_EQ(player.ShopRefreshResult(RefreshKind::Crystals, stocked(Shop::Friend)), Refresh::Ok);
    EXPECT_EQ(player.GetRealMoney(), 99u);
    EXPECT_EQ(player.ShopRefreshCheck(RefreshKind::Crystals, Shop::Friend), Refresh::CrystalShort);
    EXPECT_EQ(player.ShopRefreshCheck(RefreshKind::GameMoney, Shop::Friend), Refresh::WrongKind);
    // Record 1 belongs to the Peak shop, whose refreshes now cost game money. The kind is accepted
    // there, so the verdict moves on to the balance.
    tables.add<TABLES::ShopAll>(1).refreshCurrency = 1;
    EXPECT_EQ(player.ShopRefreshCheck(RefreshKind::GameMoney, Shop::Peak), Refresh::GameMoneyShort);
}

TEST_F(Shops, RestockEverySixHoursAndSellNoRefreshJustBefore)
{
    player.SetRealMoney(100);
    // One minute short of six hours, which are 21600 seconds.
    pass(21540);
    player.ShopRefreshResult(RefreshKind::Timed, stocked(Shop::Peak));
    EXPECT_EQ(player.ShopRefreshCheck(RefreshKind::Crystals, Shop::Friend), Refresh::Ok);
    // With a full minute left a crystal refresh is still sold. One update later the countdown is
    // below sixty seconds and the refresh is refused.
    model.gameUpdatePerSecond();
    EXPECT_EQ(player.ShopRefreshCheck(RefreshKind::Crystals, Shop::Friend), Refresh::AboutToRefresh);
    pass(60);
    player.ShopRefreshResult(RefreshKind::Timed, stocked(Shop::Peak));
    // The new period starts in full at the six-hour mark: the open time moves there and the
    // countdown is back at 21600.
    EXPECT_EQ(player.GetShopCloseSecTime(), 21600);
    EXPECT_EQ(player.GetShopOpenTime(), timeAt(21600));
    EXPECT_EQ(player.GetRealMoney(), 100u);
}

TEST_F(Shops, OpenByVisitVipLevelOrPlayerLevel)
{
    // A visit lasts 3600 seconds, so this one has a single second left once the close time is
    // worked out from the open time.
    player.SetGnomeShopOpenTime(timeAt(-3599));
    player.SystemSetGnomeShopCloseTime();
    EXPECT_EQ(player.ShopRefreshCheck(RefreshKind::Timed, Shop::Gnome), Refresh::Ok);
    model.gameUpdatePerSecond();
    model.gameUpdatePerSecond();
    EXPECT_EQ(player.ShopRefreshCheck(RefreshKind::Timed, Shop::Gnome), Refresh::Closed);
    // The VIP right opens the shop although the visit itself is over.
    vip.keepsGnomeShopOpen = 1;
    EXPECT_EQ(player.ShopRefreshCheck(RefreshKind::Timed, Shop::Gnome), Refresh::Ok);
    // Level 10 is enough for the arena shop but not for the crusade shop.
    player.SetLv(10);
    EXPECT_EQ(player.ShopRefreshCheck(RefreshKind::Timed, Shop::Arena), Refresh::Ok);
    EXPECT_EQ(player.ShopRefreshCheck(RefreshKind::Timed, Shop::Crusade), Refresh::LevelTooLow);
}

// Entry 7 sells pack 1 for 100 crystals to a player who has 1000. The pack starts empty, so a test
// fills in just the contents it is about.
class StorePacks : public PlayerFixture {
protected:
    StorePacks()
    {
        entry.pack = 1;
        entry.crystalPrice = 100;
        player.SetRealMoney(1000);
        // Item 1161 counts the VIP points, and starting at zero makes its count the points
        // granted.
        stock(1161, 0);
    }

    // References into the tables, so a change made in a test counts from the next call on. They
    // are set before the constructor body, which already uses the entry.
    TABLES::TSalesCatalogType& entry = tables.add<TABLES::SalesCatalog>(7);
    TABLES::TSalesPackType& pack = tables.add<TABLES::SalesPack>(1);
};

TEST_F(StorePacks, SoldOnceGrantOnlyVipPointsTheSecondTime)
{
    // The mark under which the player's data remembers, for good, that this entry was bought.
    entry.everMark = 40;
    pack.vipPoints = 5;
    pack.crystals = 300;
    pack.bonusCrystals = 30;
    pack.items[3] = {9, 2};
    // As the purchase reply passes them: the pack's crystals, then its bonus as the extra.
    EXPECT_EQ(player.checkStroeMarketBuy(7), Market::Ok);
    player.resultStoreMarketBuy(7, pack.crystals, pack.bonusCrystals);
    EXPECT_EQ(player.checkStroeMarketBuy(7), Market::AlreadyBought);
    // Bought again although the check has just refused it. The price is charged once more, which
    // brings 1000 down to 800, and the five VIP points are granted again.
    player.resultStoreMarketBuy(7, pack.crystals, pack.bonusCrystals);

    EXPECT_EQ(player.GetRealMoney(), 800u);
    EXPECT_EQ(player.GetItemCount(1161), 10);
    // The contents and the pack's own crystals come once; the extra comes with every purchase.
    EXPECT_THAT(sentMail, ElementsAre(SentMail(9, 2), SentMail(1087, 330), SentMail(1087, 30)));
}

TEST(StorePackRecords, NameTheirPackInTwoBytesAheadOfTheWeekdays)
{
    // The array is exactly one record long. The two-byte pack number sits at the odd offset 19, so
    // padding inserted to align it would shift it and everything behind it.
    std::array<u8, sizeof(TABLES::TSalesCatalogType)> bytes{};
    // The low byte comes first: 0x2C is 44, and 1 * 256 + 44 = 300.
    bytes[19] = 0x2C; // pack 300
    bytes[20] = 0x01;
    bytes[21] = 1; // Monday
    bytes[27] = 1; // Sunday
    bytes[28] = 12;
    const auto entry = readRecord<TABLES::TSalesCatalogType>(bytes);
    EXPECT_EQ(entry.pack, 300);
    EXPECT_THAT(entry.weekdays, ElementsAre(1, 0, 0, 0, 0, 0, 1));
    EXPECT_EQ(entry.levelNeeded, 12);
}

TEST(StorePackRecords, HoldTheMonthCardsDaysInOneByte)
{
    std::array<u8, sizeof(TABLES::TSalesPackType)> bytes{};
    bytes[9] = 120; // crystals a day
    bytes[11] = 30;
    // If the days were read as two bytes, this one would turn 30 into 7 * 256 + 30 = 1822.
    bytes[12] = 7; // no part of the days
    bytes[13] = 6;
    const auto pack = readRecord<TABLES::TSalesPackType>(bytes);
    EXPECT_EQ(pack.monthCardCrystals, 120);
    EXPECT_EQ(pack.monthCardDays, 30);
    EXPECT_EQ(pack.monthCardVipPoints, 6);
}

TEST_F(StorePacks, NameTheirFirstUnmetRequirement)
{
    // Listed in reverse order of testing. Each change adds an unmet requirement that is tested
    // before those above it, so its result hides theirs.
    const std::pair<std::function<void()>, Market> lastTestedFirst[] = {
        {[&] { entry.friendsNeeded = 1; }, Market::TooFewFriends},
        {[&] { entry.crystalPrice = 1001; }, Market::CrystalShort},
        {[&] { entry.vipLevelNeeded = 1; }, Market::VipTooLow},
        {[&] { entry.levelNeeded = 16; }, Market::LevelTooLow},
        {[&] { entry.weekdays[2] = 1; }, Market::LevelTooLow},
        {[&] { entry.giftHero = 3; }, Market::HeroNotOwned},
        {[&] { recruit(3); }, Market::NotLeadHero},
        {[&] { entry.weekdays = {1, 1, 0, 1, 1, 1, 1}; }, Market::NotOnSale},
        {[&] { entry.prerequisiteMark = 2; }, Market::PrerequisiteMissing},
        {[&] { entry.pack = 2; }, Market::NoSetting},
    };
    for (const auto& [change, result] : lastTestedFirst) {
        // Changes are not undone, so the order of the list matters. The lines on weekday 2 show
        // this: opening that day, which is today, leaves the level as the verdict, and closing it
        // later overrides even the hero.
        change();
        EXPECT_EQ(player.checkStroeMarketBuy(7), result);
    }
}

TEST_F(StorePacks, OfASummonOfferLastTheirWindowOrUntilBought)
{
    entry.summonGift = 2;
    // Unit 2 counts hours, so the window is 3 * 3600 seconds long.
    entry.windowUnit = 2;
    entry.windowLength = 3;
    // One second past the window is too late, while an age of exactly three hours still counts.
    player.setPayHeroSummonTime(2, kStart - 3 * 3600 - 1);
    EXPECT_EQ(player.checkStroeMarketBuy(7), Market::NotOnSale);
    player.setPayHeroSummonTime(2, kStart - 3 * 3600);
    EXPECT_EQ(player.checkStroeMarketBuy(7), Market::Ok);
    player.resultStoreMarketBuy(7, 0, 0);
    // The purchase closes the summon offer, although its window has not run out by time.
    EXPECT_EQ(player.checkStroeMarketBuy(7), Market::NotOnSale);
}

TEST_F(StorePacks, OfAMonthCardCountTheFirstDayAndPayOnceADay)
{
    pack.monthCardCrystals = 120;
    pack.monthCardDays = 30;
    pack.monthCardVipPoints = 6;
    EXPECT_EQ(player.checkGetMonthCardAdd(), MonthCardResult::NoCard);
    player.resultStoreMarketBuy(7, 0, 0);
    // The day of purchase uses up the first of the 30 days.
    EXPECT_EQ(player.payData().monthCardDays, 29);
    EXPECT_EQ(player.handlGetMonthCardAdd(), MonthCardResult::Ok);
    EXPECT_EQ(player.handlGetMonthCardAdd(), MonthCardResult::TakenToday);
    // 1000 less the price of 100 plus one daily payment of 120; the second claim adds nothing.
    EXPECT_EQ(player.GetRealMoney(), 1020u);
    EXPECT_EQ(player.GetItemCount(1161), 6);

    EXPECT_EQ(player.checkStroeMarketBuy(7), Market::StillRunning);
    // With three days left the card may be renewed. The 30 new days are added whole, giving 33,
    // because no first day is taken off a running card.
    player.setMonthCardDay(3);
    EXPECT_EQ(player.checkBuyMonthCard(7), Market::Ok);
    player.resultStoreMarketBuy(7, 0, 0);
    EXPECT_EQ(player.payData().monthCardDays, 33);

    // One day left would allow a renewal, so the refusals below come from the daily amount: the
    // pack now pays 200 while the running card pays 120. The two checks name that refusal
    // differently.
    player.setMonthCardDay(1);
    pack.monthCardCrystals = 200;
    EXPECT_EQ(player.checkStroeMarketBuy(7), Market::OtherCardRunning);
    EXPECT_EQ(player.checkBuyMonthCard(7), Market::AlreadyBought);
}

TEST_F(StorePacks, OfAnOfferGrantOnlyWhileItIsOpenAndLeaveAClosedOneAsItWas)
{
    pack.items[0] = {9, 1};
    entry.giftHero = 42;
    entry.summonGift = 3;
    struct Case {
        int64_t heroOffer, slotOffer;
        bool granted;
        int64_t heroAfter, slotAfter;
    };
    // An offer is open when its time is above zero. The contents need both the hero's offer and
    // the slot's to be open, but an open one is closed to 0 even if the other was not, and a
    // negative time stays as it was.
    const Case cases[] = {
        {kStart, kStart, true, 0, 0},
        {-5, kStart, false, -5, 0},
        {kStart, -1, false, 0, -1},
        {0, 0, false, 0, 0},
    };
    for (const auto& [heroOffer, slotOffer, granted, heroAfter, slotAfter] : cases) {
        sentMail.clear();
        player.setWhiteHeroSummonTime(heroOffer);
        player.setPayHeroSummonTime(3, slotOffer);
        // Ok comes back even when nothing is granted, so the mail has to tell the cases apart.
        EXPECT_EQ(player.resultStoreMarketBuy(7, 0, 0), Market::Ok);
        EXPECT_EQ(sentMail.size(), granted ? 1u : 0u) << heroOffer << " " << slotOffer;
        EXPECT_EQ(player.payData().whiteHeroSummonTime, heroAfter);
        EXPECT_EQ(player.getPayHeroSummonTime(3), slotAfter);
    }
}

TEST_F(StorePacks, ReportOnlyTheLimitsThatTheyUseUp)
{
    static int payReports;
    payReports = 0;
    Player::AddPlayerUpdateHandle = [](ePlayerUpdateKind kind, ePlayerUpdateKind, int64_t, int64_t) {
        payReports += kind == ePlayerUpdateKind::Pay;
    };
    // Without a price or contents, the two marks are what the purchase has to record.
    entry.crystalPrice = 0;
    entry.everMark = 3;
    entry.dayMark = 4;
    player.resultStoreMarketBuy(7, 0, 0);
    // One pay report for each mark that was newly set. The second purchase finds both set and
    // reports nothing.
    EXPECT_EQ(payReports, 2);
    player.resultStoreMarketBuy(7, 0, 0);
    EXPECT_EQ(payReports, 2);
}

TEST_F(StorePacks, OfAMonthCardReportThePlayerAndThePayDataWhenClaimed)
{
    static std::vector<ePlayerUpdateKind> reported;
    reported.clear();
    // A running card is set up directly, before this test's handler is installed, so the list
    // holds the claim's reports and not the setup's.
    player.setMonthCardGive(120);
    Player::AddPlayerUpdateHandle = [](ePlayerUpdateKind kind, ePlayerUpdateKind, int64_t, int64_t) {
        reported.push_back(kind);
    };
    EXPECT_EQ(player.handlGetMonthCardAdd(), MonthCardResult::Ok);
    EXPECT_THAT(reported, ElementsAre(ePlayerUpdateKind::Player, ePlayerUpdateKind::Pay));
}

TEST_F(StorePacks, MailTheirItemsUnderTheirEntryAndTheirCrystalsUnderTheirReasonAlone)
{
    static std::vector<std::tuple<int, PointLogEventId, int>> logged; // item, reason, first extra
    logged.clear();
    Player::AddMailHandle = [](const PlayerMail& mail) {
        logged.emplace_back(mail.itemId, mail.log.reason, mail.log.extra1);
    };
    pack.items[0] = {9, 1};
    pack.crystals = 50;
    // The item's mail carries the entry id 7 as its first extra, while the crystals' mail carries
    // 0.
    player.resultStoreMarketBuy(7, 0, 0);
    EXPECT_THAT(logged, ElementsAre(std::tuple{9, PointLogEventId::StorePack, 7},
                                    std::tuple{1087, PointLogEventId::StorePack, 0}));
}

TEST_F(StorePacks, ExtendABufferFromItsEndOrFromNow)
{
    pack.goddessDays = 3;
    pack.raidBonusHours = 2;
    // One day of the goddess buffer is left, so three more days end four days from now. The raid
    // buffer is not running and counts its two hours from now.
    player.setGoddnessBufferTime(kStart + 86400);
    player.resultStoreMarketBuy(7, 0, 0);
    EXPECT_EQ(player.payData().goddessBufferEnd, kStart + 4 * 86400);
    EXPECT_EQ(player.payData().raidBonusBufferEnd, kStart + 7200);
    EXPECT_EQ(player.payData().odinBufferEnd, 0);
    EXPECT_EQ(player.checkStroeMarketBuy(7), Market::StillRunning);
}

TEST_F(StorePacks, MailLargeSumsOfCrystalsWithoutLoss)
{
    // A mail holds at most 65535 pieces, so a larger sum goes out in crystal items worth 10, 100
    // or 1000, with the rest in single crystals. 70001 becomes 7000 tens and 1.
    player.addCrystalMail(70001, 554);
    // In tens this would still be 70002 pieces, so it goes out as 7000 hundreds and 20.
    player.addCrystalMail(700020, 554);
    // Even in thousands this is 65536 pieces, one too many. The count stops at 65535 and the
    // missing thousand follows as single crystals.
    player.addCrystalMail(65536000, 554);
    EXPECT_THAT(sentMail, ElementsAre(SentMail(1088, 7000), SentMail(1087, 1), SentMail(1089, 7000), SentMail(1087, 20),
                                      SentMail(1090, 65535), SentMail(1087, 1000)));
}

} // namespace
