#pragma once
#include <chrono>
#include <cstdint>

namespace fb::engine {

// Calendar time for stamina, the daily bonus and offers: the device's local clock, which tests
// can pin to a chosen moment and scripted runs can set to one from which it runs on.
class Clock {
public:
    struct LocalDate {
        int year, month, day, hour, minute, second;
    };
    // Seconds since the Unix epoch.
    static std::int64_t nowSeconds();
    static LocalDate localDate();
    static LocalDate localDate(std::int64_t epochSeconds);
    // The local moment of a date, or -1 when it is no date.
    static std::int64_t epochOf(const LocalDate& date);
    // Stands still at that moment (until advanced).
    static void pin(std::int64_t epochSeconds);
    // Reads that moment now and runs on with the engine's real time, so that a run whose frames
    // advance a fixed time sees the same calendar each time.
    static void set(std::int64_t epochSeconds);
    static void advance(std::int64_t seconds);
    // Back to the device's clock.
    static void unpin();
    static bool pinned();
};

} // namespace fb::engine
