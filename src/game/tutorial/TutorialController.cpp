#include "game/tutorial/TutorialController.h"

#include "game/data/GameData.h"

namespace fb {

namespace {
// The training steps are not scripted yet, so no match runs as training: the rules only bend
// once a training step has really been entered.
bool isTrainingStep(TutorialType t) {
    return static_cast<int>(t) >= static_cast<int>(TutorialType::Game_JumpBall) &&
           static_cast<int>(t) <= static_cast<int>(TutorialType::Game_LayUp);
}
} // namespace

bool TutorialController::isFinished() {
    return GameData::IsFinishTutorial;
}

bool TutorialController::isTraining() {
    return !isFinished() && isTrainingStep(preTutorialType);
}

void TutorialController::do_tutorial(TutorialType tutorialType) {
    if (isFinished()) {
        return;
    }
    // The step scripts come with the tutorial; for now a step is only recorded when it follows the
    // one before it.
    if (static_cast<int>(tutorialType) == static_cast<int>(preTutorialType) + 1) {
        preTutorialType = tutorialType;
    }
}

} // namespace fb
