#pragma once
#include "engine/render/Texture.h"

#include <glm/glm.hpp>

#include <memory>
#include <string>

namespace fb::content {

// Painting on a texture in pixel units (x right, y down from the top row), with soft edges so
// that our generated art stays smooth when the GPU filters it.
class Canvas {
public:
    Canvas(int width, int height, const std::string& name);
    explicit Canvas(std::shared_ptr<engine::Texture> texture) : tex_(std::move(texture)) {}

    engine::Texture& texture() { return *tex_; }
    std::shared_ptr<engine::Texture> take() { return tex_; }
    int width() const { return tex_->width(); }
    int height() const { return tex_->height(); }

    void fill(const glm::vec4& c);
    void rect(float x0, float y0, float x1, float y1, const glm::vec4& c);
    void circle(float cx, float cy, float r, const glm::vec4& c);
    void ring(float cx, float cy, float r, float width, const glm::vec4& c);
    void line(glm::vec2 a, glm::vec2 b, float width, const glm::vec4& c);
    // Radial falloff from `c` at the centre to transparent at r (sprites and blob shadows).
    void softDot(float cx, float cy, float r, const glm::vec4& c, float power = 1.5f);
    // Multiplies brightness by 1 +- amount with smooth value noise of cell size `cell`.
    void noise(float amount, float cell, unsigned seed);
    // Text in DejaVu Sans Bold, centred on (cx, cy), `height` pixels tall; an outline when
    // outlineWidth > 0. Returns false (and draws nothing) when the font file cannot be read.
    bool text(const std::string& s, float cx, float cy, float height, const glm::vec4& c,
              float outlineWidth = 0, const glm::vec4& outline = {0, 0, 0, 1});

private:
    std::shared_ptr<engine::Texture> tex_;
};

// Deterministic hash noise in [0, 1).
float hashNoise(int x, int y, unsigned seed);

} // namespace fb::content
