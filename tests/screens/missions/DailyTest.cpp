/*
 * Drives the daily pages, the reward calendar and the reward popups as a player would, and checks
 * what then stands on the screen. Some tests build a view directly and feed it lambdas in place of
 * the game's data; others go through the singleton controllers, which read the player and the
 * content tables. Where a reward comes from the server, the reply is played by hand and the popup
 * is then looked up by its text. Views do their work over several frames, so frames or time must
 * pass between a change and its check. The controllers and the clock are shared state that
 * outlives a test, so they are put back at its end.
 */
#include "data/player/Player.h"
#include "data/time/GameTime.h"
#include "engine/base/Clock.h"
#include "replies/Replies.h"
#include "screens/hero/summon/CUILotteryGetHero.h"
#include "screens/missions/daily/CUIDaily.h"
#include "screens/missions/daily/CUIRewards.h"
#include "screens/missions/daily/UIDaily.h"
#include "screens/missions/daily/UIDailyMission.h"
#include "screens/missions/daily/UINormalMission.h"
#include "screens/missions/daily/UIRewards.h"
#include "screens/missions/daily/UITitle.h"
#include "tests/ui/PackedUi.h"
#include "ui/common/UICommon.h"
#include "ui/core/GuidePort.h"
#include "ui/core/UIControler.h"
#include "ui/dialogs/CUIShowMessage.h"
#include "ui/dialogs/CUIShowReward.h"
#include "ui/dialogs/CUITeamLvUp.h"
#include "ui/resources/LayoutCache.h"

using uicontroler::CUIDaily;

namespace {

// The daily reset as a second of the day: 5 * 3600 = 18000, which is 05:00:00.
constexpr int kResetSecond = 5 * 3600;
constexpr u16 kWord = 34701; // a word of the packed content

// Gives each test a known time of day and the helpers that put a view on the scene, find a row of
// its list and add a mission record.
class Daily : public PackedUi {
protected:
    // At noon, so that the pages' own count to 05:00 crosses nothing by itself.
    Daily() { engine::clock::set(ConvertGlobalTimeToTimeT(GlobalTime::of(25, 6, 11, 12)) * 1000); }
    ~Daily() override
    {
        // The controller is a singleton: left alive, it would carry its view and state into the
        // next test. Other controllers are not covered here, so a test that opens one closes or
        // destroys it itself.
        CUIDaily::destroyInstance();
        engine::clock::followSystem();
    }

    // Adds the view to the running scene and lets ten frames pass, because a page builds its rows
    // after it is added and not in its constructor. A longer list needs more time, which the
    // caller then adds.
    template <class View>
    View* show(View* view)
    {
        engine::director().runningScene()->addChild(view);
        frames(10);
        return view;
    }
    // Gives null when the list has no row of that name, and the tests rely on this to show that a
    // row was not built. The view itself must hold a node named ScrollView.
    static engine::Node* rowOf(const Panel& view, std::string_view name)
    {
        return view.find<engine::ScrollView>("ScrollView")->getChildByName(name);
    }
    // The id also serves as the index of the mission's counter and of its flag, so a test reaches
    // mission 7 through SetGameCounter(7, ...) and SetGameFlag(7, ...). Target and category are
    // narrowed to eight bits, so values above 255 would wrap. The record is returned by reference
    // for the caller to set further fields.
    TABLES::TMissionType& mission(int id, int target, int category)
    {
        auto& record = tables.add<TABLES::Mission>(id);
        record.target = static_cast<u8>(target);
        record.category = static_cast<u8>(category);
        record.counter = static_cast<i16>(id);
        record.flag = static_cast<i16>(id);
        // Name and description share one word in each mission made here, so the text cannot tell
        // rows apart; look them up by node name.
        record.nameWord = record.descriptionWord = kWord;
        record.icon = 1;
        return record;
    }
};

// Defaults under which a mission is neither locked nor complete: level 60 is above the levels
// these tests ask for, and a counter of 0 is below their targets. A test that needs another answer
// replaces that one handler before it moves the struct into the view.
UIDailyMission::Handlers dailyHandlers(std::function<bool(int)> taken)
{
    return {.teamLevel = [] { return 60; },
            .vipLevel = [] { return 0; },
            .counter = [](int) { return 0; },
            .taken = std::move(taken),
            .fillSlots = [](int, const auto&, const auto&) {},
            .go = [](int) {},
            .take = [](int) {}};
}

// A calendar of the given month of which nothing is taken yet.
UIRewards::Handlers unclaimedCalendar(int month)
{
    // The month is captured by value, because the handler is called long after this function has
    // returned.
    return {.month = [month] { return month; },
            .claimed = [] { return false; },
            .doubleClaimed = [] { return false; },
            .loginCount = [] { return 0; },
            .claim = [] { return ePLAYERLOGINREWARD_RESULT::Taken; }};
}

} // namespace

TEST_F(Daily, TheFirstOfTheMonthBeforeFiveClaimsTheRewardOfTheMonthBefore)
{
    // Four in the morning on 1 July is before the 05:00 reset, so the game day still belongs to
    // June. The conversion gives seconds and the clock takes milliseconds, hence the factor of
    // 1000.
    engine::clock::set(ConvertGlobalTimeToTimeT(GlobalTime::of(25, 7, 1, 4)) * 1000);
    tables.item(1087, TABLES::ItemKind::Crystals, 1);
    // Only June's record exists. If the month were taken from the calendar date, the lookup would
    // ask for July and find no reward.
    tables.add<TABLES::LoginReward>(TABLES::TLoginRewardType::idOf(6, 1)).reward = {1087, 20};

    EXPECT_EQ(CUIDaily::GetMonth(), 6);
    EXPECT_EQ(CUIDaily::getInstance()->GetReward(), ePLAYERLOGINREWARD_RESULT::PlainOnly)
        << "June's first day is found, not July's";
}

