#include "content/arena/ArenaGeometry.h"

#include "engine/physics/PhysicsWorld.h"

namespace fb::content {
namespace {

constexpr float kRimHeight = 3.05f;
constexpr float kRimZ = 12.325f;
constexpr float kRimRadius = 0.23f;
constexpr float kRimTube = 0.02f;
// The board's face 0.4 m behind the rim centre, as on a real hoop. Bank shots aim at a point 0.675
// behind it, so the ball meets the board well above the rim and drops through it; with the face at
// that point the ball met the board below the rim and never counted.
constexpr float kBoardZ = 12.745f;
constexpr float kBoardHalfDepth = 0.02f;

ArenaHoop hoop(float side) {
    const glm::vec3 rim{0, kRimHeight, side * kRimZ};
    const char* prefix = side > 0 ? "Left" : "Right";
    ArenaHoop h;
    h.side = side;
    h.rim = {"basketframe", rim, kRimRadius, kRimTube};
    h.backboard = {"basketframe", {0, 3.35f, side * kBoardZ}, {0.9f, 0.55f, kBoardHalfDepth}};
    // From the back of the rim's tube to the board's face.
    const float rimBack = kRimZ + kRimRadius + kRimTube, boardFace = kBoardZ - kBoardHalfDepth;
    h.bracket = {"basketframe",
                 {0, kRimHeight - 0.02f, side * (rimBack + boardFace) * 0.5f},
                 {0.08f, 0.03f, (boardFace - rimBack) * 0.5f}};
    // Stacked inside the ring: a ball must fall through all three to count.
    h.volumes = {ArenaTrigger{std::string(prefix) + "_Up", rim + glm::vec3(0, 0.12f, 0), 0.2f, 0.05f},
                 ArenaTrigger{std::string(prefix) + "_Middle", rim + glm::vec3(0, -0.02f, 0), 0.2f, 0.05f},
                 ArenaTrigger{std::string(prefix) + "_Down", rim + glm::vec3(0, -0.16f, 0), 0.2f, 0.05f}};
    h.net = {rim - glm::vec3(0, 0.01f, 0), kRimRadius - 0.005f, 0.14f, 0.42f};
    return h;
}

} // namespace

const ArenaGeometry& arenaGeometry() {
    static const ArenaGeometry g{{"ground", {0, -0.5f, 0}, {20, 0.5f, 20}}, {hoop(1), hoop(-1)}};
    return g;
}

void buildArenaColliders(const ArenaGeometry& arena, engine::PhysicsWorld& world) {
    world.addStaticBox(arena.ground.name, arena.ground.centre, arena.ground.halfExtents);
    for (const ArenaHoop& h : arena.hoops) {
        world.addStaticRing(h.rim.name, h.rim.centre, h.rim.radius, h.rim.tubeRadius);
        world.addStaticBox(h.backboard.name, h.backboard.centre, h.backboard.halfExtents);
        for (const ArenaTrigger& t : h.volumes) {
            world.addTriggerCylinder(t.name, t.centre, t.radius, t.halfHeight);
        }
    }
}

} // namespace fb::content
