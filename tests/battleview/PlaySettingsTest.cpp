#include "battleview/hud/UIGamePlay.h"
#include "data/player/Player.h"
#include "engine/base/Files.h"
#include "engine/scene/Scheduler.h"
#include "engine/widgets/Widget.h"
#include "level/LevelTypes.h"
#include "tests/battleview/FieldTest.h"
#include "tests/support/TempFolder.h"
#include "ui/resources/AccountFile.h"

#include <map>

using namespace engine;

namespace {

/// A HUD in the field, its settings kept in a home folder of its own, and what it tells the level.
class PlaySettingsTest : public FieldTest {
protected:
    PlaySettingsTest() : previousHome_(files::writablePath())
    {
        files::setWritablePath(home.path());
        GameObjs::setSelectBattleData({}); // no battle record: auto battle is allowed
    }
    ~PlaySettingsTest() override { files::setWritablePath(previousHome_); }

    UIGamePlay& makeHud()
    {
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
        ASSERT_TRUE(file.save());
    }
    std::string_view shown(std::string_view name) const
    {
        const Widget* widget = namedIn(hud, name);
        return widget ? widget->shownPicture() : "";
    }
    Vec2 centreOf(std::string_view name) const
    {
        const Node* node = namedIn<Node>(hud, name);
        if (!node) {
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
    const Case cases[] = {
        {4, {"Button_042_1.pkm", "Button_044_1.pkm", "Button_042_1.pkm"}},
        {5, {"Button_042_1.pkm", "Button_043_1.pkm", "Button_044_1.pkm"}},
    };
    for (const Case& c : cases) {
        GameObjs::player().SetVipLv(c.vip);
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
    tables.set<TABLES::BattleData>({TABLES::BattleData::all().begin(), TABLES::BattleData::all().end()});
    tables.add<TABLES::BattleData>(kOwn).autoCondition = 2;
    GameObjs::setSelectBattleData({.levelType = LevelType::Normal, .chapterId = 3, .step = 4, .battleId = kOwn});
    GameObjs::player().levelInfo().addLevelResult(
        {.levelType = static_cast<int>(LevelType::Normal), .chapterId = 3, .step = 4, .stars = 1});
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

} // namespace
