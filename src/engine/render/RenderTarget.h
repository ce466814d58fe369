#pragma once
#include <cstdint>
#include <vector>

namespace fb::engine {

// An offscreen framebuffer (colour RGBA8 + depth) of a fixed size, for pictures of exact size.
class RenderTarget {
public:
    RenderTarget(int width, int height);
    ~RenderTarget();
    RenderTarget(const RenderTarget&) = delete;
    RenderTarget& operator=(const RenderTarget&) = delete;

    bool valid() const { return valid_; }
    int width() const { return width_; }
    int height() const { return height_; }
    void bind();
    static void bindDefault();

private:
    int width_, height_;
    unsigned fbo_ = 0, colour_ = 0, depth_ = 0;
    std::uint32_t generation_ = 0;
    bool valid_ = false;
};

} // namespace fb::engine
