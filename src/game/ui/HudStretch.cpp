/*
 * Places widgets by the stretch and remembers their unstretched values, so repeated apply() calls
 * never compound. Entries are raw pointers: clear() must run before apply() could meet a destroyed
 * widget.
 */
#include "game/ui/HudStretch.h"

#include "engine/ui/Widget.h"
#include "game/utils/MyScreen.h"

namespace fb {

void HudStretch::x(engine::Widget& w, float x) {
    entries_.push_back({&w, x, 0, 0});
    w.position.x = x * MyScreen::factor;
}

void HudStretch::width(engine::Widget& w, float width, float extra) {
    entries_.push_back({&w, std::nullopt, width, extra});
    w.size.x = width * MyScreen::factor + extra;
}

void HudStretch::apply() const {
    const float f = MyScreen::factor;
    for (const Entry& e : entries_) {
        if (e.x) {
            e.widget->position.x = *e.x * f;
        }
        // Entries from x() carry width 0.
        if (e.width > 0) {
            e.widget->size.x = e.width * f + e.extra;
        }
    }
}

} // namespace fb
