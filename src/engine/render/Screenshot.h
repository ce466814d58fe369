#pragma once
#include "engine/render/Image.h"
#include "engine/render/Quality.h"

#include <string>

namespace fb::engine {

class Camera;
class Scene;

// Reads back width x height pixels from the bound framebuffer's bottom-left corner (top row
// first), opaque.
Image readFramebuffer(int width, int height);
// The same for the bound framebuffer's current viewport.
Image readFramebuffer();
// Reads back the bound framebuffer and writes it as a PNG. False (logged, and the reason in `why`)
// when it cannot.
bool saveScreenshot(const std::string& path, std::string* why = nullptr);

// Renders one frame of `scene` through `camera` at width x height into an offscreen framebuffer
// and returns the picture. Uses the current GL context (the window's, when the program runs) or,
// when there is none, makes a private offscreen one for the call. Empty image when GL is missing.
Image renderFrame(Scene& scene, Camera& camera, int width, int height,
                  render::Quality quality = render::Quality::High);
// renderFrame, then writes the PNG.
bool renderScreenshot(Scene& scene, Camera& camera, int width, int height, const std::string& path,
                      render::Quality quality = render::Quality::High);

} // namespace fb::engine
