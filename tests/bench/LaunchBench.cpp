#include "tests/support/LaunchedGame.h"
#include "tests/support/TempFolder.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <fstream>
#include <iterator>
#include <sstream>
#include <unistd.h>

using Milliseconds = std::chrono::duration<double, std::milli>;

namespace {

// Since the process began, to the kernel's clock tick.
double millisecondsSinceProcessStart()
{
    std::ifstream statFile("/proc/self/stat");
    const std::string stat((std::istreambuf_iterator<char>(statFile)), {});
    std::istringstream fields(stat.substr(stat.rfind(')') + 2));
    std::string field;
    for (int number = 3; number <= 22 && fields >> field; ++number) {
    }
    double uptime = 0;
    std::ifstream("/proc/uptime") >> uptime;
    return 1000 * (uptime - std::stod(field) / static_cast<double>(sysconf(_SC_CLK_TCK)));
}

} // namespace

// One run only: a second would find the graphics driver and the fonts ready. Run it alone for the time from the
// process's start.
static void LaunchToTheLogosFirstFrame(benchmark::State& state)
{
    const TempFolder home;
    std::optional<LaunchedGame> game;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        game.emplace(home.path());
        engine::director().advance(0);
        benchmark::DoNotOptimize(engine::takeScreenshot());
        state.counters["ms_before_drawing"] = Milliseconds(std::chrono::steady_clock::now() - start).count();
        state.counters["ms_from_process_start"] = millisecondsSinceProcessStart();
    }
}
BENCHMARK(LaunchToTheLogosFirstFrame)->Iterations(1)->UseRealTime()->Unit(benchmark::kMillisecond);
