// Runs the benchmarks; fails when none matched, when one could not measure, or when a bounded run finds a figure above
// its limit.
#include "tests/bench/Bounds.h"

int main(int argc, char** argv)
{
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return EXIT_FAILURE;
    // A filter that matches nothing, say after a benchmark was renamed, would otherwise pass having measured nothing.
    const std::size_t ran = benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return ran > 0 && bench::exceeded() == 0 ? EXIT_SUCCESS : EXIT_FAILURE;
}
