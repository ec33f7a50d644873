#include "battleview/hud/UIGamePlay.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/platform/Screen.h"
#include "engine/render/Program.h"
#include "engine/render/Renderer.h"
#include "engine/widgets/LoadingBar.h"
#include "engine/widgets/Text.h"
#include "level/LevelTypes.h"
#include "session/account/AuthManager.h"
#include "tests/battleview/FieldTest.h"
#include "tests/support/TempFolder.h"
#include "ui/resources/AccountFile.h"

using namespace engine;

class Hud : public FieldTest {
protected:
    Hud() { scene->addChild(hud, BattleZ::Hud, 0); }

    /// The first node of that name, at any depth below the HUD or the node given.
    template <class Kind = Widget>
    Kind* named(std::string_view name, Node* under = nullptr) const
    {
        return namedIn<Kind>(under ? under : hud, name);
    }
    float percentOf(std::string_view bar) const { return named<LoadingBar>(bar)->getPercent(); }
    /// Of the head picture in a member's copy: 1 to 6 are the first copies, 7 to 12 the second.
    bool headIsGrey(int copy) const
    {
        const Node* head = named<Node>("hicon", named(fmt::format("HeadGrid_{}", copy)));
        return ProgramCache::instance().keyOf(head->program()) == CustomShaders::kGrayScale;
    }

    /// Whether the particles of a glow, or of a bar's flash, are being given off.
    bool glows(std::string_view holder) const
    {
        std::vector<Node*> open{named<Node>(holder)};
        while (!open.empty()) {
            Node* node = open.back();
            open.pop_back();
            if (auto* particles = dynamic_cast<ParticleSystem*>(node))
                return particles->isEmitting();
            for (Node* child : node->getChildren())
                open.push_back(child);
        }
        ADD_FAILURE() << "no particles in " << holder;
        return false;
    }
    std::string_view pictureOf(std::string_view name) const { return named(name)->shownPicture(); }
    void readyLeader(float lesser, float greater)
    {
        hud->updateLeaderNowSKP(0, lesser, true);
        hud->updateLeaderNowSKP(1, greater, true);
    }

    UIGamePlay* hud = UIGamePlay::create();
};

TEST_F(Hud, TheClockShowsMinutesAndPulsesOnlyWhenItChangesInTheLastTwentySeconds)
{
    Text* clock = named<Text>("Word_2");
    ASSERT_NE(clock, nullptr);
    hud->updateTime(84);
    EXPECT_EQ(clock->getText(), "1:24");
    EXPECT_EQ(clock->runningActionCount(), 0);
    hud->updateTime(20);
    EXPECT_EQ(clock->getText(), "0:20");
    wait(0.1f);
    EXPECT_NEAR(clock->getScale(), 1.5f, 0.1f);
    wait(0.3f);
    EXPECT_EQ(clock->getScale(), 1);
    hud->updateTime(20);
    EXPECT_EQ(clock->runningActionCount(), 0);
    hud->updateTime(7);
    EXPECT_EQ(clock->getText(), "0:07");
    EXPECT_EQ(clock->runningActionCount(), 1);
}

TEST_F(Hud, BarsHoldUntilTheOpeningThenFollowTheirValueInAThirdOfASecond)
{
    hud->updateMemberMaxHP(0, 100, false);
    hud->updateMemberNowHP(0, 100, false);
    hud->playStartAction();
    wait(1.4f);
    EXPECT_EQ(percentOf("Bar_001_01_1"), 0);
    wait(0.26f);
    EXPECT_NEAR(percentOf("Bar_001_01_1"), 50, 15);
    hud->updateMemberNowHP(0, 100, false); // the same value does not start again
    wait(0.2f);
    EXPECT_EQ(percentOf("Bar_001_01_1"), 100);
    EXPECT_EQ(percentOf("Bar_001_01_7"), 100);
}

