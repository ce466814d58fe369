#pragma once
#include <chrono>
#include <cstdint>

namespace fb::engine {

// Calendar time for stamina, the daily bonus and offers: the device's local clock, which tests
// can pin to a chosen moment.
class Clock {
public:
    struct LocalDate {
        int year, month, day, hour, minute, second;
    };
    // Seconds since the Unix epoch.
    static std::int64_t nowSeconds();
    static LocalDate localDate();
    static LocalDate localDate(std::int64_t epochSeconds);
    static void pin(std::int64_t epochSeconds);
    static void advance(std::int64_t seconds);
    static void unpin();
    static bool pinned();
};

} // namespace fb::engine
