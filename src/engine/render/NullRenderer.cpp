/*
 * Counts the draw calls and triangles of one frame from what collect() returns, starting at zero
 * each time and leaving out items with no indices.
 */
#include "engine/render/NullRenderer.h"

#include "engine/render/Mesh.h"

namespace fb::engine {

void NullRenderer::render(Scene& scene, Camera& camera, const Viewport& viewport) {
    stats_ = {};
    for (const DrawItem& it : collect(scene, camera, viewport)) {
        const std::uint32_t count = it.mesh->submesh(it.submesh).indexCount;
        if (count == 0) {
            continue;
        }
        ++stats_.drawCalls;
        stats_.triangles += static_cast<int>(count / 3);
    }
}

} // namespace fb::engine
