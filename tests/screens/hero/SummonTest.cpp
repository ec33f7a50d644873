/*
 * Drives the summon screens end to end against the real player model: server replies are handed
 * straight to RespHeroBox and RespHeroSummon, and the tests then read both the model and the
 * widgets on screen. A reply first changes the model, then opens the magic book or the wheel, and
 * a drawn hero goes on to its card and from there to its presentation. Simulated time and touches
 * move these animations on, so each wait is chosen to land before or after a particular moment.
 * Screens are singletons that can keep their view after closing, which is why several tests open
 * the same one twice.
 */
#include <algorithm>
#include <cmath>

#include "data/hero/Hero.h"
#include "data/player/Player.h"
#include "data/player/PlayerInfoMgr.h"
#include "data/rules/CommonValue.h"
#include "data/text/Words.h"
#include "engine/audio/Audio.h"
#include "engine/particles/ParticleSystem.h"
#include "replies/Replies.h"
#include "screens/hero/detail/HeroPopups.h"
#include "screens/hero/list/CUIHeroList_Summon.h"
#include "screens/hero/summon/CUIHeroSpotlight.h"
#include "screens/hero/summon/CUIHeroSummon.h"
#include "screens/hero/summon/CUIHeroSummonBox.h"
#include "screens/hero/summon/CUILotteryGetHero.h"
#include "screens/hero/summon/CUIMagicBookSummon.h"
#include "screens/hero/summon/CUITurntable.h"
#include "screens/hero/summon/SummonDraws.h"
#include "session/GameLogic.h"
#include "session/frames/HeroFrames.h"
#include "tests/ui/PackedUi.h"
#include "ui/common/UICommon.h"
#include "ui/core/GuidePort.h"
#include "ui/dialogs/CUIItemInfomation.h"
#include "ui/screen/ScreenFit.h"
#include "ui/widgets/UIItemCom.h"

using namespace uicontroler;

namespace {

// The hero most tests draw: its id in the hero tables, the item that grants it when drawn, and the
// soul stone item that a card turns into once the hero is owned.
constexpr int kAldric = 1, kAldricCard = 871, kAldricStone = 671;

// Gives each test a player with known balances, plus helpers that build server replies and act out
// the longer gestures.
class Summon : public PackedUi {
protected:
    Summon()
    {
        // Some tests write into table rows or replace the records, so every test begins by
        // clearing the tables.
        TABLES::CleanAllTables();
        // Price checks count from this exact balance: a refused draw must leave 100000, and a
        // bronze ten must leave 100000 less its price.
        player().SetGameMoney(100000);
        player().SetRealMoney(5000);
    }

