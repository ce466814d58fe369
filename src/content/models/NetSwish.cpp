/*
 * Stretches a net mesh for a short time and lets it settle, computing each frame from the stored
 * rest shape so errors do not build up.
 */
#include "content/models/NetSwish.h"

#include "engine/core/MathConstants.h"

#include <cmath>

namespace fb::content {

void NetSwish::update(float dt) {
    if (time_ >= kDuration) {
        return;
    }
    // The step that passes kDuration still reaches apply, where k becomes 0 and the net returns
    // exactly to rest.
    time_ += dt;
    apply(time_);
}

void NetSwish::apply(float t) {
    if (!mesh || rest.size() != mesh->vertices.size()) {
        return;
    }
    const float k = t >= kDuration ? 0.0f : std::sin(t / kDuration * engine::kPi) * std::exp(-t * 3);
    for (std::size_t i = 0; i < rest.size(); ++i) {
        const glm::vec3 r = rest[i];
        const float depth = std::max(0.0f, -r.y); // below the rim
        // Lower rings stretch down and pull in.
        glm::vec3 p = r;
        p.y -= depth * 0.45f * k;
        p.x *= 1 - 0.3f * k * depth * 2;
        p.z *= 1 - 0.3f * k * depth * 2;
        mesh->vertices[i].position = p;
    }
    mesh->markDirty();
}

} // namespace fb::content
