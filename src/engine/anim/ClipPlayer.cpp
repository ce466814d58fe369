/*
 * Plays and cross-fades clips for one game object and turns them into bone matrices. clips_ runs
 * parallel to the sorted names_, and playing_ holds ascending indices into clips_, so the three
 * must change together. advance steps the playing clips, averages their root motion, marks a new
 * pose as due and hands out the events last. Bones are worked out only when asked for, from the
 * clips' current times and weights, so code that changes those first settles the pending pose or
 * replaces it. Followers are deferred in the same way: placeFollowers notes the owner's matrix and
 * placeNow does the work later.
 */
#include "engine/anim/ClipPlayer.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"

#include <algorithm>
#include <cmath>

namespace fb::engine {
void ClipPlayer::addClip(const std::string& name, float length, bool loop) {
    auto owned = std::make_unique<AnimationClip>(name, length, loop);
    // The clip lives on the heap, so this reference still holds after its owning pointer moves
    // into the map.
    const AnimationClip& ref = *owned;
    owned_[name] = std::move(owned);
    addClip(ref);
}

// The clip is kept by pointer and must outlive its use here. Adding a name that exists starts it
// from a fresh state, dropping its old speed, time and weight. The pending pose is settled first
// because it still reads the state about to be replaced.
void ClipPlayer::addClip(const AnimationClip& clip) {
    settlePose();
    ClipState s;
    s.clip = &clip;
    s.length = clip.length > 0 ? clip.length : 0.0001f;
    s.loop = clip.loop;
    bind(s);
    auto at = std::lower_bound(names_.begin(), names_.end(), clip.name);
    const auto i = at - names_.begin();
    if (at != names_.end() && *at == clip.name) {
        clips_[static_cast<std::size_t>(i)] = std::move(s);
    } else {
        names_.insert(at, clip.name);
        clips_.insert(clips_.begin() + i, std::move(s));
    }
    // An insertion shifts the indices behind it: a clip playing at index 1 moves to 2 when a new
    // name lands at 0 or 1. Rebuilding in index order also keeps the list sorted, which halt and
    // begin rely on.
    playing_.clear();
    for (std::size_t k = 0; k < clips_.size(); ++k) {
        if (clips_[k].playing) {
            playing_.push_back(static_cast<int>(k));
        }
    }
}

void ClipPlayer::addClips(const ClipLibrary& library) {
    for (const auto& [name, clip] : library.clips()) {
        addClip(clip);
    }
}

ClipPlayer::ClipState* ClipPlayer::find(std::string_view name) {
    // The comparison works on views, so a lookup builds no temporary string.
    auto at =
        std::lower_bound(names_.begin(), names_.end(), name,
                         [](const std::string& a, std::string_view b) { return std::string_view(a) < b; });
    return at != names_.end() && *at == name ? &clips_[static_cast<std::size_t>(at - names_.begin())]
                                             : nullptr;
}
const ClipPlayer::ClipState* ClipPlayer::find(std::string_view name) const {
    return const_cast<ClipPlayer*>(this)->find(name);
}
// Used by the calls that change something. The plain queries go through find and quietly answer 0,
// false or null for an unknown name.
ClipPlayer::ClipState* ClipPlayer::findOrLog(std::string_view name) {
    ClipState* s = find(name);
    if (!s) {
        Log::error("no clip named " + std::string(name));
    }
    return s;
}

bool ClipPlayer::hasClip(std::string_view name) const {
    return find(name) != nullptr;
}
float ClipPlayer::clipLength(std::string_view name) const {
    const ClipState* s = find(name);
    return s ? s->length : 0;
}
const AnimationClip* ClipPlayer::clip(std::string_view name) const {
    const ClipState* s = find(name);
    return s ? s->clip : nullptr;
}

void ClipPlayer::setSpeed(std::string_view name, float speed) {
    if (ClipState* s = findOrLog(name)) {
        s->speed = speed;
    }
}
float ClipPlayer::speed(std::string_view name) const {
    const ClipState* s = find(name);
    return s ? s->speed : 0;
}

void ClipPlayer::rewind(ClipState& s) {
    s.time = 0;
    s.freshStart = false;
}

// The state must be an element of clips_, since its index comes from its address. This shortens
// playing_, so callers loop over clips_ and not over playing_.
void ClipPlayer::halt(ClipState& s) {
    if (s.playing) {
        const int i = static_cast<int>(&s - clips_.data());
        playing_.erase(std::lower_bound(playing_.begin(), playing_.end(), i));
    }
    s.playing = false;
    s.weight = 0;
    s.fadeRate = 0;
    rewind(s);
}

// Puts the clip in the playing list; one that plays already keeps its time. The weight is left to
// the caller.
void ClipPlayer::begin(ClipState& s) {
    if (!s.playing) {
        // A clip that stands at its end for the chosen direction would finish at once. With speed
        // -1, length 2 and time 0 it starts from 2; a forward clip without a loop that stands at 2
        // starts from 0.
        if (s.speed < 0 && s.time <= 0) {
            s.time = s.length;
        } else if (s.speed >= 0 && !s.loop && s.time >= s.length) {
            s.time = 0;
        }
        // Lets the first step fire an event lying exactly on the start time, which the half-open
        // spans in stepClip would skip.
        s.freshStart = true;
        const int i = static_cast<int>(&s - clips_.data());
        playing_.insert(std::lower_bound(playing_.begin(), playing_.end(), i), i);
    }
    s.playing = true;
    s.finished = false;
}

void ClipPlayer::play(std::string_view name) {
    ClipState* target = findOrLog(name);
    if (!target) {
        return;
    }
    // Asked again for the clip that already holds the whole pose (a state asking every step):
    // the pose stays what it is.
    const bool unchanged = holdsWholePose(*target) && target->fadeRate == 0;
    // Followers still waiting belong to the old pose, so they are placed before its clips are
    // halted.
    if (!unchanged) {
        settleFollowers();
    }
    // Clips that are not playing are halted too, which rewinds any time set on them by hand.
    for (ClipState& s : clips_) {
        if (&s != target) {
            halt(s);
        }
    }
    begin(*target);
    target->weight = 1;
    target->fadeRate = 0;
    haveSnapshot_ = false;
    lastFade_ = 0;
    // The target plays at full weight, so the new pose owes nothing to the old one.
    if (!unchanged) {
        poseDue();
    }
}

// Full weight alone is not enough, as another clip may still be fading out beside this one; the
// list size rules that out.
bool ClipPlayer::holdsWholePose(const ClipState& s) const {
    return s.playing && s.weight >= 1 && playing_.size() == 1;
}

void ClipPlayer::crossFade(std::string_view name, float fadeSeconds) {
    ClipState* target = findOrLog(name);
    if (!target) {
        return;
    }
    // Also keeps the division below away from zero.
    if (fadeSeconds <= 0) {
        play(name);
        return;
    }
    lastFade_ = fadeSeconds;
    // Weight per second: a fade of 0.25 s gives 4, so a step of 0.05 s moves the weight by 0.2 and
    // the fade takes five steps.
    const float rate = 1.0f / fadeSeconds;
    // The snapshot only fills what the playing clips' weights leave; a clip that already holds
    // the whole pose keeps holding it, so nothing would ever read this one.
    if (!holdsWholePose(*target)) {
        takeSnapshot();
    }
    // Every other playing clip leaves at the same rate from the weight it has now, so one at 0.5
    // is gone in half the fade time.
    for (int i : playing_) {
        ClipState& s = clips_[static_cast<std::size_t>(i)];
        if (&s != target) {
            s.fadeRate = -rate;
        }
    }
    // A target already in mid-fade carries on from its present weight; resetting it to 0 would
    // make the pose jump.
    if (!target->playing) {
        target->weight = 0;
        begin(*target);
    }
    target->fadeRate = rate;
}

void ClipPlayer::stop() {
    // Halting sets the weights to 0, so the pending pose is worked out while they still count. No
    // new pose is asked for, and the last one stays.
    settlePose();
    for (ClipState& s : clips_) {
        halt(s);
    }
}

void ClipPlayer::stop(std::string_view name) {
    if (ClipState* s = findOrLog(name)) {
        settlePose();
        halt(*s);
    }
}

bool ClipPlayer::isPlaying(std::string_view name) const {
    const ClipState* s = find(name);
    return s && s->playing;
}

bool ClipPlayer::isPlaying() const {
    return !playing_.empty();
}

float ClipPlayer::normalizedTime(std::string_view name) const {
    const ClipState* s = find(name);
    // The division holds for any clip, as addClip raises a length of zero or less to 0.0001.
    return s ? static_cast<float>(s->time / s->length) : 0;
}

void ClipPlayer::setNormalizedTime(std::string_view name, float t) {
    if (ClipState* s = findOrLog(name)) {
        setTime(name, t * s->length);
    }
}

float ClipPlayer::time(std::string_view name) const {
    const ClipState* s = find(name);
    return s ? static_cast<float>(s->time) : 0;
}

// A looping clip wraps: with length 2, 5 becomes 1 and -0.5 becomes 1.5. Others are clamped to
// their ends. The bones keep the old pose until a later step asks for a new one.
void ClipPlayer::setTime(std::string_view name, float seconds) {
    ClipState* s = findOrLog(name);
    if (!s) {
        return;
    }
    settlePose();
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
    // A playing clip moved by hand does not fire an event lying exactly at the new time.
    s->freshStart = s->playing ? false : s->freshStart;
}

float ClipPlayer::weight(std::string_view name) const {
    const ClipState* s = find(name);
    return s ? s->weight : 0;
}

// Resolves bone names to indices once, so that posing needs no name lookups; -1 marks a bone
// without a track or a track without a bone. Must run again when the skeleton changes.
void ClipPlayer::bind(ClipState& s) const {
    s.boneOfTrack.clear();
    s.trackOfBone.assign(skeleton_ ? skeleton_->bones().size() : 0, -1);
    s.rootTrack = -1;
    s.rootTrackCount = 0;
    if (!s.clip) {
        return;
    }
    for (std::size_t k = 0; k < s.clip->tracks.size(); ++k) {
        const int b = skeleton_ ? skeleton_->find(s.clip->tracks[k].bone) : -1;
        s.boneOfTrack.push_back(b);
        if (b >= 0) {
            s.trackOfBone[static_cast<std::size_t>(b)] = static_cast<int>(k); // the last track wins
        }
    }
}

glm::vec3 ClipPlayer::rootOffset(ClipState& s, double t) const {
    const AnimationClip* c = s.clip;
    if (!c) {
        return glm::vec3(0);
    }
    // The root track is looked up once; a clip whose tracks changed since is looked up again.
    const std::size_t n = c->tracks.size();
    if (s.rootTrackCount != n ||
        (s.rootTrack >= 0 && c->tracks[static_cast<std::size_t>(s.rootTrack)].bone != c->rootBone)) {
        const BoneTrack* root = c->findTrack(c->rootBone);
        // An index is kept rather than the pointer, because the track list may move in memory when
        // it grows.
        s.rootTrack = root ? static_cast<int>(root - c->tracks.data()) : -1;
        s.rootTrackCount = n;
    }
    return s.rootTrack >= 0
               ? AnimationClip::sample(c->tracks[static_cast<std::size_t>(s.rootTrack)].positions,
                                       static_cast<float>(t))
               : glm::vec3(0);
}

void ClipPlayer::setSkeleton(const Skeleton* skeleton) {
    settleFollowers();
    skeleton_ = skeleton;
    boneModel_ = skeleton ? skeleton->restModelMatrices() : std::vector<glm::mat4>{};
    const std::size_t n = skeleton ? skeleton->bones().size() : 0;
    localRot_.assign(n, glm::quat(1, 0, 0, 0));
    localOffset_.assign(n, glm::vec3(0));
    // Stamping the bones as current makes them count as posed, so the rest matrices set above
    // stand until the next pose is due.
    boneStamp_.assign(n, poseStamp_);
    poseDue_ = false;
    rootBoneIndex_ = skeleton ? skeleton->find("root") : -1;
    haveSnapshot_ = false;
    // The track tables hold bone indices of the old skeleton.
    for (ClipState& s : clips_) {
        bind(s);
    }
}

void ClipPlayer::setApplyRootMotion(bool apply) {
    // poseBone reads this flag, so a pose that is still pending is finished under the old setting.
    settlePose();
    applyRootMotion_ = apply;
}

int ClipPlayer::boneIndex(std::string_view bone) const {
    if (!skeleton_) {
        return -1;
    }
    const auto& bones = skeleton_->bones();
    for (std::size_t i = 0; i < bones.size(); ++i) {
        if (bones[i].name == bone) {
            return static_cast<int>(i);
        }
    }
    return -1;
}

// Settles every bone. The reference is to the player's own storage, so its contents change with
// later poses.
const std::vector<glm::mat4>& ClipPlayer::boneModelMatrices() const {
    settlePose();
    return boneModel_;
}

// Works out just this bone and its ancestors when a pose is pending. The index is not checked
// here; the world versions check it before calling.
const glm::mat4& ClipPlayer::boneModelMatrix(int index) const {
    const auto b = static_cast<std::size_t>(index);
    if (poseDue_) {
        poseBone(b);
    }
    return boneModel_[b];
}

// For an unknown bone the object's own matrix is returned, so whatever is placed by it lands on
// the object.
glm::mat4 ClipPlayer::boneWorldMatrix(std::string_view bone) const {
    const int i = boneIndex(bone);
    if (i < 0) {
        Log::error("no bone named " + std::string(bone));
        return gameObject().worldMatrix();
    }
    return boneWorldMatrix(i);
}

glm::vec3 ClipPlayer::boneWorldPosition(std::string_view bone) const {
    return glm::vec3(boneWorldMatrix(bone)[3]);
}

glm::mat4 ClipPlayer::boneWorldMatrix(int index) const {
    if (index < 0 || static_cast<std::size_t>(index) >= boneModel_.size()) {
        Log::error("no bone number " + std::to_string(index));
        return gameObject().worldMatrix();
    }
    return gameObject().worldMatrix() * boneModelMatrix(index);
}

glm::vec3 ClipPlayer::boneWorldPosition(int index) const {
    if (index < 0 || static_cast<std::size_t>(index) >= boneModel_.size()) {
        return glm::vec3(boneWorldMatrix(index)[3]); // logs the bad index
    }
    // Only the last column of the world matrix times the bone's, summed in the order a whole
    // matrix product sums it, so the position is the same to the bit.
    const glm::mat4 w = gameObject().worldMatrix();
    const glm::vec4& t = boneModelMatrix(index)[3];
    return glm::vec3(w[0] * t[0] + w[1] * t[1] + w[2] * t[2] + w[3] * t[3]);
}

glm::vec3 ClipPlayer::rootMotionDeltaWorld() const {
    // The 3x3 part leaves out the translation, since a movement is turned and scaled but not
    // shifted by the object's place.
    return glm::mat3(gameObject().worldMatrix()) * rootDelta_;
}

// Registers the follower without moving it; that starts with the next placeFollowers. Only a
// pointer is kept, so the object must stay alive while it is listed.
void ClipPlayer::addFollower(GameObject& follower, int bone) {
    if (bone < 0 || static_cast<std::size_t>(bone) >= boneModel_.size()) {
        Log::error("no bone number " + std::to_string(bone) + " for " + follower.name());
        return;
    }
    followers_.push_back({&follower, bone});
}

void ClipPlayer::placeFollowers() {
    if (followers_.empty()) {
        return;
    }
    // The owner's matrix is copied now, so moving the owner later doesn't change where these
    // followers end up.
    followerWorld_ = gameObject().worldMatrix();
    haveFollowerInverse_ = false;
    for (const Follower& f : followers_) {
        // One taken off the owner (given to another parent) keeps its own place.
        if (f.object->parent() == &gameObject()) {
            f.object->setPositionSource(this);
        }
    }
    followersWaiting_ = true;
}

void ClipPlayer::placeNow(GameObject& follower) {
    for (const Follower& f : followers_) {
        // The bone was checked when the follower was added, but a skeleton set since then may have
        // fewer bones.
        if (f.object != &follower || static_cast<std::size_t>(f.bone) >= boneModel_.size()) {
            continue;
        }
        // The bone's world position summed as boneWorldPosition sums it, and made local again
        // through the inverse the owner's worldToLocalMatrix would give: the same bits as
        // setting the world position when the followers were placed.
        const glm::mat4& w = followerWorld_;
        const glm::vec4& t = boneModelMatrix(f.bone)[3];
        const glm::vec3 world(w[0] * t[0] + w[1] * t[1] + w[2] * t[2] + w[3] * t[3]);
        // Inverted at most once per placement, and not at all if no follower is asked for.
        if (!haveFollowerInverse_) {
            followerInverse_ = glm::inverse(followerWorld_);
            haveFollowerInverse_ = true;
        }
        follower.setLocalPosition(glm::vec3(followerInverse_ * glm::vec4(world, 1)));
        return;
    }
}

void ClipPlayer::settleFollowers() {
    if (!followersWaiting_) {
        return;
    }
    followersWaiting_ = false;
    for (const Follower& f : followers_) {
        // A follower that no longer has this player as its position source is left where it is.
        if (f.object->positionSource() == this) {
            placeNow(*f.object);
        }
    }
}

// Settling first makes the local arrays hold the pose as it is now. Without a skeleton they are
// empty and no snapshot counts as taken.
void ClipPlayer::takeSnapshot() {
    settlePose();
    snapRot_ = localRot_;
    snapOffset_ = localOffset_;
    haveSnapshot_ = !localRot_.empty();
}

// Moves one clip by dt: the fade first, then the time. Event names go to fired and the root's
// movement to rootDelta. It must leave playing_ alone, since advance is looping over it, so a clip
// that ends is only marked.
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
            s.playing = false; // leaves the playing list at the end of the step
            s.fadeRate = 0;
            rewind(s);
            return;
        }
    }
    const double move = static_cast<double>(s.speed) * dt;
    // Speed or dt is zero. The fade has still been applied, and freshStart stays set, so an event
    // at the start waits for the first real movement.
    if (move == 0) {
        return;
    }
    // A clip on its way out fires no events, so during a cross-fade they come from the target
    // alone.
    const bool fires = s.fadeRate >= 0 && s.clip != nullptr;
    const double len = s.length;
    auto offset = [&](double t) { return rootOffset(s, t); };
    // Forward span (a, b], plus a itself on a fresh start.
    auto fireForward = [&](double a, double b, bool withA) {
        if (!fires) {
            return;
        }
        // The event at a is left out because the step that ended there has fired it already.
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
                // With length 2, a move of 9 becomes 1 + 2 = 3. It ends at the same time and still
                // passes every event at least once, but the dropped laps add neither events nor
                // root motion.
                remaining = std::fmod(remaining, len) + len;
            }
            while (true) {
                // Length 2, time 1.5 and a move of 1 give end 2.5: the first pass covers 1.5 to 2,
                // the second 0 to 0.5. Summing the root offset per pass keeps the jump back to the
                // start out of rootDelta.
                const double end = a + remaining;
                // Landing exactly on the end goes round once more with nothing left, so the clip
                // rests at 0 with the event there already fired.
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
                // playing stays set for now, so that advance can include this last frame in the
                // pose before it stops the clip.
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
                // The mirror of the forward loop: length 2, time 0.5 and a move of -1 give end
                // -0.5, so one pass covers 0.5 down to 0 and the next 2 down to 1.5.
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

void ClipPlayer::poseDue() {
    if (!skeleton_) {
        return;
    }
    // Raising the stamp makes all bones stale at once without touching them; each catches up when
    // poseBone reaches it.
    ++poseStamp_;
    poseDue_ = true;
    weightsKnown_ = false;
}

void ClipPlayer::settlePose() const {
    if (!poseDue_) {
        return;
    }
    for (std::size_t b = 0; b < boneStamp_.size(); ++b) {
        poseBone(b);
    }
    poseDue_ = false;
}

// Brings one bone up to the current stamp: blends the weighted clips, fills the rest from the
// snapshot, then builds its matrix on its parent's. Bones already on the stamp return at once, so
// shared ancestors are worked out once per pose.
void ClipPlayer::poseBone(std::size_t b) const {
    if (boneStamp_[b] == poseStamp_) {
        return;
    }
    // The first bone asked for in a pose collects the clips and weights, and the other bones reuse
    // them.
    if (!weightsKnown_) {
        poseClips_.clear();
        poseTotal_ = 0;
        for (int i : playing_) {
            const ClipState& s = clips_[static_cast<std::size_t>(i)];
            if ((s.playing || s.finished) && s.weight > 0 && s.clip) {
                poseClips_.emplace_back(i, s.weight);
                poseTotal_ += s.weight;
            }
        }
        weightsKnown_ = true;
        if (poseTotal_ <= 0) {
            // Nothing with weight: the last pose stays.
            std::fill(boneStamp_.begin(), boneStamp_.end(), poseStamp_);
            poseDue_ = false;
            return;
        }
    }
    const Bone& bone = skeleton_->bones()[b];
    // The parent's matrix must be current before it is used below; the recursion stops at a bone
    // without a parent.
    if (bone.parent >= 0) {
        poseBone(static_cast<std::size_t>(bone.parent));
    }
    glm::vec4 accRot(0);
    glm::vec3 accOff(0);
    float total = 0;
    auto accumulate = [&](const glm::quat& r, const glm::vec3& o, float w) {
        glm::vec4 q(r.x, r.y, r.z, r.w);
        // q and -q are the same rotation, but summed as they are they would cancel out. Flipping
        // the sign keeps each one on the side of the sum so far.
        if (glm::dot(q, accRot) < 0) {
            q = -q;
        }
        accRot += w * q;
        accOff += w * o;
        total += w;
    };
    for (const auto& [i, w] : poseClips_) {
        const ClipState& s = clips_[static_cast<std::size_t>(i)];
        // The tables were filled at bind time, so both indices are checked against the present
        // sizes.
        const int k = s.trackOfBone.size() > b ? s.trackOfBone[b] : -1;
        if (k >= 0 && static_cast<std::size_t>(k) < s.clip->tracks.size()) {
            const BoneTrack& track = s.clip->tracks[static_cast<std::size_t>(k)];
            const float t = static_cast<float>(s.time);
            accumulate(AnimationClip::sample(track.rotations, t), AnimationClip::sample(track.positions, t),
                       w);
        } else {
            // A clip without a track for this bone still counts with its full weight as the rest
            // pose. Skipping it would let the other clips take over its share.
            accumulate(glm::quat(1, 0, 0, 0), glm::vec3(0), w);
        }
    }
    // With one clip fading in at 0.3 and nothing else playing, the snapshot gets 0.7. When one
    // clip falls to 0.7 as another rises to 0.3, the sum is 1 and the snapshot adds nothing.
    if (total < 1 && haveSnapshot_ && snapRot_.size() == boneStamp_.size()) {
        accumulate(snapRot_[b], snapOffset_[b], 1 - total);
    }
    // A weighted sum of unit quaternions is generally not of unit length, so it is normalised; a
    // sum of zero length falls back to no rotation.
    const float len = glm::length(accRot);
    localRot_[b] = len > 0 ? glm::quat(accRot.w / len, accRot.x / len, accRot.y / len, accRot.z / len)
                           : glm::quat(1, 0, 0, 0);
    // Weights can add up to more than 1, as when a clip at 1 and one at 0.5 overlap, so the offset
    // is averaged. The total is above zero because only clips with weight were collected.
    localOffset_[b] = accOff / total;
    // The root's travel is reported through rootDelta_ instead; leaving it in the pose as well
    // would move the figure twice. Its rotation stays in the pose.
    if (applyRootMotion_ && static_cast<int>(b) == rootBoneIndex_) {
        localOffset_[b] = glm::vec3(0);
    }
    const glm::mat4 local =
        rigidMatrix(bone.restPosition + localOffset_[b], bone.restRotation * localRot_[b]);
    boneModel_[b] =
        bone.parent >= 0 ? rigidProduct(boneModel_[static_cast<std::size_t>(bone.parent)], local) : local;
    boneStamp_[b] = poseStamp_;
}

void ClipPlayer::advance(float dt) {
    // Event handlers may read the followers where they were placed; without events they are
    // placed again before anything reads them.
    if (followersWaiting_ && std::any_of(playing_.begin(), playing_.end(), [&](int i) {
            const ClipState& s = clips_[static_cast<std::size_t>(i)];
            return s.clip && !s.clip->events.empty() && s.fadeRate >= 0;
        })) {
        settleFollowers();
    }
    followersWaiting_ = false;
    // A pending pose is replaced by this step's unless nothing may hold weight after it.
    if (poseDue_) {
        // A clip fading out may reach 0 in this step and a tiny weight may be snapped to 0, so
        // neither guarantees a new pose. A negative dt could shrink a rising weight in the same
        // way.
        const bool replaced = dt >= 0 && std::any_of(playing_.begin(), playing_.end(), [&](int i) {
                                  const ClipState& s = clips_[static_cast<std::size_t>(i)];
                                  return s.clip && s.fadeRate >= 0 && s.weight >= 1e-4f;
                              });
        if (!replaced) {
            settlePose();
        }
    }
    std::vector<std::string> fired;
    bool finished = false;
    for (int i : playing_) {
        ClipState& s = clips_[static_cast<std::size_t>(i)];
        stepClip(s, dt, fired);
        finished = finished || s.finished;
    }
    glm::vec3 delta(0);
    float total = 0;
    for (int i : playing_) {
        const ClipState& s = clips_[static_cast<std::size_t>(i)];
        if ((s.playing || s.finished) && s.weight > 0) {
            delta += s.weight * s.rootDelta;
            total += s.weight;
        }
    }
    // A weighted mean: 0.4 at weight 0.75 and 0 at weight 0.25 give 0.3. Dividing by the total
    // means that a single clip at weight 0.1 still moves the root by its full amount.
    rootDelta_ = total > 0 ? delta / total : glm::vec3(0);
    const bool posed = std::any_of(playing_.begin(), playing_.end(), [&](int i) {
        const ClipState& s = clips_[static_cast<std::size_t>(i)];
        return s.playing || s.finished;
    });
    if (posed) {
        poseDue();
        // The finished clips lose their weight just below and the drive bone's matrix is read
        // after that, so neither can wait for a later request.
        if (finished || !driveBone_.empty()) {
            settlePose(); // the clips that end now still count in this pose
        }
    }
    for (int i : playing_) {
        ClipState& s = clips_[static_cast<std::size_t>(i)];
        if (s.finished) {
            // A clip that ends by itself stops; its last pose stays on screen.
            s.finished = false;
            s.playing = false;
            s.weight = 0;
            s.fadeRate = 0;
            rewind(s);
        }
    }
    // Ended clips leave the list here, after the last loop that needs them. remove_if keeps the
    // order, so the indices stay sorted.
    playing_.erase(std::remove_if(playing_.begin(), playing_.end(),
                                  [&](int i) { return !clips_[static_cast<std::size_t>(i)].playing; }),
                   playing_.end());
    // The object takes over the drive bone's place in the model as its own local position and
    // rotation, in each step that produced a pose.
    if (posed && !driveBone_.empty()) {
        const int i = boneIndex(driveBone_);
        if (i >= 0) {
            const glm::mat4& m = boneModel_[static_cast<std::size_t>(i)];
            gameObject().setLocalPosition(glm::vec3(m[3]));
            gameObject().setLocalRotation(glm::quat_cast(glm::mat3(m)));
        }
    }
    // Handlers run last and from a local list, so one that plays or stops clips can't disturb the
    // loops over playing_ above.
    if (onEvent_) {
        for (const std::string& e : fired) {
            onEvent_(e);
        }
    }
}

} // namespace fb::engine
