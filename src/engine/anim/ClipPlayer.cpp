#include "engine/anim/ClipPlayer.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"

#include <algorithm>
#include <cmath>

namespace fb::engine {

void ClipPlayer::addClip(const std::string& name, float length, bool loop) {
    auto owned = std::make_unique<AnimationClip>(name, length, loop);
    const AnimationClip& ref = *owned;
    owned_[name] = std::move(owned);
    addClip(ref);
}

void ClipPlayer::addClip(const AnimationClip& clip) {
    ClipState s;
    s.clip = &clip;
    s.length = clip.length > 0 ? clip.length : 0.0001f;
    s.loop = clip.loop;
    bind(s);
    clips_[clip.name] = std::move(s);
}

void ClipPlayer::addClips(const ClipLibrary& library) {
    for (const auto& [name, clip] : library.clips()) {
        addClip(clip);
    }
}

ClipPlayer::ClipState* ClipPlayer::find(const std::string& name) {
    auto it = clips_.find(name);
    return it == clips_.end() ? nullptr : &it->second;
}
const ClipPlayer::ClipState* ClipPlayer::find(const std::string& name) const {
    auto it = clips_.find(name);
    return it == clips_.end() ? nullptr : &it->second;
}
ClipPlayer::ClipState* ClipPlayer::findOrLog(const std::string& name) {
    ClipState* s = find(name);
    if (!s) {
        Log::error("no clip named " + name);
    }
    return s;
}

bool ClipPlayer::hasClip(const std::string& name) const {
    return find(name) != nullptr;
}
float ClipPlayer::clipLength(const std::string& name) const {
    const ClipState* s = find(name);
    return s ? s->length : 0;
}
const AnimationClip* ClipPlayer::clip(const std::string& name) const {
    const ClipState* s = find(name);
    return s ? s->clip : nullptr;
}

void ClipPlayer::setSpeed(const std::string& name, float speed) {
    if (ClipState* s = findOrLog(name)) {
        s->speed = speed;
    }
}
float ClipPlayer::speed(const std::string& name) const {
    const ClipState* s = find(name);
    return s ? s->speed : 0;
}

void ClipPlayer::rewind(ClipState& s) {
    s.time = 0;
    s.freshStart = false;
}

void ClipPlayer::begin(ClipState& s) {
    if (!s.playing) {
        if (s.speed < 0 && s.time <= 0) {
            s.time = s.length;
        } else if (s.speed >= 0 && !s.loop && s.time >= s.length) {
            s.time = 0;
        }
        s.freshStart = true;
    }
    s.playing = true;
    s.finished = false;
}

void ClipPlayer::play(const std::string& name) {
    ClipState* target = findOrLog(name);
    if (!target) {
        return;
    }
    for (auto& [n, s] : clips_) {
        if (&s != target) {
            s.playing = false;
            s.weight = 0;
            s.fadeRate = 0;
            rewind(s);
        }
    }
    begin(*target);
    target->weight = 1;
    target->fadeRate = 0;
    haveSnapshot_ = false;
    lastFade_ = 0;
    evaluatePose();
}

void ClipPlayer::crossFade(const std::string& name, float fadeSeconds) {
    ClipState* target = findOrLog(name);
    if (!target) {
        return;
    }
    if (fadeSeconds <= 0) {
        play(name);
        return;
    }
    lastFade_ = fadeSeconds;
    const float rate = 1.0f / fadeSeconds;
    takeSnapshot();
    for (auto& [n, s] : clips_) {
        if (&s != target && s.playing) {
            s.fadeRate = -rate;
        }
    }
    if (!target->playing) {
        target->weight = 0;
        begin(*target);
    }
    target->fadeRate = rate;
}

void ClipPlayer::stop() {
    for (auto& [n, s] : clips_) {
        s.playing = false;
        s.weight = 0;
        s.fadeRate = 0;
        rewind(s);
    }
}

void ClipPlayer::stop(const std::string& name) {
    if (ClipState* s = findOrLog(name)) {
        s->playing = false;
        s->weight = 0;
        s->fadeRate = 0;
        rewind(*s);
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
    return s ? static_cast<float>(s->time / s->length) : 0;
}

void ClipPlayer::setNormalizedTime(const std::string& name, float t) {
    if (ClipState* s = findOrLog(name)) {
        setTime(name, t * s->length);
    }
}

float ClipPlayer::time(const std::string& name) const {
    const ClipState* s = find(name);
    return s ? static_cast<float>(s->time) : 0;
}

void ClipPlayer::setTime(const std::string& name, float seconds) {
    ClipState* s = findOrLog(name);
    if (!s) {
        return;
    }
    double t = seconds;
    if (s->loop) {
        t = std::fmod(t, static_cast<double>(s->length));
        if (t < 0) {
            t += s->length;
        }
    } else {
        t = std::clamp(t, 0.0, static_cast<double>(s->length));
    }
    s->time = t;
    s->freshStart = s->playing ? false : s->freshStart;
}

float ClipPlayer::weight(const std::string& name) const {
    const ClipState* s = find(name);
    return s ? s->weight : 0;
}

void ClipPlayer::bind(ClipState& s) const {
    s.boneOfTrack.clear();
    if (!s.clip) {
        return;
    }
    for (const BoneTrack& t : s.clip->tracks) {
        s.boneOfTrack.push_back(skeleton_ ? skeleton_->find(t.bone) : -1);
    }
}

void ClipPlayer::setSkeleton(const Skeleton* skeleton) {
    skeleton_ = skeleton;
    boneModel_ = skeleton ? skeleton->restModelMatrices() : std::vector<glm::mat4>{};
    const std::size_t n = skeleton ? skeleton->bones().size() : 0;
    localRot_.assign(n, glm::quat(1, 0, 0, 0));
    localOffset_.assign(n, glm::vec3(0));
    haveSnapshot_ = false;
    for (auto& [name, s] : clips_) {
        bind(s);
    }
}

int ClipPlayer::boneIndex(const std::string& bone) const {
    return skeleton_ ? skeleton_->find(bone) : -1;
}

glm::mat4 ClipPlayer::boneWorldMatrix(const std::string& bone) const {
    const int i = boneIndex(bone);
    if (i < 0) {
        Log::error("no bone named " + bone);
        return gameObject().worldMatrix();
    }
    return gameObject().worldMatrix() * boneModel_[static_cast<std::size_t>(i)];
}

glm::vec3 ClipPlayer::boneWorldPosition(const std::string& bone) const {
    return glm::vec3(boneWorldMatrix(bone)[3]);
}

glm::vec3 ClipPlayer::rootMotionDeltaWorld() const {
    return glm::mat3(gameObject().worldMatrix()) * rootDelta_;
}

void ClipPlayer::takeSnapshot() {
    snapRot_ = localRot_;
    snapOffset_ = localOffset_;
    haveSnapshot_ = !localRot_.empty();
}

void ClipPlayer::stepClip(ClipState& s, float dt, std::vector<std::string>& fired) {
    s.rootDelta = glm::vec3(0);
    s.finished = false;
    if (!s.playing) {
        return;
    }
    if (s.fadeRate != 0) {
        // Snap the last crumbs of float error so a fade ends on the step it should.
        s.weight = std::clamp(s.weight + s.fadeRate * dt, 0.0f, 1.0f);
        if (s.weight > 1 - 1e-4f) {
            s.weight = 1;
        } else if (s.weight < 1e-4f) {
            s.weight = 0;
        }
        if (s.weight >= 1) {
            s.fadeRate = 0;
        } else if (s.weight <= 0 && s.fadeRate < 0) {
            s.playing = false;
            s.fadeRate = 0;
            rewind(s);
            return;
        }
    }
    const double move = static_cast<double>(s.speed) * dt;
    if (move == 0) {
        return;
    }
    const bool fires = s.fadeRate >= 0 && s.clip != nullptr;
    const double len = s.length;
    auto offset = [&](double t) { return s.clip ? s.clip->rootOffset(static_cast<float>(t)) : glm::vec3(0); };
    // Forward span (a, b], plus a itself on a fresh start.
    auto fireForward = [&](double a, double b, bool withA) {
        if (!fires) {
            return;
        }
        for (const ClipEvent& e : s.clip->events) {
            if ((e.time > a || (withA && e.time == a)) && e.time <= b) {
                fired.push_back(e.name);
            }
        }
    };
    // Backward span [lo, hi), plus hi itself on a fresh start; reported in playing order.
    auto fireBackward = [&](double hi, double lo, bool withHi) {
        if (!fires) {
            return;
        }
        for (auto it = s.clip->events.rbegin(); it != s.clip->events.rend(); ++it) {
            if ((it->time < hi || (withHi && it->time == hi)) && it->time >= lo) {
                fired.push_back(it->name);
            }
        }
    };
    double a = s.time;
    bool withStart = s.freshStart;
    s.freshStart = false;
    if (move > 0) {
        double remaining = move;
        if (s.loop) {
            // Many laps in one step only happen with absurd steps; keep the work bounded.
            if (remaining > 4 * len) {
                remaining = std::fmod(remaining, len) + len;
            }
            while (true) {
                const double end = a + remaining;
                if (end < len) {
                    fireForward(a, end, withStart);
                    s.rootDelta += offset(end) - offset(a);
                    s.time = end;
                    break;
                }
                fireForward(a, len, withStart);
                s.rootDelta += offset(len) - offset(a);
                remaining = end - len;
                a = 0;
                withStart = true; // passing the end passes time 0 of the next lap
            }
        } else {
            const double end = std::min(a + remaining, len);
            fireForward(a, end, withStart);
            s.rootDelta += offset(end) - offset(a);
            s.time = end;
            if (end >= len) {
                s.finished = true;
            }
        }
    } else {
        double remaining = -move;
        if (s.loop) {
            if (remaining > 4 * len) {
                remaining = std::fmod(remaining, len) + len;
            }
            while (true) {
                const double end = a - remaining;
                if (end > 0) {
                    fireBackward(a, end, withStart);
                    s.rootDelta += offset(end) - offset(a);
                    s.time = end;
                    break;
                }
                fireBackward(a, 0, withStart);
                s.rootDelta += offset(0) - offset(a);
                remaining = -end;
                a = len;
                withStart = false; // the event at 0 has just fired; len is the same instant
                if (remaining <= 0) {
                    s.time = len;
                    break;
                }
            }
        } else {
            const double end = std::max(a - remaining, 0.0);
            fireBackward(a, end, withStart);
            s.rootDelta += offset(end) - offset(a);
            s.time = end;
            if (end <= 0) {
                s.finished = true;
            }
        }
    }
}

void ClipPlayer::evaluatePose() {
    if (!skeleton_) {
        return;
    }
    const std::size_t n = skeleton_->bones().size();
    std::vector<glm::vec4> accRot(n, glm::vec4(0));
    std::vector<glm::vec3> accOff(n, glm::vec3(0));
    std::vector<glm::quat> rot(n);
    std::vector<glm::vec3> off(n);
    float total = 0;
    auto accumulate = [&](float w) {
        for (std::size_t b = 0; b < n; ++b) {
            glm::vec4 q(rot[b].x, rot[b].y, rot[b].z, rot[b].w);
            if (glm::dot(q, accRot[b]) < 0) {
                q = -q;
            }
            accRot[b] += w * q;
            accOff[b] += w * off[b];
        }
        total += w;
    };
    for (auto& [name, s] : clips_) {
        if (!(s.playing || s.finished) || s.weight <= 0 || !s.clip) {
            continue;
        }
        std::fill(rot.begin(), rot.end(), glm::quat(1, 0, 0, 0));
        std::fill(off.begin(), off.end(), glm::vec3(0));
        const float t = static_cast<float>(s.time);
        for (std::size_t k = 0; k < s.clip->tracks.size() && k < s.boneOfTrack.size(); ++k) {
            const int b = s.boneOfTrack[k];
            if (b < 0) {
                continue;
            }
            const BoneTrack& track = s.clip->tracks[k];
            rot[static_cast<std::size_t>(b)] = AnimationClip::sample(track.rotations, t);
            off[static_cast<std::size_t>(b)] = AnimationClip::sample(track.positions, t);
        }
        accumulate(s.weight);
    }
    if (total <= 0) {
        return; // nothing with weight: the last pose stays
    }
    if (total < 1 && haveSnapshot_ && snapRot_.size() == n) {
        rot = snapRot_;
        off = snapOffset_;
        accumulate(1 - total);
    }
    const int rootIndex = skeleton_->find("root");
    const auto& bones = skeleton_->bones();
    for (std::size_t b = 0; b < n; ++b) {
        const glm::vec4 q = accRot[b];
        const float len = glm::length(q);
        localRot_[b] =
            len > 0 ? glm::quat(q.w / len, q.x / len, q.y / len, q.z / len) : glm::quat(1, 0, 0, 0);
        localOffset_[b] = accOff[b] / total;
        if (applyRootMotion_ && static_cast<int>(b) == rootIndex) {
            localOffset_[b] = glm::vec3(0);
        }
        const Bone& bone = bones[b];
        const glm::mat4 local = glm::translate(glm::mat4(1), bone.restPosition + localOffset_[b]) *
                                glm::mat4_cast(bone.restRotation * localRot_[b]);
        boneModel_[b] = bone.parent >= 0 ? boneModel_[static_cast<std::size_t>(bone.parent)] * local : local;
    }
}

void ClipPlayer::advance(float dt) {
    std::vector<std::string> fired;
    bool posed = false;
    for (auto& [n, s] : clips_) {
        stepClip(s, dt, fired);
        posed = posed || s.playing || s.finished;
    }
    glm::vec3 delta(0);
    float total = 0;
    for (auto& [n, s] : clips_) {
        if ((s.playing || s.finished) && s.weight > 0) {
            delta += s.weight * s.rootDelta;
            total += s.weight;
        }
    }
    rootDelta_ = total > 0 ? delta / total : glm::vec3(0);
    if (posed) {
        evaluatePose();
    }
    for (auto& [n, s] : clips_) {
        if (s.finished) {
            // A clip that ends by itself stops; its last pose stays on screen.
            s.finished = false;
            s.playing = false;
            s.weight = 0;
            s.fadeRate = 0;
            rewind(s);
        }
    }
    if (posed && !driveBone_.empty()) {
        const int i = boneIndex(driveBone_);
        if (i >= 0) {
            const glm::mat4& m = boneModel_[static_cast<std::size_t>(i)];
            gameObject().setLocalPosition(glm::vec3(m[3]));
            gameObject().setLocalRotation(glm::quat_cast(glm::mat3(m)));
        }
    }
    if (onEvent_) {
        for (const std::string& e : fired) {
            onEvent_(e);
        }
    }
}

} // namespace fb::engine
