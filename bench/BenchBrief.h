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

// Reports `why` as the error of a benchmark's repetition that cannot start its loop (its set-up failed, a
// wait ran out); the benchmark returns right after. The loop is still entered, and left at once: a
// repetition that never entered it counts no iterations, and Google Benchmark's statistics over repetitions
// stop the whole program when the repetitions' iteration counts differ. Inside the loop, SkipWithError and
// a break are enough.
inline void skipBeforeLoop(benchmark::State& state, const char* why)
{
    state.SkipWithError(why);
    for (auto _ : state) {
    }
}
