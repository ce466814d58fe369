/*
 * Drives the frame: each tick() starts the clock, runs starts, updates, timed calls and late
 * updates once, then spends accumulated game time in fixed steps. Time left over stays in
 * gAccumulator for the next frame. The state is file-level, so there is one loop for the program
 * and reset() must clear it between runs.
 */
#include "engine/core/Engine.h"

#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace fb::engine {
namespace {
float gAccumulator = 0;
bool gQuit = false;
} // namespace

int Engine::tick(float realDelta) {
    if (!(realDelta >= 0)) { // NaN too: it would poison every clock for good
        realDelta = 0;
    }
    // A long stall (a dragged window, a breakpoint) must not fast-forward the match.
    if (realDelta > 0.25f) {
        realDelta = 0.25f;
    }
    Time::beginFrame(realDelta);
    const float dt = Time::deltaTime();

    SceneManager::runStarts();
    SceneManager::runUpdate(dt);
    SceneManager::runScheduler(dt, realDelta);
    SceneManager::runLateUpdate(dt);

    gAccumulator += dt;
    int steps = 0;
    // The small tolerance lets a step run when rounding leaves the sum a hair short of it.
    while (gAccumulator >= Time::kFixedDeltaTime - 1e-6f && steps < Time::kMaxFixedStepsPerFrame) {
        Time::beginFixedStep();
        SceneManager::runFixedUpdate(Time::kFixedDeltaTime);
        Time::endFixedStep();
        gAccumulator -= Time::kFixedDeltaTime;
        ++steps;
    }
    // With a cap of 5, a backlog of 5.5 steps runs five and keeps the half; one of 7 runs five and
    // drops the other two.
    if (steps == Time::kMaxFixedStepsPerFrame && gAccumulator > Time::kFixedDeltaTime) {
        gAccumulator = 0; // drop what the cap could not run instead of spiralling
    }
    // The tolerance above can leave a tiny negative remainder.
    if (gAccumulator < 0) {
        gAccumulator = 0;
    }
    SceneManager::endFrame();
    return steps;
}

void Engine::runFor(float realSeconds) {
    if (!std::isfinite(realSeconds) || realSeconds <= 0) {
        return;
    }
    const double wanted = std::round(static_cast<double>(realSeconds) / Time::kFixedDeltaTime);
    // Capped before the cast, since converting a double too large for the integer type is
    // undefined.
    const long long frames =
        static_cast<long long>(std::min<double>(wanted, std::numeric_limits<int>::max()));
    for (long long i = 0; i < frames; ++i) {
        tick(Time::kFixedDeltaTime);
    }
}

void Engine::reset() {
    SceneManager::reset();
    Time::reset();
    gAccumulator = 0;
    gQuit = false;
}

float Engine::accumulator() {
    return gAccumulator;
}

void Engine::requestQuit() {
    gQuit = true;
}

bool Engine::quitRequested() {
    return gQuit;
}

} // namespace fb::engine
