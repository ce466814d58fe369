#pragma once
#include "engine/core/Component.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/Quality.h"

#include <memory>
#include <string_view>
#include <vector>

namespace fb::engine {

// Draws a mesh with one material per submesh (materials beyond the list are not drawn, so cutting
// the list to its first entry hides the rest).
class MeshRenderer : public Component {
public:
    MeshRenderer() = default;
    MeshRenderer(std::shared_ptr<Mesh> mesh, std::vector<std::shared_ptr<Material>> materials)
        : mesh(std::move(mesh)), materials(std::move(materials)) {}

    std::shared_ptr<Mesh> mesh;
    std::vector<std::shared_ptr<Material>> materials;
    Detail detail = Detail::Always;
    // Level of detail: when the mesh's bounds would stand less than farBelowPixels tall on screen,
    // farMesh (same submeshes, fewer triangles) is drawn instead.
    std::shared_ptr<Mesh> farMesh;
    float farBelowPixels = 0;

    Material* material() const { return materials.empty() ? nullptr : materials.front().get(); }
    // First material whose name begins with `prefix` ("fu", "haoma"), or null.
    Material* materialStartingWith(std::string_view prefix) const;
    std::shared_ptr<Material>* materialSlotStartingWith(std::string_view prefix);
};

} // namespace fb::engine