// One page lives through the whole table, and it compares a tick with the one before it, so the
// order of the cases matters. The third case starts with 05:00:00 as the last tick seen, which is
// why 05:00:01 no longer counts as passing the reset.
TEST_F(Daily, TheMissionsStartAfreshAtEachTickOfFiveAndOnceWhenTheTicksPassItBy)
{
    mission(11, 3, 1);
    bool taken = false;
    auto* page = show(engine::make<UIDailyMission>(dailyHandlers([&taken](int) { return taken; })));
    ASSERT_NE(rowOf(*page, "Mission11"), nullptr);

    struct Case {
        std::vector<int> ticks;
        bool rebuilt;
    };
    // In the fourth case the ticks are 17999 and 18001: 18000 itself is never reported, yet it
    // lies between them, so the list is built again. In the last case 18100 follows 18001, both
    // past the reset, and the rows stay.
    const Case cases[] = {
        {{kResetSecond - 1, kResetSecond}, true},
        {{kResetSecond, kResetSecond}, true},          // every tick within that second starts it again
        {{kResetSecond + 1, kResetSecond + 2}, false}, // but none after it
        {{kResetSecond - 1, kResetSecond + 1}, true},  // ticks that miss 05:00:00 exactly
        {{kResetSecond + 100, kResetSecond + 200}, false},
    };
    constexpr int kSeen = 77; // marks the row that was there before the ticks
    for (const Case& each : cases) {
        // A rebuilt row is a new node without this tag, so a missing tag proves the rebuild even
        // though name and content are the same.
        rowOf(*page, "Mission11")->setTag(kSeen);
        for (int second : each.ticks)
            page->setResetTime(second);
        // The rebuild needs frames before the new row can be found; without them the lookup could
        // meet a list still being filled.
        frames(10);
        engine::Node* row = rowOf(*page, "Mission11");
        ASSERT_NE(row, nullptr);
        EXPECT_EQ(row->getTag() != kSeen, each.rebuilt) << "after the tick at " << each.ticks.back();
    }
}

TEST_F(Daily, TakingTheLastFeatListsTheOneThatFollowsIt)
{
    // Two feats in a chain: 52 names 51 as the one before it, so it stays off the list until 51 is
    // done. At first the page therefore has one entry, not two.
    mission(51, 1, 2);
    mission(52, 1, 2).precedingMission = 51;
    std::set<int> done;
    auto* page = show(engine::make<UINormalMission>(UINormalMission::Handlers{
        .progress = [](int) { return 1; },
        .done = [&done](int id) { return done.contains(id); },
        .fillSlots = [](int, const auto&, const auto&) {},
        .take = [](int) {},
    }));
    ASSERT_EQ(page->entries().size(), 1u);

    // The handler reads this set by reference, so the page sees the change the next time it asks,
    // which updateMissionInfo makes it do.
    done.insert(51);
    page->updateMissionInfo();
    wait(0.5f);
    // The count stays at one because 51 leaves the list as 52 enters it; the id on the next line
    // tells the two apart.
    ASSERT_EQ(page->entries().size(), 1u);
    EXPECT_EQ(page->entries().front().id, 52);
    EXPECT_NE(rowOf(*page, "Achievement52"), nullptr);
}

TEST_F(Daily, TheTitleLadderEndsAtAGapAndARankWithoutARowLeavesTheListAlone)
{
    // Id 3 is left out on purpose. Titles are read from 1 upward until an id is missing, so the
    // ladder has two rows and title 4 is never reached.
    for (int id : {1, 2, 4}) {
        auto& title = tables.add<TABLES::Title>(id);
        title.battlePowerNeeded = static_cast<u32>(id * 1000);
        title.nameWord = kWord;
    }
    int rank = 0;
    auto* page = show(engine::make<UITitle>(UITitle::Handlers{.rank = [&rank] { return rank; },
                                                              .takenToday = [] { return false; },
                                                              .take = [] {},
                                                              .totalPower = [] { return 0; }}));
    // These frames come on top of the ten in show, so that the list has ended before a missing
    // Title4 is taken as proof.
    frames(20);
    EXPECT_TRUE(page->rowsComplete());
    EXPECT_NE(rowOf(*page, "Title2"), nullptr);
    EXPECT_EQ(rowOf(*page, "Title4"), nullptr);
    EXPECT_EQ(page->rank(), 0);

    // Nine lies beyond the two rows that exist. The page still has to store the rank, but must not
    // look for a row to match it.
    rank = 9;
    page->updateTitleInfo(); // no row to scroll to, and nothing is read beyond the rows
    EXPECT_EQ(page->rank(), 9);
}

TEST_F(Daily, TheTitlesPageReadsItsOwnLayoutFromTheFileAndItsRowsFromTheCache)
{
    tables.add<TABLES::Title>(1).nameWord = kWord;
    auto* cache = LayoutCache::getInstance();
    // Emptied first, so that a layout cached by an earlier test cannot be mistaken for one loaded
    // by this page.
    cache->purge();
    auto* page = show(engine::make<UITitle>(UITitle::Handlers{}));
    frames(5);
    // The page has its layout although the cache holds no copy of it below; the two checks
    // together show that it was read from the file.
    ASSERT_TRUE(page->hasLayout());
    ASSERT_NE(rowOf(*page, "Title1"), nullptr);
    EXPECT_FALSE(cache->purgebyName("GUI/UI_Daily/DailyTitle.ExportJson")) << "no copy kept";
    // purgebyName tells whether there was a copy to drop, so true here means that the row layout
    // had been kept.
    EXPECT_TRUE(cache->purgebyName("GUI/UI_Daily/DailyTitle_com.ExportJson"));
}