TEST_F(Hud, AFallenMemberIsGreyOnBothCopiesUntilItIsRevived)
{
    hud->updateMemberMaxHP(1, 100, false);
    hud->updateMemberMaxSKP(1, 1000, false);
    hud->updateMemberNowHP(1, 80, true);
    hud->updateMemberNowSKP(1, 500, true);
    EXPECT_FALSE(headIsGrey(2));
    for (const char* copy : {"2", "8"})
        EXPECT_EQ(percentOf(std::string("Bar_001_02_") + copy), 50);

    hud->updateMemberNowHP(1, 0, true);
    for (const char* copy : {"2", "8"}) {
        EXPECT_EQ(percentOf(std::string("Bar_001_01_") + copy), 0);
        EXPECT_EQ(percentOf(std::string("Bar_001_02_") + copy), 0);
        EXPECT_TRUE(headIsGrey(std::stoi(copy)));
    }
    hud->updateMemberNowHP(1, 40, true);
    EXPECT_FALSE(headIsGrey(8));
    EXPECT_EQ(percentOf("Bar_001_02_8"), 50);
}

TEST_F(Hud, ANegativeValueOrAnUnknownMemberIsIgnored)
{
    hud->updateLeaderMaxHP(200, false);
    hud->updateLeaderNowHP(100, true);
    EXPECT_EQ(percentOf("Bar_001_01"), 50);
    hud->updateLeaderMaxHP(-1, false);
    hud->updateLeaderNowHP(50, true);
    EXPECT_EQ(percentOf("Bar_001_01"), 25);
    hud->updateLeaderNowHP(-10, true);
    EXPECT_EQ(percentOf("Bar_001_01"), 25);

    hud->updateMemberMaxHP(6, 100, false);
    hud->updateMemberNowHP(-1, 100, true);
    hud->updateMemberHead(7, 1);
    EXPECT_EQ(percentOf("Bar_001_01_1"), 0);
}

TEST_F(Hud, TheLeaderIsTappedOnlyOnceTheOpeningIsOver)
{
    int taps = 0;
    hud->setLeaderBtnTouchEvent([&taps] { ++taps; });
    hud->playStartAction();
    const Vec2 leader = named("Leader")->getWorldBox().centre();
    tap(leader);
    wait(1.2f);
    tap(leader);
    EXPECT_EQ(taps, 0);
    wait(0.4f);
    tap(leader);
    EXPECT_EQ(taps, 1);
}

TEST_F(Hud, TheWheelsHeadsShowAsPicturesOfThemselvesDrawnAgainOnlyWhenOneChanges)
{
    hud->setTeamTurnType(ETurnTeamType::Six);
    for (int member = 0; member < 6; ++member) {
        hud->updateMemberHead(member, kOwn);
        hud->updateMemberStarLv(member, 1 + member % 5);
        hud->updateMemberHeadGird(member, 3);
        hud->updateMemberMaxHP(member, 100, true);
        hud->updateMemberNowHP(member, 100, true);
    }
    // Walked for its pictures behind a fade, the wheel waits until it is drawn before it flattens its heads.
    const auto slotSize = [this] { return named("HeadGrid_2")->getChildren().size(); };
    const std::size_t unflattened = slotSize();
    const Handle<Texture> canvas = Texture::blank(Texture::Format::Target, 64, 64);
    Renderer& renderer = Renderer::instance();
    ASSERT_TRUE(renderer.beginPass({canvas, 64, 64, {{0, 0}, {640, 1136}}}));
    renderer.beginUploadAhead(std::chrono::steady_clock::now() + std::chrono::seconds(1));
    hud->visit(renderer, {});
    renderer.endUploadAhead();
    renderer.endPass();
    EXPECT_EQ(slotSize(), unflattened);

    const Image flattened = takeScreenshot();
    const int drawCallsWhileFlattening = Renderer::instance().statistics().drawCalls;
    // In each slot the live head lies at z -1, its picture at 1 and the touch area above.
    const auto showLive = [this](bool live) {
        for (int copy = 1; copy <= 12; ++copy)
            for (Node* child : named(fmt::format("HeadGrid_{}", copy))->getChildren())
                child->setVisible(child->getLocalZOrder() != (live ? 1 : -1));
    };
    const auto& slot = named("HeadGrid_2")->getChildren();
    ASSERT_EQ(slot.size(), 3);
    EXPECT_FALSE(slot[0]->isVisible());
    EXPECT_TRUE(slot[1]->isVisible());

    // Nothing has changed, so this frame only draws the pictures; and they look as the live heads would.
    const Image again = takeScreenshot();
    EXPECT_LT(Renderer::instance().statistics().drawCalls, drawCallsWhileFlattening);
    EXPECT_EQ(again.pixels, flattened.pixels);
    showLive(true);
    EXPECT_EQ(takeScreenshot().pixels, flattened.pixels);
    showLive(false);

    // A fall greys the member's picture as well.
    hud->updateMemberNowHP(1, 0, true);
    EXPECT_NE(takeScreenshot().pixels, flattened.pixels);
    EXPECT_TRUE(headIsGrey(2));
    hud->updateMemberNowHP(1, 100, true);
    EXPECT_EQ(takeScreenshot().pixels, flattened.pixels);
}

