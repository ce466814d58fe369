/*
 * Checks buying stamina bottles: what a purchase takes from the purse and writes to GameData, and
 * when it is turned down. The fixture's gems and spent act as the purse, and buy() reports the
 * hearts that fly through an optional last argument.
 */
#include "WalletFixture.h"
#include "game/data/StaminaBottles.h"

namespace fb::test {
namespace {

using StaminaBottlesTest = WalletFixture;

TEST_F(StaminaBottlesTest, ASixHourBottleAtThreeStaminaFillsItAndFliesTenHearts) {
    GameData::HeartCount = 3;
    GameData::TimeLackOfHeart = 5000;
    gems = 250;
    int hearts = 0;
    ASSERT_EQ(PurchaseResult::BOUGHT, StaminaBottles::buy(2, 777777, spend(), &hearts));
    // Not the stamina gained: going from 3 to 10 adds 7, yet 10 hearts fly.
    EXPECT_EQ(10, hearts);
    EXPECT_EQ(10, GameData::HeartCount);
    EXPECT_EQ(777777, GameData::TimeOfBuyPhysical);
    EXPECT_EQ(2, GameData::indexOfBuyPhysical);
    EXPECT_EQ((std::vector<Paid>{{200, CoinType::GEM}}), spent);
}

TEST_F(StaminaBottlesTest, AtFullStaminaFiveHeartsFly) {
    gems = 50;
    int hearts = 0;
    ASSERT_EQ(PurchaseResult::BOUGHT, StaminaBottles::buy(1, 1000, spend(), &hearts));
    EXPECT_EQ(5, hearts);
}

TEST_F(StaminaBottlesTest, ASecondBottleWhileOneRunsIsRefused) {
    GameData::indexOfBuyPhysical = 3;
    // Bottle 3 was bought at 90000 and the next try comes at 91000, while it still runs.
    GameData::TimeOfBuyPhysical = 90000;
    gems = 1000;
    EXPECT_EQ(PurchaseResult::REFUSED, StaminaBottles::buy(1, 91000, spend()));
    EXPECT_EQ(1000, gems);
    EXPECT_EQ(3, GameData::indexOfBuyPhysical);
}

TEST_F(StaminaBottlesTest, AShortPurseBuysNoBottle) {
    GameData::HeartCount = 4;
    gems = 299;
    EXPECT_EQ(PurchaseResult::SHORT_OF_MONEY, StaminaBottles::buy(3, 1000, spend()));
    EXPECT_EQ(4, GameData::HeartCount);
    EXPECT_EQ(0, GameData::indexOfBuyPhysical);
    EXPECT_EQ(0, StaminaBottles::price(4));
}

} // namespace
} // namespace fb::test
