/*
 * Records the user's finished game in the saved bracket of its mode, or in the finals tally, and
 * moves the computer teams' games along so that his next opponent is decided in time. The mode
 * picks the arrays and the wins per series, one win is added, and the new counts decide which
 * other pairs play. The result array is the only state, and its counts run on from round to round:
 * with w wins per series, a team is through round 1 at w, through the semi-final at 2w and
 * champion at 3w.
 */
#include "game/data/GameOverLogic.h"

#include "game/data/GameData.h"
#include "game/data/GameHelper.h"
#include "game/data/LoadData.h"
#include "game/utils/LogUtils.h"

#include <string>

namespace fb {

namespace {

constexpr int kSlots = 8;

// A team outside the table gives null, which simulate has to handle before it reads rate and type.
const TeamData* row(int team) {
    if (team < 0 || team >= LoadData::TeamRows) {
        return nullptr;
    }
    return &LoadData::teamDatas[static_cast<std::size_t>(team)];
}

// The four slots of the half that holds `slot`.
int halfStart(int slot) {
    return slot < 4 ? 0 : 4;
}

int& at(GameOverLogic::Slots& s, int i) {
    return s[static_cast<std::size_t>(i)];
}

int at(const GameOverLogic::Slots& s, int i) {
    return s[static_cast<std::size_t>(i)];
}

} // namespace

void GameOverLogic::handleGameOverLogic(GameMode mode, bool isUserWin) {
    switch (mode) {
    case GameMode::SHORTSEASON:
        handleGameOver_PlayOffs(GameData::PlayOffsResult_KnockJ, GameData::PlayOffsTeam_KnockJ,
                                GameData::PlayOffsLevel_KnockJ, GameData::UserIndexInPlayOffs_KnockJ, 1,
                                isUserWin);
        return;
    case GameMode::LONGSEASON:
        handleGameOver_PlayOffs(GameData::PlayOffsResult_KnockS, GameData::PlayOffsTeam_KnockS,
                                GameData::PlayOffsLevel_KnockS, GameData::UserIndexInPlayOffs_KnockS, 1,
                                isUserWin);
        return;
    case GameMode::EASTCUP:
        handleGameOver_PlayOffs(GameData::PlayOffsResult_East, GameData::PlayOffsTeam_East,
                                GameData::PlayOffsLevel_East, GameData::UserIndexInPlayOffs_East, 2,
                                isUserWin);
        return;
    case GameMode::WESTCUP:
        handleGameOver_PlayOffs(GameData::PlayOffsResult_West, GameData::PlayOffsTeam_West,
                                GameData::PlayOffsLevel_West, GameData::UserIndexInPlayOffs_West, 2,
                                isUserWin);
        return;
    case GameMode::WORLDCUP:
        handleGameOver_PlayOffs(GameData::WorldCupResult, GameData::WorldCupTeam, GameData::WorldCupLevel,
                                GameData::UserIndexInWorldCup, 3, isUserWin);
        return;
    case GameMode::FINALS:
        // Entry 0 counts the user's wins and entry 1 his opponent's; with only two teams there are
        // no other games to simulate.
        ++GameData::FinalsTeam_Result[isUserWin ? 0 : 1];
        return;
    case GameMode::QUICKPLAY:
    case GameMode::LEVELMODE:
        return;
    }
}

// The user's own count c tells the round. With w = 2 and u = 5, a count of 1 gives the pair
// partner, slot 4; a count of 3 searches slots 4 to 7 for another team with at least 2 wins; a
// count of 4 searches slots 0 to 3 for one with at least 4.
int GameOverLogic::opponentOf(const Slots& result, int u, int w) {
    const int c = at(result, u);
    if (c < w) {
        return u % 2 == 1 ? u - 1 : u + 1;
    }
    const int d = 2 * w;
    // The other winner of the user's half, then the winner of the other half.
    const int start = c < d ? halfStart(u) : 4 - halfStart(u);
    const int needed = c < d ? w : d;
    for (int i = start; i < start + 4; ++i) {
        if (i != u && at(result, i) >= needed) {
            return i;
        }
    }
    return 0;
}

void GameOverLogic::handleGameOver_PlayOffs(Slots& result, const Slots& team, const Slots& level, int u,
                                            int w, bool isUserWin) {
    if (u < 0 || u >= kSlots) {
        // No run under way (the user's slot is still the fresh -1): nothing to record.
        LogUtils::Error("no user slot in the bracket: " + std::to_string(u));
        return;
    }
    const int d = 2 * w;
    // Looked up before the win is added: a win that lifts the user to w or 2w would make the
    // lookup answer for the next round.
    const int o = opponentOf(result, u, w);
    ++at(result, isUserWin ? u : o);

    const int c = at(result, u);
    const int r = at(result, o);
    // The lower slot of the user's pair, so slot 5 gives 4; the loops below step over the even
    // slots and skip this one.
    const int userPair = u - u % 2;
    // Reached only in longer series: with w = 1 the game just recorded has already decided the
    // pair.
    if (c < w && r < w) {
        // Round 1 still open: every other undecided pair plays one game.
        for (int p = 0; p < kSlots; p += 2) {
            if (p != userPair && at(result, p) < w && at(result, p + 1) < w) {
                simulate(result, team, level, p, p + 1);
            }
        }
        return;
    }
    // A semi-final opponent already has at least w wins, so r < w keeps a user who still stands at
    // exactly w in the semi-final out of this branch.
    if (c == w && r < w) {
        // The user has just won round 1: the other pairs are played out.
        for (int p = 0; p < kSlots; p += 2) {
            if (p != userPair) {
                playOut(result, team, level, p, p + 1, w);
            }
        }
        return;
    }
    const bool semiOpen = w <= c && c < d && w <= r && r < d;
    // In the final the opponent starts from 2w, so r < d is false there and the other half is not
    // touched again.
    const bool semiJustWon = c == d && r < d;
    if (!semiOpen && !semiJustWon) {
        return; // the user lost a round, or the final is under way
    }
    // The other half's two round-1 winners: the first from the top and the first from the bottom.
    const int other = 4 - halfStart(u);
    // Each pair of the other half has sent one team through, so the lowest and the highest slot
    // with w wins are its two semi-finalists.
    int a = -1, b = -1;
    for (int i = other; i < other + 4 && a < 0; ++i) {
        if (at(result, i) >= w) {
            a = i;
        }
    }
    for (int i = other + 3; i >= other && b < 0; --i) {
        if (at(result, i) >= w) {
            b = i;
        }
    }
    if (a < 0 || b < 0 || a == b) {
        return;
    }
    if (semiOpen) {
        // The other semi-final may end before the user's: with w = 2 it can stand at 4 to 2 while
        // his is at 3 to 3, and then it gets no more games.
        if (at(result, a) < d && at(result, b) < d) {
            simulate(result, team, level, a, b);
        }
    } else {
        playOut(result, team, level, a, b, d);
    }
}

void GameOverLogic::simulate(Slots& result, const Slots& team, const Slots& level, int a, int b) {
    const TeamData* ta = row(at(team, a));
    const TeamData* tb = row(at(team, b));
    // The type goes in less one, so type 1 is passed as 0, and a team outside the table is passed
    // as -1.
    const bool firstWins = GameHelper::SimulateNPCGameResult(
        ta ? ta->data_rate : "", tb ? tb->data_rate : "", at(level, a), at(level, b),
        ta ? ta->data_type - 1 : -1, tb ? tb->data_type - 1 : -1);
    ++at(result, firstWins ? a : b);
}

void GameOverLogic::playOut(Slots& result, const Slots& team, const Slots& level, int a, int b, int target) {
    // The target is a running total, not wins in this round: a semi-final with w = 2 goes from 2
    // to 2 up to 4. Each pass adds one win to a or b, so the loop ends, and a series already
    // decided is left alone.
    while (at(result, a) < target && at(result, b) < target) {
        simulate(result, team, level, a, b);
    }
}

} // namespace fb
