/*
 * Finds materials by the start of their name, skipping empty slots and taking the first match in
 * list order.
 */
#include "engine/render/MeshRenderer.h"

namespace fb::engine {

Material* MeshRenderer::materialStartingWith(std::string_view prefix) const {
    for (const auto& m : materials) {
        if (m && m->name().starts_with(prefix)) {
            return m.get();
        }
    }
    return nullptr;
}

// Gives the slot itself, so the caller can swap the material; resizing the list may invalidate the
// pointer.
std::shared_ptr<Material>* MeshRenderer::materialSlotStartingWith(std::string_view prefix) {
    for (auto& m : materials) {
        if (m && m->name().starts_with(prefix)) {
            return &m;
        }
    }
    return nullptr;
}

} // namespace fb::engine
