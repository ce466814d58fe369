#pragma once
#include "engine/render/Renderer.h"

#include <memory>
#include <vector>

namespace fb::engine {

class Mesh;

// Puts small rigid draws of one material together into one mesh in world space, so that a dozen
// blob shadows or heads of hair cost one draw. Opaque draws of a material and queue join the
// first (nearest) of them, as the depth test makes their order free; transparent ones join only
// their neighbours in the back-to-front order. Skinned, mirrored and larger meshes draw alone.
class DrawBatcher {
public:
    static constexpr int kMaxTriangles = 256; // per draw taken into a batch

    DrawBatcher();
    ~DrawBatcher();
    DrawBatcher(const DrawBatcher&) = delete;
    DrawBatcher& operator=(const DrawBatcher&) = delete;

    // The items in the same order with each group drawn as one; the merged meshes are kept here
    // until the next call.
    std::vector<DrawItem> merge(const std::vector<DrawItem>& items);

private:
    std::vector<std::unique_ptr<Mesh>> meshes_;
    std::vector<std::uint32_t> remap_;
};

} // namespace fb::engine
