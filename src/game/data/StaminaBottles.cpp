/*
 * Sells a timed stamina bottle by writing its start stamp and kind into GameData, where a kind of
 * 1 or more means one is running.
 */
#include "game/data/StaminaBottles.h"

#include "game/data/GameData.h"
#include "game/utils/GlobalMeta.h"

#include <algorithm>

namespace fb {

int StaminaBottles::price(int kind) {
    return kind >= 1 && kind <= kKinds ? GlobalMeta::shopcost_physical[static_cast<std::size_t>(kind - 1)]
                                       : 0;
}

bool StaminaBottles::isActive() {
    return GameData::indexOfBuyPhysical >= 1;
}

PurchaseResult StaminaBottles::buy(int kind, int now, const Spend& spend, int* hearts) {
    if (price(kind) == 0 || isActive()) {
        return PurchaseResult::REFUSED;
    }
    // Opened before spending so that payment and bottle are saved together when it is destroyed at
    // return.
    PurchaseTransaction purchase;
    if (!spend(price(kind), CoinType::GEM)) {
        return PurchaseResult::SHORT_OF_MONEY;
    }
    // Read before the refill below; afterwards it would be true every time and kind 2 would report
    // 5 hearts, not 10.
    const bool wasFull = GameData::HeartCount >= kFull;
    GameData::TimeOfBuyPhysical = now;
    GameData::indexOfBuyPhysical = kind;
    // Stamina above the top (rewards add without a cap) is not cut back to it.
    GameData::HeartCount = std::max(GameData::HeartCount, kFull);
    GameData::TimeLackOfHeart = 0;
    if (hearts) {
        *hearts = wasFull ? 5 : 5 * kind;
    }
    return PurchaseResult::BOUGHT;
}

} // namespace fb
