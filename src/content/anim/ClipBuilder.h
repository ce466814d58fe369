#pragma once
#include "engine/anim/AnimationClip.h"
#include "engine/anim/Skeleton.h"

#include <glm/glm.hpp>

#include <map>
#include <string>
#include <vector>

namespace fb::content {

// Where the ball bone (ballholder_L) puts the ball in a pose.
struct BallAt {
    enum class Mode { Grip, Model, LeftHand, RightHand, BothHands };
    Mode mode = Mode::Grip; // Grip: the bone's rest place in the left hand
    glm::vec3 position{0};  // Model: the point in the owner's space; hand modes: an offset from it
};

// One key pose: Euler degrees per bone (z, then x, then y, like the object rotations), the hips'
// offset (crouch and jump), the root's offset and turn (floor travel, carried as root motion)
// and the ball. Bones left out stand in their rest pose.
struct Pose {
    std::map<std::string, glm::vec3> euler;
    glm::vec3 hips{0};
    glm::vec3 root{0};
    float rootYaw = 0;
    BallAt ball;

    Pose& set(const std::string& bone, float x, float y = 0, float z = 0) {
        euler[bone] = {x, y, z};
        return *this;
    }
    Pose& ballAt(const glm::vec3& model) {
        ball = {BallAt::Mode::Model, model};
        return *this;
    }
    Pose& ballIn(BallAt::Mode hand, const glm::vec3& offset = glm::vec3(0)) {
        ball = {hand, offset};
        return *this;
    }
};

// Authors a clip from key poses interpolated in between. A looping clip gets a closing key equal
// to its first, so the lap joins up.
class ClipBuilder {
public:
    ClipBuilder(std::string name, float length, bool loop, const engine::Skeleton& skeleton);

    ClipBuilder& key(float time, const Pose& pose);
    ClipBuilder& event(float time, const std::string& name);
    engine::AnimationClip build() const;

    // Object-space position of a bone in a pose (forward kinematics), for placing things.
    glm::vec3 bonePosition(const Pose& pose, const std::string& bone) const;
    glm::vec3 ballPosition(const Pose& pose) const;

private:
    std::vector<glm::mat4> model(const Pose& pose) const;

    std::string name_;
    float length_;
    bool loop_;
    const engine::Skeleton& skeleton_;
    std::vector<std::pair<float, Pose>> keys_;
    std::vector<std::pair<float, std::string>> events_;
};

} // namespace fb::content
