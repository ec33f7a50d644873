/*
 * Opens the pages of the time hole and the hero trial on the loaded tables and checks what they
 * show for changed records, counters, items and energy. A test edits a record or the player first
 * and opens or refreshes the page afterwards, so that the page draws the new values. The pages are
 * singletons that outlive a test, which is why many cases close the page before the next one opens
 * it. Record edits last until the fixture's destructor clears the tables.
 */
#include "screens/campaign/special/SpecialStages.h"
#include "data/player/Player.h"
#include "data/time/GameTime.h"
#include "data/time/GlobalTime.h"
#include "screens/campaign/special/CUIChooseLv.h"
#include "screens/campaign/special/CUIInfo.h"
#include "screens/campaign/special/CUISelectLv.h"
#include "screens/campaign/special/CUISpecialDifficulty.h"
#include "screens/campaign/special/CUIStar_Info.h"
#include "screens/campaign/special/UISpecialChapterCell.h"
#include "screens/campaign/special/UISpecialChapterList.h"
#include "tests/ui/PackedUi.h"

using namespace engine;
using uicontroler::CUIChooseLv;
using uicontroler::CUIInfo;
using uicontroler::CUISelectLv;
using uicontroler::CUIStar_Info;

namespace {

// A drop number without a record: a battle that points to it has drops that cannot be read.
constexpr int kMissingDrops = 65000;
constexpr int kSweepTicket = 1098;
constexpr int kVaultPlaysCounter = 231; // the game counter of the time hole's first chapter

class SpecialStages : public PackedUi {
protected:
    // Level 60 is the reference for the locks below: a battle that needs level 61 is just out of
    // reach.
    SpecialStages() { GameObjs::player().SetLv(60); }
    // The tests write into the shared table records, so the tables are cleared lest an edit reach
    // the next test.
    ~SpecialStages() override { TABLES::CleanAllTables(); }

    // Opens the shared chooser and returns its view, which belongs to the singleton. The check is
    // an EXPECT because an ASSERT can only stand in a function that returns void.
    static UIChooseLv& chooser(UIChooseLv::UIType type, LevelType levels, int chapter)
    {
        auto& screen = *CUIChooseLv::getInstance();
        EXPECT_TRUE(screen.openUI(type, levels, chapter));
        return *screen.view();
    }
    // Gives write access to the record the pages themselves read, so a change shows at the next
    // refresh. The id must exist, for the result of find is dereferenced at once.
    static TABLES::TBattleDataType& battle(int id)
    {
        return const_cast<TABLES::TBattleDataType&>(*TABLES::BattleData::find(id));
    }
    static std::string textOf(const UIChooseLv& view, std::string_view path)
    {
        return view.find<Text>(path)->getText();
    }
};

} // namespace

TEST_F(SpecialStages, AHeroTrialLevelWithoutItsDropsKeepsTheStarsAndSweepsShownBefore)
{
    UIChooseLv& trial = chooser(UIChooseLv::UIType::HeroTrial, LevelType{7}, 123);
    trial.setDataForHeroTrial(831, false, 1, "UI_017_004_7.pkm", 3, 25, 10, "The first");
    ASSERT_EQ(textOf(trial, "Word_7"), "Sweep tickets: 25");
    ASSERT_FALSE(trial.find<ScrollView>("ScrollView_2")->getChildren().empty());
    // The hero trial reads its second drop list. With that list unreadable, setDataForHeroTrial
    // has already written the step and the text and emptied the drops, but stops before the
    // tickets, the sweep button and the stars.
    battle(832).secondDrops = kMissingDrops;
    trial.setDataForHeroTrial(832, true, 2, "UI_017_004_8.pkm", 1, 4, 4, "The second");
    EXPECT_EQ(textOf(trial, "Word_1"), "Step 2") << "what stands above the drops is the new level's";
    EXPECT_EQ(textOf(trial, "ScrollView_1/Word"), "The second");
    EXPECT_TRUE(trial.find<ScrollView>("ScrollView_2")->getChildren().empty()) << "the drops are emptied";
    // The second call passed 4 tickets and one star; 25 tickets, ten sweeps and three stars remain
    // from the first call.
    EXPECT_EQ(textOf(trial, "Word_7"), "Sweep tickets: 25");
    EXPECT_EQ(textOf(trial, "Word_9"), "Sweep X10");
    EXPECT_TRUE(trial.find("FrameBtn_054_2")->isTouchEnabled());
    EXPECT_EQ(trial.find<ImageView>("UI_001_015_3")->shownPicture(), "UI_001_015.pkm") << "three stars still";
}

