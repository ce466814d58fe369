#pragma once
#include "game/data/Purchase.h"

#include <array>
#include <string>

namespace fb {

// Raising one of the user's club teams a level: its own cards and a price (coins up to level 7,
// gems from level 8), or, when its cards are short, other teams' cards standing in for the
// missing ones at its rate's exchange ratio ("CARDS MAKING", see CardsMaking).
class TeamUpgrade {
public:
    static constexpr int kMaxLevel = 10;

    struct Price {
        int amount = 0;
        CoinType currency = CoinType::COIN;
    };
    // The team's saved level, kept to 1 ... 10.
    static int level(int team);
    static int cards(int team);
    // Cards the rise from `level` takes (0 at level 10).
    static int cardsNeeded(int level);
    // The price of the rise from `level` (the level-9 price at 10, which is never paid).
    static Price price(int level);
    // Level at most 9 and enough of its own cards.
    static bool canUpgrade(int team);
    // 0 for a rate-D team ... 4 for rate S, by the rate lists (0 for a team in none).
    static int rateIndex(int team);
    // Other teams' cards that stand in for one missing card of `team`.
    static int combineRatio(int team);
    // Other teams' cards a cards making takes: the ratio times the missing cards.
    static int combineNeedCount(int team);
    // What the cards-making question says for `team`.
    static std::string cardsMakingText(int team);

    // Where the upgrade button leads with these balances: the package screen at level 10, the
    // shop when the price cannot be paid, the cards-making question when cards are short.
    enum class Next { PACKAGES, SHOP, CARDS_MAKING, UPGRADE };
    static Next next(int team, int coins, int gems);

    struct Result {
        int team = -1;
        int newLevel = 0;
        int previousHighest = 0; // the highest level of all teams before the rise
        bool isNewHighest() const { return newLevel > previousHighest; }
    };
    // Pays, takes the cards the level needs and raises the team; the level-bound moves,
    // costumes and balls are checked again. Nothing changes unless it is BOUGHT.
    static PurchaseResult upgrade(int team, const Spend& spend, Result* out = nullptr);

    // The rise itself once paid (used by both ways of upgrading).
    static Result raise(int team);
};

// A cards-making selection for one team: the cards of other teams picked to stand in for the
// missing ones. Selecting a team takes what is still needed, at most all of its cards; once the
// count is complete the upgrade can go ahead.
class CardsMaking {
public:
    explicit CardsMaking(int team);

    int team() const { return team_; }
    int needCount() const { return need_; }
    int selectCount() const { return selected_; }
    bool isComplete() const { return selected_ >= need_; }
    // Cards taken from `other` (0 when not selected).
    int takenFrom(int other) const;
    bool isSelected(int other) const { return takenFrom(other) > 0; }
    // Selects or unselects `other`'s cards. Nothing happens for the upgrading team itself, a team
    // without cards, or a new team once the count is complete. True when something changed.
    bool toggle(int other);
    // "selected/needed".
    std::string caption() const;
    // Pays the level's price, takes the selected cards and all of the team's own, and raises it.
    PurchaseResult finish(const Spend& spend, TeamUpgrade::Result* out = nullptr);

private:
    int team_;
    int need_;
    int selected_ = 0;
    std::array<int, 32> taken_{};
};

} // namespace fb