    static Player& player() { return GameObjs::player(); }
    // Marks all guide steps as done. Without this a free draw opens the magic book instead of the
    // wheel, so tests of the wheel call it before they open the wheel or send the reply.
    static void finishGuide()
    {
        for (int flag = GameFlag::FirstGuideStep; flag <= GameFlag::LastGuideStep; ++flag)
            player().SetGameFlag(flag, true);
    }
    // Builds the frame a draw is answered with. A result of 0 means the draw went through, any
    // other value a refusal. Fields not set here, such as the wheel's sector, keep their defaults,
    // and a test that needs them sets them on the returned frame.
    static MSG_HEROBOX_GTOC reply(EHeroBoxType kind, std::initializer_list<ItemProtocolTypes> items, int result = 0)
    {
        MSG_HEROBOX_GTOC frame{.result = result, .boxKind = kind};
        // The copy has no bounds check, so a caller must not list more items than the frame has
        // room for. Entries after the listed ones stay as the frame initialised them.
        std::ranges::copy(items, frame.items.begin());
        return frame;
    }
    /// A finger takes the magic book from the top of the page down into the circle, a step a frame.
    void dragTheBookIntoTheCircle()
    {
        engine::input().touch(engine::TouchPhase::Began, 0, {320, 260});
        frames(2);
        // Nine moves, from 300 to 700 in steps of 50, each followed by a frame so that the page
        // handles every position instead of seeing one jump. All these values are exact in a
        // float, so the last move does reach 700, where the finger lifts.
        for (float y = 300; y <= 700; y += 50) {
            engine::input().touch(engine::TouchPhase::Moved, 0, {320, y});
            frames(1);
        }
        engine::input().touch(engine::TouchPhase::Ended, 0, {320, 700});
    }
    /// The item that a card of the ritual's ten-card page shows, counted from 1.
    // The chests' count strip stands clear of the wheel's round rim above it and of the exit button below, and holds
    // both counts, on a screen of the design's height and on the shortest.
    static void expectTheCountsClearOfTheWheel()
    {
        // One wheel screen serves both chests, so it is opened, measured and closed once for each.
        // A failed ASSERT leaves only this helper, not the test that called it.
        for (const CUITurntable::ETurntableType chest : {CUITurntable::GoldChest, CUITurntable::GemChest}) {
            ASSERT_TRUE(CUITurntable::getInstance()->openUI(chest));
            wait(3);
            engine::Node* view = CUITurntable::getInstance()->getUINodes().front();
            engine::Node* counts = named(view, "TurnAgain");
            const engine::Rect strip = named(counts, "Frame_037_2")->getWorldBox();
            const engine::Rect wheel = named(view, "UI_026_004")->getWorldBox();
            const engine::Vec2 centre = wheel.centre();
            // Clamping the wheel's centre to the strip's edges gives the strip's point nearest to
            // it. With a centre at (320, 600) and a strip from (100, 200) to (540, 280), that
            // point is (320, 280), 320 away from the centre.
            const engine::Vec2 nearest{std::clamp(centre.x, strip.left(), strip.right()),
                                       std::clamp(centre.y, strip.bottom(), strip.top())};
            // The wheel is measured as a circle, with half its width as the radius, because its
            // square box would also count the empty corners. The strip must keep more than 4
            // points from the rim.
            EXPECT_GT(std::hypot(nearest.x - centre.x, nearest.y - centre.y), wheel.size.width / 2 + 4)
                << "chest " << chest << ": the strip stands off the wheel's rim, from " << strip.left() << ","
                << strip.bottom() << " to " << strip.right() << "," << strip.top() << ", the wheel " << wheel.left()
                << "," << wheel.bottom() << " to " << wheel.right() << "," << wheel.top();
            EXPECT_GT(strip.bottom(), named(view, "FrameBtn_054_1")->getWorldBox().top())
                << "chest " << chest << ": the strip stands above the exit button";
            for (const char* part : {"UI_036_006", "Word_2", "UI_036_007", "Word_1"}) {
                const engine::Rect box = named(counts, part)->getWorldBox();
                EXPECT_TRUE(box.left() >= strip.left() && box.right() <= strip.right()) << part << " lies on the strip";
            }
            CUITurntable::getInstance()->closeUI();
            wait(1);
        }
    }
    /// A finger resting on a prize shows its tip only after 0.3 s, standing on the prize's top, until it lifts.
    static void expectTheTipOnlyAfterAHeldMoment(const engine::Widget* prize)
    {
        // The tip is one shared popup that may have no view before its first use, so an empty node
        // list counts as not shown.
        auto* tip = CUIItemInfomation::getInstance();
        const auto tipShows = [tip] { return !tip->getUINodes().empty() && tip->getUINodes().front()->isVisible(); };
        const engine::Rect box = prize->getWorldBox();
        engine::input().touch(engine::TouchPhase::Began, 0, box.centre());
        wait(0.2f);
        EXPECT_FALSE(tipShows()) << "a touch is not yet a long press";
        // The second wait brings the touch to 0.4 s, past the 0.3 s limit, while the check before
        // it fell at 0.2 s. Both stand 0.1 s off the limit, so a frame more or less does not
        // matter.
        wait(0.2f);
        ASSERT_TRUE(tipShows());
        EXPECT_NEAR(tip->getUINodes().front()->getWorldBox().bottom(), box.top(), 1) << "the tip stands on the prize";
        engine::input().touch(engine::TouchPhase::Ended, 0, box.centre());
        frames(1);
        EXPECT_FALSE(tipShows());
    }
    // Reads the item id from the tag of the cell inside a card of the magic book's second page.
    // The result is -1 when the card's holder or its cell is not found, which matches no item id a
    // test expects.
    static int cardItem(int card)
    {
        const auto nodes = CUIMagicBookSummon::getInstance()->getUINodes();
        engine::Node* holder =
            named(named(nodes.empty() ? nullptr : nodes.front(), "Page_2"), fmt::format("ItemGrid_{}", card));
        // The grid is nested: the numbered holder has the card as its first child, and the card
        // has an ItemGrid of its own whose first child is the item cell.
        const auto* cell =
            holder ? dynamic_cast<const UIItemCom*>(
                         named(holder->getChildren().front().get(), "ItemGrid")->getChildren().front().get())
                   : nullptr;
        return cell ? cell->getTag() : -1;
    }
};

TEST_F(Summon, TheTownShowsTheHallsRedPointThatTheHeartbeatSets)
{
    registerSummonScreens();
    ScreenRegistry& registry = ScreenRegistry::instance();
    EXPECT_FALSE(registry.hasNews(eUIName::HeroSummon));
    // The mark is driven both ways, since a hook that could only set it would leave the town's red
    // point lit after the news is gone.
    registry.hooks().showSummonMark(true);
    EXPECT_TRUE(registry.hasNews(eUIName::HeroSummon));
    registry.hooks().showSummonMark(false);
    EXPECT_FALSE(registry.hasNews(eUIName::HeroSummon));
}

TEST_F(Summon, FreeDrawsTurnTheWheelOnlyOnceTheGuideIsOver)
{
    // The guide is still running here, so this free draw must go to the magic book. The same test
    // then ends the guide and expects the wheel, so the guide's flags are what makes the
    // difference.
    RespHeroBox(reply(EHeroBoxType::GoldenFreeOne, {{1077, 1}}));
    wait(0.5f);
    EXPECT_TRUE(CUIMagicBookSummon::getInstance()->isOnTop());
    // The cooldown shows that the model has booked the free gold draw as used, not just handed out
    // its item.
    EXPECT_EQ(player().HeroBoxLotteryCheck(EHeroBoxType::GoldenFreeOne), HeroBoxResult::GoldenCoolDown);
    EXPECT_EQ(player().GetItemCount(1077), 1);
    CUIMagicBookSummon::getInstance()->closeUI();

    finishGuide();
    // Read just before the reply, so the check below measures this one draw whatever the table's
    // daily number of free draws is.
    const int drawsBefore = player().freeBronzeDraws();
    RespHeroBox(reply(EHeroBoxType::BronzeFreeOne, {{1076, 2}}));
    wait(0.5f);
    EXPECT_TRUE(CUITurntable::getInstance()->isOnTop());
    EXPECT_EQ(player().freeBronzeDraws(), drawsBefore - 1);
    EXPECT_EQ(player().GetItemCount(1076), 2);
}

TEST_F(Summon, ARefusedDrawChangesNothing)
{
    // The frame carries an item although its result is 5. This shows that the result is looked at
    // before the contents: no page opens, nothing is paid and nothing is added.
    RespHeroBox(reply(EHeroBoxType::BronzeTen, {{1076, 2}}, 5));
    wait(0.5f);
    EXPECT_FALSE(CUIMagicBookSummon::getInstance()->isOnTop());
    EXPECT_EQ(player().GetGameMoney(), 100000u);
    EXPECT_EQ(player().GetItemCount(1076), 0);
}

TEST_F(Summon, TheSecondCardOfANewHeroInOneDrawShowsAsItsSoulStones)
{
    // A card of an owned hero is worth the common value whose id is 50 plus the hero's first star,
    // so a hero that starts with two stars takes its count from value 52.
    const int star = TABLES::HeroStar::find(kAldric)->initialStar;
    const int stones = GetCommonValueValueByTableID(50 + star);
    ASSERT_GT(stones, 0);
    // The same card comes twice in one draw. The first grants the hero, so by the second the hero
    // is owned and the card becomes stones. Entries must therefore be settled one after the other,
    // not all judged by what the player had before the draw.
    RespHeroBox(reply(EHeroBoxType::BronzeTen, {{kAldricCard, 1}, {1076, 2}, {kAldricCard, 1}}));
    wait(0.5f);
    ASSERT_TRUE(CUIMagicBookSummon::getInstance()->isOnTop());
    EXPECT_TRUE(GameObjs::GetPlayerInfoMgr().GetHero(kAldric));
    // Exactly one card's worth of stones: the first card must add none.
    EXPECT_EQ(player().GetItemCount(kAldricStone), stones);
    EXPECT_EQ(player().GetGameMoney(), 100000u - GetCommonValueValueByTableID(summon::kBronzeTenPriceValue));

    wait(3);
    tap("Skip");
    // The page keeps the order of the reply, and its third card shows what was really received,
    // the stones, not the card the server named.
    EXPECT_EQ(cardItem(1), kAldricCard);
    EXPECT_EQ(cardItem(2), 1076);
    EXPECT_EQ(cardItem(3), kAldricStone);
    EXPECT_FALSE(CUILotteryGetHero::getInstance()->isOnTop()) << "a skip shows no hero card";
}

TEST_F(Summon, AnOwnedHerosCardShowsTheSoulStonesOfItsFirstStarAndNoneWithoutOne)
{
    PlayerInfoMgr& model = GameObjs::GetPlayerInfoMgr();
    ASSERT_TRUE(model.AddHero(model.CreateHeroByHeroID(kAldric)));
    // Value 50 holds stones too, so that a hero without a first star cannot read it by mistake.
    auto records = TABLES::CommonValue::get().TakeRecords();
    // The records are taken out, extended and put back as a whole. This happens before the cases
    // below look up their expected counts.
    TABLES::TCommonValueType fifty{};
    fifty.id = 50;
    fifty.value = 7;
    records.push_back(fifty);
    TABLES::CommonValue::get().SetRecords(std::move(records));
    auto& stars = const_cast<TABLES::THeroStarType&>(*TABLES::HeroStar::find(kAldric));
    // Copied before the loop writes to the row, because the reference above would otherwise follow
    // each change.
    const int star = stars.initialStar;
    ASSERT_GE(star, 1);
    const struct {
        int star;
        // For first star 0 the sum 50 + 0 would land on value 50 and give its 7 stones. The
        // expected count of 0 proves that this case is handled apart from the lookup.
        int stones;
    } cases[] = {{star, GetCommonValueValueByTableID(50 + star)}, {0, 0}};
    for (const auto& [firstStar, stones] : cases) {
        stars.initialStar = static_cast<u8>(firstStar);
        // Works out what a card will show without opening any screen. The hero is owned in both
        // cases, so only the first star changes the outcome.
        const summon::DrawnCard card = summon::presentDraw({kAldricCard, 1});
        EXPECT_TRUE(card.owned);
        EXPECT_EQ(card.star, firstStar);
        EXPECT_EQ(card.shown.itemId, kAldricStone) << "first star " << firstStar;
        EXPECT_EQ(card.shown.count, stones) << "first star " << firstStar;
    }
}

TEST_F(Summon, TheGoldBoxCountsTheSummonsToASureHeroFromTheCountTheServerTold)
{
    finishGuide();
    player().setHeroBoxLotteryIsFirstDiaLottery(true);
    // Must be above 3, so that the second case, with 3 summons already counted, still leaves at
    // least one to go.
    const int every = GetCommonValueValueByTableID(summon::kDrawsPerGuaranteeValue);
    ASSERT_GT(every, 3);
    // Until the server has told the count, it is -1, and the hint reads one more than a whole round.
    const struct {
        int count;
        // The hint is the round's length less the count. With a round of 10, a count of 3 reads 7,
        // and the unknown count of -1 reads 10 - (-1) = 11.
        int left;
    } cases[] = {{GameObjs::kUnknownLotteryCount, every + 1}, {3, every - 3}};
    for (const auto& [count, left] : cases) {
        GameObjs::setCrystalLotteryCount(count);
        ASSERT_TRUE(CUIHeroSummonBox::getInstance()->openUI(CUIHeroSummonBox::ESummonType::Special));
        wait(0.5f);
        const auto* hint =
            dynamic_cast<const engine::Widget*>(named(CUIHeroSummonBox::getInstance()->getUINodes().front(), "Word_8"));
        ASSERT_TRUE(hint && hint->isVisible());
        EXPECT_EQ(hint->shownText(), fmt::format("A sure hero in {} gold summons", left)) << "count " << count;
        CUIHeroSummonBox::getInstance()->closeUI();
        wait(0.5f);
    }
    // The count is held outside the player and the screen, so it is put back to unknown for
    // whatever runs next.
    GameObjs::setCrystalLotteryCount(GameObjs::kUnknownLotteryCount);
}

TEST_F(Summon, AFeaturedHerosStoryRunsFiveHundredAndSeventyFivePointsWideInsideItsPanel)
{
    ASSERT_TRUE(CUIHeroSpotlight::getInstance()->openUI(kAldric));
    wait(2);
    engine::Node* view = CUIHeroSpotlight::getInstance()->getUINodes().front();
    // Looked up inside its scroll view, because names such as Word_2 are used again in other parts
    // of the screens.
    const auto* body = dynamic_cast<const engine::Text*>(named(named(view, "ScrollView_2"), "Word_2"));
    ASSERT_TRUE(body);
    EXPECT_FALSE(body->shownText().empty());
    EXPECT_EQ(body->getTextAreaSize().width, 575);
    const engine::Rect panel = named(view, "ScrollView_2")->getWorldBox();
    const engine::Rect text = body->getWorldBox();
    EXPECT_TRUE(text.left() >= panel.left() && text.right() <= panel.right())
        << "the story's lines, " << text.left() << " to " << text.right() << ", stand inside its panel, "
        << panel.left() << " to " << panel.right();
    CUIHeroSpotlight::getInstance()->closeUI();
}

TEST(TenGoldDraws, KeepTheLastEntryAndMoveTwoOthersIntoTheEighthAndNinth)
{
    // The first swap exchanges entry v with index 7. The second exchanges index 8 with entry u,
    // where u counts the entries without v: from v upwards it means u + 1. For v = 3 and u = 5,
    // entries 3 and 7 change places, then u becomes 6, so entries 6 and 8 do, giving 0 1 2 7 4 5 8
    // 3 6 9. Index 9 is never touched.
    const struct {
        int v, u;
        std::array<int, 10> order;
    } cases[] = {
        {7, 7, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9}}, // both swaps stay in place
        {7, 2, {0, 1, 8, 3, 4, 5, 6, 7, 2, 9}},
        {0, 0, {7, 8, 2, 3, 4, 5, 6, 0, 1, 9}}, // the second never takes the first's entry
        {8, 7, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9}}, // the second swap undoes the first
        {3, 5, {0, 1, 2, 7, 4, 5, 8, 3, 6, 9}},
    };
    for (const auto& c : cases) {
        // Each entry's item id is its starting index, so the ids read back afterwards are the new
        // order itself.
        LootList entries{};
        for (u16 k = 0; k < 10; ++k)
            entries[k] = {k, 1};
        summon::shuffleTenGoldDraws(entries, c.v, c.u);
        std::array<int, 10> order{};
        std::ranges::transform(entries, order.begin(),
                               [](const ItemProtocolTypes& entry) { return int{entry.itemId}; });
        EXPECT_EQ(order, c.order) << c.v << ' ' << c.u;
    }
}

