#pragma once
#include <glm/glm.hpp>

namespace fb {

namespace engine {
class GameObject;
}

namespace sim {

// The players' obstacle ray answered straight from the ten players' capsules (the only bodies
// a ray at hip height inside the court can meet), instead of re-syncing every physics body for
// each ray. Same capsule as the physics world gives a player: radius 0.3, 1.95 tall, standing
// on his position.
class PlayerRayProbe {
public:
    static bool cast(const glm::vec3& from, const glm::vec3& direction, float length,
                     const engine::GameObject* ignore, engine::GameObject** hitObject);
};

} // namespace sim
} // namespace fb
