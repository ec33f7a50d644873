/*
 * Drives the launched game from its logo to the log-in and checks what it shows, writes to its
 * folder and asks of the device. Tests jump to a stage with launchInto, move time on with wait,
 * and launch a second time on the same folder to see what was kept. The notification tests fix the
 * clock and fill tables of their own, so that each delay can be worked out to the second. The last
 * test changes scenes to see when the skeleton cache lets go of an entry.
 */
#include "battleview/skeleton/SkeletonCaches.h"
#include "data/player/Player.h"
#include "data/time/GameTime.h"
#include "engine/audio/Audio.h"
#include "engine/base/Clock.h"
#include "engine/base/Json.h"
#include "engine/widgets/EditBox.h"
#include "session/GameObjs.h"
#include "shell/flow/AgreementScene.h"
#include "shell/flow/PlayerLogin.h"
#include "shell/settings/CUIGameSet.h"
#include "tests/shell/ShellTest.h"
#include "tests/support/TestTables.h"
#include "ui/core/SceneLayer.h"

using testing::ElementsAre;
using testing::HasSubstr;

namespace {

// Adds shortcuts to ShellTest: a jump past the logo, a player with known mine times, and a look at
// the stored settings.
class StartUp : public ShellTest {
protected:
    void launchInto(GameStage stage)
    {
        launch();
        engine::director().runningScene()->cleanup(); // or the logo would move on by itself
        frame();
        session().SetGameStage(stage, 0, false);
    }
    // A player of level 1 at VIP level 1 whose mines were all emptied at the given time.
    static void becomeVip1WithMinesEmptiedAt(std::int64_t when)
    {
        // Starts from the player's current record and syncs it back whole, so the fields that are
        // not set here keep their values.
        Player& player = GameObjs::player();
        PlayerProtocolTypes record = player.toProtocolRecord();
        record.level = 1;
        record.vipLevel = 1;
        std::ranges::fill(record.mineTimes, ConvertTimeTToGlobalTime(when));
        player.SyncPlayerData(record);
    }
    engine::Value storedSetting(const char* key) const
    {
        // Dereferences the parse result unchecked, so the settings file must exist and hold valid
        // JSON when this is called.
        return (*engine::parseJson(textOfFile("AccountInfo/GameSetting.json")))[key];
    }
};

} // namespace

TEST_F(StartUp, ShowsTheLogoForASecondAndLeavesNoNodeBehind)
{
    // Counted before the launch, so that after game.reset() any surplus is a node that the game
    // failed to free.
    const int nodes = engine::Node::liveCount();
    launch();
    wait(0.9f);
    EXPECT_EQ(session().GetGameStage(), GameStage::Logo);
    wait(0.2f);
    EXPECT_EQ(session().GetGameStage(), GameStage::Update);
    game.reset();
    EXPECT_EQ(engine::Node::liveCount(), nodes);
}

TEST_F(StartUp, AsksForTheAgreementOnce)
{
    launchInto(GameStage::Agreement);
    // The refusal is on file as soon as the stage is entered, before any button is touched.
    EXPECT_THAT(textOfFile("AccountInfo/JP_AgreementConfig.txt"), HasSubstr("false"));
    wait(2);
    // Two seconds in, the tap on the agree button must be lost; the same tap works later, once the
    // question shows.
    tap("FrameBtn_054");
    EXPECT_EQ(session().GetGameStage(), GameStage::Agreement) << "the question does not show yet";

    wait(5);
    tap("FrameBtn_086_2");
    wait(2);
    // Agree is tapped while the privacy page is open, then the page is closed. The list of calls
    // shows the page opening and closing, and the agreement stays unset, so the tap in between did
    // nothing.
    tap("FrameBtn_054");
    tap("Button_038");
    EXPECT_THAT(calls, ElementsAre("web http://privacy", "close web"));
    EXPECT_FALSE(AgreementScene::checkAgreement()) << "the buttons rest while a page is read";

    wait(2);
    tap("FrameBtn_054");
    EXPECT_EQ(session().GetGameStage(), GameStage::Update);

    // The second launch finds the agreement in the same folder and moves on by itself, between 2.8
    // and 3.2 seconds after the stage begins.
    launchInto(GameStage::Agreement);
    wait(2.8f);
    EXPECT_EQ(session().GetGameStage(), GameStage::Agreement);
    wait(0.4f);
    EXPECT_EQ(session().GetGameStage(), GameStage::Update);
}

