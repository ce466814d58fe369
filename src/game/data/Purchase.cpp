#include "game/data/Purchase.h"

#include "game/data/GameData.h"

namespace fb {

PurchaseTransaction::PurchaseTransaction() : transaction_(engine::Store::main()) {}

PurchaseTransaction::~PurchaseTransaction() {
    // Inside the transaction still: the progress goes with the balances the host wrote.
    GameData::save();
}

} // namespace fb
