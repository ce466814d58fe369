#include "game/sim/BoxScore.h"

#include <algorithm>
#include <cstdio>

namespace fb::sim {

namespace {
const char* const kStatNames[8] = {"Shoot attempts", "Field goals", "Three points", "Slam dunks",
                                   "Passes",         "Steals",      "Blocks",       "Rebounds"};

std::string line(const char* fmt, auto... args) {
    char buf[256];
    std::snprintf(buf, sizeof buf, fmt, args...);
    return buf;
}

std::string periodName(std::size_t i) {
    return i < 4 ? "Q" + std::to_string(i + 1) : "OT" + std::to_string(i - 3);
}

double rate(long long made, long long total) {
    return total > 0 ? 100.0 * static_cast<double>(made) / static_cast<double>(total) : 0.0;
}
} // namespace

std::string formatBoxScore(const MatchResult& r) {
    std::string s;
    s += line("Seed %llu\n", static_cast<unsigned long long>(r.seed));
    s += line("%-24s (row %2d, level %2d)  %3d\n", r.userName.c_str(), r.userRow, r.userLevel, r.userScore);
    s += line("%-24s (row %2d, level %2d)  %3d\n", r.comName.c_str(), r.comRow, r.comLevel, r.comScore);
    s += "\n";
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
    s += line("%-24s%12s%12s\n", "", r.userName.substr(0, 11).c_str(), r.comName.substr(0, 11).c_str());
    for (int i = 0; i < 8; ++i) {
        s += line("%-24s%12s%12s\n", kStatNames[i], r.userStats[i].c_str(), r.comStats[i].c_str());
    }
    s += "\n";
    if (r.stuck) {
        s += "STUCK: no progress for 60 s of game time\n" + r.stuckReport;
    } else if (r.over) {
        const char* winner = r.userScore > r.comScore ? r.userName.c_str() : r.comName.c_str();
        s += line("Final: %s win %d-%d\n", winner, std::max(r.userScore, r.comScore),
                  std::min(r.userScore, r.comScore));
    } else {
        s += "The match did not finish\n";
    }
    for (const std::string& f : r.invariantFailures) {
        s += "INVARIANT: " + f + "\n";
    }
    return s;
}

std::string formatSummaryLine(int index, const MatchResult& r) {
    const char* tail = r.stuck ? "  STUCK" : (r.over ? "" : "  unfinished");
    return line("#%-3d seed %-10llu %-20s %3d - %-3d %-20s %s%s\n", index,
                static_cast<unsigned long long>(r.seed), r.userName.substr(0, 20).c_str(), r.userScore,
                r.comScore, r.comName.substr(0, 20).c_str(), r.periodPoints.size() > 4 ? "(OT)" : "", tail);
}

std::string formatSeriesTotals(const std::vector<MatchResult>& results) {
    int userWins = 0, comWins = 0, stuck = 0;
    long long userPts = 0, comPts = 0;
    long long fgm[2] = {0, 0}, fga[2] = {0, 0}, tpm[2] = {0, 0};
    long long passes[2] = {0, 0}, steals[2] = {0, 0}, blocks[2] = {0, 0}, rebounds[2] = {0, 0};
    for (const MatchResult& r : results) {
        stuck += r.stuck ? 1 : 0;
        userWins += r.over && r.userScore > r.comScore ? 1 : 0;
        comWins += r.over && r.comScore > r.userScore ? 1 : 0;
        userPts += r.userScore;
        comPts += r.comScore;
        const std::array<int, 8>* counts[2] = {&r.userCounts, &r.comCounts};
        for (int side = 0; side < 2; ++side) {
            // Field goals from the ball's own record, free throws left out.
            fgm[side] += r.madeTwos[side] + r.madeThrees[side];
            fga[side] += (*counts[side])[0];
            tpm[side] += r.madeThrees[side];
            passes[side] += (*counts[side])[4];
            steals[side] += (*counts[side])[5];
            blocks[side] += (*counts[side])[6];
            rebounds[side] += (*counts[side])[7];
        }
    }
    const double n = results.empty() ? 1.0 : static_cast<double>(results.size());
    std::string s;
    s += line("Matches %zu: user wins %d, computer wins %d, stuck %d\n", results.size(), userWins, comWins,
              stuck);
    s += line("Average points: user %.1f, computer %.1f\n", userPts / n, comPts / n);
    s += line("Field goals made per shot attempt: user %.1f%%, computer %.1f%%\n", rate(fgm[0], fga[0]),
              rate(fgm[1], fga[1]));
    s += line("Threes among field goals made: user %.1f%%, computer %.1f%%\n", rate(tpm[0], fgm[0]),
              rate(tpm[1], fgm[1]));
    s += line("Per match: passes %.1f / %.1f, steals %.1f / %.1f, blocks %.1f / %.1f, rebounds %.1f / %.1f\n",
              passes[0] / n, passes[1] / n, steals[0] / n, steals[1] / n, blocks[0] / n, blocks[1] / n,
              rebounds[0] / n, rebounds[1] / n);
    return s;
}

} // namespace fb::sim
