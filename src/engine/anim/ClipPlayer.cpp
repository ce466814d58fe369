#include "engine/anim/ClipPlayer.h"

#include "engine/core/Log.h"

#include <algorithm>
#include <cmath>

namespace fb::engine {

void ClipPlayer::addClip(const std::string& name, float length, bool loop) {
    ClipState s;
    s.length = length > 0 ? length : 0.0001f;
    s.loop = loop;
    clips_[name] = s;
}

ClipPlayer::ClipState* ClipPlayer::find(const std::string& name) {
    auto it = clips_.find(name);
    return it == clips_.end() ? nullptr : &it->second;
}
const ClipPlayer::ClipState* ClipPlayer::find(const std::string& name) const {
    auto it = clips_.find(name);
    return it == clips_.end() ? nullptr : &it->second;
}

bool ClipPlayer::hasClip(const std::string& name) const { return find(name) != nullptr; }
float ClipPlayer::clipLength(const std::string& name) const {
    const ClipState* s = find(name);
    return s ? s->length : 0;
}

void ClipPlayer::setSpeed(const std::string& name, float speed) {
    if (ClipState* s = find(name)) {
        s->speed = speed;
    }
}
float ClipPlayer::speed(const std::string& name) const {
    const ClipState* s = find(name);
    return s ? s->speed : 0;
}

void ClipPlayer::play(const std::string& name) {
    ClipState* target = find(name);
    if (!target) {
        Log::error("no clip named " + name);
        return;
    }
    for (auto& [n, s] : clips_) {
        s.playing = false;
        s.weight = 0;
        s.fadeRate = 0;
    }
    target->playing = true;
    target->weight = 1;
    target->time = target->speed < 0 ? target->length : 0;
    lastFade_ = 0;
}

void ClipPlayer::crossFade(const std::string& name, float fadeSeconds) {
    ClipState* target = find(name);
    if (!target) {
        Log::error("no clip named " + name);
        return;
    }
    if (fadeSeconds <= 0) {
        play(name);
        return;
    }
    lastFade_ = fadeSeconds;
    const float rate = 1.0f / fadeSeconds;
    for (auto& [n, s] : clips_) {
        if (&s != target && s.playing) {
            s.fadeRate = -rate;
        }
    }
    if (!target->playing || target->weight <= 0) {
        target->time = target->speed < 0 ? target->length : 0;
        target->weight = 0;
    }
    target->playing = true;
    target->fadeRate = rate;
}

void ClipPlayer::stop() {
    for (auto& [n, s] : clips_) {
        s.playing = false;
        s.weight = 0;
        s.fadeRate = 0;
    }
}

void ClipPlayer::stop(const std::string& name) {
    if (ClipState* s = find(name)) {
        s->playing = false;
        s->weight = 0;
        s->fadeRate = 0;
    }
}

bool ClipPlayer::isPlaying(const std::string& name) const {
    const ClipState* s = find(name);
    return s && s->playing;
}

bool ClipPlayer::isPlaying() const {
    return std::any_of(clips_.begin(), clips_.end(), [](const auto& kv) { return kv.second.playing; });
}

float ClipPlayer::normalizedTime(const std::string& name) const {
    const ClipState* s = find(name);
    return s ? s->time / s->length : 0;
}

void ClipPlayer::setNormalizedTime(const std::string& name, float t) {
    if (ClipState* s = find(name)) {
        s->time = t * s->length;
    }
}

float ClipPlayer::weight(const std::string& name) const {
    const ClipState* s = find(name);
    return s ? s->weight : 0;
}

void ClipPlayer::setSkeleton(const Skeleton* skeleton) {
    skeleton_ = skeleton;
    boneModel_ = skeleton ? skeleton->restModelMatrices() : std::vector<glm::mat4>{};
}

void ClipPlayer::advance(float dt) {
    for (auto& [n, s] : clips_) {
        if (!s.playing) {
            continue;
        }
        if (s.fadeRate != 0) {
            s.weight = std::clamp(s.weight + s.fadeRate * dt, 0.0f, 1.0f);
            if (s.weight >= 1) {
                s.fadeRate = 0;
            } else if (s.weight <= 0 && s.fadeRate < 0) {
                s.playing = false;
                s.fadeRate = 0;
                continue;
            }
        }
        s.time += s.speed * dt;
        if (s.loop) {
            s.time = std::fmod(s.time, s.length);
            if (s.time < 0) {
                s.time += s.length;
            }
        } else if (s.time >= s.length || s.time <= 0) {
            // A clip that ends by itself stops on its last frame.
            if ((s.speed > 0 && s.time >= s.length) || (s.speed < 0 && s.time <= 0)) {
                s.time = std::clamp(s.time, 0.0f, s.length);
                s.playing = false;
            }
        }
    }
}

} // namespace fb::engine
