/*
 * Converts between window pixels and layout units. resize works out the game area, and toFrame and
 * toPixels then use its centre and height, so each undoes the other apart from rounding.
 */
#include "engine/input/ScreenFrame.h"

#include <algorithm>
#include <cmath>

namespace fb::engine {

GameArea GameArea::of(int windowWidth, int windowHeight) {
    GameArea a{0, 0, std::max(1, windowWidth), std::max(1, windowHeight)};
    if (static_cast<float>(a.width) < kMinAspect * static_cast<float>(a.height)) {
        // A 600 x 800 window is narrower than 4:3, so the height becomes 600 / (4/3) = 450 and y
        // is (800 - 450) / 2 = 175.
        a.height = std::max(1, static_cast<int>(std::lround(static_cast<float>(a.width) / kMinAspect)));
        a.y = (windowHeight - a.height) / 2;
    }
    return a;
}

void ScreenFrame::resize(int windowWidth, int windowHeight) {
    // A minimised window reports zero; keep the old metrics rather than divide by zero.
    if (windowWidth <= 0 || windowHeight <= 0) {
        return;
    }
    width_ = windowWidth;
    height_ = windowHeight;
    area_ = GameArea::of(windowWidth, windowHeight);
    factor_ = static_cast<float>(area_.width) * kHeight / kWidth / static_cast<float>(area_.height);
}

glm::vec2 ScreenFrame::toFrame(glm::vec2 pixel) const {
    const float unitsPerPixel = kHeight / static_cast<float>(area_.height);
    const float cx = static_cast<float>(area_.x) + static_cast<float>(area_.width) * 0.5f;
    const float cy = static_cast<float>(area_.y) + static_cast<float>(area_.height) * 0.5f;
    // y is subtracted the other way round to turn it upwards. At 800 x 480, pixel (0, 0) becomes
    // (-400, 240); pixels in the letterbox bars give y beyond 240 or -240.
    return {(pixel.x - cx) * unitsPerPixel, (cy - pixel.y) * unitsPerPixel};
}

glm::vec2 ScreenFrame::toPixels(glm::vec2 frame) const {
    const float ppu = pixelsPerUnit();
    const float cx = static_cast<float>(area_.x) + static_cast<float>(area_.width) * 0.5f;
    const float cy = static_cast<float>(area_.y) + static_cast<float>(area_.height) * 0.5f;
    return {frame.x * ppu + cx, cy - frame.y * ppu};
}

} // namespace fb::engine
