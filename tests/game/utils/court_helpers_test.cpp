/*
 * Pins down the court rules (shot areas, bounds, three-point line), the way MoveTo walks a player
 * around obstacles, and the small math helpers. The geometry and math tests call static functions
 * on plain values, while the movement tests add players through RulesFixture and read their
 * positions after each step. Obstacles are simulated through the static rayProbe hook, which
 * outlives a single test and is therefore put back to null at the end of those that set it.
 */
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "game/player/AbstractPlayerStateBehavior.h"
#include "game/player/RulesFixture.h"
#include "game/utils/GameHelperCourt.h"
#include "game/utils/MathHelper.h"

namespace fb {
namespace {

using CourtHelpersTest = test::RulesFixture;

TEST(ShootDistanceArea, ByDistance) {
    // Each band includes its upper limit: 2.5 is still area 3 and 2.51 is area 2, 7.25 is still
    // area 1 and 7.3 is area 4. Area numbers don't rise steadily with distance.
    const std::pair<float, int> cases[] = {{0, 3},    {2.5f, 3}, {2.51f, 2}, {5, 2},  {5.01f, 1}, {7.25f, 1},
                                           {7.3f, 4}, {9, 4},    {10, 5},    {11, 5}, {12, 6},    {13.5f, 7}};
    for (auto [d, area] : cases) {
        EXPECT_EQ(area, GameHelperCourt::getShootDistanceArea(d)) << d;
    }
    // Ordered comparisons with NaN are false, so it matches no band and yields 0, a value that
    // none of the distances above gives.
    EXPECT_EQ(0, GameHelperCourt::getShootDistanceArea(std::nanf("")));
}

TEST(CourtGeometry, OutsideAndClamps) {
    // The lines themselves count as outside: 7.5 in x and 14 in z are out, 7.49 and 13.99 are in.
    EXPECT_TRUE(GameHelperCourt::IsOutside({7.5f, 0, 0}));
    EXPECT_TRUE(GameHelperCourt::IsOutside({0, 0, -14}));
    EXPECT_FALSE(GameHelperCourt::IsOutside({7.49f, 0, 13.99f}));
    // Clamping works in place and per axis: x 9 becomes 7.49, y -1 becomes 0 and z -20 becomes
    // -13.9. The ball below may go one unit further in x and z, and up to 20 in height.
    glm::vec3 p{9, -1, -20};
    GameHelperCourt::StandardPlayerPos(p);
    EXPECT_EQ(glm::vec3(7.49f, 0, -13.9f), p);
    glm::vec3 b{-9, 30, 20};
    GameHelperCourt::StandardBallPos(b);
    EXPECT_EQ(glm::vec3(-8.49f, 20, 14.9f), b);
    // True means beyond the arc, measured here from z = 12.325: exactly 7.25 away is not yet in
    // the area, 7.26 is.
    EXPECT_FALSE(GameHelperCourt::IsInThreePointArea({0, 0, 12.325f - 7.25f}, true));
    EXPECT_TRUE(GameHelperCourt::IsInThreePointArea({0, 0, 12.325f - 7.26f}, true));
}

TEST_F(CourtHelpersTest, TargetWithinPointThreeCountsAsReachedWithoutMoving) {
    Player& p = addPlayer(0, PlayerType::POINTGUARD, HeightType::NORMAL, {1, 0, 1});
    EXPECT_TRUE(GameHelperCourt::MoveTo(&p, {1.3f, 0, 1}, 5, true));
    EXPECT_EQ(glm::vec3(1, 0, 1), p.getPosition());
    // Now 0.4 away, so he walks: speed 5 for a 0.02 s step is 0.1, taking x from 1 to 1.1.
    EXPECT_FALSE(GameHelperCourt::MoveTo(&p, {1.4f, 0, 1}, 5, false));
    EXPECT_NEAR(1.1f, p.getPosition().x, 1e-5f);
}

TEST_F(CourtHelpersTest, TargetsAreClampedToTheCourt) {
    Player& p = addPlayer(0, PlayerType::POINTGUARD, HeightType::NORMAL, {7.4f, 0, 0});
    for (int i = 0; i < 20; ++i) {
        // The reached check must not use the clamped target: 7.49 is just 0.09 from the start and
        // would count as reached, leaving him at 7.4. The first 0.1 step would end at 7.5, and the
        // clamp holds it at 7.49.
        GameHelperCourt::MoveTo(&p, {20, 0, 0}, 5, false);
    }
    EXPECT_FLOAT_EQ(7.49f, p.getPosition().x);
}

// Blocked all the way: right for (timer - 1) s, left 1 s, right 1 s, then a fresh timer.
TEST_F(CourtHelpersTest, BlockedPlayerSideStepsRightThenLeftThenRight) {
    GameHelperCourt::rayProbe = [](const glm::vec3&, const glm::vec3&, float, const engine::GameObject*,
                                   engine::GameObject**) { return true; };
    Player& p = addPlayer(0, PlayerType::POINTGUARD, HeightType::NORMAL, {0, 0, 0});
    // The timer counts down through the three legs: right from 3 to 1, left from 1 to 0, right
    // from 0 to -1.
    p.timeGoRight = 3;
    const glm::vec3 target{0, 0, 10};
    // Facing +z, so right is +x. Record the direction of every step until a fresh timer is drawn.
    std::vector<std::pair<int, int>> runs; // (direction, steps)
    // The legs take about 200 steps, so 400 is just a bound that ends the loop if no new timer is
    // ever drawn.
    for (int i = 0; i < 400; ++i) {
        const float before = p.timeGoRight;
        const float x0 = p.getPosition().x;
        GameHelperCourt::MoveTo(&p, target, 1, false);
        const float dx = p.getPosition().x - x0;
        const int dir = dx > 1e-6f ? 1 : dx < -1e-6f ? -1 : 0;
        if (runs.empty() || runs.back().first != dir) {
            runs.push_back({dir, 0});
        }
        ++runs.back().second;
        // Walking only lowers the timer, so a rise means a new one was drawn during this step.
        if (p.timeGoRight > before) {
            break;
        }
    }
    ASSERT_EQ(4u, runs.size());
    // 0.02 s steps; float drift may move a boundary by one step.
    EXPECT_EQ(1, runs[0].first);
    EXPECT_NEAR(100, runs[0].second, 1); // 2 s right
    EXPECT_EQ(-1, runs[1].first);
    EXPECT_NEAR(50, runs[1].second, 1); // 1 s left
    EXPECT_EQ(1, runs[2].first);
    EXPECT_NEAR(50, runs[2].second, 1); // 1 s right
    EXPECT_EQ(1, runs[3].second);       // the step that draws the new timer heads for the target itself
    EXPECT_GE(p.timeGoRight, 1);
    EXPECT_LE(p.timeGoRight, 5);
    GameHelperCourt::rayProbe = nullptr;
}

TEST_F(CourtHelpersTest, RootMotionIgnoresObstacles) {
    GameHelperCourt::rayProbe = [](const glm::vec3&, const glm::vec3&, float, const engine::GameObject*,
                                   engine::GameObject**) { return true; };
    Player& p = addPlayer(0, PlayerType::POINTGUARD, HeightType::NORMAL, {0, 0, 0});
    p.isRootMotion = true;
    // With root motion the blocked probe causes no side step: he moves the full 5 * 0.02 = 0.1
    // along z and x stays 0.
    GameHelperCourt::MoveTo(&p, {0, 0, 10}, 5, false);
    EXPECT_NEAR(0.1f, p.getPosition().z, 1e-5f);
    EXPECT_FLOAT_EQ(0, p.getPosition().x);
    GameHelperCourt::rayProbe = nullptr;
}

TEST(MathHelperTest, ClockFormat) {
    // Up to and including 15 s the clock shows tenths; above that it shows minutes and whole
    // seconds, cut off rather than rounded, so 15.5 gives 0:15. Zero and negative times both give
    // 0:00.
    const std::pair<float, const char*> cases[] = {{0, "0:00"},   {-3, "0:00"},    {12.34f, "12.3"},
                                                   {15, "15.0"},  {15.5f, "0:15"}, {75, "1:15"},
                                                   {600, "10:00"}};
    for (auto [s, text] : cases) {
        EXPECT_EQ(text, MathHelper::floatToClockFormat(s)) << s;
    }
}

TEST(MathHelperTest, RankOrderKeepsTiesInPlaceAndMaxTakesTheFirst) {
    // The result lists indices from the highest value down: the two nines at 1 and 3, then 5 at 0,
    // then 1 at 2.
    EXPECT_EQ((std::vector<int>{1, 3, 0, 2}), MathHelper::getIndexInRankOrder(std::vector<int>{5, 9, 1, 9}));
    EXPECT_EQ((std::vector<int>{1, 3, 0, 2}),
              MathHelper::getIndexInRankOrder(std::vector<float>{5, 9, 1, 9}));
    EXPECT_EQ(1, MathHelper::getMaxValueIndexInArray(std::vector<int>{5, 9, 1, 9}));
    EXPECT_EQ(-1, MathHelper::getMaxValueIndexInArray(std::vector<int>{}));
    EXPECT_EQ(24, MathHelper::getArraySum(std::vector<int>{5, 9, 1, 9}));
    EXPECT_TRUE(MathHelper::isArrayHaveNum({5, 9}, 9));
}

TEST(MathHelperTest, ShuffleKeepsTheElements) {
    engine::Random::seed(3);
    std::vector<int> a{0, 1, 2, 3, 4, 5, 6, 7};
    MathHelper::setArrayToRandomOrder(a);
    std::vector<int> sorted = a;
    // Sorting the shuffled copy exposes a lost or doubled element without depending on the order
    // the seed produces.
    std::sort(sorted.begin(), sorted.end());
    EXPECT_EQ((std::vector<int>{0, 1, 2, 3, 4, 5, 6, 7}), sorted);
}

TEST(MathHelperTest, VectorEqualityWithinAMillionth) {
    EXPECT_TRUE(MathHelper::isVector3Equal({1, 2, 3}, {1.0000005f, 2, 3}));
    EXPECT_FALSE(MathHelper::isVector3Equal({1, 2, 3}, {1.00001f, 2, 3}));
    // Height is ignored: the y values 5 and -3 add nothing, leaving 2 * 2 = 4.
    EXPECT_FLOAT_EQ(4, MathHelper::getSqrDistance_vec2({0, 5, 0}, {2, -3, 0}));
    EXPECT_TRUE(MathHelper::isInRect({10, 10}, {0, 0, 10, 10}));
}

TEST(MathHelperTest, IsInPercentRate) {
    engine::Random::seed(11);
    int hits = 0;
    for (int i = 0; i < 20000; ++i) {
        hits += MathHelper::isInPercent(30) ? 1 : 0;
    }
    // The standard error of 20000 draws at 30% is about 0.003, so the 0.015 margin leaves ample
    // room for chance.
    EXPECT_NEAR(0.3, hits / 20000.0, 0.015);
    EXPECT_FALSE(MathHelper::isInPercent(0));
}

} // namespace
} // namespace fb
