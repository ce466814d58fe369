#include "engine/core/Clock.h"

#include <ctime>

namespace fb::engine {
namespace {
bool gPinned = false;
std::int64_t gPinnedAt = 0;
} // namespace

std::int64_t Clock::nowSeconds() {
    if (gPinned) {
        return gPinnedAt;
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

void Clock::pin(std::int64_t s) {
    gPinned = true;
    gPinnedAt = s;
}
void Clock::advance(std::int64_t s) {
    if (!gPinned) {
        pin(nowSeconds());
    }
    gPinnedAt += s;
}
void Clock::unpin() {
    gPinned = false;
}
bool Clock::pinned() {
    return gPinned;
}

} // namespace fb::engine
