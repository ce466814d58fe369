/*
 * Turns a list of key poses into an animation clip for one skeleton. key() and event() collect the
 * input in any order, and build() sorts the keys and writes them out as bone tracks. Forward
 * kinematics in model() is shared by the position queries and by build(), which needs it to
 * express a ball placed in the owner's space as an offset in the left hand's space. build() is
 * const and works on a copy of the keys, so it can be called again after more keys are added.
 */
#include "content/anim/ClipBuilder.h"

#include "engine/core/GameObject.h"

#include <algorithm>
#include <set>

namespace fb::content {

namespace {
constexpr const char* kBallBone = "ballholder_L";
}

// Only a reference to the skeleton is kept, so it must outlive the builder.
ClipBuilder::ClipBuilder(std::string name, float length, bool loop, const engine::Skeleton& skeleton)
    : name_(std::move(name)), length_(length), loop_(loop), skeleton_(skeleton) {}

ClipBuilder& ClipBuilder::key(float time, const Pose& pose) {
    // A time outside the clip lands on its first or last instant; event() stores its time as
    // given.
    keys_.emplace_back(std::clamp(time, 0.0f, length_), pose);
    return *this;
}

ClipBuilder& ClipBuilder::event(float time, const std::string& name) {
    events_.emplace_back(time, name);
    return *this;
}

std::vector<glm::mat4> ClipBuilder::model(const Pose& pose) const {
    const auto& bones = skeleton_.bones();
    std::vector<glm::mat4> out(bones.size());
    // One pass is enough because a parent stands before its children in the bone list, so its
    // matrix is already finished.
    for (std::size_t i = 0; i < bones.size(); ++i) {
        const engine::Bone& b = bones[i];
        glm::vec3 offset(0);
        glm::quat rot(1, 0, 0, 0);
        if (auto it = pose.euler.find(b.name); it != pose.euler.end()) {
            rot = engine::quatFromEuler(it->second);
        }
        if (b.name == "hips") {
            offset = pose.hips;
        } else if (b.name == "root") {
            // The root turns by rootYaw alone; an Euler entry for it in the pose is overridden
            // here.
            offset = pose.root;
            rot = glm::angleAxis(glm::radians(pose.rootYaw), glm::vec3(0, 1, 0));
        }
        const glm::mat4 local =
            glm::translate(glm::mat4(1), b.restPosition + offset) * glm::mat4_cast(b.restRotation * rot);
        out[i] = b.parent >= 0 ? out[static_cast<std::size_t>(b.parent)] * local : local;
    }
    return out;
}

glm::vec3 ClipBuilder::bonePosition(const Pose& pose, const std::string& bone) const {
    const int i = skeleton_.find(bone);
    // A bone the skeleton doesn't have gives the origin.
    return i < 0 ? glm::vec3(0) : glm::vec3(model(pose)[static_cast<std::size_t>(i)][3]);
}

glm::vec3 ClipBuilder::ballPosition(const Pose& pose) const {
    const auto m = model(pose);
    auto at = [&](const char* bone) {
        return glm::vec3(m[static_cast<std::size_t>(skeleton_.find(bone))][3]);
    };
    // The hand offsets are added along the owner's axes, so they don't turn with the hand.
    switch (pose.ball.mode) {
    case BallAt::Mode::Model:
        return pose.ball.position;
    case BallAt::Mode::LeftHand:
        return at("hand_L") + pose.ball.position;
    case BallAt::Mode::RightHand:
        return at("hand_R") + pose.ball.position;
    case BallAt::Mode::BothHands:
        return 0.5f * (at("hand_L") + at("hand_R")) + pose.ball.position;
    case BallAt::Mode::Grip:
        break;
    }
    return at(kBallBone);
}

engine::AnimationClip ClipBuilder::build() const {
    engine::AnimationClip clip(name_, length_, loop_);
    auto keys = keys_;
    std::stable_sort(keys.begin(), keys.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    // With keys at 0, 0.25, 0.5 and 0.75 of a loop, the pose at 0 is repeated at the full length.
    // A loop already keyed at its end is left alone.
    if (loop_ && !keys.empty() && keys.back().first < length_) {
        keys.emplace_back(length_, keys.front().second);
    }
    std::set<std::string> bones;
    for (const auto& [t, p] : keys) {
        for (const auto& [bone, e] : p.euler) {
            bones.insert(bone);
        }
    }
    for (const std::string& bone : bones) {
        if (bone == "root" || bone == "hips") {
            continue; // carried by their own channels below
        }
        auto& track = clip.track(bone);
        for (const auto& [t, p] : keys) {
            // A bone named in any pose gets a rotation at each key time, the rest rotation where a
            // pose leaves it out. Otherwise it would interpolate straight across that key.
            auto it = p.euler.find(bone);
            track.rotations.push_back(
                {t, it == p.euler.end() ? glm::quat(1, 0, 0, 0) : engine::quatFromEuler(it->second)});
        }
    }
    const int ballIndex = skeleton_.find(kBallBone);
    const int handIndex = skeleton_.find("hand_L");
    const glm::vec3 gripRest =
        ballIndex >= 0 ? skeleton_.bones()[static_cast<std::size_t>(ballIndex)].restPosition : glm::vec3(0);
    bool anyBall = false;
    for (const auto& [t, p] : keys) {
        anyBall = anyBall || p.ball.mode != BallAt::Mode::Grip;
    }
    engine::BoneTrack hips{"hips", {}, {}};
    engine::BoneTrack root{"root", {}, {}};
    engine::BoneTrack ball{kBallBone, {}, {}};
    for (const auto& [t, p] : keys) {
        hips.positions.push_back({t, p.hips});
        root.positions.push_back({t, p.root});
        root.rotations.push_back({t, glm::angleAxis(glm::radians(p.rootYaw), glm::vec3(0, 1, 0))});
        if (anyBall && ballIndex >= 0) {
            // Ball placed in the owner's space, stored as an offset in the left hand's space.
            const glm::vec3 target = ballPosition(p);
            const glm::mat4 hand = model(p)[static_cast<std::size_t>(handIndex)];
            const glm::vec3 local = glm::vec3(glm::inverse(hand) * glm::vec4(target, 1));
            // Track positions are offsets from the rest place, hence the subtraction. A Grip key
            // in a clip that places the ball elsewhere comes out as zero.
            ball.positions.push_back({t, local - gripRest});
        }
    }
    clip.tracks.push_back(std::move(hips));
    clip.tracks.push_back(std::move(root));
    if (!ball.positions.empty()) {
        clip.tracks.push_back(std::move(ball));
    }
    for (const auto& [t, e] : events_) {
        clip.addEvent(t, e);
    }
    return clip;
}

} // namespace fb::content
