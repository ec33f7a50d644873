/*
 * Checks buffs by playing out small battles whose results can be worked out by hand. A typical
 * test registers buff records, hands them out with give() or through a skill or a battle action,
 * moves the clock with run(), and then reads HP, SP, buff counts or the lines that the views wrote
 * to the trace. Record fields are set before the give() that relies on them, and loops over cases
 * call restart() and register their records again. Many values are thousandths, so 250 of a hit of
 * 400 is 100. Used charges are made countable by markCharges(), which leaves one Control buff
 * behind for each.
 */
#include "data/player/PlayerInfoMgr.h"
#include "tests/battle/BattleFixture.h"

namespace {

using enum BuffKind;
using enum BuffTimeMode;

// A0 and A1 against B0 and B1. Nobody attacks, and the first round comes after 100 ms.
class Buffs : public BattleFixture {
protected:
    // The battle is already running when a test body begins, so a test that wants other units or
    // skills calls clear() first and start() itself.
    Buffs() { restart(); }

    // Without this between two cases, lost HP, gained SP, running buffs and trace lines of one
    // case would count in the next.
    void restart()
    {
        clear();
        addTeams(2, 2);
        start();
    }

    // Also sees buffs made a moment ago: several tests read it straight after strike(), with no
    // run() between.
    int count(BattleUnitProtocol& unit, BuffKind kind)
    {
        return static_cast<int>(buffs.GetTblDeffBuffs(&unit, kind, false).size());
    }

