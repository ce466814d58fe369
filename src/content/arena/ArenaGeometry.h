#pragma once
#include <glm/glm.hpp>

#include <string>
#include <vector>

namespace fb::engine {
class PhysicsWorld;
}

namespace fb::content {

// The arena as plain data, shared by the physics world and the drawing. Metres, y up, long axis
// z: baselines at z = +-14, sidelines at x = +-7.5, the left basket at +z with its rim centre at
// (0, 3.05, 12.325). The camera's side (-x) is left open; benches, boards and stands are on the
// far side (+x) and behind the baselines. `material` names the surface the drawing colours.
struct ArenaBox {
    std::string name;
    glm::vec3 centre{0};
    glm::vec3 halfExtents{0};
    std::string material;
    bool collider = true;
};

// Upright cylinder.
struct ArenaCylinder {
    std::string name;
    glm::vec3 centre{0};
    float radius = 0;
    float halfHeight = 0;
    std::string material;
    bool collider = true;
};

// Horizontal ring: the rims.
struct ArenaRing {
    std::string name;
    glm::vec3 centre{0};
    float radius = 0;
    float tubeRadius = 0;
    std::string material;
};

// Upright cylinder volume that reports the ball passing; never drawn.
struct ArenaTrigger {
    std::string name;
    glm::vec3 centre{0};
    float radius = 0;
    float halfHeight = 0;
};

// A net hanging from a rim, drawn only: a cone from the rim down.
struct ArenaNet {
    glm::vec3 top{0};
    float topRadius = 0;
    float bottomRadius = 0;
    float length = 0;
};

// A painted line on the floor: a polyline of (x, z) points.
struct CourtLine {
    std::string name;
    std::vector<glm::vec2> points;
    float width = 0.05f;
};

struct ArenaGeometry {
    std::vector<ArenaBox> boxes;
    std::vector<ArenaCylinder> cylinders;
    std::vector<ArenaRing> rings;
    std::vector<ArenaTrigger> triggers;
    std::vector<ArenaNet> nets;
    std::vector<CourtLine> lines;
};

const ArenaGeometry& arenaGeometry();

// Adds every collider and trigger of `arena` to `world` under its name.
void buildArenaColliders(const ArenaGeometry& arena, engine::PhysicsWorld& world);

} // namespace fb::content
