/*
 * Works out in one pass what a match pays and the text rows that present it, without touching any
 * balance. compute() first sets the game result, then the bonus amounts, and from those fills two
 * separate lists: bonusCoins for paying and rows for showing. A change to an amount must reach
 * both, since the training rows and the great score row carry their figures as literals.
 */
#include "game/data/MatchRewards.h"

#include "game/utils/Global.h"

namespace fb {

namespace {

// The coins of a counted bonus: none below 5, `low` from 5 to 9, `high` from 10.
int tier(int count, int low, int high) {
    // With low 30 and high 50, a count of 4 gives 0, 7 gives 30 and 10 gives 50.
    return count < 5 ? 0 : count < 10 ? low : high;
}

std::size_t modeIndex(GameMode mode) {
    return static_cast<std::size_t>(mode);
}

} // namespace

std::string MatchRewards::countedStatus(int count) {
    // The switch at 10 matches tier(): 9 reads "9/5", 10 reads "10/10". Counts below 5 earn
    // nothing, so counted() never asks for them.
    return std::to_string(count) + (count > 9 ? "/10" : "/5");
}

int MatchRewards::totalCoins() const {
    int total = gameResultCoins;
    for (int c : bonusCoins) {
        total += c;
    }
    return total;
}

MatchRewards MatchRewards::compute(const Match& m) {
    MatchRewards r;
    const bool training = inTraining(m);
    if (training) {
        r.gameResult = {"Game Result", "TUTORIAL", "300", 300};
        r.gameResultCoins = 300;
        r.gems = 1;
    } else {
        const auto& table = m.isWin ? Global::reward_gameResult_win : Global::reward_gameResult_lose;
        // The enum's value is the table index, so reordering GameMode would shift the rewards.
        r.gameResultCoins = table[modeIndex(m.mode)];
        r.gameResult = {"Game Result", m.isWin ? "Win" : "Lose", std::to_string(r.gameResultCoins),
                        r.gameResultCoins};
        r.gems = m.isWin ? 2 : 1;
    }

    const int dunks = tier(m.dunks, 30, 50);
    const int threes = tier(m.threes, 50, 80);
    // Steals and blocks pay a fixed 50 each in training, whatever the counts, which adds up to the
    // 100 of the single row below.
    const int steals = training ? 50 : tier(m.steals, 30, 50);
    const int blocks = training ? 50 : tier(m.blocks, 50, 80);
    const int greatScore = m.margin >= 10 ? 80 : 0;
    int league = 0;
    if (m.mode == GameMode::QUICKPLAY) {
        if (!m.isFinishTutorial || m.isRealGameStep) {
            league = 1000;
            r.paidTutorialBonus = true;
        }
    } else if (isLeague(m.mode)) {
        league = Global::reward_leaguereward[modeIndex(m.mode)];
    }
    // The order of this list is the order of payment; zero amounts are left out, so bonusCoins
    // holds only what is earned.
    for (int coins : {dunks, threes, steals, blocks, greatScore, league}) {
        if (coins > 0) {
            r.bonusCoins.push_back(coins);
        }
    }

    auto counted = [&](const char* name, int count, int coins) {
        if (coins > 0) {
            r.rows.push_back({name, countedStatus(count), std::to_string(coins), coins});
        }
    };
    counted("Dunks", m.dunks, dunks);
    counted("3 Points", m.threes, threes);
    if (training) {
        // The training match's steal and block bonuses show as one row.
        r.rows.push_back({"Steals", "1/1", "100", 100});
    } else {
        counted("Steals", m.steals, steals);
        counted("Blocks", m.blocks, blocks);
    }
    if (greatScore > 0) {
        r.rows.push_back({"Great Score", "Achieve", "80", 80});
    }
    if (m.mode == GameMode::QUICKPLAY && training) {
        r.rows.push_back({"League Reward", "TUTORIAL", "1000", 1000});
    } else if (isLeague(m.mode)) {
        r.rows.push_back({"League Reward", "", std::to_string(league), league});
    }
    return r;
}

} // namespace fb
