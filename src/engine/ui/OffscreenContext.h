#pragma once
#include "engine/render/OffscreenGlContext.h"
#include "engine/ui/Image.h"

#include <string>

namespace fb::engine {

// The renderer's offscreen GL context plus a colour framebuffer of a chosen size, for drawing
// UI without a screen (tests, headless screenshots). With SDL_VIDEODRIVER=offscreen it needs no
// display server.
class OffscreenContext {
public:
    OffscreenContext() = default;
    ~OffscreenContext();
    OffscreenContext(const OffscreenContext&) = delete;
    OffscreenContext& operator=(const OffscreenContext&) = delete;

    // False (with error()) when no context can be made.
    bool open(int width, int height);
    const std::string& error() const { return error_; }
    int width() const { return width_; }
    int height() const { return height_; }
    // Binds the framebuffer and clears it.
    void begin(float r, float g, float b, float a = 1);
    Image read() const;

private:
    OffscreenGlContext gl_;
    unsigned fbo_ = 0, colour_ = 0;
    int width_ = 0, height_ = 0;
    std::string error_;
};

// The pixels of the bound framebuffer, top row first.
Image readFramebuffer(int width, int height);

} // namespace fb::engine
