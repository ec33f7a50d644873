/*
 * Takes the screen registry through changes of scene, preloads, queued tasks, red point events and
 * the checks that run with the heartbeat. The suite names are aliases of one fixture, so they
 * group the tests without changing their setup. A test moves with enterTown and enterBattle or
 * builds its own scenes, lets time pass with wait or frames, and then compares views, parents,
 * z-orders and counts. Controllers are shared instances that outlive their views, so a view has to
 * be fetched again after a change of scene. Engine time drives fades, tasks and events, which is
 * why many waits sit just before or just after a limit.
 */
#include "data/player/Player.h"
#include "data/time/GameTime.h"
#include "tests/ui/UiTest.h"
#include "ui/screen/Tasks.h"

using namespace uicontroler;
using engine::Node;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

using Registry = UiTest;
using Tasks = UiTest;
using RedPoints = UiTest;
using Heartbeat = UiTest;

using HeroList = TestScreen<eUIName::HeroList, FundLayerCUI>;
using ItemSell = TestScreen<eUIName::ItemSell, HalfMiddleLayerCUI>;
using InfoBar = TestScreen<eUIName::InfoBar, StandaloneCUI>;
using Overlay = TestScreen<eUIName::LoadingPage, ViewOwner>;

TEST_F(Registry, ABattleAndTheWayBackRestoreTheScreensAndLeaveNoNodeBehind)
{
    enterTown();
    // The two screens come back in different ways: the FundLayerCUI one gets its old view again,
    // while the HalfMiddleLayerCUI one is built a second time.
    auto& kept = *HeroList::getInstance();
    auto& rebuilt = *ItemSell::getInstance();
    auto& reward = *TestScreen<eUIName::ShowReward, TopLayerCUI>::getInstance();
    kept.openUI();
    rebuilt.openUI();
    Overlay::getInstance()->createUI();
    wait(2);
    const Node* keptView = kept.view();
    // Counted once the opening has settled, because the check at the end compares exact numbers.
    const int nodes = Node::liveCount();

    enterBattle();
    // The town waits below the battle, and its view is out of the controller's reach until the
    // return.
    EXPECT_EQ(kept.view(), nullptr);
    EXPECT_TRUE(Overlay::getInstance()->view()->isRunning());
    EXPECT_EQ(registry().getGlobalNode()->getLocalZOrder(), 1146);
    // Opened inside the battle, so its view belongs to that scene and has to go with it.
    reward.openUI();
    EXPECT_EQ(reward.view()->getParent()->getParent(), SceneLayer::of(engine::director().runningScene()));

    enterTown(3);
    EXPECT_EQ(engine::director().sceneBelow(), nullptr);
    EXPECT_EQ(town->arrivals, 2);
    EXPECT_EQ(kept.view(), keptView);
    EXPECT_EQ(rebuilt.builds, 2);
    EXPECT_TRUE(rebuilt.view()->isRunning());
    EXPECT_EQ(reward.view(), nullptr);
    EXPECT_EQ(registry().getGlobalNode()->getParent(), town);
    // An equal count means that the battle scene, the reward view and the first ItemSell view are
    // gone, the last replaced one for one by its second build.
    EXPECT_EQ(Node::liveCount(), nodes);
}

TEST_F(Registry, AViewRebuiltInTheFrameOfItsRemovalIsTheOneHandedBack)
{
    enterTown();
    auto& list = *HeroList::getInstance();
    list.createUI();
    // A weak pointer turns null when its node dies, so it can show later that the first view was
    // really freed.
    const engine::Weak<Node> first = list.view();
    // No frame runs between removal and rebuilding. What is remembered for the way back has to be
    // the second view, though both carried the same screen number in that frame.
    list.destroyUI();
    list.createUI();
    const Node* second = list.view();
    enterBattle();
    enterTown(3);
    EXPECT_EQ(first, nullptr);
    EXPECT_EQ(list.view(), second);
}

TEST_F(Registry, TeardownEndsEveryControllerAndEveryNodeInEitherOrder)
{
    // The second pass starts from the first one's teardown, so it also shows that the managers and
    // the scene can be made anew.
    for (const bool directorFirst : {false, true}) {
        enterTown();
        TestScreen<eUIName::SelectLanguage, HalfMiddleLayerCUI>::getInstance()->openUI();
        Overlay::getInstance()->createUI();
        InfoBar::getInstance()->openUI();
        // Left pending on purpose: the teardown happens before the second of quiet that would
        // deliver it.
        registry().dispatchRedPointEvent(ERedPointEvent::Bag);

        // With directorFirst the nodes go before the controllers that point at them, and the later
        // shutDown is then a second call that has to do no harm.
        if (directorFirst)
            engine::director().shutDown();
        UIGlobalManager::destroyInstance();
        AudioManager::destoryInstance();
        // A subscription that outlived its controller would be called by this event or during the
        // wait after it.
        engine::events().post("BagDataUpdate");
        wait(2);
        engine::director().shutDown();

        for (const ScreenRow& row : screenTable())
            EXPECT_EQ(ViewOwner::of(row.name), nullptr);
        EXPECT_EQ(UIGlobalManager::existing(), nullptr);
        EXPECT_EQ(Node::liveCount(), 0);
    }
}

