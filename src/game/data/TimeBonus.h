#pragma once
#include <functional>
#include <string>

namespace fb {

// The timed coin bonus: up to five a day, in the order of the day's ladder, each 300 s of the
// game's real time (since start-up, not the wall clock) after the last claim or the start.
class TimeBonus {
public:
    static constexpr int kWaitSeconds = 300;

    // Every bonus of the day has been taken.
    static bool allClaimed();
    // The coins the waiting (or next) bonus pays; 0 once all are taken.
    static int amount();
    // Whole seconds since the wait began at `waitStart` (both in real seconds since start-up).
    static int elapsed(double now, double waitStart);
    // Marks the bonus waiting once its time has come; true while one waits.
    static bool update(double now, double waitStart);
    // "04:59" down to "00:00", `elapsed` seconds into the wait.
    static std::string countdownText(int elapsed);
    // Pays the waiting bonus through `reward`, restarts the wait at `now` and steps the ladder;
    // returns the coins paid, 0 (and nothing changes) when none was waiting.
    static int claim(double now, double& waitStart, const std::function<void(int coins)>& reward);
};

} // namespace fb
