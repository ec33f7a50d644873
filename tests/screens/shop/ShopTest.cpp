#include "data/player/Player.h"
#include "data/rules/CommonValue.h"
#include "data/time/GameTime.h"
#include "engine/base/Clock.h"
#include "engine/base/Json.h"
#include "engine/text/BitmapLabel.h"
#include "engine/text/Font.h"
#include "engine/widgets/BitmapText.h"
#include "engine/widgets/Text.h"
#include "replies/Replies.h"
#include "screens/hero/detail/CUIHeroInfo.h"
#include "screens/missions/poster/CUIEventPoster.h"
#include "screens/shop/exchange/CUIBuyGameMoney.h"
#include "screens/shop/market/CUIMarket.h"
#include "screens/shop/market/CUIMarketInfo.h"
#include "screens/shop/market/MarketCatalog.h"
#include "screens/shop/market/UIMarket.h"
#include "screens/shop/vip/CUIVip.h"
#include "screens/shop/vip/CUIVipInfo.h"
#include "screens/shop/vip/VipLevels.h"
#include "session/frames/ShopFrames.h"
#include "tests/ui/PackedUi.h"
#include "ui/dialogs/CUIMessageBox.h"
#include "ui/resources/AccountFile.h"

#include <filesystem>

using testing::ElementsAre;
using uicontroler::CUIBuyGameMoney;
using uicontroler::CUIBuyGameMoneyOtherInfo;
using uicontroler::CUIMarket;

namespace {

enum Kind {
    kWeekGift = 1,
    kOneOff = 2,
    kHeroGift = 3,
    kSummonGift = 4,
    kMonthCard = 5,
    kBuffPack = 6,
    kGoldHand = 9,
    kFriendOffer = 10
};

class Shop : public UiTest {
protected:
    Shop()
    {
        // Offer windows and weekdays are read off the clock, which must not tick between a test's steps.
        engine::clock::set(ConvertGlobalTimeToTimeT(GlobalTime::of(25, 6, 11, 12)) * 1000);
        enterTown();
        // A table that holds only id 0 has no index.
        tables.add<TABLES::VIP>(0).exchangesPerDay = 2;
        tables.add<TABLES::VIP>(1).exchangesPerDay = 4;
        player().SetRealMoney(1000);
    }
    ~Shop() override
    {
        engine::clock::followSystem();
        CUIMarket::destroyInstance();
        CUIBuyGameMoney::destroyInstance();
        CUIBuyGameMoneyOtherInfo::destroyInstance();
        uicontroler::CUIHeroInfo::destroyInstance();
    }

    static Player& player() { return GameObjs::player(); }

    TABLES::TSalesCatalogType& entry(int id, int kind, int price = 0)
    {
        auto& record = tables.add<TABLES::SalesCatalog>(id);
        record.kind = static_cast<std::uint8_t>(kind);
        record.crystalPrice = static_cast<std::uint16_t>(price);
        record.pack = static_cast<std::uint16_t>(id);
        tables.add<TABLES::SalesPack>(id);
        return record;
    }
    TABLES::TSalesPackType& pack(int id) { return tables.add<TABLES::SalesPack>(id); }
};

/// As the reply table hands it over: the command that awaits it ends first.
void answer(const MarketBuyReply& reply)
{
    GameLogic::Instance().RecvCommand("RespMarketBuy");
    RespMarketBuy(reply);
}

std::vector<int> listedIds()
{
    std::vector<int> ids;
    for (const ShopItem& item : market::getAllShopItem())
        ids.push_back(item.id);
    return ids;
}

ShopItem listed(int id)
{
    for (const ShopItem& item : market::getAllShopItem())
        if (item.id == id)
            return item;
    ADD_FAILURE() << "entry " << id << " is not listed";
    return {};
}

} // namespace

TEST_F(Shop, TheMarketListsWhatMayBeBoughtAndGreysWhatMustWait)
{
    entry(1, kWeekGift);
    entry(2, kFriendOffer).dayMark = 1;
    entry(3, kFriendOffer, 50).dayMark = 2;
    entry(4, kMonthCard);
    pack(4).monthCardCrystals = 100;
    entry(5, kMonthCard);
    pack(5).monthCardCrystals = 200;
    entry(6, kGoldHand).levelNeeded = 10;
    entry(7, kBuffPack);
    pack(7).goddessDays = 7;
    entry(8, kOneOff).storeOnly = 1;
    entry(9, kOneOff).everMark = 1;
    tables.add<TABLES::SalesCatalog>(10).kind = kOneOff; // its pack is missing

    player().setPayDayMark(1, true);
    player().setPayDayMark(2, true);
    player().setPayEverMark(1, true);
    player().setMonthCardAdd(100);
    player().setMonthCardDay(3);
    player().setGoddnessBufferTime(GetLocalGameTimeT() + 5 * kSecondsPerDay + 100);
    player().SetLv(5);

    // A free friend offer stays after today's purchase; a priced one, a bought one-off and a store entry do not.
    EXPECT_THAT(listedIds(), ElementsAre(2, 4, 5, 6, 7));
    EXPECT_EQ(listed(4).value, 3); // the current card may be renewed three days before it ends
    EXPECT_FALSE(listed(4).greyed);
    EXPECT_EQ(listed(5).value, 0); // another card while one runs
    EXPECT_TRUE(listed(5).greyed);
    EXPECT_TRUE(listed(6).greyed); // below its level
    EXPECT_EQ(listed(6).maxCount, 2);
    EXPECT_EQ(listed(7).value, 5);
    EXPECT_TRUE(listed(7).greyed);

    player().setMonthCardDay(4);
    player().SetLv(10);
    EXPECT_TRUE(listed(4).greyed);
    EXPECT_FALSE(listed(6).greyed);
    player().SetTodayGemChangedGameMoneyTime(2);
    EXPECT_TRUE(listed(6).greyed); // the day's uses are spent
    EXPECT_EQ(listed(6).usedCount, 2);
}

TEST_F(Shop, AnOfferWaitingForItsAnswerIsNotAskedForAgain)
{
    entry(1, kOneOff, 100).everMark = 1;
    entry(2, kMonthCard, 300);
    pack(2).monthCardCrystals = 100;
    CUIMarket& market = *CUIMarket::getInstance();

    // The purchase waits for its handler, even once its command is over.
    market.buyShopItem(1);
    GameLogic::Instance().RecvCommand("RespMarketBuy");
    market.buyShopItem(1);
    EXPECT_EQ(GameLogic::Instance().pendingCommandCount(), 0u);
    // A month card is checked by its own rule, and is not held back.
    market.buyShopItem(2);
    EXPECT_EQ(GameLogic::Instance().pendingCommandCount(), 1u);
    GameLogic::Instance().RecvCommand("RespMarketBuy");

    // A refusal ends the wait, and changes nothing in the model.
    RespMarketBuy({.result = static_cast<int>(eSTORE_MARKET_BUY_RESULT::CrystalShort), .catalogueId = 1});
    EXPECT_EQ(player().GetRealMoney(), 1000u);
    market.buyShopItem(1);
    EXPECT_EQ(GameLogic::Instance().pendingCommandCount(), 1u);

    answer({.result = 0, .catalogueId = 1});
    EXPECT_EQ(player().GetRealMoney(), 900u);
    EXPECT_EQ(player().checkStroeMarketBuy(1), eSTORE_MARKET_BUY_RESULT::AlreadyBought);
}

