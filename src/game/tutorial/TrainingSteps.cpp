#include "game/tutorial/TutorialController.h"

namespace fb {

// The way in and the training match, one body per step.
void TutorialController::enterWelcome() {}
void TutorialController::enterJumpBall() {}
void TutorialController::enterMove() {}
void TutorialController::enterPass() {}
void TutorialController::enterShoot() {}
void TutorialController::enterSteal() {}
void TutorialController::enterLayUp() {}

} // namespace fb
