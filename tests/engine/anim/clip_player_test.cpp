/*
 * Tests the clip player through a three-bone skeleton: fades and their weights, events, root
 * motion, poses and objects that follow bones. Clips are added by name and started, advance moves
 * time in fixed steps, and the results are read back from weights, recorded events or bone
 * positions. The later tests run two players through the same calls, one read at once and one read
 * late or asked repeatedly, and demand equal bits, because poses are worked out only when read and
 * that must not show in the result.
 */
#include "engine/anim/ClipPlayer.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"

#include "support/TestSupport.h"

#include <gtest/gtest.h>

#include <glm/gtc/quaternion.hpp>

#include <cstring>
#include <functional>

using namespace fb::engine;

namespace {

// Fifty steps make one second. The step counts in the tests are worked out from this, so changing
// it shifts them all.
constexpr float kStep = 0.02f;

// Two bones: a root on the floor and an arm 1 m up with a 0.5 m hand below it.
Skeleton makeSkeleton() {
    // Each bone gives its name, its parent's index, and its offset and rotation relative to that
    // parent, with w first in the rotation. Parents come before children and -1 marks the root. At
    // rest the hand is at (0.2, 0.5, 0).
    return Skeleton({Bone{"root", -1, {0, 0, 0}, {1, 0, 0, 0}}, Bone{"arm", 0, {0.2f, 1, 0}, {1, 0, 0, 0}},
                     Bone{"hand", 1, {0, -0.5f, 0}, {1, 0, 0, 0}}});
}

// Events are named after their time in hundredths of a second, so 0.25 becomes e25. The cast cuts
// off further digits: 0.251 and 0.259 would share a name.
AnimationClip clipWithEvents(const std::string& name, float length, bool loop, std::vector<float> times) {
    AnimationClip c(name, length, loop);
    for (float t : times) {
        c.addEvent(t, "e" + std::to_string(static_cast<int>(t * 100)));
    }
    return c;
}

// The rule the actor base applies on top of the player (kept here to show the player supports it).
void playAnimation(ClipPlayer& p, const std::string& name, float speed, float crossfade) {
    p.setSpeed(name, speed);
    if (crossfade < 0) {
        p.play(name);
        return;
    }
    // A fade as long as the clip or longer is cut to two thirds of the clip, so it ends before the
    // clip does: a fade of 5 s into a 3 s clip becomes 2 s.
    if (crossfade >= p.clipLength(name)) {
        crossfade = p.clipLength(name) / 1.5f;
    }
    p.crossFade(name, crossfade);
}

// A looping swing of the arm that walks the root forward, and a one-shot reach of the hand.
AnimationClip swingClip(std::vector<float> eventTimes = {}) {
    AnimationClip swing = clipWithEvents("swing", 0.6f, true, std::move(eventTimes));
    // The first and last arm keys are equal, so the lap closes without a jump. The root ends 0.5 m
    // further on than it began, which puts a real step at the wrap.
    swing.track("arm").rotations = {{0, glm::quat(1, 0, 0, 0)},
                                    {0.3f, glm::angleAxis(glm::radians(70.0f), glm::vec3(0, 0, 1))},
                                    {0.6f, glm::quat(1, 0, 0, 0)}};
    swing.track("root").positions = {{0, glm::vec3(0)}, {0.6f, glm::vec3(0, 0, 0.5f)}};
    return swing;
}
// Keys the hand's rotation and the arm's position, while the swing keys the arm's rotation and the
// root's position. Blending the two therefore mixes keyed values with unkeyed ones on each of
// these.
AnimationClip reachClip() {
    AnimationClip reach("reach", 0.4f, false);
    reach.track("hand").rotations = {{0, glm::quat(1, 0, 0, 0)},
                                     {0.4f, glm::angleAxis(glm::radians(-50.0f), glm::vec3(1, 0, 0))}};
    reach.track("arm").positions = {{0, glm::vec3(0)}, {0.4f, glm::vec3(0, 0.3f, 0.1f)}};
    return reach;
}

// Members are built in the order written, which matters here: the object needs the scene and the
// player needs the object. The skeleton is handed over by pointer, so it lives in the fixture for
// the whole test.
struct Fixture : ::testing::Test {
    Scene scene{"test", 0};
    GameObject& object = scene.createObject("actor");
    ClipPlayer& player = object.addComponent<ClipPlayer>();
    std::vector<std::string> events;
    Skeleton skeleton = makeSkeleton();