TEST_F(Shop, ASuccessForAPackThatIsNotInTheTablesChangesNothingAndEndsTheWait)
{
    entry(1, kOneOff, 100).everMark = 1;
    tables.add<TABLES::SalesCatalog>(2).pack = 77; // no such pack
    CUIMarket& market = *CUIMarket::getInstance();
    for (const int catalogueId : {2, 3}) { // a missing pack, a missing catalogue entry
        SCOPED_TRACE(catalogueId);
        market.buyShopItem(1);
        answer({.result = 0, .catalogueId = static_cast<u16>(catalogueId)});
        frames(1);
        EXPECT_EQ(player().GetRealMoney(), 1000u);
        EXPECT_FALSE(stack().getNowOpenUI()) << "nothing was bought to tell of";
        EXPECT_EQ(player().checkStroeMarketBuy(1), eSTORE_MARKET_BUY_RESULT::Ok);
    }
    // The market no longer waits: the offer can be asked for again.
    market.buyShopItem(1);
    EXPECT_EQ(GameLogic::Instance().pendingCommandCount(), 1u);
    answer({.result = 0, .catalogueId = 1});
    frames(1);
    EXPECT_EQ(player().GetRealMoney(), 900u);
    EXPECT_EQ(stack().getNowOpenUI(), cuimessage::CUIMessageBox::getInstance());
}

TEST_F(Shop, AWeeklyGiftPopsUpOnItsDaysOnceUntilTheReset)
{
    const int today = GetServerGlobalTime().weekday;
    auto& first = entry(1, kWeekGift);
    first.icon = 62;
    entry(2, kWeekGift).icon = 62;
    tables.add<TABLES::SalesCatalog>(2).weekdays.fill(1);
    entry(3, kWeekGift).icon = 60;
    tables.add<TABLES::SalesCatalog>(3).weekdays.fill(1);
    first.weekdays.fill(1);
    first.weekdays[today - 1] = 0;
    CUIMarket& market = *CUIMarket::getInstance();
    const market::AppearMarks marks;

    // The first gift of the place decides, even when it is not offered today.
    EXPECT_FALSE(market.checkShowWeekGift(62));
    EXPECT_FALSE(marks.isShown(2));

    first.weekdays[today - 1] = 1;
    EXPECT_TRUE(market.checkShowWeekGift(62));
    EXPECT_TRUE(marks.isShown(1));
    EXPECT_TRUE(market.checkShowWeekGift(62));
    EXPECT_TRUE(marks.isShown(2));
    EXPECT_FALSE(market.checkShowWeekGift(62));
    EXPECT_FALSE(marks.isShown(3));

    // The marks outlive the controller, and the reset clears those of the weekly gifts only.
    entry(4, kOneOff);
    market::AppearMarks().markShown(4);
    CUIMarket::destroyInstance();
    EXPECT_FALSE(CUIMarket::getInstance()->checkShowWeekGift(62));
    CUIMarket::getInstance()->resetWeekGiftRecord();
    EXPECT_FALSE(marks.isShown(1));
    EXPECT_TRUE(marks.isShown(4));
    EXPECT_TRUE(CUIMarket::getInstance()->checkShowWeekGift(62));
}

TEST_F(Shop, AGiftThatHasPoppedUpStaysShownUntilTheResetEvenWhenItsFileIsLost)
{
    auto& weekly = entry(1, kWeekGift);
    weekly.icon = 62;
    weekly.weekdays.fill(1);
    auto& summoned = entry(2, kSummonGift);
    summoned.summonGift = 1;
    summoned.windowUnit = 2; // hours
    summoned.windowLength = 3;
    player().setPayHeroSummonTime(1, GetLocalGameTimeT());
    CUIMarket& market = *CUIMarket::getInstance();
    ASSERT_TRUE(market.checkShowWeekGift(62));
    market.checkStarHeroSummonFlagDone();
    ASSERT_TRUE(market::AppearMarks().isShown(2));

    // The file comes back with every mark at "0", and neither gift pops up again nor marks the new file.
    std::filesystem::remove(AccountFile::pathOf(market::AppearMarks::kSuffix));
    EXPECT_FALSE(market.checkShowWeekGift(62));
    market.checkStarHeroSummonFlagDone();
    EXPECT_FALSE(market::AppearMarks().isShown(1));
    EXPECT_FALSE(market::AppearMarks().isShown(2));

    // The reset takes the marks from the file as it is then.
    market.resetWeekGiftRecord();
    EXPECT_TRUE(market.checkShowWeekGift(62));
}

TEST_F(Shop, AfterASummonTheGiftsWhoseWindowIsOpenPopUpOnce)
{
    constexpr int kHours = 2;
    const std::int64_t now = GetLocalGameTimeT();
    const auto gift = [this](int id, int kind, int hours) -> TABLES::TSalesCatalogType& {
        auto& record = entry(id, kind);
        record.windowUnit = kHours;
        record.windowLength = static_cast<std::uint16_t>(hours);
        return record;
    };
    gift(1, kSummonGift, 3).summonGift = 1;
    gift(2, kSummonGift, 1).summonGift = 2; // its window has closed
    gift(3, kHeroGift, 2).giftHero = market::kWhiteHero;
    gift(4, kHeroGift, 2).giftHero = market::kWhiteHero;
    tables.add<TABLES::SalesCatalog>(4).everMark = 1; // bought already
    player().setPayHeroSummonTime(1, now - 2 * kSecondsPerHour);
    player().setPayHeroSummonTime(2, now - 2 * kSecondsPerHour);
    player().setWhiteHeroSummonTime(now - kSecondsPerHour);
    player().setPayEverMark(1, true);
    uicontroler::CUIHeroInfo::getInstance()->setAfterSummonFlag(true);

    CUIMarket::getInstance()->checkStarHeroSummonFlagDone();
    const market::AppearMarks marks;
    EXPECT_TRUE(marks.isShown(1));
    EXPECT_FALSE(marks.isShown(2));
    EXPECT_TRUE(marks.isShown(3));
    EXPECT_FALSE(marks.isShown(4));
    EXPECT_FALSE(uicontroler::CUIHeroInfo::getInstance()->getAfterSummonOpenUI());
}