// Compares the four points with the four tabs, sixteen pairs in all. A point's centre must lie
// within the left and right edges of its own tab and outside those of the other three, so a point
// between two tabs fails as well.
TEST_F(Daily, EachTabsRedPointStandsOnThatTabsCornerAlone)
{
    const UIDaily* page = show(engine::make<UIDaily>());
    for (int n = 1; n <= 4; ++n) {
        const engine::Vec2 point = page->find<engine::Node>(fmt::format("UI_000_045_{}", n))->getWorldBox().centre();
        for (int tab = 1; tab <= 4; ++tab) {
            const engine::Rect box = page->find<engine::Node>(fmt::format("PageBtn_001_{}", tab))->getWorldBox();
            EXPECT_EQ(point.x >= box.left() && point.x <= box.right(), tab == n)
                << "red point " << n << " at x " << point.x << ", tab " << tab << " from " << box.left() << " to "
                << box.right();
        }
    }
}

// The guide does not touch the widgets directly. It posts events named after a step's listener
// plus a touch phase, and the button that registered for the step has to behave as if the finger
// were on it.
TEST_F(Daily, TheGuidesFingerLightsTheTabAndTheFeatItPointsAtUntilItLifts)
{
    struct Step final : uicontroler::GuidePort {
        // A step that waits for its target is the one that the guide shows.
        int getNowNewbieGuideType() override { return waiting; }
        int getWaitForSetNewbieGuideType() override { return waiting; }
        int waiting = 0;
    } guide;
    uicontroler::GuidePort::bind(&guide);
    mission(51, 1, 2);
    int takes = 0;
    // The waiting step is set before the view that holds its target is made, since the view asks
    // for it while it builds or becomes active. Setting it afterwards would leave the button
    // without a listener.
    guide.waiting = 79; // the first feat's step
    auto* feats = show(engine::make<UINormalMission>(UINormalMission::Handlers{
        .progress = [](int) { return 1; },
        .done = [](int) { return false; },
        .fillSlots = [](int, const auto&, const auto&) {},
        .take = [&takes](int) { ++takes; },
    }));
    guide.waiting = 78; // the step that leads to the feats' tab
    auto* daily = show(engine::make<UIDaily>());
    daily->setOnActive();
    // Both targets are bound by now, and with no step waiting nothing further attaches itself.
    guide.waiting = 0;

    struct Target {
        int step;
        const engine::Widget* button;
    };
    // The cast gives null for a node that is not a widget, which the assertion in the loop catches
    // before the button is used.
    const Target targets[] = {
        {79, dynamic_cast<const engine::Widget*>(rowOf(*feats, "Achievement51")->getChildByName("FrameBtn_054"))},
        {78, daily->find<engine::Widget>("PageBtn_001_4")},
    };
    struct Case {
        std::vector<const char*> touch;
        bool lit;
    };
    // The cases run in turn on the same button, and the first two leave it lit. Each begins with a
    // new Begin, so the later ones start from a lit button and must put it out.
    const Case cases[] = {
        {{"Begin"}, true},
        {{"Begin", "Move"}, true},
        {{"Begin", "Cancel"}, false},
        {{"Begin", "End"}, false},
    };
    for (const Target& target : targets) {
        ASSERT_NE(target.button, nullptr) << target.step;
        // The listener name comes from the same function that the game uses, and the phase is
        // appended to it: for step 79 the event is that name followed by Begin, Move, Cancel or
        // End.
        const std::string listener = uicommon::UICommon::NewBieTypeToListenerName(target.step);
        for (const Case& each : cases) {
            for (const char* phase : each.touch)
                engine::events().post(listener + phase);
            frames(1);
            EXPECT_EQ(target.button->isHighlighted(), each.lit)
                << "step " << target.step << " after " << each.touch.back();
        }
    }
    // Of the four cases only the last sends End to the feat's button, so one take also shows that
    // Cancel does not count as a click.
    EXPECT_EQ(takes, 1) << "the feat is taken when the finger lifts";
    // The End sent for step 78 has worked as a click on the fourth tab, so the page has changed.
    EXPECT_EQ(daily->getNowPage(), UIDaily::Achievements);
}

TEST_F(Daily, TheCalendarOpensAsAScreenOfItsOwnAndClosesByItsButton)
{
    auto* calendar = uicontroler::CUIRewards::getInstance();
    ASSERT_TRUE(calendar->openUI());
    frames(5);
    ASSERT_NE(calendar->view(), nullptr);
    EXPECT_TRUE(calendar->view()->isVisible());
    ASSERT_NE(shown("Button_038", calendar->view()), nullptr);
    // Closing takes a moment, so the hidden state is checked only after the wait.
    tap("Button_038");
    wait(1);
    EXPECT_TRUE(calendar->ishide());
    // The fixture destroys CUIDaily alone; this controller has to be removed here, or the next
    // test would get the same instance.
    uicontroler::CUIRewards::destroyInstance();
}

