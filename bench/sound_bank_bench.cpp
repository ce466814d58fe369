/*
 * Times SoundBank::synthesise by clip name, first over all the bank's entries in one iteration,
 * then for single names passed in at registration.
 */
#include "content/sound/SoundBank.h"
#include "engine/audio/AudioClip.h"

#include <benchmark/benchmark.h>

// Start-up cost of our synthesised sounds: the whole bank, and its heaviest clips alone.
static void BM_SynthesiseWholeBank(benchmark::State& state) {
    for (auto _ : state) {
        for (const auto& info : fb::content::SoundBank::entries()) {
            // The clip is otherwise unused; this keeps the compiler from dropping the work being
            // timed.
            benchmark::DoNotOptimize(fb::content::SoundBank::synthesise(info.name));
        }
    }
}
BENCHMARK(BM_SynthesiseWholeBank)->Unit(benchmark::kMillisecond);

static void BM_SynthesiseClip(benchmark::State& state, const char* name) {
    for (auto _ : state) {
        benchmark::DoNotOptimize(fb::content::SoundBank::synthesise(name));
    }
}
BENCHMARK_CAPTURE(BM_SynthesiseClip, Music_main, "Music_main")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_SynthesiseClip, Music_ui, "Music_ui")->Unit(benchmark::kMillisecond);
// The label crowd_bed only names the benchmark in the report; the string after it is what
// synthesise receives.
BENCHMARK_CAPTURE(BM_SynthesiseClip, crowd_bed, "Sound_audience_playing")->Unit(benchmark::kMillisecond);