TEST_F(Shop, AFreshAppearFileHoldsEveryEntryAsNotShown)
{
    entry(7, kWeekGift);
    entry(9, kOneOff);
    const market::AppearMarks marks;
    AccountFile file(market::AppearMarks::kSuffix);
    EXPECT_EQ(file["7"].asString(), "0");
    EXPECT_EQ(file["9"].asString(), "0");
    EXPECT_EQ(file.entries().size(), 2u);
}

TEST_F(Shop, AnExchangeReachesTheModelWhetherOrNotItsPopupShows)
{
    player().SetGameMoney(500);
    player().SetTodayGemChangedGameMoneyTime(1);
    ASSERT_TRUE(CUIBuyGameMoney::getInstance()->ishide());

    MSG_BUYGAMEMONEY_GTOC refused{};
    refused.record.result = 1;
    refused.record.crystals = 20;
    RespBuyGameMoney(refused);
    EXPECT_EQ(player().GetRealMoney(), 1000u);
    EXPECT_EQ(player().exchangesToday(), 1);

    MSG_BUYGAMEMONEY_GTOC granted{};
    granted.record.crystals = 20;
    granted.record.multiplier = 2;
    granted.record.gameMoney = 10000;
    RespBuyGameMoney(granted);
    EXPECT_EQ(player().GetRealMoney(), 980u);
    EXPECT_EQ(player().GetGameMoney(), 10500u);
    EXPECT_EQ(player().exchangesToday(), 2);
}

TEST_F(Shop, TheExchangeHintTellsWhetherAHigherVipLevelAllowsMore)
{
    struct Case {
        int vipLevel;
        int today;
        int allowed;
        CUIBuyGameMoneyOtherInfo::EUIType hint;
    };
    using enum CUIBuyGameMoneyOtherInfo::EUIType;
    constexpr Case kCases[] = {
        {0, 1, 1, VipLevelUp},       // one left today
        {0, 2, 0, VipLevelUp},       // VIP 1 allows four
        {1, 4, 0, OutOfChangeCount}, // the highest level's allowance is spent
        {1, 6, 0, OutOfChangeCount}, // more than allowed, after a change of VIP level
    };
    for (const Case& test : kCases) {
        CUIBuyGameMoneyOtherInfo::destroyInstance();
        player().SetVipLv(static_cast<std::uint8_t>(test.vipLevel));
        player().SetTodayGemChangedGameMoneyTime(static_cast<std::uint8_t>(test.today));
        EXPECT_EQ(CUIBuyGameMoney::getInstance()->checkExchangeCondition(), test.allowed) << test.today;
        if (test.allowed == 0) {
            EXPECT_EQ(CUIBuyGameMoneyOtherInfo::getInstance()->type(), test.hint) << test.today;
        }
    }
}

TEST(VipLevels, TheLevelOfAnExpStopsAtTheTopLevel)
{
    TestTables tables;
    std::vector<TABLES::TVIPType> levels(16);
    for (int level = 0; level <= 15; ++level)
        levels[level] = {.id = static_cast<std::uint16_t>(level), .expToLeave = (level + 1) * 100u};
    tables.set<TABLES::VIP>(levels);
    constexpr std::pair<int, int> kCases[] = {{0, 0}, {99, 0}, {100, 1}, {1599, 15}, {1600, 15}, {90000, 15}};
    for (const auto& [exp, level] : kCases)
        EXPECT_EQ(vip::levelOf(exp), level) << exp;

    levels.erase(levels.begin() + 3); // a gap on the way
    tables.set<TABLES::VIP>(levels);
    EXPECT_EQ(vip::levelOf(250), 2);
    EXPECT_EQ(vip::levelOf(350), std::nullopt);

    EXPECT_EQ(vip::progressPercent(50, 0), 0);
    EXPECT_EQ(vip::progressPercent(150, 100), 100);
    EXPECT_EQ(vip::progressPercent(30, 120), 25);
}

TEST(VipLevels, ADownloadedFormatHasOnlyItsNumberFilled)
{
    constexpr std::pair<const char*, const char*> kCases[] = {
        {"%d Day(s) Left.", "7 Day(s) Left."},
        {"Daily %d Crystals, %d more", "Daily 7 Crystals, %d more"},
        {"%s %n %x then %d", "%s %n %x then 7"},
        {"No number", "No number"},
    };
    for (const auto& [format, shown] : kCases)
        EXPECT_EQ(vip::fillNumber(format, 7), shown);
}

TEST_F(Shop, ATimedShopOpensOnlyForAPlayerWhoseVipLevelDoesNotKeepItOpen)
{
    tables.add<TABLES::VIP>(1).keepsBlackShopOpen = 1;
    tables.commonValue(17, 1, static_cast<int>(CommonValueKind::PlayerLevel));
    player().SetLv(5);
    ShopOpenPush push{};
    push.shop = eSHOP_TYPE_ENUM::Black;
    push.openTime = GlobalTime::of(25, 6, 11, 9);
    const PendingNotices& notices = GameObjs::GetPlayerInfoMgr().pendingNotices();

    player().SetVipLv(1);
    RespShopOpen(push);
    EXPECT_FALSE(notices.blackShopOpened);
    EXPECT_EQ(player().GetBlackShopOpenTime().hour, 0);

    player().SetVipLv(0);
    RespShopOpen(push);
    EXPECT_TRUE(notices.blackShopOpened);
    EXPECT_EQ(player().GetBlackShopOpenTime().hour, 9);
    EXPECT_FALSE(notices.gnomeShopOpened);
}

namespace {

/// The exchange's popups on the sample's layouts, so that what they show can be read.
class ExchangePopup : public PackedUi {
protected:
    ExchangePopup()
    {
        tables.add<TABLES::VIP>(1).exchangesPerDay = 2;
        for (const int word : {3, 652, 653, 654, 655, 660})
            tables.word(word, "a word of the popup");
    }
    ~ExchangePopup() override { CUIBuyGameMoney::destroyInstance(); }
};

} // namespace

