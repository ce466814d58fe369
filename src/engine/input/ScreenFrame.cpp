#include "engine/input/ScreenFrame.h"

#include <algorithm>

namespace fb::engine {

void ScreenFrame::resize(int windowWidth, int windowHeight) {
    // A minimised window reports zero; keep the old metrics rather than divide by zero.
    if (windowWidth <= 0 || windowHeight <= 0) {
        return;
    }
    width_ = windowWidth;
    height_ = windowHeight;
    factor_ = static_cast<float>(width_) * kHeight / kWidth / static_cast<float>(height_);
}

glm::vec2 ScreenFrame::toFrame(glm::vec2 pixel) const {
    const float unitsPerPixel = kHeight / static_cast<float>(height_);
    return {(pixel.x - width_ * 0.5f) * unitsPerPixel, (height_ * 0.5f - pixel.y) * unitsPerPixel};
}

glm::vec2 ScreenFrame::toPixels(glm::vec2 frame) const {
    const float ppu = pixelsPerUnit();
    return {frame.x * ppu + width_ * 0.5f, height_ * 0.5f - frame.y * ppu};
}

} // namespace fb::engine
