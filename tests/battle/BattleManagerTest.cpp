/*
 * Tests how a battle manages time, victory, seats, mercenaries, targets and auto play. A test
 * places units, starts the battle, advances it with run() or Update(), and then reads the result,
 * the recorded messages or the seats. a(i) and b(i) are the members of team 1 and team 2, counted
 * from 0. Tests that go through a table of cases call clear() before each one, because they reuse
 * a single battle. Several expectations depend on exact times, so an additional run() in between
 * can change them.
 */
#include "tests/battle/BattleFixture.h"

namespace {

using enum BattleCamp;
using Manager = BattleFixture;

TEST_F(Manager, StepsFromOneChangeToTheNext)
{
    EXPECT_EQ(battle.TimetoFirstEvent(), 99900);
    skill(1);
    addHero({.skills = {{NormalAttack, 1}}});
    addNpc({});
    battle.StartBattle(true);
    EXPECT_FALSE(battle.IsRunning()) << "nobody is placed";

    battle.SetTimeLimit(60000);
    start();
    // Updates of zero and of negative length must leave the clock alone. Only the 1 and the 999
    // below count, which makes 60000 - 1000 = 59000.
    battle.Update(0, false);
    battle.Update(-5, false);
    EXPECT_EQ(battle.GetTimeLeft(), 60000);

    battle.Update(1, false); // ends the enter phase
    battle.Update(999, false);
    EXPECT_THAT(said("B0 hp"), SizeIs(1)) << "one long frame holds the whole attack";
    // The frame of 999 is divided at the events within it, and its last part is 400 long.
    EXPECT_EQ(battle.GetLastStep(), 400);
    EXPECT_EQ(battle.GetTimeLeft(), 59000);
}

TEST_F(Manager, TimeRunsOutOnlyWithALimit)
{
    // A limit of 0 never ends the fight. With a limit, the flag decides a stage, while the arena
    // is lost even when the flag says otherwise.
    const std::tuple<Kind, int, bool, Result> cases[] = {
        {Kind::Stage, 0, true, Result::Open},    {Kind::Arena, 0, true, Result::Open},
        {Kind::Stage, 500, true, Result::Loss},  {Kind::Stage, 500, false, Result::Win},
        {Kind::Arena, 500, false, Result::Loss},
    };
    for (const auto& [kind, limit, loses, expected] : cases) {
        clear();
        addTeams(1, 1);
        battle.SetTimeLimit(limit);
        battle.SetTimeOutLoses(loses);
        start(kind);
        run(1000);
        EXPECT_EQ(result, expected) << limit << ' ' << loses;
    }
}

// Three heroes (ids 1 to 3) against a boss and two minions (ids 4 to 6).
class Conditions : public BattleFixture {
protected:
    void setUpStage()
    {
        clear();
        addTeams(3, 3);
        // An additional member of team 1 that does not count as a survivor: in the table below the
        // stage is lost once the three heroes are down.
        battle.AddTeamPlayer1Member(DummyAI::CreateDummyAI());
        unitAs<NpcAI>(&b(0))->npc().SetNpcKind(ENpcKind::Boss);
    }

