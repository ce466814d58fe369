#include "content/arena/ArenaGeometry.h"
#include "content/models/ArenaModel.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"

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
    std::vector<std::string> names;
    for (const auto& h : g.hoops) {
        const std::string side = h.side > 0 ? "Left" : "Right";
        EXPECT_EQ(h.rim.name, "basketframe");
        EXPECT_EQ(h.backboard.name, "basketframe");
        EXPECT_EQ(h.rim.centre, glm::vec3(0, 3.05f, h.side * 12.325f)) << side; // the left basket is at +z
        // The board stands behind the rim with room for the ball between, and in front of the point
        // bank shots aim at, so they meet it above the rim.
        const float face = std::abs(h.backboard.centre.z) - h.backboard.halfExtents.z;
        EXPECT_GT(face, 12.325f + h.rim.radius + h.rim.tubeRadius + 0.12f) << side;
        EXPECT_LT(face, 13.0f - 0.2f) << side;
        for (const auto& t : h.volumes) {
            names.push_back(t.name);
            EXPECT_LT(t.radius, h.rim.radius - h.rim.tubeRadius) << t.name << " lies inside the ring";
        }
        EXPECT_EQ(h.volumes[0].name, side + "_Up");
        EXPECT_EQ(h.volumes[1].name, side + "_Middle");
        EXPECT_EQ(h.volumes[2].name, side + "_Down");
        EXPECT_GT(h.volumes[0].centre.y, h.volumes[1].centre.y);
        EXPECT_GT(h.volumes[1].centre.y, h.volumes[2].centre.y);
        EXPECT_LT(h.net.topRadius, h.rim.radius) << "the net hangs inside the rim";
    }
    EXPECT_EQ(names.size(), 6u);
}

// The drawing takes its rims, boards and nets from the same geometry as the physics world, so
// the ball bounces off the rim and the board where the picture shows them.
TEST(ArenaGeometry, DrawnHoopsAreTheOnesTheBallMeets) {
    Scene scene("arena", 4);
    const fb::content::ArenaModel arena = fb::content::buildArena(scene);
    auto vertices = [&](const char* name) {
        GameObject* o = scene.find(name);
        EXPECT_NE(o, nullptr) << name;
        MeshRenderer* r = o ? o->getComponent<MeshRenderer>() : nullptr;
        return r && r->mesh ? r->mesh->vertices : std::vector<Vertex>{};
    };
    for (const auto& h : arenaGeometry().hoops) {
        // Every vertex of the rim mesh near this basket lies on the ring's tube or its bracket.
        int onTube = 0;
        for (const Vertex& v : vertices("rims")) {
            if ((v.position.z > 0) != (h.side > 0)) {
                continue;
            }
            const glm::vec2 flat(v.position.x - h.rim.centre.x, v.position.z - h.rim.centre.z);
            const float fromCentreLine =
                glm::length(glm::vec2(glm::length(flat) - h.rim.radius, v.position.y - h.rim.centre.y));
            onTube += std::abs(fromCentreLine - h.rim.tubeRadius) < 1e-3f ? 1 : 0;
        }
        EXPECT_GT(onTube, 100);
        // The glass spans the board's box and no more.
        const glm::vec3 lo = h.backboard.centre - h.backboard.halfExtents;
        const glm::vec3 hi = h.backboard.centre + h.backboard.halfExtents;
        int glass = 0;
        for (const Vertex& v : vertices("backboards")) {
            if ((v.position.z > 0) == (h.side > 0)) {
                ++glass;
                EXPECT_GE(v.position.y, lo.y - 1e-4f);
                EXPECT_LE(v.position.y, hi.y + 1e-4f);
                EXPECT_TRUE(std::abs(v.position.z - lo.z) < 1e-4f || std::abs(v.position.z - hi.z) < 1e-4f);
            }
        }
        EXPECT_EQ(glass, 8);
        const GameObject* net = h.side > 0 ? arena.netLeft : arena.netRight;
        ASSERT_NE(net, nullptr);
        EXPECT_EQ(net->position(), h.net.top);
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