    void SetUp() override {
        player.setSkeleton(&skeleton);
        // Records names in firing order, so tests can check order as well as number.
        player.setEventHandler([this](const std::string& e) { events.push_back(e); });
    }
    void run(int steps) {
        for (int i = 0; i < steps; ++i) {
            player.advance(kStep);
        }
    }
};

} // namespace

TEST_F(Fixture, CrossFadeLongerThanClipFadesOverTwoThirdsOfItsLength) {
    player.addClip("old", 1, true);
    player.addClip("shot", 3, false);
    player.play("old");
    playAnimation(player, "shot", 1, 5);
    EXPECT_FLOAT_EQ(player.lastFadeSeconds(), 2.0f);
    // One second into the two-second fade, so both weights are a half. The next 50 steps complete
    // it.
    run(50);
    EXPECT_NEAR(player.weight("shot"), 0.5f, 1e-4);
    EXPECT_NEAR(player.weight("old"), 0.5f, 1e-4);
    run(50);
    EXPECT_FLOAT_EQ(player.weight("shot"), 1.0f);
    // The old clip loops and would not end by itself; the finished fade is what stops it.
    EXPECT_FALSE(player.isPlaying("old"));
    EXPECT_TRUE(player.isPlaying("shot"));
}

TEST_F(Fixture, NegativeCrossFadeStartsAtOnce) {
    player.addClip("old", 1, true);
    player.addClip("shot", 3, false);
    player.play("old");
    playAnimation(player, "shot", 1, -1);
    EXPECT_FLOAT_EQ(player.weight("shot"), 1.0f);
    EXPECT_FALSE(player.isPlaying("old"));
    EXPECT_FLOAT_EQ(player.lastFadeSeconds(), 0.0f);
}

TEST_F(Fixture, LoopingClipFiresEachEventOncePerLap) {
    AnimationClip c = clipWithEvents("loop", 1, true, {0, 0.25f});
    player.addClip(c);
    player.play("loop");
    run(150); // 3 s: three laps
    // The starts at 0, 1 and 2 s make three. The run stops at 3 s, and the lap that would begin
    // there must not have fired its event yet.
    EXPECT_EQ(std::count(events.begin(), events.end(), "e0"), 3);
    EXPECT_EQ(std::count(events.begin(), events.end(), "e25"), 3);
    EXPECT_EQ(events.front(), "e0"); // starting exactly on an event fires it
}

TEST_F(Fixture, BackwardsPlayFiresEventsOnceInReverseOrder) {
    AnimationClip c = clipWithEvents("clip", 1, false, {0.25f, 0.75f});
    player.addClip(c);
    player.setSpeed("clip", -1);
    player.play("clip");
    // A clip with negative speed whose playhead was not moved starts from its end.
    EXPECT_FLOAT_EQ(player.normalizedTime("clip"), 1.0f);
    // 1.2 s is enough to pass the start of the 1 s clip, where a one-shot playing backwards ends.
    run(60);
    EXPECT_EQ(events, (std::vector<std::string>{"e75", "e25"}));
    EXPECT_FALSE(player.isPlaying("clip"));
}

TEST_F(Fixture, BackwardsLoopFiresAcrossTheWrap) {
    AnimationClip c = clipWithEvents("loop", 1, true, {0, 0.5f});
    player.addClip(c);
    player.setSpeed("loop", -1);
    // A playhead set before play is kept, even with negative speed, so this run starts at 0.25 and
    // not at the end.
    player.setNormalizedTime("loop", 0.25f);
    player.play("loop");
    run(50); // one lap back: from 0.25 through 0 and 0.5 to 0.25 again
    EXPECT_EQ(events, (std::vector<std::string>{"e0", "e50"}));
}

