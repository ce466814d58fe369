#include "game/tutorial/TutorialController.h"

#include "game/data/GameData.h"

namespace fb {

bool TutorialController::isFinished() {
    return GameData::IsFinishTutorial;
}

bool TutorialController::isTrainingAt(TutorialType step) {
    return !isFinished() && step != TutorialType::Game_RealGame;
}

bool TutorialController::isTraining() {
    return isTrainingAt(preTutorialType);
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
