/*
 * Small helpers for label text and visibility, plus pictures drawn in code for the selection
 * screens. Each picture is painted on its first request and kept in a static, so later callers
 * share the same image and must not draw on it. The arrow buttons combine the two: a plain button
 * from MenuWidgets gets the cached arrow picture laid on top.
 */
#include "game/menu/select/SelectWidgets.h"

#include "content/ui/SdfCanvas.h"
#include "engine/render/Image.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/TextureWidget.h"
#include "game/menu/common/MenuWidgets.h"

#include <cctype>

namespace fb {

namespace {

using content::rgb;
using content::SdfCanvas;

// The arrow takes 46% of the button and is nudged 4% towards the side it points to, which balances
// the triangle's heavier back. A 36 wide button gets an arrow of about 16.6, shifted by about 1.4.
engine::Button& withArrow(engine::Button& b, bool right, float size) {
    b.type = engine::Sprite::Type::Simple;
    auto& a = b.add<engine::TextureWidget>("arrow", SelectWidgets::arrow(right));
    a.size = {size * 0.46f, size * 0.46f};
    a.position = {right ? size * 0.04f : -size * 0.04f, 0};
    return b;
}

} // namespace

// A null label is skipped, so a screen can refresh labels it has not built, and unchanged text is
// not set again.
void SelectWidgets::setText(engine::Label* label, const std::string& text) {
    if (label && label->text() != text) {
        label->setText(text);
    }
}

void SelectWidgets::setShown(engine::Widget* widget, bool shown) {
    if (widget) {
        widget->visible = shown;
    }
}

std::string SelectWidgets::upper(std::string s) {
    for (char& c : s) {
        // The cast to unsigned char is needed because toupper is undefined for negative values,
        // which a plain char can hold for bytes above 127.
        c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    }
    return s;
}

engine::Button& SelectWidgets::arrowButton(engine::Widget& parent, ButtonID id, bool right, glm::vec2 pos,
                                           float size) {
    return withArrow(MenuWidgets::button(parent, id, "sprite_dot", "", pos, {size, size}), right, size);
}

engine::Button& SelectWidgets::arrowButton(engine::Widget& parent, const std::string& name, bool right,
                                           glm::vec2 pos, float size, std::function<void()> onClick) {
    return withArrow(
        MenuWidgets::button(parent, name, "sprite_dot", "", pos, {size, size}, std::move(onClick)), right,
        size);
}

std::shared_ptr<engine::Image> SelectWidgets::emptyBadge() {
    static std::shared_ptr<engine::Image> cached;
    if (cached) {
        return cached;
    }
    auto img = std::make_shared<engine::Image>(256, 256);
    SdfCanvas c(*img);
    const glm::vec2 mid{128, 128};
    c.fill(SdfCanvas::circle(mid, 118), rgb(30, 40, 70, 0.55f));
    c.fill(SdfCanvas::ring(mid, 112, 6), rgb(150, 170, 210, 0.7f));
    c.text("?", {128, 132}, 150, rgb(170, 190, 230, 0.85f));
    cached = img;
    return cached;
}

std::shared_ptr<engine::Image> SelectWidgets::arrow(bool right) {
    static std::shared_ptr<engine::Image> cached[2];
    // One slot for each direction. It is a reference, so filling it at the end fills the cache.
    auto& slot = cached[right ? 1 : 0];
    if (slot) {
        return slot;
    }
    auto img = std::make_shared<engine::Image>(64, 64);
    SdfCanvas c(*img);
    // The two directions mirror each other across the 64 wide image: the tip at 54 becomes 64 - 54
    // = 10, and the back at 18 becomes 46.
    const float tip = right ? 54 : 10, back = right ? 18 : 46;
    const auto head = SdfCanvas::polygon({{tip, 32}, {back, 8}, {back, 56}});
    c.fill(SdfCanvas::outline(head, 4), rgb(16, 22, 40, 0.9f));
    c.fill(head, SdfCanvas::vertical(8, 56, rgb(255, 226, 100), rgb(255, 150, 30)));
    slot = img;
    return slot;
}

std::shared_ptr<engine::Image> SelectWidgets::versus() {
    static std::shared_ptr<engine::Image> cached;
    if (cached) {
        return cached;
    }
    auto img = std::make_shared<engine::Image>(180, 150);
    SdfCanvas c(*img);
    // A lightning-cut badge behind the letters.
    const auto bolt =
        SdfCanvas::polygon({{70, 6}, {140, 6}, {112, 62}, {150, 62}, {54, 146}, {80, 84}, {36, 84}});
    // The outline goes first so that the bolt covers its inner part and only the rim shows.
    c.fill(SdfCanvas::outline(bolt, 5), rgb(20, 18, 48, 0.9f));
    c.fill(bolt, SdfCanvas::vertical(6, 146, rgb(255, 120, 40), rgb(210, 30, 60)));
    c.text("VS", {90, 76}, 84, rgb(255, 236, 120), rgb(24, 20, 52), 6);
    cached = img;
    return cached;
}

std::shared_ptr<engine::Image> SelectWidgets::floorGlow() {
    static std::shared_ptr<engine::Image> cached;
    if (cached) {
        return cached;
    }
    auto img = std::make_shared<engine::Image>(128, 128);
    SdfCanvas c(*img);
    // Soft rings, brightest in the middle, fading out before the edge.
    for (int i = 0; i < 16; ++i) {
        // The discs shrink as they are laid over each other, so their faint alphas add up towards
        // the middle. The first has radius 62 and alpha 0.05, the last radius about 7.6 and alpha
        // about 0.08, and only the centre is covered by all sixteen.
        const float k = static_cast<float>(i) / 16.0f;
        c.fill(SdfCanvas::circle({64, 64}, 62 - 58 * k), rgb(140, 210, 255, 0.05f + 0.03f * k));
    }
    c.fill(SdfCanvas::ring({64, 64}, 50, 2), rgb(200, 235, 255, 0.35f));
    cached = img;
    return cached;
}

} // namespace fb
