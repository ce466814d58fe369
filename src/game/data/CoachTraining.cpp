/*
 * Sells random ability gains for coaches: train checks the coach, takes the price, draws gains
 * that fit under kMax and adds them to the saved values. isMaxed looks only at the abilities
 * listed in kTrained.
 */
#include "game/data/CoachTraining.h"

#include "game/data/GameData.h"
#include "game/data/GameHelper.h"

#include <algorithm>

namespace fb {
namespace {

bool isPlayer(int player) {
    return player >= 0 && player < CoachTraining::kPlayers;
}

const std::array<int, 8>& valuesOf(int player) {
    return GameData::CoachAdd[static_cast<std::size_t>(player)];
}

} // namespace

bool CoachTraining::isMaxed(int player) {
    if (!isPlayer(player)) {
        return false;
    }
    // >= rather than == also accepts a value already above the top.
    return std::all_of(kTrained.begin(), kTrained.end(),
                       [&](int i) { return valuesOf(player)[static_cast<std::size_t>(i)] >= kMax; });
}

int CoachTraining::maxedCount() {
    int n = 0;
    for (int p = 0; p < kPlayers; ++p) {
        n += isMaxed(p) ? 1 : 0;
    }
    return n;
}

CoachTraining::Abilities CoachTraining::draw(int player, bool isGem) {
    const auto& v = valuesOf(player);
    // Draws again until one fits. An ability two below kMax rejects a gain of 3 but accepts 2.
    for (;;) {
        const Abilities a = GameHelper::getCoachAdd(isGem);
        // Only what rises counts: a value a damaged save left above the top must not make every
        // draw fail.
        bool fits = true;
        for (std::size_t i = 0; i < a.size(); ++i) {
            fits = fits && (a[i] == 0 || v[i] + a[i] <= kMax);
        }
        if (fits) {
            return a;
        }
    }
}

PurchaseResult CoachTraining::train(int player, bool isGem, const Spend& spend, Abilities* added) {
    // The range test must come first and stand alone: isMaxed answers false for a bad index, which
    // would otherwise reach the array.
    if (!isPlayer(player) || isMaxed(player)) {
        return PurchaseResult::REFUSED;
    }
    PurchaseTransaction purchase;
    if (!spend(isGem ? kGemPrice : kCoinPrice, isGem ? CoinType::GEM : CoinType::COIN)) {
        return PurchaseResult::SHORT_OF_MONEY;
    }
    // Drawn only after payment succeeds, so a refused spend leaves the coach's values unchanged.
    const Abilities a = draw(player, isGem);
    auto& v = GameData::CoachAdd[static_cast<std::size_t>(player)];
    for (std::size_t i = 0; i < a.size(); ++i) {
        v[i] += a[i];
    }
    // Optional output, written only on BOUGHT.
    if (added) {
        *added = a;
    }
    return PurchaseResult::BOUGHT;
}

} // namespace fb
