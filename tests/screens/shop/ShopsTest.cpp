#include "data/player/Player.h"
#include "data/time/GameTime.h"
#include "engine/base/Clock.h"
#include "engine/render/Program.h"
#include "replies/Replies.h"
#include "screens/item/bag/CUISellItem.h"
#include "screens/shop/exchange/CUIBuyGameMoney.h"
#include "screens/shop/invest/CUIInvestGem.h"
#include "screens/shop/invest/UIInvestGem.h"
#include "screens/shop/mine/CUIMagicMine.h"
#include "screens/shop/mine/UIMagicMine.h"
#include "screens/shop/shops/CUIShopSystem.h"
#include "screens/shop/shops/UIShopSystem.h"
#include "screens/shop/vip/CUIVip.h"
#include "session/Commands.h"
#include "session/requests/ShopRequests.h"
#include "tests/ui/PackedUi.h"
#include "ui/dialogs/CUIShowReward.h"

using uicontroler::CUIInvestGem;
using uicontroler::CUIMagicMine;
using uicontroler::CUIShopSystem;
using Shop = eSHOP_TYPE_ENUM;

namespace {

constexpr int kPeakGoods = 1; // the first goods of the sample's peak shop
constexpr int kBlackShopWindow = 3600;
constexpr int kRedCrystals = 1164; // the item that the red crystal mine yields

class Shops : public PackedUi {
protected:
    Shops()
    {
        // Shop windows are read off the clock, which must not tick between a test's steps.
        engine::clock::set(ConvertGlobalTimeToTimeT(GlobalTime::of(25, 6, 11, 12)) * 1000);
        player().SetLv(60);
        player().SetVipLv(0);
        player().SetGameMoney(100000);
        player().SetRealMoney(1000);
        player().SystemSetShopCloseTime();
    }
    ~Shops() override
    {
        engine::clock::followSystem();
        CUIShopSystem::destroyInstance();
        CUIMagicMine::destroyInstance();
        CUIInvestGem::destroyInstance();
    }

    static Player& player() { return GameObjs::player(); }
    static CUIShopSystem& shops() { return *CUIShopSystem::getInstance(); }
    /// Ends what the opening asked for, as the server's silence would not.
    static void answerAll()
    {
        for (const char* reply : {"RespServerTime", "RespShopRefresh", "RespShopMoneyRefresh", "RespShopBuyItem"})
            GameLogic::Instance().RecvCommand(reply);
    }
    static void stock(Shop shop, std::initializer_list<int> goods)
    {
        ShopDataProtocolType data{.shopType = static_cast<u8>(shop)};
        int seat = 0;
        for (const int id : goods)
            data.slots[static_cast<std::size_t>(seat++)].goodsId = static_cast<u16>(id);
        player().SetShopTypeData(data);
    }
    static UIShopItemCom* cell(int index)
    {
        return shops().view()->find<UIShopItemCom>(fmt::format("ScrollView/Cell_{}", index));
    }
};

} // namespace

TEST_F(Shops, OpeningShowsTheFirstOpenShopFromTheAskedTypeUp)
{
    // Without a VIP level or a window, the visiting shops are shut; the arena shop is the next one open.
    EXPECT_TRUE(shops().openUI(Shop::Gnome));
    EXPECT_EQ(shops().shownType(), Shop::Arena);
    shops().closeUI();
    EXPECT_FALSE(shops().openUI(static_cast<Shop>(7)));
    // Nothing from the soul-stone shop up is open: nothing opens, rather than a shop that does not exist.
    EXPECT_FALSE(shops().openUI(Shop::SoulStone));
    EXPECT_FALSE(stack().getNowOpenUI());
    player().SetSoulStoneShopOpenTime(GetServerGlobalTime());
    EXPECT_TRUE(shops().openUI(Shop::SoulStone));
    EXPECT_EQ(shops().shownType(), Shop::SoulStone);
}

