/*
 * Runs a ball through a PhysicsWorld in fixed steps and checks triggers, contacts, rays and how
 * body and GameObject keep to each other's place. The ball's handlers write into one log, where
 * the first character tells the kind of event, and the tests count or compare its entries. The
 * world applies no gravity itself, so run() adds it to the velocity before each step where a test
 * wants it. Several tests move an object between steps and expect the body to follow.
 */
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/physics/PhysicsWorld.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace fb::engine;

namespace {

// In seconds, so 50 steps make one second; the distances expected below follow from it.
constexpr float kStep = 0.02f;

// The order of the members matters: the world is declared after the scene and so is destroyed
// first, while the objects its bodies refer to still exist.
struct World : ::testing::Test {
    Scene scene{"test", 0};
    GameObject& ballObject = scene.createObject("Ball");
    PhysicsWorld world;
    PhysicsBody* ball = nullptr;
    std::vector<std::string> log; // "+name" trigger enter, "-name" exit, "*name" contact

    void SetUp() override {
        ball = &world.addBall(ballObject);
        ball->setTriggerEnterHandler([this](const std::string& n) { log.push_back("+" + n); });
        ball->setTriggerExitHandler([this](const std::string& n) { log.push_back("-" + n); });
        ball->setContactHandler([this](const std::string& n) { log.push_back("*" + n); });
    }
    // Without a gravity argument the ball flies straight on. With -9.81 each step first adds -9.81
    // * 0.02 = -0.196 m/s.
    void run(int steps, float gravity = 0) {
        for (int i = 0; i < steps; ++i) {
            if (gravity != 0) {
                ball->setVelocity(ball->velocity() + glm::vec3(0, gravity * kStep, 0));
            }
            world.step(kStep);
        }
    }
    int count(const std::string& entry) const {
        return static_cast<int>(std::count(log.begin(), log.end(), entry));
    }
};

} // namespace

TEST_F(World, BallHasNoEngineGravityAndImpulsesDependOnMass) {
    ballObject.setPosition({0, 5, 0});
    world.step(kStep);
    ball->setVelocity({1, 0, 0});
    run(50);
    // The height is unchanged after a second without gravity, and 50 steps of 0.02 s at 1 m/s
    // cover 1 m.
    EXPECT_NEAR(ballObject.position().y, 5.0f, 1e-4);
    EXPECT_NEAR(ballObject.position().x, 1.0f, 1e-3);
    ball->setVelocity({0, 0, 0});
    ball->addImpulse({0, 2.8f, 0});
    // Read without a step in between: the impulse changes the velocity at once, by impulse over
    // mass.
    EXPECT_NEAR(ball->velocity().y, 2.8f / ball->mass(), 1e-4);
}

TEST_F(World, HeldBallFollowsItsObjectTouchesNothingAndFliesFromThereWhenReleased) {
    world.addTriggerBox("Zone", {0, 1, 0}, {1, 1, 1});
    GameObject& hand = scene.createObject("hand");
    hand.setPosition({0, 1, 0});
    // Keeps the local place, which puts the ball at the hand and so in the middle of Zone; the log
    // must still stay empty.
    ballObject.setParent(&hand, false);
    ball->setHeld(true);
    run(5);
    hand.setPosition({3, 1.5f, 0});
    run(2);
    EXPECT_TRUE(log.empty());
    EXPECT_NEAR(ball->position().x, 3.0f, 1e-5);
    ball->setVelocity({5, 0, 0}); // ignored while held
    EXPECT_EQ(ball->velocity(), glm::vec3(0));

    // Unparented with its world place kept, so that the flight starts where the hand was. The
    // release has to come before setVelocity, which has no effect on a held ball.
    ballObject.setParent(nullptr, true);
    ball->setHeld(false);
    ball->setVelocity({0, 0, 2});
    run(10);
    EXPECT_NEAR(ballObject.position().x, 3.0f, 1e-4);
    // 10 steps of 0.02 s at 2 m/s make 0.4 m.
    EXPECT_NEAR(ballObject.position().z, 0.4f, 1e-3);
}

TEST_F(World, TriggersReportEnterAndExitWithTheirNames) {
    world.addTriggerBox("Zone", {0, 1, 0}, {0.5f, 0.05f, 0.5f});
    ballObject.setPosition({0, 2, 0});
    ball->setVelocity({0, -2, 0});
    // 60 steps at 2 m/s cover 2.4 m, from y 2 to -0.4, which is enough to enter the zone around y
    // 1 and leave it again.
    run(60);
    EXPECT_EQ(log, (std::vector<std::string>{"+Zone", "-Zone"}));
}

TEST_F(World, FastBallCannotSkipAThinTrigger) {
    world.addTriggerBox("Thin", {0, 1, 0}, {0.5f, 0.01f, 0.5f});
    ballObject.setPosition({0, 2, 0});
    ball->setVelocity({0, -25, 0}); // half a metre per step, more than the ball and the slab together
    // Eight steps of 0.5 m carry the ball from y 2 to about -2, well past the slab, and the entry
    // must be logged exactly once.
    run(8);
    EXPECT_EQ(count("+Thin"), 1);
}

TEST_F(World, ContactWithASolidColliderIsReportedOncePerTouch) {
    // The sizes are half extents: centre -0.5 plus 0.5 puts the top of the ground at y 0.
    world.addStaticBox("ground", {0, -0.5f, 0}, {10, 0.5f, 10});
    ballObject.setPosition({0, 1, 0});
    run(100, -9.81f);
    EXPECT_GE(count("*ground"), 2); // it bounces
    EXPECT_LT(ballObject.position().y, 1.0f);
    EXPECT_GT(ballObject.position().y, 0.1f);
}

