#pragma once
#include "engine/anim/AnimationClip.h"
#include "engine/anim/ClipLibrary.h"
#include "engine/anim/Skeleton.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"

#include <functional>
#include <glm/glm.hpp>

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace fb::engine {

// Plays named clips on an object: speed per clip, cross-fades, normalised time, backwards play,
// events that call the owner's named operations, and the pose of the skeleton on the CPU.
//
// Playhead rules:
// - Starting a clip that is not playing keeps the time it was left at (the start, or whatever
//   setNormalizedTime put there); with a negative speed a clip at its start begins at its end.
//   Asking for a clip that is already playing never rewinds it.
// - A clip that ends by itself (not looping) stops, keeps its last pose on screen and rewinds to
//   its start; stop() rewinds too.
// - An event fires once each time the playhead passes it, forward or backward, also across the
//   wrap of a looping clip. Starting at a time fires an event that sits exactly there; one that
//   the start skipped waits until the playhead passes it again. Moving the playhead with
//   setNormalizedTime fires nothing. Clips that are fading out fire nothing (they have been
//   replaced), so a shot clip being faded away cannot release the ball a second time.
//
// The pose is evaluated when it is read, and only the bones asked for (with their parents): a
// headless match reads a few bones of each player per step and draws none. Evaluating later
// gives the same pose as evaluating at once, because anything that would change its inputs
// first evaluates what is still pending.
class ClipPlayer : public Component, private PositionSource {
public:
    enum class UpdateMode { Frame, FixedStep };

    struct ClipState {
        const AnimationClip* clip = nullptr;
        float length = 1;
        bool loop = false;
        float speed = 1;
        double time = 0;    // seconds into the clip
        float weight = 0;   // blend weight 0..1
        float fadeRate = 0; // weight change per second while fading
        bool playing = false;
        bool freshStart = false;
        bool finished = false;
        glm::vec3 rootDelta{0};
        std::vector<int> boneOfTrack;   // skeleton bone index of each track, -1 when absent
        std::vector<int> trackOfBone;   // the track that poses each bone, -1 when none
        int rootTrack = -1;             // the clip's root-motion track, -1 when none
        std::size_t rootTrackCount = 0; // the clip's track count when rootTrack was found
    };

    // A clip with only a length and a loop flag, owned by this player.
    void addClip(const std::string& name, float length, bool loop);
    // A shared clip; the clip must outlive the player.
    void addClip(const AnimationClip& clip);
    void addClips(const ClipLibrary& library);
    bool hasClip(std::string_view name) const;
    float clipLength(std::string_view name) const;
    const AnimationClip* clip(std::string_view name) const;

    void setSpeed(std::string_view name, float speed);
    float speed(std::string_view name) const;
    // Starts `name` at once with full weight; every other clip stops.
    void play(std::string_view name);
    // Fades `name` in and every other playing clip out over `fadeSeconds`.
    void crossFade(std::string_view name, float fadeSeconds);
    void stop();
    void stop(std::string_view name);
    bool isPlaying(std::string_view name) const;
    bool isPlaying() const;
    float normalizedTime(std::string_view name) const;
    void setNormalizedTime(std::string_view name, float t);
    float time(std::string_view name) const;
    void setTime(std::string_view name, float seconds);
    float weight(std::string_view name) const;
    // Length of the fade that the last crossFade used (tests and debugging).
    float lastFadeSeconds() const { return lastFade_; }

    // Pose: the skeleton this player drives and each bone's object-space matrix now (rest pose
    // until clips with keys play). Index order is the skeleton's.
    void setSkeleton(const Skeleton* skeleton);
    const Skeleton* skeleton() const { return skeleton_; }
    const std::vector<glm::mat4>& boneModelMatrices() const;
    int boneIndex(std::string_view bone) const;
    // One bone's object-space matrix; the index must be valid.
    const glm::mat4& boneModelMatrix(int index) const;
    // World placement of a bone through the owner's world matrix (so a mirrored owner, scale
    // x = -1, gives mirrored positions). An unknown bone logs an error and gives the owner's.
    glm::mat4 boneWorldMatrix(std::string_view bone) const;
    glm::vec3 boneWorldPosition(std::string_view bone) const;
    // The same by index (from boneIndex), for callers that ask every step.
    glm::mat4 boneWorldMatrix(int index) const;
    glm::vec3 boneWorldPosition(int index) const;

    // Followers: child objects of the owner that stand on bones of the pose. placeFollowers()
    // puts each where its bone is now, through the owner's world matrix as it is now (the same
    // as setting its world position then), but the work is left until the follower is read or
    // the pose is about to move on from the one they were placed on. Rules read a few bones
    // now and then; a headless match draws none.
    // A follower read after advance() without being placed again shows the newer pose.
    void addFollower(GameObject& follower, int bone);
    void placeFollowers();

    // Root motion: how far the root bone moved during the last advance, in the owner's space and
    // in world space. By default the root bone moves inside the pose (the owner can read where
    // it went); with applyRootMotion the pose keeps the root at the owner's origin and the owner
    // moves itself by the delta.
    void setApplyRootMotion(bool apply);
    bool applyRootMotion() const { return applyRootMotion_; }
    glm::vec3 rootMotionDelta() const { return rootDelta_; }
    glm::vec3 rootMotionDeltaWorld() const;

    // A rig (the camera) can let a bone drive the owner itself: while a clip plays, the owner's
    // local position and rotation follow that bone's object-space transform.
    void setDriveOwnerFromBone(const std::string& bone) { driveBone_ = bone; }

    // Clip events call the owner's named operations through this handler.
    void setEventHandler(std::function<void(const std::string& event)> handler) {
        onEvent_ = std::move(handler);
    }

    // Frame mode advances in update(dt), fixed mode in fixedUpdate(dt); both in game time.
    void setUpdateMode(UpdateMode mode) { mode_ = mode; }
    // Advances every playing clip by dt seconds of game time.
    void advance(float dt);
    void update(float dt) override {
        if (mode_ == UpdateMode::Frame) {
            advance(dt);
        }
    }
    void fixedUpdate(float dt) override {
        if (mode_ == UpdateMode::FixedStep) {
            advance(dt);
        }
    }

protected:
    ClipState* find(std::string_view name);
    const ClipState* find(std::string_view name) const;
    ClipState* findOrLog(std::string_view name);
    void bind(ClipState& s) const;
    void begin(ClipState& s);
    void rewind(ClipState& s);
    void halt(ClipState& s);
    void stepClip(ClipState& s, float dt, std::vector<std::string>& fired);
    glm::vec3 rootOffset(ClipState& s, double t) const;
    // Pose bookkeeping: a new pose is due (from the clips as they are now), or everything
    // still due is evaluated before its inputs change.
    void poseDue();
    void settlePose() const;
    void poseBone(std::size_t b) const;
    void takeSnapshot();
    // The only playing clip, at full weight.
    bool holdsWholePose(const ClipState& s) const;
    void placeNow(GameObject& follower) override;
    // Places every follower still waiting, before the pose they were placed on is replaced.
    void settleFollowers();

    // Sorted by name, so clips blend and fire events in the same order whatever order they
    // were added in.
    std::vector<std::string> names_;
    std::vector<ClipState> clips_;
    std::vector<int> playing_; // indices of the playing clips, ascending
    std::map<std::string, std::unique_ptr<AnimationClip>> owned_;
    float lastFade_ = -1;
    const Skeleton* skeleton_ = nullptr;
    int rootBoneIndex_ = -1;
    mutable std::vector<glm::mat4> boneModel_;
    mutable std::vector<glm::quat> localRot_;
    mutable std::vector<glm::vec3> localOffset_;
    mutable std::vector<unsigned> boneStamp_; // poseStamp_ of each bone's last evaluation
    mutable unsigned poseStamp_ = 0;
    mutable bool poseDue_ = false; // some bones are behind poseStamp_
    mutable bool weightsKnown_ = false;
    mutable std::vector<std::pair<int, float>> poseClips_; // clip index, weight
    mutable float poseTotal_ = 0;
    std::vector<glm::quat> snapRot_;
    std::vector<glm::vec3> snapOffset_;
    bool haveSnapshot_ = false;
    bool applyRootMotion_ = false;
    glm::vec3 rootDelta_{0};
    std::string driveBone_;
    UpdateMode mode_ = UpdateMode::Frame;
    struct Follower {
        GameObject* object;
        int bone;
    };
    std::vector<Follower> followers_;
    glm::mat4 followerWorld_{1};   // the owner's world matrix when they were placed
    glm::mat4 followerInverse_{1}; // its inverse, worked out once a placing
    bool haveFollowerInverse_ = false;
    bool followersWaiting_ = false;
    std::function<void(const std::string&)> onEvent_;
};

} // namespace fb::engine
