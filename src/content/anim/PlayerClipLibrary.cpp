/*
 * Generates the humanoid's movement, dribble, shot and ball-handling clips from formulas and small
 * key tables. The helpers at the top each cover one family: cycle() samples a periodic pose,
 * dribbleMove() bounces the ball twice, jumpKeys() lays out a jump and travelClip() carries the
 * body to the rim. The add functions call them with numbers and with small functions that pose the
 * arms and legs. Pose setters overwrite a bone's earlier angles, so the order of calls inside a
 * pose matters: stand() first, then crouch() or a run, then the details.
 */
#include "content/anim/PlayerClipLibrary.h"

#include "content/anim/ClipBuilder.h"
#include "content/anim/ClipPoses.h"
#include "content/anim/HumanSkeleton.h"
#include "engine/core/MathConstants.h"

#include <cmath>
#include <functional>

namespace fb::content {
namespace {

using Mode = BallAt::Mode;
using poses::armL;
using poses::armR;
using poses::crouch;
using poses::legs;
using poses::stand;

using engine::kPi;
// Event names placed in the clips: the first marks the instant of a shot or pass release, the
// second the ball's contact with the floor. Their times are written by hand next to the keys, so
// moving one means moving the other.
const char* kRelease = "getBallOutHand";
const char* kBounce = "playDribbleSound";

// The builder keeps a reference to its skeleton, which is fine here because the shared one lives
// as long as the program.
ClipBuilder builder(const char* name, float length, bool loop) {
    return ClipBuilder(name, length, loop, humanSkeleton());
}

// Keys of a looping cycle sampled from a pose function of the phase 0..1.
engine::AnimationClip cycle(const char* name, float length, int keys, const std::function<Pose(float)>& at,
                            std::vector<std::pair<float, const char*>> events = {}) {
    // Phase 1 is never sampled, since build() closes the loop with a copy of the first key. With 8
    // keys over 0.7 s they fall at 0, 0.0875 and so on up to 0.6125, and the copy goes at 0.7. The
    // pose function must therefore be periodic, or the last stretch jumps.
    ClipBuilder b = builder(name, length, true);
    for (int i = 0; i < keys; ++i) {
        const float phase = static_cast<float>(i) / static_cast<float>(keys);
        b.key(phase * length, at(phase));
    }
    for (auto& [t, e] : events) {
        b.event(t, e);
    }
    return b.build();
}

// At phase 0.25 the sine is 1: the right thigh is forward by `swing` with its knee at 30 degrees,
// and the left is back with its knee at 75. Half a cycle later the sides are swapped.
Pose runPose(float phase, float swing, float lean, float armSwing) {
    const float s = std::sin(2 * kPi * phase);
    Pose p = stand();
    legs(p, -swing * s, 30 + 45 * std::max(0.0f, -s), swing * s, 30 + 45 * std::max(0.0f, s));
    // The sign is opposite to the thigh on the same side, so the right arm goes back as the right
    // leg goes forward.
    armR(p, armSwing * s, 10, -80);
    armL(p, -armSwing * s, 10, -80);
    // The neck takes back half of the lean, which keeps the face from pointing at the floor.
    p.set("spine", lean).set("neck", -lean * 0.5f);
    // The hips are highest, at -0.02, when the legs pass each other and lowest, at -0.06, when
    // they are furthest apart, so they bob twice in a cycle.
    p.hips.y = -0.06f + 0.04f * std::abs(std::cos(2 * kPi * phase));
    return p;
}

// Standing or running dribble: the left hand pumps, the ball goes to the floor at mid-cycle.
Pose dribblePose(Pose p, float phase, glm::vec3 spot, float handTop = -30, float handPush = -5) {
    // The cosine makes the ball slow at both ends. A quarter into the cycle `down` is 0.5 and the
    // ball is midway between 0.8 and 0.12 above the spot, at 0.46.
    const float down = 0.5f - 0.5f * std::cos(2 * kPi * phase); // 0 at the top, 1 at the floor
    // With the default values the elbow opens from -30 to -5 degrees as the ball falls. This
    // replaces whatever the left arm was doing, so callers pose the rest of the body first.
    armL(p, -25 + 10 * down, 18, handTop + (handPush - handTop) * down);
    const glm::vec3 top = spot + glm::vec3(0, 0.8f, 0);
    const glm::vec3 floor = spot + glm::vec3(0, 0.12f, 0);
    // The ball is set as a point in the owner's space, not relative to the hand, so it keeps its
    // path whatever the arm and body do.
    p.ballAt(top + (floor - top) * down);
    return p;
}

// The bounce sound at half the length matches phase 0.5, the fifth of the eight keys, where the
// ball is at the floor.
engine::AnimationClip standingDribble(const char* name, float length, float bend, glm::vec3 spot) {
    return cycle(name, length, 8,
                 [&](float ph) {
                     Pose p = stand();
                     crouch(p, bend);
                     armR(p, -30, 25, -40);
                     return dribblePose(p, ph, spot);
                 },
                 {{length * 0.5f, kBounce}});
}

// A two-bounce dribble move: the ball visits `first` then `second` (model points on the floor).
engine::AnimationClip dribbleMove(const char* name, float length, bool loop, glm::vec3 first,
                                  glm::vec3 second, const std::function<void(Pose&, float)>& body,
                                  float yawTurn = 0) {
    // Thirteen keys at steps of a twelfth put both floor contacts exactly on keys: the fourth at a
    // quarter of the length and the tenth at three quarters, the same times as the two sound
    // events.
    ClipBuilder b = builder(name, length, loop);
    const int n = 12;
    for (int i = 0; i <= n; ++i) {
        // A loop leaves out its last key because build() adds the closing one as a copy of the
        // first.
        if (loop && i == n) {
            break;
        }
        const float u = static_cast<float>(i) / n;
        Pose p = stand();
        body(p, u);
        // Each half of the clip is a full dribble from top to floor to top. At u = 0.5 the second
        // one starts at its top, so the ball changes spots up at hand height and not on the floor.
        const float half = u < 0.5f ? u * 2 : (u - 0.5f) * 2;
        p = dribblePose(p, half, u < 0.5f ? first : second);
        // Set after `body`, which may replace the whole pose and would clear the turn.
        p.rootYaw = yawTurn * u;
        b.key(u * length, p);
    }
    b.event(length * 0.25f, kBounce).event(length * 0.75f, kBounce);
    return b.build();
}

// A jump: dip, take off, rise to `height` at `apex`, land. `arms` poses the upper body by the
// fraction of the jump (0 before take-off, 1 at the apex, back to 0 on landing).
void jumpKeys(ClipBuilder& b, float length, float apex, float height,
              const std::function<void(Pose&, float, float)>& arms) {
    // Take-off and landing follow from the apex. An apex at 0.6 s gives take-off at 0.33 s and
    // landing at 0.897 s; the fall is a tenth longer than the rise. The landing has to fit inside
    // `length`, because key() clamps later times to the end of the clip.
    const float takeoff = apex * 0.55f;
    const float land = apex + (apex - takeoff) * 1.1f;
    struct K {
        float t, lift, bend;
    };
    // Rows are time, lift and knee bend. The 0.85 rows lie 40 percent of the way from the apex to
    // take-off and to landing, close to the 0.84 of a true parabola (1 - 0.4 squared), so linear
    // stretches between keys still read as a flight.
    const K ks[] = {{0, 0, 10},
                    {takeoff * 0.6f, 0, 35},
                    {takeoff, 0.15f * height, 5},
                    {apex - (apex - takeoff) * 0.4f, 0.85f * height, 0},
                    {apex, height, 0},
                    {apex + (land - apex) * 0.4f, 0.85f * height, 0},
                    {land, 0, 30},
                    {std::min(length, land + 0.25f), 0, 12},
                    {length, 0, 5}};
    for (const K& k : ks) {
        Pose p = stand();
        crouch(p, k.bend);
        // Added to the drop that crouch() has already put on the hips, not in place of it.
        p.hips.y += k.lift;
        // A jump of zero height would divide by zero; it counts as no reach. At take-off the value
        // is 0.15, at the apex 1.
        const float reach = height > 0 ? k.lift / height : 0;
        // Called last so that it can change what stand() and crouch() have set, the spine
        // included.
        arms(p, reach, k.t);
        b.key(k.t, p);
    }
}

Pose shootArms(Pose p, float reach, float t) {
    // Set the ball at the chest, raise it past the forehead, extend the right arm at the top.
    const float up = std::clamp(t / 0.6f, 0.0f, 1.0f);
    // Over the first 0.6 s the right shoulder goes from -60 to -170 degrees and the elbow opens
    // from -100 to -15. After that `up` stays at 1, so the arms are held high through the landing.
    armR(p, -60 - 110 * up, -8, -100 + 85 * up);
    armL(p, -60 - 90 * up, -12, -100 + 40 * up);
    // In jumpShot() the apex key at 0.6 s is the last that holds the ball in the right hand. The
    // next one, near 0.72 s, leaves it on the bone's grip place.
    if (t <= 0.62f) {
        p.ballIn(Mode::RightHand, glm::vec3(-0.05f, 0.08f * up, 0.1f - 0.04f * up));
    }
    (void)reach;
    return p;
}

// The motion is the same for each shot built here: take-off at 0.33 s, apex at 0.6 s and landing
// just before 0.9 s. Only the events differ.
engine::AnimationClip jumpShot(const char* name, std::vector<std::pair<float, const char*>> events) {
    ClipBuilder b = builder(name, 1.3f, false);
    jumpKeys(b, 1.3f, 0.6f, 0.35f, [](Pose& p, float reach, float t) { p = shootArms(p, reach, t); });
    for (auto& [t, e] : events) {
        b.event(t, e);
    }
    return b.build();
}

// Lay-ups and dunks travel: the root moves forward so the ball meets the rim from `distance`.
struct Travel {
    const char* name;
    float length;
    // Also the unit of the key table in travelClip(), whose times are multiples of it.
    float release;    // seconds
    float distance;   // floor distance to the rim centre at the start (root of the target d²)
    float lift;       // jump height
    float rimGap;     // where the ball is at release: metres in front of the rim centre
    float ballHeight; // ball height at release
    std::function<void(Pose&, float)> style; // arms and legs by time fraction of the release
    // Empty means no turn. The last value is held from the release to the end of the clip.
    std::vector<float> yaw;                  // root yaw keys (degrees) spread over 0..release
    float sway = 0;                          // side step (euro-step) amplitude
};

// Fits a run-up and jump to the rim. It poses the release once with the root at the origin, reads
// where the ball ends up, and then scales the forward travel and the lift so that the release key
// puts the ball at the wanted spot. Changing a style's arms therefore doesn't make the ball miss
// that spot.
engine::AnimationClip travelClip(const Travel& tr) {
    ClipBuilder b = builder(tr.name, tr.length, false);
    auto poseAt = [&](float u, float lift, float bend) {
        Pose p = stand();
        crouch(p, bend);
        p.hips.y += lift;
        // After the release the arms come back down through the gather.
        tr.style(p, u <= 1 ? u : std::max(0.0f, 1 - (u - 1) * 2.2f));
        if (!tr.yaw.empty()) {
            // The yaw values are evenly spaced up to the release. For {0, -45, -90, -90} at half
            // the time f is 1.5, which gives -67.5 degrees. At the release f reaches the last
            // index, and the size check keeps the next value from being read past the end.
            const float f = std::clamp(u, 0.0f, 1.0f) * static_cast<float>(tr.yaw.size() - 1);
            const std::size_t i = static_cast<std::size_t>(f);
            const float w = f - static_cast<float>(i);
            p.rootYaw = i + 1 < tr.yaw.size() ? tr.yaw[i] + (tr.yaw[i + 1] - tr.yaw[i]) * w : tr.yaw.back();
        }
        return p;
    };
    // Fit the root and the lift at release: the ball over the rim gap at the wanted height.
    Pose top = poseAt(1, 0, 0);
    // The turn at the release is already in this pose, so a finish with the back to the rim is
    // measured as it will look.
    const glm::vec3 ball = b.ballPosition(top);
    // The rim stands `distance` ahead of the start. For a distance of 4.9 and a gap of 1.5 the
    // ball has to be at 3.4, and the root covers what the arms don't. The root's offset isn't
    // turned by its yaw, so the path stays straight during a spin.
    const float travel = tr.distance - tr.rimGap - ball.z;
    const float side = -ball.x; // a one-handed finish lines the ball hand up with the rim
    const float lift = tr.ballHeight - ball.y;
    struct K {
        float u, along, lift, bend;
    };
    // Rows are time in releases, share of the travel, share of the lift and knee bend. The row {1,
    // 1, 1, 0} must keep these values, because it repeats the pose that was measured above. The
    // later rows let the body drift 8 percent further while it lands.
    const K ks[] = {{0, 0, 0, 15},          {0.25f, 0.3f, 0, 25},    {0.5f, 0.55f, 0, 35},
                    {0.65f, 0.7f, 0.3f, 5}, {0.85f, 0.9f, 0.85f, 0}, {1, 1, 1, 0},
                    {1.2f, 1.05f, 0.8f, 0}, {1.45f, 1.08f, 0, 30}};
    for (const K& k : ks) {
        const float t = k.u * tr.release;
        // key() would clamp a later row to the clip's end, where it would share its time with the
        // closing pose.
        if (t > tr.length) {
            break;
        }
        Pose p = poseAt(k.u, lift * k.lift, k.bend);
        p.root.z = travel * k.along;
        // The sway is a full sine up to the release: with 0.35 it is 0.35 toward +x at a quarter,
        // zero at half, about 0.28 toward -x at 0.65, and back to zero at the release, so it
        // doesn't disturb the fit.
        p.root.x = side * std::min(k.along, 1.0f) + tr.sway * std::sin(kPi * 2 * std::min(k.u, 1.0f));
        b.key(t, p);
    }
    // The closing pose repeats the landing row's root place and the last yaw. Without them the
    // body would slide or turn back while it straightens up.
    Pose end = poseAt(2, 0, 8);
    end.root.z = travel * 1.08f;
    end.root.x = side;
    end.rootYaw = tr.yaw.empty() ? 0 : tr.yaw.back();
    b.key(tr.length, end);
    b.event(tr.release, kRelease);
    return b.build();
}

// Arms for a one-handed finish with the right hand, the ball in it from the gather on.
void oneHand(Pose& p, float u, float shoulderX = -165, float out = 5) {
    // Nothing moves during the first 40 percent; then the arm goes up in step with the time left
    // and is fully raised at the release. At u = 0.7 the value is 0.5, which puts the default
    // shoulder at -107.5 degrees.
    const float up = std::clamp((u - 0.4f) / 0.6f, 0.0f, 1.0f);
    armR(p, -50 + (shoulderX + 50) * up, out, -90 + 80 * up);
    armL(p, -50 + 10 * up, 20 * up, -90 + 40 * up);
    if (u <= 1.0f) {
        // The ball sits midway between the hands during the gather and passes to the right hand at
        // 0.4, which falls between the travel keys at 0.25 and 0.5.
        p.ballIn(u < 0.4f ? Mode::BothHands : Mode::RightHand, glm::vec3(0, 0.1f * up, 0.08f));
    }
}

// Same timing as oneHand(), with both shoulders rising from -50 to -170 degrees and the ball
// midway between the hands throughout.
void twoHands(Pose& p, float u) {
    const float up = std::clamp((u - 0.4f) / 0.6f, 0.0f, 1.0f);
    armR(p, -50 - 120 * up, -10, -90 + 80 * up);
    armL(p, -50 - 120 * up, -10, -90 + 80 * up);
    if (u <= 1.0f) {
        p.ballIn(Mode::BothHands, glm::vec3(0, 0.08f, 0.08f));
    }
}

void addMoves(engine::ClipLibrary& lib) {
    // Standing and moving.
    lib.add(cycle("idle", 2.0f, 4, [](float ph) {
        Pose p = stand();
        // Four keys fall on the sine's zeros and peaks, so the lean goes through 2, 4, 2 and 0
        // degrees.
        p.set("spine", 2 + 2 * std::sin(2 * kPi * ph)).set("head", 0, 8 * std::sin(2 * kPi * ph));
        return p;
    }));
    lib.add(cycle("idle_hand", 2.0f, 4, [](float ph) {
        Pose p = stand();
        armR(p, 25, 12, -35);
        armL(p, 25, 12, -35);
        p.set("head", 0, 10 * std::sin(2 * kPi * ph));
        return p;
    }));
    lib.add(cycle("idle_freethrow", 2.0f, 4, [](float ph) {
        Pose p = stand();
        crouch(p, 25);
        // Replaces the 8.75 degrees of lean that crouch(25) has set.
        p.set("spine", 30 + 3 * std::sin(2 * kPi * ph));
        armR(p, -45, 5, -5);
        armL(p, -45, 5, -5);
        return p;
    }));
    lib.add(cycle("walk", 1.0f, 8, [](float ph) {
        // A short stride taken from the run, then raised by 0.04 so the hips move between -0.02
        // and 0.02. The arms are set again because the run's elbows are bent at -80.
        Pose p = runPose(ph, 22, 3, 18);
        p.hips.y += 0.04f;
        armR(p, 18 * std::sin(2 * kPi * ph), 6, -15);
        armL(p, -18 * std::sin(2 * kPi * ph), 6, -15);
        return p;
    }));
    // Both runs are on the spot: the root offset stays at zero, so the clips carry no travel of
    // their own.
    lib.add(cycle("run", 0.7f, 8, [](float ph) { return runPose(ph, 38, 12, 40); }));
    lib.add(cycle("run_fast", 0.6f, 8, [](float ph) { return runPose(ph, 48, 18, 50); }));
    {
        // Jogging in with fist pumps to the crowd.
        ClipBuilder b = builder("run_opening", 6.0f, false);
        // 49 keys, 0.125 s apart, cover the 6 s. A stride takes 0.75 s, so there are six keys to a
        // stride and the clip ends on a whole one, the eighth.
        for (int i = 0; i <= 48; ++i) {
            const float t = static_cast<float>(i) * 0.125f;
            Pose p = runPose(std::fmod(t / 0.75f, 1.0f), 28, 8, 30);
            // Zero during the first of each two seconds, then one arch over the second: the fist
            // is highest at 1.5, 3.5 and 5.5 s.
            const float pump = std::sin(kPi * std::clamp((std::fmod(t, 2.0f) - 1.0f), 0.0f, 1.0f));
            // When there is no pump the arm keeps its swing from the run.
            if (pump > 0) {
                armR(p, -60 - 110 * pump, 15, -60 + 30 * pump);
            }
            b.key(t, p);
        }
        lib.add(b.build());
    }
    lib.add(cycle("defense", 1.0f, 4, [](float ph) {
        Pose p = stand();
        crouch(p, 38);
        // Set after crouch(), whose own lean would otherwise replace it; the neck turns the face
        // back up.
        p.set("spine", 20).set("neck", -15);
        armR(p, -20, 70, -30);
        armL(p, -20, 70, -30);
        p.hips.x = 0.05f * std::sin(2 * kPi * ph);
        return p;
    }));
    lib.add(cycle("defense2", 1.2f, 4, [](float ph) {
        Pose p = stand();
        crouch(p, 32);
        p.set("spine", 18).set("neck", -12);
        armR(p, -160, 15, -20);
        armL(p, -15, 65, -25);
        p.hips.x = 0.06f * std::sin(2 * kPi * ph);
        return p;
    }));
    {
        ClipBuilder b = builder("defense_back", 0.8f, false);
        // The sine is zero at both ends, so the clip starts and finishes in the same crouch.
        // Midway the body is 0.12 back, with the spine leaning 5 degrees backward.
        for (int i = 0; i <= 4; ++i) {
            const float u = static_cast<float>(i) / 4;
            Pose p = stand();
            crouch(p, 35 - 10 * std::sin(kPi * u));
            p.set("spine", 10 - 15 * std::sin(kPi * u));
            armR(p, -30, 50, -40);
            armL(p, -30, 50, -40);
            p.hips.z = -0.12f * std::sin(kPi * u);
            b.key(u * 0.8f, p);
        }
        lib.add(b.build());
    }
    {
        ClipBuilder b = builder("defense_handup", 1.2f, false);
        // Times and raise amounts are paired by index. At 0.72 s the raise is 1, which gives
        // shoulders at -175 degrees and nearly straight elbows at -5.
        const float ts[] = {0, 0.35f, 0.72f, 0.95f, 1.2f};
        const float up[] = {0, 0.7f, 1, 0.5f, 0};
        for (int i = 0; i < 5; ++i) {
            Pose p = stand();
            crouch(p, 30 - 15 * up[i]);
            armR(p, -20 - 155 * up[i], 40 - 30 * up[i], -30 + 25 * up[i]);
            armL(p, -20 - 155 * up[i], 40 - 30 * up[i], -30 + 25 * up[i]);
            b.key(ts[i], p);
        }
        lib.add(b.build());
    }
    {
        ClipBuilder b = builder("callball", 1.0f, false);
        const float ts[] = {0, 0.2f, 0.4f, 0.6f, 0.8f, 1.0f};
        for (int i = 0; i < 6; ++i) {
            Pose p = stand();
            const float wave = (i == 0 || i == 5) ? 0 : 1;
            // The four middle keys have the arm up and alternate between 35 and 10 degrees
            // outward, which makes the wave; the first and last have it hanging.
            armR(p, -170 * wave, 10 + 25 * static_cast<float>(i % 2) * wave, -30 * wave);
            b.key(ts[i], p);
        }
        lib.add(b.build());
    }
    // Falls.
    auto fall = [&](const char* name, float length, float lean) {
        ClipBuilder b = builder(name, length, false);
        struct K {
            float t, drop, spine, arms;
        };
        // The fifth row is counted back from the end, so `length` has to be above 1.2 s for it to
        // come after the row at 0.9 s. The lengths used, 1.6 and 1.4, put it at 1.3 and 1.1.
        const K ks[] = {{0, 0, 0, 0},
                        {0.25f, 0.3f, lean * 0.6f, 1},
                        {0.5f, 0.62f, lean, 1},
                        {0.9f, 0.62f, lean * 0.8f, 0.6f},
                        {length - 0.3f, 0.25f, 20, 0.3f},
                        {length, 0, 0, 0}};
        for (const K& k : ks) {
            Pose p = stand();
            crouch(p, 60 * k.drop);
            p.hips.y = -k.drop;
            p.set("spine", k.spine);
            armR(p, -60 * k.arms, 40 * k.arms, -30 * k.arms);
            armL(p, -60 * k.arms, 40 * k.arms, -30 * k.arms);
            b.key(k.t, p);
        }
        return b.build();
    };
    // The sign of the lean picks the direction: negative goes over backward, positive forward.
    lib.add(fall("tumble", 1.6f, -35));
    lib.add(fall("tumble_charging", 1.4f, 40));
}

void addDribbles(engine::ClipLibrary& lib) {
    // The spots have a negative x because dribblePose() uses the left hand. The variants differ in
    // tempo, crouch and how far out the ball bounces.
    lib.add(standingDribble("dribble_stay", 0.6f, 15, {-0.32f, 0, 0.3f}));
    lib.add(standingDribble("dribble_stay2", 0.5f, 30, {-0.35f, 0, 0.35f}));
    lib.add(standingDribble("dribble_stay3", 0.7f, 20, {-0.45f, 0, 0.2f}));
    auto low = [](float bend) {
        // `bend` is captured by value, since the returned function is used after this call has
        // ended.
        return [bend](Pose& p, float u) {
            crouch(p, bend);
            p.set("spine", 15).set("head", 0, 15 * std::sin(2 * kPi * u));
            armR(p, -30, 30, -40);
        };
    };
    // The second spot has a negative z, so that bounce is behind the body. The sounds fall at 0.3
    // and 0.9 s.
    lib.add(dribbleMove("dribble_stay_back", 1.2f, true, {-0.35f, 0, 0.3f}, {-0.1f, 0, -0.3f}, low(25)));
    lib.add(dribbleMove("dribble_stay_crossleg", 1.2f, true, {0.0f, 0, 0.1f}, {-0.35f, 0, 0.3f},
                        [](Pose& p, float u) {
                            crouch(p, 28);
                            const float s = std::sin(2 * kPi * u);
                            // Replaces the leg angles from crouch() but keeps its lowered hips.
                            // The right thigh is furthest forward, at -55 degrees, at a quarter of
                            // the clip, just when the ball bounces under the body; the left
                            // follows at three quarters.
                            legs(p, -45 * std::max(0.0f, s) - 10, 60, -45 * std::max(0.0f, -s) - 10, 60);
                            armR(p, -30, 30, -40);
                        }));
    lib.add(cycle("dribble_run", 0.5f, 8,
                  [](float ph) {
                      Pose p = runPose(ph, 34, 14, 30);
                      armR(p, 30 * std::sin(2 * kPi * ph), 10, -80);
                      // Comes after the run pose so that the left arm pumps the ball and doesn't
                      // swing.
                      return dribblePose(p, ph, {-0.28f, 0, 0.6f});
                  },
                  {{0.25f, kBounce}}));
    // Two strides per clip. It replaces the pose it is given, which is why dribbleMove() adds the
    // ball and the turn afterwards.
    auto run = [](Pose& p, float u) { p = runPose(std::fmod(u * 2, 1.0f), 28, 15, 20); };
    lib.add(dribbleMove("dribble_run_crossleg", 0.9f, false, {0.0f, 0, 0.35f}, {-0.3f, 0, 0.55f}, run));
    lib.add(dribbleMove("dribble_run_crossleg2", 0.9f, false, {0.05f, 0, 0.25f}, {-0.3f, 0, 0.5f}, low(30)));
    lib.add(dribbleMove("dribble_run_back", 1.0f, false, {-0.05f, 0, -0.35f}, {-0.3f, 0, 0.55f}, run));
    // The turn grows evenly with time: -180 degrees at half the clip and a full circle at the end,
    // so the player finishes facing the way he started.
    lib.add(dribbleMove("dribble_run_turnaround", 1.2f, false, {-0.3f, 0, 0.4f}, {-0.3f, 0, 0.5f}, low(25),
                        -360));
    lib.add(dribbleMove("dribble_run_back_crossover", 1.2f, false, {-0.05f, 0, -0.3f}, {-0.3f, 0, 0.5f},
                        low(28), -360));
    lib.add(dribbleMove("dribble_charging", 0.8f, false, {-0.35f, 0, 0.4f}, {-0.35f, 0, 0.45f},
                        [](Pose& p, float) {
                            crouch(p, 30);
                            p.set("spine", 28);
                            armR(p, -45, 35, -95); // the forearm bar into the defender
                        }));
    lib.add(dribbleMove("dribble_charging_back", 0.8f, false, {-0.35f, 0, 0.35f}, {-0.35f, 0, 0.3f},
                        [](Pose& p, float u) {
                            crouch(p, 25);
                            p.set("spine", -8 * std::sin(kPi * u));
                            // The step back is a single arch that returns to zero, so it leaves no
                            // offset at the end.
                            p.hips.z = -0.15f * std::sin(kPi * u);
                            armR(p, -40, 40, -60);
                        }));
}

void addShots(engine::ClipLibrary& lib) {
    // Against the shared jump, the first shot's end event comes just before take-off at 0.33 s and
    // the second's just before the apex at 0.6 s.
    lib.add(jumpShot("shoot_early", {{0.30f, "OnEarlyShootEnd"}, {0.60f, kRelease}}));
    lib.add(jumpShot("shoot_normal", {{0.55f, "OnNormalShootEnd"}, {0.62f, kRelease}}));
    lib.add(jumpShot("shoot_late", {{0.72f, kRelease}}));
    {
        // A hook over the defender: short hop, the right arm sweeps up from the side.
        ClipBuilder b = builder("shoot_close", 1.0f, false);
        // The hop's apex is at 0.45 s, the same instant as the release event and the end of the
        // arm's sweep. These times have to be changed together.
        jumpKeys(b, 1.0f, 0.45f, 0.25f, [](Pose& p, float, float t) {
            const float up = std::clamp(t / 0.45f, 0.0f, 1.0f);
            armR(p, -50 - 120 * up, 60 - 50 * up, -90 + 80 * up);
            armL(p, -60, 40, -60);
            // The upper body starts turned 25 degrees and squares up by the release. This also
            // clears the lean from crouch().
            p.set("spine", 0, -25 * (1 - up));
            // The apex key is the last with the ball in the hand; the next comes at about 0.54 s.
            if (t <= 0.46f) {
                p.ballIn(Mode::RightHand, glm::vec3(0, 0.1f * up, 0.05f));
            }
        });
        b.event(0.45f, kRelease);
        lib.add(b.build());
    }
    // The left finish mirrors oneHand() with the sides exchanged. The functions below hold this
    // one by reference, which works because travelClip() is done with them before addShots()
    // returns.
    const auto gather = [](Pose& p, float u, bool leftFinish) {
        if (leftFinish) {
            const float up = std::clamp((u - 0.4f) / 0.6f, 0.0f, 1.0f);
            armL(p, -50 - 115 * up, 5, -90 + 80 * up);
            armR(p, -50 + 10 * up, 20 * up, -90 + 40 * up);
            if (u <= 1.0f) {
                p.ballIn(u < 0.4f ? Mode::BothHands : Mode::LeftHand, glm::vec3(0, 0.1f * up, 0.08f));
            }
        } else {
            oneHand(p, u, -150);
        }
        // The sine covers three quarters of a turn by the release: 1 at a third of the time, 0 at
        // two thirds and -1 at the end. The right thigh thus swings from 45 degrees forward to 45
        // back.
        const float step = std::sin(kPi * std::clamp(u, 0.0f, 1.0f) * 1.5f);
        legs(p, -45 * step, 40, 10 * step, 60 * step);
    };
    // Lay-ups: start distance = the root of the kind's target squared distance.
    lib.add(travelClip({"shoot_layup",
                        1.4f,
                        0.9f,
                        4.9f,
                        0.5f,
                        1.5f,
                        2.6f,
                        [&](Pose& p, float u) { gather(p, u, false); },
                        {}}));
    // The quarter turn is complete at two thirds of the run-up, 0.6 s, and is held from there. The
    // ball goes up in the left hand.
    lib.add(travelClip({"shoot_layup_back",
                        1.4f,
                        0.9f,
                        4.0f,
                        0.5f,
                        1.5f,
                        2.6f,
                        [&](Pose& p, float u) { gather(p, u, true); },
                        {0, -45, -90, -90}}));
    // The last value is the sway: a step to +x, then one to -x, and back on line for the release.
    lib.add(travelClip({"shoot_layup_eurostep",
                        1.5f,
                        1.0f,
                        3.0f,
                        0.45f,
                        1.5f,
                        2.6f,
                        [&](Pose& p, float u) { gather(p, u, false); },
                        {},
                        0.35f}));
    // Five yaw values make four equal quarter turns, so the player faces the rim again at the
    // release after 1 s.
    lib.add(travelClip({"shoot_layup_turnaround",
                        1.5f,
                        1.0f,
                        4.0f,
                        0.5f,
                        1.5f,
                        2.6f,
                        [&](Pose& p, float u) { gather(p, u, true); },
                        {0, -90, -180, -270, -360}}));
    // The arm stops at -125 degrees, lower than in the other lay-ups, and the jump makes up
    // whatever height is missing.
    lib.add(travelClip({"shoot_layup_throw",
                        1.2f,
                        0.8f,
                        5.5f,
                        0.35f,
                        1.6f,
                        2.6f,
                        [&](Pose& p, float u) { oneHand(p, u, -125); },
                        {}}));
    // Dunks: the ball over the rim centre a little above rim height; the hand is on it.
    const float slam = 3.17f;
    // The legs start to fold at 60 percent of the run-up and are fully tucked at the release. A
    // positive `cross` swings each thigh toward the other side, a negative one spreads them.
    auto legsTucked = [](Pose& p, float u, float cross) {
        const float air = std::clamp((u - 0.6f) / 0.4f, 0.0f, 1.0f);
        legs(p, -30 * air, 70 * air, -10 * air, 40 * air);
        // Repeats the x angles from legs(), because set() writes all three angles and would clear
        // them.
        p.set("thigh_R", -30 * air, 0, -cross * air).set("thigh_L", -10 * air, 0, cross * air);
    };
    lib.add(travelClip({"shoot_dunk",
                        1.5f,
                        0.9f,
                        1.725f,
                        0.9f,
                        0,
                        slam,
                        [&](Pose& p, float u) {
                            oneHand(p, u, -170);
                            legsTucked(p, u, 0);
                        },
                        {}}));
    // A rim gap of zero leaves the travel at 1.125 less the ball's own reach. With the release at
    // 0.6 s the landing row falls at 0.87 s, inside the 1.2 s clip.
    lib.add(travelClip({"shoot_dunk_close_twohand",
                        1.2f,
                        0.6f,
                        1.125f,
                        0.9f,
                        0,
                        slam,
                        [&](Pose& p, float u) {
                            twoHands(p, u);
                            legsTucked(p, u, 0);
                        },
                        {}}));
    lib.add(travelClip({"shoot_dunk_close_onehand",
                        1.2f,
                        0.6f,
                        1.1f,
                        0.9f,
                        0,
                        slam,
                        [&](Pose& p, float u) {
                            oneHand(p, u, -172);
                            legsTucked(p, u, 0);
                        },
                        {}}));
    lib.add(travelClip({"shoot_dunk_crossleg",
                        1.7f,
                        1.1f,
                        3.9f,
                        0.9f,
                        0,
                        slam,
                        [&](Pose& p, float u) {
                            oneHand(p, u, -165);
                            legsTucked(p, u, 25);
                        },
                        {}}));
    // Six yaw values split the 1.1 s run-up into fifths. The first is straight, and the other four
    // take a quarter turn in 0.22 s each.
    lib.add(travelClip({"shoot_dunk_turnaround",
                        1.7f,
                        1.1f,
                        3.425f,
                        0.9f,
                        0,
                        slam,
                        [&](Pose& p, float u) {
                            twoHands(p, u);
                            legsTucked(p, u, 0);
                        },
                        {0, 0, -90, -180, -270, -360}}));
    // The half turn is complete at four fifths of the run-up, 0.96 s, and stays. travelClip()
    // measures the ball with the turn applied, so arms reaching back over the head count as reach
    // toward the rim.
    lib.add(travelClip({"shoot_dunk_back",
                        1.8f,
                        1.2f,
                        4.725f,
                        0.9f,
                        0,
                        slam,
                        [&](Pose& p, float u) {
                            // Reverse slam: turned away from the rim, both arms swing back over the head.
                            const float up = std::clamp((u - 0.4f) / 0.6f, 0.0f, 1.0f);
                            // At the release the shoulders are at -200 degrees, 20 past straight
                            // up.
                            armR(p, -50 - 150 * up, -8, -90 + 85 * up);
                            armL(p, -50 - 150 * up, -8, -90 + 85 * up);
                            if (u <= 1.0f) {
                                p.ballIn(Mode::BothHands, glm::vec3(0, 0.06f, -0.08f * up));
                            }
                            legsTucked(p, u, 0);
                        },
                        {0, 0, -60, -120, -180, -180}}));
    lib.add(travelClip({"shoot_dunk_crossleg2",
                        1.7f,
                        1.1f,
                        3.925f,
                        0.9f,
                        0,
                        slam,
                        [&](Pose& p, float u) {
                            twoHands(p, u);
                            // The negative value spreads the legs in the air.
                            legsTucked(p, u, -25);
                        },
                        {}}));
    lib.add(travelClip({"shoot_dunk_far_onehand",
                        1.6f,
                        1.0f,
                        3.325f,
                        0.9f,
                        0,
                        slam,
                        [&](Pose& p, float u) {
                            oneHand(p, u, -160);
                            legsTucked(p, u, 10);
                        },
                        {}}));
}

void addBallPlay(engine::ClipLibrary& lib) {
    // Passes: the ball from the chest out along the arms.
    auto pass = [&](const char* name, float length, float release, bool oneHanded) {
        ClipBuilder b = builder(name, length, false);
        // Five moments: start, wind-up, release, a hold 0.15 s after it, and the end. The -0.2 at
        // the wind-up bends the elbows a little more, to about -119 degrees in the two-handed
        // pass, before they shoot out to -5.
        const float ts[] = {0, release * 0.6f, release, release + 0.15f, length};
        const float out[] = {0, -0.2f, 1, 1, 0};
        for (int i = 0; i < 5; ++i) {
            Pose p = stand();
            crouch(p, 12);
            const float o = out[i];
            if (oneHanded) {
                armR(p, -60 - 30 * o, 30 - 20 * o, -100 + 90 * o);
                armL(p, -40, 15, -60);
            } else {
                armR(p, -60 - 25 * o, -10, -100 + 95 * o);
                armL(p, -60 - 25 * o, -10, -100 + 95 * o);
            }
            // The release key itself still has the ball in the hands; the event is at the same
            // time.
            if (ts[i] <= release) {
                p.ballIn(oneHanded ? Mode::RightHand : Mode::BothHands, glm::vec3(0, 0, 0.1f));
            }
            b.key(ts[i], p);
        }
        b.event(release, kRelease);
        return b.build();
    };
    lib.add(pass("pass", 0.7f, 0.30f, false));
    lib.add(pass("pass2", 0.8f, 0.35f, true));
    {
        // Inbound: two hands over the head, then the throw.
        ClipBuilder b = builder("baseline", 1.0f, false);
        const float ts[] = {0, 0.3f, 0.45f, 0.6f, 1.0f};
        const float back[] = {0.3f, 1, 0.2f, 0, 0};
        for (int i = 0; i < 5; ++i) {
            Pose p = stand();
            const float k = back[i];
            armR(p, -120 - 50 * k, -10, -20 - 80 * k);
            armL(p, -120 - 50 * k, -10, -20 - 80 * k);
            // The forward lean comes in only from the third key, the throw. The spine goes from -8
            // degrees at the wind-up to 6.4 at the release and then 10.
            p.set("spine", -8 * k + 10 * (1 - k) * (i >= 2 ? 1.0f : 0.0f));
            if (ts[i] <= 0.45f) {
                p.ballIn(Mode::BothHands, glm::vec3(0, 0.05f, 0));
            }
            b.key(ts[i], p);
        }
        b.event(0.45f, kRelease);
        lib.add(b.build());
    }
    auto catchClip = [&](const char* name, float length, bool oneHanded) {
        ClipBuilder b = builder(name, length, false);
        // The arms reach furthest at 30 percent of the clip and then draw the ball in.
        const float ts[] = {0, length * 0.3f, length * 0.55f, length};
        const float reach[] = {0.3f, 1, 0.4f, 0};
        for (int i = 0; i < 4; ++i) {
            Pose p = stand();
            crouch(p, 12);
            const float r = reach[i];
            armR(p, -40 - 40 * r, oneHanded ? 40 * r : -5, -80 + 70 * r);
            armL(p, -40 - (oneHanded ? 0 : 40) * r, -5, -80 + (oneHanded ? 0 : 70) * r);
            // The ball is midway between the hands in all four keys, the one-handed catch
            // included.
            p.ballIn(Mode::BothHands, glm::vec3(0, 0, 0.08f));
            b.key(ts[i], p);
        }
        return b.build();
    };
    lib.add(catchClip("catchball", 0.6f, false));
    lib.add(catchClip("catchball2", 0.7f, true));
    // Steals: a low lunge with the right hand.
    auto steal = [&](const char* name, float length, bool gains) {
        ClipBuilder b = builder(name, length, false);
        const float ts[] = {0, length * 0.25f, length * 0.45f, length * 0.7f, length};
        const float lunge[] = {0, 0.8f, 1, 0.5f, 0};
        for (int i = 0; i < 5; ++i) {
            Pose p = stand();
            crouch(p, 15 + 30 * lunge[i]);
            p.set("spine", 35 * lunge[i]);
            armR(p, -30 - 50 * lunge[i], 10, -20);
            armL(p, -20, 40 * lunge[i], -30);
            p.hips.z = 0.2f * lunge[i];
            // After a successful steal the dribble begins with the ball at the floor, at 70
            // percent of the clip, and ends with it at the top. The sound below uses the same 0.7.
            // The steps before leave the ball on its grip place.
            if (gains && i >= 3) {
                p = dribblePose(p, i == 3 ? 0.5f : 0.0f, {-0.3f, 0, 0.5f});
            }
            b.key(ts[i], p);
        }
        if (gains) {
            b.event(length * 0.7f, kBounce);
        }
        return b.build();
    };
    lib.add(steal("steal_fail", 0.8f, false));
    lib.add(steal("steal_success", 1.2f, true));
    lib.add(steal("steal_grab", 0.8f, false));
    // Blocks and rebounds: jumps with the hands high.
    auto reach = [&](const char* name, float length, float apex, float height, bool bothHands) {
        ClipBuilder b = builder(name, length, false);
        // `bothHands` is captured by value; the name and timing go straight to the shared jump.
        jumpKeys(b, length, apex, height, [bothHands](Pose& p, float r, float) {
            // The floor of 0.2 keeps the hands partly raised, at about -68 degrees, before
            // take-off and after landing. At the apex they are almost straight up, at -178.
            const float up = std::max(r, 0.2f);
            armR(p, -40 - 138 * up, 8, -40 + 38 * up);
            if (bothHands) {
                armL(p, -40 - 138 * up, 8, -40 + 38 * up);
            } else {
                armL(p, -30 - 40 * up, 30, -50);
            }
        });
        return b.build();
    };
    // The heights and apex times are all that separate these jumps, apart from the last one, which
    // reaches with the right hand only.
    lib.add(reach("block_success", 1.1f, 0.5f, 0.82f, true));
    lib.add(reach("block_fail", 1.0f, 0.45f, 0.6f, true));
    lib.add(reach("block_get", 1.0f, 0.45f, 0.7f, true));
    lib.add(reach("reboundnew", 1.2f, 0.5f, 0.88f, true));
    lib.add(reach("reboundnew2", 1.3f, 0.55f, 0.88f, false));
    {
        // Jump-ball jumper: the left hand reaches up and across to the tossed ball and stays high
        // while it comes down.
        ClipBuilder b = builder("jumpball2", 1.4f, false);
        struct K {
            float t, lift, bend, up;
        };
        // Rows are time, lift, knee bend and raise of the left arm. The raise stays at 1 from 0.75
        // to 1.05 s, while the body goes through the top of the jump at 0.9 s.
        const K ks[] = {{0, 0, 15, 0},      {0.35f, 0, 38, 0.1f}, {0.55f, 0.2f, 5, 0.6f}, {0.75f, 0.8f, 0, 1},
                        {0.9f, 0.9f, 0, 1}, {1.05f, 0.8f, 0, 1},  {1.22f, 0, 30, 0.3f},   {1.4f, 0, 8, 0}};
        for (const K& k : ks) {
            Pose p = stand();
            crouch(p, k.bend);
            p.hips.y += k.lift;
            // Fully raised, the shoulder is at -180 degrees with a straight elbow.
            armL(p, -30 - 150 * k.up, 10 + 14 * k.up, -40 + 40 * k.up);
            armR(p, -20 - 30 * k.up, 30, -40);
            p.set("spine", 0, 0, 8 * k.up); // lean toward the left hand
            b.key(k.t, p);
        }
        lib.add(b.build());
    }
}

engine::ClipLibrary build() {
    engine::ClipLibrary lib;
    addMoves(lib);
    addDribbles(lib);
    addShots(lib);
    addBallPlay(lib);
    return lib;
}

} // namespace

// The first call builds the whole set, so it costs more than later ones, which return the same
// library.
const engine::ClipLibrary& playerClipLibrary() {
    static const engine::ClipLibrary lib = build();
    return lib;
}

} // namespace fb::content