// The global layer's z-order in the new scene, and whether the fade's end moves the layer there from the heartbeat.
TEST_F(Registry, EachSceneTagSetsTheGlobalLayersPlaceOnceTheFadeHasEnded)
{
    struct Case {
        SceneTag tag;
        int z;
        bool takesTheLayer;
    };
    const Case cases[] = {
        {SceneTag::Plain, 1, true},
        {SceneTag::BattlePreview, 1, true},
        {SceneTag::Update, 1, true},
        {SceneTag::Logo, -1, true},
        {SceneTag{5}, 1, false},
        {SceneTag::CharacterChoice, 1, true},
        {SceneTag::TownFlyOver, 1, true},
        {SceneTag::DeveloperLogin, 1, false},
        {SceneTag::CampaignBattle, 1146, true},
        {SceneTag::ArenaBattle, 1146, true},
        {SceneTag::CrusadeBattle, 1146, true},
        {SceneTag::RaidBattle, 1146, true},
        {SceneTag::OpeningBattle, 1146, true},
        {SceneTag::None, 1, false},
        {SceneTag{15}, 1, false},
    };
    // The heartbeat node is outside the scenes, so it can carry the global layer while one scene
    // replaces another.
    const Node* heartbeat = engine::director().notificationNode();
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.tag));
        registry().CreateUISceneNode();
        engine::Scene* scene = SceneLayer::sceneWith(engine::make<SceneLayer>(), c.tag);
        registry().changeScene(scene, 1, false, {});
        const Node* layer = SceneLayer::of(scene);
        UIGlobalBaseNode* sceneNode = registry().getGlobalBaseNode(eUIGlobalNodeType::CurrentScene);
        ASSERT_EQ(sceneNode->getParent(), layer);
        EXPECT_EQ(sceneNode->getName(), "UICURRENTSCENE");
        EXPECT_EQ(sceneNode->getLocalZOrder(), c.z);
        EXPECT_EQ(registry().getGlobalNode()->getParent(), heartbeat);

        // The fade ends between the two checks: at 0.9 seconds the layer is still with the
        // heartbeat, at 1.1 seconds it has moved if the tag allows it.
        wait(0.9f);
        EXPECT_EQ(registry().getGlobalNode()->getParent(), heartbeat);
        wait(0.2f);
        if (c.takesTheLayer) {
            EXPECT_EQ(registry().getGlobalNode()->getParent(), layer);
            EXPECT_EQ(registry().getGlobalNode()->getLocalZOrder(), c.z);
            // The scene's own node steps one below the global layer so that global views stay in
            // front: 1145 under 1146 in a battle, -2 under -1 for the logo.
            EXPECT_EQ(sceneNode->getLocalZOrder(), c.z - 1);
        } else {
            EXPECT_EQ(registry().getGlobalNode()->getParent(), heartbeat);
            // Without the global layer beside it, the scene's node has no reason to step down and
            // keeps its first place.
            EXPECT_EQ(sceneNode->getLocalZOrder(), c.z);
        }
    }
}

TEST_F(Registry, AGlobalViewWithdrawnDuringAFadeLeavesTheMapsAndItsController)
{
    using Toast = TestScreen<eUIName::ShowMessage, ViewOwner>;
    registry().CreateUISceneNode();
    // No time passes after this call, so the rest of the test runs inside the fade, with the
    // global layer on the heartbeat.
    registry().changeScene(SceneLayer::sceneWith(engine::make<SceneLayer>(), SceneTag::Plain), 1, false, {});
    ASSERT_EQ(registry().getGlobalNode()->getParent(), engine::director().notificationNode());
    auto& toast = *Toast::getInstance();
    toast.createUI();
    Node* view = toast.view();
    ASSERT_EQ(registry().getGlobalNode()->view(eUIName::ShowMessage), view);
    EXPECT_EQ(view->getLocalZOrder(), 37);
    EXPECT_TRUE(view->isRunning());

    Node* second = engine::make<Node>();
    registry().addRegister(eUIName::ShowMessage, second);
    EXPECT_EQ(registry().getGlobalNode()->view(eUIName::ShowMessage), view); // the first keeps the number
    EXPECT_EQ(second->getParent(), registry().getGlobalNode());

    // Withdrawing has to clear both ways to the view, the layer's map and the controller's
    // pointer, or one of them would still lead to a node that has left the scene.
    registry().unRegister(eUIName::ShowMessage, view, eUIGlobalNodeType::Global);
    // The second node does not move up to the freed number.
    EXPECT_EQ(registry().getGlobalNode()->view(eUIName::ShowMessage), nullptr);
    EXPECT_EQ(toast.view(), nullptr);
    EXPECT_FALSE(view->isRunning());
}

