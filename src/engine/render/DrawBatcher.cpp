/*
 * Cuts the number of draws by baking small meshes into shared ones. A first pass gives each item a
 * leader, the index of its group's first item; a second walks the list again and puts out each
 * group at its leader's place. The merged meshes come from a pool that is refilled from the start
 * on each call, so earlier results must not be drawn after it.
 */
#include "engine/render/DrawBatcher.h"

#include "engine/render/Material.h"
#include "engine/render/Mesh.h"

#include <cstddef>
#include <limits>

namespace fb::engine {
namespace {

// Baking a mirrored transform would reverse the triangles' winding, and a determinant of zero
// leaves no inverse for the normals in merge.
bool batchable(const DrawItem& it) {
    return it.skin == nullptr && it.material && it.mesh &&
           it.mesh->submesh(it.submesh).indexCount <=
               static_cast<std::uint32_t>(DrawBatcher::kMaxTriangles * 3) &&
           glm::determinant(glm::mat3(it.model)) > 0;
}

bool sameBatch(const DrawItem& a, const DrawItem& b) {
    return a.material == b.material && a.transparent == b.transparent;
}

} // namespace

DrawBatcher::DrawBatcher() = default;
DrawBatcher::~DrawBatcher() = default;

// Opaque items with materials A, B, A get leaders 0, 1, 0 and counts 2, 1, 0, giving a merged A,
// then B. If transparent, all three stay apart.
std::vector<DrawItem> DrawBatcher::merge(const std::vector<DrawItem>& items) {
    constexpr std::uint32_t kNone = std::numeric_limits<std::uint32_t>::max();
    // Which group each item falls in: the index of the group's first item.
    std::vector<std::size_t> leader(items.size());
    std::vector<int> members(items.size(), 0);
    for (std::size_t i = 0; i < items.size(); ++i) {
        leader[i] = i;
        if (!batchable(items[i])) {
            continue;
        }
        if (items[i].transparent) {
            if (i > 0 && batchable(items[i - 1]) && sameBatch(items[i - 1], items[i])) {
                leader[i] = leader[i - 1];
            }
        } else {
            for (std::size_t j = 0; j < i; ++j) {
                if (leader[j] == j && batchable(items[j]) && sameBatch(items[j], items[i])) {
                    leader[i] = j;
                    break;
                }
            }
        }
        ++members[leader[i]];
    }
    std::vector<DrawItem> out;
    out.reserve(items.size());
    std::size_t used = 0;
    for (std::size_t i = 0; i < items.size(); ++i) {
        if (leader[i] != i) {
            continue;
        }
        if (members[i] < 2) {
            out.push_back(items[i]);
            continue;
        }
        // The pool holds pointers, so growing it leaves the meshes already named in `out` where
        // they are.
        if (used == meshes_.size()) {
            meshes_.push_back(std::make_unique<Mesh>("batch"));
            meshes_.back()->dynamic = true;
        }
        Mesh& m = *meshes_[used++];
        m.vertices.clear();
        m.indices.clear();
        for (std::size_t k = i; k < items.size(); ++k) {
            if (leader[k] != i) {
                continue;
            }
            const DrawItem& it = items[k];
            const SubMesh sm = it.mesh->submesh(it.submesh);
            // The inverse transpose keeps normals upright to the surface under uneven scale.
            const glm::mat3 normals = glm::transpose(glm::inverse(glm::mat3(it.model)));
            remap_.assign(it.mesh->vertices.size(), kNone);
            for (std::uint32_t n = 0; n < sm.indexCount; ++n) {
                const std::uint32_t index = it.mesh->indices[sm.firstIndex + n];
                // Each vertex is copied once per item: indices 10, 11, 12, 12, 11, 13 become 0, 1,
                // 2, 2, 1, 3, and the next item's start at 4.
                if (remap_[index] == kNone) {
                    Vertex v = it.mesh->vertices[index];
                    v.position = glm::vec3(it.model * glm::vec4(v.position, 1));
                    v.normal = glm::normalize(normals * v.normal);
                    remap_[index] = static_cast<std::uint32_t>(m.vertices.size());
                    m.vertices.push_back(v);
                }
                m.indices.push_back(remap_[index]);
            }
        }
        m.markDirty();
        DrawItem merged = items[i];
        merged.mesh = &m;
        merged.submesh = 0;
        // The vertices are already in world space; the leader's matrix would move them twice.
        merged.model = glm::mat4(1);
        out.push_back(merged);
    }
    return out;
}

} // namespace fb::engine