TEST_F(Fixture, StartingPastAnEventWaitsForTheNextPass) {
    AnimationClip c = clipWithEvents("loop", 1, true, {0.25f, 0.75f});
    player.addClip(c);
    player.setNormalizedTime("loop", 0.5f);
    player.play("loop");
    EXPECT_FLOAT_EQ(player.normalizedTime("loop"), 0.5f);
    run(25); // to 1.0: only the later event
    EXPECT_EQ(events, (std::vector<std::string>{"e75"}));
    run(15); // through 0.25 of the next lap
    EXPECT_EQ(events, (std::vector<std::string>{"e75", "e25"}));
}

TEST_F(Fixture, OneStepOverSeveralEventsFiresThemAllInOrder) {
    AnimationClip c = clipWithEvents("clip", 1, false, {0.1f, 0.2f, 1.0f});
    player.addClip(c);
    player.play("clip");
    // The step is twice the clip's length. The event lying exactly on the end must still fire,
    // although time cannot go past it.
    player.advance(2.0f);
    EXPECT_EQ(events, (std::vector<std::string>{"e10", "e20", "e100"}));
}

TEST_F(Fixture, ClipBeingFadedOutFiresNothing) {
    AnimationClip early = clipWithEvents("early", 1, false, {0.5f});
    player.addClip(early);
    player.addClip("next", 1, false);
    player.play("early");
    run(10);
    // The early clip is at 0.2 s here and fades until 0.7 s, so it crosses its event at 0.5 s
    // while it still has weight. The silence comes from the fade, not from the clip having
    // stopped.
    player.crossFade("next", 0.5f);
    run(30);
    EXPECT_TRUE(events.empty());
}

TEST_F(Fixture, MovingThePlayheadFiresNothing) {
    AnimationClip c = clipWithEvents("clip", 1, false, {0.5f});
    player.addClip(c);
    player.play("clip");
    // Jumps over the event at 0.5; the three steps after it only reach 0.96.
    player.setNormalizedTime("clip", 0.9f);
    run(3);
    EXPECT_TRUE(events.empty());
}

TEST_F(Fixture, HandlerMaySwitchClipsInsideAnEvent) {
    AnimationClip early = clipWithEvents("early", 1.3f, false, {0.35f});
    player.addClip(early);
    player.addClip("normal", 1.3f, false);
    player.setEventHandler([this](const std::string&) {
        const float t = player.normalizedTime("early");
        // Both clips are 1.3 s long, so the same normalised time is also the same time in seconds.
        player.setNormalizedTime("normal", t);
        player.play("normal");
    });
    player.play("early");
    run(18); // 0.36 s
    EXPECT_TRUE(player.isPlaying("normal"));
    EXPECT_FALSE(player.isPlaying("early"));
    // The event at 0.35 s falls inside step 18, from 0.34 to 0.36 s. The handler must already see
    // 0.36, the end of the step, and the clip it starts must not be advanced again within that
    // step.
    EXPECT_NEAR(player.time("normal"), 0.36f, 1e-4);
}

TEST_F(Fixture, NormalisedThresholdsAreCrossedAtTheExpectedStep) {
    struct Case {
        float length, speed, threshold;
        int step;
    };
    // First fixed step after which normalised time exceeds the threshold.
    const Case cases[] = {
        {1.1f, 0.8f, 0.6f, 42}, {1.0f, 1.5f, 0.9f, 31}, {2.0f, 1.0f, 0.3f, 31}, {0.7f, 1.0f, 0.9f, 32}};
    // The first case needs 0.6 * 1.1 = 0.66 s of clip time at 0.016 s a step, that is 41.25 steps,
    // so the 42nd passes it. The second needs 0.9 s at 0.03 s a step: step 30 only reaches the
    // threshold and step 31 exceeds it.
    for (const Case& c : cases) {
        player.addClip("t", c.length, false);
        player.setSpeed("t", c.speed);
        player.play("t");
        int step = 0;
        // Landing on the threshold does not count as passing it. The other two conditions end the
        // loop if the clip finishes first or time stands still.
        while (player.isPlaying("t") && player.normalizedTime("t") <= c.threshold && step < 1000) {
            player.advance(kStep);
            ++step;
        }
        EXPECT_EQ(step, c.step) << "length " << c.length << " speed " << c.speed;
        // The clip is still playing when its threshold is passed, and play does not rewind a
        // playing clip, so it is stopped before the next case reuses the name.
        player.stop();
    }
}

