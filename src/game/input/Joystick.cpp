#include "game/input/Joystick.h"

#include "game/input/MyJoystick.h"

namespace fb {

Joystick::Joystick(std::string name) : engine::Widget(std::move(name)) {}

Joystick::~Joystick() {
    if (js) {
        js->areaGone();
    }
}

void Joystick::dragStart(const engine::DragEvent& e) {
    if (pointer_ >= 0) {
        return; // another finger already holds the stick
    }
    pointer_ = e.pointer;
    OnDragStart();
}

void Joystick::drag(const engine::DragEvent& e) {
    if (e.pointer != pointer_) {
        return;
    }
    // The toolkit's pixels run down the window; the stick's run up.
    OnDrag({e.pixelDelta.x, -e.pixelDelta.y});
}

void Joystick::dragEnd(const engine::DragEvent& e) {
    if (e.pointer != pointer_) {
        return;
    }
    pointer_ = -1;
    OnDragEnd();
}

void Joystick::OnDragStart() {
    if (js) {
        js->wxOnDragStart();
    }
}

void Joystick::OnDrag(glm::vec2 pixelDelta) {
    if (js) {
        js->wxOnDrag(pixelDelta);
    }
}

void Joystick::OnDragEnd() {
    if (js) {
        js->wxOnDragEnd();
    }
}

} // namespace fb
