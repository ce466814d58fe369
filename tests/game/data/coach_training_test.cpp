/*
 * Tests the training of players by the coach: which player and currency a button stands for, what
 * a training adds, and when a player is full. The spend callback takes from the fixture's coins
 * and gems and notes each payment, so a test can compare the result code, the ability values and
 * the purse after a call to train. The added points gather in GameData::CoachAdd, eight values per
 * player.
 */
#include "WalletFixture.h"
#include "engine/core/Random.h"
#include "game/data/CoachTraining.h"

#include <numeric>

namespace fb::test {
namespace {

using CoachTrainingTest = WalletFixture;

TEST_F(CoachTrainingTest, APlayerIsMaxedWhateverSpeedAndPhysicalHold) {
    // The three values lie below, at and above the top of 25.
    for (int untrained : {0, 25, 40}) {
        SCOPED_TRACE(untrained);
        GameData::CoachAdd[1] = {25, 25, 25, untrained, 25, 25, 25, untrained};
        EXPECT_TRUE(CoachTraining::isMaxed(1));
    }
    GameData::CoachAdd[1][6] = 24;
    EXPECT_FALSE(CoachTraining::isMaxed(1));
    GameData::CoachAdd[2] = {25, 25, 25, 0, 25, 25, 25, 0};
    EXPECT_EQ(1, CoachTraining::maxedCount());
}

TEST_F(CoachTrainingTest, TheButtonsTrainEachPlayerForCoinsThenGems) {
    // Buttons count from 1 and players from 0, two buttons to a player: button 10 gives (10 - 1) /
    // 2 = 4.
    EXPECT_EQ(0, CoachTraining::playerOfButton(1));
    EXPECT_FALSE(CoachTraining::isGemButton(1));
    EXPECT_EQ(0, CoachTraining::playerOfButton(2));
    EXPECT_TRUE(CoachTraining::isGemButton(2));
    EXPECT_EQ(4, CoachTraining::playerOfButton(10));
    EXPECT_TRUE(CoachTraining::isGemButton(10));
}

TEST_F(CoachTrainingTest, TrainingPaysAndNeverTakesAValuePastTheTop) {
    engine::Random::seed(11);
    // The loop alternates coins and gems over at most 80 passes, so the purse is filled for 40
    // trainings of each kind.
    coins = 300 * 40;
    gems = 3 * 40;
    for (int i = 0; i < 80 && !CoachTraining::isMaxed(3); ++i) {
        const bool gem = i % 2 == 1;
        CoachTraining::Abilities added{};
        ASSERT_EQ(PurchaseResult::BOUGHT, CoachTraining::train(3, gem, spend(), &added));
        EXPECT_LE(std::accumulate(added.begin(), added.end(), 0), gem ? 15 : 9);
        EXPECT_EQ(0, added[3]);
        EXPECT_EQ(0, added[7]);
        for (int v : GameData::CoachAdd[3]) {
            EXPECT_LE(v, 25);
        }
    }
    EXPECT_TRUE(CoachTraining::isMaxed(3));
    const auto before = spent.size();
    // A full player is refused before any payment, which the unchanged length of spent shows.
    EXPECT_EQ(PurchaseResult::REFUSED, CoachTraining::train(3, false, spend()));
    EXPECT_EQ(before, spent.size());
}

TEST_F(CoachTrainingTest, AValueADamagedSaveLeftAboveTheTopIsLeftAlone) {
    engine::Random::seed(3);
    GameData::CoachAdd[0] = {40, 0, 0, 0, 0, 0, 0, 0};
    coins = 300;
    CoachTraining::Abilities added{};
    ASSERT_EQ(PurchaseResult::BOUGHT, CoachTraining::train(0, false, spend(), &added));
    EXPECT_EQ(0, added[0]);
    EXPECT_EQ(40, GameData::CoachAdd[0][0]);
}

TEST_F(CoachTrainingTest, AShortPurseTrainsNothing) {
    gems = 2;
    EXPECT_EQ(PurchaseResult::SHORT_OF_MONEY, CoachTraining::train(0, true, spend()));
    EXPECT_EQ((CoachTraining::Abilities{}), GameData::CoachAdd[0]);
    EXPECT_EQ(2, gems);
}

} // namespace
} // namespace fb::test
