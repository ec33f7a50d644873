// Gross limits that a bounded run of the benchmarks holds the game to, so that a regression fails the suite.
#pragma once

#include <benchmark/benchmark.h>
#include <fmt/format.h>

#include <cstdlib>

namespace bench {

/// Whether VORNHALE_BENCH_BOUNDS asks for the limits to be checked.
inline bool checksBounds()
{
    return std::getenv("VORNHALE_BENCH_BOUNDS") != nullptr;
}

inline int& exceeded()
{
    static int count = 0;
    return count;
}

/// A figure above its limit fails the run, when limits are checked.
inline void atMost(benchmark::State& state, std::string_view figure, double value, double limit)
{
    if (!checksBounds() || value <= limit)
        return;
    ++exceeded();
    const std::string message = fmt::format("{} is {:.1f}, above {:.1f}", figure, value, limit);
    fmt::print(stderr, "limit: {}\n", message);
    state.SkipWithError(message.c_str());
}

} // namespace bench
