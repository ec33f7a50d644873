/*
 * Checks the screens after a battle: how the victory screen raises hero levels, lights stars and
 * lays out loot, and which hints the defeat screen offers. Tests fill a screen through its add and
 * set calls, start its opening, wait, and then read bars, marks and visibility from named nodes of
 * the layout. The experience table is replaced where levels matter, because the bars take from it
 * what each level needs. The last test looks at the layout cache instead and tells by purging
 * which layouts were kept in it.
 */
#include "battleview/results/UIFightCount.h"
#include "battleview/results/UIFightLose.h"
#include "battleview/results/UIFightWin.h"
#include "engine/base/Clock.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/LoadingBar.h"
#include "engine/widgets/Text.h"
#include "level/LevelTypes.h"
#include "tests/battleview/FieldTest.h"
#include "ui/resources/LayoutCache.h"
#include "ui/widgets/UIHeadCom.h"

namespace {

/// The hero experience needed to leave each level, from level 1; the table's length is the last level there is.
std::vector<TABLES::TExpType> expTable(std::initializer_list<int> needs)
{
    std::vector<TABLES::TExpType> rows;
    for (const int need : needs) {
        TABLES::TExpType& row = rows.emplace_back();
        // The row is already counted here, so the ids run from 1, as the levels do: {100, 0} gives
        // level 1 a need of 100 and level 2 a need of 0.
        row.id = static_cast<std::uint8_t>(rows.size());
        row.heroExp = static_cast<std::uint16_t>(need);
    }
    return rows;
}

} // namespace

class Victory : public FieldTest {
protected:
    // The screen is made by its member initialiser, which runs before this body, so it exists when
    // it is added.
    Victory() { scene->addChild(screen, BattleZ::Result); }

    Panel member(int number) const { return screen->panel(fmt::format("Member/Member{}", number)); }
    float barOf(int number) const { return member(number).find<engine::LoadingBar>("BarLV/Percent")->getPercent(); }
    std::string levelOf(int number) const
    {
        // The head is a component of its own, put in as the grid's first child, so its level text
        // is looked up from there.
        const auto* head = dynamic_cast<UIHeadCom*>(member(number).find("HeadGrid")->getChildren().at(0).get());
        return head->find<engine::Text>("Word")->getText();
    }
    /// The level-up effect, then the table's cap mark and the team limit's.
    std::array<bool, 3> marksOf(int number) const
    {
        // The third mark may be missing from the layout; it then counts as hidden and is not read.
        const auto& held = member(number).find("GameLvUp")->getChildren();
        return {held.at(0)->isVisible(), held.at(1)->isVisible(), held.size() > 2 && held[2]->isVisible()};
    }
    /// The title, the loot's rise and the bars, all of them.
    void reveal()
    {
        // Six seconds are enough for all the steps to end, so the tests read final values, not a
        // moment of the movement.
        screen->playStartAciont(EFightWinType::Plain, 0);
        wait(6);
    }

    UIFightWin* screen = UIFightWin::create();
};

