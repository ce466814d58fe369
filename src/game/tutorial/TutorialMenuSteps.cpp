#include "game/tutorial/TutorialController.h"

namespace fb {

// The menus after the training match: the real match, the card package, the career dialog.
void TutorialController::enterRealGame() {}
void TutorialController::enterGetCard() {}
void TutorialController::enterLeague() {}

} // namespace fb
