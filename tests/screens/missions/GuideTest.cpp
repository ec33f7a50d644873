/*
 * Exercises the guide that leads a new player through the game: which steps may start, how
 * touches, swipes and timers end them, and how server answers move the course on. A step goes
 * through a fixed order: it is started if its gate allows, waits for its targets, is given them,
 * and then ends by a touch, a close, an answer or a safeguard. The gates read flags, level,
 * progress and the chosen battle from the player and GameObjs, so the cases set those first.
 * Screens follow a step through events posted under the step's listener name.
 */
#include "data/hero/Hero.h"
#include "data/player/GuideIds.h"
#include "data/player/Player.h"
#include "data/player/PlayerInfoMgr.h"
#include "data/rules/StageRules.h"
#include "engine/scene/Director.h"
#include "replies/Replies.h"
#include "screens/missions/daily/CUIDaily.h"
#include "screens/missions/daily/UIDaily.h"
#include "screens/missions/guide/CUINewbieGuide.h"
#include "screens/missions/guide/GuideGates.h"
#include "screens/missions/guide/UINewbieGuide.h"
#include "screens/missions/replay/UIAlmostTrue.h"
#include "session/GameObjs.h"
#include "tests/ui/PackedUi.h"
#include "ui/common/UICommon.h"

using engine::TouchPhase;
using engine::Vec2;
using uicontroler::CUINewbieGuide;

namespace {

// Steps of the sample content: 1 has focus, and 103, a step of the seventh battle, has none.
constexpr int kFocused = 1, kUnfocused = 103;

// Puts a plain widget into the town as something to point at, and wraps the start, targets and
// touches of a step. The guide is a singleton, so it is destroyed after each case; a current step,
// its listeners or an armed timer would otherwise reach into the next one.
class Guide : public PackedUi {
protected:
    Guide()
    {
        registerGuide();
        // The seventh battle is chosen because the step without focus belongs to it and could not
        // start elsewhere.
        GameObjs::setSelectBattleData({LevelType::Normal, 1, 7, 7});
        target = engine::make<engine::Widget>();
        target->setContentSize({100, 60});
        target->setPosition({320, 300});
        town->addChild(target);
    }
    ~Guide() override { CUINewbieGuide::destroyInstance(); }

    static CUINewbieGuide& guide() { return *CUINewbieGuide::getInstance(); }
    static Player& player() { return GameObjs::player(); }
    // The course step is kept as a row of flags, and the first one not set is the current step.
    // For 643 the flags 641 and 642 are set and 643 to 648 cleared; 649 sets all eight, which
    // means the course is over. Clearing matters as much as setting, since a case may move the
    // course back.
    static void setCourseStep(int step)
    {
        for (int flag = 641; flag <= 648; ++flag)
            player().SetGameFlag(flag, flag < step);
    }
    static void start(int step) { guide().activeNewbieGuide(std::array{step}); }
    /// Starts the step and points at the target.
    void show(int step)
    {
        start(step);
        // Checks that the gate let the step in and that it now waits for its targets; a refused
        // step would otherwise appear as a puzzling failure later. A failed assertion leaves this
        // helper but not the calling case.
        ASSERT_EQ(guide().getWaitForSetNewbieGuideType(), step);
        guide().setGuideObjects(std::array<engine::Node*, 1>{target});
        frames(1);
    }
    // A frame runs between the two phases so that the press is handled before the release. No move
    // is sent in between, so the end point alone tells whether the finger has left the target.
    static void touch(Vec2 from, Vec2 to)
    {
        engine::input().touch(TouchPhase::Began, 0, from);
        frames(1);
        engine::input().touch(TouchPhase::Ended, 0, to);
        frames(1);
    }
    /// Counts the events that the guide raises for the step's listener.
    void listen(int step)
    {
        uicommon::UICommon::registerNewBieEvent(
            uicommon::UICommon::NewBieTypeToListenerName(step), [this] { ++events["Begin"]; },
            [this] {
                ++events["End"];
                // Read inside the callback, because the order can be seen only there: once the
                // touch is over, the step has ended in either case.
                guidingAtEnd = guide().isNewbieGuiding();
            },
            [this] { ++events["Move"]; }, [this] { ++events["Cancel"]; });
    }