TEST_F(Registry, TheEventsPageComesUpOnceAfterTheFirstChapter)
{
    using Events = TestScreen<eUIName::Event, HalfMiddleLayerCUI>;
    // The test never opens this page itself, so the registry needs a class it can create when the
    // player arrives in town.
    ScreenRegistry::instance().add<Events>();
    GameObjs::player().levelInfo().advanceProgress(LevelType::Normal, 1, 17);
    enterTown();
    EXPECT_TRUE(stack().isOnMainMenu());

    // One step further than before: 17 left the main menu on top, 18 brings the page up on the
    // next arrival.
    GameObjs::player().levelInfo().advanceProgress(LevelType::Normal, 1, 18);
    enterBattle();
    enterTown(1);
    EXPECT_TRUE(Events::getInstance()->isOnTop());

    // Closed and then followed by another battle with unchanged progress, so a page that came up
    // on each arrival would show here.
    Events::getInstance()->closeUI();
    enterBattle();
    enterTown(1);
    EXPECT_TRUE(stack().isOnMainMenu());
}

TEST_F(Tasks, PreloadingBuildsIntoTheTownBeforeItShows)
{
    ScreenRegistry::instance().add<HeroList, TestScreen<eUIName::StagePageBg, FundLayerCUI>>();
    // Table row 7 describes a hero that the player does not own, so the preload must not reach
    // this hook.
    ScreenRegistry::instance().hooks().preloadHeroInfo = [](int) { ADD_FAILURE() << "no hero is owned"; };
    tables.add<TABLES::Hero>(7);
    // This town is never made the running scene, so the list can reach it only through the scene
    // set for preloading.
    town = engine::make<TestTown>();
    registry().setPreloadScene(GameStage::HomeTown, SceneLayer::sceneWith(town, SceneTag::HomeTown));

    std::vector<int> reports;
    registry().preLoadUI([&] { reports.push_back(-1); }, [&](int percent) { reports.push_back(percent); });
    frames(6);
    // -1 stands for the completion. The steps report whole percentages, 1/3 as 33 and 2/3 as 66,
    // and the completion runs before the closing 100.
    EXPECT_THAT(reports, ElementsAre(33, 66, -1, 100));
    EXPECT_EQ(HeroList::getInstance()->view()->getParent()->getParent(), town);
}

TEST_F(Tasks, APreloadAfterTheHeartbeatHasGoneStillReportsItsEndAtTheNextFlush)
{
    // Without the notification node no frame will drive the tasks, so the explicit flush has to
    // finish the preload. Here 100 comes before the completion, the reverse of the normal run.
    engine::director().setNotificationNode(nullptr);
    std::vector<int> reports;
    registry().preLoadUI([&] { reports.push_back(-1); }, [&](int percent) { reports.push_back(percent); });
    registry().cleanTasklets();
    EXPECT_THAT(reports, ElementsAre(100, -1));
}