TEST_F(SpecialStages, ATimeHoleLevelWithoutItsDropsKeepsTheFoesAndPlaysShownBefore)
{
    UIChooseLv& hole = chooser(UIChooseLv::UIType::TimeHole, LevelType::TimeHole, 101);
    hole.setDataForTimeHole(701, false, 1, "UI_017_004_8.pkm", 2, 3, "The vault");
    ASSERT_TRUE(hole.find<Node>("Pip_3")->isVisible());
    const std::size_t foes = hole.find<ScrollView>("Enemies")->getChildren().size();
    ASSERT_GT(foes, 0u);
    // The time hole reads its first drop list, unlike the hero trial, so this is the field to
    // break here.
    battle(702).firstDrops = kMissingDrops;
    hole.setDataForTimeHole(702, false, 2, "UI_017_004_9.pkm", 0, 1, "The hall");
    EXPECT_EQ(textOf(hole, "Word_1"), "Step 2");
    // The second call passed 0 and 1 where the first passed 2 and 3. Had those been drawn, the
    // third pip would be hidden and the first unlit.
    EXPECT_TRUE(hole.find<Node>("Pip_3")->isVisible());
    EXPECT_EQ(hole.find<ImageView>("Pip_1")->shownPicture(), "UI_017_001_1.pkm");
    EXPECT_EQ(hole.find<ScrollView>("Enemies")->getChildren().size(), foes);
}

TEST_F(SpecialStages, TheInformationListsTheFriendlyCombinationsOfTheBattlesKindAlone)
{
    // Friendly record 1 rests on skill 12203; its kind is a single byte.
    const_cast<TABLES::TSkillDataType&>(*TABLES::SkillData::find(12203)).friendlyKind = 44;
    struct Case {
        int battleKind;
        bool listed;
    };
    // 300 is 256 + 44, so it would match the skill's 44 if the battle's wider kind were cut to one
    // byte. It must not be listed, and neither must the neighbour 45.
    for (const Case& kind : {Case{44, true}, Case{300, false}, Case{45, false}}) {
        battle(831).friendlyKind = static_cast<std::uint16_t>(kind.battleKind);
        auto& info = *CUIInfo::getInstance();
        ASSERT_TRUE(info.openUI(831));
        ASSERT_TRUE(info.view());
        EXPECT_EQ(shown("Friendly combinations", info.view()) != nullptr, kind.listed) << "kind " << kind.battleKind;
        // Closed before the next case, so that each kind is judged on a page opened after the
        // record was changed.
        info.closeUI();
    }
}

TEST_F(SpecialStages, TheRuleButtonStandsJustRightOfItsLabelLevelWithItsMiddle)
{
    UIChooseLv& trial = chooser(UIChooseLv::UIType::HeroTrial, LevelType{7}, 123);
    const Rect label = trial.find<Node>("Word_5")->getWorldBox();
    const Rect rule = trial.find<Node>("Button_055_2")->getWorldBox();
    // World boxes are compared because they take in position, anchor and scale together; one unit
    // of play allows for rounding.
    EXPECT_NEAR(rule.left(), label.right(), 1);
    EXPECT_NEAR((rule.bottom() + rule.top()) / 2, (label.bottom() + label.top()) / 2, 1);
}

