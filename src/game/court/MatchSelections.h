#pragma once
#include "game/data/GameMode.h"

namespace fb {

// What the menus chose for the next match. The menu screens write these statics before the
// match scene loads; the court copies them at set-up. Plain holders, with the few rules of the
// screens that set them, until the screens exist.
struct UIChooseMode {
    static inline GameMode gameMode = GameMode::QUICKPLAY;
};

struct UIChooseTeam {
    static inline int indexInTeamData_User = 7;
    static inline int indexInTeamData_Com = 28;
    static inline int comLevel = 1;
    // The user level the quick-play levels were last drawn for; -1 before the first draw.
    static inline int preUserLevel = -1;
    // Quick play, as the team selection does whenever it shows a team: the 32 levels are drawn
    // again when the user team's saved level changed since the last draw, and the computer
    // plays at its team's entry.
    static void setQuickPlayComLevel();
};

struct UIChooseClothe {
    static inline int indexOfClothe_User = 11;
    static inline int indexOfClothe_Com = 2;
    // Quarter length in seconds: 60 or 120.
    static inline int quarter_time = 60;
    // What each visit of the kit screen starts quick play and the leagues on: 60, or the length
    // the command line asked for.
    static inline int startQuarterTime = 60;
    // The kits as the kit selection sets them up: the user's own kit, or the first one when he
    // does not own it (once the tutorial is over), and the computer's by its team.
    static void setUpKits();
    // Kits 0 to 4 are everyone's; the costumes 5 on once unlocked.
    static bool isOwnedClothe(int k);
};

// The views of the level screen.
enum class WidgetType_Level { CHOOSELEVEL = 0, QUEST = 1, CHOOSETEAM = 2 };

struct UIChooseLevel {
    static inline int currentSelectLevel = 0;
    // The view the level screen opens on.
    static inline WidgetType_Level willShowWidgetType = WidgetType_Level::CHOOSELEVEL;
    // The level screen is entered from a finished level match.
    static inline bool isEndGame = false;
};

} // namespace fb