TEST_F(Fixture, OneShotEndsByItselfAndKeepsItsLastPose) {
    AnimationClip c("raise", 0.5f, false);
    c.track("arm").rotations = {{0, glm::quat(1, 0, 0, 0)},
                                {0.5f, glm::angleAxis(glm::radians(90.0f), glm::vec3(0, 0, 1))}};
    player.addClip(c);
    player.play("raise");
    // 0.6 s, a little past the end of the 0.5 s clip.
    run(30);
    EXPECT_FALSE(player.isPlaying());
    EXPECT_FLOAT_EQ(player.normalizedTime("raise"), 0.0f); // rewound for the next start
    const glm::vec3 hand = player.boneWorldPosition("hand");
    EXPECT_NEAR(hand.x, 0.7f, 1e-4); // arm turned out: hand 0.5 m to the side of the shoulder
    EXPECT_NEAR(hand.y, 1.0f, 1e-4);
}

TEST_F(Fixture, CrossFadeBlendsPosesAndMirroringFlipsBonePositions) {
    AnimationClip down("down", 1, true);
    AnimationClip side("side", 1, true);
    // A single key holds its value for the whole clip, so this is a constant pose. The other clip
    // has no keys and gives the rest pose.
    side.track("arm").rotations = {{0, glm::angleAxis(glm::radians(90.0f), glm::vec3(0, 0, 1))}};
    player.addClip(down);
    player.addClip(side);
    player.play("down");
    player.crossFade("side", 1.0f);
    run(25); // weights 0.5 each: the arm halfway, 45 degrees
    glm::vec3 hand = player.boneWorldPosition("hand");
    // The hand hangs 0.5 m below the arm at x = 0.2, so turning the arm by 45 degrees puts it at
    // 0.2 + 0.354 = 0.554.
    EXPECT_NEAR(hand.x, 0.2f + 0.5f * std::sin(glm::radians(45.0f)), 1e-3);
    // The player is not advanced between the two reads, so the owner's new scale has to be applied
    // when the position is read.
    object.setLocalScale({-1, 1, 1});
    hand = player.boneWorldPosition("hand");
    EXPECT_NEAR(hand.x, -(0.2f + 0.5f * std::sin(glm::radians(45.0f))), 1e-3);
}

TEST_F(Fixture, CrossFadeFromAStoppedPoseBlendsFromThatPose) {
    AnimationClip side("side", 1, true);
    side.track("arm").rotations = {{0, glm::angleAxis(glm::radians(90.0f), glm::vec3(0, 0, 1))}};
    player.addClip(side);
    player.addClip("rest", 1, true);
    player.play("side");
    run(1);
    // Nothing is playing after this, so the fade can only blend from the pose left behind.
    // Starting from the rest pose instead would leave the hand at x = 0.2, not 0.554.
    player.stop();
    player.crossFade("rest", 1.0f);
    run(25);
    EXPECT_NEAR(player.boneWorldPosition("hand").x, 0.2f + 0.5f * std::sin(glm::radians(45.0f)), 1e-3);
}

TEST_F(Fixture, RootMotionIsReportedPerStepInWorldSpace) {
    AnimationClip c("layup", 1, false);
    c.track("root").positions = {{0, glm::vec3(0)}, {1, glm::vec3(0, 0, 2)}};
    player.addClip(c);
    // This turn takes +z to +x, so the same motion shows up on z in the owner's space and on x in
    // the world.
    object.setRotation(glm::angleAxis(glm::radians(90.0f), glm::vec3(0, 1, 0))); // facing +x
    player.play("layup");
    // The root covers 2 m in 1 s, so a tenth of a second moves it 0.2 m.
    player.advance(0.1f);
    EXPECT_NEAR(player.rootMotionDelta().z, 0.2f, 1e-5);
    EXPECT_NEAR(player.rootMotionDeltaWorld().x, 0.2f, 1e-5);
    run(20);
    EXPECT_NEAR(player.boneWorldPosition("root").x, 1.0f, 1e-4); // the root moved inside the pose

    player.setApplyRootMotion(true);
    // The clip is still playing, so this does not rewind it; the ten steps run from 0.5 to 0.7 s.
    player.play("layup");
    run(10);
    EXPECT_NEAR(player.rootMotionDelta().z, 0.04f, 1e-5);
    // With root motion applied, the movement is taken out of the pose and only reported. The
    // player does not move the object either, so the root bone stays at the origin and the caller
    // has to use the delta.
    EXPECT_NEAR(glm::length(player.boneWorldPosition("root")), 0.0f, 1e-5);
}

