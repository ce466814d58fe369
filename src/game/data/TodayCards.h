#pragma once
#include "game/data/Purchase.h"

#include <array>
#include <string>

namespace fb {

// The shop's "TODAY CARDS": ten slots, two for each of the rates D, C, B and A (coins) and two
// for the rate-S teams (gems). Each slot holds 100 cards a day; every card bought today makes
// the next one of that slot dearer. A new shop day brings the next team of each rate (two steps
// on a Monday) and a full stock; on Sundays each rate shows its next team too.
class TodayCards {
public:
    static constexpr int kSlots = 10;
    static constexpr int kStock = 100;
    // The price rise per card already bought today, by slot pair (D, C, B, A, S).
    static constexpr std::array<int, 5> addcount = {15, 15, 20, 20, 0};

    // The price of n cards whose prices start at a1 and rise by d.
    static int getAllCost(int a1, int d, int n);

    static int left(int slot); // cards left today, kept to 0 ... 100
    static int base(int slot); // the first card's price
    static int rise(int slot); // what each card bought today adds
    static CoinType currency(int slot) { return slot >= 8 ? CoinType::GEM : CoinType::COIN; }
    // The next card's price (0 once the slot is sold out).
    static int onePrice(int slot);
    // Every card left, in the slot's currency (the rate-S slots do not rise).
    static int allPrice(int slot);

    // A new shop day (first showing today): the next team of each rate, two steps on a Monday,
    // and a full stock. True when it was one.
    static bool roll();

    struct Slot {
        bool shown = false;
        int team = -1;
    };
    // Today's teams: one per rate (slots 0, 2, 4, 6), two per rate on Sundays, and the rate-S
    // teams the user owns (team 30 then 31 in slots 8 and 9; one owned takes slot 8).
    static std::array<Slot, kSlots> slots();

    struct Bought {
        int team = -1;
        int count = 0;
        int paid = 0;
        CoinType currency = CoinType::COIN;
    };
    // Buys the next card, or every card left, of `slot` showing `team`. A sold-out slot, or a team
    // that could not use the cards (level 10, or more than its levels still take), is refused.
    static PurchaseResult buyOne(int slot, int team, const Spend& spend, Bought* out = nullptr);
    static PurchaseResult buyAll(int slot, int team, const Spend& spend, Bought* out = nullptr);
    // The analytics value of a purchase: two per rate from S 0 to D 4, plus 1 for all; -1 for a team
    // in no rate list.
    static int analyticsValue(int team, bool all);
    // "You got NAME card."
    static std::string tipText(int team);

private:
    static PurchaseResult buy(int slot, int team, bool all, const Spend& spend, Bought* out);
};

} // namespace fb
