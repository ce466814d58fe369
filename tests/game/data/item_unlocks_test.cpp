/*
 * Checks which item slots open by team level and which are sold, then what buying and equipping
 * change. Ownership lives in the GameData unlock flags; the purse and the record of what was spent
 * come from the wallet fixture, whose spend() is handed to each purchase. Buying and equipping are
 * separate steps: a ball must be owned before it can be put in use, and buying one does not switch
 * to it.
 */
#include "WalletFixture.h"
#include "game/data/ItemUnlocks.h"

namespace fb::test {
namespace {

class ItemUnlocksTest : public WalletFixture {
protected:
    void SetUp() override {
        // The override hides the base set-up, so it has to be called by hand, and before the load
        // that builds on it.
        WalletFixture::SetUp();
        GameData::load(engine::Store::main()); // ball 0 comes with every load
    }
};

TEST_F(ItemUnlocksTest, EachSlotIsLevelBoundOrSoldForCoinsThenGems) {
    using S = ItemUnlocks::State;
    struct Case {
        ItemKind kind;
        int slot;
        S state;
        int level;
        int price;
        CoinType currency;
    };
    // Level 0 stands for a slot not bound to a level, and price 0 for one that is not sold. Among
    // the moves, slots 0 to 3 go by level, 4 to 6 cost coins and 7 to 10 cost gems. Ball 0 is
    // owned from the start yet still reports level 1.
    const Case cases[] = {
        {ItemKind::ACTION, 0, S::LEVEL_LOCKED, 2, 0, CoinType::COIN},
        {ItemKind::ACTION, 3, S::LEVEL_LOCKED, 10, 0, CoinType::COIN},
        {ItemKind::ACTION, 4, S::BUYABLE, 0, 2000, CoinType::COIN},
        {ItemKind::ACTION, 6, S::BUYABLE, 0, 5000, CoinType::COIN},
        {ItemKind::ACTION, 7, S::BUYABLE, 0, 50, CoinType::GEM},
        {ItemKind::ACTION, 10, S::BUYABLE, 0, 100, CoinType::GEM},
        {ItemKind::CLOTHE, 4, S::LEVEL_LOCKED, 10, 0, CoinType::COIN},
        {ItemKind::CLOTHE, 5, S::BUYABLE, 0, 1000, CoinType::COIN},
        {ItemKind::CLOTHE, 9, S::BUYABLE, 0, 10000, CoinType::COIN},
        {ItemKind::CLOTHE, 12, S::BUYABLE, 0, 300, CoinType::GEM},
        {ItemKind::BALL, 0, S::OWNED, 1, 0, CoinType::COIN},
        {ItemKind::BALL, 1, S::LEVEL_LOCKED, 5, 0, CoinType::COIN},
        {ItemKind::BALL, 5, S::BUYABLE, 0, 3000, CoinType::COIN},
        {ItemKind::BALL, 6, S::BUYABLE, 0, 200, CoinType::GEM},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(static_cast<int>(c.kind)) + "/" + std::to_string(c.slot));
        EXPECT_EQ(c.state, ItemUnlocks::state(c.kind, c.slot));
        EXPECT_EQ(c.level, ItemUnlocks::unlockLevel(c.kind, c.slot));
        EXPECT_EQ(c.price, ItemUnlocks::price(c.kind, c.slot).amount);
        // The currency means nothing for a slot that is not sold, so it is compared only where
        // there is a price.
        if (c.price > 0) {
            EXPECT_EQ(c.currency, ItemUnlocks::price(c.kind, c.slot).currency);
        }
    }
    EXPECT_EQ(11, ItemUnlocks::slotCount(ItemKind::ACTION));
    EXPECT_EQ(13, ItemUnlocks::slotCount(ItemKind::CLOTHE));
    EXPECT_EQ(9, ItemUnlocks::slotCount(ItemKind::BALL));
    EXPECT_EQ("LEVEL 5 TO UNLOCK", ItemUnlocks::lockCaption(ItemKind::BALL, 1));
}

TEST_F(ItemUnlocksTest, ABoughtBallIsNotInUseUntilItIsEquipped) {
    coins = 1000;
    ASSERT_EQ(PurchaseResult::BOUGHT, ItemUnlocks::buy(ItemKind::BALL, 3, spend()));
    EXPECT_EQ(ItemUnlocks::State::OWNED, ItemUnlocks::state(ItemKind::BALL, 3));
    EXPECT_EQ(0, GameData::indexOfUseingBall);
    // The purse is empty by now, yet the answer is REFUSED and not SHORT_OF_MONEY: ownership is
    // looked at before the money.
    EXPECT_EQ(PurchaseResult::REFUSED, ItemUnlocks::buy(ItemKind::BALL, 3, spend())); // not twice
    EXPECT_TRUE(ItemUnlocks::equipBall(3));
    EXPECT_EQ(3, GameData::indexOfUseingBall);
    EXPECT_TRUE(ItemUnlocks::isEquipped(ItemKind::BALL, 3));
    EXPECT_FALSE(ItemUnlocks::equipBall(4)); // not owned
    // A refused ball leaves the one in use as it was.
    EXPECT_EQ(3, GameData::indexOfUseingBall);
    EXPECT_EQ(0, coins);
}

TEST_F(ItemUnlocksTest, LevelBoundItemsAreNeverSoldAndAShortPurseBuysNothing) {
    coins = gems = 100000;
    // With 100000 of each currency the refusal cannot come from the purse, only from the slot
    // being bound to a level.
    EXPECT_EQ(PurchaseResult::REFUSED, ItemUnlocks::buy(ItemKind::CLOTHE, 2, spend()));
    EXPECT_FALSE(GameData::IsUnlockClothe[2]);
    // One gem below the price of 50. The 100000 coins still in the purse must not make up for it.
    gems = 49;
    EXPECT_EQ(PurchaseResult::SHORT_OF_MONEY, ItemUnlocks::buy(ItemKind::ACTION, 7, spend()));
    EXPECT_FALSE(GameData::IsUnlockAction[7]);
    EXPECT_TRUE(spent.empty());
    EXPECT_EQ(14, ItemUnlocks::costumeKit(9));
}

} // namespace
} // namespace fb::test