TEST_F(Fixture, LoopingRootMotionKeepsAdvancingAcrossTheWrap) {
    AnimationClip c("walk", 1, true);
    c.track("root").positions = {{0, glm::vec3(0)}, {1, glm::vec3(0, 0, 1)}};
    player.addClip(c);
    player.play("walk");
    glm::vec3 total(0);
    // 75 steps are one and a half laps. Merely subtracting root positions would lose a metre at
    // the wrap and end at 0.5.
    for (int i = 0; i < 75; ++i) {
        player.advance(kStep);
        total += player.rootMotionDelta();
    }
    EXPECT_NEAR(total.z, 1.5f, 1e-4);
}

TEST_F(Fixture, BoneCanDriveItsOwner) {
    AnimationClip c("fly", 1, false);
    c.track("root").positions = {{0, glm::vec3(0, 5, 0)}, {1, glm::vec3(0)}};
    player.addClip(c);
    player.setDriveOwnerFromBone("root");
    player.play("fly");
    run(25);
    EXPECT_NEAR(object.localPosition().y, 2.5f, 1e-4);
    // Runs past the end of the clip: the owner must stay at the last key's height once the clip
    // has ended.
    run(30);
    EXPECT_NEAR(object.localPosition().y, 0.0f, 1e-4);
}

TEST_F(Fixture, UnknownNamesLogAndChangeNothing) {
    fb::test::LogCapture log;
    player.addClip("idle", 1, true);
    player.play("idle");
    player.play("nope");
    player.crossFade("nope", 0.3f);
    player.setNormalizedTime("nope", 0.5f);
    player.stop("nope");
    EXPECT_TRUE(player.isPlaying("idle"));
    EXPECT_FALSE(player.isPlaying("nope"));
    // One line from each of the four calls above: play, crossFade, setNormalizedTime and stop.
    EXPECT_EQ(log.count("no clip named nope"), 4);
    // An unknown bone falls back to the owner's position.
    EXPECT_EQ(player.boneWorldPosition("nobone"), object.position());
    EXPECT_TRUE(log.contains("no bone named nobone"));
}

TEST_F(Fixture, RequestingAPlayingClipAgainDoesNotRewindIt) {
    player.addClip("run", 1, true);
    player.play("run");
    run(10);
    player.play("run");
    player.crossFade("run", 0.5f);
    // Ten steps are 0.2 s; neither repeated request may move the playhead.
    EXPECT_NEAR(player.time("run"), 0.2f, 1e-5);
}

