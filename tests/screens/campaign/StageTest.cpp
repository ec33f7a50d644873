/*
 * Checks the stage page from its preview data to its sweeps: first the sweep count, the stage
 * preview and the card's shift as plain calculations, then the pages themselves on the packed
 * tables and layouts. For the pages, a test puts the chosen stage into GameObjs, opens the
 * singleton screen and waits for it to settle before it looks for nodes. The sweep tests go on
 * from there, from a reply to the player's bag and to the timed rows of the window. Player, tables
 * and screens are shared, so a test sets the values it depends on.
 */
#include "battleview/skeleton/CustomSpAnim.h"
#include "battleview/units/Role.h"
#include "data/player/Player.h"
#include "data/tables/Tables.h"
#include "replies/Replies.h"
#include "screens/campaign/formation/CUIFormation.h"
#include "screens/campaign/formation/UIFormation.h"
#include "screens/campaign/map/UIStagePage.h"
#include "screens/campaign/stage/CUIStageInfo.h"
#include "screens/campaign/stage/CUISweeper.h"
#include "screens/campaign/stage/StagePreview.h"
#include "screens/campaign/stage/UIStageInfo_com.h"
#include "screens/campaign/stage/UISweeper.h"
#include "session/GameObjs.h"
#include "tests/support/TestTables.h"
#include "tests/ui/PackedUi.h"
#include "ui/dialogs/CUIItemInfomation.h"
#include "ui/resources/LayoutCache.h"
#include "ui/screen/ScreenFit.h"
#include "ui/widgets/UIItemCom.h"
#include "ui/widgets/UIItemComEX.h"

#include <gtest/gtest.h>

TEST(SweepCount, IsTheLeastOfEnergyTicketsPlaysAndTen)
{
    // 50 / 6 is rounded down to 8; three plays left lower that to 3, and two tickets to 2. 120 / 6
    // gives 20, cut to ten. A cost of 0 must not be divided by: energy then sets no limit and the
    // four tickets decide.
    const struct {
        int energy, cost, tickets, playsLeft, sweeps;
    } cases[] = {
        {50, 6, 20, kNoPlayLimit, 8}, {50, 6, 20, 3, 3}, {120, 6, 20, kNoPlayLimit, 10}, {50, 6, 2, kNoPlayLimit, 2},
        {5, 6, 20, kNoPlayLimit, 0},  {50, 6, 20, 0, 0}, {0, 0, 4, kNoPlayLimit, 4},
    };
    for (const auto& c : cases)
        EXPECT_EQ(countSweeps(c.energy, c.cost, c.tickets, c.playsLeft), c.sweeps) << c.energy << '/' << c.cost;
}

TEST(StagePreview, PutsTheBossFirstOnItsOwnCellAndNeedsEveryRecord)
{
    TestTables tables;
    auto& battle = tables.add<TABLES::BattleData>(1);
    battle.waveCount = 2;
    // The enemies are read from the last wave: with two waves that is index 1. The first wave is
    // left without a layout, and the preview must still succeed.
    battle.waves[1].npcLayout = 7;
    battle.firstDrops = 3;
    auto& wave = tables.add<TABLES::NPCLayout>(7);
    wave.battlePos = 1;
    wave.npcs = {10, 10, 10, 10, 11};
    wave.boss = 11;
    auto& grid = tables.add<TABLES::BattlePos>(1);
    // Gives the five NPCs, in their order, the cells 1, 2, 3, 4 and 6.
    for (int place = 0; const int cell : {1, 2, 3, 4, 6})
        grid.places[place++].cell = cell;
    // Only the last slot is filled. The empty ones before it must be passed over and not counted
    // as drops.
    tables.add<TABLES::DropItem>(3).drops[4].item = 50;
    tables.add<TABLES::NPC>(10);
    tables.add<TABLES::NPC>(11);
    // Every other record of battle 1 is there by now, so the missing item alone makes the reading
    // fail. Battle 2 has no record of its own.
    EXPECT_FALSE(StagePreview::read(1)) << "the dropped item has no record";
    EXPECT_FALSE(StagePreview::read(2));

    tables.add<TABLES::Item>(50);
    const auto preview = StagePreview::read(1);
    ASSERT_TRUE(preview);
    ASSERT_EQ(preview->enemies.size(), 5u);
    EXPECT_EQ(preview->boss().id, 11);
    // Cells are counted from 1 in the table and from 0 in the preview. The boss stood fifth, on
    // cell 6, and comes first with 5; the others keep their order behind it, so the fourth NPC, on
    // cell 4, ends up last with 3.
    EXPECT_EQ(preview->enemies[0].cell, 5);
    EXPECT_EQ(preview->enemies[4].cell, 3);
    EXPECT_EQ(preview->drops.size(), 1u);
}