TEST_F(StartUp, DisagreeingEndsTheGame)
{
    launchInto(GameStage::Agreement);
    wait(7);
    tap("FrameBtn_074");
    EXPECT_FALSE(engine::director().isEnding());
    // The end comes with a delay: not at once after the tap, but within 1.1 seconds.
    wait(1.1f);
    EXPECT_TRUE(engine::director().isEnding());
    EXPECT_FALSE(AgreementScene::checkAgreement());
}

TEST_F(StartUp, TheDeveloperLogInMakesAnIdAndKeepsIt)
{
    // A valid account file without an id: the game has to make one and write it to this file.
    home.write("AccountInfo/account.json", R"({"other":1})");
    launchInto(GameStage::DeveloperLogin);
    wait(1.1f);
    EXPECT_EQ(session().GetState(), E_GameState::DeveloperLogin);
    auto* box = dynamic_cast<engine::EditBox*>(shown("editBox"));
    const std::string id = box->getText();
    EXPECT_EQ(id.size(), 14u);
    EXPECT_THAT(textOfFile("AccountInfo/account.json"), HasSubstr('"' + id + '"'));

    // The id fills the box with 14 characters, so one is deleted before the 7 goes in. The first
    // 13 stay, and the result is 14 long again.
    box->open();
    box->deleteBackward();
    box->insertText("7");
    box->submit();
    EXPECT_EQ(box->getText(), id.substr(0, 13) + "7") << "the box has room for a whole id";
    // Submitting the edited text does not change the id in use, which is still the one that was
    // made.
    EXPECT_EQ(std::to_string(PlayerLogin::GetMyGUID()), id);

    std::string sound;
    engine::Audio::instance().setObserver([&](std::string_view file) { sound = file; });
    tap("menuItem");
    // The observer holds a reference to the local string, so it is removed before that string goes
    // out of scope.
    engine::Audio::instance().setObserver({});
    EXPECT_THAT(sound, HasSubstr("sound_"));
    EXPECT_EQ(session().GetConnectStep(Connection::Game), EServerCnntState::AskingLoginServer);
}

TEST_F(StartUp, SettingsLastAndKeepEveryWholePercent)
{
    // A file that cannot be parsed gives the defaults, half volume and flags on, and is replaced
    // by a readable one, which storedSetting relies on.
    home.write("AccountInfo/GameSetting.json", "{damaged");
    launch();
    EXPECT_EQ(engine::Audio::instance().musicVolume(), 0.5f);
    EXPECT_TRUE(storedSetting("Flag9").asBool());

    // Audio works with fractions such as 0.5 while the file holds whole percents, so each of the
    // 101 values is read and saved once to show that rounding never shifts one.
    for (int percent = 0; percent <= 100; ++percent) {
        home.write("AccountInfo/GameSetting.json", fmt::format(R"({{"MusicVolume":{},"Own":1}})", percent));
        uicontroler::CUIGameSet::getInstance()->readFile();
        uicontroler::CUIGameSet::getInstance()->saveFile();
        ASSERT_EQ(storedSetting("MusicVolume").asInt(), percent);
    }
    uicontroler::CUIGameSet::getInstance()->SetEffectVolume(57.3f);
    uicontroler::CUIGameSet::getInstance()->SetSettingFlag(3, false);

    launch();
    // 57.3 percent comes back as 0.57: the part below a whole percent is not kept.
    EXPECT_EQ(engine::Audio::instance().effectVolume(), 0.57f);
    EXPECT_FALSE(uicontroler::CUIGameSet::getInstance()->GetSettingFlag(3));
    EXPECT_TRUE(uicontroler::CUIGameSet::getInstance()->GetSettingFlag(4));
    // Index 10 reads false though nobody switched it off, while the untouched flag 4 reads true.
    EXPECT_FALSE(uicontroler::CUIGameSet::getInstance()->GetSettingFlag(10));
    EXPECT_EQ(storedSetting("Own").asInt(), 1);
}

