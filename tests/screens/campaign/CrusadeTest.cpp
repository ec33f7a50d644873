/*
 * Checks the crusade tower and the choosers for special levels by feeding server replies straight
 * into their handlers and reading the result from the player's state and the open views. The
 * fixture starts with a player of level 60 whose third floor is open, so floors 1 and 2 count as
 * passed. Screens are reached through shared controller instances, and most need their data set
 * before they are opened or updated, since they take it over at that moment. Tests of animated
 * screens wait for set times, so their numbers depend on the length of those animations.
 */
#include "data/hero/Hero.h"
#include "data/hero/HeroGrowth.h"
#include "data/player/Player.h"
#include "replies/Replies.h"
#include "screens/campaign/crusade/CUICrusade.h"
#include "screens/campaign/special/CUIChooseLv.h"
#include "screens/campaign/special/CUISpecialDifficulty.h"
#include "tests/ui/PackedUi.h"

using namespace engine;
using uicontroler::CUIChooseLv;
using uicontroler::CUICrusade;
using Kind = UIShowReward::Kind;

namespace {

// Goes through the same steps as a real hero: the initial record of the id, then the level, then a
// Hero that turns it into base data. This lets GetHeroBattlePT compare enemies of different
// levels.
HeroBaseDataType enemy(int heroId, int level)
{
    HeroProtocolTypes record;
    GetHeroInitData(heroId, record);
    record.level = static_cast<u16>(level);
    return Hero::CreateExistedHero(record, nullptr)->transferToHeroBaseDataType();
}

class Crusade : public PackedUi {
protected:
    Crusade()
    {
        Player& player = GameObjs::player();
        player.SetLv(60);
        // Works on a copy of the state, so the new floor takes effect only when the block is set
        // back.
        FarWarStateBlock state = player.farWarState();
        state.battleLevel = 3;
        player.setFarWarState(state);
    }

    // Fills seats from 0 in the order given and leaves the rest zeroed, replacing the whole team
    // of that wave. A seat with hp 0 holds a fallen enemy. Waves run from 0 to 2, and the list
    // must not be longer than the seats.
    static void setTeam(int wave, std::initializer_list<std::pair<HeroBaseDataType, int>> seats)
    {
        FarWarEnemyTeamData2 team{};
        team.playerId = 7000000001 + wave;
        int place = 0;
        for (const auto& [hero, hp] : seats) {
            team.seats[place].hero = hero;
            team.seats[place++].hp = hp;
        }
        GameObjs::player().setFarWarEnemyData(wave, team);
    }
    static CUICrusade& crusade() { return *CUICrusade::getInstance(); }
};

} // namespace

TEST_F(Crusade, TheFloorShowsItsStrongestLivingEnemyAndThePowerOfThoseStanding)
{
    const HeroBaseDataType weak = enemy(3, 10), strong = enemy(9, 50), asStrong = enemy(9, 50), fallen = enemy(1, 70);
    ASSERT_LT(GetHeroBattlePT(weak), GetHeroBattlePT(strong));
    // The strongest hero of all is dead here, so it must neither stand on the floor nor add to the
    // power.
    setTeam(0, {{fallen, 0}, {weak, 900}});
    setTeam(1, {{strong, 1}, {asStrong, 1}});
    // Works out the hero and the power from the teams as they are now, so it has to be called
    // again after each change of them.
    crusade().setNowPowerfulHeroID();
    EXPECT_EQ(crusade().getPowerfulHeroID(3), 9);
    // Power counts in full for the living, however little health is left: the two at hp 1 add as
    // much as at full health.
    EXPECT_EQ(crusade().getNowPower(), GetHeroBattlePT(weak) + 2 * GetHeroBattlePT(strong));

    // With every enemy fallen, the first enemy of the first wave stands there, and nothing counts.
    setTeam(0, {{fallen, 0}, {weak, 0}});
    setTeam(1, {{strong, 0}});
    setTeam(2, {});
    crusade().setNowPowerfulHeroID();
    EXPECT_EQ(crusade().getPowerfulHeroID(3), 1);
    EXPECT_EQ(crusade().getNowPower(), 0);
    // The tower has ten floors; a floor beyond them gives 0 and not a hero.
    EXPECT_EQ(crusade().getPowerfulHeroID(11), 0);
}

