#pragma once
#include "engine/ui/Widget.h"

#include <cstdint>
#include <optional>
#include <vector>

namespace fb::engine {

class Image;

struct UiVertex {
    glm::vec2 position; // frame units
    glm::vec2 uv;       // 0,0 the image's top-left
    glm::vec4 colour;
};

// How a run of quads reads its texture: nearest where one texel lands on one pixel (a sprite at
// rest on the window its art was drawn for), bilinear when scaled by up to half, and through the
// mipmaps when smaller than that.
enum class UiFilter { Nearest, Linear, Mipmapped };

// One run of quads sharing a texture, a filter and a clip rectangle.
struct UiDrawCommand {
    const Image* texture = nullptr; // null: plain white
    std::optional<Rect> clip;       // frame units
    std::uint32_t firstVertex = 0;
    std::uint32_t vertexCount = 0;
    UiFilter filter = UiFilter::Linear;
};

// The quads of one UI frame in drawing order, built without any GL so that it can be tested
// and benchmarked headless; UiRenderer submits it.
class UiBatch {
public:
    // Window pixels per frame unit, which decides each quad's filter; 0 (unknown) reads bilinear.
    void setPixelsPerUnit(float pixelsPerUnit) { pixelsPerUnit_ = pixelsPerUnit; }
    float pixelsPerUnit() const { return pixelsPerUnit_; }
    // Forgets the quads, keeping the pixels per unit.
    void clear();
    void setClip(std::optional<Rect> clip) { clip_ = clip; }
    const std::optional<Rect>& clip() const { return clip_; }
    // A quad covering `rect` (frame units) showing `uvMin` (top-left) to `uvMax` of the texture.
    void quad(const Image* texture, const Rect& rect, glm::vec2 uvMin, glm::vec2 uvMax, glm::vec4 colour);
    void solid(const Rect& rect, glm::vec4 colour) { quad(nullptr, rect, {0, 0}, {1, 1}, colour); }

    const std::vector<UiVertex>& vertices() const { return vertices_; }
    const std::vector<UiDrawCommand>& commands() const { return commands_; }
    std::size_t quadCount() const { return vertices_.size() / 6; }

private:
    UiFilter filterFor(const Image* texture, const Rect& rect, glm::vec2 uvMin, glm::vec2 uvMax) const;

    float pixelsPerUnit_ = 0;
    std::vector<UiVertex> vertices_;
    std::vector<UiDrawCommand> commands_;
    std::optional<Rect> clip_;
};

} // namespace fb::engine
