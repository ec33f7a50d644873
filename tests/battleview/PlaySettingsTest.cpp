/*
 * Checks the battle HUD's saved settings from both ends: what the HUD reads from its settings file
 * when it is created, and what a tap on its buttons writes back. Every test works in a temporary
 * home folder, builds the HUD with makeHud, and compares the file, the button pictures and what
 * the listeners heard. A HUD is removed and made anew to make it read a changed file. Player,
 * stage choice and level results are global, so tests that change the player's level or results
 * reset them at their end.
 */
#include "battleview/hud/UIGamePlay.h"
#include "data/player/Player.h"
#include "data/rules/StageRules.h"
#include "engine/base/Files.h"
#include "engine/scene/Scheduler.h"
#include "engine/widgets/Text.h"
#include "engine/widgets/Widget.h"
#include "level/LevelTypes.h"
#include "tests/battleview/FieldTest.h"
#include "tests/support/TempFolder.h"
#include "ui/core/UIGlobalManager.h"
#include "ui/dialogs/CUIShowMessage.h"
#include "ui/resources/AccountFile.h"

#include <map>

using namespace engine;

namespace {

/// A HUD in the field, its settings kept in a home folder of its own, and what it tells the level.
class PlaySettingsTest : public FieldTest {
protected:
    // The old path is taken before the body replaces it, so the destructor can put it back.
    PlaySettingsTest() : previousHome_(files::writablePath())
    {
        files::setWritablePath(home.path());
        GameObjs::setSelectBattleData({}); // no battle record: auto battle is allowed
    }
    // The order matters: the toast is closed while its controller still exists, then the
    // controller goes, then the manager whose layer holds the toast. The path is restored before
    // the temporary folder, a member, is removed.
    ~PlaySettingsTest() override
    {
        // A refusal's toast goes with this test's scene.
        if (auto* toast = uicontroler::CUIShowMessage::existing())
            toast->close();
        uicontroler::CUIShowMessage::destroyInstance();
        UIGlobalManager::destroyInstance(); // its layer, which holds the toast, goes with the scene too
        files::setWritablePath(previousHome_);
    }

    UIGamePlay& makeHud()
    {
        // Both listeners hear the starting value before makeHud returns, so each list holds one
        // entry when a test begins to tap.
        hud = UIGamePlay::create();
        scene->addChild(hud, BattleZ::Hud, 0);
        hud->setAutoBtnTouchEvent([this](bool on) { autoHeard.push_back(on); });
        hud->setInformationTypeEvent([this](bool on) { informationHeard.push_back(on); });
        return *hud;
    }
    void writeSettings(const std::map<std::string, std::string>& entries) const
    {
        AccountFile file("_GamePlaySet.txt");
        for (const auto& [key, text] : entries)
            file.set(key, text);
        // A failed assertion leaves only this helper, not the test that called it; the test goes
        // on and is marked as failed.
        ASSERT_TRUE(file.save());
    }
    std::string_view shown(std::string_view name) const
    {
        // An unknown name gives an empty text, which matches no picture and so fails the
        // comparison in the test.
        const Widget* widget = namedIn(hud, name);
        return widget ? widget->shownPicture() : "";
    }
    /// A step of the first chapter whose stars are kept, as only a big stage's are.
    static int bigStage()
    {
        // The search ends at the last step even when no big stage is found; the check after it
        // then reports that instead of looping on.
        int step = 1;
        while (step < kMaxChapterStep && !IsLevelBig(LevelType::Normal, 1, step))
            ++step;
        EXPECT_TRUE(IsLevelBig(LevelType::Normal, 1, step));
        return step;
    }
    Vec2 centreOf(std::string_view name) const
    {
        const Node* node = namedIn<Node>(hud, name);
        if (!node) {
            // The failure names the missing node, and the origin is returned so that the test can
            // go on to its other checks.
            ADD_FAILURE() << name;
            return {};
        }
        return node->getWorldBox().centre();
    }