// The pose is evaluated when read. One player read after every call and one read only now and
// then (a bone here, everything there) must hold the same pose to the bit whatever happens in
// between: fades ending, one-shots finishing, stops, playhead moves, switching root motion.
TEST(ClipPlayerPose, ReadingLateGivesThePoseReadingAtOnceGives) {
    const Skeleton skeleton = makeSkeleton();
    const AnimationClip swing = swingClip();
    const AnimationClip reach = reachClip();
    AnimationClip idle("idle", 1, true);

    Scene scene{"test", 0};
    ClipPlayer* players[2];
    for (ClipPlayer*& p : players) {
        p = &scene.createObject("actor").addComponent<ClipPlayer>();
        p->setSkeleton(&skeleton);
        p->addClip(swing);
        p->addClip(reach);
        p->addClip(idle);
    }
    ClipPlayer& eager = *players[0];
    ClipPlayer& late = *players[1];
    using Op = std::function<void(ClipPlayer&)>;
    const auto steps = [](int n) {
        return [n](ClipPlayer& p) {
            for (int i = 0; i < n; ++i)
                p.advance(kStep);
        };
    };
    const std::vector<std::pair<Op, int>> script = {
        // operation, then how the late player reads: 0 not at all, 1 the hand only, 2 everything
        {[](ClipPlayer& p) { p.play("swing"); }, 0},
        {steps(7), 1},
        {[](ClipPlayer& p) { p.crossFade("reach", 0.2f); }, 0},
        {steps(3), 0},
        {[](ClipPlayer& p) { p.crossFade("idle", 0.1f); }, 1},
        {steps(30), 2}, // the reach ends and the fades finish
        {[](ClipPlayer& p) { p.play("reach"); }, 0},
        {steps(25), 1}, // the one-shot ends by itself and keeps its last pose
        {steps(5), 0},
        {[](ClipPlayer& p) { p.crossFade("swing", 0.3f); }, 0},
        {steps(4), 0},
        {[](ClipPlayer& p) { p.stop(); }, 0},
        {steps(3), 1},
        {[](ClipPlayer& p) { p.crossFade("swing", 0.5f); }, 0},
        {steps(6), 0},
        {[](ClipPlayer& p) { p.setNormalizedTime("swing", 0.8f); }, 0},
        {steps(2), 0},
        {[](ClipPlayer& p) { p.setApplyRootMotion(true); }, 0},
        {steps(3), 1},
        {[](ClipPlayer& p) { p.stop("swing"); }, 0},
        {[](ClipPlayer& p) { p.play("swing"); }, 0},
        {[](ClipPlayer& p) { p.advance(-kStep); }, 2},
    };
    const int hand = late.boneIndex("hand");
    for (std::size_t i = 0; i < script.size(); ++i) {
        // The number counts from zero and is the index of the entry in the script.
        SCOPED_TRACE("after call " + std::to_string(i));
        const auto& [op, read] = script[i];
        // The eager player works out its whole pose after each call, while the late one skips this
        // and has to catch up whenever it is read.
        op(eager);
        (void)eager.boneModelMatrices();
        op(late);
        if (read == 1) {
            // Compares bytes because == treats 0.0 and -0.0 as equal and would miss a difference
            // in sign.
            EXPECT_EQ(0, std::memcmp(&eager.boneModelMatrices()[hand], &late.boneModelMatrix(hand),
                                     sizeof(glm::mat4)));
            // One position is looked up by name and the other by index, so both ways of asking
            // must agree as well.
            EXPECT_EQ(eager.boneWorldPosition("hand"), late.boneWorldPosition(hand));
        } else if (read == 2) {
            const auto& a = eager.boneModelMatrices();
            const auto& b = late.boneModelMatrices();
            EXPECT_EQ(0, std::memcmp(a.data(), b.data(), a.size() * sizeof(glm::mat4)));
        }
    }
}

// A clip without keys holds the rest pose; the pose built bone by bone must be the rest pose's
// matrix products to the bit, also where entries are zeros of either sign.
TEST(ClipPlayerPose, KeylessClipGivesTheRestPoseToTheBit) {
    const glm::quat turnZ = glm::angleAxis(glm::radians(-30.0f), glm::vec3(0, 0, 1));
    const glm::quat turnX = glm::angleAxis(glm::radians(120.0f), glm::vec3(-1, 0, 0));
    // The axis is normalised because angleAxis expects a unit vector; otherwise the result would
    // not be a pure rotation.
    const glm::quat turnAny = glm::angleAxis(glm::radians(75.0f), glm::normalize(glm::vec3(1, -2, 3)));
    const Skeleton skeleton(
        {Bone{"root", -1, {-0.0f, 0, 0}, {1, 0, 0, 0}}, Bone{"hips", 0, {0, 1.02f, -0.0f}, turnZ},
         Bone{"chest", 1, {0.1f, 0.4f, 0}, turnX}, Bone{"arm", 2, {-0.2f, 0, 0.05f}, turnAny},
         Bone{"hand", 3, {0, -0.3f, 0}, {1, 0, 0, 0}}, Bone{"leg", 1, {0, -0.0f, -0.1f}, turnZ * turnX},
         // A half turn whose matrix holds negative zeros.
         Bone{"foot", 5, {-0.1f, -0.4f, -0.2f}, glm::quat(0, 0, -0.6f, -0.8f)},
         Bone{"toe", 6, {-0.0f, -0.1f, 0.1f}, glm::quat(0, 0, -0.6f, -0.8f)}});
    Scene scene{"test", 0};
    ClipPlayer& p = scene.createObject("actor").addComponent<ClipPlayer>();
    p.setSkeleton(&skeleton);
    p.addClip("hold", 1, true);
    p.play("hold");
    p.advance(kStep);
    const std::vector<glm::mat4> rest = skeleton.restModelMatrices();
    const auto& pose = p.boneModelMatrices();
    ASSERT_EQ(rest.size(), pose.size());
    for (std::size_t b = 0; b < rest.size(); ++b) {
        // Names the bone in the failure message, since one wrong parent also shifts its children.
        EXPECT_EQ(0, std::memcmp(&rest[b], &pose[b], sizeof(glm::mat4))) << skeleton.bones()[b].name;
    }
}