TEST_F(ExchangePopup, OpensOnlyOnceItsUnlockIsMet)
{
    CUIBuyGameMoney& exchange = *CUIBuyGameMoney::getInstance();
    // Without the record of its unlock nothing is read of it.
    tables.set<TABLES::CommonValue>({});
    EXPECT_FALSE(exchange.openUI());
    frames(1);
    EXPECT_TRUE(shown("Error!"));
    EXPECT_TRUE(exchange.ishide());

    tables.word(64, "Opens at level %d1");
    tables.commonValue(5, 12, static_cast<int>(CommonValueKind::PlayerLevel));
    GameObjs::player().SetLv(11);
    EXPECT_FALSE(exchange.openUI());
    frames(1);
    EXPECT_TRUE(shown("Opens at level 12"));
    EXPECT_TRUE(exchange.ishide());

    GameObjs::player().SetLv(12);
    EXPECT_TRUE(exchange.openUI());
    frames(1);
    EXPECT_FALSE(exchange.ishide());
}

TEST_F(ExchangePopup, ShowsTheMultipliersTheGainAndALogWhoseNewestRowIsLowest)
{
    tables.add<TABLES::VIP>(0).exchangesPerDay = 8;
    tables.commonValue(5, 1, static_cast<int>(CommonValueKind::PlayerLevel));
    auto& exchange = tables.add<TABLES::BuyCoin>(1);
    exchange.crystalPrice = 10;
    exchange.baseMoney = 1001;
    exchange.lowestMultiplier = 2;
    exchange.highestMultiplier = 10;
    ASSERT_TRUE(CUIBuyGameMoney::getInstance()->openUI());
    frames(1);
    engine::Node* view = CUIBuyGameMoney::getInstance()->getUINodes().front();
    const auto picture = [](engine::Node* node) {
        return std::string(dynamic_cast<engine::Widget*>(node)->shownPicture());
    };
    const auto text = [view](std::string_view name) { return std::string(shown(name, view)->shownText()); };

    // 1001 gold for each 20 crystals: half of it is 500.5, rounded away from zero.
    EXPECT_EQ(text("Word_6"), "10");
    EXPECT_EQ(text("Word_7"), "501");
    for (int lamp = 1; lamp <= 6; ++lamp) {
        EXPECT_EQ(picture(named(view, fmt::format("UI_032_018_{}", lamp))), "UI_032_019.pkm") << lamp;
        EXPECT_EQ(picture(named(view, fmt::format("UI_032_00{}", lamp))), fmt::format("UI_032_0{:02}.pkm", lamp + 6));
    }

    // Ten times 501 and some: the six places of the gold show from its first digit on, and both of the multiplier.
    RespBuyGameMoney({.record = {.crystals = 11, .multiplier = 10, .gameMoney = 5010}});
    engine::Node* multiplied = named(view, "Num_2");
    EXPECT_TRUE(multiplied->isVisible());
    EXPECT_FALSE(named(view, "Num_1")->isVisible());
    const char* kGold[] = {nullptr, nullptr, "UI_032_030.pkm", "UI_032_025.pkm", "UI_032_026.pkm", "UI_032_025.pkm"};
    for (int place = 0; place < 6; ++place) {
        engine::Node* digit = named(multiplied, fmt::format("UI_032_025_{}", place + 1));
        EXPECT_EQ(digit->isVisible(), kGold[place] != nullptr) << place;
        if (kGold[place]) {
            EXPECT_EQ(picture(digit), kGold[place]) << place;
        }
    }
    EXPECT_EQ(picture(named(multiplied, "UI_032_036_1")), "UI_032_037.pkm");
    EXPECT_EQ(picture(named(multiplied, "UI_032_036_2")), "UI_032_036.pkm");
    EXPECT_TRUE(named(multiplied, "UI_032_036_1")->isVisible());
    EXPECT_TRUE(named(multiplied, "UI_032_036_2")->isVisible());

    // Nothing gained shows no digit at all, and no multiplier in its row.
    RespBuyGameMoney({.record = {.crystals = 12, .multiplier = 1, .gameMoney = 0}});
    engine::Node* plain = named(view, "Num_1");
    EXPECT_TRUE(plain->isVisible());
    EXPECT_FALSE(multiplied->isVisible());
    for (int place = 1; place <= 6; ++place)
        EXPECT_FALSE(named(plain, fmt::format("UI_032_025_{}", place))->isVisible()) << place;

    for (int crystals = 13; crystals <= 16; ++crystals)
        RespBuyGameMoney(
            {.record = {.crystals = static_cast<std::uint16_t>(crystals), .multiplier = 1, .gameMoney = 501}});
    // Six rows 35 apart: the newest at the foot of the log, the oldest at 190, the list as high as all six.
    auto* log = dynamic_cast<engine::ScrollView*>(named(view, "ScrollView"));
    EXPECT_EQ(log->getInnerContainerSize().height, 210);
    std::map<std::string, float> spentAt;
    std::vector<float> multiplierAt;
    const std::function<void(engine::Node*)> visit = [&](engine::Node* node) {
        for (engine::Node* widget : node->getChildren()) {
            visit(widget);
            if (!widget->isVisible())
                continue;
            if (widget->getName() == "Word_2")
                spentAt[std::string(dynamic_cast<engine::Widget*>(widget)->shownText())] = widget->getPositionY();
            if (widget->getName() == "Word_5")
                multiplierAt.push_back(widget->getPositionY());
        }
    };
    visit(log);
    EXPECT_EQ(spentAt, (std::map<std::string, float>{
                           {"11", 190}, {"12", 155}, {"13", 120}, {"14", 85}, {"15", 50}, {"16", 15}}));
    EXPECT_EQ(multiplierAt, std::vector<float>{189});
    // The seventh exchange of the day has no record: nothing to pay and nothing to gain.
    EXPECT_EQ(text("Word_6"), "0");
    EXPECT_EQ(text("Word_7"), "0");
}

TEST_F(ExchangePopup, TheButtonWaitsForTheAnswerButNoLongerThanTenSeconds)
{
    tables.add<TABLES::VIP>(0).exchangesPerDay = 8;
    tables.commonValue(5, 1, static_cast<int>(CommonValueKind::PlayerLevel));
    tables.add<TABLES::BuyCoin>(1).crystalPrice = 10;
    // An answer that does not come also brings the session's alert about the connection.
    for (const int word : {1, 40017, 40018})
        tables.word(word, "a word of the alert");
    GameObjs::player().SetRealMoney(100);
    ASSERT_TRUE(CUIBuyGameMoney::getInstance()->openUI());
    wait(1);
    engine::Node* view = CUIBuyGameMoney::getInstance()->getUINodes().front();
    auto* button = dynamic_cast<engine::Widget*>(named(view, "FrameBtn_051"));
    hold(button->getWorldBox().centre(), 0);
    EXPECT_FALSE(button->isTouchEnabled());
    EXPECT_TRUE(GameLogic::Instance().isAwaiting("RespBuyGameMoney"));
    wait(9.5f);
    EXPECT_FALSE(button->isTouchEnabled());
    wait(0.6f);
    EXPECT_TRUE(button->isTouchEnabled());
}