TEST_F(SpecialStages, TheChoosersFrameStandsOnThePageAndHoldsItsPartsOnEveryScreen)
{
    struct Case {
        UIChooseLv::UIType type;
        LevelType levels;
        int chapter;
        Vec2 frameAt;
    };
    const Case families[] = {{UIChooseLv::UIType::TimeHole, LevelType::TimeHole, 101, {3, 987}},
                             {UIChooseLv::UIType::HeroTrial, LevelType{7}, 123, {5, 986}}};
    // The first screen has the design's shape, and the second is shorter, so the page has to fit
    // itself into less height.
    for (const Size screen : {Size{640, 1136}, Size{640, 960}}) {
        viewport().setFrameSize(screen);
        viewport().setDesignResolution({640, 1136}, ResolutionPolicy::FitCriticalArea);
        CUIChooseLv::getInstance()->destroyUI(); // the page fits itself to the screen once, when built
        for (const Case& family : families) {
            UIChooseLv& view = chooser(family.type, family.levels, family.chapter);
            const Node* frame = view.find<Node>("Frame_070");
            // The expected position and the scale of 1 are relative to the parent, so they mean
            // something only if the frame hangs directly on the page's root. Any shrinking must
            // then come from the root or above it, not from the frame.
            ASSERT_EQ(frame->getParent(), view.root());
            EXPECT_EQ(frame->getPosition(), family.frameAt) << "at " << screen.height;
            EXPECT_EQ(frame->getScaleX(), 1);
            EXPECT_EQ(frame->getScaleY(), 1);
            // Shrunk or not, the page's frame goes round what it holds, from the level's picture to the battle button.
            const Rect box = frame->getWorldBox();
            for (const char* path : {"UI_017_004", "Button_055_1", "Frame_101_1", "FrameBtn_054_4", "Word_3"}) {
                const Rect part = view.find<Node>(path)->getWorldBox();
                EXPECT_TRUE(part.bottom() >= box.bottom() && part.top() <= box.top() && part.left() >= box.left() &&
                            part.right() <= box.right())
                    << path << " at " << screen.height;
            }
            CUIChooseLv::getInstance()->closeUI();
        }
    }
    // The viewport and the page outlive the test. Both are put back, and the page is destroyed so
    // that the next opening builds it for the design screen.
    viewport().setFrameSize({640, 1136});
    viewport().setDesignResolution({640, 1136}, ResolutionPolicy::FitCriticalArea);
    CUIChooseLv::getInstance()->destroyUI();
}

TEST_F(SpecialStages, TheLevelListStandsItsLevelsInRowsOfThreeAndAtMostTen)
{
    struct Cell {
        int level;
        Vec2 place;
    };
    struct Case {
        int levels;
        float gridHeight; // rows of 158.333, and 20 more
        int cells;
        std::vector<Cell> places;
    };
    // Seven levels need three rows: 3 x 158.333 + 20 = 495. Level 1 is centred half a cell below
    // the top, at 495 - 79.167 = 415.833, and level 7 starts the last row at the left, 20 + 79.167
    // above the bottom. A single row of two is spread evenly instead, at a third and two thirds of
    // 475. Twelve levels are cut to ten, which take four rows: 653.333.
    const Case cases[] = {
        {7, 495, 7, {{1, {79.1667f, 415.833f}}, {6, {395.833f, 257.5f}}, {7, {79.1667f, 99.1667f}}}},
        {2, 178.333f, 2, {{1, {158.333f, 99.1667f}}, {2, {316.667f, 99.1667f}}}},
        {12, 653.333f, 10, {{10, {79.1667f, 99.1667f}}}},
    };
    for (const Case& grid : cases) {
        auto& list = *CUISelectLv::getInstance();
        // The grid is rebuilt for each number of levels, so cells of the case before must not be
        // counted; closeUI at the end of the loop parts the cases.
        ASSERT_TRUE(list.openUI(LevelType::TimeHole, 101, grid.levels, 3, 2));
        UISelectLv& view = *list.view();
        EXPECT_NEAR(view.find<Node>("Frame_101")->getContentSize().height, grid.gridHeight, 0.01) << grid.levels;
        EXPECT_EQ(view.find<Node>("Frame_101")->getChildren().size(), static_cast<std::size_t>(grid.cells));
        for (const Cell& cell : grid.places) {
            const Node* level = shown(fmt::format("Level_{}", cell.level), list.view());
            ASSERT_TRUE(level) << grid.levels << " levels, level " << cell.level;
            EXPECT_NEAR(level->getPosition().x, cell.place.x, 0.01) << grid.levels << " levels, level " << cell.level;
            EXPECT_NEAR(level->getPosition().y, cell.place.y, 0.01) << grid.levels << " levels, level " << cell.level;
        }
        list.closeUI();
    }
}