TEST_F(Shops, TheLootIsOfferedAgainOnComingBackFromAPageButNotOverPopups)
{
    constexpr int kLoot = 1084; // sold only to shops
    player().SetItemCount(kLoot, 3);
    auto* list = uicontroler::CUISellItem::getInstance();
    auto* rewards = uicontroler::CUIShowReward::getInstance();
    auto* vip = uicontroler::CUIVip::getInstance();
    ASSERT_TRUE(shops().openUI(Shop::Peak));
    answerAll();
    wait(0.5f);
    ASSERT_EQ(stack().getNowOpenUI(), list);
    // Closed without selling, the list stays closed, and a popup over the page brings it back neither.
    list->closeUI();
    wait(1);
    EXPECT_EQ(stack().getNowOpenUI(), &shops());
    rewards->open({{UIShowReward::Kind::Crystals, 5, 0}});
    wait(0.5f);
    ASSERT_EQ(stack().getNowOpenUI(), rewards);
    rewards->closeUI();
    wait(1);
    EXPECT_EQ(stack().getNowOpenUI(), &shops());
    // A page over the shop hides it; coming back offers the loot again, each time.
    for (int time = 1; time <= 2; ++time) {
        ASSERT_TRUE(vip->openUI());
        wait(0.5f);
        vip->closeUI();
        wait(1);
        EXPECT_EQ(stack().getNowOpenUI(), list) << "time " << time;
        list->closeUI();
        wait(1);
        EXPECT_EQ(stack().getNowOpenUI(), &shops()) << "time " << time;
    }
    // Without loot there is nothing to offer.
    player().SetItemCount(kLoot, 0);
    ASSERT_TRUE(vip->openUI());
    wait(0.5f);
    vip->closeUI();
    wait(1);
    EXPECT_EQ(stack().getNowOpenUI(), &shops());
    uicontroler::CUIVip::destroyInstance();
}

TEST_F(Shops, AVisitingShopClosesWhenItsWindowEnds)
{
    player().SetBlackShopOpenTime(ConvertTimeTToGlobalTime(GetServerGameTimeT() - kBlackShopWindow + 3));
    ASSERT_TRUE(shops().openUI(Shop::Black));
    answerAll();
    wait(1.1f);
    EXPECT_EQ(stack().getNowOpenUI(), &shops());
    EXPECT_THAT(shops().view()->find<engine::Text>("Word_3")->getText(), testing::HasSubstr("00:00:03"));
    // The window is over: the next tick closes the page.
    player().SetBlackShopOpenTime(ConvertTimeTToGlobalTime(GetServerGameTimeT() - kBlackShopWindow));
    wait(1.1f);
    EXPECT_NE(stack().getNowOpenUI(), &shops());
}

TEST_F(Shops, TheClockRestocksOnceOnReachingOrPassingZero)
{
    ASSERT_TRUE(shops().openUI(Shop::Peak));
    answerAll();
    player().SetShopCloseSecTime(2);
    wait(3.1f); // 2, 1, 0: the tick that reaches 0 asks
    EXPECT_EQ(GameLogic::Instance().pendingCommandCount(), 1u);
    answerAll();
    // The answer has not come: the countdown goes below 0, and nothing more is asked.
    wait(3);
    EXPECT_LT(player().GetShopCloseSecTime(), 0);
    EXPECT_EQ(GameLogic::Instance().pendingCommandCount(), 0u);
    EXPECT_THAT(shops().view()->find<engine::Text>("Word_3")->getText(), testing::HasSubstr("00:00:00"));
    // A countdown that has skipped 0 asks as well.
    player().SetShopCloseSecTime(30);
    wait(1.1f);
    player().SetShopCloseSecTime(-5);
    wait(1.1f);
    EXPECT_EQ(GameLogic::Instance().pendingCommandCount(), 1u);
}

TEST_F(Shops, AnEmptyOrUnknownSeatIsHiddenAndTheOthersAreFilled)
{
    stock(Shop::Peak, {kPeakGoods, 0, 999, 2, 3, 4});
    ASSERT_TRUE(shops().openUI(Shop::Peak));
    wait(0.5f);
    // Six seats use the last six cells; the empty second seat and the unknown third are hidden.
    for (int index = 1; index <= 6; ++index)
        EXPECT_FALSE(cell(index)->isVisible()) << index;
    EXPECT_THAT((std::vector{cell(7)->isVisible(), cell(8)->isVisible(), cell(9)->isVisible(), cell(10)->isVisible(),
                             cell(11)->isVisible(), cell(12)->isVisible()}),
                testing::ElementsAre(true, false, false, true, true, true));
    auto* seats = shops().view()->find<engine::ScrollView>("ScrollView");
    EXPECT_EQ(seats->getInnerContainerSize().height, 3 * 205 + 200);
    EXPECT_TRUE(seats->isInertiaEnabled()); // the filling is over
}