TEST_F(Hud, TheGreaterSkillsGlowTakesThePlaceOfTheLessersWhoseIconKeepsItsLook)
{
    hud->updateLeaderMaxHP(100, false);
    hud->updateLeaderNowHP(100, true);
    hud->updateLeaderMaxSKP(0, 100, false);
    hud->updateLeaderMaxSKP(1, 100, false);

    // The greater fills first: the lesser, full after it, stays dark and unlit.
    readyLeader(0, 100);
    readyLeader(100, 100);
    EXPECT_TRUE(glows("Effect_019_2"));
    EXPECT_TRUE(glows("Effect_019_2_Bar"));
    EXPECT_FALSE(glows("Effect_019"));
    EXPECT_EQ(pictureOf("UI_002_015_1"), "UI_002_015.pkm");
    EXPECT_EQ(pictureOf("UI_002_015_2"), "UI_002_017.pkm");

    // Spent, it gives the lesser its glow back.
    readyLeader(100, 0);
    EXPECT_FALSE(glows("Effect_019_2"));
    EXPECT_FALSE(glows("Effect_019_2_Bar"));
    EXPECT_TRUE(glows("Effect_019"));
    EXPECT_EQ(pictureOf("UI_002_015_1"), "UI_002_016.pkm");
    EXPECT_EQ(pictureOf("UI_002_015_2"), "UI_002_015.pkm");

    // Filling again, it puts the lesser's glow out, and the lesser's icon stays lit.
    readyLeader(100, 100);
    EXPECT_FALSE(glows("Effect_019"));
    EXPECT_EQ(pictureOf("UI_002_015_1"), "UI_002_016.pkm");

    // Both full when the glows are allowed again: the lesser's icon lights before the greater's glow takes its place.
    hud->setSkillEffectVisible(false);
    EXPECT_EQ(pictureOf("UI_002_015_1"), "UI_002_015.pkm");
    hud->setSkillEffectVisible(true);
    EXPECT_TRUE(glows("Effect_019_2"));
    EXPECT_FALSE(glows("Effect_019"));
    EXPECT_EQ(pictureOf("UI_002_015_1"), "UI_002_016.pkm");
    EXPECT_EQ(pictureOf("UI_002_015_2"), "UI_002_017.pkm");

    // A fallen leader has no skill to loose.
    hud->updateLeaderNowHP(0, true);
    EXPECT_FALSE(glows("Effect_019"));
    EXPECT_FALSE(glows("Effect_019_2"));
    EXPECT_EQ(pictureOf("UI_002_015_1"), "UI_002_015.pkm");
    EXPECT_EQ(pictureOf("UI_002_015_2"), "UI_002_015.pkm");
}

TEST_F(Hud, TheResultsPauseStopsEveryGlowWhileASuppressedGlowStaysOutUntilAllowed)
{
    hud->updateLeaderMaxHP(100, false);
    hud->updateLeaderNowHP(100, true);
    hud->updateLeaderMaxSKP(1, 100, false);
    hud->updateMemberMaxHP(0, 100, false);
    hud->updateMemberNowHP(0, 100, true);
    hud->updateMemberMaxSKP(0, 100, false);
    hud->updateMemberNowSKP(0, 100, true);
    hud->updateLeaderNowSKP(1, 100, true);
    ASSERT_TRUE(glows("Effect_019_2"));
    ASSERT_TRUE(glows("Effect_018_1"));
    ASSERT_TRUE(glows("Effect_018_7"));

    hud->pauseSkillAction();
    for (const char* holder : {"Effect_019_2", "Effect_019_2_Bar", "Effect_018_1", "Effect_018_7"})
        EXPECT_FALSE(glows(holder)) << holder;
    // A bar that fills afterwards lights again.
    hud->updateLeaderNowSKP(1, 50, true);
    hud->updateLeaderNowSKP(1, 100, true);
    EXPECT_TRUE(glows("Effect_019_2"));

    hud->setSkillEffectVisible(false);
    hud->updateLeaderNowSKP(1, 50, true);
    hud->updateLeaderNowSKP(1, 100, true);
    EXPECT_FALSE(glows("Effect_019_2"));
    // Allowed again, the leader's glow comes back at once; a member's with its bar.
    hud->setSkillEffectVisible(true);
    EXPECT_TRUE(glows("Effect_019_2"));
    EXPECT_FALSE(glows("Effect_018_1"));
    hud->updateMemberNowSKP(0, 50, true);
    hud->updateMemberNowSKP(0, 100, true);
    EXPECT_TRUE(glows("Effect_018_1"));
}

