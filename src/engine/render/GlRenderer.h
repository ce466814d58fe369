#pragma once
#include "engine/render/DrawBatcher.h"
#include "engine/render/Renderer.h"

#include <array>
#include <string>

namespace fb::engine {

class Material;
class Texture;

// The OpenGL ES 3.0 renderer. Needs a current ES 3.0 context for render(); everything it draws is
// uploaded on first use. Shader variants (lit, skinned, cut out, skin mask, two-sided) are compiled
// lazily.
class GlRenderer : public Renderer {
public:
    GlRenderer();
    ~GlRenderer() override;
    GlRenderer(const GlRenderer&) = delete;
    GlRenderer& operator=(const GlRenderer&) = delete;

    void render(Scene& scene, Camera& camera, const Viewport& viewport) override;
    bool headless() const override { return false; }
    // False when a shader failed to build (the log says why); render() then only clears.
    bool ok() const { return ok_; }

private:
    struct Program {
        unsigned id = 0;
        std::uint32_t generation = 0;
        int model = -1, viewProj = -1, normalMat = -1, bones = -1, uvST = -1, tex = -1, colour = -1;
        int sunDir = -1, sunColour = -1, sky = -1, ground = -1, rimColour = -1, rim = -1, emission = -1;
        int camPos = -1, tint = -1;
    };
    // Shader variant bits.
    static constexpr unsigned kLit = 1, kSkinned = 2, kCutout = 4, kClearCut = 8, kSkinMask = 16,
                              kTwoSided = 32, kNoTexture = 64, kPaint = 128, kNoRim = 256, kVariants = 512;
    static unsigned variant(const Material& mat, bool skinned);
    Program* program(unsigned key);
    bool build(Program& p, unsigned key);
    void bindTexture(Texture* t);
    void upload(Mesh& m);

    std::array<Program, kVariants> programs_{};
    DrawBatcher batcher_;
    bool ok_ = true;
};

} // namespace fb::engine