TEST_F(Shops, TheMenuOfOtherShopsOpensOnlyWhenAnotherShopIsOpen)
{
    // Below every shop's level only the friend shop, open to all, is left: its title leads nowhere.
    player().SetLv(1);
    ASSERT_TRUE(shops().openUI(Shop::Peak));
    ASSERT_EQ(shops().shownType(), Shop::Friend);
    UIShopSystem& page = *shops().view();
    EXPECT_FALSE(page.find("TitleLayer")->isTouchEnabled());
    EXPECT_FALSE(page.find("UI_030_006")->isTouchEnabled());
    shops().closeUI();

    player().SetLv(60);
    ASSERT_TRUE(shops().openUI(Shop::Peak));
    EXPECT_TRUE(page.find("TitleLayer")->isTouchEnabled());
    EXPECT_TRUE(page.find("UI_030_006")->isTouchEnabled());
    // The other open shops, in their order, on the last buttons of the menu; the shown one is not among them.
    std::vector<std::string> listed;
    for (int i = 1; i <= 7; ++i)
        if (auto* button = page.find(fmt::format("Frame/ScrollView/ShopBtn_{}", i)); button->isVisible())
            listed.push_back(button->getName());
    EXPECT_THAT(listed, testing::ElementsAre("ShopBtn_5", "ShopBtn_6", "ShopBtn_7")); // arena, crusade, friend
    shops().closeUI();

    // The shown shop has closed before its page: the menu keeps to what its background holds, one open shop less.
    player().SetBlackShopOpenTime(ConvertTimeTToGlobalTime(GetServerGameTimeT() - kBlackShopWindow + 30));
    ASSERT_TRUE(shops().openUI(Shop::Black));
    player().SetBlackShopOpenTime(ConvertTimeTToGlobalTime(GetServerGameTimeT() - kBlackShopWindow));
    page.updateShop();
    int used = 0;
    for (int i = 1; i <= 7; ++i)
        used += page.find(fmt::format("Frame/ScrollView/ShopBtn_{}", i))->isVisible() ? 1 : 0;
    EXPECT_EQ(used, 3) << "four shops are open: the peak, arena, crusade and friend shops";
}

TEST_F(Shops, ASeatTouchedBeforeItsRestockIsShownOpensNothing)
{
    stock(Shop::Peak, {1, 2, 3, 4, 5, 6});
    ASSERT_TRUE(shops().openUI(Shop::Peak));
    answerAll();
    wait(0.5f);
    // The sixth seat now sells other goods; the page is told, and the seat is touched at once.
    stock(Shop::Peak, {1, 2, 3, 4, 5, 1});
    shops().refreshShopItem();
    hold(cell(12)->find("FrameBtn_054")->getWorldBox().centre(), 0);
    EXPECT_FALSE(UIShopInfo::existing()) << "the old goods are no longer offered";
    wait(0.5f);
    tap("Cell_12");
    ASSERT_TRUE(UIShopInfo::existing());
    EXPECT_EQ(UIShopInfo::existing()->find<engine::Text>("Word_5")->getText(),
              fmt::format("X{}", TABLES::ShopPeak::find(1)->price.get()));
}

TEST_F(Shops, ASeatIsBoughtOnceAndAnAnswerWithoutAPageStillCounts)
{
    stock(Shop::Peak, {kPeakGoods, 2});
    const auto* goods = TABLES::ShopPeak::find(kPeakGoods);
    ASSERT_TRUE(goods);
    const uint32_t before = player().GetItemCount(goods->item);

    RespShopBuyItem({.shop = Shop::Peak, .slot = 1, .goodsId = kPeakGoods});
    EXPECT_EQ(player().GetItemCount(goods->item), before + goods->count);
    EXPECT_EQ(player().CommonShopBuyItemCheck(1, kPeakGoods), eSHOP_BUY_ITEM_ENUM::SoldOut);

    ASSERT_TRUE(shops().openUI(Shop::Peak));
    wait(0.5f);
    EXPECT_TRUE(cell(7)->find("UI_030_009")->isVisible());
    EXPECT_FALSE(cell(8)->find("UI_030_009")->isVisible());
}