TEST_F(Summon, TheCardOfAnOwnedHeroShowsThatHeroEachTimeItIsFilled)
{
    GameObjs::GetPlayerInfoMgr().AddHero(GameObjs::GetPlayerInfoMgr().CreateHeroByHeroID(kAldric));
    bool done = false;
    // The arguments are the hero, its star, whether it was owned before the draw, what to call at
    // the end, and whether to leave out the presentation.
    ASSERT_TRUE(CUILotteryGetHero::getInstance()->openUI(
        kAldric, 2, true, [&done] { done = true; }, false));
    wait(0.5f);
    // Fills the open card a second time. The name and the notice must still be there, so filling
    // may not depend on state that the first pass used up.
    CUILotteryGetHero::getInstance()->reloadUIData();
    wait(0.5f);
    EXPECT_TRUE(shown("Aldric"));
    EXPECT_TRUE(shown("This hero is yours already."));
    tap("OK");
    EXPECT_TRUE(done) << "an owned hero has no presentation to wait for";
}

TEST_F(Summon, TheHeroCardPopupRefusesAnUnknownHeroAndRefillsOneCardForTheNext)
{
    constexpr int kBrom = 3;
    CUIHeroCard* popup = CUIHeroCard::getInstance();
    // An id that is in no table must make openUI return false and leave nothing on screen, so a
    // caller can rely on the return value.
    EXPECT_FALSE(popup->openUI(9999));
    EXPECT_FALSE(popup->isOnTop());
    ASSERT_TRUE(popup->openUI(kAldric));
    wait(0.5f);
    EXPECT_TRUE(shown("Aldric"));
    // Kept to compare after the second opening. Since the view is reused, every text must be
    // written anew, or the first hero's name would still stand on the next hero's card.
    const engine::Node* card = popup->getUINodes().front();
    popup->closeUI();
    ASSERT_TRUE(popup->openUI(kBrom));
    wait(0.5f);
    EXPECT_TRUE(shown("Brom"));
    EXPECT_FALSE(shown("Aldric"));
    EXPECT_EQ(popup->getUINodes().front(), card);
}

