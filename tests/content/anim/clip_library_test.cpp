/*
 * Checks the content libraries' animation clips by playing them in fixed steps and measuring the
 * resulting poses in metres, with y up. The first test walks the AnimationName table and compares
 * each clip's loop flag and events with the name sets below. Tests that play a clip build an
 * Actor, start the clip by name and step it; each step moves the actor's clock, then the clip
 * player, whose events reach the actor's list through a handler. Several tests watch that list to
 * find the moment of a release or a bounce, and read bone positions from that same step.
 */
#include "content/anim/CameraClipLibrary.h"
#include "content/anim/HumanSkeleton.h"
#include "content/anim/PlayerClipLibrary.h"
#include "content/anim/RefereeClipLibrary.h"
#include "engine/anim/ClipPlayer.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
// The clip names come from the game's table; it is header-only and depends on nothing.
#include "game/utils/AnimationName.h"

#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <string>

using namespace fb;
using namespace fb::engine;
using fb::content::playerClipLibrary;
using fb::content::refereeClipLibrary;

namespace {

// Seconds per step. Poses are sampled only at these steps, so one read after an event can be up to
// 0.02 s later than the event itself.
constexpr float kStep = 0.02f;

// Picks the library from the prefix of the table's field, not from the clip name, because names
// such as "run" and "idle" are used by both players and referees. rfind with position 0 matches
// only at the start of the string; a field with neither prefix goes to the player library.
const ClipLibrary& libraryFor(const std::string& field) {
    if (field.rfind("camera_", 0) == 0) {
        return content::cameraClipLibrary();
    }
    return field.rfind("referee_", 0) == 0 ? refereeClipLibrary() : playerClipLibrary();
}

// Holds clip names, not table fields. The comparison is exact in both directions: a player clip
// left out of this set must not loop, so a new looping clip has to be added here.
const std::set<std::string> kPlayerLoops = {
    "idle",         "walk",           "run",           "run_fast",          "dribble_run",
    "dribble_stay", "dribble_stay2",  "dribble_stay3", "dribble_stay_back", "dribble_stay_crossleg",
    "idle_hand",    "idle_freethrow", "defense",       "defense2"};
const std::set<std::string> kRefereeLoops = {"run", "idle", "dribble_run"};

// Player clips that must fire getBallOutHand. A player clip missing from this set must not have
// the event.
const std::set<std::string> kReleases = {"shoot_early",
                                         "shoot_normal",
                                         "shoot_late",
                                         "shoot_close",
                                         "shoot_layup",
                                         "shoot_layup_back",
                                         "shoot_layup_eurostep",
                                         "shoot_layup_turnaround",
                                         "shoot_layup_throw",
                                         "shoot_dunk",
                                         "shoot_dunk_close_twohand",
                                         "shoot_dunk_close_onehand",
                                         "shoot_dunk_crossleg",
                                         "shoot_dunk_turnaround",
                                         "shoot_dunk_back",
                                         "shoot_dunk_crossleg2",
                                         "shoot_dunk_far_onehand",
                                         "pass",
                                         "pass2",
                                         "baseline"};

// An actor standing at the origin facing +z with a clip player of one library.
struct Actor {
    // Must stay the first member: object and player are references into this scene, and members
    // are initialised in declaration order.
    Scene scene{"clips", 0};
    GameObject& object;
    ClipPlayer& player;
    std::vector<std::pair<float, std::string>> events;
    // Time stepped since construction. It is not reset when another clip is played on the same
    // actor.
    float clock = 0;
    explicit Actor(const ClipLibrary& lib, const Skeleton& skeleton = content::humanSkeleton())
        : object(scene.createObject("actor")), player(object.addComponent<ClipPlayer>()) {
        player.setSkeleton(&skeleton);
        player.addClips(lib);
        // The handler captures this, so an Actor must stay where it was built for as long as its
        // player can fire events.
        player.setEventHandler([this](const std::string& e) { events.emplace_back(clock, e); });
    }
    void step() {
        // The clock moves first, so an event fired inside advance is stamped with the end of its
        // step: one in the first step gets 0.02, not 0.
        clock += kStep;
        player.advance(kStep);
    }
};

// Gives -1 when the clip lacks the event. As this is below any time in a clip, a missing release
// fails the "later than" checks instead of crashing on an empty list.
float firstEvent(const AnimationClip& c, const std::string& name) {
    auto times = c.eventTimes(name);
    return times.empty() ? -1 : times.front();
}

} // namespace