TEST(InfoCard, IsPushedBackOntoTheScreen)
{
    using engine::Vec2;
    // The card is 200 x 100 on a screen of 640 x 1000. With its corner at x = 500 it ends at 700,
    // so it moves by -60; at y = 950 it ends at 1050 and moves by -50. Each axis is corrected by
    // itself, and only as far as needed to touch the edge.
    const std::pair<Vec2, Vec2> cornerAndShift[] = {
        {{100, 100}, {0, 0}},    {{500, 100}, {-60, 0}},     {{-30, 100}, {30, 0}},    {{100, 950}, {0, -50}},
        {{100, -20}, {0, 20}},   {{500, 950}, {-60, -50}},   {{-30, -20}, {30, 20}},   {{-30, 950}, {30, -50}},
        {{500, -20}, {-60, 20}}, {{-300, -300}, {300, 300}}, {{220, 1200}, {0, -300}},
    };
    for (const auto& [corner, shift] : cornerAndShift)
        EXPECT_EQ(UIStageInfo_com::shiftOntoScreen({corner, {200, 100}}, {640, 1000}), shift)
            << corner.x << ',' << corner.y;
}

namespace {

class StageInfo : public PackedUi {
protected:
    StageInfo()
    {
        engine::files::setSearchPaths({"Effect/FrameSequence", "Effect/Particle", "Effect/Spine", "Effect", "Font",
                                       "GUI", "Role", "Sound/Effect", "Table", "i18n"});
        // Records that an earlier test added or changed must not be found here, so the tables
        // start out empty.
        TABLES::CleanAllTables();
    }

    // Puts a stage of chapter 1 into the shared selection and opens its page. The selection comes
    // first because openUI takes no stage. A failed ASSERT leaves only this function, not the test
    // that called it, so tests that need the view check it again.
    static void open(int step)
    {
        const int battleId = UIStagePage::getBattleDataID(1, LevelType::Normal, step);
        GameObjs::setSelectBattleData({LevelType::Normal, 1, step, battleId});
        ASSERT_TRUE(uicontroler::CUIStageInfo::getInstance()->openUI());
        wait(0.5f);
    }
};

TEST_F(StageInfo, MarksOnlyABigStageNotYetClearedAsNew)
{
    GameObjs::player().levelInfo() = {};
    GameObjs::player().levelInfo().advanceProgress(LevelType::Normal, 1, 3); // but no result was kept
    // Progress stands at step 3, so step 6 is still ahead and step 3 is done. As no result is
    // stored for either, the mark has to follow the progress and not the stars.
    open(6);
    EXPECT_TRUE(shown("UI_010_024"));
    uicontroler::CUIStageInfo::getInstance()->closeUI();
    wait(0.5f);
    open(3);
    EXPECT_FALSE(shown("UI_010_024"));
}

TEST_F(StageInfo, EveryStagesStoryStandsWholeOnItsPictureOnTheShortestScreenAsOnTheDesignScreen)
{
    constexpr int kChapters = 7, kSteps = 9;
    // Opens one stage and returns the height of its story and of the window it stands in. Both are
    // measured before the page is closed. A missing list or text gives 0, which the check for a
    // height above 0 then reports with its stage.
    const auto storyOf = [](int chapter, int step) {
        const int battleId = UIStagePage::getBattleDataID(chapter, LevelType::Normal, step);
        GameObjs::setSelectBattleData({LevelType::Normal, chapter, step, battleId});
        auto* stage = uicontroler::CUIStageInfo::getInstance();
        EXPECT_TRUE(stage->openUI());
        wait(0.5f);
        auto* list = dynamic_cast<engine::ScrollView*>(stage->view()->root()->getChildByName("ScrollView"));
        const engine::Node* story = list ? list->getInnerContainer()->getChildByName("Word") : nullptr;
        const std::pair sizes{story ? story->getContentSize().height : 0, list ? list->getContentSize().height : 0};
        stage->closeUI();
        wait(0.5f);
        return sizes;
    };
    // The shorter screen is the hard case: the page has less height there, while the story is as
    // long as before.
    for (const engine::Size screen : {engine::Size{640, 1136}, engine::Size{640, 960}}) {
        engine::viewport().setFrameSize(screen);
        engine::viewport().setDesignResolution({640, 1136}, engine::ResolutionPolicy::FitCriticalArea);
        uicontroler::CUIStageInfo::getInstance()->destroyUI(); // the page fits itself to the screen once, when built
        for (int chapter = 1; chapter <= kChapters; ++chapter)
            for (int step = 1; step <= kSteps; ++step) {
                const auto [story, room] = storyOf(chapter, step);
                EXPECT_GT(story, 0) << chapter << '-' << step;
                EXPECT_LE(story, room) << "chapter " << chapter << ", stage " << step << " at " << screen.height;
            }
    }
}

} // namespace

