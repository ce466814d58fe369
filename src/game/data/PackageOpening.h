#pragma once
#include "game/data/CoinType.h"

#include <array>
#include <functional>

namespace fb {

// Opening a package of ten team cards, card by card or by skipping the rest. Each card adds one
// to its team's cards, unless the team could not use it (level 10, or more cards than its
// remaining levels need): then it turns into coins by the team's rate (gems for a rate-S team)
// and is paid at once.
class PackageOpening {
public:
    static constexpr int kCards = 10;
    using Package = std::array<int, kCards>; // team rows
    using Payer = std::function<void(int amount, CoinType type)>;

    // What one card came to.
    struct Card {
        int team = -1;
        bool converted = false;
        CoinType currency = CoinType::COIN; // of a converted card
        int amount = 0;                     // coins or gems of a converted card
        int count = 0;                      // the team's cards after this one
        int need = 0;                       // cards the team's next level takes (0 at level 10)
        bool revealed = false;              // shown one by one (false: passed over by a skip)
    };

    PackageOpening(bool isNormalPackage, const Package& packageResult);

    bool isNormalPackage() const { return normal_; }
    const Package& packageResult() const { return cards_; }
    // Cards revealed so far, 0 to 10.
    int indexInPackage() const { return index_; }
    bool finished() const { return index_ >= kCards; }
    // Cards still to come.
    int remaining() const { return kCards - index_; }

    // Reveals the next card; false when all ten are out.
    bool revealNext(const Payer& reward);
    // Settles every card not yet revealed at once and ends the opening.
    void skip(const Payer& reward);
    const Card& card(int i) const { return result_[static_cast<std::size_t>(i)]; }

    // The conversion of a surplus card of `team`: gems for rate S, else coins by rate.
    static void conversionOf(bool isNormalPackage, int team, CoinType& currency, int& amount);

private:
    void settle(int i, const Payer& reward, bool revealed);
    bool normal_;
    Package cards_;
    std::array<Card, kCards> result_{};
    int index_ = 0;
};

} // namespace fb
