#pragma once
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include <string>
#include <vector>

namespace fb::engine {

struct RotationKey {
    float time = 0;
    glm::quat rotation{1, 0, 0, 0}; // applied after the bone's rest rotation
};

struct PositionKey {
    float time = 0;
    glm::vec3 offset{0}; // added to the bone's rest position (parent space)
};

struct BoneTrack {
    std::string bone;
    std::vector<RotationKey> rotations; // sorted by time
    std::vector<PositionKey> positions; // sorted by time
};

struct ClipEvent {
    float time = 0;
    std::string name; // the owner's operation to call
};

// One keyframed clip. Keys are interpolated linearly (slerp for rotations) and held before the
// first and after the last key. The position track of `rootBone` is the clip's root motion.
// Events are kept sorted; in a looping clip an event at the very end counts as one at time 0.
struct AnimationClip {
    AnimationClip() = default;
    AnimationClip(std::string clipName, float clipLength, bool looping);

    std::string name;
    float length = 1;
    bool loop = false;
    std::string rootBone = "root";
    std::vector<BoneTrack> tracks;
    std::vector<ClipEvent> events;

    void addEvent(float time, std::string eventName);
    BoneTrack& track(const std::string& bone);
    const BoneTrack* findTrack(const std::string& bone) const;
    bool hasEvent(const std::string& eventName) const;
    std::vector<float> eventTimes(const std::string& eventName) const;

    static glm::quat sample(const std::vector<RotationKey>& keys, float t);
    static glm::vec3 sample(const std::vector<PositionKey>& keys, float t);
    // Root offset at time t (zero when the clip has no root track).
    glm::vec3 rootOffset(float t) const;
};

} // namespace fb::engine
