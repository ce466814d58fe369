#pragma once
#include "engine/core/Component.h"

namespace fb {

enum class TutorialType : int {
    NULL_ = -1,
    Main_Welcome = 0,
    Game_JumpBall = 1,
    Game_Move = 2,
    Game_Pass = 3,
    Game_Shoot = 4,
    Game_Steal = 5,
    Game_LayUp = 6,
    Game_RealGame = 7,
    Main_GetCard = 8,
    Main_League = 9
};

// The first-run tutorial's step. Only what the match rules read lives here for now: the last
// step entered and whether the training bends the rules. Until the steps are scripted, every
// match runs as the real game.
class TutorialController : public engine::Component {
public:
    static inline TutorialType preTutorialType = TutorialType::NULL_;
    static inline bool willShowEnd = false;
    int stealCount = 0;

    // The tutorial is over for good (saved flag).
    static bool isFinished();
    // Unfinished and not in its real-game step: the rules bend for the training match.
    static bool isTraining();
    // Enters a step when it is due; nothing once the tutorial is finished.
    void do_tutorial(TutorialType tutorialType);
};

} // namespace fb
