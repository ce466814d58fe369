/*
 * Draws the grid of shirt numbers and computes the texture offsets that select one of them.
 * Drawing and lookup use the same column and row arithmetic, so a change to one must be made to
 * the other.
 */
#include "content/textures/NumberSheet.h"

#include "content/textures/Canvas.h"

#include <algorithm>
#include <map>
#include <string>

namespace fb::content {

glm::vec2 NumberSheetLayout::offset(int n) {
    n = std::clamp(n, 0, count - 1);
    const int col = n % columns, row = n / columns;
    // The row is flipped because v grows upwards: 10 is in column 2, row 1, which gives (0.25,
    // 0.75).
    return {static_cast<float>(col) * cell.x, static_cast<float>(rows - 1 - row) * cell.y};
}

// For 10 the stored x is -(0.25 + 0.125) = -0.375.
glm::vec2 NumberSheetLayout::mirrorOffset(int n) {
    const glm::vec2 o = offset(n);
    return {-(o.x + cell.x), o.y};
}

std::shared_ptr<engine::Texture> makeNumberSheet(int sheet) {
    constexpr int w = 512, h = 512;
    Canvas c(w, h, "Number/haoma0" + std::to_string(sheet));
    c.fill({1, 1, 1, 0});
    const float cw = static_cast<float>(w) / NumberSheetLayout::columns;
    const float ch = static_cast<float>(h) / NumberSheetLayout::rows;
    for (int n = 0; n < NumberSheetLayout::count; ++n) {
        const float cx = (static_cast<float>(n % NumberSheetLayout::columns) + 0.5f) * cw;
        const float cy = (static_cast<float>(n / NumberSheetLayout::columns) + 0.5f) * ch;
        const std::string s = std::to_string(n);
        c.text(s, cx, cy, ch * 0.62f, {1, 1, 1, 1}, 2.5f, {0.1f, 0.1f, 0.12f, 1});
    }
    c.texture().mipmaps = true;
    c.texture().repeat = false;
    return c.take();
}

std::shared_ptr<engine::Texture> sharedNumberSheet(int sheet) {
    // Weak pointers, so that the cache alone keeps no sheet alive.
    static std::map<int, std::weak_ptr<engine::Texture>> sheets;
    std::shared_ptr<engine::Texture> t = sheets[sheet].lock();
    if (!t) {
        t = makeNumberSheet(sheet);
        sheets[sheet] = t;
    }
    return t;
}

} // namespace fb::content
