#include "engine/ui/UiBatch.h"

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

void UiBatch::quad(const Image* texture, const Rect& r, glm::vec2 uvMin, glm::vec2 uvMax, glm::vec4 colour) {
    if (colour.a <= 0 || r.max.x <= r.min.x || r.max.y <= r.min.y) {
        return;
    }
    if (commands_.empty() || commands_.back().texture != texture || !sameClip(commands_.back().clip, clip_)) {
        commands_.push_back({texture, clip_, static_cast<std::uint32_t>(vertices_.size()), 0});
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