TEST(ClipLibrary, EveryNamedClipExistsWithItsLoopFlagAndEvents) {
    for (const auto& entry : AnimationName::all) {
        const std::string field = entry.field;
        const std::string name = entry.clip;
        const AnimationClip* c = libraryFor(field).find(name);
        ASSERT_NE(c, nullptr) << field << " -> " << name;
        const bool referee = field.rfind("referee_", 0) == 0;
        const bool camera = field.rfind("camera_", 0) == 0;
        // The conditional binds more loosely than &&, so this reads as: referees use their own
        // set, otherwise the clip must not be a camera clip and must be in the player set. Camera
        // clips are therefore expected never to loop.
        const bool loops = referee ? kRefereeLoops.count(name) > 0 : !camera && kPlayerLoops.count(name) > 0;
        EXPECT_EQ(c->loop, loops) << field;
        const bool releases =
            referee ? (name == "jumpball" || name == "pass") : !camera && kReleases.count(name);
        EXPECT_EQ(c->hasEvent("getBallOutHand"), releases) << field;
        // The dribble clips bounce; so does a successful steal, which ends dribbling away.
        const bool bounces = name.rfind("dribble", 0) == 0 || name == "steal_success";
        EXPECT_EQ(c->hasEvent("playDribbleSound"), bounces) << field;
    }
    EXPECT_TRUE(playerClipLibrary().find("shoot_early")->hasEvent("OnEarlyShootEnd"));
    EXPECT_TRUE(playerClipLibrary().find("shoot_normal")->hasEvent("OnNormalShootEnd"));
    EXPECT_NE(refereeClipLibrary().find("dribble_run"), nullptr);
}

TEST(ClipLibrary, EveryOneShotEndsByItself) {
    for (const ClipLibrary* lib : {&playerClipLibrary(), &refereeClipLibrary()}) {
        // One actor plays all the one-shots of a library in turn, so each clip also has to start
        // properly after another has finished.
        Actor a(*lib);
        for (const auto& [name, clip] : lib->clips()) {
            if (clip.loop) {
                continue;
            }
            a.player.play(name);
            int steps = 0;
            // The cap of 1000 steps, 20 s of play, turns a clip that never ends into a failed
            // check rather than a hung test.
            while (a.player.isPlaying() && steps < 1000) {
                a.step();
                ++steps;
            }
            EXPECT_FALSE(a.player.isPlaying()) << name;
            // Allows the rounded-up step count plus one for rounding in the summed time. A clip of
            // 0.95 s is 47.5 steps, so 48 are needed and 49 are accepted.
            EXPECT_LE(steps, static_cast<int>(std::ceil(clip.length / kStep)) + 1) << name;
        }
    }
}

TEST(ClipLibrary, JumpShotWindowsComeBeforeEveryRelease) {
    const auto& lib = playerClipLibrary();
    const float earlyEnd = firstEvent(*lib.find("shoot_early"), "OnEarlyShootEnd");
    const float normalEnd = firstEvent(*lib.find("shoot_normal"), "OnNormalShootEnd");
    EXPECT_GT(normalEnd - earlyEnd, 0.2f); // a window a practised thumb can hit
    EXPECT_GT(firstEvent(*lib.find("shoot_early"), "getBallOutHand"), earlyEnd);
    EXPECT_GT(firstEvent(*lib.find("shoot_normal"), "getBallOutHand"), normalEnd);
    // The late clip is measured against the end of the normal clip's window, which treats times in
    // the separate clips as counted from the same start.
    EXPECT_GT(firstEvent(*lib.find("shoot_late"), "getBallOutHand"), normalEnd);
}

TEST(ClipLibrary, JumpShotReleasesTheBallAboveTheHead) {
    Actor a(playerClipLibrary());
    a.player.play("shoot_normal");
    while (a.events.empty() || a.events.back().second != "getBallOutHand") {
        a.step();
    }
    const glm::vec3 ball = a.player.boneWorldPosition("ballholder_L");
    EXPECT_GT(ball.y, a.player.boneWorldPosition("head").y + 0.3f);
    EXPECT_GT(ball.y, 2.4f);
}