TEST_F(Summon, HeroesThatShareASoulStoneAreChosenAmongAndLeaveTheChoiceOnceSummoned)
{
    constexpr int kHeroes[] = {3, 8, 20}; // made to answer to the first one's stones
    const u16 stone = TABLES::Hero::find(kHeroes[0])->soulStoneItem;
    // The choice appears for heroes whose soul stone item is the same, so the rows are edited in
    // place to share one. The edit must come before the list opens.
    for (const int hero : kHeroes)
        const_cast<TABLES::THeroType&>(*TABLES::Hero::find(hero)).soulStoneItem = stone;
    player().SetItemCount(stone, 1000);
    const auto name = [](int hero) { return ToWordString(TABLES::Hero::find(hero)->nameWord); };
    const auto list = [] {
        return dynamic_cast<engine::ScrollView*>(
            named(CUIHeroList_PropSummon::getInstance()->getUINodes().front(), "ScrollView"));
    };
    // Finds a row by the hero's name, not by its position, so the test does not rest on the list's
    // order. The list is looked up anew on each call, as its rows may change between openings.
    const auto rowOf = [&](int hero) -> engine::Node* {
        for (engine::Node* row : list()->getChildren())
            if (const auto* text = dynamic_cast<const engine::Text*>(named(row, "Word_1"));
                text && text->getText() == name(hero))
                return row;
        return nullptr;
    };

    ASSERT_TRUE(CUIHeroList_PropSummon::getInstance()->openUI(kHeroes[0]));
    wait(0.5f);
    for (const int hero : kHeroes)
        EXPECT_TRUE(rowOf(hero)) << name(hero);
    EXPECT_TRUE(list()->isTouchEnabled()) << "three rows scroll";
    shot("hero-choice");

    const std::size_t before = GameLogic::Instance().pendingCommandCount();
    // Each row has a button of the same name, so the touch goes to the centre of this row's own
    // button.
    hold(dynamic_cast<engine::Widget*>(named(rowOf(kHeroes[1]), "FrameBtn_054"))->getWorldBox().centre(), 0);
    ASSERT_EQ(GameLogic::Instance().pendingCommandCount(), before + 1);
    // The queued command goes by the name of the reply it waits for. Nothing may change in the
    // model or on screen until that reply comes.
    EXPECT_EQ(GameLogic::Instance().firstPendingName(), "RespHeroSummon");
    EXPECT_TRUE(CUIHeroList_PropSummon::getInstance()->isOnTop()) << "the choice waits for the reply";

    // Calling the handler directly plays the server's part. It adds the hero, closes the choice
    // and opens the presentation.
    RespHeroSummon(HeroSummonReply{.result = 0, .heroId = static_cast<u16>(kHeroes[1])});
    wait(0.5f);
    EXPECT_TRUE(GameObjs::GetPlayerInfoMgr().GetHero(kHeroes[1]));
    EXPECT_TRUE(CUIHeroList_Summon::getInstance()->isOnTop());
    EXPECT_FALSE(CUIHeroList_PropSummon::getInstance()->isOnTop());
    CUIHeroList_Summon::getInstance()->closeUI();

    // Opened through the first hero again: the third must still be offered, so only the summoned
    // hero has dropped out, not the whole group.
    ASSERT_TRUE(CUIHeroList_PropSummon::getInstance()->openUI(kHeroes[0]));
    wait(0.5f);
    EXPECT_TRUE(rowOf(kHeroes[2]));
    EXPECT_FALSE(rowOf(kHeroes[1])) << "a hero owned now is no longer offered";
}