TEST_F(Victory, TheBarsFillLevelHeroesUpAndStopAtACap)
{
    // Levels 1 to 6; the team allows heroes up to level 5.
    tables.set<TABLES::Exp>(expTable({100, 100, 100, 100, 100, 200}));
    // The limit has to be set before the heroes are added, since a hero that is already full at
    // the limit gets its mark on being added.
    screen->setFightTeamLv(5);
    // The first row in numbers: 90 + 30 is 120, of which 100 finish level 3 and 20 remain. In the
    // fourth, 10 finish level 4 and the other 240 are lost at the limit, where the bar stays full.
    // The fifth is above the team's limit but at the table's end, and shows the table's mark only.
    const struct {
        int level;
        float now, gained;
        std::string levelAfter;
        float barAfter;
        std::array<bool, 3> marksAfter;
    } members[] = {
        {3, 90, 30, "4", 20, {true, false, false}},   // to 100, a level, then on to 20 of the next 100
        {5, 100, 0, "5", 100, {false, false, true}},  // at the team's limit with a full bar: capped at once
        {2, 40, 0, "2", 40, {false, false, false}},   // nothing gained: the bar stays
        {4, 90, 250, "5", 100, {false, false, true}}, // one level, then the limit
        {6, 200, 50, "6", 100, {false, true, false}}, // the table's last level
        {1, 0, 150, "2", 50, {true, false, false}},   // from an empty bar
    };
    // The need passed in has to agree with the table: 200 at level 6 and 100 below it.
    for (const auto& hero : members)
        screen->addOneHeadData(kOwn, 1, 3, hero.level, 100 + 100 * (hero.level == 6), hero.now, hero.gained);
    // Read before anything moves: the second hero is capped already, and the third's bar shows
    // what it had before the battle.
    EXPECT_EQ(marksOf(2), (std::array{false, false, true}));
    EXPECT_EQ(barOf(3), 40);

    reveal();
    for (int number = 1; number <= 6; ++number) {
        const auto& hero = members[number - 1];
        EXPECT_EQ(levelOf(number), hero.levelAfter) << "member " << number;
        EXPECT_NEAR(barOf(number), hero.barAfter, 0.01f) << "member " << number;
        EXPECT_EQ(marksOf(number), hero.marksAfter) << "member " << number;
    }
    EXPECT_FALSE(member(7).root()->isVisible());
}

TEST_F(Victory, ALevelThatNeedsNoExperienceIsPassedOnTheWay)
{
    // 10 points finish level 1 and 20 are left. Level 2 needs none and is passed, and the 20 fill
    // a tenth of the 200 that level 3 needs. A share worked out for level 2 would divide by zero.
    tables.set<TABLES::Exp>(expTable({100, 0, 200, 100}));
    screen->setFightTeamLv(4);
    screen->addOneHeadData(kOwn, 1, 3, 1, 100, 90, 30);
    reveal();
    EXPECT_EQ(levelOf(1), "3");
    EXPECT_NEAR(barOf(1), 10, 0.01f);
}

TEST_F(Victory, AGainFillsTheBarOfALevelThatNeedsNothingAndStopsAtTheTablesEnd)
{
    // The last level of the table needs nothing, and the team allows more.
    tables.set<TABLES::Exp>(expTable({100, 0}));
    screen->setFightTeamLv(5);
    screen->addOneHeadData(kOwn, 1, 3, 2, 0, 0, 40);
    // The same hero without a gain, to show that the full bar and the mark come from the gain and
    // not from the level's need of 0.
    screen->addOneHeadData(kOwn, 1, 3, 2, 0, 0, 0);
    EXPECT_EQ(barOf(1), 0);
    reveal();
    EXPECT_EQ(levelOf(1), "2");
    EXPECT_EQ(barOf(1), 100);
    EXPECT_EQ(marksOf(1), (std::array{false, true, false}));
    // Without a gain nothing moves.
    EXPECT_EQ(barOf(2), 0);
    EXPECT_EQ(marksOf(2), (std::array{false, false, false}));
}

TEST_F(Victory, TheReplayButtonOfAnOrdinaryStageChangesOnlyItsNormalPicture)
{
    auto* replay = screen->find<engine::Button>("BtnReplay");
    screen->setReplayTouchEnable(false);
    EXPECT_FALSE(replay->isTouchEnabled());
    EXPECT_EQ(replay->shownPicture(), "FrameBtn_126.pkm");
    // While the button is disabled, its pressed picture is still the one that an enabled button
    // normally shows.
    replay->setHighlighted(true);
    EXPECT_EQ(replay->shownPicture(), "FrameBtn_056.pkm");
    replay->setHighlighted(false);
    screen->setReplayTouchEnable(true);
    EXPECT_TRUE(replay->isTouchEnabled());
    EXPECT_EQ(replay->shownPicture(), "FrameBtn_056.pkm");
}

class Defeat : public FieldTest {
protected:
    static UIGameLose_com& hintIn(const UIFightLose& screen, int frame)
    {
        return *dynamic_cast<UIGameLose_com*>(screen.find(fmt::format("Frame{}", frame))->getChildren().at(0).get());
    }
    /// The one page that a hint frame shows, or 0 when it shows none or more than one.
    static int shownPage(const UIFightLose& screen, int frame)
    {
        // A second visible page sets the count to -1, and later ones keep it there because it is
        // no longer 0. The maximum turns that into 0, so pages 2 and 5 together give 0, and page 2
        // alone gives 2.
        int shown = 0;
        for (int page = 1; page <= 6; ++page)
            if (hintIn(screen, frame).find(fmt::format("Page_{}", page))->isVisible())
                shown = shown == 0 ? page : -1;
        return std::max(shown, 0);
    }
};

