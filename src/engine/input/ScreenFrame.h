#pragma once
#include <glm/glm.hpp>

namespace fb::engine {

// The 800 x 480 layout frame fitted to a window: the frame's height always maps to the window's
// height, and on screens wider than 5:3 the frame grows sideways by `factor` (800 x factor units
// wide). Frame coordinates have their origin at the window centre, x right, y up.
class ScreenFrame {
public:
    static constexpr float kWidth = 800.0f;
    static constexpr float kHeight = 480.0f;

    ScreenFrame() = default;
    ScreenFrame(int windowWidth, int windowHeight) { resize(windowWidth, windowHeight); }

    void resize(int windowWidth, int windowHeight);
    int windowWidth() const { return width_; }
    int windowHeight() const { return height_; }

    // Window width x 480 / 800 / window height: 1 on 800 x 480, 16/15 on 1280 x 720.
    float factor() const { return factor_; }
    float frameWidth() const { return kWidth * factor_; }
    // Window pixels per frame unit (the same on both axes).
    float pixelsPerUnit() const { return static_cast<float>(height_) / kHeight; }

    // Window pixels (origin top-left, y down) to frame units and back.
    glm::vec2 toFrame(glm::vec2 pixel) const;
    glm::vec2 toPixels(glm::vec2 frame) const;

private:
    int width_ = 800;
    int height_ = 480;
    float factor_ = 1.0f;
};

} // namespace fb::engine
