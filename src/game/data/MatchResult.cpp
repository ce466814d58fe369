/*
 * Folds a finished match into the static counters and stars of GameData and picks the scene id
 * that follows it. The functions share no state but GameData, do not call one another, and do not
 * write the progress out themselves.
 */
#include "game/data/MatchResult.h"

#include "game/data/GameData.h"
#include "game/utils/Global.h"
#include "game/utils/LogUtils.h"

#include <string>

namespace fb {

void MatchResult::addAchievements(const Stats& s, bool isWin) {
    if (isWin) {
        ++GameData::Achieve_Win;
    }
    GameData::Achieve_Score += s.score;
    GameData::Achieve_3Point += s.threes;
    GameData::Achieve_Dunk += s.dunks;
    GameData::Achieve_Pass += s.passes;
    GameData::Achieve_Steal += s.steals;
    GameData::Achieve_Block += s.blocks;
}

void MatchResult::recordLevelStars(int level, bool isWin, bool mission2Finished, bool mission3Finished) {
    // Levels count from 0 here. A bad index is logged and dropped before the win is looked at, so
    // it never reaches the array.
    if (level < 0 || level >= static_cast<int>(GameData::LevelStars.size())) {
        LogUtils::Error("no such level: " + std::to_string(level));
        return;
    }
    if (!isWin) {
        return;
    }
    auto& stars = GameData::LevelStars[static_cast<std::size_t>(level)];
    stars[0] = true;
    // Or-ing in the old value keeps a star won earlier when a replay misses that mission.
    stars[1] = stars[1] || mission2Finished;
    stars[2] = stars[2] || mission3Finished;
}

int MatchResult::nextScene(GameMode mode, bool isFinishTutorial) {
    switch (mode) {
    case GameMode::QUICKPLAY:
        return isFinishTutorial ? Global::sceneChooseTeam : Global::sceneMainmenu;
    case GameMode::LEVELMODE:
        return Global::sceneChooseLevel;
    default:
        return Global::sceneChooseMode;
    }
}

} // namespace fb