namespace {

/// The VIP popup on the sample's layouts, over levels 0 to 15 that each end 100 exp after the one before.
class VipPopup : public PackedUi {
protected:
    VipPopup()
    {
        std::vector<TABLES::TVIPType> levels(16);
        for (int level = 0; level <= vip::kTopLevel; ++level) {
            levels[level] = {.id = static_cast<std::uint16_t>(level), .expToLeave = (level + 1) * 100u};
            tables.word(level * 2 + 699, "What this level brings");
        }
        tables.set<TABLES::VIP>(levels);
    }
    ~VipPopup() override
    {
        uicontroler::CUIVipInfo::destroyInstance();
        uicontroler::CUIMarketInfo::destroyInstance();
        uicontroler::CUIEventPoster::destroyInstance();
    }

    /// The words of the market's offer and of the poster, to which closing the popup may lead.
    void wordTheOffers()
    {
        for (const int word : {2,     158,   41029, 41030, 41039, 41083, 41084, 41086, 41087, 41088, 41089,
                               41090, 41091, 41097, 41099, 53483, 53484, 32376, 32398, 33630, 33801})
            tables.word(word, "Word");
    }

    /// A view of the running scene, found by the mangled end of its type's name as the journeys find it.
    static engine::Node* viewOfType(std::string_view type, engine::Node* within = engine::director().runningScene())
    {
        if (std::string_view(typeid(*within).name()).ends_with(type))
            return within;
        for (engine::Node* child : within->childrenInDrawOrder())
            if (engine::Node* found = viewOfType(type, child))
                return found;
        return nullptr;
    }
    static engine::Node* popup() { return viewOfType("9UIVipInfo"); }
    static std::string_view shownText(std::string_view name)
    {
        engine::Node* view = popup();
        engine::Widget* widget = view ? shown(name, view) : nullptr;
        return widget ? widget->shownText() : std::string_view{};
    }
};

} // namespace

TEST_F(VipPopup, ABarThatRunsPastTheTopLevelStaysAtIt)
{
    ASSERT_TRUE(uicontroler::CUIVipInfo::getInstance()->openUI(1450, 500));
    frames(1);
    EXPECT_EQ(shownText("Word_3"), "14");
    wait(3);
    EXPECT_EQ(shownText("Word_3"), "15");
    EXPECT_EQ(shownText("Word_4"), "1950/1600");
}

TEST_F(VipPopup, TheBarRunsTheWholeGainIn120FramesAndRisesALevelOnTheWay)
{
    // 100 points from 0: each frame adds 100 / 120 of a point, so the 9th frame shows 7 and the 120th the whole gain.
    ASSERT_TRUE(uicontroler::CUIVipInfo::getInstance()->openUI(0, 100));
    frames(1);
    std::vector<std::string> shown{std::string(shownText("Word_4"))};
    for (int frame = 0; frame < 140; ++frame) {
        frames(1);
        if (shownText("Word_4") != shown.back())
            shown.emplace_back(shownText("Word_4"));
    }
    std::vector<std::string> expected;
    for (int step = 0; step <= 120; ++step) {
        const int exp = step * 100 / 120;
        const std::string text = exp < 100 ? fmt::format("{}/100", exp) : "100/200";
        if (expected.empty() || expected.back() != text)
            expected.push_back(text);
    }
    EXPECT_EQ(shown, expected);
    EXPECT_EQ(expected[7], "7/100");
    EXPECT_EQ(shownText("Word_3"), "1");
    EXPECT_EQ(shownText("Word_2"), "VIP 1");

    // The frames themselves: the last point comes with the 120th step, not before.
    uicontroler::CUIVipInfo::getInstance()->closeUI();
    frames(1);
    ASSERT_TRUE(uicontroler::CUIVipInfo::getInstance()->openUI(0, 120));
    frames(1);
    const std::string first(shownText("Word_4"));
    int steps = first == "0/100" ? 0 : 1;
    while (steps < 200 && shownText("Word_4") != "120/200") {
        frames(1);
        ++steps;
    }
    EXPECT_EQ(steps, 120) << "from " << first;
}

TEST_F(VipPopup, ClosingLeadsToTheOfferOfTheLevelReached)
{
    using uicontroler::CUIMarketInfo;
    using uicontroler::CUIVipInfo;
    struct Case {
        int before, gained;
        bool levelUp;
        const char* levelShown; // after the 120 frames
        const char* expShown;
        uicontroler::ReturnBaseCUI* offer;
    };
    wordTheOffers();
    // Level L ends at (L + 1) × 100 exp.
    const Case cases[] = {
        {50, 20, false, "0", "70/100", nullptr},
        {50, 0, false, "0", "50/100", nullptr},
        {50, 60, true, "1", "110/200", CUIMarketInfo::getInstance()},
        {50, 200, true, "2", "250/300", uicontroler::CUIEventPoster::getInstance()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.gained);
        ASSERT_TRUE(CUIVipInfo::getInstance()->openUI(c.before, c.gained));
        frames(1);
        EXPECT_EQ(shown("VipText", popup()) == nullptr, c.levelUp);
        EXPECT_EQ(shown("UI_030_100", popup()) != nullptr, c.levelUp);
        auto* benefits = dynamic_cast<engine::ScrollView*>(named(popup(), "ScrollView"));
        ASSERT_TRUE(benefits);
        EXPECT_TRUE(benefits->isClippingEnabled());
        wait(3);
        EXPECT_EQ(shownText("Word_3"), c.levelShown);
        EXPECT_EQ(shownText("Word_4"), c.expShown);
        tap("Button_038");
        wait(1);
        EXPECT_EQ(stack().getNowOpenUI(), c.offer);
        if (c.offer)
            c.offer->closeUI();
        frames(1);
    }
}

TEST_F(VipPopup, TwoGainsAtOnceAreShownInTurnAndTheOfferWaitsForTheLast)
{
    using uicontroler::CUIVipInfo;
    wordTheOffers();
    // A reward list with rows of 30 and 150 points, closed at 200 points: each row is a gain that ends at 200.
    ASSERT_TRUE(CUIVipInfo::getInstance()->openUI(170, 30));
    ASSERT_TRUE(CUIVipInfo::getInstance()->openUI(50, 150));
    frames(1);
    EXPECT_EQ(shownText("Word_4"), "170/200");
    wait(3);
    EXPECT_EQ(shownText("Word_3"), "2");
    tap("Button_038");
    // The second gain, from its own start: level 0 to 2, its bar a frame on its way.
    EXPECT_EQ(stack().getNowOpenUI(), CUIVipInfo::getInstance());
    EXPECT_EQ(shownText("Word_3"), "0");
    EXPECT_THAT(std::string(shownText("Word_4")), testing::MatchesRegex("5[0-9]/100"));
    wait(3);
    EXPECT_EQ(shownText("Word_3"), "2");
    tap("Button_038");
    wait(1);
    EXPECT_EQ(stack().getNowOpenUI(), uicontroler::CUIEventPoster::getInstance()) << "the offer of level 2, once";
    uicontroler::CUIEventPoster::getInstance()->closeUI();
    frames(1);
    EXPECT_FALSE(stack().getNowOpenUI());

    // A gain after the popup has closed opens it alone again, with nothing left waiting.
    ASSERT_TRUE(CUIVipInfo::getInstance()->openUI(220, 10));
    frames(1);
    EXPECT_EQ(shownText("Word_4"), "220/300");
    tap("Button_038");
    wait(1);
    EXPECT_FALSE(stack().getNowOpenUI());
}

