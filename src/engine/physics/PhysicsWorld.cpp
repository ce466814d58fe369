/*
 * Keeps a Bullet world and the game's objects in step and turns contacts into callbacks. Bodies
 * own their collision objects and shapes while Bullet holds raw pointers to them, so a body must
 * leave the world before it dies. A step pulls object positions in, runs the sub-steps, compares
 * the touching id pairs after each with those before it, writes free balls back to their objects
 * and only then calls the handlers. Pairs and queued events hold ids, not pointers, so a removed
 * body is simply not found.
 */
#include "engine/physics/PhysicsWorld.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/MathConstants.h"

#include <btBulletDynamicsCommon.h>

#include <algorithm>
#include <cmath>

namespace fb::engine {
namespace {

// Bullet pairs two objects only if each one's group is in the other's mask. The ball (4, mask 1|2
// = 3) meets a static (1, mask 4|16 = 20) since 4&20 and 1&3 are both non-zero; a ray (16, mask
// 1|8 = 9) passes the ball because 4&9 is 0.
enum Group : int { kStatic = 1, kTrigger = 2, kBall = 4, kPlayer = 8, kRay = 16 };

btVector3 bt(const glm::vec3& v) {
    return btVector3(v.x, v.y, v.z);
}
glm::vec3 gl(const btVector3& v) {
    return glm::vec3(v.x(), v.y(), v.z());
}
btQuaternion bt(const glm::quat& q) {
    return btQuaternion(q.x, q.y, q.z, q.w);
}
glm::quat gl(const btQuaternion& q) {
    return glm::quat(q.w(), q.x(), q.y(), q.z());
}

} // namespace

// ---- PhysicsBody ----

PhysicsBody::~PhysicsBody() = default;

const std::string& PhysicsBody::name() const {
    return object_ ? object_->name() : name_;
}

// Reads Bullet's pose, not the object's. The offset leads from the object's origin to the shape's
// centre: a 1.95 tall capsule centred at y 0.975 gives back y 0, the feet.
glm::vec3 PhysicsBody::position() const {
    return gl(body_->getWorldTransform().getOrigin()) - objectOffset_;
}

void PhysicsBody::setPosition(const glm::vec3& world) {
    btTransform t = body_->getWorldTransform();
    t.setOrigin(bt(world + objectOffset_));
    body_->setWorldTransform(t);
    body_->setInterpolationWorldTransform(t);
    if (object_) {
        object_->setPosition(world);
        lastWritten_ = world;
        haveWritten_ = true;
    }
    // Bullet's step refreshes the bounds of active bodies only, so a static or trigger moved
    // without this would still be looked up at its old place.
    if (world_ && world_->world_) {
        world_->world_->updateSingleAabb(body_.get());
    }
}

glm::vec3 PhysicsBody::velocity() const {
    auto* rb = btRigidBody::upcast(body_.get());
    return rb ? gl(rb->getLinearVelocity()) : glm::vec3(0);
}

// A velocity given while held becomes zero and is not kept for later. To throw, call
// setHeld(false) first, as that zeroes the velocity too, and set the velocity after it.
void PhysicsBody::setVelocity(const glm::vec3& v) {
    if (auto* rb = btRigidBody::upcast(body_.get()); rb && kind_ == BodyKind::Dynamic) {
        rb->activate(true);
        rb->setLinearVelocity(held_ ? btVector3(0, 0, 0) : bt(v));
    }
}

void PhysicsBody::addImpulse(const glm::vec3& impulse) {
    if (auto* rb = btRigidBody::upcast(body_.get()); rb && kind_ == BodyKind::Dynamic && !held_) {
        rb->activate(true);
        rb->applyCentralImpulse(bt(impulse));
    }
}

// Bullet copies group and mask into its broadphase when a body is added, so a new mask takes
// effect only by removing and adding again. Removal also drops the body's contacts, so a ball
// picked up inside a trigger is reported as leaving it by the next step.
void PhysicsBody::setHeld(bool held) {
    if (kind_ != BodyKind::Dynamic || held == held_) {
        return;
    }
    held_ = held;
    auto* rb = btRigidBody::upcast(body_.get());
    rb->setLinearVelocity(btVector3(0, 0, 0));
    rb->setAngularVelocity(btVector3(0, 0, 0));
    world_->removeFromWorld(*this);
    mask_ = held ? 0 : (kStatic | kTrigger);
    world_->addToWorld(*this);
    if (!held && object_) {
        setPosition(object_->position()); // fly from where the hand let go
    }
}

// ---- PhysicsWorld ----

PhysicsWorld::PhysicsWorld()
    : config_(std::make_unique<btDefaultCollisionConfiguration>()),
      dispatcher_(std::make_unique<btCollisionDispatcher>(config_.get())),
      broadphase_(std::make_unique<btDbvtBroadphase>()),
      solver_(std::make_unique<btSequentialImpulseConstraintSolver>()),
      world_(std::make_unique<btDiscreteDynamicsWorld>(dispatcher_.get(), broadphase_.get(), solver_.get(),
                                                       config_.get())) {
    world_->setGravity(btVector3(0, 0, 0));
    // Only the ball's bounds are refreshed each sub-step; everything else is placed by hand and
    // refreshes its own bounds when it is (see addToWorld).
    world_->setForceUpdateAllAabbs(false);
}

// bodies_ is declared after world_ and would be destroyed before it, leaving Bullet with pointers
// to dead objects while it shuts down; hence the explicit removal.
PhysicsWorld::~PhysicsWorld() {
    for (auto& b : bodies_) {
        removeFromWorld(*b);
    }
    bodies_.clear();
}

float PhysicsWorld::restitution(BodyKind kind) const {
    return kind == BodyKind::Dynamic ? 0.85f : 0.8f;
}

// The body is listed before it has a collision object, so the caller must set body_, group_ and
// mask_ and then call addToWorld. The reference survives growth of bodies_ because the vector
// holds pointers.
PhysicsBody& PhysicsWorld::newBody(BodyKind kind) {
    auto b = std::unique_ptr<PhysicsBody>(new PhysicsBody());
    b->world_ = this;
    b->id_ = nextId_++;
    b->kind_ = kind;
    bodies_.push_back(std::move(b));
    return *bodies_.back();
}

// Shape and pose must be set by now, as Bullet works out the bounds on insertion. The user pointer
// is the way back from a Bullet contact or ray hit to its PhysicsBody.
void PhysicsWorld::addToWorld(PhysicsBody& b) {
    b.body_->setUserPointer(&b);
    if (b.kind_ != BodyKind::Dynamic) {
        // Asleep to the dynamics: the per-step refresh of bounds passes it by, but the ball
        // still meets it and rays still see it.
        b.body_->setActivationState(ISLAND_SLEEPING);
    }
    if (auto* rb = btRigidBody::upcast(b.body_.get())) {
        world_->addRigidBody(rb, b.group_, b.mask_);
        if (b.kind_ == BodyKind::Dynamic) {
            rb->setGravity(btVector3(0, 0, 0));
        }
    } else {
        world_->addCollisionObject(b.body_.get(), b.group_, b.mask_);
    }
}

void PhysicsWorld::removeFromWorld(PhysicsBody& b) {
    if (auto* rb = btRigidBody::upcast(b.body_.get())) {
        world_->removeRigidBody(rb);
    } else {
        world_->removeCollisionObject(b.body_.get());
    }
}

PhysicsBody& PhysicsWorld::addBall(GameObject& ball, float radius, float mass) {
    PhysicsBody& b = newBody(BodyKind::Dynamic);
    b.object_ = &ball;
    b.mass_ = mass;
    b.radius_ = radius;
    b.shapes_.push_back(std::make_unique<btSphereShape>(radius));
    btVector3 inertia(0, 0, 0);
    b.shapes_.back()->calculateLocalInertia(mass, inertia);
    btRigidBody::btRigidBodyConstructionInfo info(mass, nullptr, b.shapes_.back().get(), inertia);
    info.m_restitution = 0.85f;
    info.m_friction = 0.6f;
    info.m_rollingFriction = 0.01f;
    info.m_angularDamping = 0.1f;
    info.m_startWorldTransform.setIdentity();
    info.m_startWorldTransform.setOrigin(bt(ball.position()));
    auto rb = std::make_unique<btRigidBody>(info);
    rb->setFlags(rb->getFlags() | BT_DISABLE_WORLD_GRAVITY);
    // A ball at rest would otherwise fall asleep, and Bullet would stop moving it and refreshing
    // its bounds.
    rb->setActivationState(DISABLE_DEACTIVATION);
    // Sweeping starts once a sub-step moves the ball more than half its radius. With radius 0.12
    // that is 0.06, or 14.4 units a second at a sub-step of 1/240 s; the swept sphere then has
    // radius 0.096.
    rb->setCcdMotionThreshold(radius * 0.5f);
    rb->setCcdSweptSphereRadius(radius * 0.8f);
    b.body_ = std::move(rb);
    b.group_ = kBall;
    b.mask_ = kStatic | kTrigger;
    b.lastWritten_ = ball.position();
    b.haveWritten_ = true;
    addToWorld(b);
    return b;
}

PhysicsBody& PhysicsWorld::addPlayerCapsule(GameObject& player, float radius, float height) {
    PhysicsBody& b = newBody(BodyKind::Kinematic);
    b.object_ = &player;
    b.radius_ = radius;
    // Bullet's capsule height leaves out the two round caps: 1.95 - 2 * 0.3 = 1.35. A height below
    // two radii gives 0.
    const float cylinder = std::max(0.0f, height - 2 * radius);
    b.objectOffset_ = glm::vec3(0, height * 0.5f, 0);
    b.shapes_.push_back(std::make_unique<btCapsuleShape>(radius, cylinder));
    // Not a rigid body: nothing but rays meets a capsule, so the dynamics never need it.
    auto o = std::make_unique<btCollisionObject>();
    o->setCollisionShape(b.shapes_.back().get());
    o->setWorldTransform(btTransform(btQuaternion::getIdentity(), bt(player.position() + b.objectOffset_)));
    o->setCollisionFlags(o->getCollisionFlags() | btCollisionObject::CF_NO_CONTACT_RESPONSE);
    b.body_ = std::move(o);
    b.group_ = kPlayer;
    b.mask_ = kRay;
    addToWorld(b);
    return b;
}

// The last shape is the collider and those before it are only kept alive for it, so the list must
// not be empty. Mass 0 makes the body immovable. Bullet multiplies the restitutions of two bodies
// that meet: the ball's 0.85 on a box's 0.8 gives 0.68.
PhysicsBody& PhysicsWorld::addStatic(const std::string& name,
                                     std::vector<std::unique_ptr<btCollisionShape>> shapes,
                                     const glm::vec3& centre, const glm::quat& rotation, float restitution) {
    PhysicsBody& b = newBody(BodyKind::Static);
    b.name_ = name;
    b.shapes_ = std::move(shapes);
    btRigidBody::btRigidBodyConstructionInfo info(0, nullptr, b.shapes_.back().get());
    info.m_startWorldTransform = btTransform(bt(rotation), bt(centre));
    info.m_restitution = restitution;
    info.m_friction = 0.6f;
    info.m_rollingFriction = 0.01f;
    b.body_ = std::make_unique<btRigidBody>(info);
    b.group_ = kStatic;
    b.mask_ = kBall | kRay;
    addToWorld(b);
    return b;
}

PhysicsBody& PhysicsWorld::addStaticBox(const std::string& name, const glm::vec3& centre,
                                        const glm::vec3& halfExtents, const glm::quat& rotation) {
    std::vector<std::unique_ptr<btCollisionShape>> shapes;
    shapes.push_back(std::make_unique<btBoxShape>(bt(halfExtents)));
    return addStatic(name, std::move(shapes), centre, rotation, 0.8f);
}

PhysicsBody& PhysicsWorld::addStaticCylinder(const std::string& name, const glm::vec3& centre, float radius,
                                             float halfHeight) {
    std::vector<std::unique_ptr<btCollisionShape>> shapes;
    shapes.push_back(std::make_unique<btCylinderShape>(btVector3(radius, halfHeight, radius)));
    return addStatic(name, std::move(shapes), centre, glm::quat(1, 0, 0, 0), 0.6f);
}

// The ring lies in the xz plane. With radius 1 and 24 segments the step is 15 degrees, each chord
// is 2 * sin(7.5 degrees) = 0.261 long and its middle sits cos(7.5 degrees) = 0.991 from the
// centre, which puts the chord's ends on the circle.
PhysicsBody& PhysicsWorld::addStaticRing(const std::string& name, const glm::vec3& centre, float radius,
                                         float tubeRadius, int segments) {
    segments = std::max(segments, 6);
    std::vector<std::unique_ptr<btCollisionShape>> shapes;
    const float step = kTwoPi / static_cast<float>(segments);
    // Each capsule spans one chord; its ends overlap the neighbours' so the ring has no gaps.
    const float chord = 2 * radius * std::sin(step * 0.5f);
    auto piece = std::make_unique<btCapsuleShapeZ>(tubeRadius, chord);
    auto compound = std::make_unique<btCompoundShape>();
    for (int i = 0; i < segments; ++i) {
        const float mid = (static_cast<float>(i) + 0.5f) * step;
        const float along = radius * std::cos(step * 0.5f);
        // Turning by -mid about y lays the capsule's z axis along the tangent (-sin mid, 0, cos
        // mid). At mid = 90 degrees the piece sits at (0, 0, along) and points along -x.
        btTransform t(btQuaternion(btVector3(0, 1, 0), -mid),
                      btVector3(along * std::cos(mid), 0, along * std::sin(mid)));
        compound->addChildShape(t, piece.get());
    }
    // The compound keeps only raw pointers to its children, so the shared piece is stored too; the
    // compound goes last because addStatic takes the last shape.
    shapes.push_back(std::move(piece));
    shapes.push_back(std::move(compound));
    return addStatic(name, std::move(shapes), centre, glm::quat(1, 0, 0, 0), 0.55f);
}

PhysicsBody& PhysicsWorld::addTriggerCylinder(const std::string& name, const glm::vec3& centre, float radius,
                                              float halfHeight) {
    PhysicsBody& b = newBody(BodyKind::Trigger);
    b.name_ = name;
    b.shapes_.push_back(std::make_unique<btCylinderShape>(btVector3(radius, halfHeight, radius)));
    auto o = std::make_unique<btCollisionObject>();
    o->setCollisionShape(b.shapes_.back().get());
    o->setWorldTransform(btTransform(btQuaternion::getIdentity(), bt(centre)));
    // Contacts are still found, which is what collectPairs reads, but the solver does not push the
    // ball.
    o->setCollisionFlags(o->getCollisionFlags() | btCollisionObject::CF_NO_CONTACT_RESPONSE);
    b.body_ = std::move(o);
    b.group_ = kTrigger;
    b.mask_ = kBall;
    addToWorld(b);
    return b;
}

PhysicsBody& PhysicsWorld::addTriggerBox(const std::string& name, const glm::vec3& centre,
                                         const glm::vec3& halfExtents) {
    PhysicsBody& b = newBody(BodyKind::Trigger);
    b.name_ = name;
    b.shapes_.push_back(std::make_unique<btBoxShape>(bt(halfExtents)));
    auto o = std::make_unique<btCollisionObject>();
    o->setCollisionShape(b.shapes_.back().get());
    o->setWorldTransform(btTransform(btQuaternion::getIdentity(), bt(centre)));
    o->setCollisionFlags(o->getCollisionFlags() | btCollisionObject::CF_NO_CONTACT_RESPONSE);
    b.body_ = std::move(o);
    b.group_ = kTrigger;
    b.mask_ = kBall;
    addToWorld(b);
    return b;
}

// Destroys the body, so the caller's reference is dead afterwards. Its pairs are dropped silently:
// a trigger gets no exit for a ball removed inside it. A body of another world is left alone.
void PhysicsWorld::remove(PhysicsBody& body) {
    auto it = std::find_if(bodies_.begin(), bodies_.end(), [&](const auto& p) { return p.get() == &body; });
    if (it == bodies_.end()) {
        Log::error("physics body not in this world");
        return;
    }
    removeFromWorld(body);
    const int id = body.id_;
    for (auto p = pairs_.begin(); p != pairs_.end();) {
        p = (p->first == id || p->second == id) ? pairs_.erase(p) : std::next(p);
    }
    bodies_.erase(it);
}

PhysicsBody* PhysicsWorld::find(const std::string& name) const {
    for (const auto& b : bodies_) {
        if (b->name() == name) {
            return b.get();
        }
    }
    return nullptr;
}

std::vector<PhysicsBody*> PhysicsWorld::bodies() const {
    std::vector<PhysicsBody*> out;
    for (const auto& b : bodies_) {
        out.push_back(b.get());
    }
    return out;
}

PhysicsBody* PhysicsWorld::byId(int id) const {
    for (const auto& b : bodies_) {
        if (b->id_ == id) {
            return b.get();
        }
    }
    return nullptr;
}

// Capsules and held balls follow their object without condition. A free ball is moved only when
// its object's position differs from lastWritten_; otherwise Bullet's own motion leads and must
// not be overwritten.
void PhysicsWorld::syncFromObjects(bool capsules) {
    for (auto& p : bodies_) {
        PhysicsBody& b = *p;
        if (!b.object_ || (b.kind_ == BodyKind::Kinematic && !capsules)) {
            continue;
        }
        const glm::vec3 pos = b.object_->position();
        if (b.kind_ == BodyKind::Kinematic || (b.kind_ == BodyKind::Dynamic && b.held_)) {
            btTransform t(bt(b.kind_ == BodyKind::Dynamic ? b.object_->rotation() : glm::quat(1, 0, 0, 0)),
                          bt(pos + b.objectOffset_));
            b.body_->setWorldTransform(t);
            b.body_->setInterpolationWorldTransform(t);
            world_->updateSingleAabb(b.body_.get());
            b.lastWritten_ = pos;
        } else if (b.kind_ == BodyKind::Dynamic &&
                   (!b.haveWritten_ || glm::any(glm::notEqual(pos, b.lastWritten_)))) {
            b.setPosition(pos); // the game moved the object itself
        }
    }
}

void PhysicsWorld::syncToObjects() {
    for (auto& p : bodies_) {
        PhysicsBody& b = *p;
        if (b.kind_ != BodyKind::Dynamic || b.held_ || !b.object_) {
            continue;
        }
        const btTransform& t = b.body_->getWorldTransform();
        const glm::vec3 pos = gl(t.getOrigin());
        b.object_->setPosition(pos);
        b.object_->setRotation(gl(t.getRotation()));
        // Read back what the transform tree stored so float round-off is not taken for a move.
        b.lastWritten_ = b.object_->position();
        b.haveWritten_ = true;
    }
}

// Reads the contacts Bullet holds after its latest sub-step. Distance is negative where shapes
// overlap, so a gap of 0.01 counts for a solid but not for a trigger.
void PhysicsWorld::collectPairs(std::set<std::pair<int, int>>& out) const {
    const int n = dispatcher_->getNumManifolds();
    for (int i = 0; i < n; ++i) {
        const btPersistentManifold* m = dispatcher_->getManifoldByIndexInternal(i);
        const auto* a = static_cast<const PhysicsBody*>(m->getBody0()->getUserPointer());
        const auto* b = static_cast<const PhysicsBody*>(m->getBody1()->getUserPointer());
        if (!a || !b) {
            continue;
        }
        // A trigger counts once the ball is inside it. A solid stops the ball at a hair's
        // breadth (the solver acts on near contacts), so any contact point Bullet keeps counts.
        const bool trigger = a->kind_ == BodyKind::Trigger || b->kind_ == BodyKind::Trigger;
        const float reach = trigger ? 0.0f : 0.02f;
        bool touching = false;
        for (int k = 0; k < m->getNumContacts() && !touching; ++k) {
            touching = m->getContactPoint(k).getDistance() <= reach;
        }
        if (touching) {
            out.insert(std::minmax(a->id_, b->id_));
        }
    }
}

// Reports only changes against pairs_. With (1,3) before and (1,4) now, where 3 is a trigger and 4
// a solid, bodies 1 and 4 get a contact first, then 1 and 3 an exit. A lasting contact is not
// repeated, and the end of a solid contact is not reported.
void PhysicsWorld::queuePairEvents(const std::set<std::pair<int, int>>& now) {
    auto report = [&](const std::pair<int, int>& pair, bool entered) {
        PhysicsBody* a = byId(pair.first);
        PhysicsBody* b = byId(pair.second);
        if (!a || !b) {
            return;
        }
        const bool trigger = a->kind_ == BodyKind::Trigger || b->kind_ == BodyKind::Trigger;
        if (trigger) {
            const int type = entered ? 0 : 1;
            pending_.push_back({a->id_, b->id_, type});
            pending_.push_back({b->id_, a->id_, type});
        } else if (entered) {
            pending_.push_back({a->id_, b->id_, 2});
            pending_.push_back({b->id_, a->id_, 2});
        }
    };
    for (const auto& pair : now) {
        if (!pairs_.count(pair)) {
            report(pair, true);
        }
    }
    for (const auto& pair : pairs_) {
        if (!now.count(pair)) {
            report(pair, false);
        }
    }
    pairs_ = now;
}

void PhysicsWorld::step(float dt) {
    if (dt <= 0) {
        return;
    }
    syncFromObjects(false);
    // With every dynamic body held in a hand nothing moves and nothing meets anything (a held
    // body meets nothing), so the dynamics have nothing to do.
    const bool anyFree = std::any_of(bodies_.begin(), bodies_.end(), [](const auto& b) {
        return b->kind_ == BodyKind::Dynamic && !b->held_;
    });
    const float sub = dt / kSubSteps;
    for (int i = 0; i < kSubSteps; ++i) {
        if (anyFree) {
            // Zero as the second argument makes Bullet advance by exactly `sub` without saving up
            // time on its own clock; 1/60 s becomes four steps of 1/240 s.
            world_->stepSimulation(sub, 0, sub);
        }
        // Checked after each sub-step, so that a trigger entered and left within one step still
        // yields both events. It also runs with no free ball, since picking one up can end a pair.
        std::set<std::pair<int, int>> now;
        collectPairs(now);
        queuePairEvents(now);
    }
    // Done before the handlers, so that they find objects where the whole step left them, not
    // where the contact took place.
    syncToObjects();
    // Handlers may add or remove bodies: work from a copy and look bodies up again.
    std::vector<Pending> events;
    events.swap(pending_);
    for (const Pending& e : events) {
        PhysicsBody* receiver = byId(e.receiver);
        PhysicsBody* other = byId(e.other);
        if (!receiver || !other) {
            continue;
        }
        // A copy, as the handler may remove the other body and its name with it.
        const std::string otherName = other->name();
        const auto& handler = e.type == 0   ? receiver->onTriggerEnter_
                              : e.type == 1 ? receiver->onTriggerExit_
                                            : receiver->onContact_;
        if (handler) {
            handler(otherName);
        }
    }
}

// The direction may have any length; a zero one, or no distance, gives a result without a hit. Not
// const, since bodies are moved to their objects before casting.
RayHit PhysicsWorld::raycast(const glm::vec3& origin, const glm::vec3& direction, float maxDistance,
                             const GameObject* ignore) {
    RayHit result;
    const float len = glm::length(direction);
    if (len <= 0 || maxDistance <= 0) {
        return result;
    }
    syncFromObjects(true);
    const glm::vec3 dir = direction / len;
    const btVector3 from = bt(origin);
    const btVector3 to = bt(origin + dir * maxDistance);
    // All hits are gathered because the closest may be the capsule to ignore, with the wanted hit
    // behind it.
    btCollisionWorld::AllHitsRayResultCallback cb(from, to);
    cb.m_collisionFilterGroup = kRay;
    cb.m_collisionFilterMask = kStatic | kPlayer;
    world_->rayTest(from, to, cb);
    // Fractions run from 0 at the origin to 1 at the far end, so 2 lets the first hit in. A
    // fraction of 0.25 over a maxDistance of 8 gives a distance of 2.
    float best = 2;
    for (int i = 0; i < cb.m_collisionObjects.size(); ++i) {
        const auto* body = static_cast<const PhysicsBody*>(cb.m_collisionObjects[i]->getUserPointer());
        if (!body || (ignore && body->object_ == ignore) || cb.m_hitFractions[i] >= best) {
            continue;
        }
        best = cb.m_hitFractions[i];
        result.hit = true;
        result.point = gl(cb.m_hitPointWorld[i]);
        result.normal = gl(cb.m_hitNormalWorld[i]);
        result.distance = best * maxDistance;
        result.name = body->name();
        result.object = body->object_;
        result.body = body;
    }
    return result;
}

} // namespace fb::engine
