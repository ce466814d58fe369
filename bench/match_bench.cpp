/*
 * Plays whole matches through MatchRunner, one per iteration, and adds up their fixed steps, from
 * which the counters give steps per match and time per step.
 */
#include "game/sim/MatchRunner.h"

#include <benchmark/benchmark.h>

// One whole 4 x 120 s match headless, as the simulate command plays it.
static void BM_WholeMatch120(benchmark::State& state) {
    std::uint64_t seed = 1;
    long long steps = 0;
    for (auto _ : state) {
        fb::sim::MatchConfig cfg;
        // Each repetition starts again at seed 1, so all of them play seeds 1, 2 and 3.
        cfg.seed = seed++;
        cfg.quarterTime = 120;
        const fb::sim::MatchResult r = fb::sim::MatchRunner::play(cfg);
        steps += r.fixedSteps;
        benchmark::DoNotOptimize(r.userScore);
    }
    state.counters["steps"] =
        benchmark::Counter(static_cast<double>(steps), benchmark::Counter::kAvgIterations);
    // The inverted rate is time over steps: 3 s for 60000 steps reads as 50 us.
    state.counters["per_step"] = benchmark::Counter(
        static_cast<double>(steps), benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_WholeMatch120)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(3)
    ->Repetitions(3)
    ->ReportAggregatesOnly(true);