TEST_F(VipPopup, ABenefitsTextTallerThanItsBoxCanBeScrolledToItsEndAndItsTitle)
{
    // Six benefits with a blank line after each: about twice the box's height.
    std::string benefits;
    for (int i = 1; i <= 6; ++i)
        benefits += fmt::format("{}. A benefit of the top level\n\n", i);
    tables.word(vip::kTopLevel * 2 + 699, benefits);
    ASSERT_TRUE(uicontroler::CUIVipInfo::getInstance()->openUI(1450, 500));
    wait(3); // the bar runs up to the top level
    auto* area = dynamic_cast<engine::ScrollView*>(shown("ScrollView", popup()));
    ASSERT_NE(area, nullptr);
    const engine::Node* text = CommonUtility::GetChildByPath(area, "Benefits");
    const engine::Widget* title = shown("Word_1", area);
    ASSERT_TRUE(text && title);
    EXPECT_EQ(title->shownText(), "VIP15");
    const float inner = area->getInnerContainerSize().height;
    EXPECT_GT(inner, area->getContentSize().height);
    const engine::Rect textBox = text->getBoundingBox();
    EXPECT_GE(textBox.bottom(), 0); // its last line lies within the scrolled length
    EXPECT_LE(title->getBoundingBox().top(), inner);
    EXPECT_GT(textBox.top(), area->getContentSize().height);
}

namespace {

/// The VIP page over the popup's levels, with the words of its cards.
class VipPage : public VipPopup {
protected:
    VipPage()
    {
        for (const auto& [word, text] :
             std::initializer_list<std::pair<int, const char*>>{{731, "Claim"},
                                                                {732, "Renew"},
                                                                {733, "%d Day(s) Left."},
                                                                {735, "Daily %d Crystals"},
                                                                {41001, "No month card"},
                                                                {41003, "Goddess blessing: not active"},
                                                                {41004, "Odin: not active"}})
            tables.word(word, text);
        // The page's headings, the market's and the poster's.
        for (const int word : {734, 740, 741, 158, 41083, 41084, 53483, 53484})
            tables.word(word, "Word");
    }
    ~VipPage() override
    {
        uicontroler::CUIVip::destroyInstance();
        CUIMarket::destroyInstance();
        uicontroler::CUIEventPoster::destroyInstance();
    }

    static void takeTodaysCard(int daysLeft)
    {
        PayDataBlock pay = GameObjs::player().payData();
        pay.monthCardCrystals = 100;
        pay.monthCardDays = static_cast<std::uint8_t>(daysLeft);
        pay.claimableCrystals = 0;
        GameObjs::player().setPayData(pay);
        GameObjs::player().setHaveGetCardRealMoney(true);
    }
    static engine::Button* monthCardButton() { return dynamic_cast<engine::Button*>(shown("FrameBtn_054_1", page())); }
    static engine::Node* page() { return viewOfType("5UIVip"); }
};

} // namespace

TEST_F(VipPage, TheMonthCardButtonLeadsToTheMarketOnlyInTheCardsLastThreeDays)
{
    struct Case {
        int daysLeft;
        const char* label;
        bool touchable;
    };
    for (const Case& c : {Case{3, "Renew", true}, Case{10, "Claim", false}}) {
        SCOPED_TRACE(c.daysLeft);
        takeTodaysCard(c.daysLeft);
        ASSERT_TRUE(uicontroler::CUIVip::getInstance()->openUI());
        frames(1);
        ASSERT_NE(monthCardButton(), nullptr);
        EXPECT_EQ(shown("Word_6", page())->shownText(), c.label);
        EXPECT_EQ(monthCardButton()->isTouchEnabled(), c.touchable);
        EXPECT_EQ(shown("Word_3", page())->shownText(), fmt::format("{} Day(s) Left.", c.daysLeft));
        if (c.touchable) {
            tap("FrameBtn_054_1");
            EXPECT_EQ(stack().getNowOpenUI(), CUIMarket::getInstance());
            CUIMarket::getInstance()->closeUI();
        }
        uicontroler::CUIVip::getInstance()->closeUI();
        frames(1);
    }
}

TEST_F(VipPage, TheEventPosterOpensOnTheFirstLeavingOfAPeriodOnly)
{
    const auto leave = [] {
        EXPECT_TRUE(uicontroler::CUIVip::getInstance()->openUI());
        frames(1);
        tap("Button_038");
        wait(1);
        const bool poster = stack().getNowOpenUI() == uicontroler::CUIEventPoster::getInstance();
        if (poster)
            uicontroler::CUIEventPoster::getInstance()->closeUI();
        frames(1);
        return poster;
    };
    // A reset before the page was ever left writes the mark, with the poster due.
    const auto path = AccountFile::pathOf(uicontroler::CUIVip::kPosterSuffix);
    std::filesystem::remove(path);
    uicontroler::CUIVip::resetPosterFile();
    ASSERT_TRUE(std::filesystem::exists(path));
    EXPECT_EQ(AccountFile(uicontroler::CUIVip::kPosterSuffix)["Poster"].asString(), "0");
    EXPECT_TRUE(leave());
    EXPECT_EQ(AccountFile(uicontroler::CUIVip::kPosterSuffix)["Poster"].asString(), "1");
    EXPECT_FALSE(leave());
    uicontroler::CUIVip::resetPosterFile();
    EXPECT_EQ(AccountFile(uicontroler::CUIVip::kPosterSuffix)["Poster"].asString(), "0");
    EXPECT_TRUE(leave());
}