TEST_F(Daily, TheCalendarsOwnScreenOffersTheVipDoubleOfTheCalendarMonthsRecord)
{
    // The 1st of July before 05:00, with today's reward taken: the game day is still June's last, but the screen of
    // its own reads July's record of the days counted so far, which has a VIP double that June's lacks.
    engine::clock::set(ConvertGlobalTimeToTimeT(GlobalTime::of(25, 7, 1, 4)) * 1000);
    constexpr int kDoublingLevel = 3;
    tables.item(1087, TABLES::ItemKind::Crystals, 1);
    tables.add<TABLES::LoginReward>(TABLES::TLoginRewardType::idOf(6, 1)).reward = {1087, 20};
    auto& july = tables.add<TABLES::LoginReward>(TABLES::TLoginRewardType::idOf(7, 1));
    july.reward = {1087, 20};
    july.doublingVipLevel = kDoublingLevel;
    Player& player = GameObjs::player();
    player.SetGameFlag(GameFlag::LoginRewardTaken, true);
    // One day counted makes the screen look up day 1, the only day that has a record in either
    // month.
    player.SetGameCounter(GameCounter::LoginRewardDay, 1);

    uicontroler::CUIRewards::getInstance()->GetReward();
    frames(5);
    // The text carries level 3, which stands only in July's record. Had June's been read, there
    // would be no level to name.
    EXPECT_NE(shown(composeUIWord(WordId(904), kDoublingLevel)), nullptr);
    uicontroler::CUIRewards::destroyInstance();
}

// Walks through two requests for the same day. The first is granted without the double and its
// reply lists the reward together with a hint; the second finds the reward taken and leads to the
// VIP offer instead.
TEST_F(Daily, ARewardWithoutItsVipDoubleSaysFromWhichLevelItComesTwiceAndOffersTheVipPage)
{
    constexpr int kDoublingLevel = 3;
    tables.item(1087, TABLES::ItemKind::Crystals, 1);
    auto& reward = tables.add<TABLES::LoginReward>(TABLES::TLoginRewardType::idOf(GetCurrentMonth(), 1));
    reward.reward = {1087, 20};
    reward.doublingVipLevel = kDoublingLevel;
    auto* daily = CUIDaily::getInstance();

    ASSERT_EQ(daily->GetReward(), ePLAYERLOGINREWARD_RESULT::PlainOnly);
    // The server's answer is played in two steps, first the arrival of the command and then its
    // handler. A result of 1 means success for this reply, while the mission bonus reply uses 0.
    GameLogic::Instance().RecvCommand("RespLoginReward");
    RespLoginReward(LoginRewardReply{.result = 1});
    frames(5);
    EXPECT_NE(shown("X20"), nullptr);
    EXPECT_NE(shown(composeUIWord(WordId(910), kDoublingLevel)), nullptr) << "the line of the VIP double";
    // The list is closed before the second request, so that the text found afterwards cannot come
    // from the first popup.
    uicontroler::CUIShowReward::getInstance()->closeUI();
    frames(5);

    // Taken, and the VIP level is short of the double: nothing is asked of the server, the VIP page is offered.
    EXPECT_EQ(daily->GetReward(), ePLAYERLOGINREWARD_RESULT::Taken);
    frames(5);
    EXPECT_NE(shown(composeUIWord(WordId(904), kDoublingLevel)), nullptr);
}

TEST_F(Daily, TheDaysRewardIsListedByItsItemsKindAndAKindThatCannotBeShownListsNothing)
{
    using enum TABLES::ItemKind;
    struct Case {
        TABLES::ItemKind kind;
        int value, count;
        std::string listed; // "" when no list opens
    };
    // For crystals and VIP experience the amount shown is value times count: 1 * 20 gives X20 and
    // 5 * 3 gives X15. Sundry items and energy show the count alone, so a value of 0 still lists
    // X2 and X6.
    const Case cases[] = {
        {Crystals, 1, 20, "X20"}, {VipExp, 5, 3, "X15"}, // five points of VIP experience in each
        {Sundry, 0, 2, "X2"},     {Energy, 0, 6, "X6"},  {Unlisted, 0, 4, ""}, {RuneStone, 0, 4, ""},
    };
    constexpr u16 kItem = 1087;
    auto& reward = tables.add<TABLES::LoginReward>(TABLES::TLoginRewardType::idOf(GetCurrentMonth(), 1));
    Player& player = GameObjs::player();
    auto* popup = uicontroler::CUIShowReward::getInstance();
    for (const Case& each : cases) {
        tables.item(kItem, each.kind, each.value);
        reward.reward = {kItem, static_cast<u16>(each.count)};
        // The reply of the case before has marked the day as taken and counted it. Without
        // resetting both, GetReward would answer Taken, or look for a second day that has no
        // record.
        player.SetGameFlag(GameFlag::LoginRewardTaken, false);
        player.SetGameCounter(GameCounter::LoginRewardDay, 0);
        ASSERT_EQ(CUIDaily::getInstance()->GetReward(), ePLAYERLOGINREWARD_RESULT::PlainOnly);
        GameLogic::Instance().RecvCommand("RespLoginReward");
        RespLoginReward(LoginRewardReply{.result = 1});
        frames(5);
        // The request itself succeeds for the last two kinds as well; only the popup stays away,
        // since there is nothing in it to show.
        EXPECT_EQ(popup->isVisible(), !each.listed.empty()) << static_cast<int>(each.kind);
        if (!each.listed.empty()) {
            EXPECT_NE(shown(each.listed), nullptr) << static_cast<int>(each.kind);
        }
        // Closed in each round, because the popup is a singleton and would otherwise still be
        // visible when the next case expects none.
        popup->closeUI();
        frames(5);
    }
}

