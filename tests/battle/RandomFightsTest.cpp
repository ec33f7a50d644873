// Fights between random teams with random skills and buffs, and a player who presses at random.
#include "engine/base/Random.h"
#include "tests/battle/BattleFixture.h"

#include <cstdlib>
#include <fstream>

namespace {

// Plays whole battles in which the tables, the teams and the player's presses all come from dice_.
// fight() draws them in a fixed order from one seed, so a failing seed can be played again alone.
// A draw added or moved anywhere shifts the later draws, and every seed then stands for another
// fight.
class RandomFights : public BattleFixture, public testing::WithParamInterface<int> {
protected:
    static constexpr int kSkills = 24;
    static constexpr int kBuffs = 30;
    static constexpr int kTimeLimit = 15000;

    // Rolled when the fixture is built, before fight() first seeds the dice, so these rolls do not
    // depend on a fight's seed. Each lies from 0 to 9999.
    RandomFights()
    {
        std::vector<int> rolls(50000);
        for (int& roll : rolls)
            roll = dice_.below(10000);
        setRolls(rolls, rolls.size());
    }

    void fight(int seed)
    {
        clear();
        // Two generators start from the same seed: dice_ for what this test chooses, and the
        // battle's own for what happens in the fight. If either kept its old state, a fight would
        // depend on the one before it.
        dice_.seed(static_cast<std::uint32_t>(seed));
        BattleRandSeed(1, seed);
        for (int id = 1; id <= kBuffs; ++id)
            rollBuff(id);
        for (int id = 1; id <= kSkills; ++id)
            rollSkill(id);
        // The cells are drawn independently, so two seats may get the same one, and the fourth may
        // also be 0 or 8, outside the 1 to 7 of the others.
        setLayout({byte(1, 7), byte(1, 7), byte(1, 7), byte(0, 8), byte(1, 7), byte(1, 7)});

        const auto kind = static_cast<Kind>(between(0, 2));
        for (int seats = between(1, 7); seats > 0; --seats) {
            if (oneIn(8))
                battle.AddTeamPlayer1Member(DummyAI::CreateDummyAI());
            else
                rollProperties(addHero(rollSpec()));
        }
        battle.EnableAutoBattle(oneIn(2));
        playWave(kind, true);
        // Only a win leads to a second wave, against a newly rolled enemy team; the survivors go
        // on with the tables of the first. After a loss the result stays as it is.
        if (result == Result::Win) {
            battle.PrepareForNextWave(true);
            playWave(kind, false);
        }
    }

private:
    // Both ends are included: between(0, 2) asks for below(3). The low end must not exceed the
    // high one, or below() gets a count of zero or less.
    int between(int low, int high) { return low + dice_.below(high - low + 1); }
    bool oneIn(int count) { return dice_.below(count) == 0; }
    std::uint8_t byte(int low, int high) { return static_cast<std::uint8_t>(between(low, high)); }
    std::uint16_t word(int low, int high) { return static_cast<std::uint16_t>(between(low, high)); }
    std::uint8_t range() { return oneIn(6) ? byte(23, 24) : byte(0, 9); }