namespace {

/// Every text of a node's tree that is drawn in an outline font, by its name.
void collectOutlineTexts(const engine::Node& node, std::vector<std::string>& names)
{
    if (dynamic_cast<const engine::Text*>(&node))
        names.push_back(node.getName());
    for (const engine::Node* child : node.getChildren())
        collectOutlineTexts(*child, names);
}

/// The market's cell and its information popup on the sample's layouts; the VIP levels feed the popup's bar.
class MarketLettering : public VipPopup {
protected:
    /// A chest of crystals and VIP points, with a description and a corner label.
    void addChest()
    {
        auto& entry = tables.add<TABLES::SalesCatalog>(7);
        entry.nameWord = 900;
        entry.namePicture = 10;
        entry.icon = 1;
        entry.descriptionWord = 901;
        entry.kind = kOneOff;
        entry.pack = 7;
        entry.crystalPrice = 120;
        entry.cornerLabel = 5;
        entry.bonusPercent = 20;
        auto& pack = tables.add<TABLES::SalesPack>(7);
        pack.vipPoints = 30;
        pack.crystals = 300;
        tables.word(900, "Crystal Chest");
        tables.word(901, "Crystals (and more) for a good start!");
        for (const int fixed : {2, 158, 41039, 41086, 41087, 41088, 41089, 41090, 41091, 41097, 41099})
            tables.word(fixed, "Word");
        tables.word(41029, "Crystals");
        tables.word(41030, "VIP points");
    }
};

/// A copy of a layout's tree without the children of one parent that bear the given names.
engine::Value withoutChildren(const engine::Value& node, std::string_view parent,
                              const std::vector<std::string_view>& names, bool underParent = false)
{
    const engine::Dictionary* dictionary = std::get_if<engine::Dictionary>(&node.content());
    if (!dictionary) {
        const engine::ValueList* list = std::get_if<engine::ValueList>(&node.content());
        if (!list)
            return node;
        engine::ValueList kept;
        for (const engine::Value& item : *list)
            if (!underParent || std::ranges::find(names, item["name"].asString()) == names.end())
                kept.push_back(withoutChildren(item, parent, names));
        return kept;
    }
    engine::Dictionary copy;
    for (const auto& [key, value] : *dictionary)
        copy[key] = withoutChildren(value, parent, names, key == "children" && node["name"].asString() == parent);
    return copy;
}

} // namespace

TEST_F(MarketLettering, TheCellsAndThePopupWriteInTheMarketsBitmapFont)
{
    std::vector<std::string> fontsAsked;
    engine::Font::setNameHook([&](const std::string& name) {
        fontsAsked.push_back(name);
        return I18NUtils::replaceI18NFont(name);
    });
    addChest();

    auto* cell = engine::make<UIMarketCom_Crystal>(7, [](int) {});
    cell->setShopItemID(7);
    cell->setGlodHandCount(1, 32);
    cell->setLimitedRemainTime(1, 2, 3, 4);
    std::vector<std::string> outline;
    collectOutlineTexts(*cell, outline); // before the frame that lets it go
    ASSERT_TRUE(uicontroler::CUIMarketInfo::getInstance()->openUI(7));
    frames(1);
    engine::Node* popup = shown("Crystal Chest");
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(dynamic_cast<engine::BitmapText*>(popup)->getFontFile(), "GUI/WordColor/MarketNumFont.fnt");
    EXPECT_NE(shown("VIP points*30"), nullptr);
    for (engine::Node* view = popup; view; view = view->getParent())
        if (std::string_view(typeid(*view).name()).ends_with("12UIMarketInfo"))
            collectOutlineTexts(*view, outline);
    uicontroler::CUIMarketInfo::destroyInstance();
    engine::Font::setNameHook(I18NUtils::replaceI18NFont);

    // The price, the count and the countdown, "VIP0", "20%" and the rows are all bitmap texts; whether the font has
    // their glyphs is the sample market's test below.
    EXPECT_THAT(outline, testing::IsEmpty());
    EXPECT_THAT(fontsAsked, testing::Not(testing::Contains(testing::HasSubstr(".fnt"))));
}

TEST_F(MarketLettering, APopupWhoseLayoutLacksTheRowTemplatesStillListsThePack)
{
    constexpr const char* kLayout = "GUI/UI_ShopMall/Info_Daily.ExportJson";
    const std::optional<engine::Value> sample = engine::readJson(kLayout);
    ASSERT_TRUE(sample);
    TempFolder override;
    engine::files::write(override.path() + kLayout,
                         engine::printJson(withoutChildren(*sample, "ScrollView_1", {"Word", "ItemGrid"})));
    std::vector<std::string> searched = engine::files::searchPaths();
    searched.insert(searched.begin(), override.path());
    engine::files::setSearchPaths(searched);
    std::vector<std::string> missing;
    engine::setMissingObserver([&](auto, auto name) { missing.emplace_back(name); });
    addChest();

    ASSERT_TRUE(uicontroler::CUIMarketInfo::getInstance()->openUI(7));
    frames(1);
    EXPECT_THAT(missing, testing::Each(testing::AnyOf(testing::StartsWith("ScrollView_1/Word "),
                                                      testing::StartsWith("ScrollView_1/ItemGrid "))));
    EXPECT_THAT(missing, testing::Not(testing::IsEmpty()));
    for (const char* row : {"VIP points*30", "Crystals*300"}) {
        auto* text = dynamic_cast<engine::BitmapText*>(shown(row));
        ASSERT_NE(text, nullptr) << row;
        EXPECT_EQ(text->getFontFile(), "GUI/WordColor/MarketNumFont.fnt") << row;
        EXPECT_EQ(text->getParent()->getParent()->getName(), "ScrollView_1") << row; // in its inner container
    }
    EXPECT_NE(shown("icon1"), nullptr);
    uicontroler::CUIMarketInfo::destroyInstance();
}

namespace {

/// The market page on the sample's layouts and pictures, with a catalogue of the test's own.
class MarketPage : public PackedUi {
protected:
    static constexpr std::int64_t kNow = 1'749'643'200; // 2025-06-11 12:00

    MarketPage()
    {
        engine::clock::set(kNow * 1000);
        tables.set<TABLES::SalesCatalog>({});
        tables.set<TABLES::SalesPack>({});
    }
    ~MarketPage() override
    {
        engine::clock::followSystem();
        CUIMarket::destroyInstance();
        uicontroler::CUIMarketInfo::destroyInstance();
    }

    /// An entry whose cell shows the sample's name picture and icon of entry 10.
    TABLES::TSalesCatalogType& entry(int id, int kind)
    {
        auto& record = tables.add<TABLES::SalesCatalog>(id);
        record.kind = static_cast<std::uint8_t>(kind);
        record.namePicture = 10;
        record.icon = 110;
        record.crystalPrice = 10;
        record.pack = static_cast<std::uint16_t>(id);
        tables.add<TABLES::SalesPack>(id);
        return record;
    }
    static UIMarket& page() { return *CUIMarket::getInstance()->view(); }
    static engine::ScrollView& grid() { return *page().find<engine::ScrollView>("ScrollView"); }
    /// The cells that the grid shows, by the catalogue ids that they hold.
    static std::map<int, UIMarketCom_Crystal*> shownCells()
    {
        std::map<int, UIMarketCom_Crystal*> cells;
        for (engine::Node* child : grid().getInnerContainer()->getChildren())
            if (auto* cell = dynamic_cast<UIMarketCom_Crystal*>(child); cell && cell->isVisible())
                cells[cell->catalogId()] = cell;
        return cells;
    }
};

} // namespace

