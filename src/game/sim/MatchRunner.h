#pragma once
#include "game/sim/BoxScore.h"

#include <cstdint>
#include <functional>
#include <string>

namespace fb::sim {

// One headless match: which teams, how strong, how long, how well the bot plays.
struct MatchConfig {
    std::uint64_t seed = 1;
    int userRow = 0;
    int comRow = 1;
    int userLevel = 5;
    int comLevel = 5;
    int quarterTime = 60;
    int botSkill = 50;
    // Game seconds with no change of court state, score or possession before the match counts
    // as stuck.
    float stuckSeconds = 60;
    // Check the invariants every fixed step (the soak test).
    bool checkInvariants = false;
    // Stop after this much game time whatever happens (a guard, far beyond any real match).
    float maxGameSeconds = 4 * 3600;
};

// Plays a whole match at full speed in a fresh match scene, one fixed step per frame, as a
// player who has finished the tutorial: the user side is played by the input bot, the other by
// the computer team. The process state it touches (selections, the user team's saved level, the
// tutorial flag) is restored afterwards; the saved progress is never written.
class MatchRunner {
public:
    static MatchResult play(const MatchConfig& config);

    // Every actor's state and place in the running match, as a stuck match reports it.
    static std::string describeActors();

    // Called after every fixed step with the running result (tests).
    static inline std::function<void(const MatchResult&)> onStep;
};

} // namespace fb::sim