    TempFolder home;
    UIGamePlay* hud = nullptr;
    std::vector<bool> autoHeard;
    std::vector<bool> informationHeard;

private:
    std::string previousHome_;
};

TEST_F(PlaySettingsTest, TheFirstBattleWritesTheDefaultsAndAnyTextButFalseCountsAsOn)
{
    makeHud();
    const AccountFile written("_GamePlaySet.txt");
    const std::map<std::string, std::string> defaults = {{"InfoType", "true"},
                                                         {"BoostType", "1"},
                                                         {"BoostRate", "1.0000000"},
                                                         {"isAuto", "false"},
                                                         {"isOneSeatOnly", "true"}};
    // The file must hold the defaults as soon as the HUD is made, without a tap.
    for (const auto& [key, text] : defaults)
        EXPECT_EQ(written[key].asString(), text) << key;
    EXPECT_EQ(autoHeard, std::vector<bool>{false});
    EXPECT_EQ(informationHeard, std::vector<bool>{true});
    EXPECT_EQ(hud->GetPlayerTimeScale(), 1);
    EXPECT_TRUE(hud->isOneSeatOnly());

    struct Case {
        std::map<std::string, std::string> file;
        bool autoOn, information, oneSeatOnly;
        float rate;
    };
    // Only the text "false" turns a switch off: "0" counts as on, and so does a missing entry. The
    // rate has to match its stored text to the last digit, so "1.5" falls back to 1 while
    // "1.5000000" is taken.
    const Case cases[] = {
        {{{"isAuto", "0"}, {"InfoType", "false"}, {"isOneSeatOnly", "false"}, {"BoostRate", "2.0000000"}},
         true,
         false,
         false,
         2},
        {{{"BoostRate", "1.5"}}, true, true, true, 1}, // not one of the three texts, and the rest missing
        {{{"isAuto", "false"}, {"BoostRate", "1.5000000"}}, false, true, true, 1.5f},
    };
    for (const Case& c : cases) {
        // Without this, entries of the row before could stay in the file and the case of missing
        // entries would not be tested.
        files::remove(AccountFile::pathOf("_GamePlaySet.txt"));
        writeSettings(c.file);
        autoHeard.clear();
        informationHeard.clear();
        hud->removeFromParent();
        makeHud();
        EXPECT_EQ(autoHeard, std::vector<bool>{c.autoOn});
        EXPECT_EQ(informationHeard, std::vector<bool>{c.information});
        EXPECT_EQ(hud->isOneSeatOnly(), c.oneSeatOnly);
        EXPECT_EQ(hud->GetPlayerTimeScale(), c.rate);
        // The rate is not just kept: the HUD also sets the scheduler to it.
        EXPECT_EQ(scheduler().timeScale(), c.rate);
        EXPECT_EQ(shown("Button_004"), std::string_view(c.autoOn ? "Button_004_3.pkm" : "Button_004_1.pkm"));
    }
}

TEST_F(PlaySettingsTest, SpeedCyclesToTheHighestRateTheVipLevelAllowsAndShowsIt)
{
    struct Case {
        int vip;
        std::vector<std::string_view> pictures;
    };
    // At rate 1 the button shows 044, at 1.5 it shows 042 and at 2 it shows 043. VIP 4 goes 1,
    // 1.5, 1, 1.5 and VIP 5 goes 1, 1.5, 2, 1, so after three taps the file holds 1.5 for the
    // first and 1 for the second.
    const Case cases[] = {
        {4, {"Button_042_1.pkm", "Button_044_1.pkm", "Button_042_1.pkm"}},
        {5, {"Button_042_1.pkm", "Button_043_1.pkm", "Button_044_1.pkm"}},
    };
    for (const Case& c : cases) {
        GameObjs::player().SetVipLv(c.vip);
        // A fresh file starts each row at rate 1, whatever the row before ended with.
        files::remove(AccountFile::pathOf("_GamePlaySet.txt"));
        if (hud)
            hud->removeFromParent();
        makeHud();
        EXPECT_EQ(shown("Button_043"), "Button_044_1.pkm");
        for (std::string_view picture : c.pictures) {
            tap(centreOf("Button_043"));
            EXPECT_EQ(shown("Button_043"), picture) << "VIP " << c.vip;
        }
        EXPECT_EQ(AccountFile("_GamePlaySet.txt")["BoostRate"].asString(), c.vip > 4 ? "1.0000000" : "1.5000000");
    }
    GameObjs::player().SetVipLv(0);
}

TEST_F(PlaySettingsTest, AStageThatWantsMoreStarsKeepsAutoOffAndItsButtonDoesNothing)
{
    // The table is replaced by a copy of itself, to which the test can add a battle of its own.
    tables.set<TABLES::BattleData>({TABLES::BattleData::all().begin(), TABLES::BattleData::all().end()});
    tables.add<TABLES::BattleData>(kOwn).autoCondition = 2;
    const int step = bigStage();
    GameObjs::setSelectBattleData({.levelType = LevelType::Normal, .chapterId = 1, .step = step, .battleId = kOwn});
    GameObjs::player().levelInfo().addLevelResult(
        {.levelType = static_cast<int>(LevelType::Normal), .chapterId = 1, .step = static_cast<u8>(step), .stars = 1});
    ASSERT_TRUE(GameObjs::player().levelInfo().getLevelResult(LevelType::Normal, 1, step));
    // The player's saved wish is on, but the stage asks for two stars and has one. The HUD must
    // keep auto off for this battle only and leave the saved "true" alone for later ones.
    writeSettings({{"isAuto", "true"}});

    makeHud();
    EXPECT_EQ(autoHeard, std::vector<bool>{false});
    EXPECT_EQ(shown("Button_004"), "Button_004_1.pkm");
    tap(centreOf("Button_004"));
    EXPECT_EQ(autoHeard, std::vector<bool>{false});
    EXPECT_EQ(shown("Button_004"), "Button_004_1.pkm");
    EXPECT_EQ(AccountFile("_GamePlaySet.txt")["isAuto"].asString(), "true");
    GameObjs::player().levelInfo().Clear();
}

TEST_F(PlaySettingsTest, AStageThatRefusesAutoSaysWhatItWantsAndOneThatAllowsItToggles)
{
    tables.set<TABLES::BattleData>({TABLES::BattleData::all().begin(), TABLES::BattleData::all().end()});
    const int bigStep = bigStage();
    GameObjs::setSelectBattleData({.levelType = LevelType::Normal, .chapterId = 1, .step = bigStep, .battleId = kOwn});
    // Walks the whole global layer for a visible toast. No toast gives an empty text, while a
    // toast without its text gives words that no row expects, so the two cannot be confused.
    const auto toastText = []() -> std::string {
        std::vector<Node*> open{UIGlobalManager::getInstance()->getGlobalNode()};
        while (!open.empty()) {
            Node* node = open.back();
            open.pop_back();
            if (dynamic_cast<UIShowMessage*>(node) && node->isVisible()) {
                const auto* text = namedIn<Text>(node, "Word");
                return text ? text->getText() : "a toast without its text";
            }
            for (Node* child : node->getChildren())
                open.push_back(child);
        }
        return "";
    };
    struct Case {
        int condition, stars; // no result at all for 0 stars
        const char* toast;    // empty where the button toggles
    };
    // Condition 1 wants any result, 2 and 3 want that many stars, and 4 refuses even with three. 0
    // and 5 ask for nothing, so they toggle without a result.
    const Case cases[] = {
        {1, 0, "Win here once to fight automatically."},
        {1, 1, ""},
        {2, 1, "Earn two stars here to fight automatically."},
        {2, 2, ""},
        {3, 2, "Earn three stars here to fight automatically."},
        {3, 3, ""},
        {4, 3, "This battle must be fought by hand."},
        {0, 0, ""},
        {5, 0, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "condition " << c.condition << ", " << c.stars << " stars");
        tables.add<TABLES::BattleData>(kOwn).autoCondition = static_cast<u8>(c.condition);
        GameObjs::player().levelInfo().Clear();
        if (c.stars > 0)
            GameObjs::player().levelInfo().addLevelResult({.levelType = static_cast<int>(LevelType::Normal),
                                                           .chapterId = 1,
                                                           .step = static_cast<u8>(bigStep),
                                                           .stars = static_cast<u8>(c.stars)});
        files::remove(AccountFile::pathOf("_GamePlaySet.txt"));
        if (hud)
            hud->removeFromParent();
        // The toast of the row before has to be gone, or toastText would find it in a row that
        // expects none.
        uicontroler::CUIShowMessage::getInstance()->close();
        wait(kFrame);
        makeHud();
        // Drops the starting value, so that only what the tap causes is compared.
        autoHeard.clear();

        tap(centreOf("Button_004"));
        EXPECT_EQ(toastText(), c.toast);
        const bool toggles = std::string_view(c.toast).empty();
        EXPECT_EQ(autoHeard, toggles ? std::vector<bool>{true} : std::vector<bool>{});
        EXPECT_EQ(shown("Button_004"), std::string_view(toggles ? "Button_004_3.pkm" : "Button_004_1.pkm"));
        // The file was removed before, so a refused tap leaves the default "false" that the new
        // HUD wrote.
        EXPECT_EQ(AccountFile("_GamePlaySet.txt")["isAuto"].asString(), toggles ? "true" : "false");
    }
    GameObjs::player().levelInfo().Clear();
}

} // namespace
