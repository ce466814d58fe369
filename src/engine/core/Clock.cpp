/*
 * Answers calendar questions from one of three modes held in file-level state: the system clock, a
 * frozen moment, or a moment that runs on with the engine's real time. pin(), set() and unpin()
 * choose the mode, and nowSeconds() is the one place that reads it. The date conversions work in
 * the device's local time zone.
 */
#include "engine/core/Clock.h"

#include "engine/core/Time.h"

#include <cmath>
#include <ctime>

namespace fb::engine {
namespace {
enum class Mode { Device, Pinned, Set };
Mode gMode = Mode::Device;
std::int64_t gAt = 0;
double gSetAtRealtime = 0;
std::int64_t gLastElapsed = 0; // whole seconds run since set, as last read
} // namespace

std::int64_t Clock::nowSeconds() {
    switch (gMode) {
    case Mode::Pinned:
        return gAt;
    case Mode::Set: {
        const double real = Time::realtimeSinceStartup();
        // Set to 1000 at real time 5.0, a read at 7.9 gives 1002. If real time then restarts at
        // 0.3, 1002 becomes the new base.
        if (real < gSetAtRealtime) {
            // The engine's real time started over (a reset): the calendar goes on from where it was.
            gAt += gLastElapsed;
            gSetAtRealtime = real;
        }
        // Kept at each read because the elapsed time can't be recovered once real time has
        // restarted.
        gLastElapsed = static_cast<std::int64_t>(std::floor(real - gSetAtRealtime));
        return gAt + gLastElapsed;
    }
    case Mode::Device:
        break;
    }
    return std::chrono::duration_cast<std::chrono::seconds>(
               std::chrono::system_clock::now().time_since_epoch())
        .count();
}

Clock::LocalDate Clock::localDate() {
    return localDate(nowSeconds());
}

Clock::LocalDate Clock::localDate(std::int64_t epochSeconds) {
    std::time_t t = static_cast<std::time_t>(epochSeconds);
    std::tm tm{};
    localtime_r(&t, &tm);
    return {tm.tm_year + 1900, tm.tm_mon + 1, tm.tm_mday, tm.tm_hour, tm.tm_min, tm.tm_sec};
}

std::int64_t Clock::epochOf(const LocalDate& d) {
    // Out-of-range fields are refused here because mktime would carry them over, turning hour 25
    // into 1 o'clock the next day.
    if (d.month < 1 || d.month > 12 || d.day < 1 || d.day > 31 || d.hour < 0 || d.hour > 23 || d.minute < 0 ||
        d.minute > 59 || d.second < 0 || d.second > 59) {
        return -1;
    }
    std::tm tm{};
    tm.tm_year = d.year - 1900;
    tm.tm_mon = d.month - 1;
    tm.tm_mday = d.day;
    tm.tm_hour = d.hour;
    tm.tm_min = d.minute;
    tm.tm_sec = d.second;
    // Negative lets mktime work out whether daylight saving applies on that date.
    tm.tm_isdst = -1;
    const std::time_t t = std::mktime(&tm);
    // mktime carries an impossible day (31 February) into the next month: that is no date.
    if (t == static_cast<std::time_t>(-1) || tm.tm_mday != d.day || tm.tm_mon != d.month - 1) {
        return -1;
    }
    return static_cast<std::int64_t>(t);
}

void Clock::pin(std::int64_t s) {
    gMode = Mode::Pinned;
    gAt = s;
}

void Clock::set(std::int64_t s) {
    gMode = Mode::Set;
    gAt = s;
    gSetAtRealtime = Time::realtimeSinceStartup();
    gLastElapsed = 0;
}

void Clock::advance(std::int64_t s) {
    // A device clock can't be shifted, so it is frozen at the present moment first; the other
    // modes just move their base.
    if (gMode == Mode::Device) {
        pin(nowSeconds());
    }
    gAt += s;
}

void Clock::unpin() {
    gMode = Mode::Device;
}

bool Clock::pinned() {
    return gMode != Mode::Device;
}

} // namespace fb::engine
