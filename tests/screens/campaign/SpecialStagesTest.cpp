#include "data/player/Player.h"
#include "screens/campaign/special/CUIChooseLv.h"
#include "screens/campaign/special/CUIInfo.h"
#include "screens/campaign/special/CUISelectLv.h"
#include "tests/ui/PackedUi.h"

using namespace engine;
using uicontroler::CUIChooseLv;
using uicontroler::CUIInfo;
using uicontroler::CUISelectLv;

namespace {

constexpr int kMissingDrops = 65000;

class SpecialStages : public PackedUi {
protected:
    SpecialStages() { GameObjs::player().SetLv(60); }
    ~SpecialStages() override { TABLES::CleanAllTables(); }

    static UIChooseLv& chooser(UIChooseLv::UIType type, LevelType levels, int chapter)
    {
        auto& screen = *CUIChooseLv::getInstance();
        EXPECT_TRUE(screen.openUI(type, levels, chapter));
        return *screen.view();
    }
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
    battle(832).secondDrops = kMissingDrops;
    trial.setDataForHeroTrial(832, true, 2, "UI_017_004_8.pkm", 1, 4, 4, "The second");
    EXPECT_EQ(textOf(trial, "Word_1"), "Step 2") << "what stands above the drops is the new level's";
    EXPECT_EQ(textOf(trial, "ScrollView_1/Word"), "The second");
    EXPECT_TRUE(trial.find<ScrollView>("ScrollView_2")->getChildren().empty()) << "the drops are emptied";
    EXPECT_EQ(textOf(trial, "Word_7"), "Sweep tickets: 25");
    EXPECT_EQ(textOf(trial, "Word_9"), "SweepX10");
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
    battle(702).firstDrops = kMissingDrops;
    hole.setDataForTimeHole(702, false, 2, "UI_017_004_9.pkm", 0, 1, "The hall");
    EXPECT_EQ(textOf(hole, "Word_1"), "Step 2");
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
    for (const Case& kind : {Case{44, true}, Case{300, false}, Case{45, false}}) {
        battle(831).friendlyKind = static_cast<std::uint16_t>(kind.battleKind);
        auto& info = *CUIInfo::getInstance();
        ASSERT_TRUE(info.openUI(831));
        ASSERT_TRUE(info.view());
        EXPECT_EQ(shown("Friendly combinations", info.view()) != nullptr, kind.listed) << "kind " << kind.battleKind;
        info.closeUI();
    }
}

TEST_F(SpecialStages, TheRuleButtonStandsJustRightOfItsLabelLevelWithItsMiddle)
{
    UIChooseLv& trial = chooser(UIChooseLv::UIType::HeroTrial, LevelType{7}, 123);
    const Rect label = trial.find<Node>("Word_5")->getWorldBox();
    const Rect rule = trial.find<Node>("Button_055_2")->getWorldBox();
    EXPECT_NEAR(rule.left(), label.right(), 1);
    EXPECT_NEAR((rule.bottom() + rule.top()) / 2, (label.bottom() + label.top()) / 2, 1);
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
    const Case cases[] = {
        {7, 495, 7, {{1, {79.1667f, 415.833f}}, {6, {395.833f, 257.5f}}, {7, {79.1667f, 99.1667f}}}},
        {2, 178.333f, 2, {{1, {158.333f, 99.1667f}}, {2, {316.667f, 99.1667f}}}},
        {12, 653.333f, 10, {{10, {79.1667f, 99.1667f}}}},
    };
    for (const Case& grid : cases) {
        auto& list = *CUISelectLv::getInstance();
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
    const auto frameOn = [&list](int level) {
        return shown("UI_000_048", shown(fmt::format("Level_{}", level), list.view())) != nullptr;
    };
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