TEST_F(SpecialStages, ALockedLevelKeepsTheListOpenAndTheFrameWhereItWas)
{
    std::vector<int> chosen;
    auto& list = *CUISelectLv::getInstance();
    ASSERT_TRUE(list.openUI(LevelType::TimeHole, 101, 3, 1, 1));
    list.setLevelChosen([&chosen](int level) { chosen.push_back(level); });
    // The frame is looked for beneath one level's own cell, which tells apart on which level it
    // stands.
    const auto frameOn = [&list](int level) {
        return shown("UI_000_048", shown(fmt::format("Level_{}", level), list.view())) != nullptr;
    };
    // The locked level is tapped first, while the list is open. It must show the notice, leave the
    // frame on level 1 and not call the handler; the later tap on level 1 proves that the handler
    // was connected.
    tap("Level_3");
    EXPECT_TRUE(list.view() && list.view()->isVisible()) << "the list stays";
    EXPECT_NE(shown("Clear the step before to open this one."), nullptr);
    EXPECT_TRUE(frameOn(1));
    EXPECT_FALSE(frameOn(3));
    EXPECT_TRUE(chosen.empty());
    tap("Level_1");
    EXPECT_EQ(chosen, std::vector<int>{1});
    EXPECT_TRUE(list.ishide()) << "an open level closes the list";
}

TEST_F(SpecialStages, TheTimeHoleSpacesItsOpenChaptersOverTheListAtLeastACellApart)
{
    // No open chapter, one, and several: with none the page leaves the scroll area as the layout
    // made it, so there is no spacing to check.
    for (const int open : {0, 1, 4}) {
        auto* page = UITimeHole::create({.enter = {},
                                         .isOpen = [](int, LevelType) { return true; },
                                         .openCount = [open] { return open; },
                                         .chapterAt = [](int) { return 101; },
                                         .weekday = [] { return std::uint8_t{3}; }});
        ASSERT_TRUE(page);
        const auto* list = page->find<ScrollView>("ScrollView");
        ASSERT_EQ(page->cells().size(), static_cast<std::size_t>(open));
        if (open == 0) {
            EXPECT_EQ(list->getInnerContainerSize().height, 1620) << "the layout's own size";
            continue;
        }
        const float height = list->getContentSize().height;
        // The spacing shrinks as more chapters open but never goes below 300. With one chapter the
        // first term wins once the list is higher than 450, with four only once it is higher than
        // 945.
        const float spacing = std::max((height - 120) / static_cast<float>(open + 1) + 135, 300.0f);
        EXPECT_NEAR(list->getInnerContainerSize().height, std::max(open * spacing + 100, height), 0.01);
        // The scroll area is at least open * spacing + 100 high, so its own height is what counts
        // here. Cells are placed downwards from it, and the last one therefore stays at least 100
        // above the bottom.
        const float top = std::max(open * spacing, list->getInnerContainerSize().height);
        for (int index = 0; index < open; ++index)
            EXPECT_NEAR(page->cells()[index]->getPosition().y, top - static_cast<float>(index + 1) * spacing, 0.01)
                << open << " open, cell " << index;
    }
}