TEST_F(World, MovingTheBallObjectMovesTheBody) {
    // Gives the body its first place, so that the second step has to take over a place changed
    // from outside.
    world.step(kStep);
    ballObject.setPosition({2, 3, 4});
    world.step(kStep);
    EXPECT_NEAR(glm::length(ball->position() - glm::vec3(2, 3, 4)), 0.0f, 1e-4);
}

TEST_F(World, RaysSeePlayersAndCollidersButNeverTriggersOrTheBall) {
    GameObject& a = scene.createObject("PlayerA");
    GameObject& b = scene.createObject("PlayerB");
    a.setPosition({0, 0, 0});
    b.setPosition({0, 0, 0.8f});
    world.addPlayerCapsule(a);
    world.addPlayerCapsule(b);
    world.addTriggerBox("Left_Up", {5, 1, 0}, {0.3f, 0.3f, 0.3f});
    world.addStaticBox("backboard", {0, 1, -5}, {1, 1, 0.05f});
    ballObject.setPosition({-3, 1, 0});
    world.step(kStep);

    // The ray starts inside PlayerA's own capsule, hence the last argument that leaves that object
    // out. The hit at 0.5 m is PlayerB's near side, 0.3 m before its centre at 0.8.
    RayHit hit = world.raycast({0, 1, 0}, {0, 0, 1}, 0.9f, &a);
    ASSERT_TRUE(hit.hit);
    EXPECT_EQ(hit.name, "PlayerB");
    EXPECT_EQ(hit.object, &b);
    EXPECT_NEAR(hit.distance, 0.5f, 1e-3);

    EXPECT_FALSE(world.raycast({3, 1, 0}, {1, 0, 0}, 5, nullptr).hit);   // through the trigger
    EXPECT_FALSE(world.raycast({-1, 1, 0}, {-1, 0, 0}, 5, nullptr).hit); // through the ball
    hit = world.raycast({0, 1, -1}, {0, 0, -1}, 10, nullptr);
    ASSERT_TRUE(hit.hit);
    EXPECT_EQ(hit.name, "backboard");
    // The near face of the backboard: its centre at -5 plus the half thickness of 0.05.
    EXPECT_NEAR(hit.point.z, -4.95f, 1e-3);

    b.setPosition({0, 0, 3}); // capsules follow their players without a step
    EXPECT_FALSE(world.raycast({0, 1, 0}, {0, 0, 1}, 0.9f, &a).hit);
}

TEST_F(World, RingStopsABallOnItsTubeAndLetsOneThroughItsMiddle) {
    world.addStaticRing("basketframe", {0, 3, 0}, 0.225f, 0.01f);
    ballObject.setPosition({0, 3.5f, 0});
    run(40, -9.81f);
    EXPECT_EQ(count("*basketframe"), 0);
    // 40 steps of free fall cover more than 3 m, so a ball still above 2.5 would have been held up
    // by the ring.
    EXPECT_LT(ballObject.position().y, 2.5f);

    log.clear();
    // 0.27 m from the axis is just outside the ring's radius of 0.225, so the ball comes down on
    // the tube. The speed left from the first fall must be cleared, or the second would not start
    // from rest.
    ballObject.setPosition({0.27f, 3.5f, 0});
    ball->setVelocity({0, 0, 0});
    run(40, -9.81f);
    EXPECT_GE(count("*basketframe"), 1);
}

// Each call builds its own scene and world, so nothing carries over between flights, and the end
// points are compared exactly, without a tolerance.
TEST(PhysicsWorldDeterminism, SameInputsGiveTheSameFlight) {
    auto fly = [] {
        Scene scene("d", 0);
        GameObject& o = scene.createObject("Ball");
        o.setPosition({0.1f, 3.6f, 0.05f});
        PhysicsWorld world;
        world.addStaticRing("basketframe", {0, 3, 0}, 0.225f, 0.01f);
        world.addStaticBox("ground", {0, -0.5f, 0}, {10, 0.5f, 10});
        PhysicsBody& ball = world.addBall(o);
        for (int i = 0; i < 200; ++i) {
            ball.setVelocity(ball.velocity() + glm::vec3(0, -9.81f * kStep, 0));
            world.step(kStep);
        }
        return o.position();
    };
    EXPECT_EQ(fly(), fly());
}

// Colliders are not refreshed every step; one moved by hand is met, and seen, where it stands.
TEST_F(World, ColliderMovedByHandIsMetWhereItNowStands) {
    PhysicsBody& wall = world.addStaticBox("wall", {0, 1, 10}, {1, 1, 0.05f});
    // Lets the world step with the wall at z 10 first, so that the later move has an old place to
    // replace.
    run(3);
    wall.setPosition({0, 1, 2});
    ballObject.setPosition({0, 1, 0});
    ball->setVelocity({0, 0, 4});
    // Unhindered, 40 steps at 4 m/s would take the ball to z 3.2, beyond the wall's new place.
    run(40);
    EXPECT_EQ(1, count("*wall"));
    EXPECT_LT(ballObject.position().z, 1.9f) << "bounced off the wall where it now stands";
    const RayHit hit = world.raycast({0, 1, 5}, {0, 0, -1}, 10, nullptr);
    ASSERT_TRUE(hit.hit);
    // Coming from z 5 the ray meets the far face, at 2 + 0.05.
    EXPECT_NEAR(hit.point.z, 2.05f, 1e-3);
}
