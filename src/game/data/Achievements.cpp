/*
 * Measures achievements from the saved counters and pays out their tiers. value reads the current
 * figure, state sets it against the tier being worked on, and claim and firstClaimable both decide
 * from state, so display and payment follow one rule. The numeric order of AchieveType is used as
 * an index into the save and the tier tables; inserting or moving a kind shifts them all.
 */
#include "game/data/Achievements.h"

#include "game/data/CoachTraining.h"
#include "game/data/GameData.h"
#include "game/data/GameHelper.h"
#include "game/utils/GlobalMeta.h"

#include <algorithm>

namespace fb {
namespace {

// Clamping keeps table access in range: a type of -1 uses row 0, and 30 uses row 29.
std::size_t index(AchieveType type) {
    return static_cast<std::size_t>(std::clamp(static_cast<int>(type), 0, Achievements::kCount - 1));
}

template <std::size_t N> bool all(const std::array<bool, N>& flags) {
    return std::all_of(flags.begin(), flags.end(), [](bool b) { return b; });
}

} // namespace

int Achievements::totalStarCount(AchieveType type) {
    switch (type) {
    case AchieveType::UNLOCK_RATE_S:
    case AchieveType::UNLOCK_EAST:
    case AchieveType::UNLOCK_WEST:
    case AchieveType::UNLOCK_FINAL:
    case AchieveType::UNLOCK_WORLD:
    case AchieveType::UNLOCK_CLOTHE:
    case AchieveType::UNLOCK_ACTION:
    case AchieveType::UNLOCK_BALL:
        return 1;
    default:
        return 3;
    }
}

int Achievements::coachMaxCount() {
    return CoachTraining::maxedCount();
}

int Achievements::value(AchieveType type) {
    using T = AchieveType;
    switch (type) {
    case T::WIN:
        return GameData::Achieve_Win;
    case T::SCORE:
        return GameData::Achieve_Score;
    case T::POINT3:
        return GameData::Achieve_3Point;
    case T::DUNK:
        return GameData::Achieve_Dunk;
    case T::PASS:
        return GameData::Achieve_Pass;
    case T::STEAL:
        return GameData::Achieve_Steal;
    case T::BLOCK:
        return GameData::Achieve_Block;
    case T::FOUL:
        return GameData::Achieve_Foul;
    case T::OPENPACKAGE:
        return GameData::Achieve_OpenPackage;
    case T::UNLOCK_RATE_S:
        return GameHelper::isUserHaveTeam(30) || GameHelper::isUserHaveTeam(31) ? 1 : 0;
    case T::UNLOCK_EAST:
    case T::UNLOCK_WEST:
    case T::UNLOCK_FINAL:
    case T::UNLOCK_WORLD:
        // The four kinds are consecutive, so the offset maps UNLOCK_EAST to entry 2 and
        // UNLOCK_WORLD to entry 5.
        return GameData::IsUnLockMode[static_cast<std::size_t>(
                   2 + (static_cast<int>(type) - static_cast<int>(T::UNLOCK_EAST)))]
                   ? 1
                   : 0;
    case T::WIN_SHORT:
    case T::WIN_LONG:
    case T::WIN_EAST:
    case T::WIN_WEST:
    case T::WIN_FINAL:
    case T::WIN_WORLD:
        // Consecutive kinds again: WIN_SHORT reads entry 0, WIN_WORLD entry 5.
        return GameData::Achieve_WinLeagueCup[static_cast<std::size_t>(static_cast<int>(type) -
                                                                       static_cast<int>(T::WIN_SHORT))];
    case T::LEVEL_OFFENSIVE:
        return GameHelper::getMaxLevel_OffensiveTeam();
    case T::LEVEL_BALANCE:
        return GameHelper::getMaxLevel_BalanceTeam();
    case T::LEVEL_CONTROL:
        return GameHelper::getMaxLevel_ControlTeam();
    case T::TEAMCOUNT:
        // After the third claim the figure is fixed at the full team count and no longer follows
        // the teams the user has.
        return GameData::AchieveClaimCount[index(type)] >= 3 ? GlobalMeta::TeamCount
                                                             : GameHelper::getUserHaveTeamCount();
    case T::UNLOCK_CLOTHE:
        return all(GameData::IsUnlockClothe) ? 1 : 0;
    case T::UNLOCK_ACTION:
        return all(GameData::IsUnlockAction) ? 1 : 0;
    case T::UNLOCK_BALL:
        return all(GameData::IsUnlockBall) ? 1 : 0;
    case T::COUNT_COACHMAX:
        return coachMaxCount();
    case T::COUNT_GETCOIN:
        return GameData::Achieve_GetCoinCount;
    case T::COUNT_GETGEM:
        return GameData::Achieve_GetGemCount;
    }
    return 0;
}

Achievements::State Achievements::state(AchieveType type) {
    State s;
    const std::size_t t = index(type);
    s.total = totalStarCount(type);
    // A saved count outside the range is brought back into it, because the tier index below is
    // derived from it.
    s.claimed = std::clamp(GameData::AchieveClaimCount[t], 0, s.total);
    s.complete = s.claimed >= s.total;
    s.value = value(type);
    // With 1 of 3 tiers claimed this is tier 1, the second. With all 3 claimed it stays at 2,
    // since index 3 would pass the last tier.
    const std::size_t tier = static_cast<std::size_t>(s.complete ? s.total - 1 : s.claimed);
    s.target = GlobalMeta::achieve_target[t][tier];
    s.reward = GlobalMeta::achieve_reward[t][tier];
    s.targetText = GlobalMeta::achieve_str_target[t][tier];
    s.progressText = std::to_string(s.value) + "/" + std::to_string(s.target);
    // Returns before claimable is set, so a finished achievement can never be claimed again,
    // however high its value.
    if (s.complete) {
        s.progress = 1;
        return s;
    }
    s.claimable = s.value >= s.target;
    // A target of 0 shows a full bar instead of dividing by zero.
    s.progress = s.target > 0
                     ? std::clamp(static_cast<float>(s.value) / static_cast<float>(s.target), 0.0f, 1.0f)
                     : 1.0f;
    return s;
}

// Claims one tier per call; a player whose value passes two targets must claim twice. The reward
// callback must be callable, as it is not tested.
int Achievements::claim(AchieveType type, const std::function<void(int)>& reward) {
    const State s = state(type);
    if (!s.claimable || s.reward <= 0) {
        return 0;
    }
    // s was taken before this step, so going from 1 to 2 claims still pays tier 1's reward. Saving
    // comes last, so that the count and whatever the callback changed in the saved data are
    // written together.
    GameData::AchieveClaimCount[index(type)] += 1;
    reward(s.reward);
    GameData::save();
    return s.reward;
}

int Achievements::firstClaimable() {
    for (int i = 0; i < kCount; ++i) {
        if (state(static_cast<AchieveType>(i)).claimable) {
            return i;
        }
    }
    return -1;
}

} // namespace fb