TEST_F(Hud, TheLeadersUnchangedValueLeavesItsBarMovingEvenWhenAskedToRedrawAtOnce)
{
    hud->updateLeaderMaxHP(100, false);
    hud->playStartAction();
    wait(1.6f);
    hud->updateLeaderNowHP(100, false);
    wait(0.1f);
    const float moving = percentOf("Bar_001_01");
    ASSERT_GT(moving, 0);
    ASSERT_LT(moving, 100);
    hud->updateLeaderNowHP(100, true);
    EXPECT_EQ(percentOf("Bar_001_01"), moving);
    wait(0.3f);
    EXPECT_EQ(percentOf("Bar_001_01"), 100);
}

TEST_F(Hud, ALeadersSkillStaysReadyWhileItsBarStillShowsFullOnItsWayDown)
{
    hud->updateLeaderMaxHP(100, false);
    hud->updateLeaderNowHP(100, true);
    hud->updateLeaderMaxSKP(0, 100, false);
    hud->playStartAction();
    wait(1.6f);
    hud->updateLeaderNowSKP(0, 120, true);
    ASSERT_TRUE(glows("Effect_019"));

    // From 120 towards 30 the bar shows 105 after a twentieth of a second: still full.
    hud->updateLeaderNowSKP(0, 30, false);
    wait(0.05f);
    EXPECT_TRUE(glows("Effect_019"));
    EXPECT_EQ(pictureOf("UI_002_015_1"), "UI_002_016.pkm");
    // Below its maximum it is spent.
    wait(0.1f);
    EXPECT_FALSE(glows("Effect_019"));
    EXPECT_EQ(pictureOf("UI_002_015_1"), "UI_002_015.pkm");
}

TEST_F(Hud, AMembersGlowLightsWhenItsBarComesToRestAndGoesOutAsSoonAsItHeadsBelowFull)
{
    hud->updateMemberMaxHP(0, 100, false);
    hud->updateMemberNowHP(0, 100, true);
    hud->updateMemberMaxSKP(0, 100, false);
    hud->updateMemberNowSKP(0, 50, true);
    hud->playStartAction();
    wait(1.6f);

    // Towards 150 the bar passes full after a sixth of a second; the glow waits for its rest.
    hud->updateMemberNowSKP(0, 150, false);
    wait(0.2f);
    EXPECT_EQ(percentOf("Bar_001_02_1"), 100);
    EXPECT_FALSE(glows("Effect_018_1"));
    wait(0.15f);
    EXPECT_TRUE(glows("Effect_018_1"));
    EXPECT_TRUE(glows("Effect_018_7"));

    // Still above full on the way to 120, it glows on; heading to 60 it goes out at once.
    hud->updateMemberNowSKP(0, 120, false);
    wait(0.05f);
    EXPECT_TRUE(glows("Effect_018_1"));
    hud->updateMemberNowSKP(0, 60, false);
    EXPECT_FALSE(glows("Effect_018_1"));
    EXPECT_FALSE(glows("Effect_018_7"));
}

