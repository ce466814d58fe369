/*
 * Runs the offer's clock: the start stamp is set once, `check` measures the time since then and
 * closes the offer at the limit, and the text shows what is left.
 */
#include "game/data/LimitedOffer.h"

#include "engine/core/Clock.h"
#include "game/data/GameData.h"
#include "game/data/GameHelper.h"

#include <algorithm>
#include <cstdlib>

namespace fb {
namespace {
std::string twoDigits(int n) {
    return (n < 10 ? "0" : "") + std::to_string(n);
}
} // namespace

int LimitedOffer::clockStamp() {
    const auto d = engine::Clock::localDate();
    return GameHelper::dayOfYear(d.year, d.month, d.day) * 86400 + d.hour * 3600 + d.minute * 60 + d.second;
}

void LimitedOffer::startIfNeeded(int now) {
    // 0 means not started, so later calls keep the first stamp.
    if (GameData::TimeStartGameTimeLimit == 0 && !GameData::IsCloseLimitedTimeOffer) {
        GameData::TimeStartGameTimeLimit = now;
    }
}

bool LimitedOffer::check(int now) {
    if (GameData::IsCloseLimitedTimeOffer) {
        return false;
    }
    // The distance counts either way, so setting the clock back far enough closes the offer too.
    if (std::abs(static_cast<long long>(now) - GameData::TimeStartGameTimeLimit) >= kCloseSeconds) {
        GameData::IsCloseLimitedTimeOffer = true;
        return false;
    }
    return true;
}

std::string LimitedOffer::countdownText(int now) {
    const long long e = std::abs(static_cast<long long>(now) - GameData::TimeStartGameTimeLimit);
    // Clamped at 0 because `check` closes one second after the text reaches 00:00:00.
    const int r = static_cast<int>(std::clamp<long long>(kOpenSeconds - e, 0, kOpenSeconds));
    return twoDigits(r / 3600) + ":" + twoDigits(r % 3600 / 60) + ":" + twoDigits(r % 60);
}

} // namespace fb
