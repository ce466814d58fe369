#include "engine/core/Routine.h"
#include "game/host/Platform.h"
#include "game/menu/main/UIMain.h"
#include "game/tutorial/TutorialController.h"

#include <string>

namespace fb {
namespace {

// Each menu step holds the menu's buttons, waits this long and shows its dialog, whose OK the main
// menu answers.
constexpr float kDialogDelay = 0.5f;

engine::Routine dialogAfterDelay(std::string title, std::string content, int event) {
    co_await engine::WaitSeconds{kDialogDelay};
    if (UIMain::instance) {
        UIMain::instance->showTutorialDialog(title, content);
    }
    if (event > 0) {
        Platform::flurryTutorial(event);
    }
}

void openDialog(TutorialController& tutorial, const char* routine, std::string title, std::string content,
                int event = 0) {
    if (UIMain::instance) {
        UIMain::instance->setAcceptID(-1);
    }
    // Asked again before its dialog came up, the step starts its wait over. The routines of two
    // steps asked in one go run side by side and end in the order they began.
    tutorial.stopRoutine(routine);
    tutorial.startRoutine(routine, dialogAfterDelay(std::move(title), std::move(content), event));
}

} // namespace

// The menus after the training match: the real match, the card package, the career dialog.
void TutorialController::enterRealGame() {
    openDialog(*this, "RealGameDialog", "A REAL MATCH",
               "Congratulations you know how to control the players! Now let's have a real match to "
               "practice these skills!");
}

void TutorialController::enterGetCard() {
    openDialog(*this, "GetCardDialog", "GET YOUR TEAM CARDS",
               "Now you have experienced a real match. Let's open a package and get your own team cards!",
               12);
}

void TutorialController::enterLeague() {
    openDialog(*this, "LeagueDialog", "START YOUR CAREER",
               "Congratulations you finish the tutorial! Now you can play QUICK GAME or select LEAGUE MATCH "
               "to start your career! Here are 1000 coins for you, GOOD LUCK!");
}

} // namespace fb
