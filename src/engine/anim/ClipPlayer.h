#pragma once
#include "engine/anim/Skeleton.h"
#include "engine/core/Component.h"

#include <functional>
#include <glm/glm.hpp>

#include <map>
#include <string>
#include <vector>

namespace fb::engine {

// Plays named clips on an object: speed per clip, cross-fades, normalised time, backwards play.
// This is the interface the actors use; clips here carry only length and loop flag.
class ClipPlayer : public Component {
public:
    struct ClipState {
        float length = 1;
        bool loop = false;
        float speed = 1;
        float time = 0;      // seconds into the clip
        float weight = 0;    // blend weight 0..1
        float fadeRate = 0;  // weight change per second while fading
        bool playing = false;
    };

    void addClip(const std::string& name, float length, bool loop);
    bool hasClip(const std::string& name) const;
    float clipLength(const std::string& name) const;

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
    float weight(const std::string& name) const;
    // Length of the fade that the last crossFade used (tests and debugging).
    float lastFadeSeconds() const { return lastFade_; }

    // Pose: the skeleton this player drives and each bone's object-space matrix now (rest pose
    // until clips with keys play). Index order is the skeleton's.
    void setSkeleton(const Skeleton* skeleton);
    const Skeleton* skeleton() const { return skeleton_; }
    const std::vector<glm::mat4>& boneModelMatrices() const { return boneModel_; }
    // Clip events call the owner's named operations through this handler.
    void setEventHandler(std::function<void(const std::string& event)> handler) { onEvent_ = std::move(handler); }

    // Advances every playing clip by dt seconds of game time.
    void advance(float dt);
    void update(float dt) override { advance(dt); }

protected:
    ClipState* find(const std::string& name);
    const ClipState* find(const std::string& name) const;
    std::map<std::string, ClipState> clips_;
    float lastFade_ = -1;
    const Skeleton* skeleton_ = nullptr;
    std::vector<glm::mat4> boneModel_;
    std::function<void(const std::string&)> onEvent_;
};

} // namespace fb::engine
