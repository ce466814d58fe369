/*
 * Turns finished match results into plain text: a full box score, a one-line summary, or averages
 * over a series. The functions only read the results and return strings, so printing is left to
 * the caller. Text is put together from fixed-width printf pieces, which is what keeps the columns
 * aligned. Side 0 is the user and side 1 the computer throughout, and field goals are worked out
 * from the ball's own record in both the single and the series report.
 */
#include "game/sim/BoxScore.h"

#include <algorithm>
#include <cstdio>

namespace fb::sim {

namespace {
// The order is that of the statistic arrays in MatchResult. The series totals also read the counts
// by number (0 attempts, 4 passes, 5 steals, 6 blocks, 7 rebounds), so a reordering has to reach
// those too.
const char* const kStatNames[8] = {"Shoot attempts", "Field goals", "Three points", "Slam dunks",
                                   "Passes",         "Steals",      "Blocks",       "Rebounds"};

// Each call yields at most 255 characters, and anything longer is cut, a closing newline included.
// Arguments must match the format's types exactly, so strings go in through c_str().
std::string line(const char* fmt, auto... args) {
    char buf[256];
    std::snprintf(buf, sizeof buf, fmt, args...);
    return buf;
}

// The index counts from zero: 3 gives Q4, 4 gives OT1 and 5 gives OT2.
std::string periodName(std::size_t i) {
    return i < 4 ? "Q" + std::to_string(i + 1) : "OT" + std::to_string(i - 3);
}

// A percentage from 0 to 100 when made does not exceed total; with no attempts it is 0 rather than
// a division by zero.
double rate(long long made, long long total) {
    return total > 0 ? 100.0 * static_cast<double>(made) / static_cast<double>(total) : 0.0;
}

constexpr int kFieldGoalsRow = 1;

// Field goals from the ball's own record: free throws are neither made field goals nor attempts.
std::string fieldGoals(const MatchResult& r, int side) {
    const int made = r.madeTwos[side] + r.madeThrees[side];
    // Shoot attempts include free throws, so these come off: 20 attempts with 4 free throws leave
    // 16, and 6 twos plus 2 threes read 8/16 50%. The cast drops the fraction, so 5 of 8 shows
    // 62%.
    const int tried = (side == 0 ? r.userCounts : r.comCounts)[0] - r.freeThrowAttempts[side];
    return line("%d/%d %d%%", made, tried, static_cast<int>(rate(made, tried)));
}

std::string freeThrows(const MatchResult& r, int side) {
    return line("%d/%d", r.madeFreeThrows[side], r.freeThrowAttempts[side]);
}
} // namespace

std::string formatBoxScore(const MatchResult& r) {
    std::string s;
    s += line("Seed %llu\n", static_cast<unsigned long long>(r.seed));
    s += line("%-24s (row %2d, level %2d)  %3d\n", r.userName.c_str(), r.userRow, r.userLevel, r.userScore);
    s += line("%-24s (row %2d, level %2d)  %3d\n", r.comName.c_str(), r.comRow, r.comLevel, r.comScore);
    s += "\n";
    // The heading and both score rows grow together in one loop, so they stay aligned for any
    // number of overtimes.
    std::string head = line("%-24s", "");
    std::string u = line("%-24s", r.userName.c_str());
    std::string c = line("%-24s", r.comName.c_str());
    for (std::size_t i = 0; i < r.periodPoints.size(); ++i) {
        head += line("%5s", periodName(i).c_str());
        u += line("%5d", r.periodPoints[i][0]);
        c += line("%5d", r.periodPoints[i][1]);
    }
    head += line("%7s\n", "Total");
    u += line("%7d\n", r.userScore);
    c += line("%7d\n", r.comScore);
    s += head + u + c + "\n";
    // With one club on both sides the columns and the winner need their side named.
    const bool sameClub = r.userName == r.comName;
    // Eleven characters in a column of twelve leave at least one space between the two names.
    const std::string userHead = sameClub ? "user" : r.userName.substr(0, 11);
    const std::string comHead = sameClub ? "computer" : r.comName.substr(0, 11);
    s += line("%-24s%12s%12s\n", "", userHead.c_str(), comHead.c_str());
    for (int i = 0; i < 8; ++i) {
        std::string u = r.userStats[i], c = r.comStats[i];
        if (i == kFieldGoalsRow) {
            u = fieldGoals(r, 0);
            c = fieldGoals(r, 1);
        }
        s += line("%-24s%12s%12s\n", kStatNames[i], u.c_str(), c.c_str());
    }
    s += line("%-24s%12s%12s\n", "Free throws", freeThrows(r, 0).c_str(), freeThrows(r, 1).c_str());
    s += "\n";
    // Stuck is tested first, so a stuck match shows its report and no final score even if over is
    // set as well.
    if (r.stuck) {
        s += "STUCK: no progress for 60 s of game time\n" + r.stuckReport;
    } else if (r.over) {
        const bool userWon = r.userScore > r.comScore;
        std::string winner = userWon ? r.userName : r.comName;
        if (sameClub) {
            winner += userWon ? " (user side)" : " (computer side)";
        }
        s += line("Final: %s win %d-%d\n", winner.c_str(), std::max(r.userScore, r.comScore),
                  std::min(r.userScore, r.comScore));
    } else {
        s += "The match did not finish\n";
    }
    for (const std::string& f : r.invariantFailures) {
        s += "INVARIANT: " + f + "\n";
    }
    return s;
}

// STUCK again takes precedence, and a finished match has no tail. More than four periods means
// that overtime was played.
std::string formatSummaryLine(int index, const MatchResult& r) {
    const char* tail = r.stuck ? "  STUCK" : (r.over ? "" : "  unfinished");
    return line("#%-3d seed %-10llu %-20s %3d - %-3d %-20s %s%s\n", index,
                static_cast<unsigned long long>(r.seed), r.userName.substr(0, 20).c_str(), r.userScore,
                r.comScore, r.comName.substr(0, 20).c_str(), r.periodPoints.size() > 4 ? "(OT)" : "", tail);
}

std::string formatSeriesTotals(const std::vector<MatchResult>& results) {
    int wins[2] = {0, 0}, stuck = 0;
    // Per side: totals over the series.
    struct Side {
        long long points = 0, fga = 0, fgm = 0, tpa = 0, tpm = 0, fta = 0, ftm = 0, layups = 0,
                  layupsMade = 0;
        long long blocksAgainst = 0, steals = 0, rebounds = 0, passes = 0, passesTried = 0, tips = 0;
    } side[2];
    for (const MatchResult& r : results) {
        stuck += r.stuck ? 1 : 0;
        // Only matches that are over and have a higher score on one side count as wins, yet the
        // rest stay in the divisor. With 10 matches, 6 user wins, 3 computer wins and 1
        // unfinished, the rows read 60.0 and 30.0.
        wins[0] += r.over && r.userScore > r.comScore ? 1 : 0;
        wins[1] += r.over && r.comScore > r.userScore ? 1 : 0;
        const std::array<int, 8>* counts[2] = {&r.userCounts, &r.comCounts};
        for (int k = 0; k < 2; ++k) {
            Side& s = side[k];
            const std::array<int, 8>& own = *counts[k];
            s.points += k == 0 ? r.userScore : r.comScore;
            s.fga += own[0] - r.freeThrowAttempts[k];
            s.fgm += r.madeTwos[k] + r.madeThrees[k];
            s.tpa += r.threeAttempts[k];
            s.tpm += r.madeThrees[k];
            s.fta += r.freeThrowAttempts[k];
            s.ftm += r.madeFreeThrows[k];
            s.layups += r.layupAttempts[k];
            s.layupsMade += r.madeLayups[k];
            // Blocks are credited to the defender, so the shots this side had blocked are found in
            // the other side's counts.
            s.blocksAgainst += (*counts[1 - k])[6];
            s.steals += own[5];
            s.rebounds += own[7];
            s.passes += own[4];
            s.passesTried += k == 0 ? r.userPassTotal : r.comPassTotal;
            s.tips += r.tipWinner == k ? 1 : 0;
        }
    }
    // An empty series divides by 1, so its averages come out as 0. Being a double, n also keeps
    // the integer totals from being divided as integers.
    const double n = results.empty() ? 1.0 : static_cast<double>(results.size());
    std::string s;
    s += line("Matches %zu: user wins %d, computer wins %d, stuck %d\n", results.size(), wins[0], wins[1],
              stuck);
    s += line("%-28s%10s%10s\n", "Per match", "user", "computer");
    const auto row = [&](const char* name, double u, double c) {
        s += line("%-28s%10.1f%10.1f\n", name, u, c);
    };
    row("Wins %", 100.0 * wins[0] / n, 100.0 * wins[1] / n);
    row("Points", side[0].points / n, side[1].points / n);
    // Rates come from the series totals, not from averaging each match's rate: 1 of 2 and then 3
    // of 10 give 4 of 12, or 33.3, where the mean of the two would be 40.
    row("Field goals %", rate(side[0].fgm, side[0].fga), rate(side[1].fgm, side[1].fga));
    row("Field goal attempts", side[0].fga / n, side[1].fga / n);
    row("Three points %", rate(side[0].tpm, side[0].tpa), rate(side[1].tpm, side[1].tpa));
    row("Three-point attempts", side[0].tpa / n, side[1].tpa / n);
    row("Lay-ups taken", side[0].layups / n, side[1].layups / n);
    row("Lay-ups made", side[0].layupsMade / n, side[1].layupsMade / n);
    row("Free throws %", rate(side[0].ftm, side[0].fta), rate(side[1].ftm, side[1].fta));
    row("Blocks against", side[0].blocksAgainst / n, side[1].blocksAgainst / n);
    row("Shots blocked %", rate(side[0].blocksAgainst, side[0].fga),
        rate(side[1].blocksAgainst, side[1].fga));
    row("Steals", side[0].steals / n, side[1].steals / n);
    row("Rebounds", side[0].rebounds / n, side[1].rebounds / n);
    row("Passes completed %", rate(side[0].passes, side[0].passesTried),
        rate(side[1].passes, side[1].passesTried));
    // A match whose tipWinner is still -1 counts for neither side, so the two figures can add up
    // to less than 100.
    row("Tips won %", 100.0 * side[0].tips / n, 100.0 * side[1].tips / n);
    return s;
}

} // namespace fb::sim