TEST_F(SpecialStages, TheChooserShowsTheDaysPlaysLeftAndNoneForANegativeCounter)
{
    battle(701).playsPerDay = 5;
    struct Case {
        int counter;
        int left;
    };
    // Of five plays a day, a counter of 2 leaves 3. A counter of -1 must give none, where a plain
    // subtraction would give 5 + 1 = 6.
    for (const Case& day : {Case{2, 3}, Case{-1, 0}}) {
        GameObjs::player().SetGameCounter(kVaultPlaysCounter, day.counter);
        UIChooseLv& hole = chooser(UIChooseLv::UIType::TimeHole, LevelType::TimeHole, 101);
        auto& screen = *CUIChooseLv::getInstance();
        // A level has to be selected before setData, which fills the chooser for the selected one.
        screen.selectBattleLvEvent(1);
        screen.setData();
        for (int pip = 1; pip <= 5; ++pip)
            EXPECT_EQ(hole.find<ImageView>(fmt::format("Pip_{}", pip))->shownPicture(),
                      pip <= day.left ? "UI_017_001_1.pkm" : "UI_017_001_2.pkm")
                << "counter " << day.counter << ", pip " << pip;
        // The limit of 5 decides how many pips stand there at all, and the counter only how many
        // of them are lit.
        EXPECT_FALSE(hole.find<Node>("Pip_6")->isVisible());
        screen.closeUI();
    }
}

TEST_F(SpecialStages, ASweepGoesAsOftenAsTicketsTenAndTheEnergyAllow)
{
    struct Case {
        int tickets, power, cost, sweeps;
    };
    // Each case has another limit at work. 100 / 6 gives 16, cut to ten; four tickets stop it at
    // 4; 20 / 6 is rounded down to 3; and with 5 energy not even one sweep can be paid.
    const Case cases[] = {{25, 100, 6, 10}, {4, 100, 6, 4}, {30, 20, 6, 3}, {30, 5, 6, 0}};
    chooser(UIChooseLv::UIType::HeroTrial, LevelType{7}, 123);
    auto& screen = *CUIChooseLv::getInstance();
    screen.selectBattleLvEvent(1);
    for (const Case& each : cases) {
        GameObjs::player().SetItemCount(kSweepTicket, each.tickets);
        GameObjs::player().SetPower(static_cast<std::uint32_t>(each.power));
        GameObjs::player().setPowerRefreshTime(ConvertTimeTToGlobalTime(GetLocalGameTimeT())); // none grows back
        // The cost goes into the record of the level selected above, and sweepCount takes it from
        // there on each call, so the page need not be opened again.
        battle(831).energyCost = static_cast<std::uint8_t>(each.cost);
        EXPECT_EQ(screen.sweepCount(), each.sweeps) << each.tickets << " tickets, power " << each.power;
    }
}

TEST_F(SpecialStages, AStepsEnergyCostShowsOneDigitPictureBelowTen)
{
    struct Case {
        int cost;
        // The first of the two pictures: for a cost below ten it holds the only digit.
        const char* tens;
        const char* units; // null: hidden
    };
    // A digit's picture has the number one above it: 7 shows 008, and 35 shows 004 and 006. Zero
    // is 001, as the 10 shows.
    const Case cases[] = {{7, "UI_010_008.pkm", nullptr},
                          {10, "UI_010_002.pkm", "UI_010_001.pkm"},
                          {35, "UI_010_004.pkm", "UI_010_006.pkm"}};
    auto& trial = *uicontroler::CUIHeroTrialDifficulty::getInstance();
    ASSERT_TRUE(trial.openUI(123, LevelType{7}));
    UIHeroTrialDifficulty& view = *trial.view();
    for (const Case& each : cases) {
        view.setNeedPower(each.cost);
        EXPECT_EQ(view.find<ImageView>("UI_010_001_1")->shownPicture(), each.tens) << each.cost;
        const auto* units = view.find<ImageView>("UI_010_001_2");
        EXPECT_EQ(units->isVisible(), each.units != nullptr) << each.cost;
        if (each.units) {
            EXPECT_EQ(units->shownPicture(), each.units) << each.cost;
        }
    }
}