TEST_F(Hud, AFingerLeftOnTheWheelWhenTheNextWaveIsCalledTurnsItNoFurther)
{
    const TempFolder home;
    const std::string writable = files::writablePath();
    files::setWritablePath(home.path());
    AuthManager::getInstance().InitAccountInfoDir();
    AccountFile("_GamePlaySet.txt").set("isOneSeatOnly", "false").save();
    hud->loadGameSettingRecord();
    ASSERT_FALSE(hud->isOneSeatOnly());
    hud->setTeamTurnType(ETurnTeamType::Six);
    hud->playStartAction();
    wait(1.6f);
    hud->playNextStageAction(2, 3);

    const Vec2 wheel = named("ScrollView")->getWorldBox().centre();
    press(wheel);
    move(wheel + Vec2(-53, 0));
    EXPECT_NEAR(hud->getMemberMoveDelta(), 0.5f, 1e-3f);
    const Vec2 nextWave = named("BtnRound")->getWorldBox().centre();
    press(nextWave, 1);
    lift(nextWave, 1);
    move(wheel + Vec2(-212, 0));
    EXPECT_NEAR(hud->getMemberMoveDelta(), 0.5f, 1e-3f);
    lift(wheel + Vec2(-212, 0));
    files::setWritablePath(writable);
}

TEST_F(Hud, ASmallerWheelHidesOnlyTheHeadSlotsOfTheMembersItLacks)
{
    struct Case {
        ETurnTeamType type;
        std::array<bool, 3> slotsShown; // HeadGrid_4 to HeadGrid_6
        std::array<bool, 3> marksShown; // UI_002_023_1 to UI_002_023_3
    };
    const Case cases[] = {
        {ETurnTeamType::Three, {false, false, false}, {true, true, true}},
        {ETurnTeamType::Four, {true, false, false}, {false, true, true}},
        {ETurnTeamType::Five, {true, true, false}, {false, false, true}},
        {ETurnTeamType::Six, {true, true, true}, {false, false, false}},
    };
    for (const Case& c : cases) {
        UIGamePlay* fresh = UIGamePlay::create();
        scene->addChild(fresh, BattleZ::Hud, 0);
        fresh->setTeamTurnType(c.type);
        for (int k = 0; k < 3; ++k) {
            SCOPED_TRACE(fmt::format("type {} seat {}", static_cast<int>(c.type), k));
            EXPECT_EQ(named(fmt::format("HeadGrid_{}", k + 4), fresh)->isVisible(), c.slotsShown[k]);
            EXPECT_EQ(named(fmt::format("UI_002_023_{}", k + 1), fresh)->isVisible(), c.marksShown[k]);
            // The bars of a lacking member keep their place; holding no value they show nothing.
            EXPECT_TRUE(named(fmt::format("Bar_001_01_{}", k + 4), fresh)->isVisible());
            EXPECT_TRUE(named(fmt::format("Bar_001_02_{}", k + 4), fresh)->isVisible());
            EXPECT_EQ(named<LoadingBar>(fmt::format("Bar_001_01_{}", k + 4), fresh)->getPercent(), 0);
            // The second copies are never hidden.
            EXPECT_TRUE(named(fmt::format("HeadGrid_{}", k + 10), fresh)->isVisible());
        }
        fresh->removeFromParent();
    }
}

TEST_F(Hud, AFrontMembersHeadAsksForItsSkillAWaitingOnesDoesNothingAndAutoBattleKeepsTheWheelStill)
{
    std::vector<int> tapped;
    int turns = 0;
    hud->setMemberBtnTouchEvent([&tapped](int member) { tapped.push_back(member); });
    hud->setStartMoveEvent([&turns] { ++turns; });
    hud->setTeamTurnType(ETurnTeamType::Six);
    hud->playStartAction();
    wait(1.6f);

    // Members 0 to 2 fight, 3 to 5 wait beside them.
    for (const int member : {0, 2, 3, 5})
        tap(named(fmt::format("HeadGrid_{}", member + 1))->getWorldBox().centre());
    EXPECT_EQ(tapped, (std::vector{0, 2}));
    EXPECT_EQ(turns, 0);

    // A swipe of one seat, as the wheel turns at first.
    const Vec2 wheel = named("ScrollView")->getWorldBox().centre();
    const auto swipe = [this, wheel] {
        press(wheel);
        move(wheel + Vec2(-60, 0));
        lift(wheel + Vec2(-60, 0));
        wait(0.1f);
    };
    hud->setAutoBtnStatus(true);
    swipe();
    EXPECT_EQ(turns, 0);
    hud->setAutoBtnStatus(false);
    swipe();
    EXPECT_EQ(turns, 1);
}