TEST_F(Crusade, ABoxGivesItsItemsThenCrusadeMoneyAndIsTakenOnce)
{
    Player& player = GameObjs::player();
    const int tickets = player.GetItemCount(1098), crusadeMoney = static_cast<int>(player.GetExpeditionMoney());
    // The request comes first because the reply built below names no floor, yet the box of floor 2
    // must end up marked as taken.
    crusade().requestGetRewards(2);
    GameLogic::Instance().RecvCommand("RespFarWarBonus");
    FarWarBonusReply reply{.crusadeMoney = 120};
    // Items 1 and 2 stay empty between the filled ones, and the item after that gap has to be
    // passed over to without harm.
    reply.items[0] = {1098, 2};
    reply.items[3] = {1076, 1};
    RespFarWarBonus(reply);
    wait(0.5f);
    EXPECT_EQ(player.GetItemCount(1098), tickets + 2);
    EXPECT_EQ(static_cast<int>(player.GetExpeditionMoney()), crusadeMoney + 120);
    EXPECT_TRUE(player.getFarWarGetBonus(2));
    EXPECT_TRUE(crusade().rewardsReceived());
    EXPECT_TRUE(uicontroler::CUIShowReward::isExit());
    EXPECT_TRUE(shown("X120"));

    // A refused reply changes nothing, and the open floor's box is not yet to be had.
    reply.result = 3;
    RespFarWarBonus(reply);
    EXPECT_EQ(player.GetItemCount(1098), tickets + 2);
    crusade().requestGetRewards(3);
    wait(0.5f);
    EXPECT_TRUE(shown("Clear this floor first."));
}

TEST_F(Crusade, TheRestartButtonTellsItsCostAndOpensWithinTheVipLimit)
{
    Player& player = GameObjs::player();
    ASSERT_TRUE(crusade().openUI());
    GameLogic::Instance().RecvCommand("RespFarWarData");
    const struct {
        int vip, restarts;
        const char* cost;
        // The first restart is free. After that the label shows 200 whether or not the button is
        // open: VIP 0 has used up its one restart, while VIP 10 may take a second but not a third.
        bool open;
    } cases[] = {{0, 0, "0", true}, {0, 1, "200", false}, {10, 1, "200", true}, {10, 2, "200", false}};
    for (const auto& c : cases) {
        player.SetVipLv(static_cast<u8>(c.vip));
        player.setFarWarResetCount(static_cast<u8>(c.restarts));
        crusade().view()->updateRestartBtn();
        EXPECT_EQ(crusade().view()->find<Text>("Word_3")->getText(), c.cost) << c.vip << '/' << c.restarts;
        EXPECT_EQ(crusade().view()->find("FrameBtn_054_2")->isTouchEnabled(), c.open) << c.vip << '/' << c.restarts;
    }
}

TEST_F(Crusade, WavesOffTheWireStayWithinTheThreeTeams)
{
    setTeam(0, {{enemy(3, 10), 5}});
    // Position 3 lies just past the teams 0 to 2, and flag 0 marks a frame with more to follow, so
    // neither the teams nor the floor may change.
    FarWarEnemyHeroReply stray{.battleLevel = 4, .position = 3};
    stray.head.flag = 0;
    RespFarWarEnemyHero(stray);
    EXPECT_EQ(GameObjs::player().farWarState().battleLevel, 3) << "only the last frame moves the floor";

    // Takes its copy of team 0 before the data is cleared below. Team 0 is then refilled with hero
    // 1, so that hero 3 can be seen to arrive in team 1 without touching its neighbour.
    ResetFarWarReply second{.position = 1, .team = GameObjs::player().farWarEnemyTeams()[0]};
    second.head.flag = 0;
    GameObjs::player().clearFarWarEnemyData();
    setTeam(0, {{enemy(1, 10), 5}});
    RespResetFarWar(second);
    EXPECT_EQ(GameObjs::player().farWarEnemyTeams()[0].seats[0].hero.heroId, 1) << "team 0 stays";
    EXPECT_EQ(GameObjs::player().farWarEnemyTeams()[1].seats[0].hero.heroId, 3);
}