TEST_F(Summon, ACardWithoutAHeroHasNothingToPresent)
{
    bool done = false;
    // Hero id 0 stands for a draw without a hero. OK must still call back, or whoever opened the
    // card would wait for good.
    ASSERT_TRUE(CUILotteryGetHero::getInstance()->openUI(
        0, 0, false, [&done] { done = true; }, false));
    wait(0.5f);
    tap("OK");
    EXPECT_TRUE(done) << "no hero, nothing to present";
    EXPECT_FALSE(CUIHeroList_Summon::getInstance()->isOnTop());
}

TEST_F(Summon, AHerosCardLightsTheRowOfItsStarOneStarAfterTheOther)
{
    const struct {
        int star;
        // Pair n starts 0.2 s after the one before, the first at 0.5 s. Stars 0 and 4 have no row
        // of their own, so no row may show and no sparks are expected.
        std::vector<float> lit; // when each pair of sparks starts, after the card opens
    } cases[] = {{0, {}}, {1, {0.5f}}, {2, {0.5f, 0.7f}}, {3, {0.5f, 0.7f, 0.9f}}, {4, {}}};
    for (const auto& c : cases) {
        ASSERT_TRUE(CUILotteryGetHero::getInstance()->openUI(kAldric, c.star, false, {}, false)) << c.star;
        engine::Node* view = CUILotteryGetHero::getInstance()->getUINodes().front();
        for (int row = 1; row <= 3; ++row)
            EXPECT_EQ(named(view, fmt::format("Star_{}", row))->isVisible(), row == c.star) << c.star << ' ' << row;
        const auto emitting = [&](std::size_t n, const char* holder) {
            // The row for a single star names its holders without a number, as PT_01. The other
            // rows add the pair's number, as PT_01_2.
            const std::string name = c.star == 1 ? holder : fmt::format("{}_{}", holder, n + 1);
            const auto* sparks = dynamic_cast<const engine::ParticleSystem*>(
                named(named(view, fmt::format("Star_{}", c.star)), name)->getChildren().front().get());
            return sparks && sparks->isEmitting();
        };
        float now = 0;
        for (std::size_t n = 0; n < c.lit.size(); ++n) {
            // Each pair is looked at 0.05 s before and 0.05 s after its start. For two stars the
            // waits are 0.45 and 0.1, which brings now to 0.55, then 0.7 - 0.05 - 0.55 = 0.1 and
            // another 0.1, ending at 0.75.
            wait(c.lit[n] - 0.05f - now);
            EXPECT_FALSE(emitting(n, "PT_01") || emitting(n, "PT_02")) << c.star << " pair " << n + 1 << " early";
            wait(0.1f);
            now = c.lit[n] + 0.05f;
            EXPECT_TRUE(emitting(n, "PT_01") && emitting(n, "PT_02")) << c.star << " pair " << n + 1;
        }
        CUILotteryGetHero::getInstance()->closeUI();
        // The next case gets this same view, so opening must hide the last star's row and hold
        // back its sparks again.
        EXPECT_EQ(CUILotteryGetHero::getInstance()->getUINodes().front(), view) << "the card's view is kept";
    }
}

TEST_F(Summon, ConfirmingANewHerosCardPresentsTheHeroUnlessTheCallerSaysNot)
{
    for (const bool noPresentation : {false, true}) {
        // A counter, not a flag, so that a callback made twice would show.
        int done = 0;
        ASSERT_TRUE(CUILotteryGetHero::getInstance()->openUI(
            kAldric, 1, false, [&done] { ++done; }, noPresentation));
        wait(1);
        EXPECT_FALSE(shown("This hero is yours already.")) << noPresentation;
        tap("OK");
        EXPECT_FALSE(CUILotteryGetHero::getInstance()->isOnTop()) << noPresentation;
        EXPECT_EQ(CUIHeroList_Summon::getInstance()->isOnTop(), !noPresentation);
        // With a presentation the callback is passed on and runs only when that screen closes.
        // Without one it runs at once on OK.
        EXPECT_EQ(done, noPresentation ? 1 : 0) << "the caller waits for the presentation";
        if (!noPresentation) {
            wait(1);
            hold(named(CUIHeroList_Summon::getInstance()->getUINodes().front(), "FrameBtn_056")->getWorldBox().centre(),
                 0);
            EXPECT_EQ(done, 1) << "closing the presentation hands back to the caller";
        }
    }
}

