#include "content/arena/ArenaGeometry.h"

#include "engine/core/MathConstants.h"
#include "engine/physics/PhysicsWorld.h"

#include <cmath>

namespace fb::content {
namespace {

using engine::kPi;
constexpr float kRimHeight = 3.05f;
constexpr float kRimZ = 12.325f;
constexpr float kRimRadius = 0.225f;
constexpr float kBaseline = 14.0f;
constexpr float kSideline = 7.5f;
constexpr float kThreePoint = 7.25f;
constexpr float kFreeThrowLine = 8.2f; // |z| of the free-throw line
constexpr float kLaneHalfWidth = 2.45f;

std::vector<glm::vec2> arc(glm::vec2 centre, float radius, float from, float to, int segments) {
    std::vector<glm::vec2> out;
    for (int i = 0; i <= segments; ++i) {
        const float a = from + (to - from) * static_cast<float>(i) / static_cast<float>(segments);
        out.emplace_back(centre.x + radius * std::cos(a), centre.y + radius * std::sin(a));
    }
    return out;
}

void addHoop(ArenaGeometry& g, float side, const std::string& prefix) {
    const float z = side * kRimZ;
    g.rings.push_back({"basketframe", {0, kRimHeight, z}, kRimRadius, 0.01f, "basketframe"});
    // Bracket from the board to the back of the rim.
    g.boxes.push_back(
        {"basketframe", {0, kRimHeight - 0.02f, side * 12.775f}, {0.06f, 0.02f, 0.225f}, "basketframe"});
    g.boxes.push_back({"backboard", {0, 3.425f, side * 13.025f}, {0.9f, 0.525f, 0.025f}, "backboard"});
    // Support: an arm back to a padded pole on a base behind the baseline.
    g.boxes.push_back({"basketsupport", {0, 3.5f, side * 14.15f}, {0.1f, 0.1f, 1.15f}, "basketry"});
    g.cylinders.push_back({"basketsupport", {0, 1.8f, side * 15.3f}, 0.15f, 1.8f, "basketry"});
    g.boxes.push_back({"basketsupport", {0, 0.4f, side * 15.6f}, {0.6f, 0.4f, 0.8f}, "basketry"});
    // The three volumes the ball passes top to bottom on a basket: above the rim, at the rim and
    // under it inside the net. The lowest is narrow, so a ball falling outside the rim misses it.
    g.triggers.push_back({prefix + "_Up", {0, kRimHeight + 0.12f, z}, 0.15f, 0.05f});
    g.triggers.push_back({prefix + "_Middle", {0, kRimHeight - 0.05f, z}, 0.15f, 0.05f});
    g.triggers.push_back({prefix + "_Down", {0, kRimHeight - 0.25f, z}, 0.1f, 0.05f});
    g.nets.push_back({{0, kRimHeight, z}, kRimRadius, 0.14f, 0.42f});

    // Painted key and lines at this end.
    const float keyLength = kBaseline - kFreeThrowLine;
    const float keyZ = side * (kBaseline - keyLength * 0.5f);
    g.boxes.push_back(
        {"key", {0, 0.001f, keyZ}, {kLaneHalfWidth, 0.001f, keyLength * 0.5f}, "threeseconds_in", false});
    g.boxes.push_back({"key",
                       {0, 0.0005f, keyZ},
                       {kLaneHalfWidth + 0.6f, 0.0005f, keyLength * 0.5f},
                       "threeseconds_out",
                       false});
    g.lines.push_back({prefix + "_lane",
                       {{-kLaneHalfWidth, side * kBaseline},
                        {-kLaneHalfWidth, side * kFreeThrowLine},
                        {kLaneHalfWidth, side * kFreeThrowLine},
                        {kLaneHalfWidth, side * kBaseline}}});
    g.lines.push_back({prefix + "_freethrow_circle", arc({0, side * kFreeThrowLine}, 1.8f, 0, 2 * kPi, 32)});
    // Three-point line: the circle of radius 7.25 round the floor point, cut by the baseline.
    const float dz = kBaseline - kRimZ;
    const float end = std::asin(dz / kThreePoint);
    std::vector<glm::vec2> three;
    const int n = 48;
    for (int i = 0; i <= n; ++i) {
        // From the baseline on one side, round toward centre court, to the baseline on the other.
        const float a = -end + (kPi + 2 * end) * static_cast<float>(i) / n;
        three.emplace_back(kThreePoint * std::cos(a), side * (kRimZ - kThreePoint * std::sin(a)));
    }
    g.lines.push_back({prefix + "_three_point", three});
}

ArenaGeometry build() {
    ArenaGeometry g;
    g.boxes.push_back({"ground", {0, -0.5f, 0}, {30, 0.5f, 30}, "ground"});
    g.lines.push_back({"boundary",
                       {{-kSideline, -kBaseline},
                        {kSideline, -kBaseline},
                        {kSideline, kBaseline},
                        {-kSideline, kBaseline},
                        {-kSideline, -kBaseline}}});
    g.lines.push_back({"half_court", {{-kSideline, 0}, {kSideline, 0}}});
    g.lines.push_back({"centre_circle", arc({0, 0}, 1.8f, 0, 2 * kPi, 32)});
    addHoop(g, 1, "Left");
    addHoop(g, -1, "Right");

    for (float side : {1.0f, -1.0f}) {
        // Team benches on the far side, at the ends the players walk to at quarter ends.
        g.boxes.push_back({"bench", {9.4f, 0.225f, side * 12.25f}, {0.25f, 0.225f, 2.25f}, "bench"});
        g.boxes.push_back({"bench", {9.65f, 0.6f, side * 12.25f}, {0.05f, 0.35f, 2.25f}, "bench"});
        // Boards behind the baselines and stands behind them.
        g.boxes.push_back({"billboard", {1, 0.45f, side * 17.0f}, {9, 0.45f, 0.05f}, "billboard"});
        for (int row = 0; row < 6; ++row) {
            const float top = 0.45f * static_cast<float>(row + 1);
            g.boxes.push_back({"stand",
                               {2, top * 0.5f, side * (18.0f + 0.8f * static_cast<float>(row))},
                               {8, top * 0.5f, 0.4f},
                               "stand"});
        }
    }
    // The scrolling advert board along the far sideline, then the long stand rising behind it.
    g.boxes.push_back({"billboard", {10.3f, 0.45f, 0}, {0.05f, 0.45f, 9}, "ad_changeuv"});
    for (int row = 0; row < 8; ++row) {
        const float top = 0.45f * static_cast<float>(row + 1);
        g.boxes.push_back({"stand",
                           {11.0f + 0.8f * static_cast<float>(row), top * 0.5f, 0},
                           {0.4f, top * 0.5f, 17.5f},
                           row < 4 ? "stand" : "secondfloor"});
    }
    return g;
}

} // namespace

const ArenaGeometry& arenaGeometry() {
    static const ArenaGeometry g = build();
    return g;
}

void buildArenaColliders(const ArenaGeometry& arena, engine::PhysicsWorld& world) {
    for (const ArenaBox& b : arena.boxes) {
        if (b.collider) {
            world.addStaticBox(b.name, b.centre, b.halfExtents);
        }
    }
    for (const ArenaCylinder& c : arena.cylinders) {
        if (c.collider) {
            world.addStaticCylinder(c.name, c.centre, c.radius, c.halfHeight);
        }
    }
    for (const ArenaRing& r : arena.rings) {
        world.addStaticRing(r.name, r.centre, r.radius, r.tubeRadius);
    }
    for (const ArenaTrigger& t : arena.triggers) {
        world.addTriggerCylinder(t.name, t.centre, t.radius, t.halfHeight);
    }
}

} // namespace fb::content