// Asking again for the clip that already holds the whole pose (a state asking every step)
// leaves every later pose as it would have been, blends included.
TEST(ClipPlayerPose, AskingAgainForTheWholePoseClipChangesNoLaterPose) {
    const Skeleton skeleton = makeSkeleton();
    const AnimationClip swing = swingClip();
    const AnimationClip reach = reachClip();
    Scene scene{"test", 0};
    ClipPlayer* players[2];
    for (ClipPlayer*& p : players) {
        p = &scene.createObject("actor").addComponent<ClipPlayer>();
        p->setSkeleton(&skeleton);
        p->addClip(swing);
        p->addClip(reach);
    }
    ClipPlayer& once = *players[0];
    ClipPlayer& again = *players[1];
    for (ClipPlayer* p : players) {
        // The fade lasts ten steps, so it is over well before the repeated requests begin at step
        // 15.
        p->crossFade("swing", 0.2f);
    }
    for (int i = 0; i < 40; ++i) {
        SCOPED_TRACE("step " + std::to_string(i));
        for (ClipPlayer* p : players) {
            p->advance(kStep);
        }
        if (i >= 15 && i < 25) {
            // The fade-in has ended: swing holds the whole pose.
            again.crossFade("swing", 0.2f);
            again.play("swing");
        }
        // Both players start the same blend here, after ten steps of repeated requests to one of
        // them. Any state those requests disturbed would show in the fade of the next five steps
        // or in the reach alone after it.
        if (i == 25) {
            for (ClipPlayer* p : players) {
                p->crossFade("reach", 0.1f);
            }
        }
        const auto& a = once.boneModelMatrices();
        const auto& b = again.boneModelMatrices();
        // Stops at the first step that differs, which is the one worth looking at.
        ASSERT_EQ(0, std::memcmp(a.data(), b.data(), a.size() * sizeof(glm::mat4)));
    }
}

