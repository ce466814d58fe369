#pragma once
// What the drawing benchmarks share: one offscreen GL context per process and the CPU clock of
// every thread (the rasteriser's too).
#include "engine/render/OffscreenGlContext.h"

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

} // namespace fb::bench