TEST_F(StartUp, WritesTheSettingsInTheirOwnOrderAndReadsThemInAnyOrder)
{
    // Each entry starts with a comma, so the text can only follow another key. An off of -1
    // matches no index and leaves all flags true; flags(2, 9) writes Flag0 to Flag8 with Flag2
    // false and leaves Flag9 out.
    const auto flags = [](int off, int count = uicontroler::CUIGameSet::kFlagCount) {
        std::string text;
        for (int index = 0; index < count; ++index)
            text += fmt::format(R"(,"Flag{}":{})", index, index == off ? "false" : "true");
        return text;
    };
    launch();
    EXPECT_EQ(textOfFile("AccountInfo/GameSetting.json"), R"({"MusicVolume":50,"EffectVolume":50)" + flags(-1) + "}");

    // Sorted, as an earlier version wrote the file, and with a key that some other version added.
    home.write("AccountInfo/GameSetting.json", R"({"EffectVolume":30)" + flags(2, 9) + R"(,"MusicVolume":80,"Own":1})");
    launch();
    EXPECT_EQ(engine::Audio::instance().musicVolume(), 0.8f);
    EXPECT_EQ(engine::Audio::instance().effectVolume(), 0.3f);
    EXPECT_FALSE(uicontroler::CUIGameSet::getInstance()->GetSettingFlag(2));
    EXPECT_TRUE(uicontroler::CUIGameSet::getInstance()->GetSettingFlag(9)) << "a flag that the file lacks stays on";

    // The flag is false already, yet setting it writes the file anew: the volumes first, then all
    // the flags, and the unknown key last.
    uicontroler::CUIGameSet::getInstance()->SetSettingFlag(2, false);
    EXPECT_EQ(textOfFile("AccountInfo/GameSetting.json"),
              R"({"MusicVolume":80,"EffectVolume":30)" + flags(2) + R"(,"Own":1})");
}

TEST_F(StartUp, TheBackgroundSchedulesWhatIsStillToComeAndTheForegroundCancelsAll)
{
    // With the clock fixed, no second can pass between taking now and scheduling, so the delays
    // can be compared exactly.
    engine::clock::set(1'800'000'000'000);
    launch();
    TestTables tables;
    tables.commonValue(74, 360);
    auto& vip = tables.add<TABLES::VIP>(1);
    vip.redCrystalMineRate = 10;
    vip.redCrystalMineCapacity = 25; // two whole hours
    vip.moneyMineRate = 100;
    vip.moneyMineCapacity = 100; // full already
    vip.smallCrystalMineRate = 2;
    vip.smallCrystalMineCapacity = 6; // three periods of four hours
    vip.bigCrystalMineCapacity = 9;   // yields nothing

    Player& player = GameObjs::player();
    const std::int64_t now = GetLocalGameTimeT();
    becomeVip1WithMinesEmptiedAt(now - 4000);
    // One point short and refreshed 10 seconds ago: at 360 seconds a point, the power is full in
    // 350.
    player.SetPower(player.GetMaxPower() - 1);
    player.setPowerRefreshTime(ConvertTimeTToGlobalTime(now - 10));
    FriendBattleBlock battle;
    battle.endTime = now + 7200;
    player.setFriendBattle(battle);

    game->application->didEnterBackground();
    EXPECT_FALSE(engine::director().isAnimating());
    // With the mines emptied 4000 seconds ago, red crystals need 7200 - 4000 = 3200 and small
    // crystals 43200 - 4000 = 39200, while the money mine's 3600 have passed. The friend battle is
    // announced 1800 seconds before its end, and 259200 is three days. The exchange empties the
    // list, so that the next check sees only the cancels.
    EXPECT_THAT(std::exchange(calls, {}),
                ElementsAre("3000 in 350", "3002 in 3200", "3003 in 39200", "3007 in 5400", "3010 in 259200"));

    game->application->willEnterForeground();
    EXPECT_TRUE(engine::director().isAnimating());
    // All seven ids are cancelled, also 3001 and 3004, for which nothing was scheduled.
    EXPECT_THAT(calls, ElementsAre("cancel 3007", "cancel 3000", "cancel 3002", "cancel 3001", "cancel 3003",
                                   "cancel 3004", "cancel 3010"));
    // The clock is shared by the whole process, so the system time is restored for the tests that
    // follow.
    engine::clock::followSystem();
}