TEST_F(Shops, ARefreshAnswerEndsOnlyTheRequestOfItsKind)
{
    using Kind = eSHOP_REFRESH_KIND_ENUM;
    // Paid in arena coins: the answer is to a paid refresh, never to the timed one waiting.
    SEND_COMMAND(RequestShopRefresh, Shop::Arena, Kind::Timed);
    RespShopRefresh({.refreshKind = Kind::PvpMoney, .goods = {.shopType = static_cast<u8>(Shop::Arena)}});
    EXPECT_TRUE(GameLogic::Instance().isAwaiting("RespShopRefresh"));
    answerAll();

    SEND_COMMAND(RequestShopMoneyRefresh, Shop::Arena, Kind::PvpMoney);
    RespShopRefresh({.refreshKind = Kind::PvpMoney, .goods = {.shopType = static_cast<u8>(Shop::Arena)}});
    EXPECT_EQ(GameLogic::Instance().pendingCommandCount(), 0u);
}

TEST_F(Shops, TheCountdownShowsHoursBeyondADay)
{
    EXPECT_EQ(UIShopSystem::countDownText(25 * 3600 + 61), "Next restock 25:01:01");
    EXPECT_EQ(UIShopSystem::countDownText(-4), "Next restock 00:00:00");
}

TEST_F(Shops, TheMinePageShiftsRoundAndCountsDownToFull)
{
    // VIP 0 of the sample: the red crystal mine yields 20 an hour and holds 240, so it is full after 12 hours.
    engine::clock::set(ConvertGlobalTimeToTimeT(GlobalTime::of(25, 6, 11, 12)) * 1000);
    const std::int64_t now = GetLocalGameTimeT();
    PlayerProtocolTypes record = player().toProtocolRecord();
    record.mineTimes[0] = ConvertTimeTToGlobalTime(now - 2 * 3600 - 1800);
    record.mineTimes[1] = ConvertTimeTToGlobalTime(now);
    player().SyncPlayerData(record);
    CUIMagicMine& mine = *CUIMagicMine::getInstance();
    EXPECT_EQ(mine.shownMine(), EMagicMineType::BigCrystal);
    ASSERT_TRUE(mine.openUI(EMagicMineType::RedCrystal));
    frames(2);
    UIMagicMine& page = *mine.view();
    EXPECT_EQ(page.find<engine::Text>("Word_11")->getText(), "40");
    EXPECT_EQ(page.find<engine::Text>("Word_9")->getText(), "(Full in 09:30:00)");
    EXPECT_TRUE(page.find("FrameBtn_054_1")->isTouchEnabled());

    mine.touchShiftBtn(true);
    EXPECT_EQ(mine.shownMine(), EMagicMineType::BigCrystal);
    mine.touchShiftBtn(false);
    mine.touchShiftBtn(false);
    EXPECT_EQ(mine.shownMine(), EMagicMineType::GameMoney);
    // Just emptied: nothing to collect, and nothing is asked.
    EXPECT_FALSE(page.find("FrameBtn_054_1")->isTouchEnabled());
    EXPECT_FALSE(mine.checkAndSendRecoveryData(EMagicMineType::GameMoney));
    EXPECT_EQ(GameLogic::Instance().pendingCommandCount(), 0u);
    EXPECT_TRUE(mine.checkAndSendRecoveryData(EMagicMineType::RedCrystal));
    EXPECT_EQ(GameLogic::Instance().pendingCommandCount(), 1u);

    // The collection keeps the part of an hour that has run.
    RespRecoveryMagicMine({.result = 0, .mine = EMagicMineType::RedCrystal, .time = ConvertTimeTToGlobalTime(now)});
    EXPECT_EQ(ConvertGlobalTimeToTimeT(player().mineTime(EMagicMineType::RedCrystal)), now - 1800);

    // Crystals cannot be bought with crystals: "More" of a crystal mine only closes the page.
    mine.touchSupplyBtn(EMagicMineType::SmallCrystal);
    EXPECT_FALSE(stack().getNowOpenUI());
}