// A new account's road: the update scene builds the list into the town while the fly-over waits, and every later
// change hands the same view back, which is the one shown.
TEST_F(Tasks, AListBuiltAheadIsTheOneShownAfterEveryChangeOfScene)
{
    ScreenRegistry::instance().add<HeroList>();
    ScreenRegistry::instance().hooks().preloadHeroInfo = [](int) {};
    tables.add<TABLES::Hero>(7);
    registry().CreateUISceneNode();
    registry().changeScene(SceneLayer::sceneWith(engine::make<SceneLayer>(), SceneTag::Update), 0, false, {});
    wait(1.1f);
    engine::Scene* flyOver = SceneLayer::sceneWith(engine::make<SceneLayer>(), SceneTag::TownFlyOver);
    // Two scenes are waiting at once. The list has to be built into the town, although the
    // fly-over is the next one shown.
    registry().setPreloadScene(GameStage::TownFlyOver, flyOver);
    town = engine::make<TestTown>();
    registry().setPreloadScene(GameStage::HomeTown, SceneLayer::sceneWith(town, SceneTag::HomeTown));
    registry().preLoadUI({}, {});
    frames(2);
    auto& list = *HeroList::getInstance();
    const engine::Weak<Node> built = list.view();
    ASSERT_NE(built, nullptr);

    // The steps of leaving a scene, in order: run out the pending tasks, drop the pointers into
    // the current scene, take up those of the next one, then change. A task left over would
    // otherwise build into a scene on its way out.
    registry().cleanTasklets();
    registry().cleanCurrentNodeUIPointer();
    registry().preloadNextNodeUIPointer(registry().getPreloadScene(GameStage::TownFlyOver));
    registry().changeScene(flyOver, 0, false, GameStage::TownFlyOver);
    wait(1.1f);
    EXPECT_EQ(list.view(), built.get()); // it waits in the town, not in a scene that has gone

    for (const int mode : {0, 3}) { // from the fly-over, then from a battle
        enterTown(mode);
        list.openUI();
        wait(2);
        ASSERT_EQ(list.view(), built.get());
        EXPECT_TRUE(built->isVisible());
        EXPECT_EQ(UIGlobalBaseNode::in(town)->view(eUIName::HeroList), built.get());
        // The battle hides the view from the controller but leaves it in the town, where the next
        // round of the loop finds the same one.
        enterBattle();
        EXPECT_EQ(list.view(), nullptr);
    }
    EXPECT_EQ(list.builds, 1);
    EXPECT_EQ(UIGlobalBaseNode::in(town)->getChildren().size(), 1U); // no second list beside it
}

TEST_F(Tasks, TheCompletionMayFlushTheQueueAndATaskMayGrowIt)
{
    const engine::Handle<Node> owner = engine::make<Node>();
    int ran = 0;
    int completions = 0;
    // The task adds a hundred others while the queue is running it and then flushes from inside,
    // so the queue has to bear growing and draining in the middle of a run.
    queueTask(owner, [&] {
        for (int i = 0; i < 100; ++i)
            queueTask(owner, [&] { ++ran; });
        registry().cleanTasklets();
    });
    frames(1);
    EXPECT_EQ(ran, 100);

    registry().delayLoadUI(
        [&] {
            // The flush comes from within the completion itself. A completion still queued at this
            // point would be called again and the count would pass 1.
            registry().cleanTasklets();
            ++completions;
        },
        {});
    frames(3);
    EXPECT_EQ(completions, 1);
}

TEST_F(Tasks, AListGetsOneRowAFrameUntilItIsRefilledOrGone)
{
    engine::Handle<Node> list = engine::make<Node>();
    std::string rows;
    const auto addRow = [&](const char& letter) { rows += letter; };
    fillRows(list, std::vector{'a', 'b', 'c'}, addRow, [&] { rows += '!'; });
    frames(2);
    // After two frames the rows are "ab". Refilling drops the waiting 'c' together with its
    // closing '!', and the new rows start in their place.
    fillRows(list, std::vector{'x', 'y'}, addRow, [&] { rows += '.'; });
    frames(3);
    EXPECT_EQ(rows, "abxy.");

    fillRows(list, std::vector{'1', '2'}, addRow);
    frames(1);
    // Letting go of the last handle destroys the list after one row, so '2' is never added.
    list.reset();
    frames(2);
    EXPECT_EQ(rows, "abxy.1");
}

TEST_F(RedPoints, AreGatheredUntilASecondHasPassedWithoutOne)
{
    // In the order of the event numbers, 1 for the player up to 7 for the market. The last check
    // relies on it.
    constexpr const char* kNames[] = {"PlayerDataUpdate",      "HeroDataUpdate",   "BagDataUpdate",
                                      "CounterFlagDataUpdate", "FriendDataUpdate", "ActionDataUpdate",
                                      "MarketDataUpdate"};
    std::vector<std::string> heard;
    for (const char* name : kNames)
        engine::events().subscribe(name, [&, name](const std::any&) { heard.push_back(name); });

    registry().dispatchRedPointEvent(ERedPointEvent::Market);
    wait(0.9f);
    registry().dispatchRedPointEvent(ERedPointEvent::Player);
    registry().dispatchRedPointEvent(ERedPointEvent::Player);
    // 1.8 seconds have passed since the market event but 0.9 since the player events, so each new
    // event must have started the second again.
    wait(0.9f);
    EXPECT_THAT(heard, IsEmpty());
    wait(3);
    EXPECT_THAT(heard, ElementsAre("PlayerDataUpdate", "MarketDataUpdate"));

    heard.clear();
    // Sent from last to first, so hearing them in table order shows that delivery follows the
    // event numbers and not the order of arrival.
    for (int event = 7; event >= 1; --event)
        registry().dispatchRedPointEvent(static_cast<ERedPointEvent>(event));
    wait(3);
    EXPECT_THAT(heard, testing::ElementsAreArray(kNames)) << "once each, in the events' order";
}

