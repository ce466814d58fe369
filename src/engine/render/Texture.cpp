/*
 * Holds an RGBA8 picture in memory and offers the pixel operations to paint it. Writes go through
 * setPixel, which ignores points outside and marks the texture dirty for the next upload; the
 * exception is code that edits pixels() directly and must call markDirty() itself. Colours are
 * floats from 0 to 1 outside and bytes inside.
 */
#include "engine/render/Texture.h"

#include <GLES3/gl3.h>

#include <algorithm>

namespace fb::engine {
namespace {
// Clamps, then rounds to the nearest byte: 0.5 gives 127.5 + 0.5, so 128.
std::uint8_t toByte(float v) {
    return static_cast<std::uint8_t>(std::clamp(v, 0.0f, 1.0f) * 255.0f + 0.5f);
}
} // namespace

Texture::Texture(int width, int height, std::string name)
    : width_(std::max(1, width)), height_(std::max(1, height)),
      pixels_(static_cast<std::size_t>(width_ * height_ * 4), 0), name_(std::move(name)) {}

Texture::Texture(int width, int height, std::vector<std::uint8_t> rgba, std::string name)
    : width_(std::max(1, width)), height_(std::max(1, height)), pixels_(std::move(rgba)),
      name_(std::move(name)) {
    // Makes the buffer fit the size: a short one is padded with transparent black, a long one is
    // cut. A 2x2 image needs 16 bytes.
    pixels_.resize(static_cast<std::size_t>(width_ * height_ * 4), 0);
}

Texture::~Texture() {
    if (gpu_.valid()) {
        glDeleteTextures(1, &gpu_.id);
    }
}

std::shared_ptr<Texture> Texture::solid(const glm::vec4& colour, std::string name) {
    auto t = std::make_shared<Texture>(1, 1, std::move(name));
    t->setPixel(0, 0, colour);
    t->mipmaps = false;
    return t;
}

std::shared_ptr<Texture> Texture::fallback() {
    // Built on the first call and shared by all later ones, so painting on it changes it
    // everywhere.
    static std::shared_ptr<Texture> checker = [] {
        auto t = std::make_shared<Texture>(8, 8, "fallback");
        for (int y = 0; y < 8; ++y) {
            for (int x = 0; x < 8; ++x) {
                // Squares of 2x2 texels: (0, 0) gives 0 and is grey, (2, 0) gives 1 and is
                // magenta.
                t->setPixel(x, y,
                            ((x / 2 + y / 2) % 2) ? glm::vec4(1, 0, 1, 1) : glm::vec4(0.5f, 0.5f, 0.5f, 1));
            }
        }
        t->mipmaps = false;
        return t;
    }();
    return checker;
}

glm::vec4 Texture::pixel(int x, int y) const {
    // Reads outside the image return the nearest edge pixel, whereas writes there are dropped.
    x = std::clamp(x, 0, width_ - 1);
    y = std::clamp(y, 0, height_ - 1);
    const std::uint8_t* p = &pixels_[static_cast<std::size_t>((y * width_ + x) * 4)];
    return glm::vec4(p[0], p[1], p[2], p[3]) / 255.0f;
}

void Texture::setPixel(int x, int y, const glm::vec4& c) {
    if (x < 0 || y < 0 || x >= width_ || y >= height_) {
        return;
    }
    std::uint8_t* p = &pixels_[static_cast<std::size_t>((y * width_ + x) * 4)];
    p[0] = toByte(c.r);
    p[1] = toByte(c.g);
    p[2] = toByte(c.b);
    p[3] = toByte(c.a);
    dirty_ = true;
}

void Texture::blendPixel(int x, int y, const glm::vec4& c, float a) {
    if (x < 0 || y < 0 || x >= width_ || y >= height_ || a <= 0) {
        return;
    }
    a = std::min(a, 1.0f) * c.a;
    const glm::vec4 d = pixel(x, y);
    const float outA = a + d.a * (1 - a);
    // Colours are stored without alpha multiplied in, hence the division, guarded for a fully
    // transparent result. White at coverage 0.5 over opaque black gives alpha 1 and grey 0.5.
    glm::vec3 rgb = outA > 0 ? (glm::vec3(c) * a + glm::vec3(d) * d.a * (1 - a)) / outA : glm::vec3(0);
    setPixel(x, y, glm::vec4(rgb, outA));
}

void Texture::fillRect(int x0, int y0, int x1, int y1, const glm::vec4& c) {
    // x1 and y1 are exclusive: 2 to 5 fills 2, 3 and 4. A reversed or outside rectangle fills
    // nothing.
    for (int y = std::max(0, y0); y < std::min(height_, y1); ++y) {
        for (int x = std::max(0, x0); x < std::min(width_, x1); ++x) {
            setPixel(x, y, c);
        }
    }
}

} // namespace fb::engine
