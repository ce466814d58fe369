/*
 * Works out the matrices that carry each bone from its rest pose to the player's current pose.
 * setSkeleton caches the inverse rest matrices, and skinMatrices multiplies the pose by them into
 * a buffer that the next call overwrites.
 */
#include "engine/render/SkinnedMeshRenderer.h"

namespace fb::engine {

void SkinnedMeshRenderer::setSkeleton(const Skeleton* skeleton) {
    skeleton_ = skeleton;
    inverseRest_.clear();
    if (skeleton) {
        for (const glm::mat4& m : skeleton->restModelMatrices()) {
            inverseRest_.push_back(glm::inverse(m));
        }
    }
    skin_.assign(inverseRest_.size(), glm::mat4(1));
}

const std::vector<glm::mat4>& SkinnedMeshRenderer::skinMatrices() {
    const Skeleton* sk = skeleton_ ? skeleton_ : (player_ ? player_->skeleton() : nullptr);
    // Reached only while no skeleton is set: the player's is adopted and then kept.
    if (sk && sk != skeleton_) {
        setSkeleton(sk);
    }
    skin_.assign(inverseRest_.size(), glm::mat4(1));
    // A pose for another skeleton would pair the wrong bones, so the identity matrices stay.
    if (player_ && player_->skeleton() == skeleton_) {
        const auto& pose = player_->boneModelMatrices();
        for (std::size_t i = 0; i < skin_.size() && i < pose.size(); ++i) {
            skin_[i] = pose[i] * inverseRest_[i];
        }
    }
    return skin_;
}

} // namespace fb::engine
