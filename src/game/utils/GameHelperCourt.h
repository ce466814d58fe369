#pragma once
#include <glm/glm.hpp>

#include <array>
#include <functional>

namespace fb {

namespace engine {
class GameObject;
}
class BaseObject;
class Player;

// Court half of the game helpers: distance areas of shots, three-point and out-of-bounds tests,
// clamps, and the step-wise movement of players, the referee and the ball.
struct GameHelperCourt {
    // By shot distance area 1 to 7.
    static inline const std::array<float, 7> shootDistancePercent{25, 40, 60, 10, 0, -20, -40};
    // By absolute difference of physical values 0 to 5.
    static inline const std::array<float, 6> blockFoulPercent{4, 8, 12, 16, 20, 24};

    // Area 1..7 of a shot distance in units; 0 (with an error line) for not-a-number.
    static int getShootDistanceArea(float distance);
    // Beyond 7.25 units of the chosen basket's floor point (isLeft: the +z basket).
    static bool IsInThreePointArea(const glm::vec3& position, bool isLeft);
    static bool IsOutside(const glm::vec3& position);
    static void StandardPlayerPos(glm::vec3& position);
    static void StandardBallPos(glm::vec3& position);

    // One fixed step of a player towards target; true once it counts as reached.
    static bool MoveTo(Player* player, glm::vec3 target, float speed, bool isLookAtTargetPos);
    // The referee: no clamp, no obstacle test.
    static bool MoveTo(BaseObject* referee, const glm::vec3& target, float speed, bool isLookAtTargetPos);
    // The ball's transform.
    static bool MoveTo(engine::GameObject* ball, glm::vec3 target, float speed);
    static bool isReachTargetPos(const Player* player, const glm::vec3& target);

    // Ray of movement and path clearing: from `from` along the unit `direction`, `length` long,
    // blind to triggers and the ball and to the caster `ignore`. True on a hit; `hitObject` gets
    // the player object hit (null for a static collider). Uses the scene's physics world unless
    // a probe is set (tests).
    using RayProbe = std::function<bool(const glm::vec3& from, const glm::vec3& direction, float length,
                                        const engine::GameObject* ignore, engine::GameObject** hitObject)>;
    static inline RayProbe rayProbe;
    static bool rayCast(const glm::vec3& from, const glm::vec3& direction, float length,
                        const engine::GameObject* ignore, engine::GameObject** hitObject = nullptr);
};

} // namespace fb
