#pragma once
#include "engine/ui/Widget.h"

namespace fb {

class MyJoystick;

// The touch area of the joystick: hands the toolkit's drag events to its MyJoystick. Only the
// finger that started a drag here moves the stick; other fingers that land on it meanwhile are
// ignored, so a thumb can stay on the stick while another presses shoot or pass.
class Joystick : public engine::Widget {
public:
    explicit Joystick(std::string name = "joystick");
    ~Joystick() override;

    MyJoystick* js = nullptr;

    // The pointer holding the stick, or -1.
    int pointer() const { return pointer_; }
    // Forgets the holding finger without telling the stick (it has gone).
    void releasePointer() { pointer_ = -1; }

    bool handlesDrag() const override { return true; }
    void dragStart(const engine::DragEvent& e) override;
    void drag(const engine::DragEvent& e) override;
    void dragEnd(const engine::DragEvent& e) override;

    void OnDragStart();
    void OnDrag(glm::vec2 pixelDelta);
    void OnDragEnd();

private:
    int pointer_ = -1;
};

} // namespace fb
