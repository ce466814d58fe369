/*
 * Keeps one process-wide clock in scaled and real time. beginFrame sets both deltas and advances
 * both totals; beginFixedStep and endFixedStep bracket a fixed step, during which deltaTime
 * returns the constant step while the totals stand still.
 */
#include "engine/core/Time.h"

namespace fb::engine {
namespace {
struct TimeState {
    float delta = 0;
    float unscaledDelta = 0;
    float scale = 1;
    double time = 0;
    double realtime = 0;
    std::int64_t frames = 0;
    std::int64_t fixedSteps = 0;
    bool inFixed = false;
};
TimeState& st() {
    static TimeState s;
    return s;
}
} // namespace

float Time::deltaTime() {
    return st().inFixed ? kFixedDeltaTime : st().delta;
}
float Time::unscaledDeltaTime() {
    return st().unscaledDelta;
}
float Time::timeScale() {
    return st().scale;
}
void Time::setTimeScale(float scale) {
    // Negative scales become 0, which stops game time. A new scale counts from the next
    // beginFrame; the current delta is unchanged.
    st().scale = scale < 0 ? 0 : scale;
}
double Time::time() {
    return st().time;
}
double Time::realtimeSinceStartup() {
    return st().realtime;
}
std::int64_t Time::frameCount() {
    return st().frames;
}
std::int64_t Time::fixedStepCount() {
    return st().fixedSteps;
}
bool Time::inFixedStep() {
    return st().inFixed;
}

void Time::beginFrame(float realDelta) {
    TimeState& s = st();
    s.unscaledDelta = realDelta;
    // At scale 0.5, a real delta of 0.016 adds 0.008 to game time and 0.016 to real time.
    s.delta = realDelta * s.scale;
    s.time += s.delta;
    s.realtime += realDelta;
    ++s.frames;
}

void Time::beginFixedStep() {
    st().inFixed = true;
    ++st().fixedSteps;
}
void Time::endFixedStep() {
    st().inFixed = false;
}
void Time::reset() {
    st() = TimeState{};
}

} // namespace fb::engine