TEST_F(Crusade, AStageResultCountsTheDailyMissionOnlyForAFloorBeyondTheOneReached)
{
    // A daily mission's record names itself as its counter.
    constexpr int kCrusadeMission = 26;
    auto& mission = tables.add<TABLES::Mission>(kCrusadeMission);
    mission.counter = kCrusadeMission;
    // A target above the two missions counted here keeps the mission from being completed along
    // the way.
    mission.target = 5;
    Player& player = GameObjs::player();
    struct Step {
        int result;
        u8 reached;
        int counted;
        int floorAfter;
    };
    const Step steps[] = {
        {0, 3, 0, 3}, // the floor already reached, fought again
        {0, 4, 1, 4},
        {1, 5, 1, 4}, // refused
        {0, 6, 2, 6},
    };
    // The steps share one player, so counts and floors carry over. The refused reply for floor 5
    // leaves floor 4 in place, and going from there to 6 still counts once, not twice.
    for (const auto& [result, reached, counted, floorAfter] : steps) {
        RespFarWarBattleResult({.result = result, .battleLevel = reached});
        EXPECT_EQ(player.GetGameCounter(kCrusadeMission), counted) << +reached;
        EXPECT_EQ(player.farWarState().battleLevel, floorAfter) << +reached;
    }
}

TEST_F(Crusade, AFreeSpecialLevelSetsNoBoundByEnergy)
{
    Player& player = GameObjs::player();
    player.SetItemCount(1098, 25);
    auto& chooser = *CUIChooseLv::getInstance();
    chooser.openUI(UIChooseLv::UIType::TimeHole, LevelType::TimeHole, 101);
    chooser.selectBattleLvEvent(1);
    // Writes into the shared table, where the new cost would be seen by later tests. The clean-up
    // at the end drops the changed record.
    auto& battle = const_cast<TABLES::TBattleDataType&>(*TABLES::BattleData::find(701));
    battle.energyCost = 60;
    const int affordable = static_cast<int>(player.GetPower()) / 60;
    // Makes sure that energy is the tightest bound, below both the 25 tickets and the limit of 10
    // sweeps. Otherwise the next check would prove nothing.
    ASSERT_LT(affordable, 10);
    EXPECT_EQ(chooser.sweepCount(), affordable);
    battle.energyCost = 0;
    // At cost 0 there is nothing to divide by, so the limit of 10 applies, and below it the four
    // tickets.
    EXPECT_EQ(chooser.sweepCount(), 10);
    player.SetItemCount(1098, 4);
    EXPECT_EQ(chooser.sweepCount(), 4);
    TABLES::CleanAllTables();
}

TEST_F(Crusade, TheDifficultyScreensShowTheStepsOfTheirChapter)
{
    using uicontroler::CUIHeroTrialDifficulty;
    using uicontroler::CUITimeHoleDifficulty;
    Player& player = GameObjs::player();
    player.SetLv(60);
    // Progress has to be in place before the screen opens, because opening picks the step to stand
    // on: with step 1 cleared, that is step 2.
    player.levelInfo().advanceProgress(LevelType::TimeHoleMoreFirst, 102, 1);

    // Two steps stand in slots 8 and 9, and the play pictures follow the day's plays.
    auto& hole = *CUITimeHoleDifficulty::getInstance();
    ASSERT_TRUE(hole.openUI(102, LevelType::TimeHoleMoreFirst));
    UITimeHoleDifficulty* holeView = hole.view();
    ASSERT_TRUE(holeView);
    EXPECT_TRUE(holeView->find("UI_017_004_8")->isVisible());
    EXPECT_TRUE(holeView->find("UI_017_004_9")->isVisible());
    EXPECT_FALSE(holeView->find("UI_017_004_1")->isVisible());
    EXPECT_EQ(holeView->getStep(), 2) << "the step after the one cleared";
    EXPECT_EQ(holeView->find<Text>("Word_14")->getText(), "The Hall of Mirrors");
    EXPECT_TRUE(holeView->find("UI_017_001_2")->isVisible());
    EXPECT_FALSE(holeView->find("UI_017_001_3")->isVisible());

    // The hero trial's ten slots; its first step costs 12.
    auto& trial = *CUIHeroTrialDifficulty::getInstance();
    ASSERT_TRUE(trial.openUI(123, LevelType{7}));
    UIHeroTrialDifficulty* trialView = trial.view();
    ASSERT_TRUE(trialView);
    EXPECT_EQ(trialView->find<Text>("ScrollView_1/Word_3")->getText(), "Step 1");
    EXPECT_EQ(trialView->find<Text>("Word_9")->getText(), "The Threshold");
    EXPECT_EQ(trial.getNotOpenHintString(812, 2), "Clear the step before to open this one.");
    // A battle that is not in the tables gives an empty hint.
    EXPECT_EQ(trial.getNotOpenHintString(9999, 2), "");
    trial.touchEnterStageBtn(811, 1);
    // The selection records type, chapter, step and battle, in that order, for the fight that
    // follows.
    EXPECT_EQ(GameObjs::getSelectBattleData(), (SelectBattleType{LevelType{7}, 123, 1, 811, 0}));
}

