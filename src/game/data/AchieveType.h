#pragma once

namespace fb {

// Achievement kinds; each indexes the tier tables of Global (target, reward, caption).
enum class AchieveType {
    WIN = 0,
    SCORE,
    POINT3,
    DUNK,
    PASS,
    STEAL,
    BLOCK,
    FOUL,
    OPENPACKAGE,
    UNLOCK_RATE_S,
    UNLOCK_EAST,
    UNLOCK_WEST,
    UNLOCK_FINAL,
    UNLOCK_WORLD,
    WIN_SHORT,
    WIN_LONG,
    WIN_EAST,
    WIN_WEST,
    WIN_FINAL,
    WIN_WORLD,
    LEVEL_OFFENSIVE,
    LEVEL_BALANCE,
    LEVEL_CONTROL,
    TEAMCOUNT,
    UNLOCK_CLOTHE,
    UNLOCK_ACTION,
    UNLOCK_BALL,
    COUNT_COACHMAX,
    COUNT_GETCOIN,
    COUNT_GETGEM,
};

} // namespace fb
