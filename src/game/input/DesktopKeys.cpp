#include "game/input/DesktopKeys.h"

#include "engine/core/SceneManager.h"
#include "engine/input/Input.h"
#include "game/input/ClickListener.h"
#include "game/utils/Global.h"

namespace fb {

void DesktopKeys::update(float) {
    if (Global::isAndroid) {
        return;
    }
    engine::Input& in = input ? *input : engine::Input::main();
    const bool inMatch = engine::SceneManager::activeIndex() == ClickListener::kMatchScene;
    if (inMatch) {
        // Edges in the order they can happen within one frame: a release and a new press, or a
        // tap that went down and up between two frames.
        if (shootKeyDown_ && in.keyReleased(SDLK_s)) {
            shootKeyDown_ = false;
            ClickListener::pressShoot(ClickListener::SHOOT_KEY, false);
        }
        if (!shootKeyDown_ && in.keyPressed(SDLK_s)) {
            shootKeyDown_ = true;
            ClickListener::pressShoot(ClickListener::SHOOT_KEY, true);
        }
        if (shootKeyDown_ && !in.keyHeld(SDLK_s)) {
            shootKeyDown_ = false;
            ClickListener::pressShoot(ClickListener::SHOOT_KEY, false);
        }
        if (in.keyPressed(SDLK_SPACE)) {
            ClickListener::handleClick(ButtonID::BTN_UIGAME_PASS);
        }
    } else if (shootKeyDown_) {
        shootKeyDown_ = false;
        ClickListener::pressShoot(ClickListener::SHOOT_KEY, false);
    }
    if (in.keyPressed(SDLK_ESCAPE)) {
        ClickListener::handleBack();
    }
}

void DesktopKeys::onDisable() {
    // A key held while the scene goes away must not leave the shoot button down.
    if (shootKeyDown_) {
        shootKeyDown_ = false;
        ClickListener::pressShoot(ClickListener::SHOOT_KEY, false);
    }
}

} // namespace fb
