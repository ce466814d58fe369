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

// A bone's matrix from its place and turn: rigid, its last row 0 0 0 1. Adding zero makes a
// negative zero positive, so a rest place and the same place plus a zero offset agree to the bit.
inline glm::mat4 rigidMatrix(const glm::vec3& position, const glm::quat& rotation) {
    glm::mat4 m = glm::mat4_cast(rotation);
    m[3] = glm::vec4(position + glm::vec3(0), 1);
    return m;
}
// The product of two rigid matrices without the terms their last rows make zero, the rest
// summed in the order of the full product: the same values but for the sign of a zero.
inline glm::mat4 rigidProduct(const glm::mat4& a, const glm::mat4& b) {
    glm::mat4 r;
    for (int c = 0; c < 3; ++c) {
        r[c] = a[0] * b[c][0] + a[1] * b[c][1] + a[2] * b[c][2];
    }
    r[3] = a[0] * b[3][0] + a[1] * b[3][1] + a[2] * b[3][2] + a[3];
    return r;
}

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
            const glm::mat4 local = rigidMatrix(b.restPosition, b.restRotation);
            out[i] = b.parent >= 0 ? rigidProduct(out[static_cast<std::size_t>(b.parent)], local) : local;
        }
        return out;
    }

private:
    std::vector<Bone> bones_;
};

} // namespace fb::engine
