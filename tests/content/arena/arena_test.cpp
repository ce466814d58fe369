#include "content/arena/ArenaGeometry.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/physics/PhysicsWorld.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

using namespace fb::engine;
using fb::content::arenaGeometry;

namespace {

constexpr float kStep = 0.02f;
constexpr float kGravity = -9.81f;

struct Court : ::testing::Test {
    Scene scene{"match", 4};
    PhysicsWorld world;
    GameObject& ballObject = scene.createObject("Ball");
    PhysicsBody* ball = nullptr;
    std::vector<std::string> entered;
    std::vector<std::string> touched;

    void SetUp() override {
        fb::content::buildArenaColliders(arenaGeometry(), world);
        ball = &world.addBall(ballObject);
        ball->setTriggerEnterHandler([this](const std::string& n) { entered.push_back(n); });
        ball->setContactHandler([this](const std::string& n) { touched.push_back(n); });
    }
    void launch(glm::vec3 from, glm::vec3 velocity) {
        ball->setVelocity({0, 0, 0});
        ballObject.setPosition(from);
        world.step(kStep); // the body picks up the new place
        entered.clear();
        touched.clear();
        ball->setVelocity(velocity);
    }
    // Flies with gravity applied by us before every step, as the game does.
    void fly(int steps) {
        for (int i = 0; i < steps; ++i) {
            ball->setVelocity(ball->velocity() + glm::vec3(0, kGravity * kStep, 0));
            world.step(kStep);
        }
    }
    bool touchedName(const std::string& n) const { return std::count(touched.begin(), touched.end(), n) > 0; }
};

} // namespace

TEST(ArenaGeometry, HoopsSitWhereTheCourtSaysAndCarrySixNamedVolumes) {
    const auto& g = arenaGeometry();
    ASSERT_EQ(g.rings.size(), 2u);
    for (const auto& r : g.rings) {
        EXPECT_EQ(r.name, "basketframe");
        EXPECT_FLOAT_EQ(r.radius, 0.225f);
        EXPECT_FLOAT_EQ(r.centre.y, 3.05f);
        EXPECT_FLOAT_EQ(std::abs(r.centre.z), 12.325f);
    }
    std::vector<std::string> names;
    for (const auto& t : g.triggers) {
        names.push_back(t.name);
    }
    for (const char* side : {"Left", "Right"}) {
        auto find = [&](const std::string& n) {
            return *std::find_if(g.triggers.begin(), g.triggers.end(),
                                 [&](const auto& t) { return t.name == n; });
        };
        const auto up = find(std::string(side) + "_Up");
        const auto mid = find(std::string(side) + "_Middle");
        const auto down = find(std::string(side) + "_Down");
        EXPECT_GT(up.centre.y, mid.centre.y);
        EXPECT_GT(mid.centre.y, down.centre.y);
        EXPECT_EQ(up.centre.z > 0, std::string(side) == "Left"); // the left basket is at +z
    }
    EXPECT_EQ(names.size(), 6u);
}

TEST(ArenaGeometry, ThreePointLineIsTheCircleRoundTheFloorPointCutByTheBaseline) {
    for (const auto& line : arenaGeometry().lines) {
        if (line.name.find("three_point") == std::string::npos) {
            continue;
        }
        const float z = line.name.rfind("Left", 0) == 0 ? 12.325f : -12.325f;
        for (const glm::vec2& p : line.points) {
            EXPECT_NEAR(glm::length(p - glm::vec2(0, z)), 7.25f, 1e-3);
            EXPECT_LE(std::abs(p.y), 14.0f + 1e-3f);
        }
        EXPECT_NEAR(std::abs(line.points.front().y), 14.0f, 1e-3);
    }
}

TEST_F(Court, BallDroppedOverTheRimCentrePassesUpMiddleDownInOrder) {
    for (const auto& [z, side] :
         {std::pair{12.325f, std::string("Left")}, std::pair{-12.325f, std::string("Right")}}) {
        launch({0, 3.8f, z}, {0, 0, 0});
        fly(60);
        const std::vector<std::string> want = {side + "_Up", side + "_Middle", side + "_Down"};
        EXPECT_EQ(entered, want) << side;
        EXPECT_FALSE(touchedName("basketframe")) << side;
    }
}

TEST_F(Court, BallDroppedOnTheRimEdgeTouchesTheFrameAndNeverReachesDown) {
    const float offsets[] = {0.27f, 0.3f, 0.33f}; // just outside the rim's centre line
    for (float dx : offsets) {
        launch({dx, 3.6f, 12.325f}, {0, 0, 0});
        fly(100);
        EXPECT_TRUE(touchedName("basketframe")) << dx;
        EXPECT_EQ(std::count(entered.begin(), entered.end(), "Left_Down"), 0) << dx;
    }
}

TEST_F(Court, JumpShotFromSixMetresFallsDownThroughTheThreeVolumes) {
    // Released 2.2 m high, 6 m in front of each basket. Pick the flight time and solve for the
    // velocity that lands the stepped flight (gravity added before each step) on the rim centre.
    for (float side : {1.0f, -1.0f}) {
        const glm::vec3 from(0, 2.2f, side * (12.325f - 6));
        const glm::vec3 rim(0, 3.05f, side * 12.325f);
        const int n = 65; // 1.3 s, a usual arc
        const float t = n * kStep;
        const float fall = -kGravity * kStep * kStep * n * (n + 1) / 2;
        const glm::vec3 v((rim.x - from.x) / t, (rim.y - from.y + fall) / t, (rim.z - from.z) / t);
        launch(from, v);
        fly(n + 30);
        const std::string s = side > 0 ? "Left" : "Right";
        EXPECT_EQ(entered, (std::vector<std::string>{s + "_Up", s + "_Middle", s + "_Down"}));
        EXPECT_FALSE(touchedName("basketframe"));
    }
}

TEST_F(Court, BallBouncesOnTheGroundByName) {
    launch({3, 1.5f, 3}, {0, 0, 0});
    fly(80);
    EXPECT_TRUE(touchedName("ground"));
    EXPECT_GT(ballObject.position().y, 0.1f);
}

TEST_F(Court, RaysHitPlayersAndPassThroughTriggers) {
    GameObject& shooter = scene.createObject("Player_4");
    GameObject& defender = scene.createObject("Player_9");
    shooter.setPosition({1, 0, 9});
    defender.setPosition({1, 0, 9.8f});
    world.addPlayerCapsule(shooter);
    world.addPlayerCapsule(defender);

    RayHit hit = world.raycast({1, 1, 9}, {0, 0, 1}, 0.9f, &shooter);
    ASSERT_TRUE(hit.hit);
    EXPECT_EQ(hit.object, &defender);

    // Across the hoop at the height of the middle volume, under the rim tube.
    EXPECT_FALSE(world.raycast({-1, 3.0f, 12.325f}, {1, 0, 0}, 2, nullptr).hit);
    // Straight down through all three volumes of the right hoop hits the floor first.
    hit = world.raycast({0, 3.6f, -12.325f}, {0, -1, 0}, 5, nullptr);
    ASSERT_TRUE(hit.hit);
    EXPECT_EQ(hit.name, "ground");
}