TEST_F(StartUp, TheMoneyAndRedCrystalMinesTermsDivideAsSignedNumbers)
{
    engine::clock::set(1'800'000'000'000);
    launch();
    TestTables tables;
    auto& vip = tables.add<TABLES::VIP>(1);
    // -100 over -10: ten whole hours; unsigned, the same bytes make no whole hour.
    vip.moneyMineCapacity = 0xFFFF'FF9C;
    vip.moneyMineRate = 0xFFFF'FFF6;
    // -100 over 10: no time at all; unsigned, about 49,000 years.
    vip.redCrystalMineCapacity = 0xFFFF'FF9C;
    vip.redCrystalMineRate = 10;

    Player& player = GameObjs::player();
    const std::int64_t now = GetLocalGameTimeT();
    becomeVip1WithMinesEmptiedAt(now - 4000);
    player.SetPower(player.GetMaxPower());

    game->application->didEnterBackground();
    // Ten hours are 36000 seconds, less the 4000 gone: 32000. The negative red crystal term gives
    // no notification, and neither does the full power.
    EXPECT_THAT(std::exchange(calls, {}), ElementsAre("3001 in 32000", "3010 in 259200"));
    game->application->willEnterForeground();
    engine::clock::followSystem();
}

// The town and the fights free, once the scene before them has gone, the skeletons that only it showed; other changes
// of scene leave the cache as it is.
TEST_F(StartUp, SkeletonsThatNothingShowsGoOnlyWhenTheTownOrAFightHasTakenOver)
{
    launchInto(GameStage::Agreement);
    AtlasCache& cache = *AtlasCache::getInstance();
    // The cache's key is the two file names joined without a separator.
    const std::string key = "aldric.jsonaldric.atlas";
    const auto replaceBy = [](SceneTag tag) {
        engine::Scene* scene = engine::make<engine::Scene>();
        scene->setTag(static_cast<int>(tag));
        engine::director().replaceScene(scene, 1);
        // The change of scene takes one second; the extra 0.2 lets the old scene go before the
        // cache is looked at.
        wait(1.2f);
    };
    using enum SceneTag;
    for (const SceneTag tag : {Plain, TownFlyOver, OpeningBattle, CharacterChoice, Update}) {
        ASSERT_NE(cache.load("aldric.json", "aldric.atlas", 1), nullptr);
        replaceBy(tag);
        EXPECT_NE(cache.getCache(key), nullptr) << static_cast<int>(tag);
    }
    for (const SceneTag tag : {HomeTown, CampaignBattle, ArenaBattle, CrusadeBattle, RaidBattle}) {
        // Loaded again in each round, because the round before has just freed it.
        ASSERT_NE(cache.load("aldric.json", "aldric.atlas", 1), nullptr);
        replaceBy(tag);
        EXPECT_EQ(cache.getCache(key), nullptr) << static_cast<int>(tag);
    }
}