TEST_F(Daily, ALockedMissionHidesItsButtonAndItsLockNamesWhatIsMissing)
{
    struct Case {
        int levelNeeded, vipNeeded;
        bool locked;
        std::string notice;
    };
    // The player is at team level 5 and VIP 3; a VIP level, where one is named, decides over the team level.
    const Case cases[] = {
        {8, 0, true, composeUIWord(WordId(64), 8)},
        {0, 5, true, composeUIWord(WordId(66), 5)},
        {8, 2, false, ""},
        {3, 0, false, ""},
    };
    for (const Case& each : cases) {
        auto& record = mission(17, 1, 1);
        record.levelNeeded = static_cast<u8>(each.levelNeeded);
        record.vipLevelNeeded = static_cast<u8>(each.vipNeeded);
        UIDailyMission::Handlers handlers = dailyHandlers([](int) { return false; });
        handlers.teamLevel = [] { return 5; };
        handlers.vipLevel = [] { return 3; };
        auto* page = show(engine::make<UIDailyMission>(std::move(handlers)));
        auto* row = rowOf(*page, "Mission17");
        ASSERT_NE(row, nullptr);
        // The lock and the button take each other's place: whichever case applies, exactly one of
        // them is shown.
        EXPECT_EQ(shown("UI_000_091", row) != nullptr, each.locked) << each.levelNeeded << " " << each.vipNeeded;
        EXPECT_EQ(shown("FrameBtn_054", row) == nullptr, each.locked);
        if (each.locked) {
            tap("UI_000_091");
            EXPECT_NE(shown(each.notice), nullptr) << each.notice;
            // Closed here so that a notice left standing cannot satisfy the check of the next
            // case.
            uicontroler::CUIShowMessage::getInstance()->close();
        }
        // tap finds its node by name alone, so the old page has to leave the scene before another
        // with the same names is added.
        page->removeFromParent();
        frames(2);
    }
}

// The counter of 1 reaches the target of 1 while team level 5 is short of 8, so both states hold
// at once and the lock has to win. Otherwise the row would invite the player to take a reward that
// is still locked.
TEST_F(Daily, ALockedMissionThatIsCompleteKeepsTheIdlePlateAndTheWordToGoThere)
{
    mission(17, 1, 1).levelNeeded = 8;
    UIDailyMission::Handlers handlers = dailyHandlers([](int) { return false; });
    handlers.teamLevel = [] { return 5; };
    handlers.counter = [](int) { return 1; };
    auto* page = show(engine::make<UIDailyMission>(std::move(handlers)));
    // The row is wrapped in a panel of its own, so that the lookups below stay inside this row.
    const Panel row(static_cast<engine::Widget*>(rowOf(*page, "Mission17")));
    ASSERT_NE(row.root(), nullptr);
    EXPECT_EQ(row.find<engine::ImageView>("Frame_050")->shownPicture(), "Frame_050_1.pkm");
    EXPECT_EQ(row.text("Word_6")->getText(), ToWordString(WordId(172)));
    EXPECT_FALSE(row.find<engine::Node>("Word_7")->isVisible());
    EXPECT_TRUE(row.find<engine::Node>("UI_000_091")->isVisible());
}

// The rule looks at the highest box that is not short and turns the animation when that one is
// open. In {Taken, Open, Open, Taken} it is box 4, already taken, so nothing turns even though
// boxes 2 and 3 are open.
TEST_F(Daily, TheBoxesTurnWhileTheLastOfTheOpenAndTakenBoxesIsOpen)
{
    enum Box { Short, Open, Taken };
    struct Case {
        std::array<Box, 4> boxes;
        bool turning;
    };
    const Case cases[] = {
        {{Open, Short, Short, Short}, true}, {{Open, Taken, Short, Short}, false},  {{Taken, Open, Short, Short}, true},
        {{Taken, Open, Open, Taken}, false}, {{Short, Short, Short, Short}, false},
    };
    for (int box = 1; box <= 4; ++box)
        mission(box, 2, 1);
    mission(11, 1, 1); // the boxes are refreshed once the rows are built
    for (const Case& each : cases) {
        // The handlers are also asked about mission 11, so the id is checked before it is used as
        // an index into the four boxes.
        UIDailyMission::Handlers handlers =
            dailyHandlers([&each](int id) { return id <= 4 && each.boxes[id - 1] == Taken; });
        // A box counts as short at 0 of its target of 2. Open and taken boxes both report 2 and
        // differ only in the taken handler.
        handlers.counter = [&each](int id) { return id <= 4 && each.boxes[id - 1] != Short ? 2 : 0; };
        auto* page = show(engine::make<UIDailyMission>(std::move(handlers)));
        ASSERT_NE(page->animation("Get"), nullptr);
        EXPECT_EQ(page->animation("Get")->isPlaying(), each.turning)
            << each.boxes[0] << each.boxes[1] << each.boxes[2] << each.boxes[3];
        page->removeFromParent();
        frames(2);
    }
}

