#pragma once
#include <cstdint>

namespace fb::engine {

// Frame time, fixed step, time scale and real time. Only the Engine loop advances it.
class Time {
public:
    static constexpr float kFixedDeltaTime = 0.02f;
    static constexpr int kMaxFixedStepsPerFrame = 5;

    // Scaled time of the current frame; inside a fixed step it is the fixed step.
    static float deltaTime();
    static float unscaledDeltaTime();
    static float fixedDeltaTime() { return kFixedDeltaTime; }
    static float timeScale();
    static void setTimeScale(float scale);
    // Game time since start (scaled).
    static double time();
    // Real seconds since start (never scaled, runs on while paused).
    static double realtimeSinceStartup();
    static std::int64_t frameCount();
    static std::int64_t fixedStepCount();
    static bool inFixedStep();

    // Loop internals.
    static void beginFrame(float realDelta);
    static void beginFixedStep();
    static void endFixedStep();
    static void reset();
};

} // namespace fb::engine
