#include "data/player/Player.h"
#include "screens/campaign/special/CUIChooseLv.h"
#include "screens/campaign/special/CUIInfo.h"
#include "tests/ui/PackedUi.h"

using namespace engine;
using uicontroler::CUIChooseLv;
using uicontroler::CUIInfo;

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
