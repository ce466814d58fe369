#pragma once
#include <optional>
#include <vector>

namespace fb {

namespace engine {
class Widget;
}

// The HUD's widgets that are placed or sized by the screen's stretch (MyScreen::factor), kept so
// that they can be placed again when a desktop window takes a new shape. Values are in the
// 800-wide frame.
class HudStretch {
public:
    // position.x = x times the stretch.
    void x(engine::Widget& w, float x);
    // size.x = width times the stretch, plus `extra`.
    void width(engine::Widget& w, float width, float extra = 0);
    // Every one again, with the stretch as it is now.
    void apply() const;
    void clear() { entries_.clear(); }

private:
    struct Entry {
        engine::Widget* widget;
        std::optional<float> x;
        float width;
        float extra;
    };
    std::vector<Entry> entries_;
};

} // namespace fb
