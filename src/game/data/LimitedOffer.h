#pragma once
#include <string>

namespace fb {

// The limited-time offer: open for 48 hours from the first start of the main menu, closed for
// good once that time is over or the offer is bought. Its clock stamps count seconds from the
// start of the year (day of the year x 86400 + hour x 3600 + minute x 60 + second), so a change
// of year makes the difference large and closes it.
class LimitedOffer {
public:
    static constexpr int kOpenSeconds = 172800;
    static constexpr int kCloseSeconds = kOpenSeconds + 1;

    // The calendar clock now as such a stamp.
    static int clockStamp();
    // At the first start of the main menu the offer's time begins.
    static void startIfNeeded(int now);
    // Closes the offer once its time is over; true while it is open.
    static bool check(int now);
    // "47:59:59" down to "00:00:00", at `now`.
    static std::string countdownText(int now);
};

} // namespace fb
