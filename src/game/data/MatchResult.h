#pragma once
#include "game/data/GameMode.h"

namespace fb {

// The end-of-match bookkeeping that is saved progress: the lifetime achievement counters, the
// stars of a level-mode match, and the scene the game leaves the match for.
class MatchResult {
public:
    // The user's side of a finished match.
    struct Stats {
        int score = 0;
        int threes = 0;
        int dunks = 0;
        int passes = 0; // successful passes
        int steals = 0;
        int blocks = 0;
    };

    // Achieve_Win, Achieve_Score, Achieve_3Point, Achieve_Dunk, Achieve_Pass, Achieve_Steal and
    // Achieve_Block grow by what the match brought.
    static void addAchievements(const Stats& stats, bool isWin);

    // A won level-mode match sets star 0 of the level, and stars 1 and 2 for its second and third
    // missions when they were finished. Stars are never taken back; a loss sets none.
    static void recordLevelStars(int level, bool isWin, bool mission2Finished, bool mission3Finished);

    // Where the game goes after a match of `mode`: team selection after quick play (the main menu
    // while the tutorial runs), level selection, league selection.
    static int nextScene(GameMode mode, bool isFinishTutorial);
};

} // namespace fb