    // A weak handle, so that a case can tell when the last owner has let the widget go.
    engine::Weak<engine::Widget> target;
    std::map<std::string, int> events;
    bool guidingAtEnd = true;
};

TEST(GuideOverlay, DarkensByPercentAndLightsAtLeastAHundredPoints)
{
    // The shares are not cut down: 75 percent of 255 is 191.25 and 192 is wanted. Above 100
    // percent the mask stays at 255 instead of wrapping round in a byte.
    const std::pair<int, int> percentAndOpacity[] = {{0, 0}, {50, 128}, {75, 192}, {99, 253}, {100, 255}, {120, 255}};
    for (const auto& [percent, opacity] : percentAndOpacity)
        EXPECT_EQ(UINewbieGuide::maskOpacityOf(static_cast<u8>(percent)), opacity) << percent;
    EXPECT_EQ(UINewbieGuide::spotlightSizeOf({50, 40}), engine::Size(100, 100));
    // Width and height are treated apart: 200 grows to 260, while 50 remains below the floor and
    // becomes 100.
    EXPECT_EQ(UINewbieGuide::spotlightSizeOf({200, 50}), engine::Size(260, 100));
}

TEST_F(Guide, TheCourseStepDecidesWhichOfItsStepsMayStart)
{
    setCourseStep(643);
    EXPECT_EQ(player().GetNewbieGuideStep(), 643);
    EXPECT_FALSE(guide::mayStart(4));
    EXPECT_FALSE(guide::mayStart(5));
    EXPECT_TRUE(guide::mayStart(6));
    EXPECT_TRUE(guide::mayStart(7));

    // With the course over, its steps stay shut, including 111 outside the main run. Step 1 has no
    // gate on the course and still starts.
    setCourseStep(649);
    for (int step = 4; step <= 43; ++step)
        EXPECT_FALSE(guide::mayStart(step)) << step;
    EXPECT_FALSE(guide::mayStart(111));
    EXPECT_TRUE(guide::mayStart(1)) << "the opening battle's steps have no gate";
}

TEST_F(Guide, TheFriendsHelpersWaitForTheSearchAndEndWithTheirOwnFlag)
{
    EXPECT_FALSE(guide::mayStart(69));
    player().SetGameFlag(674, true);
    EXPECT_TRUE(guide::mayStart(69));
    EXPECT_TRUE(guide::mayStart(72));
    // Flag 674 is still set here, so the closing flag 675 outweighs the opening one.
    player().SetGameFlag(675, true);
    EXPECT_FALSE(guide::mayStart(69));
}

TEST_F(Guide, ShowsTheFirstWaveStepOfTheFirstBattleOnceUntilTheStartIsTriedAgain)
{
    setCourseStep(644);
    GameObjs::setSelectBattleData({LevelType::Normal, 1, 1, 1});
    // Asking has a side effect: the first yes for step 14 uses it up, so an identical question
    // gets a no. Asking for step 13, the start of the battle, makes 14 available again. An extra
    // query between these lines would change the answers.
    EXPECT_TRUE(guide::mayStart(14));
    EXPECT_FALSE(guide::mayStart(14));
    EXPECT_TRUE(guide::mayStart(13));
    EXPECT_TRUE(guide::mayStart(14));
}

TEST_F(Guide, AChapterNoticeWaitsForItsEighteenthStageOrALaterChapter)
{
    // The story book's notice also needs the friends' lesson to be over.
    player().SetGameFlag(681, true);
    // A notice needs stage 18 exactly in its own chapter, or a later chapter at any stage. So 2-19
    // does not open the second notice, but 3-1 does; and in chapter 0 even stage 18 opens none.
    const struct {
        int chapter, stage;
        bool book, second, third;
    } cases[] = {
        {1, 17, false, false, false}, {1, 18, true, false, false}, {2, 5, true, false, false},
        {2, 9, true, false, false},   {2, 17, true, false, false}, {2, 18, true, true, false},
        {2, 19, true, false, false},  {3, 1, true, true, false},   {3, 18, true, true, true},
        {0, 18, false, false, false},
    };
    for (const auto& c : cases) {
        LevelProgressList progress{};
        progress[0] = {Le16(c.chapter), static_cast<u8>(c.stage)};
        player().levelInfo().setProgress(progress);
        EXPECT_EQ(guide::mayStart(301), c.book) << c.chapter << '-' << c.stage;
        EXPECT_EQ(guide::mayStart(305), c.second) << c.chapter << '-' << c.stage;
        EXPECT_EQ(guide::mayStart(308), c.third) << c.chapter << '-' << c.stage;
    }
}

TEST_F(Guide, StartsTheFirstListedStepThatMayStartAndNoOtherWhileOneIsCurrent)
{
    setCourseStep(643);
    // Step 4 is refused at 643, so the search goes on to 6, and 7 is not reached although it could
    // start too.
    guide().activeNewbieGuide(std::array{4, 6, 7});
    EXPECT_EQ(guide().getNowNewbieGuideType(), 6);
    EXPECT_TRUE(guide().isNewbieGuiding());
    // This step has no gate, so the one thing that can keep it out is step 6 being current. After
    // the close below the same call succeeds.
    start(kFocused);
    EXPECT_EQ(guide().getNowNewbieGuideType(), 6);

    guide().closeUI(false);
    EXPECT_FALSE(guide().isNewbieGuiding());
    EXPECT_FALSE(guide().isVisible());
    start(kFocused);
    EXPECT_EQ(guide().getNowNewbieGuideType(), kFocused);
}

TEST_F(Guide, KeepsEveryScreenWhereItIsDuringAStep)
{
    auto* page = TestScreen<eUIName::Daily, uicontroler::FullMiddleLayerCUI>::getInstance();
    show(kFocused);
    // A step holds screens in both directions: this one cannot open during it, and once open it
    // cannot close, so it must still be the open screen at the end.
    EXPECT_FALSE(page->openUI());
    guide().closeUI(false);
    ASSERT_TRUE(page->openUI());
    show(kFocused);
    page->closeUI();
    EXPECT_EQ(stack().getNowOpenUI(), page);
}

TEST_F(Guide, ATouchOnTheTargetEndsTheStepBeforeTheScreenActs)
{
    show(kFocused);
    listen(kFocused);
    touch(target->getWorldBox().centre(), target->getWorldBox().centre());
    EXPECT_EQ(events["Begin"], 1);
    EXPECT_EQ(events["End"], 1);
    // The step was already over when its listener ran. A screen may therefore open another page
    // from that callback without being held back by the step.
    EXPECT_FALSE(guidingAtEnd);
    EXPECT_EQ(guide().getNowNewbieGuideType(), 0);

    // Its listeners are gone with it.
    show(kFocused);
    // This time nothing was registered after the step was shown, so a count of 2 would mean that
    // the first listener had survived.
    touch(target->getWorldBox().centre(), target->getWorldBox().centre());
    EXPECT_EQ(events["End"], 1);
}

TEST_F(Guide, ATouchThatLeavesTheTargetOrMissesItEndsOnlyAStepWithoutFocus)
{
    const Vec2 centre = target->getWorldBox().centre();
    const Vec2 away{320, 900};
    for (const int step : {kFocused, kUnfocused}) {
        show(step);
        listen(step);
        // The counts are kept per step; without this the cancel of the first round would be added
        // to the second.
        events.clear();
        touch(centre, away);
        // Without focus the touch has ended the step before its cancel is told, and the screen beneath heard it.
        EXPECT_EQ(events["Cancel"], step == kFocused ? 1 : 0) << step;
        EXPECT_EQ(events["End"], 0) << step;
        EXPECT_EQ(guide().getNowNewbieGuideType(), step == kFocused ? step : 0);
        guide().closeUI(true);
    }
}

TEST_F(Guide, ASwipeFromRightToLeftIsToldApartFromATouch)
{
    // A swipe has to go left, far enough and flat enough. 200 points left count but 140 do not,
    // and 250 to the right are no swipe. A drop of 150 over 200 is too steep, while 100 over 250
    // still passes.
    const struct {
        Vec2 from, to;
        bool swipe;
    } cases[] = {
        {{500, 800}, {300, 800}, true},  {{500, 800}, {360, 800}, false}, {{300, 800}, {550, 800}, false},
        {{500, 800}, {300, 650}, false}, {{500, 800}, {250, 700}, true},
    };
    for (const auto& c : cases) {
        show(kFocused);
        int swipes = 0, touches = 0;
        guide().setSlideOnGuideUICallback([&swipes] { return ++swipes > 0; });
        guide().setClickOnGuideUICallback([&touches] { return ++touches > 0; });
        touch(c.from, c.to);
        EXPECT_EQ(swipes, c.swipe ? 1 : 0) << c.from.x << ">" << c.to.x << "," << c.to.y;
        EXPECT_EQ(touches, c.swipe ? 0 : 1) << c.from.x << ">" << c.to.x << "," << c.to.y;
        guide().closeUI(true);
    }
}

TEST_F(Guide, TheTurnLessonsSecondStepIgnoresTouchesElsewhere)
{
    // Sets what step 64 asks for before it may start: its flag still clear and the third battle
    // chosen.
    player().SetGameFlag(673, false);
    GameObjs::setSelectBattleData({LevelType::Normal, 1, 3, 3});
    start(64);
    ASSERT_EQ(guide().getWaitForSetNewbieGuideType(), 64);
    // An empty list also ends the wait for targets, so the touch below meets a step that is fully
    // shown and has nothing to hit.
    guide().setGuideObjects({});
    int touches = 0;
    guide().setClickOnGuideUICallback([&touches] { return ++touches > 0; });
    touch({100, 100}, {110, 100});
    EXPECT_EQ(guide().getNowNewbieGuideType(), 64);
    EXPECT_EQ(touches, 0);
}

TEST_F(Guide, ANullTargetEndsWhateverStepShowsASecondAndAHalfLater)
{
    show(kFocused);
    guide().closeUI(true);
    start(kFocused);
    guide().setGuideObjects(std::array<engine::Node*, 2>{nullptr, nullptr});
    // The two waits stand on either side of the limit: at 1.4 seconds the step is still there, at
    // 1.6 it has been closed.
    wait(1.4f);
    EXPECT_EQ(guide().getNowNewbieGuideType(), kFocused);
    wait(0.2f);
    EXPECT_EQ(guide().getNowNewbieGuideType(), 0) << "nobody is locked behind the mask";

    // A step that ends before its safeguard leaves it armed: it closes the next step, and drops that step's listeners.
    start(kFocused);
    guide().setGuideObjects(std::array<engine::Node*, 1>{nullptr});
    wait(1);
    guide().closeUI(false);
    show(kUnfocused);
    listen(kUnfocused);
    // The timer has run since the earlier step got its null target: 1 second before the close and
    // 0.4 here make about 1.4, so the new step still stands. The next 0.2 seconds pass the limit.
    wait(0.4f);
    EXPECT_EQ(guide().getNowNewbieGuideType(), kUnfocused);
    wait(0.2f);
    EXPECT_EQ(guide().getNowNewbieGuideType(), 0);
    // Raised by hand, because the step is gone and no touch would send it; a listener left behind
    // would count it.
    engine::events().post(uicommon::UICommon::NewBieTypeToListenerName(kUnfocused) + "End");
    frames(1);
    EXPECT_EQ(events["End"], 0) << "the safeguard closes with unregistering";
}

TEST_F(Guide, PointsAtItsTargetsAtOnceEvenWhileTheSceneFadesIn)
{
    // The fade lasts one second, so the half second waited below still falls inside it, which the
    // second assertion confirms.
    engine::director().pushScene(engine::make<engine::Scene>(), 1);
    frames(1);
    ASSERT_TRUE(engine::director().isChangingScene());
    start(kFocused);
    guide().setGuideObjects(std::array<engine::Node*, 1>{target});
    EXPECT_EQ(guide().getWaitForSetNewbieGuideType(), 0);
    EXPECT_EQ(guide().view()->firstTarget(), target.get());
    wait(0.5f);
    ASSERT_TRUE(engine::director().isChangingScene());
    EXPECT_EQ(guide().view()->firstTarget(), target.get()) << "the finger stays on its target through the fade";
    // Takes the extra scene off again, so that the fixture is torn down on the scene it was built
    // in.
    engine::director().popScene(1);
    frames(1);
}

TEST_F(Guide, TheFingerShowsItsWindowOfAHundredByAHundredAndFortyAsItTaps)
{
    constexpr int kFingerZ = 1021; // the finger stands over every other part but the touch node
    show(kFocused);
    const auto& parts = guide().view()->getChildren();
    const auto finger =
        std::ranges::find_if(parts, [](const auto& part) { return part->getLocalZOrder() == kFingerZ; });
    ASSERT_NE(finger, parts.end());
    ASSERT_TRUE((*finger)->isVisible()) << "the step taps its target";
    // The waits add up to 0, 0.6 and 0.8 seconds and so catch the finger in both of its pictures.
    // The size must not follow the picture, or the finger would jump as it taps.
    for (const float seconds : {0.f, 0.6f, 0.2f}) { // up, pressed, up again
        wait(seconds);
        EXPECT_EQ((*finger)->getContentSize(), engine::Size(100, 140)) << "after " << seconds << " s more";
    }
}

TEST_F(Guide, HoldsItsTargetsWhenTheirScreenDropsThem)
{
    show(kFocused);
    // The town gives up the widget here and the fixture's handle is weak, so it lives on through
    // the guide alone. Moving the parts and replaying the spotlight must then work on a widget
    // without a parent.
    target->removeFromParent();
    ASSERT_TRUE(guide().view()->firstTarget());
    EXPECT_EQ(guide().view()->firstTarget()->getContentSize(), engine::Size(100, 60));
    guide().updateUIPosition();
    touch({320, 900}, {320, 900}); // replays the spotlight on it
    wait(1);
    guide().closeUI(true);
    // Closing released the last hold. A handle that still pointed somewhere would mean that the
    // guide keeps old targets alive.
    EXPECT_FALSE(target);
}

TEST_F(Guide, ShowsTheNoticesOfNewShopsNewestFirstOneATouch)
{
    using Kind = CUINewbieGuide::UnlockShopType;
    // The notices are stacked: Gnome Shop goes in first and is covered by Black Market, so the
    // first touch uncovers it and the second leaves nothing to show.
    guide().openUnlockShopUI(Kind::GnomeShop);
    guide().openUnlockShopUI(Kind::BlackMarket);
    EXPECT_FALSE(guide().isNewbieGuiding()) << "a notice keeps no screen from opening";
    ASSERT_TRUE(shown("Black Market"));
    touch({320, 100}, {320, 100});
    EXPECT_TRUE(shown("Gnome Shop"));
    EXPECT_TRUE(guide().isVisible());
    touch({320, 100}, {320, 100});
    EXPECT_FALSE(guide().isVisible());
}

TEST_F(Guide, TheTownMayScrollAgainOnceAStepEnds)
{
    // The lock is set here and not by the guide, so the end of a step must free the town whoever
    // locked it.
    town->setRollLock(true);
    show(kFocused);
    guide().closeUI(false);
    EXPECT_FALSE(town->rollLocked);
}

} // namespace

