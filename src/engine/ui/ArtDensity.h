#pragma once

namespace fb::engine {

// Texels per frame unit that the UI's pictures (the sprite atlas, font pages) are drawn at.
// Matched to the window, a sprite at rest covers one texel per pixel: crisp, and read with the
// cheapest filter. Set it before the art is built; pictures built earlier keep their density.
class ArtDensity {
public:
    static constexpr float kDefault = 2;
    static float current();
    static void set(float texelsPerUnit);
    // The density that matches a drawable `height` pixels high (the frame is 480 units high),
    // kept between 1 and 4 so that tiny or huge windows still get sensible art.
    static float forDrawableHeight(int height);
};

} // namespace fb::engine
