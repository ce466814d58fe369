#pragma once
#include "MetaFixture.h"
#include "game/data/Purchase.h"

namespace fb::test {

// The meta-game rules with a purse: spending takes from these balances as the currency bar
// would, and refuses (changing nothing) when there is not enough.
class WalletFixture : public MetaFixture {
protected:
    Spend spend() {
        return [this](int amount, CoinType type) {
            int& purse = type == CoinType::GEM ? gems : coins;
            if (purse < amount) {
                return false;
            }
            purse -= amount;
            spent.push_back({amount, type});
            return true;
        };
    }

    int coins = 0;
    int gems = 0;
    std::vector<Paid> spent;
};

} // namespace fb::test
