/*
 * Plays short fights and compares the trace, the HP and the SP with figures worked out by hand.
 * Each test fills the tables, seats the units, calls start() and then lets time pass with run();
 * the expected moments rest on a first round at 100 ms, further rounds every 3 s and a shot that
 * lands 500 ms after its cast. Supers adds a shared setting of five equal heroes against one NPC,
 * stopped before the first round.
 */
#include "tests/battle/BattleFixture.h"

namespace {

using Units = BattleFixture;

// Both earn a round 100 ms into the fight and every 3 s after; a shot lands 500 ms later. The hero deals 840, the
// NPC 400 * 0.5^0.4 * (1 - 0.8 * 190 / 380) = 181.
TEST_F(Units, ADuelGoesAsWorkedByHand)
{
    skill(1);
    HeroAI& hero = addHero({.level = 15, .skills = {{NormalAttack, 1}}});
    NpcAI& npc = addNpc({.hp = 1500, .attack = 400, .skills = {{NormalAttack, 1}}});
    // Drops come out in reverse: 11 goes in first and is dropped last.
    npc.actor->PushDropItemID(11);
    npc.actor->PushDropItemID(12);
    start();

    // One millisecond short of the landing at 100 + 500 = 600, so only the casts are in the trace.
    run(599);
    EXPECT_THAT(trace.lines, ElementsAre("A0 casts 1 on B0", "B0 casts 1 on A0"));
    trace.lines.clear();
    run(1);
    EXPECT_THAT(trace.lines,
                ElementsAre("B0 hit by skill 1", "B0 hp -840", "B0 talks", "A0 hp -181", "A0 hit by skill 1"));

    run(10000);
    EXPECT_EQ(result, Result::Win);
    EXPECT_EQ(now, 3614) << "the frame of the second hit, at 3600";
    EXPECT_EQ(hp(hero), 10000 - 2 * 181);
    EXPECT_EQ(sp(hero), 2 * 100 + 2 * 30 + 300u);
    // The full blows count, 2 * 840, although the second found only 1500 - 840 = 660 HP left.
    EXPECT_EQ(npc.actor->GetTotalPhysicDmg(), 1680);
    EXPECT_THAT(said("drops"), ElementsAre("B0 drops 1:12", "B0 drops 1:11"));
    // Two blows from each side, with five rolls to a blow.
    EXPECT_EQ(GetBattleRandCount(), 4 * 5);
}

TEST_F(Units, TheBestSkillThatIsDueIsCast)
{
    skill(1);
    skill(2).secondPerformFactor = 2;
    auto& late = skill(3);
    late.firstPerformFactor = 3;
    late.secondPerformFactor = 9;
    addHero({.attack = 1, .skills = {{NormalAttack, 1}, {Active1, 2}, {Active2, 3}}});
    // The last two numbers of a slot are its own perform factors and win over the record's: skill
    // 3 waits for round 3 in the hero's hands, but is due in round 1 here and every 3 rounds
    // after. Skill 2 is due in round 1 too, gives way to the super and is cast in round 2.
    NpcAI& npc = addNpc({.attack = 1, .skills = {{NormalAttack, 1}, {Active2, 2, 1, 9}, {Super, 3, 1, 3}}});
    int supersEnded = 0;
    battle.callbacks.npcSuperStopped = [&](BattleUnitProtocol*) { ++supersEnded; };
    start();
    run(10000);

    EXPECT_THAT(said("A0 casts"),
                ElementsAre("A0 casts 1 on B0", "A0 casts 2 on B0", "A0 casts 3 on B0", "A0 casts 2 on B0"));
    EXPECT_THAT(said("B0 casts"),
                ElementsAre("B0 casts 3 on A0", "B0 casts 2 on A0", "B0 casts 1 on A0", "B0 casts 3 on A0"));
    EXPECT_EQ(supersEnded, 2);
    // Four rounds are over and the fifth is next. The super cast in round 4 returns in 7, two
    // rounds later; skill 2, cast in round 2, returns in 2 + 9 = 11, six rounds later.
    EXPECT_EQ(npc.RoundsForSuper1(), 2);
    EXPECT_EQ(npc.RoundsForSkill2(), 6);
}

TEST_F(Units, EverybodyWaitsForTheOnEnterSkills)
{
    skill(1);
    auto& entrance = skill(2);
    entrance.firstPerformFactor = 255;
    entrance.effectDelay = 1000;
    addHero({.skills = {{Active1, 2}}});
    addNpc({.skills = {{NormalAttack, 1}}});
    start();

    // The NPC's round was due at 100 ms, but it is held back until the entrance is over, between
    // 1199 and 1209 ms.
    run(1199);
    EXPECT_TRUE(battle.IsEnterPhase());
    EXPECT_THAT(said("casts"), ElementsAre("A0 casts 2 on B0"));
    run(10);
    EXPECT_FALSE(battle.IsEnterPhase());
    EXPECT_THAT(said("B0 casts"), SizeIs(1));
}

TEST_F(Units, AFifthOfTheHpInOneHitInterrupts)
{
    // Exactly a fifth of the 10000 HP interrupts, and 1999 just misses it. Both moments lie
    // between the cast at 100 ms and the landing at 600 ms, so the shot can still be lost.
    for (const auto& [damage, when, interrupted] :
         {std::tuple{1999, 200, false}, {2000, 200, true}, {2000, 500, true}}) {
        clear();
        skill(1);
        addHero({.skills = {{NormalAttack, 1}}});
        addNpc({});
        start();
        battle.AddBattleAction({.actingUnit = &b(0), .target = &a(0), .hint = {.value = -damage}, .time = when});
        run(1000);
        EXPECT_EQ(said("A0 interrupted 0").size(), interrupted ? 1u : 0u) << damage << " at " << when;
        EXPECT_EQ(hp(b(0)) == 10000, interrupted) << "the shot is lost with the cast or the recovery";
    }
}

TEST_F(Units, TheBackRowUsesItsLinkedAttackAndAMissingOneDoesNothing)
{
    skill(2);
    for (const auto& [id, linked] : {std::pair{1, 2}, {3, 99}}) {
        auto& melee = skill(id);
        melee.performMode = 1;
        melee.linkedSkill = static_cast<std::uint16_t>(linked);
    }
    // The first three heroes get cells 1, 4 and 5: one in front, which uses its own melee skill,
    // and two in the back, which turn to the linked one.
    setLayout({1, 4, 5, 6, 2, 3});
    addHero({.skills = {{NormalAttack, 1}}});
    addHero({.skills = {{NormalAttack, 1}}});
    addHero({.skills = {{NormalAttack, 3}}});
    addHero({});
    addNpc({});
    start();
    run(1000);
    EXPECT_THAT(said("A"), testing::IsSupersetOf({"A0 casts 1 on B0", "A1 casts 2 on B0", "A2 casts 99 on B0"}));
    // Two losses from three casts: skill 99 has no record, so it is announced but does no harm.
    EXPECT_THAT(said("B0 hp"), SizeIs(2));
}

class Supers : public BattleFixture {
protected:
    Supers()
    {
        skill(1);
        // The long delay keeps a super going for about a second, which gives the tests time to act
        // while it is cast.
        skill(10).effectDelay = 1000;
        skill(20);
        for (int i = 0; i < 5; ++i)
            addHero({.skills = {{Super, 10}, {LeaderSuper, 20}}});
        addNpc({.skills = {{NormalAttack, 1}}});
        start();
        run(10);
    }