TEST_F(SpecialStages, TheStarRulesShowWhatTheWordTableGivesAndNothingOpensWithoutABattle)
{
    engine::setMissingObserver({}); // a missing word is what this shows
    auto& rules = *CUIStar_Info::getInstance();
    // A battle without a record must be refused before a view is built, which the next check
    // confirms.
    EXPECT_FALSE(rules.openUI(99999));
    EXPECT_FALSE(rules.view());
    // Word 0 has no entry, so the label of the second star falls back to "Error". Word_3 takes
    // another word and must be untouched.
    battle(831).starWords[1] = 0;
    ASSERT_TRUE(rules.openUI(831));
    EXPECT_EQ(rules.view()->find<Text>("Word_5")->getText(), "Error");
    EXPECT_NE(rules.view()->find<Text>("Word_3")->getText(), "Error");
}

// A chapter cell shows the rewards of the step after the player's progress, never above the second last of several,
// and the step before it while it is locked. Only the battle of the step that should show keeps its drop lists here,
// so a cell that chose another step shows no rewards at all.
TEST_F(SpecialStages, AChapterCellShowsTheRewardsOfTheNextStepItMayPlay)
{
    constexpr int kOneStep = 102; // cut down to one step below
    const auto steps = [](int chapter) -> TABLES::TStageDifficultyLayoutType& {
        return const_cast<TABLES::TStageDifficultyLayoutType&>(*special::levelsOf(chapter));
    };
    // Both edits are needed: the count makes the chapter end after step 1, and the zero battle
    // makes the loop below pass over step 2.
    steps(kOneStep).stepCount = 1;
    steps(kOneStep).steps[1].battle = 0;
    const int today = GetServerGlobalTime().weekday;
    // Chapter 101 has three steps, so its second last is 2. Progress 0 shows step 1 and progress 1
    // shows step 2; progress 2 and 3 would go past the limit and still show 2. With step 2 locked,
    // by weekday or by level, step 1 shows. A chapter of one step shows that step whatever the
    // progress.
    const struct {
        int chapter, progress, lockedStep, lockedByLevel, shownStep;
    } cases[] = {
        {101, 0, 0, 0, 1}, {101, 1, 0, 0, 2}, {101, 2, 0, 0, 2},      {101, 3, 0, 0, 2},
        {101, 1, 2, 0, 1}, {101, 1, 2, 1, 1}, {kOneStep, 0, 0, 0, 1}, {kOneStep, 1, 0, 0, 1},
    };
    for (const auto& c : cases) {
        std::vector<TABLES::TBattleDataType> kept;
        for (int step = 1; step <= 3; ++step) {
            const int id = special::battleOf(c.chapter, step);
            if (id == 0)
                continue;
            TABLES::TBattleDataType& record = battle(id);
            // A full copy is kept before anything is changed, because the cases share these
            // battles and each must start from intact records.
            kept.push_back(record);
            if (step != c.shownStep)
                record.firstDrops = kMissingDrops;
            // Either lock shuts the step for this player: level 61 is one above the player's, and
            // today % 7 + 1 is never today. A weekday of 3 gives 4, and 7 wraps round to 1.
            if (step == c.lockedStep && c.lockedByLevel)
                record.levelNeeded = 61;
            else if (step == c.lockedStep)
                record.weekday = static_cast<std::uint8_t>(today % 7 + 1);
        }
        LevelProgressList progress{};
        // The list starts at 0 while level types start at 1, hence the - 1. An entry holds the
        // chapter and the last step cleared in it.
        progress[static_cast<int>(LevelType::TimeHole) - 1] = {static_cast<std::uint16_t>(c.chapter),
                                                               static_cast<std::uint8_t>(c.progress)};
        GameObjs::player().levelInfo().setProgress(progress);

        auto* cell = UITimeHole_com::create(c.chapter, LevelType::TimeHole, {}, {});
        cell->setIsOpen(true);
        // A slot counts as filled when the first child of its grid is visible.
        std::size_t shown = 0;
        for (int slot = 1; slot <= 5; ++slot)
            shown += cell->find(fmt::format("ItemGrid_{}", slot))->getChildren().front()->isVisible() ? 1 : 0;
        // The cell has five slots, so a battle that drops more still shows five.
        const std::size_t rewards =
            std::min<std::size_t>(special::dropItemsOf(*special::battleRecordOf(c.chapter, c.shownStep)).size(), 5);
        // With no rewards expected, a cell that had chosen a wrong, emptied step would pass as
        // well.
        ASSERT_GT(rewards, 0u);
        EXPECT_EQ(shown, rewards) << "chapter " << c.chapter << ", progress " << c.progress << ", step " << c.lockedStep
                                  << " locked";
        for (const TABLES::TBattleDataType& record : kept)
            battle(record.id) = record;
    }
}

