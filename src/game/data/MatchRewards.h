#pragma once
#include "game/data/GameMode.h"

#include <string>
#include <vector>

namespace fb {

// What a finished match pays and how the reward screen lists it. Everything is paid at once when
// the screen comes up (the game result's coins and gems, then every bonus); the rows after the
// first are then shown one by one, each flying its own amount (decoration: it pays nothing more).
class MatchRewards {
public:
    struct Match {
        GameMode mode = GameMode::QUICKPLAY;
        bool isWin = false;
        bool isFinishTutorial = true;
        bool isRealGameStep = false; // the tutorial's real match is the one played
        int dunks = 0;
        int threes = 0;
        int steals = 0;
        int blocks = 0;
        int margin = 0; // the user's score minus the computer's
    };

    struct Row {
        std::string name;
        std::string status;
        std::string count;
        int fly = 0; // coins flown from the row's count
    };

    // The first row, "Game Result", with its coins; and the gems beside it.
    Row gameResult;
    int gameResultCoins = 0;
    int gems = 0;
    // The bonus coins, in the order they are paid.
    std::vector<int> bonusCoins;
    // The rows shown after the first, in order.
    std::vector<Row> rows;
    // The quick-play bonus of the tutorial's matches was paid (the game logs it).
    bool paidTutorialBonus = false;

    int totalCoins() const;

    // In training: the tutorial is unfinished and its real match is not the one played.
    static bool inTraining(const Match& m) { return !m.isFinishTutorial && !m.isRealGameStep; }
    static MatchRewards compute(const Match& m);

    // "7/5", "12/10": a count against the tier it reached.
    static std::string countedStatus(int count);
};

} // namespace fb
