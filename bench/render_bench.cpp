// Cost of one demo match frame (arena, ten players, referee, ball) under the GL renderer.
// Run with LP_NUM_THREADS=4 SDL_VIDEODRIVER=offscreen for the llvmpipe figures.
#include "content/models/DemoScene.h"
#include "engine/core/Resources.h"
#include "engine/core/Scene.h"
#include "engine/render/GlRenderer.h"
#include "engine/render/NullRenderer.h"
#include "engine/render/RenderTarget.h"

#include "GlBench.h"

#include <GLES3/gl3.h>
#include <benchmark/benchmark.h>

#include <memory>

namespace {
using namespace fb;

void frame(benchmark::State& state, engine::render::Quality quality) {
    if (!bench::glContext()) {
        state.SkipWithError("no GL context (SDL_VIDEODRIVER=offscreen)");
        return;
    }
    const int w = static_cast<int>(state.range(0)), h = static_cast<int>(state.range(1));
    engine::Scene scene("demo", 4);
    content::DemoScene d = content::buildDemoScene(scene);
    engine::RenderTarget target(w, h);
    target.bind();
    engine::GlRenderer renderer;
    renderer.quality = quality;
    bench::timeFrames(state, [&] { renderer.render(scene, *d.camera, {0, 0, w, h}); });
    state.counters["draw_calls"] = renderer.stats().drawCalls;
    state.counters["triangles"] = renderer.stats().triangles;
    engine::RenderTarget::bindDefault();
}

void BM_DemoFrameHigh(benchmark::State& s) {
    frame(s, engine::render::Quality::High);
}
void BM_DemoFrameLow(benchmark::State& s) {
    frame(s, engine::render::Quality::Low);
}

void BM_CollectOnly(benchmark::State& state) {
    engine::Scene scene("demo", 4);
    content::DemoScene d = content::buildDemoScene(scene);
    engine::NullRenderer r;
    for (auto _ : state) {
        r.render(scene, *d.camera, {0, 0, 1280, 720});
    }
    state.counters["draw_calls"] = r.stats().drawCalls;
}
} // namespace

// Repetitions come from the command line (--benchmark_repetitions=5): the machine is shared, so
// compare medians of one run.
BENCHMARK(BM_DemoFrameHigh)
    ->Args({800, 480})
    ->Args({1280, 720})
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();
BENCHMARK(BM_DemoFrameLow)->Args({800, 480})->Args({1280, 720})->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_CollectOnly)->Unit(benchmark::kMicrosecond);