namespace {

// Makes the result of a sweep with the given number of loot entries. They all have the same item
// id and differ in count, so the window must give each entry a cell of its own and not merge them.
// The extra item is the same in each result.
SweeperInfo sweepOf(int items)
{
    SweeperInfo sweep{.sweepCount = 2, .playerExp = 6, .gameMoney = 1470};
    for (int item = 0; item < items; ++item)
        sweep.loot.push_back({1076, item + 1});
    sweep.extraItems = {{1076, 8}};
    return sweep;
}

} // namespace

TEST_F(StageInfo, SweepRowsStandOneUnderAnotherWithTheExtrasBelowTheLast)
{
    auto* window = engine::make<UISweeper>(2, [] {});
    engine::director().runningScene()->addChild(window, 1000);
    // The window was made for two sweeps, so the second row completes it and the row of extras
    // follows without another call.
    window->addSweeperCom(sweepOf(6));
    window->addSweeperCom(sweepOf(0));
    auto* list = dynamic_cast<engine::ScrollView*>(window->getChildByName("scrollview"));
    ASSERT_TRUE(list);

    std::vector<engine::Node*> rows;
    for (engine::Node* child : list->getChildren())
        rows.push_back(child);
    // The rows are reached by index from here on, so the test must stop if one is missing.
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_EQ(rows[0]->getContentSize().height, 290) << "six items take a second line";
    EXPECT_EQ(rows[1]->getContentSize().height, 200);
    EXPECT_EQ(rows[2]->getName(), "elseBonus");
    // Rows are stacked from the bottom up: the extras at 0, the second row above their 230, and
    // the first above 230 + 200 = 430. The scroll area is the sum of the three, 720.
    EXPECT_EQ(list->getInnerContainerSize().height, 290 + 200 + 230);
    EXPECT_EQ(rows[0]->getPositionY(), 200 + 230);
    EXPECT_EQ(rows[1]->getPositionY(), 230);
    EXPECT_EQ(rows[2]->getPositionY(), 0);

    EXPECT_FALSE(shown("noDropItem", rows[0]));
    EXPECT_TRUE(shown("noDropItem", rows[1])) << "a sweep that dropped nothing says so";
    // The background is stretched with the row: the taller row of two lines has 1.6, a row of one
    // line keeps 1.
    EXPECT_EQ(dynamic_cast<View*>(rows[0])->find("Frame_057")->getScaleY(), 1.6f);
    EXPECT_EQ(dynamic_cast<View*>(rows[1])->find("Frame_057")->getScaleY(), 1);

    // A sweep row holds ten cells and the extra row five, tagged by their place; those past the items are hidden.
    // Each cell reads "+" when it shows and "-" when it is hidden, in the order of their tags.
    const auto cells = [&rows](std::size_t row) {
        std::string looks;
        // A cell is taken only when its tag equals the number of cells read so far. One out of
        // order would be left out and make the string too short, so the comparison also checks the
        // tags.
        for (engine::Node* child : dynamic_cast<View*>(rows[row])->root()->getChildren())
            if (dynamic_cast<UIItemComEX*>(child) && child->getTag() == std::ssize(looks))
                looks += child->isVisible() ? '+' : '-';
        return looks;
    };
    EXPECT_EQ(cells(0), "++++++----");
    EXPECT_EQ(cells(1), "----------");
    EXPECT_EQ(cells(2), "+----");
    window->removeFromParent();
}

