#pragma once
#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace fb::sim {

// What one headless match came to.
struct MatchResult {
    std::uint64_t seed = 0;
    int userRow = 0, comRow = 1;
    int userLevel = 1, comLevel = 1;
    std::string userName, comName;
    int userScore = 0, comScore = 0;
    // Points scored in each period (quarters, then overtimes): {user, computer}.
    std::vector<std::array<int, 2>> periodPoints;
    // The eight statistics as the pause screen shows them, and their raw counts.
    std::array<std::string, 8> userStats{}, comStats{};
    std::array<int, 8> userCounts{}, comCounts{};
    int userPassTotal = 0, comPassTotal = 0;
    // Baskets as the ball recorded them: free throws, twos, threes; {user, computer}.
    std::array<int, 2> madeFreeThrows{}, madeTwos{}, madeThrees{};
    // Shots as the ball recorded them when they went up: free throws, threes, lay-ups (the
    // field-goal attempts are the shoot attempts less the free throws); lay-ups made.
    std::array<int, 2> freeThrowAttempts{}, threeAttempts{}, layupAttempts{}, madeLayups{};
    // Who won the opening tip: 0 the user side, 1 the computer side, -1 nobody yet.
    int tipWinner = -1;
    bool over = false;
    bool stuck = false;
    std::string stuckReport;
    std::vector<std::string> invariantFailures;
    double gameSeconds = 0;
    long long fixedSteps = 0;
};

// The printed box score of one match.
std::string formatBoxScore(const MatchResult& r);
// One line of a series.
std::string formatSummaryLine(int index, const MatchResult& r);
// Win counts, average points, field-goal and three-point rates of a series.
std::string formatSeriesTotals(const std::vector<MatchResult>& results);

} // namespace fb::sim
