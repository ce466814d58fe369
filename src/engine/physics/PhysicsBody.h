#pragma once
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include <functional>
#include <memory>
#include <string>
#include <vector>

class btCollisionObject;
class btCollisionShape;
class btRigidBody;

namespace fb::engine {

class GameObject;
class PhysicsWorld;

enum class BodyKind { Static, Trigger, Dynamic, Kinematic };

// One body of the physics world, owned by it. Bodies bound to an object are named after it
// (read at the time of the call); static colliders and triggers carry their own name.
class PhysicsBody {
public:
    using NameHandler = std::function<void(const std::string& other)>;
    ~PhysicsBody();
    PhysicsBody(const PhysicsBody&) = delete;
    PhysicsBody& operator=(const PhysicsBody&) = delete;

    const std::string& name() const;
    GameObject* object() const { return object_; }
    BodyKind kind() const { return kind_; }
    int id() const { return id_; }

    glm::vec3 position() const;
    // Moves the body (and its object) at once, keeping the velocity.
    void setPosition(const glm::vec3& world);
    glm::vec3 velocity() const;
    void setVelocity(const glm::vec3& v);
    // A change of momentum: the velocity changes by impulse / mass.
    void addImpulse(const glm::vec3& impulse);
    float mass() const { return mass_; }
    float radius() const { return radius_; }

    // A held body follows its object (the hand bone it is parented to), has no velocity and
    // touches nothing; released, it flies from where the object is.
    void setHeld(bool held);
    bool held() const { return held_; }

    // Callbacks with the other body's name: entering and leaving trigger volumes, and the start of
    // a contact with a solid collider. They run after the step that found them, in order.
    void setTriggerEnterHandler(NameHandler h) { onTriggerEnter_ = std::move(h); }
    void setTriggerExitHandler(NameHandler h) { onTriggerExit_ = std::move(h); }
    void setContactHandler(NameHandler h) { onContact_ = std::move(h); }

private:
    friend class PhysicsWorld;
    PhysicsBody() = default;

    PhysicsWorld* world_ = nullptr;
    int id_ = 0;
    BodyKind kind_ = BodyKind::Static;
    std::string name_;
    GameObject* object_ = nullptr;
    glm::vec3 objectOffset_{0}; // body centre relative to the object's origin (capsules)
    float mass_ = 0;
    float radius_ = 0;
    bool held_ = false;
    glm::vec3 lastWritten_{0};
    bool haveWritten_ = false;
    int group_ = 0;
    int mask_ = 0;
    std::vector<std::unique_ptr<btCollisionShape>> shapes_; // the last one is the body's shape
    std::unique_ptr<btCollisionObject> body_;
    NameHandler onTriggerEnter_;
    NameHandler onTriggerExit_;
    NameHandler onContact_;
};

} // namespace fb::engine