TEST_F(StageInfo, TheCardNamesAnEnemysStepAndListsAnEquipmentsBonusesInTheirOrder)
{
    using Kind = UIStageInfo_com::EShowInfoType;
    // Each call makes a fresh card, so no text of a previous item or enemy can be mistaken for the
    // result.
    const auto line = [](Kind kind, int id, const char* label) {
        const auto* card = UIStageInfo_com::create(id, kind);
        return card->find<engine::Text>(label)->getText();
    };
    // A slime of level 30 stands at step 6, which adds 2; steps 1, 2, 4 and 7 add nothing.
    const std::string slime = ToWordString(33301);
    const std::pair<int, std::string> steps[] = {
        {101, slime}, {601, slime}, {1801, slime}, {3001, slime + "+2"}, {3601, slime}};
    for (const auto& [npc, name] : steps)
        EXPECT_EQ(line(Kind::Npc, npc, "Word_1"), name) << npc;

    // The second tier's sword: agility 2 and physical attack 12, agility listed where the bonuses begin.
    EXPECT_EQ(line(Kind::Item, 21, "Word_4"), ToWordString(310) + "+2\n" + ToWordString(312) + "+12\n");
    EXPECT_EQ(line(Kind::Item, 21, "Word_3"), "$120");
    EXPECT_EQ(line(Kind::Item, 1076, "Word_4"), "Gives a hero 60 experience.");
    EXPECT_EQ(line(Kind::Item, 1076, "Word_3"), "$20");
}

TEST_F(StageInfo, TheCardReadsItsOwnLayoutAndAUnitShownAfterAnItemIsLabelledBossAgain)
{
    using Kind = UIStageInfo_com::EShowInfoType;
    constexpr const char* kLayout = "GUI/UI_StageInfo/HeroInfo.ExportJson";
    // The cache is emptied first. If the card had loaded its layout through it, the entry would be
    // there afterwards and purgebyName would find it.
    LayoutCache::getInstance()->purge();
    // This boss test accepts every id, so whether the label shows depends only on the kind of
    // thing on the card.
    auto* card = UIStageInfo_com::create(21, Kind::Item, [](int) { return true; });
    EXPECT_FALSE(LayoutCache::getInstance()->purgebyName(kLayout)) << "read from its file, not through the cache";

    // The third line held the sword's price; for the boss it is the boss's label again.
    card->setCom(Kind::Npc, 3001);
    const auto* third = card->find<engine::Text>("Word_3");
    EXPECT_EQ(third->getText(), "Boss");
    EXPECT_TRUE(third->isVisible());
    card->setIsBoss({});
    // Going through the item once more fills the third line with a price, so the label must really
    // be hidden when the enemy comes back.
    card->setCom(Kind::Item, 21);
    card->setCom(Kind::Npc, 3001);
    EXPECT_FALSE(third->isVisible()) << "a card without a boss test shows no boss label";
}

TEST_F(StageInfo, EachTouchOnTheBossPlaysItsNextShowAndTheSixthBeginsAgain)
{
    open(9);
    auto* view = uicontroler::CUIStageInfo::getInstance()->view();
    ASSERT_TRUE(view);
    // The boss is found by its tag, 1, among the children of the page's root.
    auto* boss = dynamic_cast<Role*>(view->root()->getChildByTag(1));
    ASSERT_TRUE(boss);
    std::vector<std::string> shows;
    for (int touch = 0; touch < 6; ++touch) {
        // The point is given in the boss's own space and turned into a world position, so the
        // touch hits wherever the page has placed it.
        hold(boss->localToWorld({-30, 100}), 0);
        // Read right after the touch, before the wait lets the animation run on.
        shows.push_back(boss->getSpineAnim()->currentAnimation(0)->name);
        wait(0.1f);
    }
    // Five shows for six touches: the sixth wraps round to "win".
    EXPECT_EQ(shows, (std::vector<std::string>{"win", "move", "attack", "skill_1", "skill_2", "win"}));
}

