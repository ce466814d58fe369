#pragma once
#include "game/data/GameMode.h"

#include <array>

namespace fb {

// What a finished match does to the competition it belongs to: the user's game goes into the
// bracket (or the finals series), and the games between computer teams that the user's game
// lets go ahead are decided by GameHelper::SimulateNPCGameResult. Quick play and level mode have
// no bracket.
class GameOverLogic {
public:
    using Slots = std::array<int, 8>;

    // The bracket of the match's game mode in GameData, after the user won or lost.
    static void handleGameOverLogic(GameMode mode, bool isUserWin);

    // One 8-slot bracket: slot i holds team row team[i] at level[i] with result[i] wins so far.
    // Round 1 pairs (0,1) (2,3) (4,5) (6,7) and is won at winCount wins; the halves 0-3 and 4-7
    // each play a semi-final won at twice that. The user is in slot UserIndex.
    static void handleGameOver_PlayOffs(Slots& result, const Slots& team, const Slots& level, int UserIndex,
                                        int winCount, bool isUserWin);

    // The slot the user meets with his result `c` (the pair partner, the other winner of his
    // half, or the other half's winner); slot 0 when there is none.
    static int opponentOf(const Slots& result, int UserIndex, int winCount);

private:
    // One game between the computer teams of slots a and b: the winner's result grows by one.
    static void simulate(Slots& result, const Slots& team, const Slots& level, int a, int b);
    // Games between slots a and b until one of them reaches `target`.
    static void playOut(Slots& result, const Slots& team, const Slots& level, int a, int b, int target);
};

} // namespace fb
