#pragma once
#include <chrono>

namespace fb::engine {

// Keeps a window's frames to a rate and the GPU's queue short. After each swap it waits for the
// frame before last to be drawn (a fence: at most two frames in flight, so a rasteriser slower
// than the loop cannot pile frames up in memory), then sleeps until the next frame is due.
class FramePacer {
public:
    // maxFps 0: no cap (the fences still hold).
    explicit FramePacer(int maxFps);
    ~FramePacer();
    FramePacer(const FramePacer&) = delete;
    FramePacer& operator=(const FramePacer&) = delete;

    void frameHanded();
    static constexpr int kFramesInFlight = 2;

private:
    using Clock = std::chrono::steady_clock;
    void* fences_[kFramesInFlight] = {};
    int next_ = 0;
    Clock::duration period_{0};
    Clock::time_point due_{};
};

} // namespace fb::engine