TEST_F(Shops, AMineWithoutTermsAtTheVipLevelShowsNoTimeAndNothingToCollect)
{
    // No VIP record, so no rate to divide by: the mine holds nothing and has nothing left to fill.
    player().SetVipLv(99);
    ASSERT_TRUE(CUIMagicMine::getInstance()->openUI(EMagicMineType::SmallCrystal));
    frames(2);
    UIMagicMine& page = *CUIMagicMine::getInstance()->view();
    EXPECT_EQ(page.find<engine::Text>("Word_9")->getText(), "(Full in 00:00:00)");
    EXPECT_EQ(page.find<engine::Text>("Word_11")->getText(), "0");
    EXPECT_EQ(page.find<engine::Text>("Word_3")->getText(), "+0");
    EXPECT_FALSE(page.find("FrameBtn_054_1")->isTouchEnabled());
}

/// Nothing in the town opens the mine page, so it is played here, by touch, as a player would.
class MinePage : public Shops {
protected:
    MinePage()
    {
        // VIP 0 of the sample: the red crystal mine yields 20 an hour and holds 240, the gold mine 500 and 6000; both
        // are full after 12 hours. The red one was emptied five minutes ago, the gold one is full.
        PlayerProtocolTypes record = player().toProtocolRecord();
        record.mineTimes[0] = ConvertTimeTToGlobalTime(now - 300);
        record.mineTimes[1] = ConvertTimeTToGlobalTime(now - 12 * 3600);
        player().SyncPlayerData(record);
        EXPECT_TRUE(CUIMagicMine::getInstance()->openUI(EMagicMineType::RedCrystal));
        wait(1.5f); // the page's entrance
    }

    static UIMagicMine& page() { return *CUIMagicMine::getInstance()->view(); }
    static std::string text(std::string_view name) { return page().find<engine::Text>(name)->getText(); }
    static std::string shaderOf(std::string_view name)
    {
        return std::string(engine::ProgramCache::instance().keyOf(page().find(name)->program()));
    }

    const std::int64_t now = GetLocalGameTimeT();
};

TEST_F(MinePage, AnEmptiedMineIsGreyAndAFullOneIsCollectedFromThePage)
{
    EXPECT_EQ(text("Word_1"), "Red Crystal Mine");
    EXPECT_EQ(text("Word_11"), "0");
    EXPECT_EQ(text("Word_9"), "(Full in 11:55:00)");
    EXPECT_EQ(shaderOf("FrameBtn_054_1"), "ShaderGrayScale");
    shot("shop-mine");
    // The grey button takes no touch: nothing is asked.
    hold(page().find("FrameBtn_054_1")->getWorldBox().centre(), 0);
    EXPECT_EQ(GameLogic::Instance().pendingCommandCount(), 0u);
    EXPECT_EQ(player().GetItemCount(kRedCrystals), 0u);

    // The gold mine, next along, is full: the page empties it, and its countdown starts again.
    tap("Button_040_2");
    EXPECT_EQ(text("Word_1"), "Gold Mine");
    EXPECT_EQ(text("Word_11"), "6000");
    EXPECT_EQ(shaderOf("FrameBtn_054_1"), "");
    const std::uint32_t money = player().GetGameMoney();
    tap("FrameBtn_054_1");
    ASSERT_TRUE(GameLogic::Instance().isAwaiting("RespRecoveryMagicMine"));
    GameLogic::Instance().RecvCommand("RespRecoveryMagicMine");
    RespRecoveryMagicMine({.result = 0, .mine = EMagicMineType::GameMoney, .time = ConvertTimeTToGlobalTime(now)});
    wait(1.1f);
    EXPECT_EQ(player().GetGameMoney(), money + 6000);
    EXPECT_EQ(text("Word_11"), "0");
    EXPECT_EQ(text("Word_9"), "(Full in 12:00:00)");
    EXPECT_EQ(shaderOf("FrameBtn_054_1"), "ShaderGrayScale");
    engine::clock::set((now + 1) * 1000);
    wait(1.1f);
    EXPECT_EQ(text("Word_9"), "(Full in 11:59:59)");
    shot("shop-mine-emptied");
}

