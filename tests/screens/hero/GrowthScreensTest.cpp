/*
 * Checks the screens through which heroes and the team grow: the level-up list's layout
 * arithmetic, the sub-property page, the team level-up popup and the talent screen. The layout
 * test calls static functions alone, while the fixture's tests give the player heroes or table
 * rows first and then open a screen or build its view. Screens animate, so time has to pass
 * through wait or frames before nodes are looked up by name or text. Model, tables and screens are
 * reached through statics, which is why the fixture clears the tables before a test's body runs.
 */
#include "data/hero/Hero.h"
#include "data/player/Player.h"
#include "data/player/PlayerInfoMgr.h"
#include "screens/hero/growth/CUIHeroTalent.h"
#include "screens/hero/growth/CUIHero_SubProperty.h"
#include "screens/hero/growth/UIHeroLvUp.h"
#include "tests/ui/PackedUi.h"
#include "ui/common/UICommon.h"
#include "ui/dialogs/CUITeamLvUp.h"
#include "ui/nodes/CommonUtility.h"

#include <gtest/gtest.h>

TEST(HeroLvUpList, SixHeroesFitTheFrameAndMoreGrowByLinesOfTwo)
{
    // Two heroes share a row and three rows fill the frame at 685; each further row adds 225.
    // Seven heroes make four rows, 685 + 225 = 910, and nine make five, 1135.
    const std::pair<int, float> heights[] = {{0, 685}, {6, 685}, {7, 910}, {8, 910}, {9, 1135}};
    for (const auto& [heroes, height] : heights)
        EXPECT_EQ(UIHeroLvUp::contentHeightFor(heroes), height) << heroes;

    // Even indices stand at x 25 and odd ones at 305, and y falls by 225 a row from the height
    // less 225. At height 910, index 3 is in row 1, 685 - 225 = 460, and index 6 in row 3, 685 -
    // 675 = 10.
    EXPECT_EQ(UIHeroLvUp::rowPosition(0, 910), engine::Vec2(25, 685));
    EXPECT_EQ(UIHeroLvUp::rowPosition(3, 910), engine::Vec2(305, 460));
    EXPECT_EQ(UIHeroLvUp::rowPosition(6, 910), engine::Vec2(25, 10));
}

namespace {

class GrowthScreens : public PackedUi {
protected:
    GrowthScreens() { TABLES::CleanAllTables(); }

