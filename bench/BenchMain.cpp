#include "bench/SummaryReporter.h"

#include <benchmark/benchmark.h>

// The usual benchmark command line; the report ends with a summary of the figures.
int main(int argc, char** argv)
{
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    SummaryReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    return 0;
}
