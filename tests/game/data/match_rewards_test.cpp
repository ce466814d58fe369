/*
 * Checks how a match's facts turn into the coins, gems and rows of the reward screen. Each test
 * starts from a plain quick play win, changes a few fields, and passes the match to compute, which
 * returns the result row, a list of bonus rows and the totals. A bonus that was not earned has no
 * row at all, so the tests look rows up by name and treat a null as "not paid".
 */
#include "game/data/MatchRewards.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace fb {
namespace {

using Row = MatchRewards::Row;

// The pointer leads into r.rows, so it is good only while r lives and is not assigned again. Null
// means no row has that name.
const Row* rowNamed(const MatchRewards& r, const std::string& name) {
    auto it = std::find_if(r.rows.begin(), r.rows.end(), [&](const Row& row) { return row.name == name; });
    return it == r.rows.end() ? nullptr : &*it;
}

// The baseline is worth 200 coins and 2 gems with no bonus rows. Fields not set here keep their
// defaults, so changing a default in Match can shift the totals expected below.
MatchRewards::Match quickWin() {
    MatchRewards::Match m;
    m.mode = GameMode::QUICKPLAY;
    m.isWin = true;
    return m;
}

TEST(MatchRewards, CountedBonusesPayFromFiveAndMoreFromTen) {
    struct Case {
        int count;
        int dunkCoins, threeCoins, stealCoins, blockCoins;
        const char* status;
    };
    // The status shows the count against the highest step reached: 9 is still "9/5" at the lower
    // pay, while 12 reads "12/10" and pays the same as 10.
    const Case cases[] = {
        {4, 0, 0, 0, 0, ""},           {5, 30, 50, 30, 50, "5/5"},    {9, 30, 50, 30, 50, "9/5"},
        {10, 50, 80, 50, 80, "10/10"}, {12, 50, 80, 50, 80, "12/10"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.count);
        MatchRewards::Match m = quickWin();
        // All four counts are equal, so one case covers every bonus: a count of 5 totals 200 + 30
        // + 50 + 30 + 50 = 360.
        m.dunks = m.threes = m.steals = m.blocks = c.count;
        const MatchRewards r = MatchRewards::compute(m);
        const struct {
            const char* name;
            int coins;
        } kinds[] = {{"Dunks", c.dunkCoins},
                     {"3 Points", c.threeCoins},
                     {"Steals", c.stealCoins},
                     {"Blocks", c.blockCoins}};
        for (const auto& k : kinds) {
            const Row* row = rowNamed(r, k.name);
            if (k.coins == 0) {
                EXPECT_EQ(nullptr, row) << k.name;
                continue;
            }
            // ASSERT rather than EXPECT, because the lines below dereference the row.
            ASSERT_NE(nullptr, row) << k.name;
            EXPECT_EQ(c.status, row->status);
            EXPECT_EQ(std::to_string(k.coins), row->count);
            EXPECT_EQ(k.coins, row->fly);
        }
        EXPECT_EQ(200 + c.dunkCoins + c.threeCoins + c.stealCoins + c.blockCoins, r.totalCoins());
    }
}

TEST(MatchRewards, GreatScoreNeedsTenPointsAhead) {
    // The two sides of the threshold: 9 ahead adds nothing, 10 ahead adds 80 to the 200.
    for (int margin : {9, 10}) {
        MatchRewards::Match m = quickWin();
        m.margin = margin;
        const MatchRewards r = MatchRewards::compute(m);
        const Row* row = rowNamed(r, "Great Score");
        if (margin == 9) {
            EXPECT_EQ(nullptr, row);
            EXPECT_EQ(200, r.totalCoins());
        } else {
            ASSERT_NE(nullptr, row);
            EXPECT_EQ("Achieve", row->status);
            EXPECT_EQ("80", row->count);
            EXPECT_EQ(280, r.totalCoins());
        }
    }
}

TEST(MatchRewards, TheFirstRowIsTheResultWithItsGems) {
    MatchRewards::Match m = quickWin();
    MatchRewards r = MatchRewards::compute(m);
    EXPECT_EQ("Game Result", r.gameResult.name);
    EXPECT_EQ("Win", r.gameResult.status);
    EXPECT_EQ("200", r.gameResult.count);
    EXPECT_EQ(2, r.gems);
    EXPECT_TRUE(r.rows.empty()) << "quick play outside training has no league row";

    // A lost world cup match pays no coins, shows 0, and still pays a gem.
    m.mode = GameMode::WORLDCUP;
    m.isWin = false;
    r = MatchRewards::compute(m);
    EXPECT_EQ("Lose", r.gameResult.status);
    EXPECT_EQ("0", r.gameResult.count);
    EXPECT_EQ(0, r.gameResultCoins);
    EXPECT_EQ(1, r.gems);
    const Row* league = rowNamed(r, "League Reward");
    ASSERT_NE(nullptr, league);
    EXPECT_EQ("", league->status);
    EXPECT_EQ("250", league->count);
    // The whole total comes from the league row, which is paid even for a loss.
    EXPECT_EQ(250, r.totalCoins());

    m.mode = GameMode::LEVELMODE;
    // The match is still a lost one; only the mode has changed.
    r = MatchRewards::compute(m);
    EXPECT_EQ(nullptr, rowNamed(r, "League Reward"));
    EXPECT_EQ(100, r.totalCoins());
}

TEST(MatchRewards, TheTrainingMatchPaysItsOwnRows) {
    MatchRewards::Match m = quickWin();
    m.isFinishTutorial = false;
    m.blocks = 7; // not counted in training
    const MatchRewards r = MatchRewards::compute(m);
    EXPECT_EQ("TUTORIAL", r.gameResult.status);
    EXPECT_EQ("300", r.gameResult.count);
    EXPECT_EQ(1, r.gems);
    const Row* steals = rowNamed(r, "Steals");
    ASSERT_NE(nullptr, steals);
    EXPECT_EQ("1/1", steals->status);
    EXPECT_EQ("100", steals->count);
    EXPECT_EQ(nullptr, rowNamed(r, "Blocks"));
    const Row* league = rowNamed(r, "League Reward");
    ASSERT_NE(nullptr, league);
    EXPECT_EQ("TUTORIAL", league->status);
    EXPECT_EQ("1000", league->count);
    EXPECT_EQ(300 + 50 + 50 + 1000, r.totalCoins());
    EXPECT_TRUE(r.paidTutorialBonus);
}

TEST(MatchRewards, TheTutorialsRealMatchPaysItsBonusWithoutARow) {
    MatchRewards::Match m = quickWin();
    m.isFinishTutorial = false;
    // With this flag the match is scored as a normal win although the tutorial is unfinished.
    m.isRealGameStep = true;
    const MatchRewards r = MatchRewards::compute(m);
    EXPECT_EQ("Win", r.gameResult.status);
    EXPECT_EQ(nullptr, rowNamed(r, "League Reward"));
    EXPECT_EQ(nullptr, rowNamed(r, "Steals"));
    // 200 for the win plus a bonus of 1000 that no row shows, so the total cannot be rebuilt by
    // adding up the rows.
    EXPECT_EQ(1200, r.totalCoins());
}

} // namespace
} // namespace fb