    static Hero& own(int heroId)
    {
        PlayerInfoMgr& heroes = GameObjs::GetPlayerInfoMgr();
        heroes.AddHero(heroes.CreateHeroByHeroID(heroId));
        // The hero is looked up again after it was added, so a test changes the very hero that the
        // model hands to the screens.
        return *heroes.GetHero(heroId);
    }
};

TEST_F(GrowthScreens, ASubPropertyAtItsHighestLevelRefusesBothPayments)
{
    constexpr int kAldric = 1;
    constexpr auto kSecondSlotType = UIHero_SubProperty::Dark;
    Hero& hero = own(kAldric);
    hero.SetStepLv(7);
    hero.setMinorResist2(kSecondSlotType);
    hero.setMinorResist2Lv(3);
    auto* screen = uicontroler::CUIHero_SubProperty::getInstance();
    ASSERT_TRUE(screen->openUI(kAldric));
    wait(0.5f);

    for (const auto pay : {&uicontroler::CUIHero_SubProperty::oneClickHeroSubProp,
                           &uicontroler::CUIHero_SubProperty::replaceHeroSubProp}) {
        (screen->*pay)({kSecondSlotType});
        frames(2);
        EXPECT_TRUE(shown("This sub-property is at its highest level."));
        // The message must be gone before the next pass, or the second payment would be credited
        // with the first one's refusal.
        wait(5);
        ASSERT_FALSE(shown("This sub-property is at its highest level."));
    }
}

TEST_F(GrowthScreens, ThePayButtonsHandOnTheTypeChosenOnThePageShownAndOne)
{
    constexpr int kAldric = 1;
    constexpr int kVipWithCrystalResists = 15;
    own(kAldric);
    std::vector<std::string> heard;
    const auto heardAs = [&heard](std::string_view button) {
        return [&heard, button](UIHero_SubProperty::subProp chosen) {
            heard.push_back(fmt::format("{} {} {}", button, int(chosen.type), chosen.value));
        };
    };
    // The view reaches its data and its actions through these handlers alone, so the test can feed
    // it empty slots and write down what the two pay buttons hand on.
    auto* view = engine::make<UIHero_SubProperty>(UIHero_SubProperty::Handlers{
        .crystals = [] { return 0; },
        .vipLevel = [] { return kVipWithCrystalResists; },
        .slot1 = [](int) { return UIHero_SubProperty::SlotHeld{}; },
        .slot2 = [](int) { return UIHero_SubProperty::SlotHeld{}; },
        .itemCount = [](int) { return 0; },
        .material = [](int) {},
        .replace = heardAs("materials"),
        .oneClick = heardAs("crystals"),
        .rule = [] {},
    });
    engine::director().runningScene()->addChild(view, 10);
    view->resetHeroID(kAldric);
    frames(1);
    const auto press = [view](std::string_view path) {
        hold(CommonUtility::GetChildByPath(view->root(), path)->getWorldBox().centre(), 0);
    };

    press("FrameBtn_052_2");
    press("FrameBtn_052_1");
    press("PageBtn_009_2"); // the second slot's tab
    // The tab and a type button inside the second page bear the same name, so the path through
    // Page_2 tells them apart. Choosing that type changes what is handed on from 1 to 8, while the
    // value stays 1.
    press("Page_2/PageBtn_009_2");
    press("FrameBtn_052_2");
    press("FrameBtn_052_1");
    EXPECT_EQ(heard, (std::vector<std::string>{"materials 1 1", "crystals 1 1", "materials 8 1", "crystals 8 1"}));
}

TEST_F(GrowthScreens, TheTeamLevelUpShowsBothCapsAndTheHighestFeatureThatTheRiseUnlocks)
{
    // The sample levels raise the hero level cap by one from level 16 on, and hold 59 + the level in energy.
    constexpr std::uint16_t kAtTheOldLevel = 92, kLower = 346, kHigher = 395;
    // Called for its effect on the table, not for its result, before the rows below are put in.
    TABLES::Exp::find(1);
    // The rise from 20 to 23 counts the rows after the old level: 20 is left out, 21 and 22 both
    // unlock something, and the later one wins. Row 23 unlocks nothing, so reading the new level
    // alone would find no feature.
    tables.add<TABLES::Exp>(20).unlockWord = kAtTheOldLevel;
    tables.add<TABLES::Exp>(21).unlockWord = kLower;
    tables.add<TABLES::Exp>(22).unlockWord = kHigher;
    tables.add<TABLES::Exp>(23).unlockWord = 0;

    uicontroler::CUITeamLvUp::getInstance()->openUI(
        {.oldLevel = 20, .newLevel = 23, .powerBefore = 7, .powerAfter = 9});
    wait(0.5f);
    // Energy is 59 + 20 = 79 before and 59 + 23 = 82 after, and the hero level caps are 20 and 23.
    const std::pair<const char*, std::string_view> texts[] = {
        {"Word_2", "20"}, {"Word_3", "23"}, {"Word_5", "7"},   {"Word_6", "9"},
        {"Word_8", "79"}, {"Word_9", "82"}, {"Word_11", "20"}, {"Word_12", "23"},
    };
    for (const auto& [name, text] : texts) {
        ASSERT_TRUE(shown(name)) << name;
        EXPECT_EQ(shown(name)->shownText(), text) << name;
    }
    ASSERT_TRUE(shown("Word_14"));
    EXPECT_EQ(shown("Word_14")->shownText(), ToWordString(kHigher));
}

TEST_F(GrowthScreens, TheTeamLevelUpShowsItsFeaturePlateOnlyWhenTheRiseUnlocksAFeature)
{
    constexpr std::uint16_t kFeature = 395;
    TABLES::Exp::find(1);
    tables.add<TABLES::Exp>(5).unlockWord = kFeature;
    tables.add<TABLES::Exp>(6).unlockWord = 0;
    auto* popup = uicontroler::CUITeamLvUp::getInstance();

    // The feature of level 5 was already unlocked at the old level, so going from 5 to 6 brings
    // nothing new; the rise from 4 to 5 further down does enter that row.
    popup->openUI({.oldLevel = 5, .newLevel = 6, .powerBefore = 7, .powerAfter = 9});
    wait(0.5f);
    for (const char* part : {"Word_13", "Word_14", "Plate"})
        EXPECT_FALSE(shown(part)) << part;
    EXPECT_TRUE(shown("Frame_101_5")) << "the fifth frame stays";
    tap("Button_038");
    wait(0.5f);

    popup->openUI({.oldLevel = 4, .newLevel = 5, .powerBefore = 7, .powerAfter = 9});
    wait(0.5f);
    for (const char* part : {"Word_13", "Word_14", "Plate", "Frame_101_5"})
        EXPECT_TRUE(shown(part)) << part;
}

} // namespace

