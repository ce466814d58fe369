#pragma once
#include "engine/anim/ClipPlayer.h"
#include "engine/anim/Skeleton.h"
#include "engine/render/MeshRenderer.h"

#include <glm/glm.hpp>

#include <vector>

namespace fb::engine {

// A mesh whose vertices each follow one bone of a skeleton posed by a clip player. Skinning
// happens on the GPU; without a player (or before it has a pose) the mesh shows its rest pose.
class SkinnedMeshRenderer : public MeshRenderer {
public:
    static constexpr int kMaxBones = 32;

    void setSkeleton(const Skeleton* skeleton);
    const Skeleton* skeleton() const { return skeleton_; }
    void setClipPlayer(const ClipPlayer* player) { player_ = player; }
    const ClipPlayer* clipPlayer() const { return player_; }

    // Pose matrix times inverse rest matrix, one per bone (identity in the rest pose).
    const std::vector<glm::mat4>& skinMatrices();

private:
    const Skeleton* skeleton_ = nullptr;
    const ClipPlayer* player_ = nullptr;
    std::vector<glm::mat4> inverseRest_;
    std::vector<glm::mat4> skin_;
};

} // namespace fb::engine
