#pragma once
// What the drawing benchmarks share: one offscreen GL context per process and the CPU clock of
// every thread (the rasteriser's too).
#include "engine/render/OffscreenGlContext.h"

#include <GLES3/gl3.h>
#include <benchmark/benchmark.h>

#include <ctime>
#include <memory>

namespace fb::bench {

// Null when no context can be made (run with SDL_VIDEODRIVER=offscreen).
inline engine::OffscreenGlContext* glContext() {
    static std::unique_ptr<engine::OffscreenGlContext> ctx = [] {
        auto c = std::make_unique<engine::OffscreenGlContext>();
        return c->create() ? std::move(c) : nullptr;
    }();
    return ctx.get();
}

// CPU time of the whole process. Per frame it is the work a frame is, which a busy machine's
// scheduling changes less than it changes the wall-clock time.
inline double processCpuMs() {
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) * 1e3 + static_cast<double>(t.tv_nsec) / 1e6;
}

// Times `drawFrame` as the window runs it: each frame is handed over with a flush and the next one
// is submitted while the rasteriser may still be shading the last, as after a buffer swap. Frames
// go in runs of kFramesPerRun with one wait at the end of each run, so the counters are per frame
// (per_frame in seconds, fps, cpu_ms_all_threads) and include that wait.
constexpr int kFramesPerRun = 10;
template <class DrawFrame> void timeFrames(benchmark::State& state, DrawFrame drawFrame) {
    drawFrame(); // uploads
    glFinish();
    const double cpu0 = processCpuMs();
    for (auto _ : state) {
        for (int i = 0; i < kFramesPerRun; ++i) {
            drawFrame();
            glFlush();
        }
        glFinish();
    }
    const double frames = static_cast<double>(state.iterations()) * kFramesPerRun;
    state.counters["cpu_ms_all_threads"] = (processCpuMs() - cpu0) / frames;
    state.counters["per_frame"] =
        benchmark::Counter(frames, benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
    state.counters["fps"] = benchmark::Counter(frames, benchmark::Counter::kIsRate);
}

} // namespace fb::bench