TEST_F(Crusade, AChooserWhoseFirstLevelIsOutOfReachStaysOnIt)
{
    // Level 1 of the time hole asks for team level 15; the battle check refuses it later.
    GameObjs::player().SetLv(5);
    // Opening must still succeed and fall back to level 1 when no level is within the team's
    // reach.
    auto& chooser = *CUIChooseLv::getInstance();
    ASSERT_TRUE(chooser.openUI(UIChooseLv::UIType::TimeHole, LevelType::TimeHole, 101));
    EXPECT_EQ(chooser.level(), 1);
    ASSERT_TRUE(chooser.view());
    EXPECT_EQ(chooser.view()->find<Text>("Word_1")->getText(), "Step 1");
}

TEST_F(Crusade, TheInformationFrameHoldsWhatEachFamilyShowsInItAndEndsBelowIt)
{
    struct Case {
        UIChooseLv::UIType type;
        LevelType levels;
        int chapter;
        std::vector<std::string> inside;
    };
    const Case cases[] = {
        {UIChooseLv::UIType::TimeHole, LevelType::TimeHole, 101, {"Word_3", "Button_055_1", "Pip_1", "Pip_3"}},
        {UIChooseLv::UIType::HeroTrial,
         LevelType{7},
         123,
         {"Word_3", "Button_055_1", "Word_5", "Button_055_2", "UI_001_015_1", "UI_001_015_3"}},
    };
    for (const Case& family : cases) {
        auto& chooser = *CUIChooseLv::getInstance();
        ASSERT_TRUE(chooser.openUI(family.type, family.levels, family.chapter));
        const UIChooseLv* view = chooser.view();
        ASSERT_TRUE(view);
        const Rect frame = view->find("Frame_101_1")->getWorldBox();
        // Starts at the frame's top and sinks to the lowest edge among the parts, y growing
        // upwards. The gap from there to the frame's foot must stay under 24, so a frame made too
        // tall fails as well as one too short.
        float lowest = frame.top();
        for (const std::string& path : family.inside) {
            const Node* part = view->find<Node>(path);
            ASSERT_TRUE(part && part->isVisible()) << path;
            const Rect box = part->getWorldBox();
            // The information button may stand over the frame's right edge; up and down, each lies within it.
            EXPECT_TRUE(box.bottom() >= frame.bottom() && box.top() <= frame.top())
                << path << " from " << box.bottom() << " to " << box.top() << ", the frame from " << frame.bottom()
                << " to " << frame.top();
            lowest = std::min(lowest, box.bottom());
        }
        EXPECT_LT(lowest - frame.bottom(), 24) << "no empty band at the frame's foot, chapter " << family.chapter;
        EXPECT_GE(frame.bottom(), view->find("ScrollView_1")->getWorldBox().top()) << "the story stands below it";
        // Both families use the same chooser, so it is closed before the next one opens.
        chooser.closeUI();
    }
}

TEST_F(Crusade, APassedFloorLightsOnlyAClosedBigBoxAndAnswersOnlyAtItsBox)
{
    std::vector<int> touched;
    const auto passedFloor = [&](int floor, bool opened) {
        auto* widget = UICrusade_com::create(floor);
        director().runningScene()->addChild(widget, 1000);
        // The sign tells the two handlers apart: touching the floor would record -3, touching its
        // box records 3.
        widget->setTouchComEvent([&](int at) { touched.push_back(-at); });
        widget->setTouchRewardEvent([&](int at) { touched.push_back(at); });
        widget->setCom(9, 100, floor, opened, UICrusade::getBoxType(floor));
        widget->updateCom(CRUSADE_COM_TYPE::Passed);
        // Lets the passing animation end, as the light and the box are checked in their final
        // state.
        wait(5);
        return widget;
    };

    UICrusade_com* closed = passedFloor(3, false);
    EXPECT_EQ(closed->find<ImageView>("UI_000_110_0")->shownPicture(), "UI_000_110_3.pkm");
    EXPECT_TRUE(closed->find("UI_047_006")->isVisible()) << "the light";
    EXPECT_TRUE(closed->find("UI_047_007")->isVisible()) << "the collect hint";
    hold(closed->find("Hero")->getWorldBox().centre(), 0);
    EXPECT_TRUE(touched.empty()) << "a passed floor is not fought again";
    hold(closed->find("UI_000_110_0")->getWorldBox().centre(), 0);
    EXPECT_EQ(touched, std::vector{3});
    // Removed before the next widget is made, so that a touch cannot land on the one before it.
    closed->removeFromParent();

    UICrusade_com* opened = passedFloor(3, true);
    EXPECT_EQ(opened->find<ImageView>("UI_000_110_0")->shownPicture(), "UI_000_110_4.pkm");
    EXPECT_FALSE(opened->find("UI_047_006")->isVisible());
    EXPECT_FALSE(opened->find("UI_047_007")->isVisible());
    opened->removeFromParent();

    UICrusade_com* small = passedFloor(7, false);
    // The floor's name is looked up by number: 54003 + 7 = 54010 for floor 7.
    EXPECT_EQ(small->find<Text>("Word_1")->getText(), ToWordString(54003 + 7));
    EXPECT_EQ(small->find<ImageView>("UI_000_110_0")->shownPicture(), "UI_000_110_1.pkm");
    EXPECT_FALSE(small->find("UI_047_006")->isVisible()) << "a small box never lights";
    small->removeFromParent();
}

