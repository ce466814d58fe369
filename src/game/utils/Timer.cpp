/*
 * Accumulates frame time until the target is reached, then restarts from zero.
 */
#include "game/utils/Timer.h"

#include "engine/core/Time.h"

namespace fb {

bool Timer::isReady() {
    return isReady(engine::Time::deltaTime());
}

bool Timer::isReady(float frameTime) {
    if (!isAvailable) {
        return false;
    }
    // With target 1 and frames of 0.4, the third poll fires.
    timeCurrent += frameTime;
    if (timeCurrent < timeTarget) {
        return false;
    }
    timeCurrent = 0;
    return true;
}

} // namespace fb
