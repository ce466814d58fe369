#pragma once
#include "game/data/Purchase.h"

#include <string>

namespace fb {

// The three kinds of items team management unlocks: moves the user's players may use in a
// match, costumes (kits 5 to 17) for kit selection, and balls to play with.
enum class ItemKind { ACTION = 0, CLOTHE = 1, BALL = 2 };

// Which items the highest team level unlocks, which are bought and for what, and which ball is in
// use. The first few of each kind come with levels (never sold); the rest are sold, in coins and
// then in gems.
class ItemUnlocks {
public:
    enum class State { OWNED, BUYABLE, LEVEL_LOCKED };
    struct Price {
        int amount = 0;
        CoinType currency = CoinType::COIN;
    };

    static int slotCount(ItemKind kind); // 11 moves, 13 costumes, 9 balls
    // The highest team level that unlocks item `i`, or 0 for an item that is bought.
    static int unlockLevel(ItemKind kind, int i);
    static Price price(ItemKind kind, int i); // amount 0 for an item that is not sold
    static bool isOwned(ItemKind kind, int i);
    static State state(ItemKind kind, int i);
    static bool isEquipped(ItemKind kind, int i); // the ball in use
    // "LEVEL n TO UNLOCK".
    static std::string lockCaption(ItemKind kind, int i);
    // What the unlock screen says.
    static std::string newCaption(ItemKind kind);
    // The kit index a costume slot stands for.
    static int costumeKit(int slot) { return slot + 5; }

    // Buys a sold item not owned yet. Anything else is refused and nothing changes.
    static PurchaseResult buy(ItemKind kind, int i, const Spend& spend);
    // An owned ball becomes the ball in use; false for any other.
    static bool equipBall(int i);

private:
    static bool* flag(ItemKind kind, int i);
};

} // namespace fb