TEST_F(Crusade, AFloorOpenedTwicePlaysItsOpeningOnce)
{
    auto* floor = UICrusade_com::create(4);
    director().runningScene()->addChild(floor, 1000);
    floor->setCom(9, 100, 4, false, UICrusade::getBoxType(4));
    floor->updateCom(CRUSADE_COM_TYPE::Open);
    const Node* hero = floor->find<Node>("HeroFigure");
    ASSERT_TRUE(hero);
    EXPECT_EQ(hero->getPositionX(), 850) << "the hero comes in from the right";
    // Long enough for the hero to have set out and short enough that it is still on its way, so a
    // restart would show as a jump back to 850.
    wait(2.5f);
    const float walked = hero->getPositionX();
    EXPECT_LT(walked, 850);
    floor->updateCom(CRUSADE_COM_TYPE::Open);
    EXPECT_EQ(hero->getPositionX(), walked) << "the same state again starts nothing";
    wait(3);
    EXPECT_EQ(hero->getPosition(), floor->find("Hero")->getPosition());
    floor->removeFromParent();
}

TEST_F(Crusade, PassedFloorsComeOneByOneFromTheFootAndTheFloorsAboveStayInMist)
{
    ASSERT_TRUE(crusade().openUI());
    GameLogic::Instance().RecvCommand("RespFarWarData");
    UICrusade* map = crusade().view();
    ASSERT_TRUE(map);
    crusade().updateCrusade();
    // A passed floor no longer takes touches on its root, which is how it is told from an open or
    // misted one.
    const auto passed = [&](int floor) { return !map->floorWidget(floor)->root()->isTouchEnabled(); };
    EXPECT_FALSE(passed(1));
    // The checks fall between the steps of a tenth: at 0.15 seconds floor 1 has changed and floor
    // 2 has not, and at 0.25 floor 2 has followed.
    wait(0.15f);
    EXPECT_TRUE(passed(1));
    EXPECT_FALSE(passed(2)) << "a tenth of a second later";
    wait(0.1f);
    EXPECT_TRUE(passed(2));
    // Far longer than two floors need, so a third one wrongly passed would have shown by now.
    wait(5);
    EXPECT_FALSE(passed(3)) << "the floor to fight";
    EXPECT_FALSE(map->floorWidget(3)->find("ScrollView")->isVisible()) << "its mist has cleared";
    for (int floor = 4; floor <= 10; ++floor) {
        EXPECT_FALSE(passed(floor)) << floor;
        EXPECT_TRUE(map->floorWidget(floor)->find("ScrollView")->isVisible()) << floor;
    }
}

TEST_F(Crusade, TellsHowToBeginWhileAFloorIsOpen)
{
    ASSERT_TRUE(crusade().openUI());
    GameLogic::Instance().RecvCommand("RespFarWarData");
    UICrusade* map = crusade().view();
    ASSERT_TRUE(map);
    const auto hint = [map] { return map->find("Word_Fight")->isVisible(); };
    EXPECT_FALSE(hint()) << "nothing is drawn before the floors are known";
    crusade().updateCrusade();
    EXPECT_TRUE(hint()) << "on the third floor";

    FarWarStateBlock state = GameObjs::player().farWarState();
    // One past the tenth floor means that none is left to fight.
    state.battleLevel = 11;
    GameObjs::player().setFarWarState(state);
    crusade().updateCrusade();
    EXPECT_FALSE(hint()) << "the tower is climbed";
}
