#pragma once
#include "game/data/Purchase.h"

#include <array>

namespace fb {

// Coach training: a random bonus to one player position's abilities that every team's player in
// that position gets. Coins buy a smaller bonus than gems. Speed (3) and physical (7) are never
// trained; a player is maxed once the other six reach 25.
class CoachTraining {
public:
    using Abilities = std::array<int, 8>;
    static constexpr int kPlayers = 5;
    static constexpr int kMax = 25;
    static constexpr int kCoinPrice = 300;
    static constexpr int kGemPrice = 3;
    static constexpr std::array<int, 6> kTrained = {0, 1, 2, 4, 5, 6};

    static bool isMaxed(int player);
    static int maxedCount();
    // The player and currency a training button (1 to 10) trains: odd buttons coins, even gems.
    static int playerOfButton(int button) { return (button - 1) / 2; }
    static bool isGemButton(int button) { return button % 2 == 0; }
    // A bonus for `player` that takes none of his values past 25 (drawn again until so).
    static Abilities draw(int player, bool isGem);
    // Pays and adds a bonus to `player`, which `added` receives. A maxed player is refused.
    static PurchaseResult train(int player, bool isGem, const Spend& spend, Abilities* added = nullptr);
};

} // namespace fb
