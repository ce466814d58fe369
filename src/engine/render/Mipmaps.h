#pragma once
#include <cstdint>
#include <vector>

namespace fb::engine {

// An RGBA8 picture one mipmap level down: each texel the rounded mean of the 2 x 2 above it.
// Sizes halve, rounding down as GL's do (an odd last row or column is left out), never below 1;
// a side of one texel stays one.
struct MipLevel {
    int width = 0, height = 0;
    std::vector<std::uint8_t> rgba;
};
MipLevel halveRgba(int width, int height, const std::uint8_t* rgba);

// Uploads the picture to the bound 2D texture with its whole mipmap chain made here on the CPU:
// a software rasteriser compiles a shader for its own mipmap pass, which costs more than this.
void uploadMipmapped(int width, int height, const std::uint8_t* rgba);

} // namespace fb::engine
