// Gross limits that a bounded run of the benchmarks holds the game to, so that a regression fails the suite, and the
// failures of benchmarks that could not measure, which fail any run.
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

/// How many figures were above their limits, or could not be measured.
inline int& exceeded()
{
    static int count = 0;
    return count;
}

/// A benchmark that could not measure at all, as a window that would not open: it fails the run, bounded or not.
inline void fail(benchmark::State& state, std::string_view why)
{
    ++exceeded();
    fmt::print(stderr, "failed: {}\n", why);
    state.SkipWithError(std::string(why).c_str());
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

/// A figure below its limit fails the run, when limits are checked; so does one that is not a number.
inline void atLeast(benchmark::State& state, std::string_view figure, double value, double limit)
{
    if (!checksBounds() || value >= limit)
        return;
    ++exceeded();
    const std::string message = fmt::format("{} is {:.1f}, below {:.1f}", figure, value, limit);
    fmt::print(stderr, "limit: {}\n", message);
    state.SkipWithError(message.c_str());
}

} // namespace bench
