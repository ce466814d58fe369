/*
 * Checks the chance rules of play on court: shots, passes, steals, dunks, blocks, block fouls and
 * defending positions. The tests place players with addPlayer, set abilities or the controlled
 * player through standIn where needed, and ask DSS for a chance in percent, a yes or no, or a
 * position. Randomness is handled in three ways: many draws to find the limits, the same seed
 * before two calls to compare them, and a large sample held against an expected rate.
 */
#include "game/data/DSS.h"
#include "game/player/RulesFixture.h"
#include "game/utils/GameHelperCourt.h"
#include "game/utils/Global.h"
#include "game/utils/MathHelper.h"

#include <cmath>

namespace fb {
namespace {

using test::RulesFixture;
using DssTest = RulesFixture;

// The side given to addPlayer: a player of side 0 takes his abilities from abilityUser, one of
// side 1 from abilityCom.
constexpr int kUser = 0;
constexpr int kCom = 1;

// The computer attacks the left basket (+z) in these tests.
const glm::vec3 kLeftBasket = Global::posBallIn_Left_Ground;

TEST_F(DssTest, UndefendedTwoPointerFromThreeUnitsLandsBetween75And82) {
    standIn.abilityCom[0] = 50; // point2; a BIG player gets no height bonus for two-pointers
    Player& p = addPlayer(kCom, PlayerType::CENTER, HeightType::BIG, kLeftBasket - glm::vec3(0, 0, 3));
    // Guards the numbers below: if a bonus changed the 50, the limits of 75 and 82 would no longer
    // fit.
    ASSERT_EQ(50, p.getData_Shoot(2));
    p.jumpShootLevel = 2;
    // Both start outside the possible chances, so the first draw replaces them.
    float lo = 1000, hi = -1000;
    for (int i = 0; i < 2000; ++i) {
        const float c = DSS::getScoreChance(&p, false, false);
        lo = std::min(lo, c);
        hi = std::max(hi, c);
    }
    EXPECT_FLOAT_EQ(75, lo);
    EXPECT_FLOAT_EQ(82, hi);
}

TEST_F(DssTest, EarlyOrLateReleaseCostsFivePoints) {
    standIn.abilityCom[0] = 50;
    Player& p = addPlayer(kCom, PlayerType::CENTER, HeightType::BIG, kLeftBasket - glm::vec3(0, 0, 3));
    for (int level : {1, 3}) {
        p.jumpShootLevel = 2;
        // The same seed before each call gives both the same random part, so the difference of 5
        // comes from the release level alone. Level 2 is the normal release; 1 and 3 are the
        // mistimed ones.
        engine::Random::seed(7);
        const float normal = DSS::getScoreChance(&p, false, false);
        p.jumpShootLevel = level;
        engine::Random::seed(7);
        EXPECT_FLOAT_EQ(normal - 5, DSS::getScoreChance(&p, false, false)) << level;
    }
}

TEST_F(DssTest, CornerThreeGetsTenMoreThanTheSameShotFromTheTop) {
    standIn.abilityCom[1] = 20; // point3, low enough to stay under the cap
    Player& p = addPlayer(kCom, PlayerType::CENTER, HeightType::BIG, {0, 0, 0});
    p.jumpShootLevel = 2;
    const float r = 7.35f;
    // Both spots lie 7.35 units from the basket, so only the angle differs. For the corner, x =
    // 7.3 leaves sqrt(54.0225 - 53.29), about 0.86, along z.
    const glm::vec3 corner{7.3f, 0, kLeftBasket.z - std::sqrt(r * r - 7.3f * 7.3f)};
    const glm::vec3 top{0, 0, kLeftBasket.z - r};
    for (std::uint64_t seed : {1u, 2u, 3u, 4u}) {
        p.setPositon(corner);
        engine::Random::seed(seed);
        const float c = DSS::getScoreChance(&p, false, false);
        p.setPositon(top);
        engine::Random::seed(seed);
        const float t = DSS::getScoreChance(&p, false, false);
        EXPECT_NEAR(10, c - t, 1e-4f) << seed;
    }
}

struct CapCase {
    bool freeThrow;
    int ability;
    float expected;
};

TEST_F(DssTest, FreeThrowsStayWithin20And95AndThreesWithin5And80) {
    // Abilities of -200 and 400 push the chance past its limits, so the limit alone decides. That
    // is why fifty draws can be compared with one exact value despite the random part.
    const CapCase cases[] = {
        {true, -200, 20},
        {true, 400, 95},
        {false, -200, 5},
        {false, 400, 80},
    };
    Player& p = addPlayer(kCom, PlayerType::CENTER, HeightType::BIG, {0, 0, 0});
    for (const CapCase& c : cases) {
        // Both shooting abilities are set, so a case holds whichever of them the shot reads.
        standIn.abilityCom[0] = c.ability;
        standIn.abilityCom[1] = c.ability;
        // Free throws from the line; threes from well beyond the arc.
        p.setPositon(c.freeThrow ? kLeftBasket - glm::vec3(0, 0, 4.6f) : kLeftBasket - glm::vec3(0, 0, 9.5f));
        for (int i = 0; i < 50; ++i) {
            EXPECT_FLOAT_EQ(c.expected, DSS::getScoreChance(&p, false, c.freeThrow)) << c.ability;
        }
    }
}

TEST_F(DssTest, TrainingShotsAlwaysScore) {
    GameData::IsFinishTutorial = false;
    standIn.step = TutorialType::Game_Shoot;
    // From 12 units a normal three has at most 80 percent, so a hundred hits in a row show the
    // tutorial rule at work.
    Player& p = addPlayer(kCom, PlayerType::CENTER, HeightType::BIG, kLeftBasket - glm::vec3(0, 0, 12));
    for (int i = 0; i < 100; ++i) {
        EXPECT_TRUE(DSS::IsWillScore(&p, false, false));
    }
}

TEST_F(DssTest, PassesUpToSevenUnitsAlwaysArrive) {
    for (float d : {0.5f, 3.0f, 7.0f}) {
        for (int i = 0; i < 500; ++i) {
            // An ability as low as -70 shows that skill plays no part up to this distance.
            ASSERT_TRUE(DSS::IsPassSuccess(d, -70)) << d;
        }
    }
}

TEST_F(DssTest, LongPassAtAbility30ArrivesHalfTheTime) {
    EXPECT_FLOAT_EQ(50, DSS::getPassChance(25, 30));
    EXPECT_FLOAT_EQ(100, DSS::getPassChance(20, 30));
    int arrived = 0;
    const int n = 20000;
    for (int i = 0; i < n; ++i) {
        arrived += DSS::IsPassSuccess(25, 30) ? 1 : 0;
    }
    // Over 20000 passes at 50 percent the standard deviation is about 0.0035, so a margin of 0.02
    // leaves ample room for chance.
    EXPECT_NEAR(0.5, arrived / double(n), 0.02);
}

TEST_F(DssTest, StealChanceFloors) {
    Player& user = addPlayer(kUser, PlayerType::POINTGUARD, HeightType::SMALL, {0, 0, 0});
    Player& com = addPlayer(kCom, PlayerType::POINTGUARD, HeightType::SMALL, {1, 0, 0});
    standIn.userControl = &user;
    for (float s : {0.0f, 30.0f, 60.0f, 90.0f}) {
        // The controlled player stays at exactly 25 for the values tried, while the computer's
        // player is only held to a floor of 15.
        EXPECT_FLOAT_EQ(25, DSS::getStealChance(&user, s, false)) << s;
        EXPECT_GE(DSS::getStealChance(&com, s, false), 15) << s;
    }
    EXPECT_FLOAT_EQ(15, DSS::getStealChance(&com, 10, false));
    // The chance rises slowly up to here and then jumps: 65 gives 17.5, but 66 already gives 25.
    EXPECT_FLOAT_EQ(17.5f, DSS::getStealChance(&com, 65, false));
    EXPECT_FLOAT_EQ(25, DSS::getStealChance(&com, 66, false));
    int won = 0;
    const int n = 20000;
    for (int i = 0; i < n; ++i) {
        won += DSS::IsStealSuccess(&user, 0, false) ? 1 : 0;
    }
    EXPECT_NEAR(0.25, won / double(n), 0.015);
}

TEST_F(DssTest, DunkAreaBoundsAreInclusive) {
    Player& p = addPlayer(kCom, PlayerType::CENTER, HeightType::NORMAL, {0, 0, 0});
    // The area is a band around the basket: 3.0 is still inside and 3.01 is not, while 1.7 is too
    // close and 2.0 is far enough.
    struct Case {
        float x;
        bool in;
    } cases[] = {{3.0f, true}, {3.01f, false}, {2.0f, true}, {1.7f, false}};
    for (const Case& c : cases) {
        p.setPositon({c.x, 0, kLeftBasket.z});
        EXPECT_EQ(c.in, DSS::IsInDunkArea(&p, DunkType::NORMAL)) << c.x;
    }
}

TEST_F(DssTest, ControlledBlockerAlwaysBlocksOthersWithin25To45) {
    Player& user = addPlayer(kUser, PlayerType::CENTER, HeightType::BIG, {0, 0, 0});
    Player& com = addPlayer(kCom, PlayerType::CENTER, HeightType::BIG, {1, 0, 0});
    standIn.userControl = &user;
    EXPECT_TRUE(DSS::IsBlockSuccess(&user));
    // The values outside the usual range, -50 and 100, test both ends of the band from 25 to 45.
    for (int block : {-50, 20, 100}) {
        standIn.abilityCom[6] = block;
        const float c = DSS::getBlockChance(&com);
        EXPECT_GE(c, 25);
        EXPECT_LE(c, 45);
    }
}

TEST_F(DssTest, BlockFoulChanceByPhysicalDifference) {
    Player& user = addPlayer(kUser, PlayerType::CENTER, HeightType::BIG, {0, 0, 0});
    Player& com = addPlayer(kCom, PlayerType::CENTER, HeightType::BIG, {1, 0, 0});
    // The cases fit 4 plus 4 for each point of difference, whichever side is stronger, up to 24.
    // Physical 6 against 5 gives 8, 5 against 10 gives 4 + 20 = 24, and a gap of 20 adds nothing
    // more.
    struct Case {
        int user, com;
        float chance;
    } cases[] = {{5, 5, 4}, {6, 5, 8}, {5, 10, 24}, {0, 20, 24}};
    for (const Case& c : cases) {
        standIn.abilityUser[7] = c.user;
        standIn.abilityCom[7] = c.com;
        EXPECT_FLOAT_EQ(c.chance, DSS::getBlockFoulChance(&user, &com)) << c.user << " " << c.com;
    }
}

TEST_F(DssTest, BeingDefendedNeedsTheDefenderCloseAndInFront) {
    Player& p = addPlayer(kCom, PlayerType::CENTER, HeightType::NORMAL, kLeftBasket - glm::vec3(0, 0, 5));
    const glm::vec3 pos = p.getPosition();
    // The computer attacks towards +z, so a defender at a higher z stands in front. The 1.21 noted
    // below is 1.1 squared.
    EXPECT_TRUE(DSS::IsBeingDefense(&p, pos + glm::vec3(0, 0, 1)));
    EXPECT_FALSE(DSS::IsBeingDefense(&p, pos + glm::vec3(0, 0, 1.1f)));    // 1.21 is out of reach
    EXPECT_FALSE(DSS::IsBeingDefense(&p, pos + glm::vec3(0, 0, -1)));      // behind him
    EXPECT_FALSE(DSS::IsBeingDefense(&p, pos + glm::vec3(0.9f, 0, 0.5f))); // outside the cone
}

TEST_F(DssTest, DefensiveSpotIsOneUnitTowardsTheBasket) {
    const glm::vec3 spot = DSS::GetDefensePos({0, 0, 5}, true);
    // The basket lies further along +z, so one unit towards it takes z from 5 to 6.
    EXPECT_NEAR(6, spot.z, 1e-5f);
    // At the basket itself there is no direction left to step in, and the point comes back
    // unchanged.
    EXPECT_EQ(kLeftBasket, DSS::GetDefensePos(kLeftBasket, true));
    // The threat is 50 less an amount for the distance: two units away cost 4.
    EXPECT_FLOAT_EQ(50 - 4, DSS::GetThreaten(kLeftBasket - glm::vec3(0, 0, 2), true));
}

} // namespace
} // namespace fb
