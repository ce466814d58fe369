#include "engine/ui/UiBatch.h"

#include "engine/render/Image.h"

#include <algorithm>

namespace fb::engine {
namespace {
bool sameClip(const std::optional<Rect>& a, const std::optional<Rect>& b) {
    if (a.has_value() != b.has_value()) {
        return false;
    }
    return !a || (a->min == b->min && a->max == b->max);
}
} // namespace

void UiBatch::clear() {
    vertices_.clear();
    commands_.clear();
    clip_.reset();
}

UiFilter UiBatch::filterFor(const Image* texture, const Rect& r, glm::vec2 uvMin, glm::vec2 uvMax) const {
    if (!texture || texture->empty()) {
        return UiFilter::Nearest; // plain white: every read is the same
    }
    if (pixelsPerUnit_ <= 0) {
        return UiFilter::Linear;
    }
    const glm::vec2 texels = glm::abs(uvMax - uvMin) * glm::vec2(texture->width(), texture->height());
    const glm::vec2 texelsPerPixel = texels / (r.size() * pixelsPerUnit_);
    // Within a hundredth a 100-pixel sprite shows at most one texel twice or skips one: as clean
    // as a bilinear read, at a quarter of the texel fetches.
    if (glm::all(glm::lessThan(glm::abs(texelsPerPixel - 1.0f), glm::vec2(0.01f)))) {
        return UiFilter::Nearest;
    }
    return std::max(texelsPerPixel.x, texelsPerPixel.y) > 2 ? UiFilter::Mipmapped : UiFilter::Linear;
}

void UiBatch::quad(const Image* texture, const Rect& r, glm::vec2 uvMin, glm::vec2 uvMax, glm::vec4 colour) {
    if (colour.a <= 0 || r.max.x <= r.min.x || r.max.y <= r.min.y) {
        return;
    }
    const UiFilter filter = filterFor(texture, r, uvMin, uvMax);
    if (commands_.empty() || commands_.back().texture != texture || commands_.back().filter != filter ||
        !sameClip(commands_.back().clip, clip_)) {
        commands_.push_back({texture, clip_, static_cast<std::uint32_t>(vertices_.size()), 0, filter});
    }
    // Two triangles; rect.min is the bottom-left corner, uvMin the top-left of the picture.
    const UiVertex bl{r.min, {uvMin.x, uvMax.y}, colour};
    const UiVertex br{{r.max.x, r.min.y}, uvMax, colour};
    const UiVertex tr{r.max, {uvMax.x, uvMin.y}, colour};
    const UiVertex tl{{r.min.x, r.max.y}, uvMin, colour};
    vertices_.insert(vertices_.end(), {bl, br, tr, bl, tr, tl});
    commands_.back().vertexCount += 6;
}

} // namespace fb::engine