TEST_F(MarketPage, ATimedGiftLeavesThePageWhenItsWindowEndsWhereAnUnchangedListKeepsItsCells)
{
    entry(1, kOneOff);
    auto& gift = entry(2, kSummonGift);
    gift.summonGift = 1;
    gift.windowUnit = 3; // minutes
    gift.windowLength = 1;
    entry(3, kFriendOffer);
    GameObjs::player().setPayHeroSummonTime(1, kNow - 58);
    ASSERT_TRUE(CUIMarket::getInstance()->openUI(UIMarketPage::Special));
    wait(0.5f);
    const auto before = shownCells();
    ASSERT_EQ(before.size(), 3u);
    EXPECT_TRUE(before.at(2)->find("CountTime")->isVisible()); // two seconds left

    // The same list again keeps every cell.
    page().setAllShopItem(market::getAllShopItem());
    wait(0.5f);
    EXPECT_EQ(shownCells(), before);

    engine::clock::set((kNow + 3) * 1000);
    wait(1.1f);
    wait(0.5f);
    const auto after = shownCells();
    EXPECT_EQ(after.size(), 2u);
    EXPECT_FALSE(after.contains(2));
    // The limited cells are built anew for the new list, in its order, with no gap where the gift stood.
    ASSERT_TRUE(after.contains(1) && after.contains(3));
    EXPECT_NE(after.at(3), before.at(3));
    EXPECT_EQ(after.at(3)->getPositionX(), 285);
    EXPECT_EQ(after.at(3)->getPositionY(), after.at(1)->getPositionY());
}

TEST_F(MarketPage, AnEmptyPageLetsItsButtonsBeTouchedAtOnceAndAnOddCellStillTakesAWholeRow)
{
    for (int id = 1; id <= 9; ++id)
        entry(id, 7); // crystal packs
    ASSERT_TRUE(CUIMarket::getInstance()->openUI(UIMarketPage::Special));
    frames(1);
    EXPECT_TRUE(shownCells().empty());
    EXPECT_TRUE(page().find<engine::Button>("PageBtn_001_1")->isTouchEnabled());
    EXPECT_TRUE(page().find<engine::Button>("PageBtn_001_2")->isTouchEnabled());

    page().doPage(0);
    wait(0.5f);
    EXPECT_EQ(shownCells().size(), 9u);
    EXPECT_EQ(grid().getInnerContainerSize().height, 5 * 210);
    EXPECT_EQ(shownCells().at(9)->getPositionY(), 0); // the last row, half empty
}

namespace {

/// The market on the sample's own tables and words.
class SampleMarket : public PackedUi {
protected:
    SampleMarket()
    {
        engine::files::setSearchPaths(
            {"Effect/Particle", "Effect", "Font", "GUI", "Role", "Sound/Effect", "Table", "i18n"});
        TABLES::CleanAllTables();
    }
    ~SampleMarket() override { TABLES::CleanAllTables(); }

    /// Each text of a tree that is written in a bitmap font, as "font: text".
    static void collectBitmapTexts(const engine::Node& node, std::vector<std::pair<std::string, std::string>>& texts)
    {
        if (const auto* text = dynamic_cast<const engine::BitmapText*>(&node); text && !text->getText().empty())
            texts.emplace_back(text->getFontFile(), text->getText());
        for (const engine::Node* child : node.getChildren())
            collectBitmapTexts(*child, texts);
    }
};

} // namespace

// A bitmap text writes what its font lacks in the outline face without a word, so a glyph that the packed font loses
// would go unseen but for this.
TEST_F(SampleMarket, TheMarketsFontHasEveryCharacterOfTheSampleOffers)
{
    std::vector<std::pair<std::string, std::string>> texts;
    for (const TABLES::TSalesCatalogType& entry : TABLES::SalesCatalog::all()) {
        auto* cell = engine::make<UIMarketCom_Crystal>(entry.id, [](int) {});
        cell->setShopItemID(entry.id);
        cell->setGlodHandCount(3, 10);
        cell->setLimitedRemainTime(1, 23, 59, 58);
        cell->setLeftTopLabel(entry.cornerLabel);
        collectBitmapTexts(*cell, texts);
        ASSERT_TRUE(uicontroler::CUIMarketInfo::getInstance()->openUI(entry.id)) << entry.id;
        frames(1);
        for (engine::Node* view : engine::director().runningScene()->getChildren())
            collectBitmapTexts(*view, texts);
        uicontroler::CUIMarketInfo::destroyInstance();
    }
    const engine::BitmapLabel* font = engine::BitmapLabel::create({}, "GUI/WordColor/MarketNumFont.fnt");
    ASSERT_NE(font, nullptr);
    int checked = 0;
    for (const auto& [file, text] : texts) {
        if (file != font->fontFile())
            continue;
        ++checked;
        EXPECT_TRUE(font->covers(text)) << '"' << text << '"';
    }
    EXPECT_GT(checked, 20); // the cells and popups of all the sample offers, not an empty screen
}

TEST_F(SampleMarket, TheStarsOfASpecialPriceLeaveTheGiftsIconNameAndWordsInSight)
{
    constexpr int kHeroGift = 62; // sold at the store's price
    ASSERT_TRUE(uicontroler::CUIMarketInfo::getInstance()->openUI(kHeroGift));
    frames(1);
    const std::vector<engine::Node*> views = uicontroler::CUIMarketInfo::getInstance()->getUINodes();
    ASSERT_EQ(views.size(), 1u);
    std::vector<engine::Rect> kept;
    for (const char* part : {"ItemGrid", "Word_1", "Word_2"}) {
        const engine::Node* node = shown(part, views.front());
        ASSERT_NE(node, nullptr) << part;
        kept.push_back(node->getWorldBox());
    }
    for (int star = 1; star <= 5; ++star) {
        const engine::Node* light = shown(fmt::format("UI_001_015_{}", star), views.front());
        ASSERT_NE(light, nullptr) << star;
        for (const engine::Rect& box : kept)
            EXPECT_FALSE(light->getWorldBox().intersects(box)) << "star " << star;
    }
    uicontroler::CUIMarketInfo::destroyInstance();
}
