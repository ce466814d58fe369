#pragma once
#include "engine/ui/Widget.h"

namespace fb {

// One page of a screen that shows several in turn (the main menu's main page, packages,
// achievements): it covers its parent, the whole frame, whatever shape the window takes, so that
// what it holds can keep to the frame's edges.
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
        if (parent()) {
            size = parent()->size;
        }
    }
};

} // namespace fb
