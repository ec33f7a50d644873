// Runs the benchmarks; fails when one could not measure, or a bounded run finds a figure above its limit.
#include "tests/bench/Bounds.h"

int main(int argc, char** argv)
{
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return EXIT_FAILURE;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return bench::exceeded() == 0 ? EXIT_SUCCESS : EXIT_FAILURE;
}