TEST_F(StageInfo, ASweepsRowSumsItsLootWhileTheBagTakesEveryPairAndEachSweepPays)
{
    constexpr int kTicket = 1098;
    const int battleId = UIStagePage::getBattleDataID(1, LevelType::Normal, 3);
    const auto* battle = TABLES::BattleData::find(battleId);
    ASSERT_TRUE(battle && battle->energyCost > 0);
    GameObjs::setSelectRaidData({LevelType::Normal, 1, 3, battleId});
    Player& player = GameObjs::player();
    player.SetPower(100);
    player.AddItem(kTicket, 5);
    const auto countOf = [&player](int item) { return int{player.GetItemCount(item)}; };
    // Everything below is compared with these amounts, so they are taken before the reply is
    // handled.
    const int draughts = countOf(1076), stones = countOf(1081), extras = countOf(1080);
    const std::uint32_t money = player.GetGameMoney();

    // The first sweep finds five kinds in its first list, and one of them again in its second.
    BattlePlayCountReply reply{.result = 0, .sweepCount = 2, .levelType = LevelType::Normal};
    // Gives one each of items 1076 to 1080, which fills the first list of the first sweep.
    for (int kind = 0; kind < 5; ++kind)
        reply.monsterLoot[0][kind] = {Le16(1076 + kind), Le16(1)};
    // The same item as the first one above. The row must show it once with 1 + 2 = 3, while the
    // bag takes both pairs.
    reply.bossLoot[0][0] = {Le16(1076), Le16(2)};
    reply.monsterLoot[1][0] = {Le16(1081), Le16(1)};
    // The entry with id 0 has a count of 3, so taking it for an item would show up as a wrong
    // amount.
    reply.extraItems = {{{Le16(0), Le16(3)}, {Le16(1080), Le16(4)}}};
    reply.gameMoney = {Le16(100), Le16(200)};
    auto& window = *uicontroler::CUISweeper::getInstance();
    ASSERT_TRUE(window.openUI(2));
    // The reply goes straight to its handler. The window is opened before it so that the rows have
    // somewhere to appear.
    RespBattlePlayCount(reply);

    EXPECT_EQ(countOf(1076), draughts + 3);
    EXPECT_EQ(countOf(1081), stones + 1);
    EXPECT_EQ(countOf(1080), extras + 1 + 4) << "the extras come once, and one without an id is no item";
    EXPECT_EQ(countOf(kTicket), 3);
    // Two sweeps were made: each costs one ticket, which leaves 3 of 5, and the battle's energy
    // once. The money of both, 100 and 200, is added up.
    EXPECT_EQ(player.GetPower(), 100u - 2 * battle->energyCost);
    EXPECT_EQ(player.GetGameMoney(), money + 300);

    // The handler pays the player at once, but the rows come one by one; two of them need about
    // 1.33 seconds.
    wait(1.5f);
    auto* list = window.view()->getChildByName("scrollview");
    ASSERT_EQ(list->getChildren().size(), 3u);
    // Six separate entries would need a second line and a height of 290, so 200 shows that the
    // pair was merged.
    EXPECT_EQ(list->getChildren()[0]->getContentSize().height, 200) << "five entries, the draughts summed: one line";
    EXPECT_EQ(list->getChildren()[2]->getName(), "elseBonus");
    window.closeUI();
}

TEST_F(StageInfo, SweepRowsComeEveryTwoThirdsOfASecondAndStopWithTheWindow)
{
    open(9);
    auto& window = *uicontroler::CUISweeper::getInstance();
    ASSERT_TRUE(window.openUI(3));
    // The results arrive in two parts, two sweeps and then one. The second part must join the
    // first and not replace it, and no row may appear before its time.
    window.setAllSweeperInfos(false, {sweepOf(1), sweepOf(2)});
    window.setAllSweeperInfos(true, {sweepOf(3)});
    ASSERT_TRUE(window.view());
    const auto rows = [&] { return window.view()->getChildByName("scrollview")->getChildren().size(); };
    EXPECT_EQ(rows(), 0u);
    // Rows are due at about 0.67, 1.33 and 2 seconds. The checks fall shortly after the first two,
    // at 0.7 and 1.35.
    wait(0.7f);
    EXPECT_EQ(rows(), 1u);
    wait(0.65f);
    EXPECT_EQ(rows(), 2u);
    window.closeUI();
    // Long enough for the third row to have come if the timer still ran. The view itself is kept
    // after closing, so its rows can still be counted.
    wait(2);
    ASSERT_TRUE(window.view());
    EXPECT_EQ(rows(), 2u) << "no row comes after the window is closed";
}