TEST_F(Summon, TheGuideIsShownTheButtonOfTheFreeDrawItTeaches)
{
    // Stands in for the guide at step 6. It reports that it is waiting until it is given its
    // targets, and then 0, so a screen that handed them over again would lengthen the list and
    // fail the comparison.
    struct Guide : GuidePort {
        int getNowNewbieGuideType() override { return step; }
        int getWaitForSetNewbieGuideType() override { return waiting ? step : 0; }
        void setGuideObjects(std::span<engine::Node* const> objects) override
        {
            for (const engine::Node* object : objects)
                targets.push_back(object->getName());
            waiting = false;
        }

        int step = 6;
        bool waiting = true;
        std::vector<std::string> targets;
    } guide;
    GuidePort::bind(&guide);
    ASSERT_TRUE(CUIHeroSummon::getInstance()->openUI());
    wait(1);
    EXPECT_EQ(guide.targets, (std::vector<std::string>{"FrameBtn_054_2", "Word_11"}));
    EXPECT_TRUE(shown("Gold Book")) << "the guided book shows its plain title";
    EXPECT_FALSE(shown("until a free draw"));
    EXPECT_TRUE(shown("Bronze Book is free")) << "a lesson of the gold book leaves the bronze one as it is";

    std::vector<std::string> played;
    engine::Audio::instance().setObserver([&](std::string_view file) { played.emplace_back(file); });
    // Ends the step in the way the guide does, by posting the listener's name with End added. The
    // button's action then runs without a touch, and may not add a click sound to the one the
    // guide plays.
    engine::events().post(uicommon::UICommon::NewBieTypeToListenerName(6) + "End");
    uicommon::UICommon::unregisterNewBieEvent(uicommon::UICommon::NewBieTypeToListenerName(6));
    // The observer holds a reference to the local list, so it is taken off before the list goes
    // out of scope.
    engine::Audio::instance().setObserver({});
    EXPECT_EQ(std::ranges::count(played, std::string("sound_ui_click.ogg")), 1) << "the guide's own click alone";
}

TEST_F(Summon, APressOfAThirdOfASecondOnABonusCellShowsItsItemUntilTheFingerLifts)
{
    ASSERT_TRUE(CUIHeroSummonBox::getInstance()->openUI(CUIHeroSummonBox::ESummonType::Normal));
    wait(0.5f);
    const engine::Widget* grid = shown("ItemGrid");
    ASSERT_TRUE(grid);
    const engine::Vec2 cell = grid->getWorldBox().centre();

    engine::input().touch(engine::TouchPhase::Began, 0, cell);
    wait(0.25f);
    EXPECT_FALSE(shown("Owned")) << "a touch is not yet a long press";
    // The touch has now lasted 0.35 s. With the check at 0.25 s, this puts the long press between
    // the two.
    wait(0.1f);
    EXPECT_TRUE(shown("Owned"));
    engine::input().touch(engine::TouchPhase::Ended, 0, cell);
    frames(1);
    EXPECT_FALSE(shown("Owned"));

    // A short touch after a long one also shows that the earlier press left no timer running.
    hold(cell, 0.1f);
    EXPECT_FALSE(shown("Owned")) << "a tap shows nothing";
}

TEST_F(Summon, TheHeroWheelComesToRestInTheSectorThatTheServerChose)
{
    finishGuide();
    // The hero wheel stands for one turn that the player may still take. The reply uses it up, as
    // the check after it shows.
    player().setCanFirstStoreTurn(true);
    ASSERT_TRUE(CUITurntable::getInstance()->openUI(CUITurntable::Heroes));
    wait(3);
    ASSERT_TRUE(shown("Turn again"));
    shot("hero-wheel");
    const auto* disc = dynamic_cast<const engine::Widget*>(
        named(named(CUITurntable::getInstance()->getUINodes().front(), "Turn_Hero"), "UI_026_044"));
    ASSERT_TRUE(disc);
    EXPECT_TRUE(disc->shownPicture().starts_with("UI_026_048")) << "the face that gives each hero a sector of its own";
    constexpr int kSector = 3;
    MSG_HEROBOX_GTOC frame = reply(EHeroBoxType::TurnHero, {{kAldricCard, 1}});
    frame.wheelSector = kSector;
    RespHeroBox(frame);
    // Checked before any time passes: the model is settled as soon as the reply arrives, and the
    // wheel only shows a result that is already fixed.
    EXPECT_FALSE(player().getCanFirstStoreTurn());
    EXPECT_TRUE(GameObjs::GetPlayerInfoMgr().GetHero(kAldric));

    const engine::Node* face = named(CUITurntable::getInstance()->getUINodes().front(), "Turn_Hero");
    wait(12);
    // The wheel makes several full turns, so only the remainder counts. Ten sectors of 36 degrees
    // each put sector 3 at 72, and the wheel must stop between 72 and 102, clear of the border
    // with the next sector.
    const float resting = std::fmod(face->getRotation(), 360.0f);
    EXPECT_GE(resting, (kSector - 1) * 36.0f);
    EXPECT_LE(resting, (kSector - 1) * 36.0f + 30);
    wait(2);
    EXPECT_TRUE(CUILotteryGetHero::getInstance()->isOnTop()) << "a hero prize is shown on its card";
    EXPECT_TRUE(shown("Aldric"));
}

TEST_F(Summon, TheHeroWheelKeepsItsTitleAndButtonsBetweenTheBarsOfAShortScreen)
{
    constexpr float kButtonBarHeight = 104;
    // The same width as the design but 176 points less height. It is set before the wheel opens,
    // so that the layout is worked out for this screen.
    engine::viewport().setFrameSize({640, 960});
    engine::viewport().setDesignResolution({640, 1136}, engine::ResolutionPolicy::FitCriticalArea);
    finishGuide();
    player().setCanFirstStoreTurn(true);
    ASSERT_TRUE(CUITurntable::getInstance()->openUI(CUITurntable::Heroes));
    wait(3);
    ASSERT_TRUE(shown("Turn again"));
    shot("hero-wheel-short");

    engine::Node* view = CUITurntable::getInstance()->getUINodes().front();
    // Heights grow upwards here, so clear of the bar means that a button's bottom edge lies above
    // the bar's top edge.
    const float barTop = engine::viewport().visibleRect().bottom() + kButtonBarHeight;
    for (const char* button : {"FrameBtn_054_1", "FrameBtn_054_2"})
        EXPECT_GT(named(view, button)->getWorldBox().bottom(), barTop) << button << " stands clear of the button bar";
    const float talkButtonBottom =
        uicommon::kTalkButtonBottom - engine::viewport().cutOff() - uicommon::talkButtonLowering();
    EXPECT_LT(named(view, "UI_026_025")->getWorldBox().top(), talkButtonBottom) << "the title hangs below the ticker";
    EXPECT_GT(named(view, "UI_026_004")->getWorldBox().bottom(), named(view, "FrameBtn_054_1")->getWorldBox().top())
        << "the wheel stands above its buttons";
}

