#pragma once

namespace fb {

// The competitions; 0 to 5 index every per-league array.
enum class GameMode : int {
    SHORTSEASON = 0,
    LONGSEASON = 1,
    EASTCUP = 2,
    WESTCUP = 3,
    FINALS = 4,
    WORLDCUP = 5,
    QUICKPLAY = 6,
    LEVELMODE = 7
};

// One of the six leagues (not quick play or level mode).
constexpr bool isLeague(GameMode mode) {
    return static_cast<int>(mode) >= 0 && static_cast<int>(mode) <= 5;
}

} // namespace fb
