#pragma once
#include "engine/render/GpuHandle.h"

#include <glm/glm.hpp>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace fb::engine {

// RGBA8 image kept on the CPU (usable headless), uploaded to GL on first draw. Row 0 is the top
// of the image; texture coordinate v = 0 is the bottom row, as in most tools.
class Texture {
public:
    Texture(int width, int height, std::string name = {});
    Texture(int width, int height, std::vector<std::uint8_t> rgba, std::string name = {});
    ~Texture();
    Texture(const Texture&) = delete;
    Texture& operator=(const Texture&) = delete;

    // A 1x1 texture of one colour, and the grey-and-magenta checker drawn for missing textures.
    static std::shared_ptr<Texture> solid(const glm::vec4& colour, std::string name = {});
    static std::shared_ptr<Texture> fallback();

    const std::string& name() const { return name_; }
    int width() const { return width_; }
    int height() const { return height_; }
    const std::vector<std::uint8_t>& pixels() const { return pixels_; }
    std::vector<std::uint8_t>& pixels() { return pixels_; }

    glm::vec4 pixel(int x, int y) const;
    void setPixel(int x, int y, const glm::vec4& colour);
    // Alpha-blends `colour` over the pixel with coverage `a` (0..1).
    void blendPixel(int x, int y, const glm::vec4& colour, float a);
    void fillRect(int x0, int y0, int x1, int y1, const glm::vec4& colour);

    bool repeat = true;
    bool mipmaps = true;
    // False samples the nearest texel, with no mipmaps: for texels that are flat areas (a plank's
    // tone), where a software rasteriser's filtering is most of the pixel's cost.
    bool smooth = true;
    // Call after changing pixels so the next draw uploads them.
    void markDirty() { dirty_ = true; }

    // Renderer internals.
    GpuHandle& gpu() { return gpu_; }
    bool dirty() const { return dirty_; }
    void clearDirty() { dirty_ = false; }

private:
    int width_;
    int height_;
    std::vector<std::uint8_t> pixels_;
    std::string name_;
    GpuHandle gpu_;
    bool dirty_ = true;
};

} // namespace fb::engine