TEST_F(RedPoints, ReachShownScreensAndTheWholeHudByMask)
{
    auto& covered = *HeroList::getInstance();
    auto& top = *TestScreen<eUIName::HeroInfo, FullMiddleLayerCUI>::getInstance();
    auto& bar = *InfoBar::getInstance();
    covered.openUI();
    // A full-screen page opened over the hero list, which therefore no longer counts as shown and
    // gets no refresh.
    top.openUI();
    bar.openUI();
    covered.setRedPointMask(RedPoint::Bag);
    top.setRedPointMask(RedPoint::Bag | RedPoint::Hero);
    bar.setRedPointMask(RedPoint::Bag);
    bar.hideUI(true); // the HUD hears its events while it is hidden too
    ASSERT_TRUE(bar.ishide());

    for (const auto event : {ERedPointEvent::Bag, ERedPointEvent::Hero, ERedPointEvent::Friend})
        registry().dispatchRedPointEvent(event);
    wait(1.1f);
    // Of the three events, top matches Bag and Hero, which makes two refreshes, and the bar
    // matches Bag alone. Friend is in nobody's mask.
    EXPECT_EQ(covered.refreshes, 0);
    EXPECT_EQ(top.refreshes, 2);
    EXPECT_EQ(bar.refreshes, 1);

    GameObjs::GetPlayerInfoMgr().IncBagDataVer();
    // Asking uses the change up: the first call sees the raised version, the second finds nothing
    // new.
    EXPECT_TRUE(top.takeChange(PlayerDataKind::Bag));
    EXPECT_FALSE(top.takeChange(PlayerDataKind::Bag));
}

TEST_F(Heartbeat, MarksTheSummonHallForAFreeDrawOrAWholeTicket)
{
    bool marked = false;
    ScreenRegistry::instance().hooks().showSummonMark = [&](bool visible) { marked = visible; };
    // The comma lets a second pass first, so that the heartbeat has made its check before the flag
    // is read.
    const auto markAfterASecond = [&] { return wait(1), marked; };
    Player& player = GameObjs::player();
    for (const int item : {1114, 1116, 1117})
        tables.item(item, TABLES::ItemKind{1});

    // Both cooldowns start afresh, so no free draw can set the mark and the items decide alone.
    player.ResetFreeBronzeBoxCD();
    player.ResetFreeGoldBoxCD();
    EXPECT_FALSE(markAfterASecond());
    // One each of 1114 and 1117 leaves the mark off, while a single 1116 is enough to set it.
    player.AddItem(1114, 1, {});
    player.AddItem(1117, 1, {});
    EXPECT_FALSE(markAfterASecond());
    player.AddItem(1116, 1, {});
    EXPECT_TRUE(markAfterASecond());
}

TEST_F(Heartbeat, HintsAtAMineOnceItHasHadTimeToFill)
{
    enterTown();
    tables.commonValue(13, 0, 1);
    registry().checkPlayerMagicMineData(town);
    EXPECT_THAT(town->hints, IsEmpty()) << "there is no VIP record";

    auto& vip = tables.add<TABLES::VIP>(0);
    // The first record is still written through its reference after this second one is added, so
    // the table must not move its rows.
    tables.add<TABLES::VIP>(1);
    vip.redCrystalMineRate = 30; // 100 take four hours
    vip.moneyMineRate = 700;     // 3000 take five
    vip.smallCrystalMineRate = 1;
    // Four hours of yield: 30 an hour gives 120, past the 100 of the red crystal mine, but 700 an
    // hour gives 2800, short of 3000.
    const GlobalTime collected = ConvertTimeTToGlobalTime(GetLocalGameTimeT() - 4 * 3600);
    for (int mine = 0; mine < 4; ++mine)
        GameObjs::player().MagicMineDrawResult(EMagicMineType{mine}, collected);

    registry().checkPlayerMagicMineData(town);
    using enum EMagicMineType;
    // The map holds an entry for each mine, with false for those not yet worth a visit, so a mine
    // left out would fail as well.
    EXPECT_EQ(town->hints,
              (std::map{std::pair{RedCrystal, true}, {GameMoney, false}, {SmallCrystal, true}, {BigCrystal, false}}));
}

} // namespace