TEST_F(SpecialStages, TheDifficultyStepsTakeTheSlotsOfTheirCountTheDaysPlaysAndTheListsEnd)
{
    // Four time hole steps stand in the first four slots; three plays a day, one made, leave two lit pictures.
    auto& levels = const_cast<TABLES::TStageDifficultyLayoutType&>(*special::levelsOf(102));
    levels.stepCount = 4;
    // Steps 3 and 4 borrow the battles of steps 1 and 2, so that every counted step has a battle
    // with a record.
    levels.steps[2] = levels.steps[0];
    levels.steps[3] = levels.steps[1];
    auto& first = battle(levels.steps[0].battle);
    first.playsPerDay = 3;
    // The counter to raise is named by the battle record, so it is taken from there.
    GameObjs::player().SetGameCounter(first.playCounter, 1);
    auto& hole = *uicontroler::CUITimeHoleDifficulty::getInstance();
    ASSERT_TRUE(hole.openUI(102, LevelType::TimeHoleMoreFirst));
    UITimeHoleDifficulty& holeView = *hole.view();
    for (int slot = 1; slot <= 12; ++slot)
        EXPECT_EQ(holeView.find("UI_017_004_" + std::to_string(slot))->isVisible(), slot <= 4) << slot;
    const char* plays[] = {"UI_017_001_1.pkm", "UI_017_001_1.pkm", "UI_017_001_2.pkm"};
    for (int picture = 1; picture <= 10; ++picture) {
        const auto* shown = holeView.find<ImageView>("UI_017_001_" + std::to_string(picture));
        EXPECT_EQ(shown->isVisible(), picture <= 3) << picture;
        if (picture <= 3) {
            EXPECT_EQ(shown->shownPicture(), plays[picture - 1]) << picture;
        }
    }

    // The hero trial's list stands at its top up to step 6 and at its foot from step 7.
    auto& trialLevels = const_cast<TABLES::TStageDifficultyLayoutType&>(*special::levelsOf(123));
    trialLevels.stepCount = 8;
    // Steps 1 to 4 are copied to 5 to 8. The two ranges do not overlap, and each of the eight
    // steps then has a battle.
    std::copy_n(trialLevels.steps.begin(), 4, trialLevels.steps.begin() + 4);
    auto& trial = *uicontroler::CUIHeroTrialDifficulty::getInstance();
    ASSERT_TRUE(trial.openUI(123, LevelType{7}));
    UIHeroTrialDifficulty& trialView = *trial.view();
    const auto* list = trialView.find<ScrollView>("ScrollView_1");
    // If everything fitted, the top and the foot would be the same position and the checks below
    // would prove nothing.
    ASSERT_GT(list->getInnerContainerSize().height, list->getContentSize().height) << "the list has somewhere to go";
    // Step 1 comes last to show that the list also goes back up after it was at its foot.
    for (const int step : {6, 7, 1}) {
        trialView.setStep(step);
        trialView.updateAllInfo();
        // At the top the container lies lower than the window by what does not fit: a window of
        // 400 over a content of 1000 gives -600. At the foot it is 0.
        EXPECT_FLOAT_EQ(list->getInnerContainerPosition().y,
                        step < 7 ? list->getContentSize().height - list->getInnerContainerSize().height : 0)
            << step;
    }

    // A locked first step is still the one chosen.
    GameObjs::player().levelInfo() = {};
    auto& trialFirst = battle(special::battleOf(123, 1));
    // With the progress cleared, only the level lock is left to shut step 1: it asks for 61 and
    // the player has 60.
    trialFirst.levelNeeded = 61;
    EXPECT_FALSE(trial.isStageOpen(trialFirst.id, 1));
    EXPECT_EQ(trial.getProgressStep(), 1);
}
