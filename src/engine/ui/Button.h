#pragma once
#include "engine/ui/Sprite.h"

#include <functional>

namespace fb::engine {

// A sprite that answers presses. onPress(true) when a finger lands on it and onPress(false)
// when that finger lifts (wherever it is); onClick only when the finger lifts while still over
// the button, so sliding off cancels the click as on a phone. onHold fires once when it has
// been held `holdSeconds` (real time). While held over it the pressed tint applies.
class Button : public Sprite {
public:
    explicit Button(std::string name = {}, std::string spriteName = {});

    std::function<void()> onClick;
    std::function<void(bool pressed)> onPress;
    std::function<void()> onHold;
    float holdSeconds = 0.5f;
    glm::vec4 pressedTint{0.75f, 0.75f, 0.75f, 1};
    glm::vec4 disabledTint{0.55f, 0.55f, 0.55f, 0.8f};
    // A disabled button still blocks pointers but sends nothing.
    bool interactable = true;

    bool isPressed() const { return pointer_ >= 0; }
    // Held and the finger over it.
    bool isPressedInside() const { return pointer_ >= 0 && inside_; }

    bool receivesPointer() const override { return true; }
    void pointerDown(int pointer, glm::vec2 p) override;
    void pointerMove(int pointer, glm::vec2 p) override;
    void pointerUp(int pointer, glm::vec2 p) override;
    void pointerCancel(int pointer) override;
    void update(float gameDt, float realDt) override;
    glm::vec4 tint() const override;

private:
    int pointer_ = -1;
    bool inside_ = false;
    float held_ = 0;
    bool holdFired_ = false;
};

} // namespace fb::engine
