#pragma once
#include "engine/store/Store.h"
#include "game/data/CoinType.h"

#include <functional>

namespace fb {

// What the rules spend with: the currency bar's cost (true when paid; false changes nothing).
using Spend = std::function<bool(int amount, CoinType type)>;

// What a purchase came to: bought, not enough money (the caller opens the shop tab of that
// currency), or refused as it stands (nothing to buy).
enum class PurchaseResult { BOUGHT, SHORT_OF_MONEY, REFUSED };

// One purchase: the money spent and what it bought are saved in one store transaction, which
// ends with the whole progress saved. A purchase cut short by the game's end is then either
// complete after a restart or not made at all.
class PurchaseTransaction {
public:
    PurchaseTransaction();
    ~PurchaseTransaction();
    PurchaseTransaction(const PurchaseTransaction&) = delete;
    PurchaseTransaction& operator=(const PurchaseTransaction&) = delete;

private:
    engine::Store::Transaction transaction_;
};

} // namespace fb