TEST_F(Daily, AMissionsRewardSlotsStandAFixedStepApartWhateverTheAmountsWidth)
{
    mission(11, 3, 1);
    std::vector<engine::Widget*> slots;
    std::vector<engine::Text*> texts;
    UIDailyMission::Handlers handlers = dailyHandlers([](int) { return false; });
    // Keeps the row's widgets so that they can be measured once the page has laid them out. They
    // belong to the page, which stays on the scene to the end of the test.
    handlers.fillSlots = [&](int, const auto& slotsOfRow, const auto& textsOfRow) {
        slots = slotsOfRow;
        texts = textsOfRow;
        // Two amounts of very different width: if positions followed the text's width, the slots
        // after them would not be equally far apart.
        texts[0]->setText("X3000000");
        texts[1]->setText("X1");
    };
    show(engine::make<UIDailyMission>(std::move(handlers)));
    ASSERT_EQ(slots.size(), 3u);
    ASSERT_EQ(texts.size(), 3u);
    for (int i = 1; i < 3; ++i) {
        // 55 after the amount before it, and down by half of the slot's 25 points.
        EXPECT_FLOAT_EQ(slots[i]->getPositionX(), texts[i - 1]->getPositionX() + 55) << i;
        EXPECT_FLOAT_EQ(slots[i]->getPositionY(), texts[i - 1]->getPositionY() - 12.5f) << i;
        // A slot's amount stands 35 after it and the next slot 55 after that amount, so the slots
        // repeat every 35 + 55 = 90 points.
        EXPECT_FLOAT_EQ(texts[i]->getPositionX(), slots[i]->getPositionX() + 35) << i;
    }
}

TEST_F(Daily, TheCalendarGivesAHeroCardFourPlacesAndGrowsItsHeightPastFifteen)
{
    // Up to fifteen places the height is a fixed 740. From sixteen on it is 172 for each row of
    // four: 16 places make 4 * 172 = 688, which is lower than the fixed height, and 28 make 7 *
    // 172 = 1204.
    EXPECT_EQ(UIRewards::scrollHeightFor(15), 740);
    EXPECT_EQ(UIRewards::scrollHeightFor(16), 688);
    EXPECT_EQ(UIRewards::scrollHeightFor(28), 1204);

    constexpr int kMonth = 6;
    tables.item(1087, TABLES::ItemKind::Crystals, 1);
    tables.item(876, TABLES::ItemKind::HeroCard, 12);
    // The records stop at day 16, since the calendar takes the first missing day as its end.
    for (int day = 1; day <= 16; ++day)
        tables.add<TABLES::LoginReward>(TABLES::TLoginRewardType::idOf(kMonth, day)).reward = {day == 7 ? 876 : 1087,
                                                                                               1};
    auto* calendar = show(engine::make<UIRewards>(unclaimedCalendar(kMonth)));
    wait(1);
    // 16 days, one of them a hero card of four places: 19 places in five rows of 172.
    const float height = UIRewards::scrollHeightFor(19);
    ASSERT_EQ(height, 5 * 172);
    // Places count from 0, four to a row, and y is the foot of the row. Day 6 is place 5, so
    // column 1 of the second row. The card uses places 6 to 9, so day 8 is place 10, column 2 of
    // the third row, and day 16 is place 18, column 2 of the fifth, where y is 0.
    const std::pair<int, engine::Vec2> places[] = {
        {6, {142, height - 2 * 172}},          // the sixth day stands in the second row
        {7, {2 * 142, height - 2 * 172 - 10}}, // the card takes four places, a little lower
        {8, {2 * 142, height - 3 * 172}},      // and the next day goes on after them
        {16, {2 * 142, height - 5 * 172}},
    };
    for (const auto& [day, place] : places) {
        engine::Node* cell = rowOf(*calendar, fmt::format("RewardCom{}", day));
        ASSERT_NE(cell, nullptr) << day;
        EXPECT_EQ(cell->getPosition(), place) << "day " << day;
    }
    EXPECT_EQ(rowOf(*calendar, "RewardCom17"), nullptr) << "the calendar ends at the first day without a reward";
    EXPECT_FALSE(calendar->timers().isScheduled("cells")) << "and stops looking for more after the month's 31 days";

    // "Day" and the day's digits at the top right, the units in one place; a hero card is one hero, with no count.
    struct Written {
        int day;
        std::vector<float> xs; // of the word and of each digit shown
    };
    // With two digits the word moves left from 109 to 96 to make room for the tens at 121, while
    // the units stay at 133. On the card both positions lie 431 further right, 109 becoming 540
    // and 133 becoming 564.
    const Written written[] = {{6, {109, 133}}, {16, {96, 121, 133}}, {7, {540, 564}}};
    for (const auto& [day, xs] : written) {
        engine::Node* cell = rowOf(*calendar, fmt::format("RewardCom{}", day));
        std::vector<float> shownXs;
        // Hidden digits are skipped, so the length of the collected list also checks how many
        // digits are shown.
        for (const char* part : {"Day_0", "Day_1", "Day_2"})
            if (engine::Node* picture = cell->getChildByName(part); picture->isVisible())
                shownXs.push_back(picture->getPositionX());
        EXPECT_EQ(shownXs, xs) << "day " << day;
    }
    // The calendar writes its count with a space, as X 1, unlike the reward list's X20 form.
    EXPECT_EQ(shown("X 1", rowOf(*calendar, "RewardCom6"))->getName(), "Word_1");
    EXPECT_EQ(rowOf(*calendar, "RewardCom7")->getChildByName("Word_1"), nullptr);
}

