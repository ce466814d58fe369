#include "game/input/MyJoystick.h"

#include "engine/input/Input.h"
#include "engine/ui/Sprite.h"
#include "game/court/Court.h"
#include "game/input/Joystick.h"
#include "game/team/TeamUser.h"
#include "game/ui/UIGame.h"
#include "game/utils/Global.h"
#include "game/utils/MyScreen.h"

#include <cmath>

namespace fb {
namespace {

// Where the stick sits in the 800 x 480 frame (x widened on wide screens) and how big it is.
constexpr glm::vec2 kStickCentre{-270, -140};
constexpr float kAreaSize = 260; // larger than the base, so a thumb landing a little off still takes it
constexpr float kBaseSize = 150;
constexpr float kKnobSize = 70;
// How far one frame of a held arrow key pushes the knob: past the radius, so keys steer at full
// deflection like a thumb at the rim.
constexpr float kKeyPush = 100;

TeamUser* userTeam() {
    return Court::instance ? Court::instance->teamUser : nullptr;
}

} // namespace

Joystick& MyJoystick::build(engine::Widget& parent) {
    MyScreen::init();
    auto& area = parent.add<Joystick>("joystick");
    area.size = {kAreaSize, kAreaSize};
    // Kept at its distance from the left edge: under the thumb on any shape of screen.
    area.hAnchor = engine::HAnchor::Left;
    area.position = {kStickCentre.x + engine::ScreenFrame::kWidth * 0.5f, kStickCentre.y};
    area.dragThreshold = 0; // no dead zone: the first pixel of travel already steers
    auto& bg = area.add<engine::Sprite>("joystick_bg", "sprite_joystick_bg");
    bg.size = {kBaseSize, kBaseSize};
    auto& knob = bg.add<engine::Sprite>("joystick_knob", "sprite_joystick_knob");
    knob.size = {kKnobSize, kKnobSize};
    knob.depth = 1;
    area.js = this;
    area_ = &area;
    spriteJoystickBg = &bg;
    spriteJoysitck = &knob;
    knobPos = glm::vec3(knob.position, 0);
    return area;
}

void MyJoystick::awake() {
    Instance<MyJoystick>::awake();
}

void MyJoystick::start() {
    originPos = knobPos;
    const float ppu = in().frame().pixelsPerUnit();
    screenScale = {ppu, ppu};
    inverseScreenScale = 1.0f / screenScale;
    inverseRadius = 1.0f / radius;
    inverseSqrRadius = inverseRadius * inverseRadius;
    isDragging = false;
    applyToWidgets();
}

void MyJoystick::onDestroy() {
    if (area_) {
        area_->js = nullptr;
    }
    area_ = nullptr;
    spriteJoystickBg = nullptr;
    spriteJoysitck = nullptr;
    Instance<MyJoystick>::onDestroy();
}

void MyJoystick::areaGone() {
    area_ = nullptr;
    spriteJoystickBg = nullptr;
    spriteJoysitck = nullptr;
}

engine::Input& MyJoystick::in() const {
    return input ? *input : engine::Input::main();
}

bool MyJoystick::locked() const {
    return UIGame::instance && UIGame::instance->isLockJoystick;
}

void MyJoystick::resetGesture() {
    moment = 0;
    timeToNextMoment = 0;
}

void MyJoystick::applyToWidgets() {
    if (spriteJoysitck) {
        spriteJoysitck->position = glm::vec2(knobPos);
        spriteJoysitck->colour = knobColour;
    }
}

void MyJoystick::wxOnDragStart() {
    if (locked()) {
        return;
    }
    // The window may have been resized since the last drag.
    const float ppu = in().frame().pixelsPerUnit();
    screenScale = {ppu, ppu};
    inverseScreenScale = 1.0f / screenScale;
    isDragging = true;
    knobColour = colorPress;
    applyToWidgets();
}

void MyJoystick::wxOnDrag(glm::vec2 delta) {
    if (locked()) {
        return;
    }
    glm::vec3 t = knobPos + glm::vec3(delta * inverseScreenScale, 0);
    t.z = 0;
    const glm::vec3 o = t - originPos;
    currentDistance = o.x * o.x + o.y * o.y;
    stickOffset_ = glm::vec2(o);
    if (currentDistance > radius * radius) {
        const float len = glm::length(o);
        knobPos = originPos + (len < 0.00001f ? glm::vec3(0) : o * (radius / len));
        temPos = o;
    } else {
        knobPos = t;
        temPos = t;
    }
    isDragging = true;
    knobColour = colorPress;
    applyToWidgets();
}

void MyJoystick::wxOnDragEnd() {
    if (locked()) {
        return;
    }
    resetGesture();
    isDragging = false;
    knobPos = originPos;
    stickOffset_ = {0, 0};
    currentDistance = 0;
    knobColour = glm::vec4(1);
    applyToWidgets();
    if (target.onDragEnd) {
        target.onDragEnd();
    } else if (TeamUser* team = userTeam()) {
        team->onDragEnd();
    }
}

void MyJoystick::resetToCenterPos() {
    const glm::vec3 d = knobPos - originPos;
    if (glm::dot(d, d) < 1e-10f) {
        return;
    }
    resetGesture();
    isDragging = false;
    knobPos = originPos;
    stickOffset_ = {0, 0};
    currentDistance = 0;
    knobColour = glm::vec4(1);
    applyToWidgets();
}

float MyJoystick::getNormalizeSpeed() const {
    const glm::vec3 d = knobPos - originPos;
    const float s = (d.x * d.x + d.y * d.y) * inverseSqrRadius;
    return s > 1 ? 1 : s;
}

glm::vec3 MyJoystick::getDirection() const {
    const glm::vec3 d = knobPos - originPos;
    // Up on the stick runs away from the camera's sideline (+x), right runs toward -z.
    const glm::vec3 v{d.y, 0, -d.x};
    const float len = glm::length(v);
    return len < 0.00001f ? glm::vec3(0) : v / len;
}

void MyJoystick::checkUpDownUp(float dt) {
    const float sideways = std::abs(stickOffset_.x - originPos.x);
    if (timeToNextMoment < 0) {
        resetGesture();
    } else {
        // The count-down runs in every stage but the first. (Counting only while positive would
        // let a timer that lands exactly on zero hold a stage open for ever.)
        if (moment != 0) {
            timeToNextMoment -= dt;
        }
        const bool far = currentDistance > radius * radius * 0.5f && sideways < radius_updownup;
        const bool up = stickOffset_.y - originPos.y > 0;
        const bool down = stickOffset_.y - originPos.y < 0;
        switch (moment) {
        case 0:
            if (far && (up || down)) {
                moment = up ? 1 : -1;
                timeToNextMoment = timeAvailableToNextMoment_Max;
            }
            break;
        case 1:
            if (far && down) {
                moment = 2;
                timeToNextMoment = timeAvailableToNextMoment_Max;
            }
            break;
        case 2:
            if (far && up) {
                moment = 3;
            }
            break;
        case -1:
            if (far && up) {
                moment = -2;
                timeToNextMoment = timeAvailableToNextMoment_Max;
            }
            break;
        case -2:
            if (far && down) {
                moment = -3;
            }
            break;
        default:
            break;
        }
    }
    if (sideways >= radius_updownup) {
        resetGesture();
        if (target.cancelUpDownUp) {
            target.cancelUpDownUp();
        } else if (TeamUser* team = userTeam()) {
            team->isUpDownUping = false;
        }
    } else if (moment == 3 || moment == -3) {
        resetGesture();
        if (target.onUpDownUp) {
            target.onUpDownUp();
        } else if (TeamUser* team = userTeam()) {
            team->onUpDownUp();
        }
    }
}

void MyJoystick::fixedUpdate(float dt) {
    if (!isDragging || locked()) {
        return;
    }
    const float speed = getNormalizeSpeed();
    const glm::vec3 dir = getDirection();
    if (target.onDragging) {
        target.onDragging(speed, dir);
    } else if (TeamUser* team = userTeam()) {
        team->onDragging(speed, dir);
    }
    checkUpDownUp(dt);
}

void MyJoystick::handleInWindows() {
    const engine::Input& i = in();
    const bool up = i.keyHeld(SDLK_UP), down = i.keyHeld(SDLK_DOWN);
    const bool left = i.keyHeld(SDLK_LEFT), right = i.keyHeld(SDLK_RIGHT);
    const bool any = up || down || left || right;
    const bool fingerOnStick = area_ && area_->pointer() >= 0;
    if (any && !fingerOnStick) {
        if (!keyDriving_) {
            keyDriving_ = true;
            wxOnDragStart();
        }
        const glm::vec2 push{(right ? kKeyPush : 0) - (left ? kKeyPush : 0),
                             (up ? kKeyPush : 0) - (down ? kKeyPush : 0)};
        wxOnDrag(push * screenScale);
    } else if (!any && keyDriving_) {
        keyDriving_ = false;
        if (isDragging) {
            wxOnDragEnd();
        }
    }
}

void MyJoystick::update(float) {
    if (!Global::isAndroid) {
        handleInWindows();
    }
    // The finger holding the stick lifted without a drag end reaching us: end the drag here.
    if (area_ && area_->pointer() >= 0 && !in().pointer(area_->pointer())) {
        area_->releasePointer();
        if (isDragging) {
            wxOnDragEnd();
        }
    }
    // Nothing holds the stick: it springs back (also after a release ignored under the lock).
    if (!keyDriving_ && !(area_ && area_->pointer() >= 0)) {
        resetToCenterPos();
    }
}

} // namespace fb