    void rollBuff(int id)
    {
        const auto kind = BuffKind{oneIn(8) ? byte(18, 20) : byte(0, 68)};
        const int value = oneIn(40) ? dice_.next() - dice_.next() : between(-100, 1500);
        const auto mode = BuffTimeMode{byte(0, 14)};
        const bool timed = isCountdown(mode) || isPulse(mode);
        // Four in five timed buffs last up to 5000; the rest share the range of the untimed ones,
        // -1 to 4, so that buffs with hardly any or no duration occur in every mode.
        auto& record = buff(id, kind, value, mode, timed && !oneIn(5) ? between(0, 5000) : between(-1, 4));
        record.displayClass = byte(0, 5);
        record.trigger = oneIn(2) ? byte(0, 1) : byte(0, 7);
        record.sceneBuff = oneIn(8);
        record.rollsHit = oneIn(3);
        record.side = oneIn(2) ? 3 : byte(0, 4);
        record.targetRange = range();
        record.targetRule = byte(0, 11);
        record.flags = byte(0, 15);
        record.valuePerLevel = word(0, 50);
        record.parameter = byte(0, 3);
        record.firstProperty = byte(0, 29);
        record.secondProperty = byte(0, 29);
        record.replaces = oneIn(2);
        record.endsOnDeath = oneIn(2);
        // Follow-ups lead only to lower ids, and no buff breeds in every step: a table that did would never rest.
        record.extendedBuff = oneIn(3) ? word(0, id - 1) : 0;
        // A timed buff of 5 or more gets no consumer buff here. For the others the id is at most
        // half their own: buff 7 leads to 0 to 3, and buff 1 only to 0, which is none. As ids fall
        // along every chain, each chain ends.
        if (!timed || record.duration < 5)
            record.consumerBuff =
                oneIn(2) && mode != BuffTimeMode::Permanent && !record.sceneBuff ? word(0, id / 2) : 0;
    }

    void rollSkill(int id)
    {
        auto& record = skill(id);
        record.damageKind = oneIn(2) ? byte(1, 2) : byte(0, 9);
        record.skillClass = oneIn(2) ? word(199, 202) : word(300, 306);
        record.targetCamp = oneIn(4) ? byte(0, 1) : 2;
        record.targetKind = range();
        record.targetRule = byte(0, 11);
        // A first factor of 255 makes a skill one that is cast on entering, before the ordinary
        // rounds begin.
        record.firstPerformFactor = oneIn(8) ? 255 : byte(0, 2);
        record.secondPerformFactor = byte(0, 2);
        record.powerRate = word(0, 400);
        // The range goes two past the last skill, so some links name 25 or 26, which are never
        // rolled. The granted buffs below likewise reach id 31, one past the last.
        record.linkedSkill = word(0, kSkills + 2);
        record.missesMovingTarget = oneIn(2);
        record.performMode = oneIn(2) ? word(0, 10) : word(99, 122);
        for (auto* time :
             {&record.leadTime, &record.effectDelay, &record.approachTime, &record.thirdHit, &record.tailTime})
            *time = oneIn(6) ? 0 : word(1, 600);
        // Some perform modes read these as a number of blows and not as a time, so small values
        // keep the queue of actions short.
        record.firstHit = word(0, 4);
        record.secondHit = word(0, 4);
        for (auto& granted : record.buffs)
            granted.id = oneIn(12) ? word(1001, 1011) : word(0, kBuffs + 1);
    }

    Spec rollSpec()
    {
        // The braces matter: list initialisation evaluates from left to right, so the draws come
        // in this order with any compiler. Arguments in parentheses would have no fixed order.
        Spec spec{word(1, 75), word(1, 9000), word(1, 2000), word(0, 900), word(2500, 4000), byte(0, 8), {}};
        for (const SkillKindIndex slot : {NormalAttack, Super, LeaderSuper, Active1, Active2, Talent, RuneGroup})
            spec.skills.push_back({slot, between(0, kSkills), oneIn(8) ? 255 : between(0, 2), between(0, 2)});
        return spec;
    }

    void rollProperties(BattleUnitProtocol& unit)
    {
        unit.actor->SetDodgeVal(word(0, 300));
        unit.actor->SetCriticalPhyAtkVal(word(0, 999));
        unit.actor->SetSuckHpVal(word(0, 300));
        unit.actor->SetRestHpRecover(word(0, 300));
        // Only heroes have SP and a wake-up level; for an NPC the cast gives null and both draws
        // are skipped.
        if (HeroAI* hero = unitAs<HeroAI>(&unit)) {
            hero->hero().SetNowSp(word(5, 10) * 100u);
            hero->hero().SetWakeupLv(byte(0, 2));
        }
    }

