#pragma once

namespace fb {

// Fires once per interval when polled once a frame; the excess is not carried over.
class Timer {
public:
    Timer(float timeTarget, bool isAvailable) : timeTarget(timeTarget), isAvailable(isAvailable) {}

    bool isReady();
    // The same with an explicit frame time (tests and callers outside the frame).
    bool isReady(float frameTime);
    void resetCurrentTime() { timeCurrent = 0; }
    void setAvailable(bool available) { isAvailable = available; }
    void setTargetTime(float target) { timeTarget = target; }

    float timeCurrent = 0;
    float timeTarget;
    bool isAvailable;
};

} // namespace fb
