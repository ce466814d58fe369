/*
 * Plays whole matches through MatchRunner::play and checks how they end, then checks the text
 * reports made from results. The soak and the seed test run from a MatchConfig through a full
 * simulated match to formatBoxScore, so they exercise the simulation as a whole. The two report
 * tests fill MatchResult by hand and play nothing, so a failure there points at the formatting
 * alone.
 */
#include "game/sim/BoxScore.h"
#include "game/sim/MatchRunner.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <utility>

namespace fb::sim {
namespace {

// Twenty-odd seeded matches over varied teams and levels: each ends, the checks of every step
// hold, and the results differ.
TEST(MatchSoak, SeededMatchesAllEndWithTheRulesHoldingEveryStep) {
    struct Pairing {
        int user, com, userLevel, comLevel, skill;
    };
    const Pairing pairings[] = {
        {7, 14, 5, 5, 50},    {0, 1, 1, 1, 30},    {30, 15, 10, 1, 80},  {3, 9, 3, 8, 50},
        {25, 28, 10, 10, 70}, {2, 5, 2, 2, 20},    {19, 22, 6, 6, 60},   {31, 0, 10, 5, 90},
        {12, 16, 4, 7, 40},   {10, 27, 1, 10, 50}, {32, 36, 5, 5, 50},   {8, 20, 9, 3, 0},
        {13, 18, 5, 5, 100},  {6, 11, 7, 2, 50},   {24, 21, 3, 3, 50},   {29, 26, 8, 8, 65},
        {4, 23, 5, 9, 35},    {17, 1, 2, 6, 50},   {34, 38, 10, 10, 50}, {14, 7, 5, 5, 50},
        {9, 3, 1, 1, 75},     {28, 30, 4, 10, 50},
    };
    std::set<std::pair<int, int>> scores;
    // Under the sanitizers every fourth pairing: the same variety in a quarter of the time.
    const std::size_t stride = test::kSanitized ? 4 : 1;
    // Counts the matches really run, which the stride makes differ from the table size: the 22
    // rows give 22 matches at stride 1 and 6 (rows 0, 4, 8, 12, 16 and 20) at stride 4.
    std::size_t played = 0;
    for (std::size_t i = 0; i < std::size(pairings); i += stride, ++played) {
        const Pairing& g = pairings[i];
        MatchConfig cfg;
        // The seed follows the row, not the number of matches played, so row 8 gets seed 1009 at
        // either stride.
        cfg.seed = 1001 + i;
        cfg.userRow = g.user;
        cfg.comRow = g.com;
        cfg.userLevel = g.userLevel;
        cfg.comLevel = g.comLevel;
        cfg.botSkill = g.skill;
        cfg.quarterTime = 60;
        cfg.checkInvariants = true;
        const MatchResult r = MatchRunner::play(cfg);
        SCOPED_TRACE(formatBoxScore(r));
        EXPECT_TRUE(r.over);
        EXPECT_FALSE(r.stuck);
        EXPECT_TRUE(r.invariantFailures.empty());
        EXPECT_NE(r.userScore, r.comScore) << "the last period ends with the scores apart";
        EXPECT_GT(r.userScore + r.comScore, 0);
        EXPECT_GE(r.periodPoints.size(), 4u);
        scores.insert({r.userScore, r.comScore});
    }
    // Tolerates some equal scores by chance: 12 distinct results are enough out of 22 matches, 4
    // out of 6.
    EXPECT_GT(scores.size(), played / 2) << "seeds give different matches";
}

TEST(MatchRunner, SameSeedPrintsTheSameBoxScoreAndAnotherSeedDoesNot) {
    MatchConfig cfg;
    cfg.seed = 42;
    const std::string a = formatBoxScore(MatchRunner::play(cfg));
    // Replayed in the same process, so state left behind by the first match that altered the
    // second would show up here.
    const std::string b = formatBoxScore(MatchRunner::play(cfg));
    EXPECT_EQ(a, b);
    cfg.seed = 43;
    const std::string c = formatBoxScore(MatchRunner::play(cfg));
    // Compares from the first newline on, so a difference in the heading line alone does not
    // satisfy the check.
    EXPECT_NE(a.substr(a.find('\n')), c.substr(c.find('\n')));
}

TEST(BoxScore, ListsTeamsPeriodsAndTheEightStatistics) {
    MatchResult r;
    r.userName = "Harborview Tritons";
    r.comName = "Crownhaven Regents";
    r.userScore = 31;
    r.comScore = 28;
    r.periodPoints = {{8, 7}, {7, 7}, {8, 6}, {8, 8}};
    r.userStats = {"30", "45%", "3", "2", "80%", "4", "1", "12"};
    r.comStats = {"28", "40%", "2", "1", "75%", "3", "2", "10"};
    // The expected "11/26 42%" comes from the counts, not from the "45%" above: 8 twos and 3
    // threes make 11, and 30 attempts less 4 free throws leave 26.
    r.userCounts = {30, 13, 3, 2, 8, 4, 1, 12};
    r.madeTwos = {8, 0};
    r.madeThrees = {3, 0};
    r.freeThrowAttempts = {4, 0};
    r.madeFreeThrows = {2, 0};
    r.over = true;
    const std::string s = formatBoxScore(r);
    for (const char* part : {"Harborview Tritons", "Crownhaven Regents", "Q1", "Q4", "Shoot attempts",
                             "Field goals", "Three points", "Slam dunks", "Passes", "Steals", "Blocks",
                             "Rebounds", "11/26 42%", "80%", "Final: Harborview Tritons win 31-28"}) {
        EXPECT_NE(std::string::npos, s.find(part)) << part;
    }
}

TEST(BoxScore, SeriesTotalsCountWinsAndAveragePoints) {
    MatchResult a, b;
    a.over = b.over = true;
    a.userScore = 30;
    a.comScore = 20;
    b.userScore = 10;
    b.comScore = 22;
    const std::string s = formatSeriesTotals({a, b});
    EXPECT_NE(std::string::npos, s.find("user wins 1, computer wins 1"));
    // Averages over both matches: (30 + 10) / 2 and (20 + 22) / 2. The column spacing is part of
    // the match.
    EXPECT_NE(std::string::npos, s.find("Points                            20.0      21.0"));
}

} // namespace
} // namespace fb::sim
