#pragma once
#include <array>

namespace fb {

// The competitions; 0 to 5 index every per-league array.
enum class GameMode : int {
    SHORTSEASON = 0,
    LONGSEASON = 1,
    EASTCUP = 2,
    WESTCUP = 3,
    FINALS = 4,
    WORLDCUP = 5,
    QUICKPLAY = 6,
    LEVELMODE = 7
};

// What the menus chose for the next match. The menu screens write these statics before the
// match scene loads; the court copies them at set-up. Plain holders until the screens exist.
struct UIChooseMode {
    static inline GameMode gameMode = GameMode::QUICKPLAY;
};

struct UIChooseTeam {
    static inline int indexInTeamData_User = 0;
    static inline int indexInTeamData_Com = 1;
    static inline int comLevel = 1;
};

struct UIChooseClothe {
    static inline int indexInClothe_User = 0;
    static inline int indexInClothe_Com = 1;
    // Quarter length in seconds: 60 or 120.
    static inline int quarter_time = 60;
};

struct UIChooseLevel {
    static inline int currentSelectLevel = 0;
};

} // namespace fb
