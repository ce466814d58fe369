/*
 * Walks the day's ladder of coin bonuses by an index saved in GameData. update turns a finished
 * wait into a saved flag, and claim clears the flag, restarts the caller's waitStart and moves the
 * index on.
 */
#include "game/data/TimeBonus.h"

#include "game/data/GameData.h"
#include "game/utils/GlobalMeta.h"

#include <algorithm>
#include <cmath>

namespace fb {

namespace {
constexpr int kSteps = static_cast<int>(GlobalMeta::timeBonus.size());
}

bool TimeBonus::allClaimed() {
    return GameData::indexOfTimeBonus >= kSteps;
}

int TimeBonus::amount() {
    if (allClaimed()) {
        return 0;
    }
    return GlobalMeta::timeBonus[static_cast<std::size_t>(std::max(0, GameData::indexOfTimeBonus))];
}

int TimeBonus::elapsed(double now, double waitStart) {
    return static_cast<int>(std::floor(std::max(0.0, now - waitStart)));
}

bool TimeBonus::update(double now, double waitStart) {
    if (allClaimed()) {
        return false;
    }
    // Once set, the flag holds until claim, whatever the elapsed time says later.
    if (!GameData::IsTimeBonusWaitClaim && elapsed(now, waitStart) >= kWaitSeconds) {
        GameData::IsTimeBonusWaitClaim = true;
    }
    return GameData::IsTimeBonusWaitClaim;
}

std::string TimeBonus::countdownText(int e) {
    e = std::clamp(e, 0, kWaitSeconds);
    if (e >= kWaitSeconds) {
        return "00:00";
    }
    // 61 s gives 59 - 1 = 58 and 4 - 1 = 3, so "03:58".
    const int seconds = 59 - e % 60;
    return "0" + std::to_string(4 - e / 60) + ":" + (seconds < 10 ? "0" : "") + std::to_string(seconds);
}

int TimeBonus::claim(double now, double& waitStart, const std::function<void(int)>& reward) {
    if (!GameData::IsTimeBonusWaitClaim || allClaimed()) {
        return 0;
    }
    // Read before the index moves, or the next step's coins would be paid.
    const int coins = amount();
    GameData::IsTimeBonusWaitClaim = false;
    waitStart = now;
    GameData::indexOfTimeBonus += 1;
    reward(coins);
    GameData::save();
    return coins;
}

} // namespace fb