TEST_F(MinePage, ALongTouchOnTheMineTellsWhatItYieldsUntilTheFingerLifts)
{
    constexpr std::string_view kTooltip = "Red crystals grow here every hour.";
    const engine::Vec2 mine = page().find("UI_033_001")->getWorldBox().centre();
    hold(mine, 0.5f);
    EXPECT_FALSE(shown(kTooltip)) << "a short touch tells nothing";
    wait(1);
    EXPECT_FALSE(shown(kTooltip)) << "nor a second after it";

    engine::input().touch(engine::TouchPhase::Began, 0, mine);
    wait(1.2f);
    EXPECT_TRUE(shown(kTooltip));
    engine::input().touch(engine::TouchPhase::Ended, 0, mine);
    frames(2);
    EXPECT_FALSE(shown(kTooltip));

    // A finger that slides off the mine and lifts elsewhere asks for nothing: no text shows a second later and stays.
    engine::input().touch(engine::TouchPhase::Began, 0, mine);
    engine::input().touch(engine::TouchPhase::Moved, 0, mine + engine::Vec2(0, 400));
    engine::input().touch(engine::TouchPhase::Ended, 0, mine + engine::Vec2(0, 400));
    wait(1.5f);
    EXPECT_FALSE(shown(kTooltip));
}

TEST_F(MinePage, TheShiftButtonsGoRoundAndMoreOfAGoldMineLeadsToTheExchange)
{
    tap("Button_040_1");
    EXPECT_EQ(text("Word_1"), "Big Crystal Mine");
    EXPECT_EQ(text("Word_5"), "/ 4h");
    tap("Button_040_1");
    EXPECT_EQ(text("Word_1"), "Small Crystal Mine");
    tap("Button_040_2");
    tap("Button_040_2");
    tap("Button_040_2");
    EXPECT_EQ(text("Word_1"), "Gold Mine");
    EXPECT_EQ(text("Word_5"), "/ 1h");
    tap("FrameBtn_054_2");
    EXPECT_TRUE(CUIMagicMine::getInstance()->ishide());
    EXPECT_EQ(stack().getNowOpenUI(), uicontroler::CUIBuyGameMoney::getInstance());
}

TEST_F(Shops, TheInvestmentPlanSumsItsStepsAndClaimsOnlyWhatIsDue)
{
    ASSERT_TRUE(CUIInvestGem::getInstance()->openUI());
    wait(0.5f);
    UIInvestGem& page = *CUIInvestGem::getInstance()->view();
    // Six steps of the sample: 500, 1000, 2000, 3000, 5000 and 10000 crystals.
    EXPECT_EQ(page.find<engine::Text>("Word_4")->getText(), "21500");
    auto* list = page.find<engine::ScrollView>("ScrollView");
    EXPECT_EQ(list->getInnerContainerSize().height, 960);
    EXPECT_EQ(page.find("ScrollView/Step_1")->getPositionY(), 800);

    // Not bought: the due step's button, which the page offers, is refused with a word of where to buy the plan.
    CUIInvestGem::getInstance()->getInvestitem(1);
    EXPECT_EQ(GameLogic::Instance().pendingCommandCount(), 0u);
    EXPECT_NE(shown("Buy the plan in the market's Specials first."), nullptr);
    player().setPayEverMark(TABLES::SalesCatalog::find(11340)->everMark, true);
    CUIInvestGem::getInstance()->getInvestitem(6); // level 70
    EXPECT_EQ(GameLogic::Instance().pendingCommandCount(), 0u);
    CUIInvestGem::getInstance()->getInvestitem(1);
    EXPECT_EQ(GameLogic::Instance().pendingCommandCount(), 1u);
    GameLogic::Instance().RecvCommand("RespGetInvestGem");

    RespGetInvestGem({.result = 0, .step = 1});
    EXPECT_TRUE(player().GetGameFlag(1201));
    CUIInvestGem::getInstance()->reloadUIData();
    EXPECT_EQ(page.find<engine::Text>("Word_3")->getText(), "500");
    EXPECT_EQ(page.find<engine::Text>("Word_4")->getText(), "21000");
    EXPECT_TRUE(page.find("ScrollView/Step_1/UI_000_058")->isVisible());
    CUIInvestGem::getInstance()->getInvestitem(1);
    EXPECT_EQ(GameLogic::Instance().pendingCommandCount(), 0u); // taken
}