    // Sets the SP to exactly this amount before pressing. Seats 1 to 4 need 1000 for their super;
    // the leader in seat 0 also has a stronger one at 1500.
    void press(std::size_t seat, std::uint32_t points)
    {
        setSp(a(seat), points);
        a(seat).HandleUserPressEvent();
    }
};

TEST_F(Supers, CostTheirSpAndHoldTheFightWhileTheyAreCast)
{
    std::vector<std::string> shown;
    battle.callbacks.superRegionBegins = [&] { shown.push_back("begin"); };
    battle.callbacks.superRegionEnds = [&] { shown.push_back("end"); };
    battle.callbacks.unitJoinsSuperRegion = [&](AIProtocol* view) {
        shown.push_back(static_cast<RecordingView*>(view)->name);
    };

    press(1, 999);
    EXPECT_FALSE(battle.IsSuperRegionActive());
    // 1499 is one short of the leader's second super, so the ordinary one is cast and 1499 - 1000
    // = 499 is left.
    press(0, 1499);
    EXPECT_EQ(sp(a(0)), 499u);
    battle.EnterSuperRegion(a(0));
    run(500);
    press(1, 1000);
    battle.LeaveSuperRegion(a(0));
    EXPECT_TRUE(battle.IsSuperRegionActive()) << "only the last to enter closes it";
    // A1 pressed at 510 ms, and its delay of 1000 ms keeps the region open until about now. The
    // NPC, due since 100 ms, has still not acted.
    run(1000);
    EXPECT_THAT(said("casts"), ElementsAre("A0 casts 10 on B0", "A1 casts 10 on B0")) << "and the NPC stands still";
    EXPECT_THAT(shown, ElementsAre("begin", "A0", "A0", "A1", "B0")) << "a second entry is shown, not begun again";

    run(100);
    EXPECT_EQ(shown.back(), "end");
    EXPECT_THAT(said("B0 casts"), SizeIs(1));
}

TEST_F(Supers, AutoBattleWaitsForAFullBar)
{
    battle.EnableAutoBattle(true);
    // 1200 would pay for the ordinary super, but the leader saves up for 1500. A1 has nothing
    // dearer to wait for and casts at 1000.
    setSp(a(0), 1200);
    setSp(a(1), 1000);
    run(5);
    EXPECT_THAT(said("casts"), ElementsAre("A1 casts 10 on B0"));
    setSp(a(0), 1500);
    run(1100);
    EXPECT_THAT(said("A0 casts"), ElementsAre("A0 casts 20 on B0"));
}

TEST_F(Supers, ALeaderTransformsOnAGoodRoll)
{
    Hero& leader = unitAs<HeroAI>(&a(0))->hero();
    leader.SetWakeupLv(1);
    // At wake-up level 1 a roll of 14 is low enough, so skill 20 comes with a transformation and
    // not as a plain cast.
    setRolls({14});
    press(0, 1500);
    run(1);
    EXPECT_THAT(said("A0"), ElementsAre("A0 transforms 20 on B0"));
    EXPECT_TRUE(leader.GetSuperFormMode());
    kill(a(0));
    EXPECT_FALSE(leader.GetSuperFormMode());
}

TEST_F(Supers, NeverFreezeTheFight)
{
    press(4, 1000);
    EXPECT_FALSE(battle.IsSuperRegionActive()) << "from the bench";
    a(1).actor->SetNowHp(0);
    press(1, 1000);
    EXPECT_FALSE(battle.IsSuperRegionActive()) << "at 0 HP";

    // No time passes between the press and the death, so the super is still waiting to be cast. A
    // region opened by the press must close again, or the fight would stand still for good.
    press(2, 1000);
    kill(a(2));
    EXPECT_FALSE(battle.IsSuperRegionActive()) << "dead before the cast";

    press(3, 1000);
    battle.BeginManualSwitch();
    run(1);
    EXPECT_FALSE(battle.IsSuperRegionActive()) << "benched before the cast";
    EXPECT_THAT(said("casts 10"), IsEmpty());
}

// A slowed unit carries thousandths of a millisecond from step to step. The wait for its next round is rounded down,
// so a round that is due already lies behind it: the further, the more is carried at the slower pace.
TEST_F(Units, TheWaitForARoundIsRoundedDown)
{
    struct Case {
        int pace;     ///< Per mille of the normal speed.
        int interval; ///< Once the timers stand at 2903, 2901 or 2900 (with 0, 500 or 750 thousandths carried).
        int wait;
    };
    // After three steps at 250 per mille a timer has gained 0.75 ms and stands at 2900 with 750
    // carried: (100 - 0.75) / 0.25 = 397. With an interval of 1000 the round is overdue, the whole
    // milliseconds left count as 0 and only the carried part remains: -0.75 / 0.25 = -3.
    const Case cases[] = {
        {1000, 3000, 97}, {500, 3000, 197}, {250, 3000, 397}, {1000, 1000, 0}, {500, 1000, -1}, {250, 1000, -3},
    };
    for (const Case& c : cases) {
        clear();
        addTeams(1, 1);
        buff(1, BuffKind::Slow, c.pace, BuffTimeMode::Every1s, 9000);
        start();
        give(1, a(0), a(0));
        give(1, b(0), b(0));
        for (int step = 0; step < 3; ++step)
            battle.Update(1, false);

        for (FighterAI* unit : {&a(0), &b(0)}) {
            // Set only after the steps, so the timers stand at the same point for both intervals.
            unit->actor->SetAtkSpeed(static_cast<std::uint32_t>(c.interval));
            EXPECT_EQ(unit->TimeToNextChange(), c.wait)
                << c.pace << " over " << c.interval << (unit == &a(0) ? ", the hero" : ", the NPC");
        }
    }
}

TEST_F(Units, TheBenchRestsWhileTheFieldGathersSp)
{
    addTeams(5, 1);
    // Seat 1 fights and seat 4 is on the bench, with the same recovery values.
    for (const std::size_t seat : {1u, 4u}) {
        a(seat).actor->SetNowHp(100);
        a(seat).actor->SetRestHpRecover(50);
        a(seat).actor->SetRestSpRecover(20);
    }
    start();
    run(3200);
    // The fighter earned 100 SP in each of two rounds and no HP. The one on the bench rested
    // twice: 100 + 2 * 50 HP and 2 * 20 SP.
    EXPECT_EQ(std::pair(hp(a(1)), sp(a(1))), std::pair(100, 200u));
    EXPECT_EQ(std::pair(hp(a(4)), sp(a(4))), std::pair(200, 40u));
    EXPECT_THAT(said("1002"), ElementsAre("A4 gains 1002"));

    // Between waves the fighters get their recovery too, once: 100 + 50.
    battle.RecoverPlayer1HPSKP();
    EXPECT_EQ(hp(a(1)), 150);
}

TEST_F(Units, AHitIsCappedAndTheDeadStayDead)
{
    // A hero who joins with 0 HP is reported dead at once, before the fight starts.
    Hero& fallen = makeHero({});
    fallen.SetNowHp(0);
    addHero({.hp = 90000});
    enlist(fallen);
    addNpc({});
    EXPECT_THAT(trace.lines, ElementsAre("A1 is dead"));
    start();
    // The target has 90000 HP, so it is the cap of 25000 and not the HP left that limits the blow.
    // The negative blow after it would heal a living unit.
    EXPECT_EQ(strike(b(0), a(0), 70000), 25000);
    EXPECT_EQ(strike(a(0), a(1), -500), 0);
}

} // namespace