    /// Sets the six units' HP, in percent, and lets the fight look at it.
    void leave(const std::array<std::uint32_t, 6>& percents)
    {
        // Full HP is 10000, so a percent is 100 points: 41 leaves the boss at 4100, above the
        // threshold of 4000 set below, and 40 puts him exactly on it, which wins.
        for (std::size_t i = 0; i < percents.size(); ++i)
            (i < 3 ? a(i) : b(i - 3)).actor->SetNowHp(percents[i] * 100);
        run(1);
    }
};

TEST_F(Conditions, DecideTheStage)
{
    using enum Result;
    // The conditions are raw numbers, so that the table can also hold values that have no effect.
    // The use of `value` depends on the minor condition. For 2 it is a share of survivors: two of
    // three heroes are 66 percent, enough for 60 but not for 70. For 3 it is the HP percentage
    // that a hero may not fall below, and for 5 the id of a unit that must live.
    struct Case {
        std::uint8_t main, minor;
        int value;
        std::array<std::uint32_t, 6> hp;
        Result expected;
    };
    const Case cases[] = {
        {0, 0, 0, {0, 0, 9, 0, 0, 9}, Open},  {0, 0, 0, {0, 0, 9, 0, 0, 0}, Win},  {0, 0, 0, {0, 0, 0, 0, 0, 0}, Loss},
        {1, 0, 0, {9, 9, 9, 9, 0, 0}, Open},  {1, 0, 0, {9, 9, 9, 0, 9, 9}, Win},  {2, 1, 0, {0, 0, 0, 9, 9, 9}, Win},
        {3, 0, 0, {9, 9, 9, 0, 0, 9}, Open},  {3, 0, 0, {9, 9, 9, 9, 0, 0}, Win},  {4, 0, 0, {9, 9, 9, 41, 9, 9}, Open},
        {4, 0, 0, {9, 9, 9, 40, 9, 9}, Win},  {9, 0, 0, {9, 9, 9, 0, 0, 0}, Open}, {0, 2, 60, {0, 9, 9, 9, 9, 9}, Open},
        {0, 2, 70, {0, 9, 9, 9, 9, 9}, Loss}, {0, 3, 9, {9, 9, 9, 9, 9, 9}, Open}, {0, 3, 9, {9, 8, 9, 9, 9, 9}, Loss},
        {0, 5, 6, {9, 9, 9, 9, 0, 9}, Open},  {0, 5, 6, {9, 9, 9, 9, 9, 0}, Loss}, {0, 9, 0, {9, 0, 0, 9, 9, 9}, Open},
        {0, 9, 0, {0, 9, 9, 9, 9, 9}, Loss},  {0, 13, 0, {0, 0, 0, 9, 9, 9}, Win},
    };
    for (const Case& c : cases) {
        setUpStage();
        battle.SetWinCondition(MainWinCondition{c.main}, MinorWinCondition{c.minor}, c.value);
        battle.SetBossHpThreshold(4000);
        start();
        leave(c.hp);
        // The pointer difference is the index of the case in the table.
        EXPECT_EQ(result, c.expected) << "case " << &c - cases;
    }
}

TEST_F(Conditions, RateTheWin)
{
    // The boss and one minion die, and so does the last hero; the others keep half their HP.
    const std::tuple<std::uint8_t, int, bool> cases[] = {
        {0, 0, false},    {1, 0, true}, {2, 66, true},  {2, 67, false}, {3, 0, true},   {3, 1, false}, {4, 4999, true},
        {4, 5000, false}, {5, 6, true}, {5, 5, false},  {6, 3, true},   {6, 4, false},  {7, 2, false}, {8, 2, false},
        {8, 4, true},     {9, 0, true}, {10, 0, false}, {11, 1, true},  {12, 1, false}, {12, 2, true}, {13, 0, false},
    };
    for (const auto& [condition, value, earned] : cases) {
        setUpStage();
        tables.add<TABLES::Hero>(1).clan = 2;
        // A condition that is not met, as its own row in the table shows. It fills the first and
        // third places, so the stars counted can come only from the condition under test.
        const GetStarCondition never{10};
        battle.SetWinCondition(MainWinCondition::KillBoss, MinorWinCondition::TeamSurvives, 0);
        battle.SetGetStarCondition(never, 0, GetStarCondition{condition}, value, never, 0);
        battle.checkIsNpcLive();
        battle.SetTimeLimit(5000);
        start();
        // Two of three heroes live, 66 percent, so condition 2 holds for 66 and fails for 67. Half
        // HP is 5000 points, which passes condition 4 against 4999 but not against 5000.
        leave({50, 50, 0, 0, 0, 9});
        // Stops the test here if the stage is not won, since the stars below are about a win.
        ASSERT_EQ(result, Result::Win);
        EXPECT_EQ(battle.GetStars(), earned ? 1 : 0) << int{condition} << " with " << value;
    }
}

class Seats : public BattleFixture {
protected:
    // One character for each member in team order: the number of the cell it stands on, or '-' off
    // the field. "1--7" has the first member on cell 1 and the fourth on cell 7.
    std::string cells(BattleCamp camp)
    {
        std::string text;
        for (const BattleUnitProtocol* unit : battle.GetTeam(camp))
            text += unit->onField ? std::to_string(static_cast<int>(unit->cell)) : "-";
        return text;
    }
};

TEST_F(Seats, RotateRoundTheMembers)
{
    addTeams(7, 5);
    start();
    EXPECT_EQ(cells(Team2), "12354");
    // Member 0 keeps cell 1, and the members after `first` take cells 2, 3 and 5, passing over
    // member 0 when they wrap round. From 4, members 5 and 6 take 2 and 3 and member 1 takes 5,
    // which reads "15---23".
    for (const auto& [first, expected] : {std::pair{0, "1235---"}, {3, "1---235"}, {4, "15---23"}, {5, "135---2"}}) {
        battle.SetMemberStartPoint(Team1, first, true, false);
        EXPECT_EQ(cells(Team1), expected);
    }
    // Looks at the last rotation, "135---2", where member 6 stands on cell 2 and the centre is
    // empty.
    EXPECT_EQ(battle.GetUnitIndexOnCell(Team1, ECampGrid::Front2), 6);
    EXPECT_EQ(battle.GetUnitIndexOnCell(Team1, ECampGrid::Centre), -1);
}

TEST_F(Seats, SkipWhatTheLayoutLacks)
{
    // The numbers are the cells for the members in turn. The entries 0 and 8 seat nobody, and
    // neither does a place past the sixth, as with team 2's seventh member.
    setLayout({1, 0, 8, 7, 2, 3});
    addTeams(4, 7);
    start();
    EXPECT_EQ(cells(Team1), "1--7");
    EXPECT_EQ(cells(Team2), "1--723-");

    clear();
    addTeams(1, 1);
    // With a layout number that does not exist, not even the leader gets a seat.
    battle.SetSeatLayout(Team1, 99);
    battle.SetMemberStartPoint(Team1, 0, true, false);
    EXPECT_EQ(cells(Team1), "-");
}

TEST_F(Seats, ScoreTheFourPlacesOfARotationOfASmallTeam)
{
    addTeams(4, 1);
    start();
    kill(a(2));
    for (int rotation = 0; rotation < 3; ++rotation)
        EXPECT_EQ(battle.GetOnStageNum(Team1, rotation), 3) << "every rotation seats members 1 to 3";
    EXPECT_EQ(battle.GetMaxUnitIndex(Team1, 1), 1);

    clear();
    addTeams(3, 1);
    start();
    // With three members the places behind the leader repeat one. Rotation 0 fills them with 1, 2,
    // 1, and as member 1 is dead only the leader and 2 count. Rotation 1 has 2, 1, 2, so member 2
    // counts twice and the sum is 3.
    kill(a(1));
    EXPECT_EQ(battle.GetOnStageNum(Team1, 0), 2) << "members 1, 2, 1";
    EXPECT_EQ(battle.GetOnStageNum(Team1, 1), 3) << "members 2, 1, 2";
    EXPECT_EQ(battle.GetMaxUnitIndex(Team1, 0), 1);

    clear();
    addTeams(2, 1);
    start();
    EXPECT_EQ(battle.GetOnStageNum(Team1, 0), 3) << "member 1 twice; the last place lies past the team's end";
}

TEST_F(Seats, AreRotatedForTheFallenExceptInManualPlay)
{
    for (const BattleCamp camp : {Team1, Team2})
        for (int i = 0; i < 5; ++i)
            addHero({}, camp);
    std::string told;
    battle.callbacks.team1SwitchStarted = [&] { told += "start1 "; };
    battle.callbacks.team2SwitchStarted = [&] { told += "start2 "; };
    battle.callbacks.team1SwitchEnded = [&] { told += "end1"; };
    start(Kind::Crusade);

    kill(a(1));
    kill(b(1));
    // Team 2 replaces its fallen member unasked. The switch is still under way after 1499 and
    // finished 5 later, and meanwhile only the leader B0 can be aimed at.
    run(1499);
    EXPECT_EQ(unitAs<HeroAI>(&b(0))->GetState(), HeroState::Switching);
    EXPECT_EQ(names(a(0).enemies()), "B0");
    run(5);
    EXPECT_EQ(cells(Team2), "1-235");
    EXPECT_EQ(cells(Team1), "1235-");
    EXPECT_THAT(said("1001"), ElementsAre("B0 gains 1001", "B0 loses 1001"));

    // Team 1 has waited with a fallen member, because it was played by hand. Turning auto on
    // starts its switch, and the leader is killed before that would end by itself.
    battle.EnableAutoBattle(true);
    run(100);
    kill(a(0));
    run(1);
    EXPECT_EQ(told, "start2 start1 end1") << "the leader's death cuts the switch short";
    EXPECT_EQ(cells(Team1), "1-235");
}

TEST_F(Seats, WaitForTheWheel)
{
    addTeams(5, 1);
    start();
    battle.BeginManualSwitch();
    // However long the choice takes, only the leader stays on the field until a start point is
    // set.
    run(3000);
    EXPECT_EQ(cells(Team1), "1----");
    battle.SetMemberStartPoint(Team1, 1, true, false);
    run(100);
    battle.EndManualSwitch();
    run(100);
    EXPECT_EQ(cells(Team1), "1-235");
    EXPECT_TRUE(a(0).IsReady() && a(4).IsReady());
}

TEST_F(Manager, MercenariesStayHalfAMinuteTwoAtATime)
{
    skill(1).firstPerformFactor = 255;
    addTeams(1, 1);
    start();
    BattleUnitProtocol* first = addMercenary({});
    run(1000);
    BattleUnitProtocol* second = addMercenary({});
    EXPECT_EQ(addMercenary({.skills = {{Active1, 1}}}), nullptr);
    EXPECT_EQ(std::pair(first->cell, second->cell), std::pair(ECampGrid::Back1, ECampGrid::Back3));
    EXPECT_EQ(names(b(0).enemies()), "A0 M0 M1");

    // Brings the first mercenary to 30100, just past its half minute, and the second to 29100,
    // just short of it. The place of the first is then free for another.
    run(29100);
    EXPECT_THAT(said("withdraws"), ElementsAre("M0 withdraws"));
    EXPECT_TRUE(battle.IsMercenaryUsed(first->actor));
    EXPECT_TRUE(battle.IsMercenaryWorking(second->actor));
    EXPECT_EQ(addMercenary({})->cell, ECampGrid::Back1);
}

TEST_F(Manager, LeavesNothingBehindForTheNextFight)
{
    buff(1, BuffKind::RaiseStats, 40).firstProperty = Prop::PhysicAtk;
    Hero& hero = makeHero({});
    enlist(hero);
    addNpc({});
    start();
    BattleUnitProtocol& mercenary = *addMercenary({});
    give(1, a(0), a(0));
    give(1, a(0), mercenary);
    // The mercenary dies with the buff still on it, so the reset has to clear the fallen too.
    kill(mercenary);
    ASSERT_EQ(hero.GetPhysicAtk(), 1040);

    // Leaves a request for a short step pending. If the reset kept it, the next fight would not
    // report the step of 900 expected at the end.
    battle.EndManualSwitch(); // asks for a 1 ms step
    battle.ResetBattle();
    EXPECT_THAT(said("loses"), ElementsAre("A0 loses 1", "M0 loses 1"));
    EXPECT_EQ(hero.GetPhysicAtk(), 1000);

    enlist(hero);
    addNpc({});
    start();
    EXPECT_EQ(battle.GetLastStep(), 900);
}

TEST_F(Manager, AimsAtWhoStandsOnTheFieldAndMayBeHit)
{
    buff(1, BuffKind::FakeDeathGuard, 2);
    buff(2, BuffKind::Untargetable, 0);
    addTeams(5, 1);
    start();
    // Nothing runs between here and the checks, so the guard given next finds A1 at 0 HP before
    // its death has been dealt with.
    a(1).actor->SetNowHp(0);
    give(1, a(0), a(1)); // faking death, and still to be hit
    give(2, a(0), a(2));
    a(3).actor->SetNowHp(0);

    EXPECT_EQ(names(b(0).enemies()), "A0 A1");
    // Backups are the living members off the field. A4, the fifth member, has no seat at the
    // start, and drops out as well once its HP is 0.
    EXPECT_EQ(names(b(0).enemyBackups()), "A4");
    a(4).actor->SetNowHp(0);
    EXPECT_EQ(names(b(0).enemyBackups()), "");
}

TEST_F(Manager, TurnsAutoBattleOnAndOffOnlyWhenItChanges)
{
    addTeams(2, 1);
    start();
    BattleUnitProtocol& mercenary = *addMercenary({});
    a(1).autoSuper = true;
    battle.EnableAutoBattle(false);
    EXPECT_TRUE(a(1).autoSuper) << "the battle was not on auto, so nothing changes";

    battle.EnableAutoBattle(true);
    EXPECT_TRUE(a(0).autoSuper && a(1).autoSuper);
    EXPECT_FALSE(mercenary.autoSuper) << "a mercenary keeps its own";
    // Changed by hand to show that enabling auto a second time does not set the flags again.
    a(0).autoSuper = false;
    battle.EnableAutoBattle(true);
    EXPECT_FALSE(a(0).autoSuper);
    battle.EnableAutoBattle(false);
    EXPECT_FALSE(a(0).autoSuper || a(1).autoSuper);
    EXPECT_TRUE(b(0).autoSuper);
}

} // namespace
