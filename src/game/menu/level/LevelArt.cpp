/*
 * Paints the level map's pictures in code. Each public method keeps its image in a function-local
 * static, paints it on the first call through draw() and hands out the same shared image
 * afterwards, so widgets showing one picture share its pixels. draw() makes the image and a scaled
 * canvas, and the paint callbacks work in frame units. court() is the common scene behind the four
 * rate pictures and the gold one. Later fills lie over earlier ones, so the order of the fills is
 * part of each drawing.
 */
#include "game/menu/level/LevelArt.h"

#include "content/ui/SdfCanvas.h"
#include "content/ui/UiArtKit.h"
#include "engine/render/Image.h"

#include <array>
#include <functional>

namespace fb {

namespace {

using content::rgb;
using content::SdfCanvas;
using glm::vec2;
using glm::vec4;
namespace kit = content::artkit;

// Pixels per frame unit: a 150 by 196 item becomes an image of 300 by 392 pixels.
constexpr float kScale = 2;

// Runs the callback once before returning, so a callback may capture its caller's locals by
// reference, as picture() does.
std::shared_ptr<engine::Image> draw(float w, float h, const std::function<void(SdfCanvas&)>& paint) {
    auto img = std::make_shared<engine::Image>(static_cast<int>(w * kScale), static_cast<int>(h * kScale));
    SdfCanvas c(*img, kScale);
    paint(c);
    return img;
}

// A floodlit half court seen from the free-throw line: the sky of the arena in `top` to
// `bottom`, the floor, the key and the basket.
void court(SdfCanvas& c, vec4 top, vec4 bottom, vec4 floor) {
    // w and h place the border, the clipping shapes and the lower edge. The beams, crowd, key and
    // basket use fixed coordinates around x = 75, the middle of a 150 wide item, so a change of
    // kItemW or kItemH needs those numbers redone.
    const float w = LevelArt::kItemW, h = LevelArt::kItemH;
    // The dark plate is inset by 1 and the sky by 4, which leaves a rim 3 units wide.
    c.fill(SdfCanvas::roundRect({1, 1}, {w - 1, h - 1}, 16), kit::shade(bottom, 0.45f));
    c.fill(SdfCanvas::roundRect({4, 4}, {w - 4, h - 4}, 13), SdfCanvas::vertical(4, h - 4, top, bottom));
    // Two beams of light from the roof.
    c.fill(SdfCanvas::polygon({{28, 4}, {44, 4}, {76, 120}, {40, 120}}), kit::withAlpha(kit::kWhite, 0.10f));
    // The first beam mirrored about x = 75: 28 becomes 122 and 40 becomes 110.
    c.fill(SdfCanvas::polygon({{106, 4}, {122, 4}, {110, 120}, {74, 120}}),
           kit::withAlpha(kit::kWhite, 0.10f));
    // The crowd: rows of dots in the stands.
    for (int row = 0; row < 3; ++row) {
        for (int k = 0; k < 12; ++k) {
            // Dots run from x = 12 to 138.5, and the middle row shifts right by 5 so that they do
            // not stand in columns. The rows at y 96, 105 and 114 stay above the floor, which
            // starts at 124.
            const float x = 12 + k * 11.5f + (row % 2) * 5.0f;
            c.fill(SdfCanvas::circle({x, 96.0f + row * 9.0f}, 2.6f),
                   kit::withAlpha(kit::shade(top, 0.35f), 0.8f));
        }
    }
    // The floor with its key and arc.
    const auto floorShape =
        SdfCanvas::intersect(SdfCanvas::roundRect({4, 4}, {w - 4, h - 4}, 13),
                             SdfCanvas::polygon({{4, 124}, {w - 4, 124}, {w - 4, h}, {4, h}}));
    // Cutting the floor with the sky's own rounded rectangle makes its lower corners follow the
    // border.
    c.fill(floorShape,
           SdfCanvas::vertical(124, h - 4, kit::tintTo(floor, kit::kWhite, 0.15f), kit::shade(floor, 0.7f)));
    const vec4 line = kit::withAlpha(kit::kWhite, 0.75f);
    c.fill(SdfCanvas::outline(SdfCanvas::polygon({{58, 124}, {92, 124}, {104, 190}, {46, 190}}), 1.2f), line);
    // The ring of radius 62 reaches up to y = 128; the cut at 192 removes the part that would run
    // over the lower border.
    c.fill(SdfCanvas::intersect(SdfCanvas::ring({75, 190}, 62, 1.2f),
                                SdfCanvas::polygon({{4, 124}, {w - 4, 124}, {w - 4, 192}, {4, 192}})),
           line);
    // Backboard, rim and net, low enough to leave the middle to the level's number.
    c.fill(SdfCanvas::roundRect({58, 92}, {92, 112}, 3), kit::withAlpha(kit::kWhite, 0.8f));
    c.fill(SdfCanvas::outline(SdfCanvas::roundRect({69, 101}, {81, 110}, 1), 1.1f), kit::kRed);
    c.fill(SdfCanvas::ring({75, 114}, 6, 1.4f), kit::kOrange);
    c.fill(SdfCanvas::polygon({{69, 115}, {81, 115}, {78, 123}, {72, 123}}),
           kit::withAlpha(kit::kWhite, 0.45f));
}

// The colours in a row follow the order of court()'s parameters.
const std::array<std::array<vec4, 3>, 4> kRateColours = {{
    // A: gold, B: violet, C: blue, D: green (top, bottom, floor).
    {rgb(255, 196, 70), rgb(176, 74, 20), rgb(206, 140, 72)},
    {rgb(186, 120, 255), rgb(72, 30, 140), rgb(190, 132, 84)},
    {rgb(90, 180, 255), rgb(24, 58, 140), rgb(196, 142, 92)},
    {rgb(100, 222, 150), rgb(18, 100, 70), rgb(200, 150, 100)},
}};

} // namespace

std::shared_ptr<engine::Image> LevelArt::picture(int rateIndex) {
    static std::array<std::shared_ptr<engine::Image>, 4> cached;
    // The range is tested before the cast, since a negative int would become a huge size_t.
    // Anything outside 0 to 3 falls back to row 0, so -1 and 4 both give the gold A picture.
    const std::size_t k = static_cast<std::size_t>(rateIndex >= 0 && rateIndex < 4 ? rateIndex : 0);
    if (!cached[k]) {
        const auto& col = kRateColours[k];
        cached[k] = draw(kItemW, kItemH, [&](SdfCanvas& c) { court(c, col[0], col[1], col[2]); });
    }
    return cached[k];
}

std::shared_ptr<engine::Image> LevelArt::completeBg() {
    static std::shared_ptr<engine::Image> cached;
    if (!cached) {
        cached = draw(kItemW, kItemH, [](SdfCanvas& c) {
            court(c, rgb(255, 236, 150), rgb(214, 140, 20), rgb(226, 176, 80));
            // A gold rim around the whole picture.
            c.fill(SdfCanvas::outline(SdfCanvas::roundRect({3, 3}, {kItemW - 3, kItemH - 3}, 14), 2.5f),
                   rgb(255, 226, 110));
        });
    }
    return cached;
}

std::shared_ptr<engine::Image> LevelArt::completePart() {
    static std::shared_ptr<engine::Image> cached;
    if (!cached) {
        // LevelItem gives the ribbon's widget the same 120 by 34; change both together to keep the
        // proportions.
        cached = draw(120, 34, [](SdfCanvas& c) {
            // A ribbon with folded ends.
            c.fill(SdfCanvas::polygon({{0, 8}, {18, 8}, {18, 30}, {0, 30}, {7, 19}}), rgb(150, 90, 10));
            c.fill(SdfCanvas::polygon({{120, 8}, {102, 8}, {102, 30}, {120, 30}, {113, 19}}),
                   rgb(150, 90, 10));
            // Painted after the two ends and 8 units over each, so that they look folded behind
            // the band.
            c.fill(SdfCanvas::roundRect({10, 3}, {110, 27}, 4),
                   SdfCanvas::vertical(3, 27, rgb(255, 232, 120), rgb(232, 150, 20)));
            c.text("CLEAR", {60, 15}, 17, rgb(96, 44, 0), rgb(255, 246, 200), 1);
        });
    }
    return cached;
}

std::shared_ptr<engine::Image> LevelArt::lockedCover() {
    static std::shared_ptr<engine::Image> cached;
    if (!cached) {
        cached = draw(kItemW, kItemH, [](SdfCanvas& c) {
            c.fill(SdfCanvas::roundRect({1, 1}, {kItemW - 1, kItemH - 1}, 16), rgb(6, 10, 24, 0.74f));
            // A padlock.
            const vec2 o{75, 32};
            // The shackle is a ring cut off at y = 22; the body painted next starts at y = 20 and
            // hides the cut.
            c.fill(SdfCanvas::intersect(SdfCanvas::ring(o + vec2(0, -12), 15, 5),
                                        SdfCanvas::polygon({o + vec2(-25, -34), o + vec2(25, -34),
                                                            o + vec2(25, -10), o + vec2(-25, -10)})),
                   rgb(170, 180, 200));
            c.fill(SdfCanvas::roundRect(o + vec2(-22, -12), o + vec2(22, 20), 5),
                   SdfCanvas::vertical(o.y - 12, o.y + 20, rgb(200, 208, 224), rgb(120, 130, 150)));
            c.fill(SdfCanvas::circle(o + vec2(0, 1), 4.5f), rgb(30, 36, 54));
            c.fill(SdfCanvas::segment(o + vec2(0, 2), o + vec2(0, 11), 2.4f), rgb(30, 36, 54));
        });
    }
    return cached;
}

std::shared_ptr<engine::Image> LevelArt::upPart() {
    static std::shared_ptr<engine::Image> cached;
    if (!cached) {
        cached = draw(136, 40, [](SdfCanvas& c) {
            c.fill(SdfCanvas::roundRect({2, 2}, {134, 38}, 18), rgb(10, 16, 36, 0.78f));
            c.fill(SdfCanvas::outline(SdfCanvas::roundRect({2, 2}, {134, 38}, 18), 1.2f),
                   kit::withAlpha(kit::kWhite, 0.35f));
        });
    }
    return cached;
}

std::shared_ptr<engine::Image> LevelArt::clickBg() {
    static std::shared_ptr<engine::Image> cached;
    if (!cached) {
        // 14 units more than an item on each side, as room for the glow. The map's glow widget
        // adds the same 28.
        const float w = kItemW + 28, h = kItemH + 28;
        cached = draw(w, h, [w, h](SdfCanvas& c) {
            // Seven outlines, each 2 units further in, with alpha rising from 0.06 to 0.48, so the
            // glow is faint outside and strong next to the item.
            for (int i = 0; i < 7; ++i) {
                const float g = static_cast<float>(i) * 2;
                c.fill(SdfCanvas::outline(SdfCanvas::roundRect({g, g}, {w - g, h - g}, 26 - g), 2),
                       rgb(255, 210, 80, 0.06f + 0.07f * static_cast<float>(i)));
            }
            // This line runs at 13, one unit outside the item's edge at 14.
            c.fill(SdfCanvas::outline(SdfCanvas::roundRect({13, 13}, {w - 13, h - 13}, 17), 2.2f),
                   rgb(255, 236, 150));
        });
    }
    return cached;
}

std::shared_ptr<engine::Image> LevelArt::gate() {
    static std::shared_ptr<engine::Image> cached;
    if (!cached) {
        cached = draw(kGateW, kGateH, [](SdfCanvas& c) {
            const float w = kGateW, h = kGateH;
            // Two posts and three bars across, with a chain and lock in the middle.
            for (float x : {14.0f, w - 14}) {
                c.fill(SdfCanvas::roundRect({x - 8, 8}, {x + 8, h - 4}, 5),
                       SdfCanvas::vertical(8, h - 4, rgb(130, 146, 176), rgb(54, 64, 92)));
                c.fill(SdfCanvas::circle({x, 10}, 10), rgb(200, 208, 226));
            }
            for (float y : {46.0f, 96.0f, 168.0f}) {
                // The bars span x 18 to 112 and overlap the posts, whose inner sides are at 22 and
                // 108, so no gap shows at the joints.
                c.fill(SdfCanvas::roundRect({18, y - 6}, {w - 18, y + 6}, 4),
                       SdfCanvas::vertical(y - 6, y + 6, rgb(255, 170, 60), rgb(190, 80, 20)));
                // Stripes start at x 28, 48, 68 and 88; the limit of 106 keeps the last one inside
                // the bar.
                for (float x = 28; x < w - 24; x += 20) {
                    c.fill(SdfCanvas::polygon({{x, y - 6}, {x + 8, y - 6}, {x + 2, y + 6}, {x - 6, y + 6}}),
                           rgb(30, 30, 40, 0.55f));
                }
            }
            const vec2 o{w / 2, 120};
            for (int k = -3; k <= 3; ++k) {
                // y grows downwards on the canvas, so the end links at y 114 sit higher than the
                // middle one at 120 and the chain sags.
                c.fill(
                    SdfCanvas::ring(
                        o + vec2(static_cast<float>(k) * 11, -std::abs(static_cast<float>(k)) * 2), 5, 2.2f),
                    rgb(200, 208, 226));
            }
            c.fill(SdfCanvas::roundRect(o + vec2(-14, 0), o + vec2(14, 24), 4), rgb(255, 206, 70));
            c.fill(SdfCanvas::intersect(SdfCanvas::ring(o, 9, 3.5f),
                                        SdfCanvas::polygon({o + vec2(-14, -14), o + vec2(14, -14),
                                                            o + vec2(14, 0), o + vec2(-14, 0)})),
                   rgb(255, 206, 70));
            c.fill(SdfCanvas::circle(o + vec2(0, 10), 3.5f), rgb(90, 50, 0));
        });
    }
    return cached;
}

std::shared_ptr<engine::Image> LevelArt::upLine() {
    static std::shared_ptr<engine::Image> cached;
    if (!cached) {
        cached = draw(64, 16, [](SdfCanvas& c) {
            // Plain bands along the length, because layoutMap() sets the strip's widget to the
            // full width of the map.
            c.fill(SdfCanvas::roundRect({0, 4}, {64, 12}, 4), rgb(255, 255, 255, 0.10f));
            c.fill(SdfCanvas::roundRect({0, 7}, {64, 9}, 1), rgb(255, 200, 80, 0.55f));
        });
    }
    return cached;
}

} // namespace fb
