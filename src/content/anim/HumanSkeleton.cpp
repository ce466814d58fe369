/*
 * Builds the bone list by hand and keeps one shared skeleton from it. Positions are relative to
 * the parent, so moving a bone carries its whole branch along.
 */
#include "content/anim/HumanSkeleton.h"

namespace fb::content {
namespace {
engine::Skeleton build() {
    std::vector<engine::Bone> b;
    // The parent is looked up among the bones added so far, so it must be added first. A name not
    // found gives -1, which makes the bone a root.
    auto add = [&](const char* name, const char* parent, glm::vec3 pos) {
        int p = -1;
        for (std::size_t i = 0; i < b.size(); ++i) {
            if (b[i].name == parent) {
                p = static_cast<int>(i);
            }
        }
        b.push_back(engine::Bone{name, p, pos, glm::quat(1, 0, 0, 0)});
    };
    add("root", "", {0, 0, 0});
    add("hips", "root", {0, 1.02f, 0});
    add("spine", "hips", {0, 0.20f, 0});
    add("chest", "spine", {0, 0.22f, 0});
    add("neck", "chest", {0, 0.20f, 0});
    add("head", "neck", {0, 0.10f, 0});
    add("upperarm_R", "chest", {0.20f, 0.14f, 0});
    add("forearm_R", "upperarm_R", {0, -0.30f, 0});
    add("hand_R", "forearm_R", {0, -0.27f, 0});
    add("ballholder_R", "hand_R", {0, -0.10f, 0.06f});
    add("upperarm_L", "chest", {-0.20f, 0.14f, 0});
    add("forearm_L", "upperarm_L", {0, -0.30f, 0});
    add("hand_L", "forearm_L", {0, -0.27f, 0});
    add("ballholder_L", "hand_L", {0, -0.10f, 0.06f});
    add("thigh_R", "hips", {0.10f, -0.04f, 0});
    // Thigh and shin are 0.46 each; their sum, 0.92, is also the leg length in poses::crouch().
    add("shin_R", "thigh_R", {0, -0.46f, 0});
    add("foot_R", "shin_R", {0, -0.46f, 0});
    add("thigh_L", "hips", {-0.10f, -0.04f, 0});
    add("shin_L", "thigh_L", {0, -0.46f, 0});
    add("foot_L", "shin_L", {0, -0.46f, 0});
    return engine::Skeleton(std::move(b));
}
} // namespace

// Built on the first call and kept until the program ends.
const engine::Skeleton& humanSkeleton() {
    static const engine::Skeleton s = build();
    return s;
}

} // namespace fb::content
