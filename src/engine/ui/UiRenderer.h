#pragma once
#include "engine/ui/UiBatch.h"

#include <cstdint>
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
    // Draws `root` into a viewport of that many pixels (the window's drawable size, or the game's
    // band of it), its lower left corner at (x, y) as GL counts.
    void draw(const UiRoot& root, int viewportWidth, int viewportHeight, int x = 0, int y = 0);
    void drawBatch(const UiBatch& batch, float frameWidth, int viewportWidth, int viewportHeight, int x = 0,
                   int y = 0);
    // Forgets uploaded copies (call before the images go away).
    void releaseTextures();

private:
    unsigned textureFor(const Image* image);

    static constexpr int kBuffers = 3;
    unsigned program_ = 0, white_ = 0;
    unsigned vaos_[kBuffers] = {}, vbos_[kBuffers] = {};
    int next_ = 0;
    // One per UiFilter. A software rasteriser pays for every texel a read touches: a nearest
    // read at rest costs a quarter of a bilinear one, and trilinear only where art is shrunk.
    unsigned samplers_[3] = {};
    int scaleLocation_ = -1;
    // Forgets uploads no draw has used for this many draws: their pictures are likely gone.
    void forgetUnused();

    struct Uploaded {
        unsigned texture;
        int version;
        std::uint64_t serial;
        std::uint64_t lastDraw;
    };
    static constexpr std::uint64_t kForgetAfterDraws = 600;
    std::map<const Image*, Uploaded> textures_;
    std::uint64_t draws_ = 0;
    UiBatch batch_;
};

} // namespace fb::engine
