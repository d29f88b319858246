// The reduction of 500 timings (the goal: under 2 s), including the set-up of
// the transit; timings with 10 s errors, so that the fit iterates as it does
// on real observations.
#include <benchmark/benchmark.h>

#include "expeditions/Reduction.h"
#include "tests/expeditions/Synthetic.h"

namespace {

constexpr long double Transit2012 = 2456084.5L + 1.5L / 24;

void BM_Reduce500Timings(benchmark::State& state)
{
    auto timings = SyntheticTimings(Transit2012, 24, 24, 10, 3);
    if (timings.size() < 500)
        state.SkipWithError("fewer than 500 timings");
    timings.resize(500);
    for (auto _ : state)
        benchmark::DoNotOptimize(ReduceParallax(timings).Parallax);
    state.counters["timings"] = static_cast<double>(timings.size());
}
BENCHMARK(BM_Reduce500Timings)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
