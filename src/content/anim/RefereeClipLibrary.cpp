/*
 * Builds the referee's clips by posing the skeleton at chosen times and handing each pose to a
 * clip builder as a key. The one-shot clips walk small tables of times and weights, while the
 * looping ones sample a pose function over a phase from 0 to 1. One more clip is taken from the
 * players' library by name. The whole set is made once, on first request, and shared from then on.
 */
#include "content/anim/RefereeClipLibrary.h"

#include "content/anim/ClipBuilder.h"
#include "content/anim/ClipPoses.h"
#include "content/anim/HumanSkeleton.h"
#include "content/anim/PlayerClipLibrary.h"
#include "engine/core/MathConstants.h"

#include <cmath>

namespace fb::content {
namespace {

using Mode = BallAt::Mode;
using poses::armL;
using poses::armR;
using poses::crouch;
using poses::legs;
using poses::stand;

using engine::kPi;

ClipBuilder builder(const char* name, float length, bool loop) {
    return ClipBuilder(name, length, loop, humanSkeleton());
}

constexpr float kTossRelease = 0.45f;

engine::AnimationClip toss() {
    ClipBuilder b = builder("jumpball", 1.6f, false);
    struct K {
        float t, bend, up;
    };
    // Holding the ball low in both hands, a quick dip, then the right arm lifts it straight up.
    // The ball leaves the hand 0.45 s after the countdown: a centre who jumps as soon as he sees
    // "go" has his hand up as the ball comes down, and the computer's, who jumps at 0.45 s, is
    // late for it.
    const K ks[] = {{0, 12, 0},        {0.01f, 12, 0},  {0.25f, 28, 0}, {kTossRelease, 0, 1},
                    {0.65f, 0, 1.05f}, {1.0f, 5, 0.3f}, {1.6f, 0, 0}};
    for (const K& k : ks) {
        Pose p = stand();
        crouch(p, k.bend);
        // Lift beyond 1 adds only a little shoulder travel: at 1 the angles are -160 and -2, at
        // 1.05 they are -160.5 and -2, a slight follow-through with the elbow held.
        armR(p, -50 - 110 * std::min(k.up, 1.0f) - 10 * std::max(0.0f, k.up - 1), 5,
             -60 + 58 * std::min(k.up, 1.0f));
        armL(p, -50 + 40 * std::min(k.up, 1.0f), 5, -60 + 40 * std::min(k.up, 1.0f));
        // The release key itself still places the ball, in the right hand since the lift is 1
        // there; later keys leave it out. The event below uses the same constant, so both move
        // together.
        if (k.t <= kTossRelease) {
            p.ballIn(k.up > 0.5f ? Mode::RightHand : Mode::BothHands, glm::vec3(0, 0.1f * k.up, 0.08f));
        }
        b.key(k.t, p);
    }
    b.event(kTossRelease, "getBallOutHand");
    return b.build();
}

engine::AnimationClip handOver() {
    ClipBuilder b = builder("pass", 0.9f, false);
    const float ts[] = {0, 0.25f, 0.4f, 0.55f, 0.9f};
    // The negative weight draws the arms back before the push: the elbow goes from -100 to -119,
    // then to -5 at 0.4 s.
    const float out[] = {0, -0.2f, 1, 1, 0};
    for (int i = 0; i < 5; ++i) {
        Pose p = stand();
        armR(p, -60 - 25 * out[i], -10, -100 + 95 * out[i]);
        armL(p, -60 - 25 * out[i], -10, -100 + 95 * out[i]);
        if (ts[i] <= 0.4f) {
            p.ballIn(Mode::BothHands, glm::vec3(0, 0, 0.1f));
        }
        b.key(ts[i], p);
    }
    b.event(0.4f, "getBallOutHand");
    return b.build();
}

engine::AnimationClip whistle() {
    ClipBuilder b = builder("whistle", 1.2f, false);
    const float ts[] = {0, 0.2f, 0.9f, 1.2f};
    const float k[] = {0, 1, 1, 0};
    for (int i = 0; i < 4; ++i) {
        Pose p = stand();
        armR(p, -60 * k[i], 20 * k[i], -140 * k[i]); // whistle to the mouth
        armL(p, -90 * k[i], 70 * k[i], -5);          // pointing out
        p.set("head", 0, 20 * k[i]);
        b.key(ts[i], p);
    }
    return b.build();
}

// No key is placed at the full length (the run's last of eight falls at 0.6125 s), so `at` must
// give the same pose at phase 1 as at 0.
engine::AnimationClip cycle(const char* name, float length, int keys, Pose (*at)(float)) {
    ClipBuilder b = builder(name, length, true);
    for (int i = 0; i < keys; ++i) {
        const float ph = static_cast<float>(i) / static_cast<float>(keys);
        b.key(ph * length, at(ph));
    }
    return b.build();
}

Pose runAt(float ph) {
    const float s = std::sin(2 * kPi * ph);
    Pose p = stand();
    legs(p, -32 * s, 30 + 40 * std::max(0.0f, -s), 32 * s, 30 + 40 * std::max(0.0f, s));
    armR(p, 35 * s, 10, -80);
    armL(p, -35 * s, 10, -80);
    p.set("spine", 8);
    // Two rises per cycle, one for each step: lowest at -0.05 when the legs are furthest apart,
    // highest at -0.02 as they pass.
    p.hips.y = -0.05f + 0.03f * std::abs(std::cos(2 * kPi * ph));
    return p;
}

Pose idleAt(float ph) {
    Pose p = stand();
    armR(p, 20, 10, -30); // hands behind the back
    armL(p, 20, 10, -30);
    // Sampled at four keys, this gives 0, 15, 0 and -15, so both extremes are hit.
    p.set("head", 0, 15 * std::sin(2 * kPi * ph));
    return p;
}

engine::ClipLibrary build() {
    engine::ClipLibrary lib;
    lib.add(toss());
    lib.add(handOver());
    lib.add(whistle());
    lib.add(cycle("run", 0.7f, 8, runAt));
    lib.add(cycle("idle", 2.0f, 4, idleAt));
    // Without a clip of this name the library is still built, just lacking it.
    if (const engine::AnimationClip* carry = playerClipLibrary().find("dribble_run")) {
        lib.add(*carry);
    }
    return lib;
}

} // namespace

const engine::ClipLibrary& refereeClipLibrary() {
    static const engine::ClipLibrary lib = build();
    return lib;
}

} // namespace fb::content