TEST_F(GrowthScreens, ADrawnTalentIsHeldAsOneNumberAndOfferedAtItsLevelWhenTheScreenIsBuilt)
{
    constexpr int kShade = 12;
    constexpr u16 kLevel = 3;
    const Hero& hero = own(kShade);
    const u16 skillId = hero.GetSkillId(SkillKindIndex::Super);
    const auto* skill = TABLES::SkillData::find(skillId);
    ASSERT_NE(skill, nullptr);
    Player& player = GameObjs::player();
    player.SetRealMoney(1000);
    ASSERT_EQ(player.GetTalentSkillResult(skillId, kLevel), TalentResult::Ok);
    // The low 16 bits hold the skill and the bits above them the level, so level 3 adds 3 x 65536
    // = 196608 to the skill's id.
    EXPECT_EQ(uicontroler::CUIHeroTalent::getHeroTalentSkill(), skillId + (uint32_t{kLevel} << 16));

    ASSERT_TRUE(uicontroler::CUIHeroTalent::getInstance()->openUI(kShade));
    wait(0.5f);
    engine::Node* drawn = shown("SkillGrid_2");
    ASSERT_NE(drawn, nullptr);
    EXPECT_NE(shown(fmt::format("{}/{}", kLevel, int{skill->maxLevel}), drawn), nullptr);
}

TEST_F(GrowthScreens, TheTalentScreenIsBuiltAfreshAtEachOpeningWithEveryHeroThenOwned)
{
    constexpr int kAldric = 1, kShade = 12, kWren = 16;
    own(kAldric);
    own(kShade);
    auto* screen = uicontroler::CUIHeroTalent::getInstance();
    const auto heads = [screen] {
        auto* strip = dynamic_cast<engine::ScrollView*>(named(screen->getUINodes().front(), "ScrollView"));
        // A missing strip counts as no heads, so the expectation fails instead of following a null
        // pointer. The explicit type matches what count_if returns, as the lambda's result type is
        // deduced from both returns.
        if (!strip)
            return std::ptrdiff_t{0};
        return std::ranges::count_if(strip->getInnerContainer()->getChildren(),
                                     [](const auto& child) { return child->getName().starts_with("Head"); });
    };
    ASSERT_TRUE(screen->openUI(kShade));
    wait(0.5f);
    EXPECT_EQ(heads(), 2);
    screen->closeUI();
    wait(0.5f);

    own(kWren); // summoned meanwhile
    ASSERT_TRUE(screen->openUI(kShade));
    wait(0.5f);
    EXPECT_EQ(heads(), 3);
}

// An event's jump to the talent screen shows the second hero of the list, and with fewer than two it opens nothing.
TEST_F(GrowthScreens, AnEventsJumpToTheTalentScreenNeedsASecondHero)
{
    constexpr int kAldric = 1, kShade = 12;
    constexpr int kTalentJump = 30;
    registerHeroGrowthScreens();
    auto* screen = uicontroler::CUIHeroTalent::getInstance();
    own(kAldric);
    // The jump returns 1 whether or not a screen opens, so only the screen's place on top tells
    // the two cases apart.
    EXPECT_EQ(uicommon::UICommon::openUIWithUIIndex(kTalentJump), 1);
    wait(0.5f);
    EXPECT_FALSE(screen->isOnTop());

    own(kShade);
    EXPECT_EQ(uicommon::UICommon::openUIWithUIIndex(kTalentJump), 1);
    wait(0.5f);
    EXPECT_TRUE(screen->isOnTop());
}
