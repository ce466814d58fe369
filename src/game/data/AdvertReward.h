#pragma once
#include "game/data/CoinType.h"

#include <functional>

namespace fb {

// What a watched rewarded advert pays: a gem for each of the first six of a day, then 100 coins.
// The day's count (ADGemCount) returns to 0 when the time-bonus day check finds a new day.
class AdvertReward {
public:
    static constexpr int kGemAdvertsADay = 6;
    static constexpr int kGems = 1;
    static constexpr int kCoins = 100;

    // The next advert pays a gem.
    static bool paysGem();
    // Pays one advert (the gem or the coins as decided when its reward showed) and counts it.
    static void pay(bool isGem, const std::function<void(int amount, CoinType type)>& reward);
};

} // namespace fb
