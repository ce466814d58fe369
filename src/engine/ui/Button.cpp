/*
 * Turns one finger's path into handler calls: pointerDown claims the finger's id, pointerMove
 * tracks whether it is still over the button, and pointerUp or pointerCancel releases it. Between
 * those, update counts the hold time.
 */
#include "engine/ui/Button.h"

namespace fb::engine {

Button::Button(std::string name, std::string spriteName) : Sprite(std::move(name), std::move(spriteName)) {
    type = Type::Sliced;
}

void Button::pointerDown(int pointer, glm::vec2 p) {
    if (pointer_ >= 0 || !interactable) {
        return; // one finger at a time
    }
    pointer_ = pointer;
    inside_ = true;
    held_ = 0;
    holdFired_ = false;
    if (onPress) {
        onPress(true);
    }
}

void Button::pointerMove(int pointer, glm::vec2 p) {
    if (pointer == pointer_) {
        inside_ = containsPoint(p);
    }
}

void Button::pointerUp(int pointer, glm::vec2 p) {
    if (pointer != pointer_) {
        return;
    }
    const bool click = containsPoint(p) && inside_ && interactable;
    // The press ends before either handler runs, so a handler that asks finds the button released
    // and ready for another finger.
    pointer_ = -1;
    inside_ = false;
    // Copies: a handler may destroy this button.
    auto press = onPress;
    auto clickFn = onClick;
    if (press) {
        press(false);
    }
    if (click && clickFn) {
        clickFn();
    }
}

void Button::pointerCancel(int pointer) {
    if (pointer != pointer_) {
        return;
    }
    pointer_ = -1;
    inside_ = false;
    if (onPress) {
        onPress(false);
    }
}

void Button::update(float, float realDt) {
    if (!isPressedInside() || holdFired_) {
        return;
    }
    // Time adds up only while the finger is over the button: sliding off pauses the count, sliding
    // back resumes it.
    held_ += realDt;
    if (held_ >= holdSeconds) {
        holdFired_ = true;
        if (onHold) {
            onHold();
        }
    }
}

glm::vec4 Button::tint() const {
    if (!interactable) {
        return disabledTint;
    }
    return isPressedInside() ? pressedTint : glm::vec4(1);
}

} // namespace fb::engine