namespace {

TEST_F(Guide, TheDailyPageLeadsToItsAchievementsFromItsOtherPagesOnly)
{
    player().SetLv(5); // the first feat can be taken
    ASSERT_TRUE(guide::mayStart(78));
    auto* daily = uicontroler::CUIDaily::getInstance();
    // The daily screen exists as an object but has not been opened, so it has no page to judge by
    // and the step stays out even though its gate is open.
    guide().checkNewbieStatus(daily);
    EXPECT_EQ(guide().getNowNewbieGuideType(), 0) << "without a page";

    ASSERT_TRUE(daily->openUI());
    // Nothing asks the guide here: opening the page starts the step by itself within these frames.
    frames(5);
    EXPECT_EQ(guide().getNowNewbieGuideType(), 78) << "from the daily missions";
    guide().closeUI(true);
    daily->view()->initPageLayout(UIDaily::Achievements);
    // Closes whatever the change of page may have started, so that the answer below comes from the
    // explicit check alone.
    guide().closeUI(true);
    guide().checkNewbieStatus(daily);
    EXPECT_EQ(guide().getNowNewbieGuideType(), 0) << "the achievements show already";
    daily->view()->initPageLayout(UIDaily::Titles);
    guide().checkNewbieStatus(daily);
    EXPECT_EQ(guide().getNowNewbieGuideType(), 78) << "from the titles";
    guide().closeUI(true);
    uicontroler::CUIDaily::destroyInstance();
}

TEST_F(Guide, StepsThatNoScreenStartsStillShowWhenAsked)
{
    // The soul stone shop's notice: from team level 12.
    player().SetLv(12);
    show(60);
    EXPECT_TRUE(shown("Soul Stone Shop"));
    guide().closeUI(true);

    // The dressing of one slot after another, on the second stage with the starting hero half dressed.
    setCourseStep(647);
    LevelProgressList progress{};
    progress[0] = {Le16(1), u8{2}};
    player().levelInfo().setProgress(progress);
    HeroProtocolTypes record;
    GetHeroInitData(12, record);
    GameObjs::GetPlayerInfoMgr().AddHero(Hero::CreateExistedHero(record, &GameObjs::GetPlayerInfoMgr()));
    EXPECT_FALSE(guide::mayStart(30)) << "the bag holds none of its items";
    // Puts one of each piece listed for the hero's first step into the bag. The steps about
    // dressing open on this: with the hero present but the bag empty, step 30 was refused just
    // before.
    for (const int item : TABLES::HeroStep::find(TABLES::THeroStepType::idOf(12, 1))->equipment)
        player().AddItem(item, 1);
    for (const int step : {30, 35, 39, 111})
        EXPECT_TRUE(guide::mayStart(step)) << step;
    show(30);
    EXPECT_TRUE(shown("Another slot can be filled"));
    guide().closeUI(true);

    // The reward of the third achievement, once it can be taken.
    auto& achievement = tables.add<TABLES::Mission>(53);
    achievement.flag = 900;
    achievement.conditionKind = 1; // a team level
    achievement.target = 20;
    // The player is still at level 12 from the first part, short of the 20 this entry asks for.
    EXPECT_FALSE(guide::mayStart(91));
    player().SetLv(20);
    show(91);
    EXPECT_TRUE(shown("Tap to take the reward"));
}

} // namespace