    /// Gives buff 1 a consumer buff that only marks each charge used.
    void markCharges(TABLES::TBuffDataType& record)
    {
        // Takes ID 2 for itself, so a test that calls this must give its own buffs other IDs.
        buff(2, Control, 0);
        record.consumerBuff = 2;
    }
};

// Compares the value with and without ScalesWithLevel. At level 3 the base 2500 grows by 3 * 100
// to 2800, while Slow sinks to 2200. Kinds that take HP or stats away hold negative values.
// MaxHpShield holds HP, 2500 thousandths of 10000 being 25000. With scaling, CountHitsTaken holds
// the level itself and RecordDamage starts from 0.
TEST_F(Buffs, TakeTheirValueFromTheRecord)
{
    // Base 2500, 100 a level, level 3, on a unit of 10000 HP.
    const std::tuple<BuffKind, int, int> cases[] = {
        {Heal, 2500, 2800},          {Slow, 2500, 2200},          {LowerStats, -2500, -2800},
        {MaxHpDamage, -2500, -2800}, {FixedDamage, -2500, -2800}, {SpLowersStats, -2500, -2800},
        {Damage, -2500, -2800},      {MaxHpShield, 25000, 28000}, {CountHitsTaken, 2500, 3},
        {RecordDamage, 2500, 0},     {FakeDeathGuard, 250, 280},
    };
    for (const auto& [kind, flat, scaled] : cases) {
        restart();
        auto& record = buff(1, kind, 2500);
        record.valuePerLevel = 100;
        EXPECT_EQ(give(1, a(0), b(0), 0, 3)->value, flat) << static_cast<int>(kind);
        record.flags = record.ScalesWithLevel;
        // The scaled buff goes to B1, so the flat one on B0 cannot affect it.
        EXPECT_EQ(give(1, a(0), b(1), 0, 3)->value, scaled) << static_cast<int>(kind);
    }

    restart();
    // 35 tenths make 3 whole hits and the rest is dropped, while startValue keeps the 35.
    buff(1, FakeDeathGuard, 35);
    const TblDefBuff* guard = give(1, a(0), b(0));
    EXPECT_EQ(std::pair(guard->value, guard->startValue), std::pair(3, 35)) << "a guard counts tenths of a hit";
}

TEST_F(Buffs, GiveTheirNumbersToSkillTexts)
{
    PlayerInfoMgr model;
    // The query is passed a hero ID and no hero, so the hero has to be found through the current
    // model.
    model.makeCurrent();
    auto hero = std::make_unique<Hero>(&model);
    hero->SetID(7);
    hero->SetMaxHp(5000);
    ASSERT_TRUE(model.AddHero(std::move(hero)));
    buff(1, MaxHpShield, 200, Every1s, 8000);

    const auto details = [&](int heroId, int buffId) {
        std::pair numbers{-1, -1};
        buffs.QueryTblDefBuffDetails(heroId, buffId, 1, numbers.first, numbers.second);
        return numbers;
    };
    // 200 thousandths of 5000 HP are 1000. For an unknown hero the value is 0 but the duration
    // still comes through. Buff 0 writes neither number, which the -1 set by details() brings to
    // light.
    EXPECT_EQ(details(7, 1), std::pair(1000, 8000));
    EXPECT_EQ(details(8, 1), std::pair(0, 8000)) << "a hero that is not owned";
    EXPECT_EQ(details(7, 0), std::pair(-1, -1));
}

// Three bases occur. Heal, Damage and FixedDamage use the value as it is, the MaxHp kinds take
// thousandths of 10000 HP (30 gives 300), and the others take thousandths of the hit that brought
// them (250 of 400 gives 100). Poison of 1 would come to 0.4 and FixedDamage of 0 to nothing, yet
// both still cost 1 HP.
TEST_F(Buffs, ChangeHpOnTheirTick)
{
    // Brought by a hit of 400, on a unit at 5000 of 10000 HP.
    const std::tuple<BuffKind, int, int> cases[] = {
        {Heal, 70, 70},          {Damage, 70, -70},       {Poison, 250, -100},
        {Poison, 1, -1},         {Regenerate, -500, 200}, {Echo, 500, -200},
        {MaxHpDamage, 30, -300}, {MaxHpHeal, 30, 300},    {HealFromDamage, 250, 100},
        {FixedDamage, 70, -70},  {FixedDamage, 0, -1},
    };
    for (const auto& [kind, value, change] : cases) {
        restart();
        // At half HP neither a heal nor a loss runs into a limit.
        b(0).actor->SetNowHp(5000);
        buff(1, kind, value, Once);
        give(1, a(0), b(0), 400);
        run(50);
        EXPECT_EQ(hp(b(0)) - 5000, change) << static_cast<int>(kind);
        // A buff in mode Once is gone after its single tick.
        EXPECT_EQ(b(0).GetTotalBuffCount(), 0);
    }
}

// Each tick costs 1 HP, so the HP lost is the number of ticks. A duration is either a time or a
// count: Every3s with 7500 ms ticks at 3 and 6 s, while PerRound with 2 ticks in two rounds. The
// pulse modes treat the sides differently: Pulse3s ticks twice on a hero but 7 times, once a
// second, on an NPC.
TEST_F(Buffs, TickByTheirTimeMode)
{
    struct Case {
        BuffTimeMode mode;
        int duration, heroTicks, npcTicks;
    };
    const Case cases[] = {
        {Once, 0, 1, 1},          {PerRound, 2, 2, 2},   {Every1s, 3500, 3, 3}, {Every3s, 7500, 2, 2},
        {Every5s, 7500, 1, 1},    {Every7s, 7500, 1, 1}, {Permanent, 9, 0, 0},  {OnEnter, 4, 4, 4},
        {AtEnd, 2500, 1, 1},      {Pulse3s, 7500, 2, 7}, {Pulse5s, 7500, 1, 7}, {Pulse7s, 7500, 1, 7},
        {PulseEachStep, 2, 2, 0},
    };
    for (const Case& c : cases) {
        restart();
        buff(1, Damage, 1, c.mode, c.duration);
        give(1, b(0), a(0));
        give(1, a(0), b(0));
        // Longer than the longest duration of 7500 ms, so a tick too many would show.
        run(9000);
        EXPECT_EQ(10000 - hp(a(0)), c.heroTicks) << static_cast<int>(c.mode);
        EXPECT_EQ(10000 - hp(b(0)), c.npcTicks) << static_cast<int>(c.mode);
    }
}

// The three hits follow each other on the same buff, so a shield carries its rest over. Shield 500
// stops 400, then 100 of the next 400, which leaves 300, and nothing of the third. A parameter of
// 1 limits a shield to physical hits and 2 to magical ones. Harden turns the matching kind of hit
// into 1 and, when it has a parameter, the other kind into 0.
TEST_F(Buffs, ChangeTheHitsOnTheirUnit)
{
    // Hits of 400 on B0. The caster is A0: 10000 HP of which 2000 are lost, 1000 attack, 190 defence.
    struct Case {
        BuffKind kind;
        int value;
        std::uint8_t parameter;
        int physical, magical, fromOthers;
    };
    // Bonus kinds add thousandths of a figure of the caster, and only to the caster's own hits: 10
    // of 2000 lost HP add 20, 200 of 190 defence add 38. MaxHpShield 90 is worth 900, so the third
    // hit passes 300. CoinShield has 100 left for the third hit and still stops it whole.
    // ReduceDamage above 1000 leaves the hit as it was.
    const Case cases[] = {
        {Shield, 500, 0, 0, 300, 400},
        {Shield, 500, 2, 400, 0, 400},
        {MaxHpShield, 90, 0, 0, 0, 300},
        {Execute, 2000, 0, 120, 120, 400},
        {CoinShield, 500, 1, 0, 400, 0},
        {CrystalShield, 9, 0, 0, 0, 0},
        {Harden, 0, 0, 1, 1, 1},
        {Harden, 0, 1, 1, 0, 1},
        {Harden, 0, 2, 0, 1, 0},
        {Immunity, 0, 0, 0, 0, 0},
        {Immunity, 0, 1, 0, 400, 0},
        {ScaleDamage, 1500, 0, 600, 600, 400},
        {BonusByMaxHp, 10, 0, 500, 500, 400},
        {BonusByLostHp, 10, 0, 420, 420, 400},
        {BonusByPhysicalDef, 100, 0, 419, 419, 400},
        {BonusByMagicDef, 200, 0, 438, 438, 400},
        {BonusByStat, 50, 0, 450, 450, 400},
        {ReduceDamage, 250, 2, 400, 300, 400},
        {ReduceDamage, 1200, 0, 400, 400, 400},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(fmt::format("kind {} with {}", static_cast<int>(c.kind), c.parameter));
        restart();
        // Gives A0 the 2000 lost HP that BonusByLostHp reads.
        a(0).actor->SetNowHp(8000);
        auto& record = buff(1, c.kind, c.value);
        record.parameter = c.parameter;
        record.firstProperty = Prop::MagicAtk;
        give(1, a(0), b(0));
        EXPECT_EQ(strike(a(0), b(0), 400), c.physical);
        EXPECT_EQ(strike(a(0), b(0), 400, DamageKind::Magic), c.magical);
        EXPECT_EQ(strike(a(1), b(0), 400), c.fromOthers);
    }
}

// The shield on A0 goes from 300 to 100, and the hit is still shown, with an HP change of 0. The
// coin shield of 500 stops all 800 but drops no more than its 500.
TEST_F(Buffs, ShowWhatTheyAbsorb)
{
    buff(1, Shield, 300);
    buff(2, CoinShield, 500);
    buff(3, Execute, 2000);
    give(1, b(0), a(0));
    give(2, b(0), b(0));
    give(3, a(0), b(1));
    strike(b(0), a(0), 200);
    strike(a(0), b(0), 800);
    EXPECT_THAT(trace.lines, ElementsAre("A0 shield 100", "A0 hp 0", "A0 hit by buff 1", "B0 drops 2:500",
                                         "B0 shield 0", "B0 hit by buff 2"));
    // A used-up shield is not removed by the strike itself but on the next step of the clock.
    run(1);
    EXPECT_THAT(said("loses"), ElementsAre("B0 loses 2"));

    // Execute lets 30% through on a healthy unit, as in the 120 of 400 above. At 3000 of 10000 HP
    // its own 2000 thousandths apply and double the hit.
    b(1).actor->SetNowHp(3000);
    EXPECT_EQ(strike(a(0), b(1), 100), 200) << "the weak take the buff's own share";
}

// Buffs are built by hand here and added straight to the unit, without the manager. Both views
// report the buff, but only the fighter has its bar set.
TEST_F(Buffs, FillTheShieldBarOfFightersButNotOfEmptySeats)
{
    buff(1, Shield, 300);
    RecordingView seatView("S", trace);
    DummyAI seat;
    seat.view = &seatView;
    // The element type is spelled out because the two pointers differ in type.
    for (BattleUnitProtocol* taker : std::initializer_list<BattleUnitProtocol*>{&a(0), &seat}) {
        TblDefBuff shield;
        ASSERT_TRUE(shield.initWithData(1, &b(0), taker, 1, {}, 0, 0));
        shield.addToEffectTaker();
    }
    EXPECT_THAT(static_cast<RecordingView*>(a(0).view)->shieldsSet, ElementsAre(std::pair{300, 300}));
    EXPECT_THAT(seatView.shieldsSet, IsEmpty());
    EXPECT_THAT(said("gains"), ElementsAre("A0 gains 1", "S gains 1"));
}

// Each charge used leaves one Control buff on B0. OnHitTaken counts three hits and not the one
// that kills, or two when limited to physical ones. DamageReward pays for each full 2500, so the
// 3000 of magic pay once, and a value of 0 pays nothing instead of dividing by it.
TEST_F(Buffs, UseChargesOnTheHitsThatTheyWatch)
{
    // B0 takes 3000, then 3000 critical and magical, 3000 from another unit, a dodge, and 3000 that kill it.
    const std::tuple<BuffKind, int, std::uint8_t, int> cases[] = {
        {OnCritTaken, 0, 0, 1},     {OnKilled, 0, 0, 1},        {OnHitTaken, 0, 0, 3},     {OnHitTaken, 0, 1, 2},
        {OnLethalHit, 0, 0, 0},     {OnDodge, 0, 0, 1},         {CountHitsTaken, 3, 0, 1}, {CountHitsTaken, 3, 3, 0},
        {DamageReward, 2500, 0, 4}, {DamageReward, 2500, 2, 1}, {DamageReward, 0, 0, 0},
    };
    for (const auto& [kind, value, parameter, used] : cases) {
        restart();
        auto& record = buff(1, kind, value, PerRound, 9);
        record.parameter = parameter;
        markCharges(record);
        give(1, a(0), b(0));
        strike(a(0), b(0), 3000);
        strike(a(0), b(0), 3000, DamageKind::Magic, true);
        strike(a(1), b(0), 3000);
        // The dodge is reported directly, since strike() lands its hits.
        b(0).AttackDodged({-3000, DamageKind::Physical, &a(0)}, false);
        strike(a(0), b(0), 3000);
        EXPECT_EQ(count(b(0), Control), used) << static_cast<int>(kind) << " with " << int{parameter};
    }
}

// For a buff in mode PerRound the duration of 3 is its number of charges. Asking for 5 stops at 0
// and must not go below, or the buff would never count as empty.
TEST_F(Buffs, SpendNoMoreChargesThanTheyHold)
{
    auto& record = buff(1, OnHitTaken, 0, PerRound, 3);
    markCharges(record);
    TblDefBuff* watch = give(1, a(0), b(0));
    ASSERT_NE(watch, nullptr);
    watch->consume(5, {});
    EXPECT_EQ(watch->charges, 0);
    EXPECT_EQ(count(b(0), Control), 1) << "the last charges still make their consumer, once";
    watch->consume(1, {});
    EXPECT_EQ(count(b(0), Control), 1) << "an empty buff makes none";
}

TEST_F(Buffs, UseChargesOnOtherOccasions)
{
    markCharges(buff(1, OnLethalHit, 0, OnEnter, 9));
    give(1, a(0), b(0));
    // One hit larger than the whole 10000 HP uses a charge, unlike the hits of 3000 in the test
    // before.
    strike(a(0), b(0), 20000);
    EXPECT_EQ(count(b(0), Control), 1);

    markCharges(buff(1, CountHitsDealt, 2, OnEnter, 9));
    give(1, a(0), a(0));
    // With a value of 2, the second and fourth hits use a charge and the fifth is left over.
    for (int i = 0; i < 5; ++i)
        strike(a(0), b(1), 1);
    EXPECT_EQ(count(a(0), Control), 2);

    restart();
    markCharges(buff(1, OnLowHp, 300, OnEnter, 9));
    markCharges(buff(3, SpTrigger, 0, OnEnter, 9));
    give(1, a(0), b(0));
    give(1, a(0), b(1));
    give(3, a(0), a(0));
    // Exactly 300 thousandths of 10000, so the limit itself counts as low.
    b(0).actor->SetNowHp(3000);
    // A unit without max HP has no share to compare, and must neither trigger the buff nor cause a
    // division by zero.
    b(1).actor->SetMaxHp(0);
    run(200);
    EXPECT_EQ(count(b(0), Control), 1) << "and no more while that one lasts";
    EXPECT_EQ(count(b(1), Control), 0);
    EXPECT_EQ(std::pair(count(a(0), Control), sp(a(0))), std::pair(1, 0u));
}

TEST_F(Buffs, ChangePropertiesAndSpWhileTheyLast)
{
    auto& might = buff(1, RaiseStats, 40, Every1s, 500);
    might.firstProperty = Prop::PhysicAtk;
    might.secondProperty = Prop::MagicAtk;
    buff(2, SpLowersStats, 500).firstProperty = Prop::PhysicDef;
    buff(3, GainSp, 300, Once);
    buff(4, DrainSp, 120, Once);
    // Buff 1 is given twice and adds up: 1000 + 2 * 40 = 1080 on each attack, 2160 together. The
    // SP are 100 from the round at 100 ms, plus 300, minus 120.
    for (const int id : {1, 1, 3, 4})
        give(id, a(0), a(0));
    give(2, a(0), b(0));
    run(200);
    EXPECT_EQ(a(0).actor->GetPhysicAtk() + a(0).actor->GetMagicAtk(), 2160);
    EXPECT_EQ(sp(a(0)), 280u);
    EXPECT_EQ(b(0).actor->GetPhysicDef(), 140);
    // 600 ms have passed by now and the 500 ms of buff 1 are over, so the attack must be back at
    // its old value.
    run(400);
    EXPECT_EQ(a(0).actor->GetPhysicAtk(), 1000);
}

// A round comes each 3000 ms on the timer, so at normal pace 2900 + 6000 = 8900 holds two. Haste
// of 1400 alone would reach 2900 + 8400 = 11300, three rounds; the fourth shows that both buffs
// count.
TEST_F(Buffs, SetThePaceOfRounds)
{
    // The timers start at 2900 and are run for 6 s; each round gives 100 SP.
    const std::tuple<BuffKind, int, int, unsigned> cases[] = {
        {Haste, 1000, 1000, 2}, {Haste, 1200, 1400, 4}, {Slow, 600, 500, 1}, {Stun, 0, 0, 0}, {KnockDown, 0, 0, 0},
    };
    for (const auto& [kind, first, second, rounds] : cases) {
        restart();
        buff(1, kind, first, Every1s, 9000);
        buff(2, kind, second, Every1s, 9000);
        give(1, a(0), a(0));
        give(2, a(0), a(0));
        run(6000);
        EXPECT_EQ(sp(a(0)), rounds * 100) << static_cast<int>(kind) << " at " << first;
    }
}

// B0 has a Super skill to cast but is silenced, so it falls back on its normal attack. Heals are
// strikes of a negative amount: HealBlock makes them 0, and HealReverse turns 50 healed into 50
// lost.
TEST_F(Buffs, InterruptSilenceAndTurnHeals)
{
    // Drops the teams that the constructor made, whose units never attack.
    clear();
    skill(1);
    skill(2);
    addHero({.skills = {{NormalAttack, 1}}});
    addNpc({.skills = {{NormalAttack, 1}, {Super, 2, 1, 1}}});
    addNpc({});
    start();
    buff(1, KnockDown, 0, Every1s, 100);
    buff(2, Silence, 0);
    buff(3, HealBlock, 0);
    buff(4, HealReverse, 0);
    buff(5, ControlImmunity, 0);

    give(2, a(0), b(0));
    run(200);
    give(1, b(0), a(0));
    run(1);
    EXPECT_THAT(said("B0 casts"), ElementsAre("B0 casts 1 on A0"));
    EXPECT_THAT(said("interrupted"), ElementsAre("A0 interrupted 2"));

    give(3, a(0), b(0));
    give(4, a(0), b(1));
    // Low HP leaves room for the heal, so that the 0 comes from the buff and not from a full bar.
    b(0).actor->SetNowHp(100);
    EXPECT_EQ(strike(b(0), b(0), -50), 0);
    EXPECT_EQ(strike(b(0), b(1), -50), 50);

    give(5, b(1), b(1));
    give(1, a(0), b(1));
    EXPECT_FALSE(b(1).IsDisabled());
}

// LifeSteal returns half of the hit of 400 to A0, 100 + 200 = 300, at the rate that its 250 gives.
// GiverStrike deals 500 thousandths of what A0's own attack would do: level 15 against 10 makes
// that 840, so 420.
TEST_F(Buffs, DrawOnTheGiver)
{
    clear();
    skill(1);
    addHero({.level = 15, .skills = {{NormalAttack, 1}}}).actor->SetSuckHpVal(250);
    addNpc({});
    start();
    a(0).actor->SetNowHp(100);
    buff(1, LifeSteal, 0, Once);
    buff(2, GiverStrike, 500, Once);
    buff(3, DropBlueCrystal, 0, Once);
    for (const int id : {1, 2, 3})
        give(id, a(0), b(0), 400);
    run(5);
    EXPECT_EQ(hp(a(0)), 300);
    EXPECT_EQ(hp(b(0)), 10000 - 420);
    EXPECT_THAT(said("drops"), ElementsAre("B0 drops 6:1"));
}

// Control stacks up to three buffs, while the record with replaces set stays at one, and the
// newcomer has the 5 stacks of the buff before it. Dispel then removes all three of display class
// 2 and leaves the one of class 4.
TEST_F(Buffs, StackOrReplaceAndCanBeDispelled)
{
    buff(1, Control, 0).displayClass = 2;
    auto& single = buff(2, Silence, 0);
    single.replaces = 1;
    single.displayClass = 4;
    buff(3, Dispel, 0, Once).parameter = 1;

    give(2, a(0), b(0))->stacks = 5;
    for (const int id : {1, 1, 1})
        give(id, a(0), b(0));
    EXPECT_EQ(give(2, a(0), b(0))->stacks, 5);
    run(1);
    EXPECT_EQ(std::pair(count(b(0), Control), count(b(0), Silence)), std::pair(3, 1));
    EXPECT_THAT(b(0).GetShownBuffs(2), SizeIs(2));

    give(3, a(0), b(0));
    run(1);
    EXPECT_EQ(std::pair(count(b(0), Control), count(b(0), Silence)), std::pair(0, 1));
}

TEST_F(Buffs, AreGrantedByTheirTrigger)
{
    // Who has the buff, or resisted it: while the action flies, and after a hit, a critical hit, a kill and a miss.
    const std::pair<std::uint8_t, const char*> cases[] = {
        {0, "BBBBr"}, {1, "-BBBr"}, {2, "--B-r"}, {3, "-AAAr"}, {4, "---Ar"}, {5, "--A-r"}, {6, "AAAAr"}, {7, "----r"},
    };
    for (const auto& [trigger, expected] : cases) {
        std::string got;
        for (int occasion = 0; occasion < 5; ++occasion) {
            restart();
            buff(1, Control, 0).trigger = trigger;
            // Occasion 0 is still on its way when run(50) ends, as it needs 999 ms; the others
            // land after 10. The damage of 20000 is what makes occasion 3 a kill.
            battle.AddBattleAction({.actingUnit = &a(0),
                                    .target = &b(0),
                                    .hint = {.value = occasion == 3 ? -20000 : -10},
                                    .time = occasion == 0 ? 999 : 10,
                                    .buffIds = {1},
                                    .hit = occasion != 4,
                                    .showCritical = occasion == 2});
            run(50);
            // B0 is looked at before A0, and the resist line counts only if neither has the buff.
            // This relies on restart() having emptied the trace.
            got += count(b(0), Control) ? 'B' : count(a(0), Control) ? 'A' : said("resists").empty() ? '-' : 'r';
        }
        EXPECT_EQ(got, expected) << int{trigger};
    }
}

TEST_F(Buffs, ThatRollTheirOwnHitCanBeResistedByAnEnemyThatWasHit)
{
    // The action's skill is one that the giver lacks, so its own roll can only fail.
    for (const bool enemy : {true, false}) {
        restart();
        buff(1, Control, 0).rollsHit = 1;
        BattleUnitProtocol& target = enemy ? b(0) : a(1);
        battle.AddBattleAction(
            {.actingUnit = &a(0), .target = &target, .hint = {.value = -10}, .time = 10, .buffIds = {1}});
        run(50);
        EXPECT_EQ(count(target, Control), enemy ? 0 : 1) << (enemy ? "the roll fails" : "no roll within one's team");
        EXPECT_THAT(said("resists"), SizeIs(enemy ? 1 : 0));
    }
}

// When a buff with an extendedBuff ends, the next one starts, and PassesValueOn replaces its value
// of 1. The shield stopped 120, so the heal is 120. The recorder keeps 500 thousandths of 600, and
// buff 4 takes 300 from both B0 and B1.
TEST_F(Buffs, LeaveFollowUps)
{
    buff(1, Shield, 500, Every1s, 100).extendedBuff = 3;
    auto& recorder = buff(2, RecordDamage, 500, Every1s, 100);
    // Makes the recorder start from 0; otherwise its own 500 would be part of the sum.
    recorder.flags = recorder.ScalesWithLevel;
    recorder.extendedBuff = 4;
    buff(3, Heal, 1, Once).flags = TABLES::TBuffDataType::PassesValueOn;
    auto& revenge = buff(4, Damage, 1, Once);
    revenge.flags = revenge.PassesValueOn;
    revenge.side = 2;
    revenge.targetRange = 4;

    a(0).actor->SetNowHp(1000);
    give(1, a(0), a(0));
    give(2, a(1), a(1));
    strike(b(0), a(0), 120);
    strike(b(0), a(1), 600);
    run(200);
    EXPECT_EQ(hp(a(0)), 1120) << "what the shield took";
    EXPECT_EQ(std::pair(hp(b(0)), hp(b(1))), std::pair(9700, 9700)) << "half of what was recorded";
}

// Buff 1 spends its only charge on the hit but stays while the child on A1 lasts, and both are
// gone at 400 ms.
TEST_F(Buffs, KeepTheirParentUntilTheyEndAndMayTakeItAlong)
{
    buff(1, OnHitTaken, 0, OnEnter, 1).consumerBuff = 2;
    buff(2, Control, 0, Every1s, 300).side = 4;
    give(1, b(0), b(0));
    strike(a(1), b(0), 10);
    run(200);
    EXPECT_EQ(std::pair(count(b(0), OnHitTaken), count(a(1), Control)), std::pair(1, 1));
    run(200);
    EXPECT_EQ(b(0).GetTotalBuffCount(), 0);

    buff(1, OnHitTaken, 0, OnEnter, 9).consumerBuff = 2;
    tables.add<TABLES::BuffData>(2).flags = TABLES::TBuffDataType::EndsItsFamily;
    give(1, b(0), b(0));
    strike(a(1), b(0), 10);
    run(200);
    strike(a(0), b(0), 10);
    // At 310 ms the child on A1 has run out its 300 ms. It ends its parent, which still has
    // charges, and with it the child on A0 that had most of its time left.
    run(110);
    EXPECT_EQ(b(0).GetTotalBuffCount() + a(0).GetTotalBuffCount(), 0);
}

TEST_F(Buffs, NeverStopTheClock)
{
    // The first outstays its time for its children's sake; the second makes a copy of itself whenever it is visited.
    markCharges(buff(1, Heal, 0, Every1s, 3));
    buff(3, Damage, 1, Once).consumerBuff = 3;
    give(1, a(0), a(0));
    run(100);
    EXPECT_EQ(count(a(0), Heal), 1);
    give(3, a(0), b(0));
    run(100);
    // One step is 1 ms, and each step one copy deals 1 damage and leaves the next: 100 steps, 100
    // HP.
    EXPECT_EQ(hp(b(0)), 9900) << "a buff made during a walk waits for the next";
}

// The hero returns with 250 thousandths of 10000 HP. The trigger has one charge, so the second
// kill is final.
TEST_F(Buffs, ReviveTheirUnit)
{
    buff(1, ReviveTrigger, 40, OnEnter, 1).consumerBuff = 2;
    buff(2, Revive, 250, Every1s, 500);
    give(1, a(0), a(0));
    give(1, b(0), b(0));
    kill(a(0));
    kill(b(0));
    run(3400);
    EXPECT_TRUE(a(0).IsInvulnerable() && b(0).IsInvulnerable());
    run(200);
    EXPECT_FALSE(a(0).IsInvulnerable() || b(0).IsInvulnerable());
    EXPECT_EQ(std::pair(hp(a(0)), hp(b(0))), std::pair(2500, 10000)) << "an NPC always gets up whole";
    kill(a(0));
    EXPECT_TRUE(a(0).IsDead());
}

// The win comes before A1 could get up, so it is paid at once: here the value counts in percent,
// 40 of 10000.
TEST_F(Buffs, PayTheRevivalThatTheFightsEndCutShort)
{
    buff(1, ReviveTrigger, 40, OnEnter, 1);
    give(1, a(1), a(1));
    kill(b(0));
    a(1).actor->SetNowHp(0);
    kill(b(1));
    EXPECT_EQ(result, Result::Win);
    EXPECT_EQ(hp(a(1)), 4000);
}

// A0 and B0 take three blows and break their guards, so they stay dead. A1 and B1 take two,
// outlast the 1000 ms and get up with full HP.
TEST_F(Buffs, GuardAFakeDeathUntilTheyBreakOrOutlastIt)
{
    buff(1, FakeDeathTrigger, 0, OnEnter, 1).consumerBuff = 2;
    buff(2, FakeDeathGuard, 20, Every1s, 1000); // 2 hits, and 1 for the trigger's charge
    for (FighterAI* unit : {&a(0), &a(1), &b(0), &b(1)}) {
        give(1, *unit, *unit);
        kill(*unit);
    }
    run(10);
    EXPECT_EQ(names(a(0).enemies()), "B0 B1") << "they can still be hit";
    for (int blow = 0; blow < 3; ++blow) {
        for (FighterAI* unit : {&a(0), &b(0)})
            strike(*unit, *unit, 10);
        if (blow < 2)
            for (FighterAI* unit : {&a(1), &b(1)})
                strike(*unit, *unit, 10);
    }
    run(4500);
    EXPECT_TRUE(a(0).IsDead() && b(0).IsDead());
    EXPECT_TRUE(a(1).IsReady() && b(1).IsReady());
    EXPECT_EQ(std::pair(hp(a(1)), hp(b(1))), std::pair(10000, 10000));
}

// The totem belongs to the ground, and units gain or lose its buff as they move. Of 300, the first
// hit takes 100 and B1's first hit 150; the last 50 leave 100 of the next 150.
TEST_F(Buffs, OnATotemFollowWhoStandsOnItsCells)
{
    auto& ward = buff(1, Shield, 300, Every1s, 2000);
    ward.sceneBuff = 1;
    ward.side = 2;
    ward.targetRange = 2;
    give(1, a(0), b(0));
    run(1);
    EXPECT_THAT(said("gains"), ElementsAre("right ground gains 1 on 135", "B0 gains 1"));

    strike(a(0), b(0), 100);
    std::swap(b(0).cell, b(1).cell);
    run(5);
    EXPECT_EQ(count(b(0), Shield), 0);
    EXPECT_EQ(strike(a(0), b(1), 150), 0);
    EXPECT_EQ(strike(a(0), b(1), 150), 100) << "the members share one value";
    run(5);
    EXPECT_THAT(said("ground loses"), SizeIs(1));
    EXPECT_EQ(buffs.GetTotalTblDeffBuffs(&a(0), true), 0);
}

// Units on the centre cell give the ground no cell to name, hence the empty end of the line, but
// they still get the buff.
TEST_F(Buffs, OnATotemCopeWithOddCells)
{
    auto& mark = buff(1, Control, 0);
    mark.sceneBuff = 1;
    b(0).cell = b(1).cell = ECampGrid::Centre;
    give(1, a(0), b(0));
    run(100);
    EXPECT_THAT(said("ground"), ElementsAre("right ground gains 1 on "));
    EXPECT_EQ(std::pair(count(b(0), Control), count(b(1), Control)), std::pair(1, 1));

    mark.flags = mark.NeedsAnOwner;
    give(1, a(0), b(0));
    run(5);
    EXPECT_THAT(said("ground loses"), SizeIs(1));
}

TEST_F(Buffs, OnATotemThatNeedsAnOwnerEndWhenItsOwnerLeavesEvenWithNobodyToTend)
{
    auto& mark = buff(1, Control, 0);
    mark.sceneBuff = 1;
    mark.flags = mark.NeedsAnOwner;
    buff(2, Untargetable, 0);
    give(1, a(0), b(0)); // A0 holds the totem, on B0's cell
    run(5);
    // Untargetable units drop out of A0's list of enemies, so the totem has nobody to look after.
    // Its owner must be checked all the same.
    give(2, b(0), b(0));
    give(2, b(1), b(1));
    run(5);
    ASSERT_THAT(a(0).enemies(), IsEmpty()) << "nobody stands where the totem could reach";

    a(0).cell = ECampGrid::Centre;
    run(5);
    EXPECT_THAT(said("ground loses"), SizeIs(1));
}

// Both of A0's skills are of class 150, and just the buff of the later one, 12, is granted on
// entering. The hit of 10 uses one of its 3 charges.
TEST_F(Buffs, FromEnteringCarryTheirChargesToTheNextWave)
{
    clear();
    const auto grant = [&](int id, int buffId) {
        auto& record = skill(id);
        record.damageKind = 9;
        record.skillClass = 150;
        record.buffs[0].id = static_cast<std::uint16_t>(buffId);
    };
    grant(1, 11);
    grant(2, 12);
    skill(3).buffs[0].id = 13;
    buff(11, Control, 0, OnEnter, 3);
    buff(12, Immunity, 0, OnEnter, 3);
    auto& aura = buff(13, Silence, 0);
    aura.side = 1;
    aura.targetRange = 4;

    addHero({.skills = {{Talent, 1}, {RuneGroup, 2}}});
    addNpc({.skills = {{Super, 3}}});
    addNpc({});
    start();
    run(1);
    EXPECT_THAT(said("gains"), ElementsAre("B0 gains 13", "B1 gains 13", "A0 gains 12"));
    strike(b(0), a(0), 10);
    kill(b(0));
    kill(b(1));
    ASSERT_EQ(result, Result::Win);

    battle.PrepareForNextWave(true);
    addNpc({});
    start(Kind::Stage, false);
    // Being 2, and not 3, shows that the buff was carried over and not granted afresh.
    EXPECT_EQ(buffs.GetTblDeffBuffs(&a(0), Immunity, false).at(0)->charges, 2);
}

} // namespace
