#pragma once
#include <glm/glm.hpp>

namespace fb::engine {

// Where the game shows in a window: all of it, except that a window narrower than 4:3 shows the
// game in a centred band of 4:3 (letterbox). Pixels, origin top-left, y down.
struct GameArea {
    int x = 0;
    int y = 0;
    int width = 800;
    int height = 480;
    static constexpr float kMinAspect = 4.0f / 3.0f;
    static GameArea of(int windowWidth, int windowHeight);
};

// The 800 x 480 layout frame fitted to a window's game area: the frame's height always maps to
// the area's height, and on screens wider than 5:3 the frame grows sideways by `factor` (800 x
// factor units wide; 640 at the narrowest, 4:3). Frame coordinates have their origin at the
// area's centre, x right, y up.
class ScreenFrame {
public:
    static constexpr float kWidth = 800.0f;
    static constexpr float kHeight = 480.0f;

    ScreenFrame() = default;
    ScreenFrame(int windowWidth, int windowHeight) { resize(windowWidth, windowHeight); }

    void resize(int windowWidth, int windowHeight);
    int windowWidth() const { return width_; }
    int windowHeight() const { return height_; }
    const GameArea& area() const { return area_; }

    // Area width x 480 / 800 / area height: 1 on 800 x 480, 16/15 on 1280 x 720, at least 0.8.
    float factor() const { return factor_; }
    float frameWidth() const { return kWidth * factor_; }
    // Window pixels per frame unit (the same on both axes).
    float pixelsPerUnit() const { return static_cast<float>(area_.height) / kHeight; }

    // Window pixels (origin top-left, y down) to frame units and back.
    glm::vec2 toFrame(glm::vec2 pixel) const;
    glm::vec2 toPixels(glm::vec2 frame) const;

private:
    int width_ = 800;
    int height_ = 480;
    GameArea area_;
    float factor_ = 1.0f;
};

} // namespace fb::engine
