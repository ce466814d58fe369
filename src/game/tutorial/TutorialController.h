#pragma once
#include "engine/core/Component.h"
#include "game/tutorial/TutorialType.h"

namespace fb {

class Player;

// The first-run tutorial's steps. One component sits on the court (the training match) and one
// on the main menu; both share the last step entered. do_tutorial is the only way into a step:
// it checks the step is due, records it, sends its analytics event and runs its body. The
// training match's bodies live in TrainingSteps.cpp, the menus' after-training ones in
// TutorialMenuSteps.cpp.
class TutorialController : public engine::Component {
public:
    static inline TutorialType preTutorialType = TutorialType::NULL_;
    static inline bool willShowEnd = false;
    // A match the player only watches (the demo) is never the training match, even on a first run.
    static inline bool isWatchedMatch = false;
    int stealCount = 0;

    // The tutorial is over for good (saved flag).
    static bool isFinished();
    // Unfinished and not in its real-game step: the rules bend for the training match. The one
    // answer to "is the training match running" that every rule asks.
    static bool isTraining();
    // The same answer were the last step entered `step`.
    static bool isTrainingAt(TutorialType step);
    // Whether `step` would be entered now: the tutorial is unfinished and the step follows the
    // one entered last (the card step follows the host's word instead).
    static bool isDue(TutorialType step);
    // The analytics number sent when `step` is entered; 0 for the steps that send none there.
    static int eventOf(TutorialType step);
    // Enters a step when it is due; a step asked out of order or again is ignored.
    void do_tutorial(TutorialType tutorialType);

private:
    // The way in and the training match (TrainingSteps.cpp).
    void enterWelcome();
    void enterJumpBall();
    void enterMove();
    void enterPass();
    void enterShoot();
    void enterSteal();
    void enterLayUp();
    engine::Routine welcomeRoutine();
    engine::Routine jumpBallRoutine();
    engine::Routine passRoutine(Player* defender);
    // The menus after the training match (TutorialMenuSteps.cpp).
    void enterRealGame();
    void enterGetCard();
    void enterLeague();
};

} // namespace fb