TEST_F(StageInfo, TheCostDigitsAndTheBattleButtonFollowTheDaysPlaysAndTheSweepsTheStars)
{
    open(1);
    auto& screen = *uicontroler::CUIStageInfo::getInstance();
    UIStageInfo* view = screen.view();
    ASSERT_TRUE(view);
    const int battleId = GameObjs::getSelectBattleData().battleId;
    auto& battle = const_cast<TABLES::TBattleDataType&>(*TABLES::BattleData::find(battleId));
    Player& player = GameObjs::player();
    player.SetItemCount(1098, 20);
    player.SetPower(100);
    battle.playCounter = 240; // a story stage keeps no count of its own

    struct Case {
        int cost, playsPerDay, playsMade;
        std::string plays;
        const char* tens;  // null: both digits hidden
        const char* units; // null: hidden
    };
    const std::string unlimited = ToWordString(506);
    // The first picture holds the only digit of a cost below ten, and a digit's picture has the
    // number one above it: 12 shows 002 and 003. Both are hidden when the battle costs nothing,
    // and also when no plays are left, as the last case shows with the same cost of 12. A limit of
    // 0 plays means no limit.
    const Case cases[] = {
        {7, 0, 0, unlimited, "UI_010_008.pkm", nullptr},
        {0, 0, 0, unlimited, nullptr, nullptr},
        {12, 3, 1, "2/3", "UI_010_002.pkm", "UI_010_003.pkm"},
        {12, 3, 3, "0/3", nullptr, nullptr},
    };
    for (const Case& day : cases) {
        battle.energyCost = static_cast<std::uint8_t>(day.cost);
        battle.playsPerDay = static_cast<std::uint8_t>(day.playsPerDay);
        ASSERT_TRUE(player.SetGameCounter(battle.playCounter, day.playsMade));
        // The page is already open, so it has to be told to read the changed record and counter.
        screen.reloadUIData();
        EXPECT_EQ(view->find<engine::Text>("Page_1/Word_1")->getText(), ToWordString(513) + day.plays) << day.cost;
        const auto* tens = view->find<engine::ImageView>("UI_010_001_1");
        const auto* units = view->find<engine::ImageView>("UI_010_001_2");
        EXPECT_EQ(tens->isVisible(), day.tens != nullptr) << day.cost << ", " << day.plays;
        EXPECT_EQ(units->isVisible(), day.units != nullptr) << day.cost << ", " << day.plays;
        if (day.tens) {
            EXPECT_EQ(tens->shownPicture(), day.tens) << day.cost;
        }
        if (day.units) {
            EXPECT_EQ(units->shownPicture(), day.units) << day.cost;
        }
    }

    // No plays left today: the battle button only says so, and opens nothing.
    tap("FrameBtn_051");
    EXPECT_TRUE(shown(ToWordString(510)));
    // The formation page may never have been built or may be standing by hidden; both count as not
    // opened.
    EXPECT_FALSE(uicontroler::CUIFormation::getInstance()->view() &&
                 uicontroler::CUIFormation::getInstance()->view()->isVisible());

    // A stage with a daily limit, plays, tickets and energy: the sweeps wait for the third star alone.
    player.SetGameCounter(battle.playCounter, 0);
    screen.reloadUIData();
    for (const int stars : {2, 3}) {
        // setCurStar alone must switch the buttons: nothing is reloaded between two and three
        // stars.
        view->setCurStar(stars);
        for (const char* button : {"Page_1/FrameBtn_052_1", "Page_1/FrameBtn_052_2"})
            EXPECT_EQ(view->find<engine::Widget>(button)->isTouchEnabled(), stars == 3) << button << ", " << stars;
    }
}

TEST_F(StageInfo, ADropsTipStandsOverTheCellWhereTheFingerCameDownThoughTheListSlidSince)
{
    open(9);
    auto* view = uicontroler::CUIStageInfo::getInstance()->view();
    ASSERT_TRUE(view);
    auto* list = view->find<engine::ScrollView>("Page_1/ScrollView");
    ASSERT_TRUE(list);
    engine::Widget* cell = nullptr;
    // Hidden cells are left out; of the visible ones the loop ends with the last.
    for (engine::Node* child : list->getInnerContainer()->getChildren())
        if (auto* item = dynamic_cast<UIItemCom*>(child); item && item->isVisible())
            cell = item;
    ASSERT_TRUE(cell) << "the stage drops something";
    // Kept before the list moves, since the cell's world position changes with it.
    const engine::Vec2 touchedAt = cell->getWorldPosition();

    // The touch begins and is not ended until the checks are done, so the tip is looked at while
    // the finger is still down.
    cell->relayTouchEvent(engine::TouchPhase::Began);
    // Moves the cell 200 to the left under the resting finger, so its old and new places can be
    // told apart.
    list->getInnerContainer()->setPosition(list->getInnerContainer()->getPosition() + engine::Vec2(-200, 0));
    wait(0.5f);
    auto* tip = uicontroler::CUIItemInfomation::getInstance();
    ASSERT_TRUE(tip->view());
    // The tip belongs 100 above the place touched, and is then moved by the same rule as in the
    // game if it would leave the visible area.
    EXPECT_EQ(tip->view()->getPosition(),
              uicommon::keptInCriticalArea(touchedAt + engine::Vec2(0, 100), tip->view()->getContentSize()));
    cell->relayTouchEvent(engine::TouchPhase::Ended);
}
