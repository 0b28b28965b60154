// Benchmarks that stop one of their repetitions early, the way a benchmark whose wait runs out does: the run
// must still report that error beside the other repetitions and their statistics (RunBenchmarkOnce.cmake
// checks the report). Google Benchmark's statistics over repetitions stop the whole program when the
// repetitions' iteration counts differ.
#include "BenchBrief.h"

#include <benchmark/benchmark.h>

namespace {

void BM_SecondRepetitionStopsBeforeItsLoop(benchmark::State& state)
{
    static int repetition = 0;
    if (++repetition == 2) {
        skipBeforeLoop(state, "the wait ran out");
        return;
    }
    for (auto _ : state) {
        benchmark::DoNotOptimize(repetition);
    }
}

void BM_SecondRepetitionStopsInItsLoop(benchmark::State& state)
{
    static int repetition = 0;
    ++repetition;
    int done = 0;
    for (auto _ : state) {
        if (repetition == 2 && ++done == 2) {
            state.SkipWithError("the wait ran out");
            break;
        }
    }
}

BENCHMARK(BM_SecondRepetitionStopsBeforeItsLoop)->Iterations(4);
BENCHMARK(BM_SecondRepetitionStopsInItsLoop)->Iterations(4);

} // namespace
