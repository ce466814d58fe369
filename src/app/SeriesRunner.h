#pragma once
#include "game/sim/MatchRunner.h"

#include <functional>
#include <string>
#include <string_view>

namespace fb::app {

// Plays a series of seeded matches (the first config's seed, then one more for each match),
// on several worker processes when asked. Each match is played whole by one process from its
// own seed, and the results come back in match order, so a series gives the same lines and
// totals on any number of processes.
class SeriesRunner {
public:
    using OnResult = std::function<void(int index, const sim::MatchResult& result)>;

    // Calls onResult for every match, in order. False (and why in error) when a worker process
    // stopped before handing back all its matches.
    static bool play(const sim::MatchConfig& first, int matches, int jobs, const OnResult& onResult,
                     std::string& error);

    // One process for each core the machine has online.
    static int defaultJobs();

    // A result as the workers hand it back, and read again.
    static std::string encode(const sim::MatchResult& result);
    static bool decode(std::string_view bytes, sim::MatchResult& result);
};

} // namespace fb::app