TEST_F(Summon, TheChestWheelsCountsStandClearOfTheRim)
{
    finishGuide();
    expectTheCountsClearOfTheWheel();
}

TEST_F(Summon, TheChestWheelsCountsStandClearOfTheRimOnAShortScreen)
{
    engine::viewport().setFrameSize({640, 960});
    engine::viewport().setDesignResolution({640, 1136}, engine::ResolutionPolicy::FitCriticalArea);
    finishGuide();
    expectTheCountsClearOfTheWheel();
}

TEST_F(Summon, AHeroCardThatCannotOpenLeavesTheRitualGoingOn)
{
    struct Guide : GuidePort {
        bool isNewbieGuiding() override { return guiding; }
        bool guiding = false;
    } guide;
    GuidePort::bind(&guide);
    RespHeroBox(reply(EHeroBoxType::BronzeOne, {{kAldricCard, 1}}));
    wait(3);
    ASSERT_TRUE(CUIMagicBookSummon::getInstance()->isOnTop());
    // Turned on only now, because the magic book itself could not have opened with a guide step
    // running.
    guide.guiding = true; // a running guide step lets no screen open
    dragTheBookIntoTheCircle();
    wait(4);
    EXPECT_FALSE(CUILotteryGetHero::getInstance()->isOnTop());
    EXPECT_TRUE(shown("Summon once")) << "the page stays in sight, with its buttons";
}

TEST_F(Summon, AChestWheelTakenAwayByItsHeroTurnsAgainWhenItOpensAgain)
{
    finishGuide();
    player().SetItemCount(summon::kGemBoxItem, 2);
    // Two boxes but a single key, so after the first turn a box is left and the key is what is
    // missing. The message at the end depends on that.
    player().SetItemCount(summon::kGemKeyItem, 1);
    const auto turnAgain = [] {
        const engine::Node* panel = named(CUITurntable::getInstance()->getUINodes().front(), "TurnAgain");
        hold(named(const_cast<engine::Node*>(panel), "FrameBtn_054")->getWorldBox().centre(), 0);
    };
    ASSERT_TRUE(CUITurntable::getInstance()->openUI(CUITurntable::GemChest));
    wait(3);
    turnAgain(); // asks for the turn, which the reply below answers with a hero
    MSG_HEROBOX_GTOC frame = reply(EHeroBoxType::CrystalBox, {{kAldricCard, 1}});
    // There are ten sectors, so 12 counts as 10, which starts at 9 * 36 = 324 degrees.
    frame.wheelSector = 12; // beyond the last sector, so it stops in that one
    RespHeroBox(frame);
    const engine::Node* face = named(CUITurntable::getInstance()->getUINodes().front(), "Turn_Gem");
    wait(14);
    const float resting = std::fmod(face->getRotation(), 360.0f);
    EXPECT_GE(resting, 9 * 36.0f);
    EXPECT_LE(resting, 9 * 36.0f + 30);
    ASSERT_TRUE(CUILotteryGetHero::getInstance()->isOnTop());
    // The first OK confirms the hero's card, the second closes the presentation that follows it.
    // The wheel must have gone by then.
    tap("OK");
    tap("OK");
    EXPECT_FALSE(CUITurntable::getInstance()->isOnTop());

    ASSERT_TRUE(CUITurntable::getInstance()->openUI(CUITurntable::GemChest));
    // Read with no wait after opening, so the angle must be reset by the opening itself and not by
    // the first frames or the next turn. The node is still the one from before, since the view is
    // kept.
    EXPECT_EQ(face->getRotation(), 0) << "the next turn starts from the top, not where the last one stopped";
    wait(3);
    turnAgain();
    // Seeing this message means that the press got as far as the check for a key. Had the earlier
    // turn still counted as running, the press would have been ignored.
    EXPECT_TRUE(shown("You have no gem key.")) << "the turn before has ended";
}

TEST_F(Summon, AHeroPrizeWhoseCardCannotOpenIsTakenFromTheWheel)
{
    struct Guide : GuidePort {
        bool isNewbieGuiding() override { return guiding; }
        bool guiding = false;
    } guide;
    GuidePort::bind(&guide);
    finishGuide();
    player().setCanFirstStoreTurn(true);
    ASSERT_TRUE(CUITurntable::getInstance()->openUI(CUITurntable::Heroes));
    wait(3);
    RespHeroBox(reply(EHeroBoxType::TurnHero, {{kAldricCard, 1}}));
    // Set after the reply has reached the open wheel, so it stops only the hero's card, which
    // would open when the wheel comes to rest.
    guide.guiding = true; // a running guide step lets no screen open
    wait(16);
    EXPECT_FALSE(CUILotteryGetHero::getInstance()->isOnTop());
    guide.guiding = false;
    tap("Take it");
    EXPECT_FALSE(CUITurntable::getInstance()->isOnTop()) << "the wheel has a way out";
}

