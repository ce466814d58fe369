#pragma once
#include "engine/render/Image.h"
#include "engine/render/OffscreenGlContext.h"
#include "engine/render/RenderTarget.h"

#include <memory>
#include <string>

namespace fb::engine {

// A framebuffer of a chosen size to draw into without a screen (tests, screenshots, the docs
// pictures), on the current GL context or, when there is none, on a private offscreen one that
// lives as long as this. With SDL_VIDEODRIVER=offscreen it needs no display server.
class OffscreenContext {
public:
    OffscreenContext() = default;
    ~OffscreenContext();
    OffscreenContext(const OffscreenContext&) = delete;
    OffscreenContext& operator=(const OffscreenContext&) = delete;

    // False (with error()) when no context or framebuffer can be made.
    bool open(int width, int height);
    const std::string& error() const { return error_; }
    int width() const { return width_; }
    int height() const { return height_; }
    // Binds the framebuffer and clears it to the colour (and the depth).
    void begin(float r, float g, float b, float a = 1);
    // Binds the framebuffer with its viewport, clearing nothing (a renderer clears for itself).
    void bind();
    // The picture drawn so far, opaque.
    Image read();

private:
    std::unique_ptr<OffscreenGlContext> own_;
    std::unique_ptr<RenderTarget> target_;
    int width_ = 0, height_ = 0;
    std::string error_;
};

} // namespace fb::engine
