#include "tests/support/LaunchedGame.h"
#include "tests/support/TempFolder.h"

#include <benchmark/benchmark.h>

// One run only: a second would find the graphics driver and the fonts ready.
static void LaunchToTheLogosFirstFrame(benchmark::State& state)
{
    const TempFolder home;
    std::optional<LaunchedGame> game;
    for (auto _ : state) {
        game.emplace(home.path());
        engine::director().advance(0);
        benchmark::DoNotOptimize(engine::takeScreenshot());
    }
}
BENCHMARK(LaunchToTheLogosFirstFrame)->Iterations(1)->UseRealTime()->Unit(benchmark::kMillisecond);