TEST(ClipLibrary, DunksCarryTheHandToTheRimFromTheirTargetDistance) {
    // Squared floor distance to the rim at which each dunk starts.
    const std::pair<const char*, float> dunks[] = {{"shoot_dunk", 2.975625f},
                                                   {"shoot_dunk_close_twohand", 1.265625f},
                                                   {"shoot_dunk_close_onehand", 1.21f},
                                                   {"shoot_dunk_crossleg", 15.21f},
                                                   {"shoot_dunk_turnaround", 11.730625f},
                                                   {"shoot_dunk_back", 22.325625f},
                                                   {"shoot_dunk_crossleg2", 15.405625f},
                                                   {"shoot_dunk_far_onehand", 11.055625f}};
    for (const auto& [name, d2] : dunks) {
        Actor a(playerClipLibrary());
        a.player.setSpeed(name, 0.8f); // as the shot plays it
        a.player.play(name);
        // Stops at the first event of any name, leaving the actor in the pose of that step. The
        // isPlaying test ends the loop for a clip without events, which the assertion below then
        // reports.
        while (a.events.empty() && a.player.isPlaying()) {
            a.step();
        }
        ASSERT_FALSE(a.events.empty()) << name;
        // The actor starts at the origin facing +z, so the rim is put straight ahead at the root
        // of the squared distance: 2.975625 gives 1.725 m.
        const glm::vec3 rim(0, 3.05f, std::sqrt(d2));
        const glm::vec3 ball = a.player.boneWorldPosition("ballholder_L");
        // Takes the higher hand, so a dunk finished with either hand, or with both, meets the same
        // check.
        const float hand =
            std::max(a.player.boneWorldPosition("hand_R").y, a.player.boneWorldPosition("hand_L").y);
        // Only x and z are compared here, as the ball may be well above the ring; height has its
        // own check below.
        EXPECT_LT(glm::length(glm::vec2(ball.x - rim.x, ball.z - rim.z)), 0.2f) << name;
        EXPECT_GE(hand, 3.05f) << name;
        EXPECT_GT(ball.y, rim.y) << name;
    }
}

// The rules fly a shot to the rim on an arc that arrives at 45 degrees: released from under the
// rim it meets the ring from below, so a lay-up lets go of the ball well in front of it.
TEST(ClipLibrary, LayUpsReleaseInFrontOfTheRimAndCarryThePlayerThere) {
    const std::pair<const char*, float> layups[] = {{"shoot_layup", 24.01f},
                                                    {"shoot_layup_back", 16},
                                                    {"shoot_layup_eurostep", 9},
                                                    {"shoot_layup_turnaround", 16},
                                                    {"shoot_layup_throw", 30.25f}};
    for (const auto& [name, d2] : layups) {
        Actor a(playerClipLibrary());
        a.player.setSpeed(name, 0.8f);
        a.player.play(name);
        glm::vec3 travelled(0);
        while (a.player.isPlaying()) {
            a.step();
            // Root motion is reported per step, so it has to be added exactly once after each step
            // to give the whole distance covered.
            travelled += a.player.rootMotionDelta();
            if (!a.events.empty() && a.events.size() == 1 && a.events[0].second == "getBallOutHand") {
                const glm::vec3 ball = a.player.boneWorldPosition("ballholder_L");
                // Distance still to go along z. For shoot_layup the rim is at 4.9 m, so the ball
                // must leave the hand between 3.1 and 3.6 m.
                const float gap = std::sqrt(d2) - ball.z;
                EXPECT_GT(gap, 1.3f) << name;
                EXPECT_LT(gap, 1.8f) << name;
                EXPECT_GT(ball.y, 2.4f) << name;
                EXPECT_LT(ball.y, 3.05f) << name << ": below the rim, rising to drop in";
                // The extra entry takes the list to two, so the size test above fails from now on
                // and the release is measured only once.
                a.events.emplace_back(0, "checked");
            }
        }
        // One release plus the "checked" marker. A clip that fires nothing leaves 0, and a further
        // event after the release makes 3.
        EXPECT_EQ(a.events.size(), 2u) << name;
        EXPECT_GT(travelled.z, std::sqrt(d2) - 2.0f) << name;
        EXPECT_LT(travelled.z, std::sqrt(d2) + 0.5f) << name; // a reverse finish may pass under the rim
        // The summed steps must agree with where the root bone ends up; the actor started at z =
        // 0, so the two numbers are directly comparable.
        EXPECT_NEAR(a.player.boneWorldPosition("root").z, travelled.z, 1e-3) << name;
    }
}

TEST(ClipLibrary, ReboundsAndBlocksReachAboutThreeMetres) {
    for (const char* name : {"reboundnew", "reboundnew2", "block_success"}) {
        Actor a(playerClipLibrary());
        a.player.play(name);
        float best = 0;
        while (a.player.isPlaying()) {
            a.step();
            // Keeps the peak of the right hand over the whole clip, as the top of the jump is not
            // marked by an event here.
            best = std::max(best, a.player.boneWorldPosition("hand_R").y);
        }
        EXPECT_GT(best, 2.9f) << name;
        EXPECT_LT(best, 3.3f) << name;
    }
}

