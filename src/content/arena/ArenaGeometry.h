#pragma once
#include <glm/glm.hpp>

#include <array>
#include <string>

namespace fb::engine {
class PhysicsWorld;
}

namespace fb::content {

// What the physics world and the drawing share of the arena: the floor the ball bounces on and
// the two hoops, so that the ball meets the rim and the board where they are drawn. Metres, y
// up, long axis z: the left basket is at +z with its rim centre at (0, 3.05, 12.325). Collider
// and trigger names are the ones the ball's rules listen for.
struct ArenaBox {
    std::string name;
    glm::vec3 centre{0};
    glm::vec3 halfExtents{0};
};

// Horizontal ring: a rim. `radius` is the tube's centre line.
struct ArenaRing {
    std::string name;
    glm::vec3 centre{0};
    float radius = 0;
    float tubeRadius = 0;
};

// Upright cylinder volume that reports the ball passing; never drawn.
struct ArenaTrigger {
    std::string name;
    glm::vec3 centre{0};
    float radius = 0;
    float halfHeight = 0;
};

// The net hanging from a rim, drawn only: it narrows from the rim down.
struct ArenaNet {
    glm::vec3 top{0};
    float topRadius = 0;
    float bottomRadius = 0;
    float length = 0;
};

struct ArenaHoop {
    float side = 1; // +1 the left basket (+z), -1 the right
    ArenaRing rim;
    ArenaBox backboard;
    // The bracket from the board to the back of the rim: drawn only.
    ArenaBox bracket;
    // The three volumes a basket passes top to bottom: above the rim, at it and under it.
    std::array<ArenaTrigger, 3> volumes;
    ArenaNet net;
};

struct ArenaGeometry {
    ArenaBox ground;
    std::array<ArenaHoop, 2> hoops;
};

const ArenaGeometry& arenaGeometry();

// Adds the floor, the rims, the boards and the hoop volumes of `arena` to `world` by name.
void buildArenaColliders(const ArenaGeometry& arena, engine::PhysicsWorld& world);

} // namespace fb::content
