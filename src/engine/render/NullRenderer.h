#pragma once
#include "engine/render/Renderer.h"

namespace fb::engine {

// Headless renderer: gathers what would be drawn and counts it; never touches GL.
class NullRenderer : public Renderer {
public:
    void render(Scene& scene, Camera& camera, const Viewport& viewport) override;
    bool headless() const override { return true; }
};

} // namespace fb::engine
