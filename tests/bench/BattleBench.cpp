// How much faster than real time a full arena fight is simulated.
#include "engine/base/Random.h"
#include "tests/support/TestBattle.h"

#include <benchmark/benchmark.h>

namespace {

// Each id names both a skill and the buff of the same number, and numbering starts at 1.
enum Id { Slash = 1, Venom, Ward, Daze, Storm, Rally };

// Fills the tables once for the whole benchmark. The dice have a fixed seed, so the 50000 rolls
// are the same in each run and timings stay comparable.
void writeTables(TestBattle& fight)
{
    engine::Random dice(1);
    std::vector<int> rolls(50000);
    for (int& roll : rolls)
        roll = dice.below(10000);
    fight.setRolls(rolls, rolls.size());

    // Returns a reference to the stored record; with plain auto it would be a copy, and the
    // secondPerformFactor set by callers below would be lost.
    const auto skill = [&](Id id, std::uint16_t mode, TargetCamp camp, TargetRange range) -> auto&
    {
        auto& record = fight.skill(id);
        record.performMode = mode;
        record.targetCamp = static_cast<std::uint8_t>(camp);
        record.targetKind = static_cast<std::uint8_t>(range);
        record.firstHit = 3;
        record.secondHit = 200;
        record.tailTime = 500;
        record.buffs[0].id = static_cast<std::uint16_t>(id);
        return record;
    };
    skill(Slash, 1, TargetCamp::Enemy, TargetRange::Single);
    skill(Venom, 2, TargetCamp::Enemy, TargetRange::FrontRow).secondPerformFactor = 3;
    skill(Ward, 2, TargetCamp::Own, TargetRange::Single).secondPerformFactor = 4;
    skill(Daze, 7, TargetCamp::Enemy, TargetRange::BackRow).secondPerformFactor = 4;
    skill(Storm, 102, TargetCamp::Enemy, TargetRange::All);
    skill(Rally, 103, TargetCamp::Own, TargetRange::All);

    fight.buff(Slash, BuffKind::LifeSteal, 0, BuffTimeMode::Once);
    fight.buff(Venom, BuffKind::Poison, 100, BuffTimeMode::Every1s, 5000);
    fight.buff(Ward, BuffKind::Shield, 1500, BuffTimeMode::Every1s, 8000);
    fight.buff(Daze, BuffKind::Stun, 0, BuffTimeMode::Every1s, 1500);
    fight.buff(Rally, BuffKind::Haste, 1300, BuffTimeMode::Every1s, 8000);
    // Held by reference so that the two assignments below reach the table.
    auto& totem = fight.buff(Storm, BuffKind::LowerStats, 10, BuffTimeMode::Every1s, 4000);
    totem.sceneBuff = 1;
    totem.firstProperty = Prop::PhysicDef;
}

void ArenaFight(benchmark::State& state)
{
    using enum SkillKindIndex;
    TestBattle fight;
    // Tracing is off so that its cost is not measured along with the fight.
    fight.trace.enabled = false;
    writeTables(fight);

    double simulated = 0;
    for (auto _ : state) {
        fight.clear();
        // Reseeding before each fight makes the iterations repeat the same work.
        BattleRandSeed(1, 1);
        for (const BattleCamp camp : {BattleCamp::Team1, BattleCamp::Team2}) {
            // Seven seats on two teams make 14 heroes. Intervals run from 2500 to 3280 so that the
            // seats do not act in step; odd seats get Ward, even ones Daze.
            for (std::uint32_t seat = 0; seat < 7; ++seat) {
                const TestBattle::Spec spec{
                    .hp = 25000,
                    .interval = 2500 + seat * 130,
                    .skills = {{NormalAttack, Slash},
                               {Active1, Venom},
                               {Active2, seat % 2 ? Ward : Daze},
                               {Super, Storm},
                               {LeaderSuper, Rally}},
                };
                fight.addHero(spec, camp).actor->SetSuckHpVal(10);
            }
        }
        fight.battle.EnableAutoBattle(true);
        fight.battle.SetTimeLimit(90000);
        fight.start(TestBattle::Kind::Arena);
        fight.run(90000);
        // Game time is in milliseconds and is summed in seconds over the iterations.
        simulated += fight.now / 1000.0;
    }
    // Read after the loop, so this is the length of the last fight, not a total.
    state.counters["fight_seconds"] = fight.now / 1000.0;
    state.counters["draws"] = GetBattleRandCount();
    // kIsRate divides the sum by the measured time: 600 simulated seconds in 2 measured ones give
    // 300.
    state.counters["times_real_time"] = benchmark::Counter(simulated, benchmark::Counter::kIsRate);
}
BENCHMARK(ArenaFight)->Unit(benchmark::kMillisecond);

} // namespace