TEST_F(Daily, AHeroCardShowsWhileOnlyItsTopReachesIntoTheCalendarsWindow)
{
    // Sixteen days fill four rows, the card on the 17th the fifth and four more days the sixth: six rows of 172.
    constexpr int kMonth = 6, kCardDay = 17;
    tables.item(1087, TABLES::ItemKind::Crystals, 1);
    tables.item(876, TABLES::ItemKind::HeroCard, 12);
    for (int day = 1; day <= 21; ++day)
        tables.add<TABLES::LoginReward>(TABLES::TLoginRewardType::idOf(kMonth, day)).reward = {
            day == kCardDay ? 876 : 1087, 1};
    auto* calendar = show(engine::make<UIRewards>(unclaimedCalendar(kMonth)));
    wait(1);
    engine::Node* card = rowOf(*calendar, fmt::format("RewardCom{}", kCardDay));
    ASSERT_NE(card, nullptr);
    // The fifth row has its foot at 6 * 172 - 5 * 172 = 172, and a card hangs 10 lower, at 162.
    // Being 180 high, it reaches up to 342.
    ASSERT_EQ(card->getPositionY(), 6 * 172 - 5 * 172 - 10);
    ASSERT_EQ(card->getContentSize().height, 180);

    // The window's foot 176 above the card's: 4 points of the card's top are in sight, though its row's pitch is not.
    auto* list = calendar->find<engine::ScrollView>("ScrollView");
    list->scrollToPercentVertical(18.75f, 0.1f);
    wait(0.5f);
    // The window's foot is at 162 + 176 = 338, so the card's top at 342 is 4 points inside.
    // Measured with the row pitch of 172 the card would end at 334 and be hidden too early.
    ASSERT_FLOAT_EQ(-list->getInnerContainerPosition().y, card->getPositionY() + 176);
    EXPECT_TRUE(card->isVisible());
    // Day 21 is in the last row, from 0 to 172, well below the window's foot at 338.
    EXPECT_FALSE(rowOf(*calendar, "RewardCom21")->isVisible()) << "a day wholly below the window is hidden";
}

TEST_F(Daily, TheCalendarsCountOfDaysTakenReadsAsOneLineWhateverItsWidth)
{
    // One digit and two digits give the number two widths, so a fixed position for the word after
    // it would fail for at least one of them.
    for (const int count : {3, 27}) {
        auto* calendar = show(
            engine::make<UIRewards>(UIRewards::Handlers{.month = [] { return 6; },
                                                        .claimed = [] { return true; },
                                                        .doubleClaimed = [] { return true; },
                                                        .loginCount = [count] { return count; },
                                                        .claim = [] { return ePLAYERLOGINREWARD_RESULT::Taken; }}));
        const engine::Rect words = calendar->find<engine::Node>("Word_3")->getWorldBox();
        const engine::Rect number = calendar->find<engine::Node>("Word_4")->getWorldBox();
        const engine::Rect days = calendar->find<engine::Node>("Word_5")->getWorldBox();
        EXPECT_FLOAT_EQ(number.left(), words.right()) << count << ": the number begins where the words end";
        EXPECT_FLOAT_EQ(days.left(), number.right()) << count << ": and \"days\" where the number ends";
        EXPECT_FLOAT_EQ(number.centre().y, words.centre().y);
        calendar->removeFromParent();
        frames(2);
    }
}

TEST_F(Daily, TheVipGiftIsListedByTheRecordOfThePlayersVipLevelAndNotWithoutIt)
{
    constexpr int kVipGift = 27;
    constexpr int kSweepTickets = 13, kGameMoney = 3;
    struct Case {
        bool levelHasRecord;
        int ticketsOfTheLevel;
        std::vector<TABLES::MissionReward> rewards;
        std::vector<std::string> listed; // none: no list opens
    };
    // The mission's own amount for the tickets is 0; the 75 comes from the VIP record of the
    // player's level. Without that record the gift is not listed at all, not even the money, whose
    // amount does not depend on the level.
    const Case cases[] = {
        {true, 75, {{kSweepTickets, 12, 0}, {kGameMoney, 2, 2000}}, {"X75", "X2000"}},
        {true, 75, {{kGameMoney, 2, 2000}}, {"X2000"}},
        {false, 0, {{kGameMoney, 2, 2000}}, {}},
        {false, 0, {{kSweepTickets, 12, 0}}, {}},
        {true, 0, {{kGameMoney, 2, 2000}, {kSweepTickets, 12, 0}}, {}}, // the last amount given by the level is 0
    };
    GameObjs::player().SetVipLv(2);
    auto* popup = uicontroler::CUIShowReward::getInstance();
    for (const Case& each : cases) {
        // The table is emptied in each round, as a record left from an earlier case would hide the
        // cases that test a level without one.
        tables.set<TABLES::VIP>({});
        if (each.levelHasRecord)
            tables.add<TABLES::VIP>(2).dailySweepTickets = static_cast<u16>(each.ticketsOfTheLevel);
        auto& record = mission(kVipGift, 1, 1);
        // Cleared before the copy, because a shorter list would leave the second reward of the
        // case before in place.
        record.rewards = {};
        std::ranges::copy(each.rewards, record.rewards.begin());
        CUIDaily::getInstance()->showGetDailyBonus(kVipGift);
        frames(5);
        EXPECT_EQ(popup->isVisible(), !each.listed.empty()) << each.rewards.size() << " " << each.levelHasRecord;
        for (const std::string& line : each.listed)
            EXPECT_NE(shown(line), nullptr) << line;
        popup->closeUI();
        frames(5);
    }
}

