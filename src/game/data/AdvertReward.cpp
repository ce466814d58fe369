#include "game/data/AdvertReward.h"

#include "game/data/GameData.h"

namespace fb {

bool AdvertReward::paysGem() {
    return GameData::ADGemCount < kGemAdvertsADay;
}

void AdvertReward::pay(bool isGem, const std::function<void(int, CoinType)>& reward) {
    // Coin adverts count too, so the day's gems never come back before the next day.
    GameData::ADGemCount += 1;
    if (isGem) {
        reward(kGems, CoinType::GEM);
    } else {
        reward(kCoins, CoinType::COIN);
    }
}

} // namespace fb
