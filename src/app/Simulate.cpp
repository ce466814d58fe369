/*
 * Turns the command-line options into a match config, plays it without a window, and prints the
 * outcome to stdout. One match gives a full box score; otherwise a callback prints a line per
 * match and keeps the results for the totals. The exit code is 0 for success, 1 for a failure and
 * 3 for a stuck match.
 */
#include "app/Simulate.h"

#include "app/Options.h"
#include "app/SeriesRunner.h"
#include "game/data/LoadData.h"
#include "game/data/TableError.h"
#include "game/sim/BoxScore.h"
#include "game/sim/MatchRunner.h"

#include <cstdio>
#include <vector>

namespace fb::app {

namespace {
// Two evenly matched A-rated clubs: a close, lively match by default.
constexpr int kDefaultUserTeam = 7;
constexpr int kDefaultComTeam = 14;
constexpr int kDefaultLevel = 5;
} // namespace

int runSimulate(const Options& o) {
    // Loaded before any worker is forked, so the children inherit the tables already in memory.
    try {
        LoadData::LoadDataInResource();
    } catch (const TableError& e) {
        std::fprintf(stderr, "fastbreak: bad data table: %s\n", e.what());
        return 1;
    }
    sim::MatchConfig cfg;
    // Seed 0 and team row 0 are valid choices, so the seed has its own flag and teams count from
    // 0, while level 0 means the default.
    cfg.seed = o.seedGiven ? o.seed : 1;
    cfg.userRow = o.userTeam >= 0 ? o.userTeam : kDefaultUserTeam;
    cfg.comRow = o.comTeam >= 0 ? o.comTeam : kDefaultComTeam;
    cfg.userLevel = o.userLevel > 0 ? o.userLevel : kDefaultLevel;
    cfg.comLevel = o.comLevel > 0 ? o.comLevel : kDefaultLevel;
    cfg.quarterTime = o.quarter;
    cfg.botSkill = o.skill;

    if (o.matches == 1) {
        const sim::MatchResult r = sim::MatchRunner::play(cfg);
        if (!r.over && !r.stuck) {
            std::fprintf(stderr, "fastbreak: the match could not be played\n");
            return 1;
        }
        std::fputs(sim::formatBoxScore(r).c_str(), stdout);
        return r.stuck ? 3 : 0;
    }

    std::vector<sim::MatchResult> results;
    bool stuck = false;
    bool unplayable = false;
    const auto onResult = [&](int index, const sim::MatchResult& r) {
        // Neither over nor stuck means the match was never played. It is left out of the results,
        // and the series goes on.
        if (!r.over && !r.stuck) {
            unplayable = true;
            return;
        }
        stuck = stuck || r.stuck;
        std::fputs(sim::formatSummaryLine(index + 1, r).c_str(), stdout);
        if (r.stuck) {
            std::fputs(r.stuckReport.c_str(), stdout);
        }
        // Shows each line as soon as its match is reported, even when stdout is a pipe or file.
        std::fflush(stdout);
        results.push_back(r);
    };
    std::string error;
    const int jobs = o.jobs > 0 ? o.jobs : SeriesRunner::defaultJobs();
    if (!SeriesRunner::play(cfg, o.matches, jobs, onResult, error)) {
        std::fprintf(stderr, "fastbreak: %s\n", error.c_str());
        return 1;
    }
    // Checked before stuck, so exit code 1 wins over 3 and no totals are printed for an incomplete
    // series.
    if (unplayable) {
        std::fprintf(stderr, "fastbreak: a match could not be played\n");
        return 1;
    }
    std::fputs("\n", stdout);
    std::fputs(sim::formatSeriesTotals(results).c_str(), stdout);
    return stuck ? 3 : 0;
}

} // namespace fb::app