namespace {

TEST_F(Guide, TheFirstPieceWornEndsTheStepWithWhatItsScreenListenedFor)
{
    PlayerInfoMgr& heroes = GameObjs::GetPlayerInfoMgr();
    // Adds the hero only if the roster has none, so that the case does not depend on what the
    // roster already holds.
    if (!heroes.GetHero(GuideHero::Starter)) {
        ASSERT_TRUE(heroes.AddHero(heroes.CreateHeroByHeroID(GuideHero::Starter)));
    }
    setCourseStep(GuideFlag::FirstItemWorn);
    // A step that a screen has begun to listen for when the answer comes.
    show(kFocused);
    listen(kFocused);
    // A result of 0 is success. The answer itself ends the step, without any touch, and has to
    // take the step's listeners away as well.
    RespHeroEquipItem({.result = 0, .heroId = GuideHero::Starter, .itemId = 0, .slot = 0});
    EXPECT_EQ(guide().getNowNewbieGuideType(), 0);

    // Else, when the step comes again and its screen listens again, one touch would act twice.
    engine::events().post(uicommon::UICommon::NewBieTypeToListenerName(kFocused) + "End");
    EXPECT_EQ(events["End"], 0);
}

TEST_F(Guide, TheServersAnswersMoveTheCourseOn)
{
    show(kFocused);
    // A result other than 0 must change nothing: neither the flag nor the step on the screen. The
    // same answer with 0 then sets the flag and closes the guide.
    RespSetSpecFlag({.result = 1, .flag = 645, .value = 1});
    EXPECT_FALSE(player().GetGameFlag(645)) << "refused";
    EXPECT_TRUE(guide().isVisible());
    RespSetSpecFlag({.result = 0, .flag = 645, .value = 1});
    EXPECT_TRUE(player().GetGameFlag(645));
    EXPECT_FALSE(guide().isVisible()) << "the first piece is worn";

    // A logged course sets the flag of its row; a refused one sets nothing.
    RespLogCourse({.result = 0, .course = 64});
    EXPECT_TRUE(player().GetGameFlag(833));
    RespLogCourse({.result = 1, .course = 65});
    EXPECT_FALSE(player().GetGameFlag(834));
}

} // namespace

