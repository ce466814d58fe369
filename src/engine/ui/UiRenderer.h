#pragma once
#include "engine/ui/UiBatch.h"

#include <map>

namespace fb::engine {

class UiRoot;
class Image;

// Draws UI batches with OpenGL ES 3.0 over whatever is in the framebuffer: one shader, one
// vertex buffer, textures uploaded (premultiplied) from Images when their version changes.
// Needs a current GL context; init() fails cleanly without one.
class UiRenderer {
public:
    UiRenderer() = default;
    ~UiRenderer();
    UiRenderer(const UiRenderer&) = delete;
    UiRenderer& operator=(const UiRenderer&) = delete;

    bool init();
    bool ready() const { return program_ != 0; }
    // Draws `root` into a viewport of that many pixels (the window's drawable size).
    void draw(const UiRoot& root, int viewportWidth, int viewportHeight);
    void drawBatch(const UiBatch& batch, float frameWidth, int viewportWidth, int viewportHeight);
    // Forgets uploaded copies (call before the images go away).
    void releaseTextures();

private:
    unsigned textureFor(const Image* image);

    unsigned program_ = 0, vao_ = 0, vbo_ = 0, white_ = 0;
    // Bilinear from the full-size image where the UI is drawn at no less than half its art's
    // resolution; trilinear through the mipmaps below that, so small windows do not shimmer.
    unsigned plainSampler_ = 0, mipSampler_ = 0;
    int scaleLocation_ = -1;
    struct Uploaded {
        unsigned texture;
        int version;
    };
    std::map<const Image*, Uploaded> textures_;
    UiBatch batch_;
};

} // namespace fb::engine
