/*
 * Latches tapped_ on a pointer going down or on space, return or keypad enter, between listen and
 * stop; both callbacks capture this, so the destructor has to unregister them.
 */
#include "game/input/ScreenTap.h"

#include "engine/input/Input.h"

namespace fb {

ScreenTap::~ScreenTap() {
    stop();
}

void ScreenTap::listen(engine::Input& input) {
    // Removes earlier listeners and clears an old tap before registering again.
    stop();
    input_ = &input;
    pointerListener_ = input.addPointerListener([this](const engine::PointerEvent& e) {
        if (e.phase == engine::PointerPhase::Down) {
            tapped_ = true;
        }
    });
    keyListener_ = input.addKeyListener([this](SDL_Keycode key, bool down) {
        if (down && (key == SDLK_SPACE || key == SDLK_RETURN || key == SDLK_KP_ENTER)) {
            tapped_ = true;
        }
    });
}

void ScreenTap::stop() {
    if (input_) {
        input_->removeListener(pointerListener_);
        input_->removeListener(keyListener_);
        input_ = nullptr;
    }
    tapped_ = false;
}

} // namespace fb
