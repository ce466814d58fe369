#pragma once
#include "engine/anim/AnimationClip.h"
#include "engine/anim/ClipLibrary.h"
#include "engine/anim/Skeleton.h"
#include "engine/core/Component.h"

#include <functional>
#include <glm/glm.hpp>

#include <map>
#include <memory>
#include <string>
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
class ClipPlayer : public Component {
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
        std::vector<int> boneOfTrack; // skeleton bone index of each track, -1 when absent
    };

    // A clip with only a length and a loop flag, owned by this player.
    void addClip(const std::string& name, float length, bool loop);
    // A shared clip; the clip must outlive the player.
    void addClip(const AnimationClip& clip);
    void addClips(const ClipLibrary& library);
    bool hasClip(const std::string& name) const;
    float clipLength(const std::string& name) const;
    const AnimationClip* clip(const std::string& name) const;

    void setSpeed(const std::string& name, float speed);
    float speed(const std::string& name) const;
    // Starts `name` at once with full weight; every other clip stops.
    void play(const std::string& name);
    // Fades `name` in and every other playing clip out over `fadeSeconds`.
    void crossFade(const std::string& name, float fadeSeconds);
    void stop();
    void stop(const std::string& name);
    bool isPlaying(const std::string& name) const;
    bool isPlaying() const;
    float normalizedTime(const std::string& name) const;
    void setNormalizedTime(const std::string& name, float t);
    float time(const std::string& name) const;
    void setTime(const std::string& name, float seconds);
    float weight(const std::string& name) const;
    // Length of the fade that the last crossFade used (tests and debugging).
    float lastFadeSeconds() const { return lastFade_; }

    // Pose: the skeleton this player drives and each bone's object-space matrix now (rest pose
    // until clips with keys play). Index order is the skeleton's.
    void setSkeleton(const Skeleton* skeleton);
    const Skeleton* skeleton() const { return skeleton_; }
    const std::vector<glm::mat4>& boneModelMatrices() const { return boneModel_; }
    int boneIndex(const std::string& bone) const;
    // World placement of a bone through the owner's world matrix (so a mirrored owner, scale
    // x = -1, gives mirrored positions). An unknown bone logs an error and gives the owner's.
    glm::mat4 boneWorldMatrix(const std::string& bone) const;
    glm::vec3 boneWorldPosition(const std::string& bone) const;

    // Root motion: how far the root bone moved during the last advance, in the owner's space and
    // in world space. By default the root bone moves inside the pose (the owner can read where
    // it went); with applyRootMotion the pose keeps the root at the owner's origin and the owner
    // moves itself by the delta.
    void setApplyRootMotion(bool apply) { applyRootMotion_ = apply; }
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
    ClipState* find(const std::string& name);
    const ClipState* find(const std::string& name) const;
    ClipState* findOrLog(const std::string& name);
    void bind(ClipState& s) const;
    void begin(ClipState& s);
    void rewind(ClipState& s);
    void stepClip(ClipState& s, float dt, std::vector<std::string>& fired);
    void evaluatePose();
    void takeSnapshot();

    std::map<std::string, ClipState> clips_;
    std::map<std::string, std::unique_ptr<AnimationClip>> owned_;
    float lastFade_ = -1;
    const Skeleton* skeleton_ = nullptr;
    std::vector<glm::mat4> boneModel_;
    std::vector<glm::quat> localRot_;
    std::vector<glm::vec3> localOffset_;
    std::vector<glm::quat> snapRot_;
    std::vector<glm::vec3> snapOffset_;
    bool haveSnapshot_ = false;
    bool applyRootMotion_ = false;
    glm::vec3 rootDelta_{0};
    std::string driveBone_;
    UpdateMode mode_ = UpdateMode::Frame;
    std::function<void(const std::string&)> onEvent_;
};

} // namespace fb::engine
