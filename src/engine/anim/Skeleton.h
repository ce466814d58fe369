#pragma once
#include <glm/glm.hpp>
#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtc/quaternion.hpp>

#include <string>
#include <vector>

namespace fb::engine {

struct Bone {
    std::string name;
    int parent = -1;           // index into the bone list; parents come before children
    glm::vec3 restPosition{0}; // local to the parent, metres
    glm::quat restRotation{1, 0, 0, 0};
};

// A tree of named bones with a rest pose. Shared by the clip player (which poses it) and the
// renderer (which skins meshes to it).
class Skeleton {
public:
    Skeleton() = default;
    explicit Skeleton(std::vector<Bone> bones) : bones_(std::move(bones)) {}

    const std::vector<Bone>& bones() const { return bones_; }
    int find(const std::string& name) const {
        for (std::size_t i = 0; i < bones_.size(); ++i) {
            if (bones_[i].name == name) {
                return static_cast<int>(i);
            }
        }
        return -1;
    }
    // Object-space matrices of the rest pose, one per bone.
    std::vector<glm::mat4> restModelMatrices() const {
        std::vector<glm::mat4> out(bones_.size());
        for (std::size_t i = 0; i < bones_.size(); ++i) {
            const Bone& b = bones_[i];
            glm::mat4 local = glm::translate(glm::mat4(1), b.restPosition) * glm::mat4_cast(b.restRotation);
            out[i] = b.parent >= 0 ? out[static_cast<std::size_t>(b.parent)] * local : local;
        }
        return out;
    }

private:
    std::vector<Bone> bones_;
};

} // namespace fb::engine
