#pragma once
#include "engine/input/ScreenFrame.h"
#include "engine/ui/Widget.h"

#include <algorithm>

namespace fb {

// One page of a screen that shows several in turn (the main menu's main page, packages,
// achievements): it covers its parent, the whole frame, whatever shape the window takes, so that
// what it holds can keep to the frame's edges. On a frame narrower than the 800 units the pages
// are laid out for (towards 4:3, a tablet), the page shrinks as a whole to keep all of it in view.
class ScreenPage : public engine::Widget {
public:
    explicit ScreenPage(std::string name) : Widget(std::move(name)) {}
    void show() {
        fit();
        visible = true;
    }
    void hide() { visible = false; }
    void update(float, float) override { fit(); }

private:
    void fit() {
        if (!parent()) {
            return;
        }
        const float s = std::min(1.0f, parent()->size.x / engine::ScreenFrame::kWidth);
        scale = {s, s};
        size = parent()->size / s;
    }
};

} // namespace fb