TEST_F(Defeat, ShowsTwoDifferentHintsOfTheSix)
{
    std::set<int> firsts;
    std::set<int> seconds;
    for (std::int64_t second = 0; second < 60; ++second) {
        // Each round moves the clock by a second, so that sixty defeats get sixty different times
        // and the test does not depend on when it is run.
        engine::clock::set(second * 1000);
        auto* screen = UIFightLose::create();
        scene->addChild(screen, BattleZ::Result);
        screen->playStartAction();
        const int first = shownPage(*screen, 1);
        const int other = shownPage(*screen, 2);
        ASSERT_NE(first, 0) << second;
        ASSERT_NE(other, 0) << second;
        EXPECT_NE(first, other) << second;
        firsts.insert(first);
        seconds.insert(other);
        screen->removeFromParent();
    }
    // The clock chooses: the pages change from one defeat to the next.
    EXPECT_GT(firsts.size(), 3);
    EXPECT_GT(seconds.size(), 3);
}

TEST_F(Defeat, AHintAnswersWhenTheFingerLiftsWithItsPage)
{
    auto* screen = UIFightLose::create();
    scene->addChild(screen, BattleZ::Result);
    std::vector<int> links;
    screen->setLinkEvent([&links](int page) { links.push_back(page); });
    screen->playStartAction();
    const int page = shownPage(*screen, 1);
    // The card takes touches over its whole layout, its page in front.
    EXPECT_TRUE(hintIn(*screen, 1).root()->isTouchEnabled());
    const engine::Vec2 card = hintIn(*screen, 1).find(fmt::format("Page_{}", page))->getWorldBox().centre();
    // The listener must stay silent while the finger is down: the hint answers on the release, and
    // then once.
    press(card);
    EXPECT_THAT(links, testing::IsEmpty());
    lift(card);
    EXPECT_THAT(links, testing::ElementsAre(page));
}

TEST_F(Defeat, AHintShowsOnlyThePagesThereAre)
{
    auto* hint = UIGameLose_com::create();
    scene->addChild(hint);
    // Numbers on both sides of the range 1 to 6: none of them may show a page or change what the
    // others left.
    for (const int page : {0, 7, -1})
        hint->setPage(page);
    for (int page = 1; page <= 6; ++page)
        EXPECT_FALSE(hint->find(fmt::format("Page_{}", page))->isVisible()) << page;
    // Titles and texts end before 6, although 6 is a page for setPage, so the two kinds of number
    // must not be mixed.
    EXPECT_EQ(UIGameLose_com::getPageTitle(6), "");
    EXPECT_EQ(UIGameLose_com::getPageContent(-1), "");
    EXPECT_EQ(UIGameLose_com::getPageTitle(4), ToWordString(48211));
    EXPECT_EQ(UIGameLose_com::getPageContent(5), ToWordString(48210));
}

TEST_F(Victory, TheStarsLightAFifthOfASecondApartAndTheLootFollowsTheLast)
{
    const struct {
        EFightWinType type;
        int stars;
        const char* title;
        float lootAfter;
    } cases[] = {{EFightWinType::Plain, 3, "Appear2", 0.2f}, {EFightWinType::Stars, 2, "Appear1", 0.4f}};
    for (const auto& [type, stars, title, lootAfter] : cases) {
        auto* win = UIFightWin::create();
        scene->addChild(win, BattleZ::Result);
        win->playStartAciont(type, stars);
        EXPECT_EQ(win->find("PicWin")->isVisible(), type == EFightWinType::Plain) << title;
        EXPECT_EQ(win->find("Star1")->isVisible(), type != EFightWinType::Plain) << title;
        // The moment is bracketed by 0.05 s on each side, with the title's length read from the
        // layout and not written down here.
        wait(win->animation(title)->getTotalTime() + lootAfter - 0.05f);
        EXPECT_FALSE(win->animation("Loop")->isPlaying()) << title;
        EXPECT_FALSE(win->animation("Appear1_2")->isPlaying()) << title;
        wait(0.1f);
        EXPECT_TRUE(win->animation("Loop")->isPlaying()) << title;
        EXPECT_TRUE(win->animation("Appear1_2")->isPlaying()) << title;
        win->removeFromParent();
    }
}

