/*
 * Checks the GameHelper rules for ability ratings, card packages, team ownership, unlocks,
 * computer games and dates. They read the shared team table and the GameData fields, and some keep
 * results in lists of their own. Several tests overwrite table rows to get round numbers, so the
 * table is loaded again after each test. Rules with a random draw are checked over many draws,
 * either against hard limits or against an expected share with a tolerance.
 */
#include "game/data/DataFixtures.h"
#include "support/TestSupport.h"

#include "engine/core/Random.h"
#include "game/utils/Global.h"

#include <gtest/gtest.h>

namespace fb {
namespace {

class GameHelperTest : public ::testing::Test {
protected:
    void SetUp() override {
        test::loadAuthoredTables();
        GameData::resetToDefaults();
        GameData::IsFinishTutorial = true;
        engine::Random::seed(11);
    }
    void TearDown() override {
        // setTeam writes into the shared table, so the authored rows have to come back before
        // another test reads them.
        test::loadAuthoredTables();
        GameData::resetToDefaults();
    }
    // A team row with round base values, to check the formula by hand.
    static void setTeam(int row, const char* rate, int type) {
        TeamData& t = LoadData::teamDatas[row];
        t.data_rate = rate;
        t.data_type = type;
        t.data_point2 = 40;
        t.data_point3 = 30;
        t.data_pass = 50;
        t.data_speed = 7;
        t.data_rebound = 20;
        t.data_steal = 10;
        t.data_block = 60;
        t.data_physical = 8;
        // The lists of teams per rate are kept between calls. After a rate change they would still
        // name the row under its old rate.
        GameHelper::resetRateLists();
    }
};

using A8 = GameHelper::Abilities;

TEST_F(GameHelperTest, RatingsByHand) {
    setTeam(3, "D", 3);
    // Level 1 gives the base values. The order is two-point, three-point, pass, speed, rebound,
    // steal, block, physical, so entries 3 and 7 are the two that do not grow with the others.
    EXPECT_EQ(GameHelper::getData("D", 1, 3), (A8{40, 30, 50, 7, 20, 10, 60, 8}));
    // Balance D at level 3: + 2.2 and + 3.3 on every growing ability.
    EXPECT_EQ(GameHelper::getData("D", 3, 3), (A8{46, 36, 56, 7, 26, 16, 66, 8}));
    // Level 8 of the offensive B: steps 3,4,3,4,3,4,3 = 24; x 1.15 on shots, x 0.85 on defence.
    setTeam(4, "B", 1);
    // Two-point is 40 + 24 x 1.15 = 67.6, so 68; pass takes the plain 24 and reaches 74; rebound
    // is 20 + 24 x 0.85 = 40.4, so 40.
    EXPECT_EQ(GameHelper::getData("B", 8, 4), (A8{68, 58, 74, 7, 40, 30, 80, 8}));
    // Level 9 adds 0.3 of the rounded level 8 with the same lean to the unrounded running value:
    // point2 67.6 + 20.4 + 3.06 = 91.06; rebound 40.4 + 12 - 1.8 = 50.6.
    EXPECT_EQ(GameHelper::getData("B", 9, 4), (A8{91, 78, 96, 8, 51, 38, 101, 8}));
    // C and D teams end two above base in speed and physical at level 10, others one.
    EXPECT_EQ(GameHelper::getData("D", 10, 3)[3], 9);
    EXPECT_EQ(GameHelper::getData("D", 10, 3)[7], 10);
    EXPECT_EQ(GameHelper::getData("B", 10, 4)[3], 8);
    EXPECT_EQ(GameHelper::getData("B", 10, 4)[7], 9);
    // Halves go to the even neighbour.
    setTeam(5, "D", 3);
    LoadData::teamDatas[5].data_point2 = 50; // + 2.2 + 3.3 = 55.5 -> 56
    LoadData::teamDatas[5].data_point3 = 47; // 52.5 -> 52
    EXPECT_EQ(GameHelper::getData("D", 3, 5)[0], 56);
    // Rounding halves upwards would give 53 here, so std::round cannot replace the present
    // rounding.
    EXPECT_EQ(GameHelper::getData("D", 3, 5)[1], 52);
}

TEST_F(GameHelperTest, OnlyRowThirtyTakesTheLegendBonus) {
    setTeam(30, "S", 2);
    setTeam(31, "S", 2);
    // Rows 30 and 31 get the same rate, type and base values, so a difference between them can
    // only come from the row number.
    const A8 legend8 = GameHelper::getData("S", 8, 30);
    const A8 legend9 = GameHelper::getData("S", 9, 30);
    // Legend growth 2..8 = 35; control: shots x 0.85, pass x 1, defence x 1.15.
    EXPECT_EQ(legend8[2], 85);
    EXPECT_EQ(legend9[2], 100); // + 15 fixed
    // The fixed 15 follows the lean of the type too: 15 x 1.15 = 17.25 for a defensive ability.
    EXPECT_EQ(legend9[4], static_cast<int>(std::nearbyint(20 + 35 * 1.15f + 17.25f)));
    // Row 31 grows by the star table (28) and the ordinary level-9 share.
    const A8 star8 = GameHelper::getData("S", 8, 31);
    EXPECT_EQ(star8[2], 78);
    // 78 + 23.4 = 101.4 gives 101, so the ordinary share is not capped at 100.
    EXPECT_EQ(GameHelper::getData("S", 9, 31)[2], static_cast<int>(std::nearbyint(78.0f + 78.0f * 0.3f)));
}

TEST_F(GameHelperTest, IncreasePreviewAtLevelNineShowsOneSpeedForEveryRate) {
    for (const char* rate : {"D", "C", "B", "A"}) {
        setTeam(6, rate, 1);
        // For the B team this agrees with getData: speed goes from 7 to 8 at level 9, and physical
        // from 8 to 9 at level 10.
        const A8 d = GameHelper::getIncreaseData(rate, 9, 6);
        EXPECT_EQ(d[3], 1) << rate;
        const A8 d10 = GameHelper::getIncreaseData(rate, 10, 6);
        EXPECT_EQ(d10[7], 1) << rate;
    }
}

TEST_F(GameHelperTest, CoachBonusStaysWithinItsTotalAndSkipsSpeedAndPhysical) {
    for (bool gem : {false, true}) {
        for (int i = 0; i < 300; ++i) {
            const A8 a = GameHelper::getCoachAdd(gem);
            int sum = 0;
            for (int v : a) {
                sum += v;
            }
            // The total is random, from 1 up to 9 for the plain bonus and up to 15 for the gem
            // one, hence the 300 draws of each.
            EXPECT_LE(sum, gem ? 15 : 9);
            EXPECT_GE(sum, 1);
            EXPECT_EQ(a[3], 0);
            EXPECT_EQ(a[7], 0);
        }
    }
}

TEST_F(GameHelperTest, RateListsHaveTheirFixedSizes) {
    // The five sizes add up to 32, the club teams. The national teams from row 32 on are in none
    // of these lists.
    EXPECT_EQ(GameHelper::getRateDTeam().size(), 9u);
    EXPECT_EQ(GameHelper::getRateCTeam().size(), 8u);
    EXPECT_EQ(GameHelper::getRateBTeam().size(), 7u);
    EXPECT_EQ(GameHelper::getRateATeam().size(), 6u);
    EXPECT_EQ(GameHelper::getRateSTeam(), (std::vector<int>{30, 31}));
}

// Counts the cards of a package by rate, from D in entry 0 to S in entry 4. A team that comes
// twice counts twice.
std::array<int, 5> rateCounts(const GameHelper::Package& p) {
    std::array<int, 5> c{};
    for (int team : p) {
        EXPECT_GE(team, 0);
        EXPECT_LT(team, Global::TeamCount);
        ++c[GameHelper::getRateIndex(LoadData::teamDatas[team].data_rate)];
    }
    return c;
}

TEST_F(GameHelperTest, PackagesDealWithinTheirRateLimits) {
    for (int i = 0; i < 200; ++i) {
        // The limits hold for each single package, not on average, so every one of the 200 is
        // checked on its own.
        const auto n = rateCounts(GameHelper::getCards_NormalPackage());
        EXPECT_GE(n[0], 2);
        EXPECT_LE(n[0], 6);
        EXPECT_GE(n[1], 1);
        EXPECT_LE(n[1], 5);
        EXPECT_GE(n[2], 1);
        EXPECT_LE(n[2], 4);
        EXPECT_LE(n[3], 3);
        EXPECT_EQ(n[4], 0);
        const auto a = rateCounts(GameHelper::getCards_AdvancePackage());
        EXPECT_LE(a[0], 2);
        EXPECT_LE(a[1], 3);
        EXPECT_GE(a[2], 1);
        EXPECT_LE(a[2], 4);
        EXPECT_GE(a[3], 2);
        EXPECT_LE(a[3], 5);
        EXPECT_LE(a[4], 3);
    }
}

TEST_F(GameHelperTest, FirstPackageHoldsTwoCardsOfTheStarterAndBothCoasts) {
    // With the tutorial unfinished the normal package is dealt by the first package's fixed
    // recipe.
    GameData::IsFinishTutorial = false;
    for (int i = 0; i < 100; ++i) {
        const auto p = GameHelper::getCards_NormalPackage();
        EXPECT_EQ(std::count(p.begin(), p.end(), 0), 2);
        // Row 0 already stands for the eastern coast, so only a card from the western rows 15 to
        // 29 has to be looked for.
        EXPECT_TRUE(std::any_of(p.begin(), p.end(), [](int t) { return t >= 15 && t <= 29; }));
        const auto c = rateCounts(p);
        EXPECT_EQ(c, (std::array<int, 5>{5, 3, 2, 0, 0})); // row 0 is a D team
    }
}

TEST_F(GameHelperTest, WeightedPickFavoursTeamsWithFewCards) {
    const std::vector<int> list = {1, 2, 3, 4}; // weights 20, 20, 30, 30 after sorting by cards
    GameData::CardsCount[1] = 9;
    GameData::CardsCount[2] = 8;
    std::array<int, 5> hits{};
    for (int i = 0; i < 4000; ++i) {
        ++hits[GameHelper::pickWeighted(list)];
    }
    // Teams 1 and 2 hold the most cards and get weight 20 each, about 800 of 4000 draws against
    // about 1200 for teams 3 and 4.
    EXPECT_LT(hits[1], hits[3]);
    EXPECT_LT(hits[2], hits[4]);
    // The standard deviation of this share is about 0.007, so 0.04 leaves ample room for chance.
    EXPECT_NEAR(hits[3] / 4000.0, 0.30, 0.04);
}

TEST_F(GameHelperTest, SurplusCardsAndOwnership) {
    struct Case {
        int level, cards;
        bool tooMuch;
    };
    // The limit itself is not yet surplus: 200 cards at level 9 and 517 at level 1 still pass. At
    // level 10 even 0 cards count as too many.
    for (Case c : {Case{9, 200, false}, {9, 201, true}, {10, 0, true}, {1, 517, false}, {1, 518, true}}) {
        GameData::TeamLevel[7] = c.level;
        EXPECT_EQ(GameHelper::isCardTooMuch(c.cards, 7), c.tooMuch) << c.level << " " << c.cards;
    }
    GameData::TeamLevel[7] = 1;
    EXPECT_FALSE(GameHelper::isUserHaveTeam(0));
    // One card at level 1 is enough to hold a team, and so is a level above 1 without any card, as
    // for row 31.
    GameData::CardsCount[20] = 1;
    GameData::TeamLevel[31] = 2;
    GameHelper::resetUserHaveTeam();
    // Row 0 stands in the eastern list although the user does not hold it, and the count of 2
    // leaves it out. Row 31 is in both lists.
    EXPECT_EQ(GameHelper::indexHaveTeam_East, (std::vector<int>{0, 31}));
    EXPECT_EQ(GameHelper::indexHaveTeam_West, (std::vector<int>{20, 31}));
    EXPECT_EQ(GameHelper::getUserHaveTeamCount(), 2);
}

TEST_F(GameHelperTest, MonthTeamWrapsToTheFirstATeam) {
    // There are six A teams, so month 6 is one past the last. The call also writes the wrapped 0
    // back to CurrentMonth.
    GameData::CurrentMonth = 6;
    EXPECT_EQ(GameHelper::getDailyBonusTeamIndex(), GameHelper::getRateATeam()[0]);
    EXPECT_EQ(GameData::CurrentMonth, 0);
}

TEST_F(GameHelperTest, MaxLevelSixUnlocksTwoMovesAndThreeCostumes) {
    GameData::TeamLevel[9] = 6;
    GameData::IsUnlockBall[1] = false;
    GameData::IsUnlockBall[2] = true;
    GameHelper::checkUnlockAction();
    GameHelper::checkUnlockClothe();
    GameHelper::checkUnlockBall();
    // The three flags are read as bits: 1 + 2 = 3 means the first two moves are open and the third
    // is not.
    EXPECT_EQ(GameData::IsUnlockAction[0] + GameData::IsUnlockAction[1] * 2 + GameData::IsUnlockAction[2] * 4,
              3);
    EXPECT_FALSE(GameData::IsUnlockAction[3]);
    EXPECT_TRUE(GameData::IsUnlockClothe[2]);
    EXPECT_FALSE(GameData::IsUnlockClothe[3]);
    // checkUnlockBall neither opens nor takes back these two: ball 1 stays shut at level 6 and
    // ball 2 stays open.
    EXPECT_FALSE(GameData::IsUnlockBall[1]);
    EXPECT_TRUE(GameData::IsUnlockBall[2]);
}

TEST_F(GameHelperTest, QuickPlayLevelsStayWithinThreeAndTheLevelRange) {
    // Both ends and the middle: user level 1 allows 1 to 4, level 5 allows 2 to 8, and level 10
    // allows 7 to 10.
    for (int user : {1, 5, 10}) {
        GameHelper::setParaTeam_QuickPlay(user);
        for (int level : GameHelper::quickplay_para_level) {
            EXPECT_GE(level, std::max(1, user - 3));
            EXPECT_LE(level, std::min(10, user + 3));
        }
    }
}

TEST_F(GameHelperTest, ComputerGamesFavourTheStrongerSide) {
    int wins = 0;
    for (int i = 0; i < 2000; ++i) {
        wins += GameHelper::SimulateNPCGameResult("A", "D", 8, 2, 0, 1) ? 1 : 0;
    }
    // s1 = 40 + 10 + 45 = 95, s2 = 10, k = 0: 95 of 106 draws win.
    EXPECT_NEAR(wins / 2000.0, 95.0 / 106.0, 0.03);
}

TEST_F(GameHelperTest, CalendarDaysAndWeekdays) {
    // A leap year: 31 + 29 + 1 = 61. In a common year the same date is day 60.
    EXPECT_EQ(GameHelper::dayOfYear(2024, 3, 1), 61);
    EXPECT_EQ(GameHelper::dayOfYear(2023, 12, 31), 365);
    EXPECT_EQ(GameHelper::weekday(2024, 6, 9), 0); // a Sunday
    EXPECT_EQ(GameHelper::weekday(2000, 1, 1), 6);
}

} // namespace
} // namespace fb
