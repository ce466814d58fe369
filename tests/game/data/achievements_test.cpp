/*
 * Exercises the achievement rules: progress read from saved counters, gem rewards claimed tier by
 * tier, and the search for something to claim. Each test writes progress into GameData, reads it
 * back through state or value, and claims through a helper that records the gems in the fixture's
 * paid list. A claim raises the saved count of its achievement, and that count decides which tier
 * the next state call describes.
 */
#include "MetaFixture.h"
#include "game/data/Achievements.h"

namespace fb::test {
namespace {

using T = AchieveType;

class AchievementsTest : public MetaFixture {
protected:
    // Returns the gems of the claimed tier, or 0 when nothing can be claimed. The callback
    // receives only an amount, so the coin type is added here to fit the list of Paid.
    int claim(T type) {
        return Achievements::claim(type, [this](int gems) { paid.push_back({gems, CoinType::GEM}); });
    }
};

TEST_F(AchievementsTest, ATieredAchievementClaimsItsTiersInOrder) {
    GameData::Achieve_Win = 9;
    Achievements::State s = Achievements::state(T::WIN);
    EXPECT_FALSE(s.claimable);
    EXPECT_EQ(s.targetText, "Win 10 games");
    EXPECT_EQ(s.progressText, "9/10");
    EXPECT_FLOAT_EQ(s.progress, 0.9f);
    EXPECT_EQ(claim(T::WIN), 0);

    GameData::Achieve_Win = 60;
    s = Achievements::state(T::WIN);
    EXPECT_TRUE(s.claimable);
    // Progress stops at 1, although 60 wins against a target of 10 would make 6.
    EXPECT_FLOAT_EQ(s.progress, 1);
    EXPECT_EQ(claim(T::WIN), 5);
    s = Achievements::state(T::WIN);
    EXPECT_EQ(s.claimed, 1);
    EXPECT_EQ(s.targetText, "Win 50 games");
    EXPECT_TRUE(s.claimable) << "60 wins reach the second tier too";
    EXPECT_EQ(claim(T::WIN), 10);
    s = Achievements::state(T::WIN);
    EXPECT_FALSE(s.claimable);
    EXPECT_EQ(s.progressText, "60/100");
    GameData::Achieve_Win = 100;
    EXPECT_EQ(claim(T::WIN), 15);
    s = Achievements::state(T::WIN);
    EXPECT_TRUE(s.complete);
    EXPECT_FALSE(s.claimable);
    EXPECT_EQ(s.targetText, "Win 100 games") << "the last tier's texts stay";
    EXPECT_EQ(s.progressText, "100/100");
    EXPECT_EQ(claim(T::WIN), 0);
    EXPECT_EQ(paid, (std::vector<Paid>{{5, CoinType::GEM}, {10, CoinType::GEM}, {15, CoinType::GEM}}));
    // The default of -1 would show that the count was never saved; 3 stands for the three claimed
    // tiers.
    EXPECT_EQ(engine::Store::main().getInt("AchieveClaimCount0", -1), 3);
}

TEST_F(AchievementsTest, SingleAchievementsHaveOneStarAndOneClaim) {
    for (T t : {T::UNLOCK_RATE_S, T::UNLOCK_EAST, T::UNLOCK_WORLD, T::UNLOCK_CLOTHE, T::UNLOCK_BALL}) {
        EXPECT_EQ(Achievements::totalStarCount(t), 1);
    }
    EXPECT_EQ(Achievements::totalStarCount(T::COUNT_COACHMAX), 3);
    EXPECT_EQ(Achievements::value(T::UNLOCK_EAST), 0);
    GameData::IsUnLockMode[2] = true;
    EXPECT_EQ(Achievements::value(T::UNLOCK_EAST), 1);
    EXPECT_EQ(claim(T::UNLOCK_EAST), 10);
    EXPECT_TRUE(Achievements::state(T::UNLOCK_EAST).complete);
    EXPECT_EQ(claim(T::UNLOCK_EAST), 0);
}

TEST_F(AchievementsTest, EachKindMeasuresItsOwnProgress) {
    GameData::CardsCount[31] = 1;
    EXPECT_EQ(Achievements::value(T::UNLOCK_RATE_S), 1);
    GameData::Achieve_WinLeagueCup[4] = 2;
    EXPECT_EQ(Achievements::value(T::WIN_FINAL), 2);
    GameData::IsUnlockBall.fill(true);
    EXPECT_EQ(Achievements::value(T::UNLOCK_BALL), 1);
    GameData::IsUnlockAction.fill(true);
    // One locked action is enough to hold the value at 0.
    GameData::IsUnlockAction[10] = false;
    EXPECT_EQ(Achievements::value(T::UNLOCK_ACTION), 0);
    // A player counts when abilities 0, 1, 2, 4, 5 and 6 are at 25; speed and physical do not.
    GameData::CoachAdd[0] = {25, 25, 25, 0, 25, 25, 25, 0};
    // Ability 5 is one short at 24, so this player does not count even with speed and physical
    // full, and the total stays at 1.
    GameData::CoachAdd[1] = {25, 25, 25, 25, 25, 24, 25, 25};
    EXPECT_EQ(Achievements::value(T::COUNT_COACHMAX), 1);
    // Team count: owned teams, and 32 once all three tiers are claimed.
    EXPECT_EQ(Achievements::value(T::TEAMCOUNT), 1);
    GameData::AchieveClaimCount[static_cast<int>(T::TEAMCOUNT)] = 3;
    EXPECT_EQ(Achievements::value(T::TEAMCOUNT), 32);
    EXPECT_TRUE(Achievements::state(T::TEAMCOUNT).complete);
}

TEST_F(AchievementsTest, TheFirstClaimableIsFoundInListOrder) {
    EXPECT_EQ(Achievements::firstClaimable(), -1);
    GameData::Achieve_OpenPackage = 20;
    GameData::Achieve_GetGemCount = 50;
    // Both achievements can be claimed here, and the earlier one in the list is reported. Twenty
    // packages reach only one tier, so after that claim the search moves on to the gems.
    EXPECT_EQ(Achievements::firstClaimable(), static_cast<int>(T::OPENPACKAGE));
    claim(T::OPENPACKAGE);
    EXPECT_EQ(Achievements::firstClaimable(), static_cast<int>(T::COUNT_GETGEM));
}

} // namespace
} // namespace fb::test