TEST_F(Victory, FromTheSixthItemTheLootScrollsAndASingleItemShowsNoCount)
{
    for (int item = 0; item < 6; ++item)
        tables.item(kOwn + item, TABLES::ItemKind{});
    // Item 0 and a count of 0 must not take a slot; otherwise the six items that follow would
    // start at a later one.
    screen->addOneItemData(0, 5);
    screen->addOneItemData(kOwn, 0);
    for (int item = 0; item < 6; ++item)
        screen->addOneItemData(kOwn + item, item + 1);
    reveal();
    // The list is looked for as the last child of Items, and the slots are then found inside it.
    auto* list = dynamic_cast<engine::ScrollView*>(screen->find("Items")->getChildren().back().get());
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(list->getInnerContainerSize().width, 775);
    // The slots keep their places, now inside the list.
    for (int number = 1; number <= 6; ++number) {
        engine::Node* slot = namedIn(list, fmt::format("Items_{}", number));
        ASSERT_NE(slot, nullptr) << number;
        EXPECT_TRUE(slot->isVisible()) << number;
        // The first slot stands at 66 and each next one 102 further on, so the sixth is at 576.
        EXPECT_EQ(slot->getPositionX(), 66 + 102 * (number - 1)) << number;
        EXPECT_EQ(namedIn(slot, "Word")->isVisible(), number > 1) << number;
    }
    EXPECT_EQ(namedIn<engine::Text>(namedIn(list, "Items_3"), "Word")->getText(), "X3");
    EXPECT_FALSE(screen->find("Items/Items_7")->isVisible());
}

TEST_F(Victory, MoreThanFourMembersRiseWithTheLongerLootReveal)
{
    tables.set<TABLES::Exp>(expTable({100, 100}));
    for (const int members : {4, 5}) {
        auto* win = UIFightWin::create();
        scene->addChild(win, BattleZ::Result);
        win->playStartAciont(EFightWinType::Plain, 0);
        // The members are added after the opening has started, so the reveal has to be chosen by
        // their number when the title ends, not when it begins.
        for (int member = 0; member < members; ++member)
            win->addOneHeadData(kOwn, 1, 3, 1, 100, 10, 10);
        // A plain win's loot comes 0.2 s after the title, so by now one of the two reveals is
        // running.
        wait(win->animation("Appear2")->getTotalTime() + 0.25f);
        EXPECT_EQ(win->animation("Appear1_1")->isPlaying(), members == 5) << members;
        EXPECT_EQ(win->animation("Appear1_2")->isPlaying(), members == 4) << members;
        win->removeFromParent();
    }
}

TEST_F(Defeat, TheResultScreensReadTheirLayoutsPastTheCacheWhileTheHintCardComesFromIt)
{
    LayoutCache& cache = *LayoutCache::getInstance();
    constexpr const char* kLayouts[] = {"GameWin", "GameLose_2", "GameLose", "GameCount", "GameLose_com"};
    // Emptied first, so that whatever the second round finds was put there by the screens made in
    // between.
    for (const char* layout : kLayouts)
        cache.purgebyName(fmt::format("GUI/UI_GameCount/{}.ExportJson", layout));
    scene->addChild(UIFightWin::create());
    scene->addChild(UIFightLose_PVP::create());
    scene->addChild(UIFightLose::create());
    scene->addChild(UIFightCount::create());
    // The purge tells whether it found the layout. Only the hint card's may be found, which the
    // defeat screen brings in for its hints.
    for (const char* layout : kLayouts)
        EXPECT_EQ(cache.purgebyName(fmt::format("GUI/UI_GameCount/{}.ExportJson", layout)),
                  std::string_view(layout) == "GameLose_com")
            << layout;
}