TEST_F(Guide, TheBookLessonGoesOnInABookKeptFromAnEarlierOpening)
{
    constexpr int kBookLesson = 302; // the step that the book itself serves
    auto* book = uicontroler::CUIAlmostTrue::getInstance();
    ASSERT_TRUE(book->openUI());
    frames(2);
    book->closeUI();
    frames(2);
    // The rest rests on this: the second opening must reuse the kept view, since a newly built one
    // would not show whether a kept book starts the lesson.
    ASSERT_NE(book->view(), nullptr) << "the book is kept";

    // The first chapter is behind and the friends' lesson over: the lesson is due the next time the book opens.
    LevelProgressList progress{};
    // Chapter 2, stage 1 lies past the first chapter, so the book's gate is open without stage 18
    // being the current one.
    progress[0] = {Le16(2), 1};
    player().levelInfo().setProgress(progress);
    player().SetGameFlag(GuideFlag::WhiteHeroStones, true);
    player().SetGameFlag(GuideFlag::ReplayLesson, false);
    ASSERT_TRUE(guide::mayStart(kBookLesson));
    ASSERT_TRUE(book->openUI());
    frames(2);
    EXPECT_TRUE(book->view()->isVisible());
    // The book has to answer the step on reopening. If it did not, the guide would go on waiting
    // for targets under this number.
    EXPECT_NE(guide().getWaitForSetNewbieGuideType(), kBookLesson)
        << "the book hands the lesson its targets, which are none";
}