// A ticket's draw cannot be bought again and shows no price. Its hero closes the screen with its card, so the page
// offers no button; an item has no card to close it, so there the confirm button stays.
TEST_F(Summon, ATicketsDrawKeepsTheConfirmButtonOnlyWhenItBringsNoHero)
{
    // One ticket for each of the two cases.
    player().SetItemCount(SummonItem::SummonTicket, 2);
    struct Case {
        ItemProtocolTypes drawn;
        bool confirm;
    };
    for (const Case& drawn : {Case{{kAldricCard, 1}, false}, Case{{1076, 2}, true}}) {
        SCOPED_TRACE(drawn.drawn.itemId);
        RespHeroBox(reply(EHeroBoxType::SummonTicket, {drawn.drawn}));
        wait(3);
        ASSERT_TRUE(CUIMagicBookSummon::getInstance()->isOnTop());
        dragTheBookIntoTheCircle();
        // The moment matters: the page must already have its final set of buttons before the
        // hero's card covers it.
        wait(1.2f); // the burst is over and the card is dropping onto the page
        engine::Node* page = named(CUIMagicBookSummon::getInstance()->getUINodes().front(), "Page_1");
        ASSERT_TRUE(page->isVisible());
        for (const char* part : {"UI_036_002", "Word_2", "FrameBtn_054_1", "Word_3"})
            EXPECT_FALSE(named(page, part)->isVisible()) << part;
        for (const char* part : {"FrameBtn_054_2", "Word_4"})
            EXPECT_EQ(named(page, part)->isVisible(), drawn.confirm) << part;
        EXPECT_TRUE(named(page, "Frame_037_2")->isVisible()) << "only the price and the buttons go";
        wait(3);
        if (drawn.confirm) {
            tap("OK");
        } else {
            ASSERT_TRUE(CUILotteryGetHero::getInstance()->isOnTop());
            tap("OK");
            frames(2);
            // A hero that is new has a presentation after its card, and this needs an OK of its
            // own.
            if (CUIHeroList_Summon::getInstance()->isOnTop())
                tap("OK");
        }
        wait(1);
        EXPECT_FALSE(CUIMagicBookSummon::getInstance()->isOnTop());
    }
}

TEST_F(Summon, AFingerRestingOnThePrizeShowsItsTip)
{
    finishGuide();
    RespHeroBox(reply(EHeroBoxType::BronzeFreeOne, {{1076, 2}}));
    wait(3);
    ASSERT_TRUE(CUITurntable::getInstance()->isOnTop());
    hold({320, 600}, 0); // any touch spins the free wheel
    wait(16);
    ASSERT_TRUE(shown("Take it"));
    engine::Node* wheel = CUITurntable::getInstance()->getUINodes().front();
    // On the wheel the prize cell is the grid's direct child. On the magic book's page, further
    // down, a card lies between them, so the grid is looked up twice there.
    expectTheTipOnlyAfterAHeldMoment(
        dynamic_cast<const UIItemCom*>(named(wheel, "ItemGrid")->getChildren().front().get()));
    tap("Take it");

    RespHeroBox(reply(EHeroBoxType::BronzeOne, {{1076, 2}}));
    wait(3);
    ASSERT_TRUE(CUIMagicBookSummon::getInstance()->isOnTop());
    dragTheBookIntoTheCircle();
    wait(4);
    ASSERT_TRUE(shown("Summon once"));
    engine::Node* page = named(CUIMagicBookSummon::getInstance()->getUINodes().front(), "Page_1");
    engine::Node* card = named(page, "ItemGrid")->getChildren().front().get();
    expectTheTipOnlyAfterAHeldMoment(
        dynamic_cast<const UIItemCom*>(named(card, "ItemGrid")->getChildren().front().get()));
}

TEST_F(Summon, AFreeDrawOfAHeroOwnedAlreadyShowsItsStonesAndASkipRestsTheWheelInsideItsSector)
{
    finishGuide();
    PlayerInfoMgr& model = GameObjs::GetPlayerInfoMgr();
    ASSERT_TRUE(model.AddHero(model.CreateHeroByHeroID(kAldric)));
    const int stones = GetCommonValueValueByTableID(50 + TABLES::HeroStar::find(kAldric)->initialStar);
    ASSERT_GT(stones, 1);
    constexpr int kSector = 7;
    MSG_HEROBOX_GTOC frame = reply(EHeroBoxType::BronzeFreeOne, {{kAldricCard, 1}});
    frame.wheelSector = kSector;
    RespHeroBox(frame);
    // Checked before the wheel has been touched, so the stones are there even if the turn is never
    // watched to its end.
    EXPECT_EQ(player().GetItemCount(kAldricStone), stones) << "the model turns the card into stones itself";
    wait(3);
    ASSERT_TRUE(CUITurntable::getInstance()->isOnTop());
    hold({320, 600}, 0); // any touch spins the free wheel
    wait(2);             // past the acceleration, slowing down
    tap("Skip");
    wait(0.5f);

    engine::Node* wheel = CUITurntable::getInstance()->getUINodes().front();
    // Sector 7 starts at 6 * 36 = 216 degrees, so the wheel must rest between 221 and 246. The
    // angle is taken without removing full turns, so a skip must set the final angle itself and
    // not one some turns further on.
    const float into = named(wheel, "Turn")->getRotation() - (kSector - 1) * 36.0f;
    EXPECT_GE(into, 5);
    EXPECT_LE(into, 30);
    EXPECT_FLOAT_EQ(into, std::round(into)) << "the stop angle itself, five and a whole number of degrees in";

    // The prize cell shows the stones, with their count and the cell's top button, not the card of a new hero.
    engine::Node* cell = named(wheel, "ItemGrid")->getChildren().front().get();
    // The count may be on any visible text of the cell. For the button, each one found replaces
    // the last, so the result is that of the last child, the one drawn on top.
    bool count = false, button = false;
    for (const auto& child : cell->getChildren()) {
        if (const auto* text = dynamic_cast<const engine::Text*>(child.get()))
            count = count || (text->isVisible() && text->getText() == std::to_string(stones));
        if (dynamic_cast<const engine::Button*>(child.get()))
            button = child->isVisible();
    }
    EXPECT_TRUE(count) << stones << " stones are counted on the prize";
    EXPECT_TRUE(button);
    wait(3);
    ASSERT_TRUE(CUILotteryGetHero::getInstance()->isOnTop()) << "the hero's card follows, saying it came as stones";
    EXPECT_TRUE(shown("This hero is yours already."));
}
} // namespace
