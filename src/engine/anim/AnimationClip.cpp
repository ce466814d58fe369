/*
 * Holds the keys and events of one clip and answers what a bone track or the root does at a given
 * time. Editing goes through addEvent and track; sampling finds the key pair around a time with a
 * binary search, so keys that are not sorted by time give wrong poses.
 */
#include "engine/anim/AnimationClip.h"

#include <algorithm>

namespace fb::engine {

// A length of zero or less becomes 0.0001, so code that divides by it or wraps around it has a
// positive number.
AnimationClip::AnimationClip(std::string clipName, float clipLength, bool looping)
    : name(std::move(clipName)), length(clipLength > 0 ? clipLength : 0.0001f), loop(looping) {}

void AnimationClip::addEvent(float time, std::string eventName) {
    time = std::clamp(time, 0.0f, length);
    if (loop && time >= length) {
        time = 0;
    }
    ClipEvent e{time, std::move(eventName)};
    // upper_bound places the new event after those of equal time, so events at one instant keep
    // the order they were added in.
    auto at = std::upper_bound(events.begin(), events.end(), e.time,
                               [](float t, const ClipEvent& other) { return t < other.time; });
    events.insert(at, std::move(e));
}

BoneTrack& AnimationClip::track(const std::string& bone) {
    for (BoneTrack& t : tracks) {
        if (t.bone == bone) {
            return t;
        }
    }
    // Adding a track may move the others in memory, so a reference from an earlier call must not
    // be kept across this one.
    tracks.push_back(BoneTrack{bone, {}, {}});
    return tracks.back();
}

const BoneTrack* AnimationClip::findTrack(const std::string& bone) const {
    for (const BoneTrack& t : tracks) {
        if (t.bone == bone) {
            return &t;
        }
    }
    return nullptr;
}

bool AnimationClip::hasEvent(const std::string& eventName) const {
    return std::any_of(events.begin(), events.end(), [&](const ClipEvent& e) { return e.name == eventName; });
}

std::vector<float> AnimationClip::eventTimes(const std::string& eventName) const {
    std::vector<float> out;
    for (const ClipEvent& e : events) {
        if (e.name == eventName) {
            out.push_back(e.time);
        }
    }
    return out;
}

namespace {
// Index of the last key at or before t, and the blend toward the next one.
template <class Key> std::pair<std::size_t, float> locate(const std::vector<Key>& keys, float t) {
    // With keys at 0, 1 and 3, t = 2 gives index 1 and blend 0.5. Times outside the keys give the
    // first or last index with blend 0.
    auto it = std::upper_bound(keys.begin(), keys.end(), t, [](float v, const Key& k) { return v < k.time; });
    if (it == keys.begin()) {
        return {0, 0.0f};
    }
    std::size_t i = static_cast<std::size_t>(it - keys.begin()) - 1;
    if (i + 1 >= keys.size()) {
        return {i, 0.0f};
    }
    float span = keys[i + 1].time - keys[i].time;
    return {i, span > 0 ? (t - keys[i].time) / span : 0.0f};
}
} // namespace

glm::quat AnimationClip::sample(const std::vector<RotationKey>& keys, float t) {
    if (keys.empty()) {
        return glm::quat(1, 0, 0, 0);
    }
    auto [i, f] = locate(keys, t);
    // Blend 0 also covers the last key, where keys[i + 1] would not exist.
    if (f <= 0) {
        return keys[i].rotation;
    }
    return glm::slerp(keys[i].rotation, keys[i + 1].rotation, f);
}

glm::vec3 AnimationClip::sample(const std::vector<PositionKey>& keys, float t) {
    if (keys.empty()) {
        return glm::vec3(0);
    }
    auto [i, f] = locate(keys, t);
    if (f <= 0) {
        return keys[i].offset;
    }
    return glm::mix(keys[i].offset, keys[i + 1].offset, f);
}

glm::vec3 AnimationClip::rootOffset(float t) const {
    const BoneTrack* root = findTrack(rootBone);
    return root ? sample(root->positions, t) : glm::vec3(0);
}

} // namespace fb::engine
