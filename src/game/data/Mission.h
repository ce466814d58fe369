#pragma once

namespace fb {

// Mission kinds of the level mode, as the Level table stores them.
enum class MissionType {
    WIN = 1,
    SCORE = 2,
    DUNK = 3,
    THREE = 4,
    PASS = 5,
    STEAL = 6,
    BLOCK = 7,
    GREATSCORE = 8,
    QUARTERSCORE = 9,
};

// One level-mode mission: a kind and its target.
class Mission {
public:
    int missionType = 0;
    int para = 0;

    void setMission(int _missionType, int _para) {
        missionType = _missionType;
        para = _para;
    }
    bool IsFinishMission(int count) const { return count >= para; }
};

} // namespace fb
