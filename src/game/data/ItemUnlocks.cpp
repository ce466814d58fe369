/*
 * Decides for an item slot whether it is owned, tied to a team level or for sale, and carries out
 * the sale. The rules for slots, levels and currencies come from one table in kindOf, while
 * ownership lives in the saved GameData flags. A purchase asks state first, then price, then the
 * caller's spend function, and sets the flag last. Level-bound items are never bought here, so
 * their flags have to be set elsewhere.
 */
#include "game/data/ItemUnlocks.h"

#include "game/data/GameData.h"
#include "game/utils/GlobalMeta.h"

#include <array>

namespace fb {
namespace {

struct Kind {
    int slots;
    std::array<int, 5> levels; // the level-bound items, in slot order
    int levelBound;            // how many there are
    int firstGem;              // the first slot sold for gems
};

const Kind& kindOf(ItemKind k) {
    // The rows follow the values of ItemKind, which index them. In the first, slots 0 to 3 unlock
    // at levels 2, 3, 9 and 10, slots 4 to 6 cost coins and slots 7 to 10 gems; the closing 0 only
    // fills the array.
    static const Kind kinds[] = {
        {11, {2, 3, 9, 10, 0}, 4, 7},
        {13, {2, 4, 6, 8, 10}, 5, 10},
        {9, {1, 5, 9, 0, 0}, 3, 6},
    };
    return kinds[static_cast<int>(k)];
}

bool inRange(ItemKind k, int i) {
    return i >= 0 && i < kindOf(k).slots;
}

} // namespace

int ItemUnlocks::slotCount(ItemKind kind) {
    return kindOf(kind).slots;
}

int ItemUnlocks::unlockLevel(ItemKind kind, int i) {
    const Kind& k = kindOf(kind);
    return inRange(kind, i) && i < k.levelBound ? k.levels[static_cast<std::size_t>(i)] : 0;
}

ItemUnlocks::Price ItemUnlocks::price(ItemKind kind, int i) {
    const Kind& k = kindOf(kind);
    if (!inRange(kind, i) || i < k.levelBound) {
        return {};
    }
    // The price lists begin at the first sold item, so costume slot 5 reads entry 0.
    const auto j = static_cast<std::size_t>(i - k.levelBound);
    const int amount = kind == ItemKind::ACTION   ? GlobalMeta::cost_teammanage_action[j]
                       : kind == ItemKind::CLOTHE ? GlobalMeta::cost_teammanage_clothe[j]
                                                  : GlobalMeta::cost_teammanage_ball[j];
    return {amount, i >= k.firstGem ? CoinType::GEM : CoinType::COIN};
}

bool* ItemUnlocks::flag(ItemKind kind, int i) {
    if (!inRange(kind, i)) {
        return nullptr;
    }
    const auto j = static_cast<std::size_t>(i);
    switch (kind) {
    case ItemKind::ACTION:
        return &GameData::IsUnlockAction[j];
    case ItemKind::CLOTHE:
        return &GameData::IsUnlockClothe[j];
    case ItemKind::BALL:
        break;
    }
    return &GameData::IsUnlockBall[j];
}

bool ItemUnlocks::isOwned(ItemKind kind, int i) {
    const bool* f = flag(kind, i);
    return f && *f;
}

ItemUnlocks::State ItemUnlocks::state(ItemKind kind, int i) {
    // Ownership is tested first, so a level-bound item whose flag is set no longer counts as
    // locked.
    if (isOwned(kind, i)) {
        return State::OWNED;
    }
    return unlockLevel(kind, i) > 0 ? State::LEVEL_LOCKED : State::BUYABLE;
}

bool ItemUnlocks::isEquipped(ItemKind kind, int i) {
    return kind == ItemKind::BALL && GameData::indexOfUseingBall == i;
}

std::string ItemUnlocks::lockCaption(ItemKind kind, int i) {
    // Meant for level-locked items: a sold one would read "LEVEL 0".
    return "LEVEL " + std::to_string(unlockLevel(kind, i)) + " TO UNLOCK";
}

std::string ItemUnlocks::newCaption(ItemKind kind) {
    switch (kind) {
    case ItemKind::ACTION:
        return "NEW ACTION";
    case ItemKind::CLOTHE:
        return "NEW CUSTUME";
    case ItemKind::BALL:
        break;
    }
    return "NEW BALL";
}

PurchaseResult ItemUnlocks::buy(ItemKind kind, int i, const Spend& spend) {
    if (state(kind, i) != State::BUYABLE) {
        return PurchaseResult::REFUSED;
    }
    const Price p = price(kind, i);
    // Opened before the spend and alive until the return, so it spans both the payment and the
    // flag.
    PurchaseTransaction purchase;
    if (!spend(p.amount, p.currency)) {
        return PurchaseResult::SHORT_OF_MONEY;
    }
    *flag(kind, i) = true;
    return PurchaseResult::BOUGHT;
}

bool ItemUnlocks::equipBall(int i) {
    if (!isOwned(ItemKind::BALL, i)) {
        return false;
    }
    GameData::indexOfUseingBall = i;
    // No PurchaseTransaction is open here, so the choice is saved directly.
    GameData::save();
    return true;
}

} // namespace fb
