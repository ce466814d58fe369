/*
 * Checks the text made from match results, for one match and for a series. Results are filled in
 * by hand and the wanted row is cut out of the text, so other rows may change freely. The figures
 * are chosen so that a wrong source or divisor gives another number.
 */
#include "game/sim/BoxScore.h"

#include <gtest/gtest.h>

#include <string>

namespace fb::sim {
namespace {

// Both sides get the same club name, the case where the name alone cannot tell who won; a test
// that wants two clubs changes one.
MatchResult played(int user, int com) {
    MatchResult r;
    r.userName = r.comName = "Harborview Tritons";
    r.userScore = user;
    r.comScore = com;
    r.periodPoints = {{user, com}, {0, 0}, {0, 0}, {0, 0}};
    r.over = true;
    return r;
}

std::string rowOf(const std::string& text, const std::string& name) {
    const auto at = text.find(name);
    // A missing name gives an empty string, which fails the comparison. On a last row without a
    // line break the count is huge and substr stops at the end.
    return at == std::string::npos ? "" : text.substr(at, text.find('\n', at) - at);
}

TEST(BoxScore, FieldGoalsLeaveFreeThrowsOut) {
    MatchResult r = played(20, 18);
    // Ten shots went up, four of them free throws: 6 field-goal attempts, 3 made, 3 of 4 free
    // throws in. The court's own count (6 of 10) would mix the two.
    r.userCounts[0] = 10;
    r.userCounts[1] = 6;
    r.userStats[1] = "60%";
    r.madeTwos[0] = 2;
    r.madeThrees[0] = 1;
    r.freeThrowAttempts[0] = 4;
    r.madeFreeThrows[0] = 3;
    const std::string s = formatBoxScore(r);
    EXPECT_NE(std::string::npos, rowOf(s, "Field goals").find("3/6 50%")) << s;
    EXPECT_NE(std::string::npos, rowOf(s, "Free throws").find("3/4")) << s;
}

TEST(BoxScore, OneClubOnBothSidesNamesTheWinningSide) {
    EXPECT_NE(std::string::npos,
              formatBoxScore(played(30, 20)).find("Final: Harborview Tritons (user side) win 30-20"));
    // The winner's points come first, so 20 to 30 reads 30-20.
    EXPECT_NE(std::string::npos,
              formatBoxScore(played(20, 30)).find("Final: Harborview Tritons (computer side) win 30-20"));
    MatchResult other = played(30, 20);
    other.comName = "Crownhaven Regents";
    EXPECT_NE(std::string::npos, formatBoxScore(other).find("Final: Harborview Tritons win 30-20"));
}

TEST(BoxScore, SeriesTotalsGiveEachSidesRates) {
    MatchResult a = played(30, 20), b = played(10, 22);
    a.userCounts = {12, 0, 0, 0, 6, 2, 1, 8};
    a.comCounts = {10, 0, 0, 0, 4, 1, 3, 7};
    a.madeTwos = {3, 4};
    a.madeThrees = {2, 1};
    a.threeAttempts = {5, 2};
    a.freeThrowAttempts = {2, 0};
    a.userPassTotal = 8;
    a.comPassTotal = 4;
    a.tipWinner = 0;
    b.tipWinner = 1;
    // The computer made 4 + 1 of 10 shots, 50.0, and had 1 of them blocked, 10.0. Blocks against
    // are per match: 3 / 2 = 1.5 and 1 / 2 = 0.5. The second match adds no shots, so it must not
    // pull the percentages down.
    const std::string s = formatSeriesTotals({a, b});
    // User field goals 5 of 10 over the series, threes 2 of 5, 3 of his 10 shots blocked, 6 of 8
    // passes completed; every match has one tip.
    EXPECT_EQ(rowOf(s, "Field goals %"), "Field goals %                     50.0      50.0");
    EXPECT_EQ(rowOf(s, "Shots blocked %"), "Shots blocked %                   30.0      10.0");
    EXPECT_EQ(rowOf(s, "Three points %"), "Three points %                    40.0      50.0");
    EXPECT_EQ(rowOf(s, "Blocks against"), "Blocks against                     1.5       0.5");
    EXPECT_EQ(rowOf(s, "Passes completed %"), "Passes completed %                75.0     100.0");
    EXPECT_EQ(rowOf(s, "Tips won %"), "Tips won %                        50.0      50.0");
}

} // namespace
} // namespace fb::sim
