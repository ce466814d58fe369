#pragma once
#include "engine/render/Quality.h"

#include <cstdint>
#include <string>
#include <vector>

namespace fb::engine {

class Camera;
class Scene;

struct FrameImage {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> rgba; // row 0 at the top
};

// Reads back the bound framebuffer's current viewport (top row first).
FrameImage readFramebuffer();
bool writePng(const std::string& path, const FrameImage& image);
// Reads back the bound framebuffer and writes it as a PNG. False (logged) when it cannot.
bool saveScreenshot(const std::string& path);

// Renders one frame of `scene` through `camera` at width x height into an offscreen framebuffer
// and returns the picture. Uses the current GL context (the window's, when the program runs) or,
// when there is none, makes a private offscreen one for the call. Empty image when GL is missing.
FrameImage renderFrame(Scene& scene, Camera& camera, int width, int height,
                       render::Quality quality = render::Quality::High);
// renderFrame, then writes the PNG.
bool renderScreenshot(Scene& scene, Camera& camera, int width, int height, const std::string& path,
                      render::Quality quality = render::Quality::High);

} // namespace fb::engine
