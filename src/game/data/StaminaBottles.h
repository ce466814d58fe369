#pragma once
#include "game/data/Purchase.h"

namespace fb {

// The shop's three unlimited-stamina bottles, for gems: kind 1, 2 and 3 last 1, 6 and 12 hours,
// during which matches take no stamina. One at a time.
class StaminaBottles {
public:
    static constexpr int kKinds = 3;
    static constexpr int kFull = 10;

    static int price(int kind); // gems; 0 for no such kind
    static bool isActive();
    // Buys bottle `kind` at clock stamp `now` (the stamina clock's): stamina fills up and the
    // bottle starts. Refused while one is active; `hearts` receives how many hearts fly for it
    // (5 when stamina was full, else 5 per kind).
    static PurchaseResult buy(int kind, int now, const Spend& spend, int* hearts = nullptr);
};

} // namespace fb
