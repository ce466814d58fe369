#include "engine/core/Resources.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "engine/render/Prefab.h"
#include "game/camera/CameraController.h"
#include "game/court/Court.h"
#include "game/host/Platform.h"
#include "game/input/ButtonID.h"
#include "game/input/MyJoystick.h"
#include "game/menu/main/UIMain.h"
#include "game/player/Player.h"
#include "game/player/PlayerAI.h"
#include "game/team/TeamComputer.h"
#include "game/team/TeamUser.h"
#include "game/tutorial/TutorialController.h"
#include "game/ui/UIGame.h"
#include "game/utils/MyScreen.h"

#include <limits>

namespace fb {

namespace {

UIGame* hud() {
    return UIGame::instance;
}

void recentreJoystick() {
    if (MyJoystick::instance) {
        MyJoystick::instance->resetToCenterPos();
    }
}

// The computer player holding the ball, or null.
Player* computerHolder() {
    TeamComputer* com = Court::instance ? Court::instance->teamComputer : nullptr;
    if (!com) {
        return nullptr;
    }
    for (Player* p : com->players()) {
        if (p && (p->isControlBall || p->isBallInHand())) {
            return p;
        }
    }
    return nullptr;
}

// Where `player` stands on the screen, in pixels from the left; false without a match camera.
bool screenX(const Player& player, float& x) {
    CameraController* cam = CameraController::instance;
    if (!cam || !cam->cameraMain) {
        return false;
    }
    const glm::vec2 size{static_cast<float>(MyScreen::screenWidth()),
                         static_cast<float>(MyScreen::screenHeight())};
    const glm::vec3 at = cam->cameraMain->worldToScreen(player.getPosition(), size);
    // Behind the camera he is nowhere on screen, whatever x the projection gives.
    x = at.z > 0 ? at.x : std::numeric_limits<float>::max();
    return true;
}

} // namespace

// ---- The way in ---------------------------------------------------------------------------------

void TutorialController::enterWelcome() {
    // A first run starts from nothing: whatever the host holds is taken back.
    if (const int coins = Platform::getCoinCount(); coins != 0) {
        Platform::addCoinCount(-coins);
    }
    if (const int gems = Platform::getGemCount(); gems != 0) {
        Platform::addGemCount(-gems);
    }
    if (UIMain::instance) {
        UIMain::instance->setAcceptID(-1);
    }
    startRoutine("welcome", welcomeRoutine());
}

engine::Routine TutorialController::welcomeRoutine() {
    co_await engine::WaitSeconds{1};
    if (UIMain::instance) {
        // With the choice to skip: a player who has played before need not sit through it.
        UIMain::instance->showTutorialDialog(
            "WELCOME", "Thank you for playing our game. Let's see how to control your players.", true);
    }
}

// ---- The training match -------------------------------------------------------------------------

void TutorialController::enterJumpBall() {
    if (UIGame* h = hud()) {
        h->setLocks(true, true, true, true);
    }
    startRoutine("jumpBall", jumpBallRoutine());
}

engine::Routine TutorialController::jumpBallRoutine() {
    // The ball is up first, so the tap comes as it hangs above the centres.
    co_await engine::WaitSeconds{0.5f};
    engine::Time::setTimeScale(0);
    if (UIGame* h = hud()) {
        h->setLocks(true, false, true, true);
        h->showTutorialHandClickShoot();
        h->showTutorialLabel("Tap offence button to get the ball");
    }
}

void TutorialController::enterMove() {
    if (UIGame* h = hud()) {
        h->setLocks(true, true, true, false);
        h->showTutorialHandDragJoystick();
        h->showTutorialLabel("Drag the button to move your players");
    }
}

void TutorialController::enterPass() {
    if (UIGame* h = hud()) {
        h->setLocks(true, true, true, false);
    }
    Court* court = Court::instance;
    Player* controlled = court && court->teamUser ? court->teamUser->player_control : nullptr;
    Player* defender = controlled ? controlled->paraPlayer : nullptr;
    if (defender && defender->AI) {
        // He comes straight out to meet the dribbler instead of waiting at the arc.
        defender->AI->time_Stop = 0;
        const float chase = court->teamComputer ? court->teamComputer->time_out_three_to_steal : 0;
        defender->AI->defense_defense_time_chase = chase + 1;
    }
    startRoutine("pass", passRoutine(defender));
}

engine::Routine TutorialController::passRoutine(Player* defender) {
    // Play runs on until the defender is in sight, so the pass goes over a man the player sees.
    float x = 0;
    while (defender && screenX(*defender, x) && x > 0.8f * static_cast<float>(MyScreen::screenWidth())) {
        co_await engine::NextFrame{};
    }
    engine::Time::setTimeScale(0);
    recentreJoystick();
    if (UIGame* h = hud()) {
        h->setLocks(true, true, false, true);
        h->showTutorialHandClickPass();
        h->showTutorialLabel("Tap control button to pass the ball");
    }
}

void TutorialController::enterShoot() {
    engine::Time::setTimeScale(0);
    if (UIGame* h = hud()) {
        h->setLocks(true, false, true, true);
        h->showTutorialHandClickShoot();
        h->showTutorialLabel("Hold and release offence button to jump-shot");
    }
}

void TutorialController::enterSteal() {
    stealCount = 0;
    if (UIGame* h = hud()) {
        h->setLocks(true, true, true, false);
        h->showTutorialHandDragJoystick();
        h->showTutorialLabel("Move your player in front of that guy");
    }
    Court* court = Court::instance;
    Player* holder = computerHolder();
    if (!court || !holder || MyScreen::phoneType == PhoneType::LOW) {
        return;
    }
    // A ring on the floor just in front of the ball holder, where the player should stand.
    engine::Scene& scene = gameObject().scene();
    engine::GameObject* circle = nullptr;
    if (auto prefab = engine::Resources::load<engine::Prefab>("Effect/PlaneTutorialCircle")) {
        circle = &prefab->instantiate(scene);
    } else {
        circle = &scene.createObject("PlaneTutorialCircle");
    }
    glm::vec3 at = holder->getPosition() + glm::vec3(0, 0, 1);
    at.y = 0.04f; // the players' rings' height, above the floor's paint
    circle->setPosition(at);
    court->ojTutorialCircleTip = circle;
}

void TutorialController::enterLayUp() {
    engine::Time::setTimeScale(0);
    recentreJoystick();
    if (UIGame* h = hud()) {
        h->setLocks(true, false, true, true);
        h->showTutorialHandClickShoot();
        h->showTutorialLabel("Move forward and tap offence button to layup or dunk");
    }
}

} // namespace fb
