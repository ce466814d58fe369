#pragma once

namespace fb {

// What the currency bar spends and grants: coins, gems ("cash") and stamina (hearts).
enum class CoinType { COIN = 0, GEM = 1, HEART = 2 };

} // namespace fb
