/*
 * Keeps a tree of objects with local transforms and works out world values only when they are
 * read. Transform setters change the local value and call moved(), which drops the kept world
 * values here and below; getters rebuild them through the parent. Changes of parent or active flag
 * compare activity before and after, then send onEnable or onDisable to the components underneath.
 * All of this relies on moved() following each change to a local value.
 */
#include "engine/core/GameObject.h"

#include "engine/core/Scene.h"

#include <algorithm>
#include <cmath>
#include <glm/gtc/matrix_transform.hpp>

namespace fb::engine {

namespace {
// Degrees in one radian: dividing by it gives radians, multiplying gives degrees.
constexpr float kDeg = 57.29577951308232f;

// Takes components whether enabled or not; callers check that. Children switched off themselves
// are skipped, as a change above doesn't alter their state. The starting object's own flag isn't
// tested, since it may just have been turned off.
void collectEnabled(GameObject& o, std::vector<Component*>& out) {
    for (const auto& c : o.components()) {
        out.push_back(c.get());
    }
    for (GameObject* child : o.children()) {
        if (child->activeSelf()) {
            collectEnabled(*child, out);
        }
    }
}
} // namespace

glm::quat quatFromEuler(const glm::vec3& d) {
    const glm::quat qx = glm::angleAxis(d.x / kDeg, glm::vec3(1, 0, 0));
    const glm::quat qy = glm::angleAxis(d.y / kDeg, glm::vec3(0, 1, 0));
    const glm::quat qz = glm::angleAxis(d.z / kDeg, glm::vec3(0, 0, 1));
    return glm::normalize(qy * qx * qz);
}

glm::vec3 eulerFromQuat(const glm::quat& qIn) {
    // Inverse of R = Ry * Rx * Rz.
    const glm::mat3 m = glm::mat3_cast(glm::normalize(qIn));
    // m[col][row]
    const float sx = -m[2][1];
    float x, y, z;
    // Close to 90 degrees up or down, y and z turn about the same axis and can't be told apart, so
    // z is set to 0 and y takes the whole turn.
    if (std::fabs(sx) > 0.99999f) {
        x = std::copysign(1.5707963f, sx);
        y = std::atan2(-m[0][2], m[0][0]);
        z = 0;
    } else {
        x = std::asin(std::clamp(sx, -1.0f, 1.0f));
        y = std::atan2(m[2][0], m[2][2]);
        z = std::atan2(m[0][1], m[1][1]);
    }
    // Brings angles into 0 to 360: -90 becomes 270, and 359.99995 becomes 0 so that rounding noise
    // just below zero doesn't read as a full turn.
    auto wrap = [](float deg) {
        deg = std::fmod(deg, 360.0f);
        if (deg < 0) {
            deg += 360.0f;
        }
        if (deg >= 359.9999f) {
            deg = 0;
        }
        return deg;
    };
    return {wrap(x * kDeg), wrap(y * kDeg), wrap(z * kDeg)};
}

glm::quat lookRotation(const glm::vec3& forward, const glm::vec3& up) {
    const float len = glm::length(forward);
    // Too short to have a direction, so the answer is no rotation.
    if (len < 1e-6f) {
        return glm::quat(1, 0, 0, 0);
    }
    const glm::vec3 z = forward / len;
    glm::vec3 x = glm::cross(up, z);
    // Looking along up leaves no sideways direction. With the default up, the substitute gives +x
    // as the right side both for straight up and straight down.
    if (glm::length(x) < 1e-6f) {
        x = glm::cross(glm::vec3(0, 0, z.y > 0 ? -1.0f : 1.0f), z);
    }
    x = glm::normalize(x);
    const glm::vec3 y = glm::cross(z, x);
    glm::mat3 m;
    m[0] = x;
    m[1] = y;
    m[2] = z;
    return glm::normalize(glm::quat_cast(m));
}

GameObject::GameObject(Scene& scene, std::string name) : scene_(&scene), name_(std::move(name)) {}

GameObject::~GameObject() = default;

void GameObject::setParent(GameObject* parent, bool keepWorld) {
    if (parent == parent_ || parent == this) {
        return;
    }
    // Activity and world values must be read while the old parent is still linked.
    const bool wasActive = activeInHierarchy();
    glm::vec3 wp{}, ws{};
    glm::quat wr{};
    if (keepWorld) {
        wp = position();
        wr = rotation();
        ws = lossyScale();
    }
    if (parent_) {
        auto& sib = parent_->children_;
        sib.erase(std::remove(sib.begin(), sib.end(), this), sib.end());
    }
    parent_ = parent;
    scene_->runnersChanged();
    if (parent_) {
        parent_->children_.push_back(this);
    }
    // Kept world values came from the old parent, so they go before anything is read through the
    // new one.
    moved();
    if (keepWorld) {
        setPosition(wp);
        setRotation(wr);
        // World scale 2 under a parent of scale 4 gives a local 0.5. An axis where the parent's
        // scale is 0 keeps the world value to avoid dividing by zero.
        const glm::vec3 ps = parent_ ? parent_->lossyScale() : glm::vec3(1);
        localScale_ = glm::vec3(ps.x != 0 ? ws.x / ps.x : ws.x, ps.y != 0 ? ws.y / ps.y : ws.y,
                                ps.z != 0 ? ws.z / ps.z : ws.z);
        moved();
    }
    notifyActiveChanged(wasActive);
}

// Each name is matched against direct children only. With "a/b", if the first child "a" has no
// "b", a later sibling also called "a" is tried.
GameObject* GameObject::find(std::string_view path) const {
    const auto slash = path.find('/');
    const std::string_view head = path.substr(0, slash);
    for (GameObject* child : children_) {
        if (!child->destroyed_ && child->name_ == head) {
            if (slash == std::string_view::npos) {
                return child;
            }
            if (GameObject* found = child->find(path.substr(slash + 1))) {
                return found;
            }
        }
    }
    return nullptr;
}

// Checks all direct children before going deeper, so a direct child wins over a deeper object of
// the same name.
GameObject* GameObject::findDeep(std::string_view name) const {
    for (GameObject* child : children_) {
        if (!child->destroyed_ && child->name_ == name) {
            return child;
        }
    }
    for (GameObject* child : children_) {
        if (GameObject* found = child->findDeep(name)) {
            return found;
        }
    }
    return nullptr;
}

void GameObject::setActive(bool active) {
    if (active_ == active) {
        return;
    }
    const bool wasActive = activeInHierarchy();
    active_ = active;
    scene_->runnersChanged();
    notifyActiveChanged(wasActive);
}

void GameObject::notifyActiveChanged(bool wasActive) {
    const bool nowActive = activeInHierarchy();
    // Nothing is sent when the flag changes under an inactive parent, since the object was and
    // stays inactive.
    if (wasActive == nowActive || destroyed_) {
        return;
    }
    std::vector<Component*> comps;
    // The list is complete before the first callback, so callbacks may add components or children
    // without upsetting the loop.
    collectEnabled(*this, comps);
    for (Component* c : comps) {
        if (!c->awake_) {
            continue;
        }
        if (nowActive && c->enabled_ && !c->enableNotified_) {
            c->enableNotified_ = true;
            c->onEnable();
        } else if (!nowActive && c->enableNotified_) {
            c->enableNotified_ = false;
            // Deactivating the object ends its routines, unlike Component::setEnabled(false),
            // which leaves them running.
            scene_->scheduler().stopAllRoutines(c);
            c->onDisable();
        }
    }
}

glm::vec3 GameObject::localEulerAngles() const {
    return eulerFromQuat(localRotation_);
}
void GameObject::setLocalEulerAngles(const glm::vec3& d) {
    localRotation_ = quatFromEuler(d);
    moved();
}

void GameObject::settleFromSource() const {
    PositionSource* s = source_;
    // Cleared first, so that a position read inside placeNow() doesn't come back here without end.
    // A source therefore serves once and must be set again for the next pose.
    source_ = nullptr;
    s->placeNow(const_cast<GameObject&>(*this));
}

glm::mat4 GameObject::localMatrix() const {
    settle();
    glm::mat4 m = glm::translate(glm::mat4(1), localPosition_);
    m *= glm::mat4_cast(localRotation_);
    return glm::scale(m, localScale_);
}

glm::mat4 GameObject::worldMatrix() const {
    if (!haveWorld_) {
        world_ = parent_ ? parent_->worldMatrix() * localMatrix() : localMatrix();
        // moved() stops at objects without kept_, so whatever stores a world value must set it
        // too. The recursive call has already marked the parents.
        haveWorld_ = kept_ = true;
    }
    return world_;
}

glm::mat4 GameObject::worldToLocalMatrix() const {
    if (!haveInverse_) {
        inverse_ = glm::inverse(worldMatrix());
        haveInverse_ = true;
    }
    return inverse_;
}

glm::vec3 GameObject::position() const {
    settle();
    if (!parent_) {
        return localPosition_;
    }
    if (!havePosition_) {
        // An object's own rotation and scale don't affect its position, so the parent's matrix is
        // enough.
        position_ = glm::vec3(parent_->worldMatrix() * glm::vec4(localPosition_, 1));
        havePosition_ = kept_ = true;
    }
    return position_;
}

void GameObject::setPosition(const glm::vec3& world) {
    // A waiting source would otherwise overwrite this position at the next read.
    source_ = nullptr;
    localPosition_ = parent_ ? glm::vec3(parent_->worldToLocalMatrix() * glm::vec4(world, 1)) : world;
    moved();
}

glm::quat GameObject::rotation() const {
    if (!parent_) {
        kept_ = true; // a child may keep a rotation made from this one
        return localRotation_;
    }
    if (!haveRotation_) {
        rotation_ = glm::normalize(parent_->rotation() * localRotation_);
        haveRotation_ = kept_ = true;
    }
    return rotation_;
}

void GameObject::setRotation(const glm::quat& world) {
    // World rotation is parent times local, so the parent's inverse on the left gives the local
    // part.
    localRotation_ =
        parent_ ? glm::normalize(glm::inverse(parent_->rotation()) * world) : glm::normalize(world);
    moved();
}

glm::vec3 GameObject::eulerAngles() const {
    return eulerFromQuat(rotation());
}
void GameObject::setEulerAngles(const glm::vec3& d) {
    setRotation(quatFromEuler(d));
}

// Multiplies scales axis by axis up the tree, ignoring rotations between the levels, and is worked
// out anew at each call.
glm::vec3 GameObject::lossyScale() const {
    return parent_ ? parent_->lossyScale() * localScale_ : localScale_;
}

glm::vec3 GameObject::transformPoint(const glm::vec3& local) const {
    return glm::vec3(worldMatrix() * glm::vec4(local, 1));
}

void GameObject::lookAt(const glm::vec3& target, const glm::vec3& upDir) {
    const glm::vec3 d = target - position();
    // A target within about a millionth of a unit gives no usable direction, so the rotation stays
    // as it is.
    if (glm::dot(d, d) > 1e-12f) {
        setRotation(lookRotation(d, upDir));
    }
}

void GameObject::attach(std::unique_ptr<Component> c) {
    Component* raw = c.get();
    raw->object_ = this;
    components_.push_back(std::move(c));
    // Owner, list and scene are in place before awake(), so it can already use the scene and find
    // its sibling components.
    scene_->registerComponent(raw);
    raw->awake_ = true;
    raw->awake();
    // Checked after awake(), which may have disabled the component, deactivated the object, or
    // switched itself off and on and so had its onEnable already.
    if (raw->enabled_ && activeInHierarchy() && !raw->enableNotified_ && !destroyed_) {
        raw->enableNotified_ = true;
        raw->onEnable();
    }
}

} // namespace fb::engine