    void playWave(Kind kind, bool first)
    {
        for (int seats = between(1, 7); seats > 0; --seats) {
            if (kind == Kind::Stage)
                rollProperties(addNpc(rollSpec()));
            else
                rollProperties(addHero(rollSpec(), BattleCamp::Team2));
        }
        battle.SetTimeLimit(kTimeLimit);
        start(kind, first);

        // The loop counts simulated time itself, so it ends even if the battle never does. Such a
        // fight keeps the result Open, which the first test rejects.
        for (int elapsed = 0; elapsed < kTimeLimit && battle.IsRunning(); elapsed += kFrame) {
            meddle(kind);
            run(kFrame);
        }
    }

    void meddle(Kind kind)
    {
        const UnitList& team = battle.GetTeam(BattleCamp::Team1);
        // Needs a team of at least one, as does team[0] below; fight() seats one to seven.
        const int seat = between(0, static_cast<int>(team.size()) - 1);
        if (oneIn(20))
            team[static_cast<std::size_t>(seat)]->HandleUserPressEvent();
        if (oneIn(300))
            addMercenary(rollSpec());
        if (oneIn(300))
            battle.BeginManualSwitch();
        if (battle.IsSwitchMode(*team[0]) && oneIn(30)) {
            // The two flags follow the kind: a stage passes true and false, an arena false and
            // true, and the remaining kind true twice.
            battle.SetMemberStartPoint(BattleCamp::Team1, std::max(seat - 1, 0), kind != Kind::Arena,
                                       kind != Kind::Stage);
            battle.EndManualSwitch();
        }
    }

    engine::Random dice_;
};

// Eight parameters of 250 fights each cover seeds 0 to 1999 without overlap: parameter 7 plays
// 1750 to 1999.
TEST_P(RandomFights, EndAndLeaveNoBuffBehind)
{
    constexpr int kFights = 250;
    trace.enabled = false;
    for (int seed = GetParam() * kFights; seed < (GetParam() + 1) * kFights; ++seed) {
        fight(seed);
        ASSERT_NE(result, Result::Open) << "seed " << seed;
        ASSERT_FALSE(battle.IsSuperRegionActive());
        // Retired units are checked too, since a unit that left the field could otherwise keep its
        // buffs unnoticed.
        for (const UnitList& units : {battle.GetAttackOrder(), battle.GetRetiredUnits()})
            for (const BattleUnitProtocol* unit : units)
                ASSERT_EQ(buffs.GetTotalTblDeffBuffs(unit, true), 0) << "seed " << seed;
    }
}

// The same seed is fought before and after another one. The last comparison fails if clear()
// leaves anything behind that changes a fight; the one before it shows that the record does tell
// two fights apart.
TEST_P(RandomFights, RepeatExactlyWhateverWasFoughtBefore)
{
    const auto record = [&](int seed) {
        fight(seed);
        return std::tuple(trace.lines, result, now, GetBattleRandCount());
    };
    const int seed = GetParam() * 10;
    const auto first = record(seed);
    EXPECT_NE(record(seed + 1), first);
    EXPECT_EQ(record(seed), first);
}

INSTANTIATE_TEST_SUITE_P(Seeds, RandomFights, testing::Range(0, 8));

using TracedFights = RandomFights;

// Another processor must fight these exactly as this one does: scripts/cross-check compares the two files.
TEST_F(TracedFights, WriteWhatHappenedWhereAsked)
{
    // The seeds are counted here because GetParam() has no value in a plain TEST_F.
    constexpr int kFights = 40;
    const char* file = std::getenv("VORNHALE_FIGHT_TRACE");
    if (!file)
        GTEST_SKIP() << "VORNHALE_FIGHT_TRACE names no file";
    std::ofstream out(file);
    for (int seed = 0; seed < kFights; ++seed) {
        fight(seed);
        out << fmt::format("fight {}: result {} at {} after {} rolls\n", seed, static_cast<int>(result), now,
                           GetBattleRandCount());
        for (const std::string& line : trace.lines)
            out << line << '\n';
    }
    // Closing flushes the last lines, so the check below also catches a write that failed late. A
    // file that could not be opened fails there as well.
    out.close();
    ASSERT_TRUE(out) << file;
}

} // namespace
