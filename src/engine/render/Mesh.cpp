/*
 * Releases a mesh's GL objects, cuts its index list into submesh ranges and derives its bounds.
 * Indices appended between beginSubMesh() and endSubMesh() form one range. After vertices change,
 * markDirty() has to run, or the bounds and the dirty flag stay as they were.
 */
#include "engine/render/Mesh.h"

#include <GLES3/gl3.h>

#include <algorithm>

namespace fb::engine {

Mesh::~Mesh() {
    if (vao.valid()) {
        glDeleteVertexArrays(1, &vao.id);
    }
    if (vbo.valid()) {
        glDeleteBuffers(1, &vbo.id);
    }
    if (ibo.valid()) {
        glDeleteBuffers(1, &ibo.id);
    }
}

SubMesh Mesh::submesh(std::size_t i) const {
    if (submeshes.empty()) {
        return SubMesh{0, static_cast<std::uint32_t>(indices.size())};
    }
    // Once submeshes are listed, an index past the end gives an empty range instead of failing.
    return i < submeshes.size() ? submeshes[i] : SubMesh{};
}

void Mesh::beginSubMesh() {
    submeshes.push_back(SubMesh{static_cast<std::uint32_t>(indices.size()), 0});
}

void Mesh::endSubMesh() {
    if (!submeshes.empty()) {
        // Begun at 36 indices and ended at 48, the range has firstIndex 36 and indexCount 12.
        submeshes.back().indexCount =
            static_cast<std::uint32_t>(indices.size()) - submeshes.back().firstIndex;
    }
}

void Mesh::markDirty() {
    dirty_ = true;
    if (vertices.empty()) {
        centre_ = glm::vec3(0);
        halfSize_ = glm::vec3(0);
        radius_ = 0;
        return;
    }
    glm::vec3 lo = vertices[0].position, hi = lo;
    for (const Vertex& v : vertices) {
        lo = glm::min(lo, v.position);
        hi = glm::max(hi, v.position);
    }
    centre_ = (lo + hi) * 0.5f;
    halfSize_ = (hi - lo) * 0.5f;
    // Half the box's diagonal: half sizes (3, 4, 0) give radius 5.
    radius_ = glm::length(halfSize_);
}

} // namespace fb::engine
