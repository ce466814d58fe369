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
    static constexpr float kMin = 1, kMax = 3;
    // The density that matches a drawable `height` pixels high (the frame is 480 units high),
    // kept between kMin and kMax: at 3 the atlas is 2048 texels square, the largest texture every
    // GLES 3 device takes; taller screens read it a little magnified.
    static float forDrawableHeight(int height);
};

} // namespace fb::engine