TEST_F(Daily, ADailyBonusThatRaisesTheTeamLevelListsItsRewardsAndThenShowsTheLevelUp)
{
    auto& record = mission(7, 1, 1);
    record.rewards[0] = {.kind = 9, .value = 8, .amount = 100}; // team experience
    // The bonus of 100 passes the 50 needed at level 9 but falls short of the 500 needed at level
    // 10, so the level rises by exactly one.
    tables.add<TABLES::Exp>(9).playerExp = 50;
    tables.add<TABLES::Exp>(10).playerExp = 500;
    Player& player = GameObjs::player();
    player.SetLv(9);
    player.SetGameCounter(7, 1);
    // For a mission the flag being set means that its reward is waiting. LoginRewardTaken works
    // the other way round, where set means already taken.
    player.SetGameFlag(7, true);

    RespGetBonus(GetBonusReply{.result = 0, .missionId = 7});
    frames(5);
    EXPECT_EQ(player.GetLv(), 10);
    ASSERT_NE(shown("X100"), nullptr) << "the reward list comes first";
    // The level has already risen in the player's data, but its popup is held back until the
    // reward list is closed, so the two never cover each other.
    EXPECT_FALSE(uicontroler::CUITeamLvUp::getInstance()->isVisible());
    uicontroler::CUIShowReward::getInstance()->closeUI();
    frames(5);
    EXPECT_TRUE(uicontroler::CUITeamLvUp::getInstance()->isVisible()) << "and the level-up once it is closed";
    uicontroler::CUITeamLvUp::getInstance()->closeUI();
}

TEST_F(Daily, APageBuiltAgainAfterTheSceneHasChangedLightsItsTabsRedPoints)
{
    mission(11, 1, 1);
    Player& player = GameObjs::player();
    player.SetGameCounter(11, 1);
    player.SetGameFlag(11, true); // a mission of the day to be taken
    auto* daily = CUIDaily::getInstance();
    // Asks the controller for its view on each call. The view is destroyed and built again in
    // between, so a pointer kept from the first page would dangle.
    const auto missionsRedPoint = [daily] { return daily->view()->find<engine::Node>("UI_000_045_1")->isVisible(); };
    ASSERT_TRUE(daily->openUI());
    wait(2);
    ASSERT_TRUE(missionsRedPoint());

    // A scene change takes the view with it; nothing in the model has changed when the page is built again.
    daily->closeUI();
    wait(1);
    // Removes the view only; the controller stays, together with anything it remembers about red
    // points already shown. The new page must be lit from the model and not wait for a change.
    daily->destroyUI();
    frames(2);
    ASSERT_TRUE(daily->openUI());
    wait(2);
    EXPECT_TRUE(missionsRedPoint());
}

TEST_F(Daily, AHeroCardOfTheCalendarShowsItsHeroOnlyOnceTheListIsClosed)
{
    // A hero card's item value is the id of its hero, so the test takes an id from the packed
    // content and makes sure that the hero exists.
    const int hero = TABLES::HeroStar::all().front().id;
    ASSERT_TRUE(TABLES::Hero::find(hero));
    tables.item(1087, TABLES::ItemKind::HeroCard, hero);
    tables.add<TABLES::LoginReward>(TABLES::TLoginRewardType::idOf(GetCurrentMonth(), 1)).reward = {1087, 1};
    ASSERT_EQ(CUIDaily::getInstance()->GetReward(), ePLAYERLOGINREWARD_RESULT::PlainOnly);
    GameLogic::Instance().RecvCommand("RespLoginReward");
    RespLoginReward(LoginRewardReply{.result = 1});
    frames(5);
    auto* card = uicontroler::CUILotteryGetHero::getInstance();
    ASSERT_TRUE(uicontroler::CUIShowReward::getInstance()->isVisible());
    // Both popups come from the same reply, so the order has to be held by the list: its closing
    // is what opens the hero's card.
    EXPECT_TRUE(card->ishide()) << "not before the list is closed";
    uicontroler::CUIShowReward::getInstance()->closeUI();
    frames(5);
    EXPECT_FALSE(card->ishide());
    uicontroler::CUILotteryGetHero::destroyInstance();
}

TEST_F(Daily, ThePagesRedPointFollowsTheModelWhileAnotherScreenCoversIt)
{
    // The day's log-in reward is all there is to take.
    Player& player = GameObjs::player();
    // With the title's reward marked as taken and no mission in the tables, the log-in reward
    // alone decides the page's red point, as the next three checks confirm.
    player.SetGameFlag(GameFlag::TitleRewardTaken, true);
    ASSERT_TRUE(CUIDaily::isShowRewardRedPt());
    ASSERT_FALSE(CUIDaily::isShowDailyMissionRedPt());
    ASSERT_FALSE(CUIDaily::isShowNormalMissionRedPt());
    auto* daily = CUIDaily::getInstance();
    ASSERT_TRUE(daily->openUI());
    wait(2);
    ASSERT_TRUE(daily->isNeedUpdate());

    // The calendar covers the page, and there the reward is taken.
    auto* calendar = uicontroler::CUIRewards::getInstance();
    ASSERT_TRUE(calendar->openUI());
    wait(2);
    ASSERT_FALSE(daily->view()->isVisible());
    // Takes the reward in the model alone. The page learns of it only through the refresh below,
    // which has to reach it even though it is hidden.
    player.GetLoginRewardResult();
    ASSERT_FALSE(CUIDaily::isShowRewardRedPt());
    uicontroler::UIControler::getInstance()->refreshRedPoint(RedPoint::CounterFlag);
    EXPECT_FALSE(daily->isNeedUpdate()) << "the covered page heard of the change";
    uicontroler::CUIRewards::destroyInstance();
}
