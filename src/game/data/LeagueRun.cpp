// A league run under way: whom the user meets next, when the run is over and won, what its end
// pays and opens, resets and buying a closed league.
#include "engine/core/Log.h"
#include "game/data/GameData.h"
#include "game/data/GameHelper.h"
#include "game/data/GameOverLogic.h"
#include "game/utils/Global.h"

#include <string>

namespace fb {

namespace {

using G = GameData;

std::size_t at(int i) {
    return static_cast<std::size_t>(i);
}

bool validSlot(int u) {
    return u >= 0 && u < 8;
}

// The run is over once any team is champion at 3w, or once someone else has won the user's pair
// (w) or his half (2w), which puts him out. With w = 2 and the user in slot 5, slot 4 at 2 wins
// ends it, as does slot 4, 6 or 7 at 4. His own slot is left out of the second test, because there
// the same counts mean he has advanced.
bool isFinishBracket(const GameHelper::Bracket& b) {
    const int u = *b.userIndex;
    if (!validSlot(u)) {
        return false;
    }
    const int w = b.winCount;
    for (int i = 0; i < 8; ++i) {
        const int r = (*b.result)[at(i)];
        if (r == 3 * w) {
            return true;
        }
        if (i != u && ((i / 2 == u / 2 && r == w) || (i / 4 == u / 4 && r == 2 * w))) {
            return true;
        }
    }
    return false;
}

} // namespace

// The pointers lead straight into GameData, so writing through them changes the saved run. The win
// counts must equal those in GameOverLogic::handleGameOverLogic, or a run would be recorded by one
// series length and judged by another.
GameHelper::Bracket GameHelper::getBracket(GameMode mode) {
    switch (mode) {
    case GameMode::SHORTSEASON:
        return {&G::UserIndexInPlayOffs_KnockJ, &G::PlayOffsTeam_KnockJ, &G::PlayOffsResult_KnockJ,
                &G::PlayOffsLevel_KnockJ, 1};
    case GameMode::LONGSEASON:
        return {&G::UserIndexInPlayOffs_KnockS, &G::PlayOffsTeam_KnockS, &G::PlayOffsResult_KnockS,
                &G::PlayOffsLevel_KnockS, 1};
    case GameMode::EASTCUP:
        return {&G::UserIndexInPlayOffs_East, &G::PlayOffsTeam_East, &G::PlayOffsResult_East,
                &G::PlayOffsLevel_East, 2};
    case GameMode::WESTCUP:
        return {&G::UserIndexInPlayOffs_West, &G::PlayOffsTeam_West, &G::PlayOffsResult_West,
                &G::PlayOffsLevel_West, 2};
    case GameMode::WORLDCUP:
        return {&G::UserIndexInWorldCup, &G::WorldCupTeam, &G::WorldCupResult, &G::WorldCupLevel, 3};
    // Callers that may get here test userIndex before following any pointer.
    default:
        return {};
    }
}

GameHelper::Fixture GameHelper::getNextFixture(GameMode mode) {
    if (mode == GameMode::FINALS) {
        return {G::FinalsTeam[0], G::FinalsTeam[1], G::FinalsTeam_Level[1]};
    }
    const Bracket b = getBracket(mode);
    if (!b.userIndex || !validSlot(*b.userIndex)) {
        engine::Log::error("no league run to play");
        return {};
    }
    const int u = *b.userIndex;
    // Relies on the other pairs having been played out when the user won his round; without a
    // winner there, opponentOf falls back to slot 0.
    const int o = GameOverLogic::opponentOf(*b.result, u, b.winCount);
    return {(*b.team)[at(u)], (*b.team)[at(o)], (*b.level)[at(o)]};
}

bool GameHelper::isFinishLeague(GameMode mode) {
    if (mode == GameMode::FINALS) {
        // The finals are a single series to four wins, at most seven games.
        return G::FinalsTeam_Result[0] == 4 || G::FinalsTeam_Result[1] == 4;
    }
    const Bracket b = getBracket(mode);
    return b.userIndex && isFinishBracket(b);
}

bool GameHelper::isWinLeague(GameMode mode) {
    if (mode == GameMode::FINALS) {
        return G::FinalsTeam_Result[0] == 4;
    }
    const Bracket b = getBracket(mode);
    // Three rounds of winCount wins each, so a cup with 2 wins per series is won at 6.
    return b.userIndex && validSlot(*b.userIndex) && (*b.result)[at(*b.userIndex)] == 3 * b.winCount;
}

GameHelper::RunEnd GameHelper::endLeagueRun(GameMode mode, const Payer& pay) {
    RunEnd end;
    // The league test also keeps m within 0 to 5 for the per-league arrays below.
    if (!isLeague(mode) || !isFinishLeague(mode)) {
        engine::Log::error("the league run is not over; nothing to confirm");
        return end;
    }
    const auto m = static_cast<std::size_t>(mode);
    // The reset and the pay are saved together: a run that has paid is gone after a restart.
    PurchaseTransaction transaction;
    // Has to be read before resetLeague clears the results it depends on.
    end.won = isWinLeague(mode);
    if (end.won) {
        // The bound keeps the last league from opening an entry past the array. A next league that
        // is already open stays unreported, with unlockedMode at -1.
        if (m + 1 < G::IsUnLockMode.size() && !G::IsUnLockMode[m + 1]) {
            G::IsUnLockMode[m + 1] = true;
            end.unlockedMode = static_cast<int>(m + 1);
        }
        ++G::Achieve_WinLeagueCup[m];
        end.gems = winLeagueGems[m];
    }
    resetLeague(mode);
    // Calling an empty std::function would throw, so a missing payer is skipped.
    if (end.gems > 0 && pay) {
        pay(end.gems, CoinType::GEM);
    }
    return end;
}

void GameHelper::resetLeague(GameMode mode) {
    if (!isLeague(mode)) {
        return;
    }
    if (mode == GameMode::FINALS) {
        G::FinalsTeam = {0, 0};
        G::FinalsTeam_Level = {1, 1};
        G::FinalsTeam_Result = {0, 0};
    } else {
        // The finals and the modes without a league are already dealt with, so all four pointers
        // are set here.
        const Bracket b = getBracket(mode);
        b.team->fill(0);
        b.level->fill(1);
        b.result->fill(0);
        *b.userIndex = 0;
    }
    G::IsModeChooseTeam[static_cast<std::size_t>(mode)] = false;
}

PurchaseResult GameHelper::buyLeague(GameMode mode, const Spend& spend) {
    // The league test comes first because the mode is then used as an index.
    if (!isLeague(mode) || G::IsUnLockMode[static_cast<std::size_t>(mode)]) {
        return PurchaseResult::REFUSED;
    }
    const auto m = static_cast<std::size_t>(mode);
    PurchaseTransaction purchase;
    // A refused payment returns before the flag is set, so the league stays closed.
    if (!spend(Global::cost_unlockMode[m], CoinType::GEM)) {
        return PurchaseResult::SHORT_OF_MONEY;
    }
    G::IsUnLockMode[m] = true;
    return PurchaseResult::BOUGHT;
}

} // namespace fb
