#pragma once
#include "engine/core/Component.h"
#include "engine/physics/PhysicsBody.h"

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include <memory>
#include <set>
#include <string>
#include <utility>
#include <vector>

class btBroadphaseInterface;
class btCollisionDispatcher;
class btDefaultCollisionConfiguration;
class btDiscreteDynamicsWorld;
class btSequentialImpulseConstraintSolver;

namespace fb::engine {

struct RayHit {
    bool hit = false;
    glm::vec3 point{0};
    glm::vec3 normal{0};
    float distance = 0;
    std::string name;
    GameObject* object = nullptr; // the object a player capsule belongs to, else none
    const PhysicsBody* body = nullptr;
};

// The Bullet world of the match: the ball, named static colliders, trigger volumes and the
// players' capsules. As a component it steps in the fixed step after every other component
// (so the game has set velocities and moved players first); it can also be stepped by hand.
// There is no engine gravity: the game flies the ball and applies gravity itself. Each fixed
// step runs in four sub-steps and the ball uses swept collision, so a fast ball can neither
// skip a trigger volume nor pass through the rim.
//
// Filters: the ball meets static colliders and triggers; player capsules meet nothing but rays;
// rays see static colliders and capsules, never triggers or the ball.
class PhysicsWorld : public Component {
public:
    static constexpr int kSubSteps = 4;

    PhysicsWorld();
    ~PhysicsWorld() override;

    int executionOrder() const override { return 1 << 20; }
    void fixedUpdate(float dt) override { step(dt); }
    void step(float dt);

    // The ball: a sphere following and moving its object.
    PhysicsBody& addBall(GameObject& ball, float radius = 0.12f, float mass = 0.6f);
    // A player's body: an upright capsule from the object's feet, `height` tall in all.
    PhysicsBody& addPlayerCapsule(GameObject& player, float radius = 0.3f, float height = 1.95f);

    PhysicsBody& addStaticBox(const std::string& name, const glm::vec3& centre, const glm::vec3& halfExtents,
                              const glm::quat& rotation = glm::quat(1, 0, 0, 0));
    // Upright cylinder.
    PhysicsBody& addStaticCylinder(const std::string& name, const glm::vec3& centre, float radius,
                                   float halfHeight);
    // Horizontal ring (a rim): a chain of thin capsules along a circle of `radius` round `centre`.
    PhysicsBody& addStaticRing(const std::string& name, const glm::vec3& centre, float radius,
                               float tubeRadius, int segments = 24);
    PhysicsBody& addTriggerCylinder(const std::string& name, const glm::vec3& centre, float radius,
                                    float halfHeight);
    PhysicsBody& addTriggerBox(const std::string& name, const glm::vec3& centre,
                               const glm::vec3& halfExtents);

    void remove(PhysicsBody& body);
    PhysicsBody* find(const std::string& name) const;
    std::vector<PhysicsBody*> bodies() const;

    // Nearest static collider or player capsule along the ray within maxDistance; `ignore` skips
    // the capsule of that object (a player casting from inside himself).
    RayHit raycast(const glm::vec3& origin, const glm::vec3& direction, float maxDistance,
                   const GameObject* ignore = nullptr);

    float restitution(BodyKind kind) const;

private:
    friend class PhysicsBody;
    PhysicsBody& addStatic(const std::string& name, std::vector<std::unique_ptr<btCollisionShape>> shapes,
                           const glm::vec3& centre, const glm::quat& rotation, float restitution);
    PhysicsBody& newBody(BodyKind kind);
    void addToWorld(PhysicsBody& b);
    void removeFromWorld(PhysicsBody& b);
    // Puts bodies where their objects are; the capsules only when a ray is about to be cast.
    void syncFromObjects(bool capsules);
    void syncToObjects();
    void collectPairs(std::set<std::pair<int, int>>& out) const;
    void queuePairEvents(const std::set<std::pair<int, int>>& now);
    PhysicsBody* byId(int id) const;

    std::unique_ptr<btDefaultCollisionConfiguration> config_;
    std::unique_ptr<btCollisionDispatcher> dispatcher_;
    std::unique_ptr<btBroadphaseInterface> broadphase_;
    std::unique_ptr<btSequentialImpulseConstraintSolver> solver_;
    std::unique_ptr<btDiscreteDynamicsWorld> world_;
    std::vector<std::unique_ptr<PhysicsBody>> bodies_;
    int nextId_ = 1;
    std::set<std::pair<int, int>> pairs_;
    struct Pending {
        int receiver;
        int other;
        int type; // 0 trigger enter, 1 trigger exit, 2 contact
    };
    std::vector<Pending> pending_;
};

} // namespace fb::engine