TEST(ClipLibrary, DribblesBounceTheBallOnTheFloorAtTheSoundEvent) {
    for (const char* name :
         {"dribble_stay", "dribble_stay2", "dribble_stay3", "dribble_run", "dribble_stay_back",
          "dribble_stay_crossleg", "dribble_run_crossleg", "dribble_run_turnaround", "dribble_charging"}) {
        const AnimationClip* clip = playerClipLibrary().find(name);
        Actor a(playerClipLibrary());
        a.player.play(name);
        float high = 0;
        // Bounded by the clip's length and not by isPlaying, because several of these clips loop
        // and would never stop. This covers one pass.
        for (int i = 0; i * kStep < clip->length; ++i) {
            const std::size_t before = a.events.size();
            a.step();
            const glm::vec3 ball = a.player.boneWorldPosition("ballholder_L");
            high = std::max(high, ball.y);
            // A longer list means an event fired during this step, so the ball is checked in the
            // pose nearest to the sound.
            if (a.events.size() > before) {
                EXPECT_LT(ball.y, 0.25f) << name << " at " << a.clock;
            }
        }
        // Without this, a ball held near the floor for the whole clip would pass the bounce check.
        EXPECT_GT(high, 0.7f) << name;
        EXPECT_FALSE(a.events.empty()) << name;
    }
}

TEST(ClipLibrary, JumpBallJumperCanTipTheRefereesToss) {
    // The opening as the game runs it: the referee at his spot facing -x tosses; 0.45 s later
    // the centre at (0, 0, 0.68), facing the camera at -x, jumps (fading from idle over 0.8 s).
    Actor ref(refereeClipLibrary());
    ref.object.setPosition({0.3568422f, 0, -0.2533908f});
    ref.object.lookAt({-1, 0, -0.2533908f});
    Actor jumper(playerClipLibrary());
    jumper.object.setPosition({0, 0, 0.68f});
    jumper.object.lookAt({-14.5f, 0, 0.68f});
    jumper.player.play("idle");
    ref.player.play("jumpball");

    const float ballMass = 0.6f; // the ball body's mass in the physics world
    bool released = false;
    bool tipped = false;
    float apex = 0;
    glm::vec3 ball(0), velocity(0);
    for (int i = 0; i < 150 && !tipped; ++i) {
        // 0.45 / 0.02 is 22.5 and the cast drops the half, so the jump starts in the pass with i =
        // 22, after 22 full steps or 0.44 s.
        if (i == static_cast<int>(0.45f / kStep)) {
            jumper.player.crossFade("jumpball2", 0.8f);
        }
        ref.step();
        jumper.step();
        if (!released) {
            // Until the release the ball simply follows the referee's hand. The last position
            // copied, in the step that fires the event, is where the free flight starts.
            ball = ref.player.boneWorldPosition("ballholder_L");
            if (!ref.events.empty()) {
                released = true;
                // Impulse over mass: 2.8 / 0.6 is about 4.67 m/s straight up, which lifts the ball
                // roughly 1.1 m above the hand.
                velocity = glm::vec3(0, 2.8f / ballMass, 0);
            }
            continue;
        }
        // Gravity changes the velocity before the ball moves, so the first flight step uses 4.67 -
        // 0.196, about 4.47 m/s. Swapping the two lines would raise the apex slightly.
        velocity.y -= 9.8f * kStep;
        ball += velocity * kStep;
        apex = std::max(apex, ball.y);
        const glm::vec3 hand = jumper.player.boneWorldPosition("hand_L");
        const glm::vec3 d = hand - ball;
        // A tip needs the ball above 2.8 m, the hand no more than 0.1 m below it, and the two
        // within about 0.95 m, since the dot product is the squared distance.
        tipped = ball.y > 2.8f && hand.y >= ball.y - 0.1f && glm::dot(d, d) < 0.9f;
    }
    EXPECT_TRUE(released);
    // The loop ends at the tip, so this is the highest point reached up to then, not necessarily
    // the top of the free flight.
    EXPECT_GT(apex, 2.9f);
    EXPECT_TRUE(tipped);
}

TEST(ClipLibrary, CameraClipsEndWithTheRigAtTheOrigin) {
    for (const char* name : {AnimationName::camera_opencourt, AnimationName::camera_dunk}) {
        Actor a(content::cameraClipLibrary(), content::cameraRigSkeleton());
        // Lets the "rig" bone move the game object itself, which is why the checks below read the
        // object's transform and not a bone.
        a.player.setDriveOwnerFromBone("rig");
        a.player.play(name);
        float farthest = 0;
        while (a.player.isPlaying()) {
            a.step();
            farthest = std::max(farthest, glm::length(a.object.localPosition()));
        }
        // Shows that the clip really moved the object; one that never left the origin would pass
        // the end checks trivially.
        EXPECT_GT(farthest, 1.0f) << name;
        EXPECT_LT(glm::length(a.object.localPosition()), 1e-3f) << name;
        // A quaternion and its negative are the same rotation, hence the absolute value. The
        // identity is written with w first, and a result of 1 means no rotation is left.
        EXPECT_NEAR(std::abs(glm::dot(a.object.localRotation(), glm::quat(1, 0, 0, 0))), 1.0f, 1e-4) << name;
    }
}