// Followers placed on bones and read late stand where setting their world position at the
// placing would have put them, to the bit: read after the owner has moved on, after a new clip
// has started, from inside a clip event, and not read at all for a while.
TEST(ClipPlayerFollowers, ReadLateTheyStandWhereTheyWerePlaced) {
    const Skeleton skeleton = makeSkeleton();
    const AnimationClip swing = swingClip({0.25f});
    const AnimationClip reach = reachClip();

    Scene scene{"test", 0};
    struct Actor {
        GameObject* object;
        ClipPlayer* clips;
        GameObject* hand;
        GameObject* root;
    };
    Actor actors[2];
    for (Actor& a : actors) {
        a.object = &scene.createObject("actor");
        a.object->setLocalScale({-1, 1, 1}); // mirrored, as players are
        a.clips = &a.object->addComponent<ClipPlayer>();
        a.clips->setSkeleton(&skeleton);
        a.clips->addClip(swing);
        a.clips->addClip(reach);
        a.hand = &scene.createObject("hand", a.object);
        a.root = &scene.createObject("root", a.object);
    }
    Actor& eager = actors[0];
    Actor& lazy = actors[1];
    lazy.clips->addFollower(*lazy.hand, lazy.clips->boneIndex("hand"));
    lazy.clips->addFollower(*lazy.root, lazy.clips->boneIndex("root"));
    // The eager objects get their world position worked out and set right away. The lazy player is
    // only told that a placing happens now, and the position is found when somebody reads it.
    const auto place = [&] {
        for (auto [o, bone] : {std::pair{eager.hand, "hand"}, std::pair{eager.root, "root"}}) {
            o->setPosition(eager.clips->boneWorldPosition(eager.clips->boneIndex(bone)));
        }
        lazy.clips->placeFollowers();
    };
    const auto same = [&](const char* when) {
        SCOPED_TRACE(when);
        for (auto [a, b] : {std::pair{eager.hand, lazy.hand}, std::pair{eager.root, lazy.root}}) {
            const glm::vec3 pa = a->position(), pb = b->position();
            EXPECT_EQ(0, std::memcmp(&pa, &pb, sizeof pa));
        }
    };
    std::vector<glm::vec3> seenInEvents[2];
    for (int k = 0; k < 2; ++k) {
        // The index is captured by value because the loop variable is gone when the handler runs.
        // Events fire inside advance, before this step's placing, so the hand is still seen where
        // the previous step put it.
        actors[k].clips->setEventHandler(
            [&, k](const std::string&) { seenInEvents[k].push_back(actors[k].hand->position()); });
    }
    for (Actor& a : actors) {
        a.clips->play("swing");
    }
    for (int i = 0; i < 60; ++i) {
        for (Actor& a : actors) {
            a.clips->advance(kStep);
        }
        place();
        for (Actor& a : actors) {
            // The owner walks on after the placing; the followers stay where they were put.
            a.object->setPosition(a.object->position() + glm::vec3(0.05f, 0, 0.02f));
            a.object->setRotation(glm::angleAxis(0.03f * static_cast<float>(i), glm::vec3(0, 1, 0)));
        }
        if (i == 20) {
            for (Actor& a : actors) {
                a.clips->play("reach"); // a new pose; the placing still shows the old one
            }
        }
        // The reach has run for 15 of its 20 steps, so this fade starts from a clip that is still
        // playing.
        if (i == 35) {
            for (Actor& a : actors) {
                a.clips->crossFade("swing", 0.2f);
            }
        }
        // Between these steps the lazy followers go unread for up to seven placings, except by the
        // event handler, so they must catch up correctly after a gap.
        if (i % 7 == 3 || i == 20 || i == 35) {
            same(("step " + std::to_string(i)).c_str());
        }
    }
    same("at the end");
    // Without an event the comparison below would pass on two empty lists. Equal sizes also keep
    // memcmp from reading past the shorter one.
    ASSERT_FALSE(seenInEvents[0].empty());
    ASSERT_EQ(seenInEvents[0].size(), seenInEvents[1].size());
    EXPECT_EQ(0, std::memcmp(seenInEvents[0].data(), seenInEvents[1].data(),
                             seenInEvents[0].size() * sizeof(glm::vec3)));
}

// A follower given to another parent keeps its own place; one set by hand keeps what was set.
TEST(ClipPlayerFollowers, OneTakenOffOrSetByHandIsLeftAlone) {
    const Skeleton skeleton = makeSkeleton();
    Scene scene{"test", 0};
    GameObject& owner = scene.createObject("actor");
    ClipPlayer& clips = owner.addComponent<ClipPlayer>();
    clips.setSkeleton(&skeleton);
    GameObject& hand = scene.createObject("hand", &owner);
    GameObject& other = scene.createObject("other");
    clips.addFollower(hand, clips.boneIndex("hand"));
    clips.placeFollowers();
    // Set after a placing that has not been read yet, so the value set by hand must win over the
    // one still waiting.
    hand.setLocalPosition({1, 2, 3});
    EXPECT_EQ(glm::vec3(1, 2, 3), hand.localPosition());
    hand.setParent(&other, false);
    // The hand now has another parent, so this placing must pass it by and leave its local
    // position alone.
    clips.placeFollowers();
    EXPECT_EQ(glm::vec3(1, 2, 3), hand.localPosition());
    // The object no longer refers to the player as the source of its position.
    EXPECT_EQ(nullptr, hand.positionSource());
    fb::test::LogCapture log;
    // The skeleton has only bones 0 to 2, so this index is reported in the log.
    clips.addFollower(other, 99);
    EXPECT_TRUE(log.contains("no bone number 99"));
}
