/*
 * Checks that match results survive being turned into bytes and back, and that a series gives the
 * same encoded results whatever the number of processes. The encoded form doubles as the means of
 * comparing whole results.
 */
#include "app/SeriesRunner.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace fb::app {
namespace {

TEST(SeriesRunner, AResultReadsBackAsItWasWritten) {
    sim::MatchResult r;
    r.seed = 505150;
    r.userRow = 7;
    r.comName = "Crownhaven Regents";
    r.userScore = 31;
    r.periodPoints = {{8, 7}, {7, 9}};
    r.userStats[1] = "45%";
    r.comCounts[6] = 4;
    r.threeAttempts = {9, 11};
    r.tipWinner = 1;
    r.stuck = true;
    // Line breaks inside a text field must come through unchanged.
    r.stuckReport = "  court: CourtStatePlaying\n  ball: BallState_Block\n";
    r.invariantFailures = {"t=1.00 both teams on offence"};
    r.gameSeconds = 412.5;
    const std::string bytes = SeriesRunner::encode(r);
    sim::MatchResult back;
    ASSERT_TRUE(SeriesRunner::decode(bytes, back));
    EXPECT_EQ(bytes, SeriesRunner::encode(back));
    // Fields are also compared directly, because one that encode left out would not show in the
    // byte comparison.
    EXPECT_EQ("Crownhaven Regents", back.comName);
    EXPECT_EQ(r.stuckReport, back.stuckReport);
    EXPECT_EQ(2u, back.periodPoints.size());
    // The input must be used up exactly: one byte short or one byte over is refused.
    EXPECT_FALSE(SeriesRunner::decode(bytes.substr(0, bytes.size() - 1), back));
    EXPECT_FALSE(SeriesRunner::decode(bytes + "x", back));
}

// The opening minutes of five seeded matches, on one process and on three: the same results in
// the same order.
TEST(SeriesRunner, ManyProcessesGiveWhatOneGives) {
    sim::MatchConfig first;
    first.seed = 77;
    first.maxGameSeconds = 8;
    const auto series = [&](int jobs) {
        std::vector<std::string> out;
        std::vector<int> order;
        std::string error;
        EXPECT_TRUE(SeriesRunner::play(
            first, 5, jobs,
            [&](int index, const sim::MatchResult& r) {
                order.push_back(index);
                out.push_back(SeriesRunner::encode(r));
            },
            error))
            << error;
        // Results must be reported by index, even if a later match finishes first.
        EXPECT_EQ((std::vector<int>{0, 1, 2, 3, 4}), order);
        return out;
    };
    const std::vector<std::string> one = series(1);
    EXPECT_EQ(one, series(3));
    // If all matches were alike, the comparison above could not reveal swapped results.
    EXPECT_NE(one[0], one[1]) << "each match has its own seed";
}

} // namespace
} // namespace fb::app
