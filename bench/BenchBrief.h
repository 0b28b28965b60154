#pragma once

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdlib>

// The iteration count of a benchmark that fixes its own, or a short pass when ZQ_BENCH_BRIEF is set: the test
// command runs every benchmark so, to see that each still runs to its end, and judges no figure.
inline benchmark::IterationCount benchIterations(benchmark::IterationCount count)
{
    return std::getenv("ZQ_BENCH_BRIEF") != nullptr ? std::min<benchmark::IterationCount>(count, 2) : count;
}
