#include "content/anim/CameraClipLibrary.h"

#include "engine/core/GameObject.h"
#include "engine/core/MathConstants.h"

#include <cmath>

namespace fb::content {
namespace {

void key(engine::AnimationClip& c, float t, glm::vec3 pos, glm::vec3 euler) {
    auto& rig = c.track("rig");
    rig.positions.push_back({t, pos});
    rig.rotations.push_back({t, engine::quatFromEuler(euler)});
}

engine::AnimationClip openCourt() {
    engine::AnimationClip c("camera_opencourt", 6.0f, false);
    c.rootBone = "rig";
    // Yaw of the rig about the court centre; the camera sits at the near sideline, so a turned
    // rig looks down the court from an end. Eased toward the end so the play view arrives gently.
    const int n = 12;
    for (int i = 0; i <= n; ++i) {
        const float u = static_cast<float>(i) / n;
        const float ease = 1 - (1 - u) * (1 - u) * (1 - u);
        const float yaw = -80 * (1 - ease);
        const glm::vec3 pos(0, 7 * (1 - ease), 0);
        key(c, u * c.length, pos, glm::vec3(0, yaw, 0));
    }
    return c;
}

engine::AnimationClip dunk() {
    engine::AnimationClip c("camera_dunk", 1.6f, false);
    c.rootBone = "rig";
    const int n = 16;
    for (int i = 0; i <= n; ++i) {
        const float u = static_cast<float>(i) / n;
        const float push = std::sin(engine::kPi * u);           // in and back out
        const float shake = 0.08f * (1 - u) * std::sin(40 * u); // dies away
        key(c, u * c.length, glm::vec3(2.5f * push, shake, 0.5f * shake), glm::vec3(0, 0, 0));
    }
    return c;
}

} // namespace

const engine::Skeleton& cameraRigSkeleton() {
    static const engine::Skeleton s({engine::Bone{"rig", -1, glm::vec3(0), glm::quat(1, 0, 0, 0)}});
    return s;
}

const engine::ClipLibrary& cameraClipLibrary() {
    static const engine::ClipLibrary lib = [] {
        engine::ClipLibrary l;
        l.add(openCourt());
        l.add(dunk());
        return l;
    }();
    return lib;
}

} // namespace fb::content
