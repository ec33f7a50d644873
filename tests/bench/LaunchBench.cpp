#include "tests/support/LaunchedGame.h"
#include "tests/support/TempFolder.h"

#include <benchmark/benchmark.h>

#include <chrono>

using Milliseconds = std::chrono::duration<double, std::milli>;

// One run only: a second would find the graphics driver and the fonts ready.
static void LaunchToTheLogosFirstFrame(benchmark::State& state)
{
    const TempFolder home;
    std::optional<LaunchedGame> game;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        game.emplace(home.path());
        engine::director().advance(0);
        state.counters["ms_before_drawing"] = Milliseconds(std::chrono::steady_clock::now() - start).count();
        benchmark::DoNotOptimize(engine::takeScreenshot());
    }
}
BENCHMARK(LaunchToTheLogosFirstFrame)->Iterations(1)->UseRealTime()->Unit(benchmark::kMillisecond);
