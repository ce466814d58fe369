#include "game/ui/UIGameArt.h"

#include "content/ui/SdfCanvas.h"
#include "engine/render/Image.h"
#include "engine/render/Texture.h"

#include <cstring>

namespace fb {

using content::rgb;
using content::SdfCanvas;
using V2 = glm::vec2;

std::shared_ptr<engine::Image> UIGameArt::hand() {
    static std::shared_ptr<engine::Image> cached;
    if (cached) {
        return cached;
    }
    auto img = std::make_shared<engine::Image>(120, 150);
    SdfCanvas c(*img);
    // A gloved hand pointing up: the fingertip at the top centre marks the spot.
    const auto finger = SdfCanvas::roundRect({44, 6}, {72, 80}, 14);
    const auto palm = SdfCanvas::roundRect({26, 62}, {100, 140}, 24);
    const auto knuckles = SdfCanvas::unite(SdfCanvas::roundRect({70, 58}, {92, 92}, 11),
                                           SdfCanvas::roundRect({86, 66}, {106, 100}, 10));
    const auto thumb = SdfCanvas::roundRect({8, 80}, {40, 108}, 13);
    const auto shape = SdfCanvas::unite(SdfCanvas::unite(finger, palm), SdfCanvas::unite(knuckles, thumb));
    c.fill(SdfCanvas::outline(shape, 5), rgb(20, 28, 48));
    c.fill(shape, SdfCanvas::vertical(6, 140, rgb(255, 255, 255), rgb(205, 216, 236)));
    c.fill(SdfCanvas::roundRect({34, 118}, {92, 140}, 10), rgb(255, 150, 40));
    c.fill(SdfCanvas::segment({56, 40}, {60, 40}, 1.5f), rgb(180, 190, 210, 0.8f));
    cached = img;
    return cached;
}

std::shared_ptr<engine::Image> UIGameArt::arrow() {
    static std::shared_ptr<engine::Image> cached;
    if (cached) {
        return cached;
    }
    auto img = std::make_shared<engine::Image>(72, 88);
    SdfCanvas c(*img);
    const auto head = SdfCanvas::polygon({{8, 44}, {58, 6}, {58, 82}});
    c.fill(SdfCanvas::outline(head, 5), rgb(16, 22, 40, 0.9f));
    c.fill(head, SdfCanvas::vertical(6, 82, rgb(255, 222, 90), rgb(255, 140, 20)));
    c.fill(SdfCanvas::polygon({{22, 44}, {50, 22}, {50, 34}, {34, 44}}), rgb(255, 255, 255, 0.45f));
    cached = img;
    return cached;
}

std::shared_ptr<engine::Image> UIGameArt::title(const std::string& text) {
    const int w = 40 + static_cast<int>(text.size()) * 42;
    auto img = std::make_shared<engine::Image>(w, 92);
    SdfCanvas c(*img);
    c.text(text, {w * 0.5f, 46}, 64, rgb(255, 214, 70), rgb(24, 20, 52), 5);
    return img;
}

std::shared_ptr<engine::Image> UIGameArt::changeEnds() {
    static std::shared_ptr<engine::Image> cached;
    if (cached) {
        return cached;
    }
    auto img = std::make_shared<engine::Image>(420, 92);
    SdfCanvas c(*img);
    c.fill(SdfCanvas::roundRect({4, 8}, {416, 88}, 38), rgb(10, 16, 36, 0.85f));
    c.fill(SdfCanvas::outline(SdfCanvas::roundRect({4, 8}, {416, 88}, 38), 3), rgb(255, 200, 60));
    // Two arrows swapping sides.
    c.fill(SdfCanvas::polygon({{22, 36}, {56, 18}, {56, 30}, {92, 30}, {92, 42}, {56, 42}, {56, 54}}),
           rgb(90, 200, 255));
    c.fill(SdfCanvas::polygon({{398, 60}, {364, 42}, {364, 54}, {328, 54}, {328, 66}, {364, 66}, {364, 78}}),
           rgb(255, 120, 90));
    c.text("CHANGE ENDS", {210, 48}, 44, rgb(255, 255, 255), rgb(10, 16, 36), 3);
    cached = img;
    return cached;
}

std::shared_ptr<engine::Image> UIGameArt::fromTexture(const engine::Texture& texture) {
    auto img = std::make_shared<engine::Image>(texture.width(), texture.height());
    const auto& src = texture.pixels();
    if (src.size() == img->pixels().size()) {
        std::memcpy(img->pixels().data(), src.data(), src.size());
    }
    img->touch();
    return img;
}

} // namespace fb
