#include "game/tutorial/TutorialController.h"

#include "game/data/GameData.h"
#include "game/host/Platform.h"

namespace fb {

bool TutorialController::isFinished() {
    return GameData::IsFinishTutorial;
}

bool TutorialController::isTrainingAt(TutorialType step) {
    return !isFinished() && !isWatchedMatch && step != TutorialType::Game_RealGame;
}

bool TutorialController::isTraining() {
    return isTrainingAt(preTutorialType);
}

bool TutorialController::isDue(TutorialType step) {
    if (isFinished()) {
        return false;
    }
    switch (step) {
    case TutorialType::Main_GetCard:
        // Once the real match was started the menus pick up here, whatever came before.
        return Platform::IsEnterRealGame();
    case TutorialType::Main_League:
        return preTutorialType == TutorialType::Main_GetCard;
    case TutorialType::NULL_:
        return false;
    default:
        // Main_Welcome after nothing, each training step after the one before it, the real
        // match after the lay-up.
        return static_cast<int>(step) == static_cast<int>(preTutorialType) + 1;
    }
}

int TutorialController::eventOf(TutorialType step) {
    switch (step) {
    case TutorialType::Main_Welcome:
    case TutorialType::Game_JumpBall:
    case TutorialType::Game_Move:
    case TutorialType::Game_Pass:
    case TutorialType::Game_Shoot:
    case TutorialType::Game_Steal:
    case TutorialType::Game_LayUp:
        return static_cast<int>(step) + 1;
    default:
        // The real match step sends none; the card step sends its own once its dialog is up.
        return 0;
    }
}

void TutorialController::do_tutorial(TutorialType tutorialType) {
    if (!isDue(tutorialType)) {
        return;
    }
    // Recorded before any wait, so a trigger arriving during the step's routine is already a repeat.
    preTutorialType = tutorialType;
    switch (tutorialType) {
    case TutorialType::Main_Welcome:
        enterWelcome();
        break;
    case TutorialType::Game_JumpBall:
        enterJumpBall();
        break;
    case TutorialType::Game_Move:
        enterMove();
        break;
    case TutorialType::Game_Pass:
        enterPass();
        break;
    case TutorialType::Game_Shoot:
        enterShoot();
        break;
    case TutorialType::Game_Steal:
        enterSteal();
        break;
    case TutorialType::Game_LayUp:
        enterLayUp();
        break;
    case TutorialType::Game_RealGame:
        enterRealGame();
        break;
    case TutorialType::Main_GetCard:
        enterGetCard();
        break;
    case TutorialType::Main_League:
        enterLeague();
        break;
    case TutorialType::NULL_:
        break;
    }
    if (const int event = eventOf(tutorialType); event > 0) {
        Platform::flurryTutorial(event);
    }
}

} // namespace fb
