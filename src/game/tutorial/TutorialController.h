#pragma once
#include "engine/core/Component.h"
#include "game/tutorial/TutorialType.h"

namespace fb {

// The first-run tutorial's step. Only what the match rules read lives here for now: the last
// step entered and whether the training bends the rules.
class TutorialController : public engine::Component {
public:
    static inline TutorialType preTutorialType = TutorialType::NULL_;
    static inline bool willShowEnd = false;
    int stealCount = 0;

    // The tutorial is over for good (saved flag).
    static bool isFinished();
    // Unfinished and not in its real-game step: the rules bend for the training match. The one
    // answer to "is the training match running" that every rule asks.
    static bool isTraining();
    // The same answer were the last step entered `step`.
    static bool isTrainingAt(TutorialType step);
    // Enters a step when it is due; nothing once the tutorial is finished.
    void do_tutorial(TutorialType tutorialType);
};

} // namespace fb
