#pragma once
#include "game/utils/Instance.h"

#include <glm/glm.hpp>

#include <functional>

namespace fb {

namespace engine {
class Input;
class Sprite;
class Widget;
} // namespace engine
class Joystick;

// The match's virtual stick: an analogue direction with no dead zone (only the direction counts,
// the player always runs at his own speed), the knob held at its radius, and the flick gesture
// up-down-up / down-up-down. Drags arrive in pixels through Joystick; the user team is fed every
// fixed step while the stick is held. The arrow keys drive the same path on desktop.
class MyJoystick : public Instance<MyJoystick> {
public:
    // Knob travel: the knob sprite's centre stops at the base sprite's rim, about 0.8 cm of
    // thumb travel on a phone.
    float radius = 60;
    // Sideways tolerance of the flick: up to about 30 degrees off vertical at full travel.
    float radius_updownup = 30;

    float inverseRadius = 0, inverseSqrRadius = 0;
    glm::vec3 originPos{0};
    float currentDistance = 0;
    glm::vec3 temPos{0};
    glm::vec2 screenScale{1}, inverseScreenScale{1};
    engine::Sprite* spriteJoystickBg = nullptr;
    engine::Sprite* spriteJoysitck = nullptr;
    int moment = 0;
    float timeAvailableToNextMoment_Max = 0.5f;
    float timeToNextMoment = 0;
    glm::vec4 colorPress{1, 1, 1, 0.5f};
    static inline bool isDragging = false;

    // The knob's local position (in its base), and its tint.
    glm::vec3 knobPos{0};
    glm::vec4 knobColour{1};

    // Where the stick goes; by default the user team of the running match.
    struct Target {
        std::function<void(float speed, const glm::vec3& direction)> onDragging;
        std::function<void()> onDragEnd;
        std::function<void()> onUpDownUp;
        // A sideways push cancels a running up-down-up move.
        std::function<void()> cancelUpDownUp;
    };
    Target target;
    // The input whose pointers and keys the stick reads; the program's by default.
    engine::Input* input = nullptr;

    // Builds the touch area with the base and knob sprites under `parent`, at the bottom left.
    Joystick& build(engine::Widget& parent);
    Joystick* area() const { return area_; }

    void awake() override;
    void start() override;
    void update(float dt) override;
    void fixedUpdate(float dt) override;
    void onDestroy() override;

    void wxOnDragStart();
    void wxOnDrag(glm::vec2 pixelDelta); // y up
    void wxOnDragEnd();
    void resetToCenterPos();
    float getNormalizeSpeed() const;
    glm::vec3 getDirection() const;
    void checkUpDownUp(float dt);
    void handleInWindows();

    // The stick's last drag target from its centre, before the knob was held at the radius.
    glm::vec2 stickOffset() const { return stickOffset_; }
    bool isKeyboardDriving() const { return keyDriving_; }

private:
    friend class Joystick;
    void areaGone();
    bool locked() const;
    void resetGesture();
    void applyToWidgets();
    engine::Input& in() const;

    Joystick* area_ = nullptr;
    glm::vec2 stickOffset_{0};
    bool keyDriving_ = false;
};

} // namespace fb
