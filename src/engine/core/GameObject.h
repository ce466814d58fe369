#pragma once
#include "engine/core/Component.h"

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace fb::engine {

class Scene;
class GameObject;

// Works out an object's local position only when something reads it: an object standing on a
// bone of a pose that nothing may look at before the pose moves on.
class PositionSource {
public:
    virtual void placeNow(GameObject& object) = 0;

protected:
    ~PositionSource() = default;
};

// A named object with a transform in a tree. The scene owns every object; parents and children
// refer to each other with plain pointers. Axes: x right, y up, z forward (the way the court is
// described); rotations are quaternions, Euler angles are degrees applied z, then x, then y.
class GameObject {
public:
    GameObject(Scene& scene, std::string name);
    ~GameObject();
    GameObject(const GameObject&) = delete;
    GameObject& operator=(const GameObject&) = delete;

    const std::string& name() const { return name_; }
    void setName(std::string name) { name_ = std::move(name); }
    Scene& scene() const { return *scene_; }
    std::string tag;
    int layer = 0;

    // Tree.
    GameObject* parent() const { return parent_; }
    // keepWorld: keep the world position/rotation/scale (true) or keep the local values (false).
    void setParent(GameObject* parent, bool keepWorld = true);
    const std::vector<GameObject*>& children() const { return children_; }
    // Finds a descendant by name, or by a path of names separated by '/'.
    GameObject* find(std::string_view nameOrPath) const;
    GameObject* findDeep(std::string_view name) const;

    // Active flag: an object is active in the hierarchy when it and all its parents are.
    bool activeSelf() const { return active_; }
    bool activeInHierarchy() const {
        for (const GameObject* o = this; o; o = o->parent_) {
            if (!o->active_) {
                return false;
            }
        }
        return true;
    }
    void setActive(bool active);

    // Local transform.
    const glm::vec3& localPosition() const {
        settle();
        return localPosition_;
    }
    void setLocalPosition(const glm::vec3& p) {
        source_ = nullptr;
        localPosition_ = p;
        moved();
    }
    // The local position is the source's to give, the next time anything reads it; setting a
    // position takes it back.
    void setPositionSource(PositionSource* source) {
        source_ = source;
        moved();
    }
    PositionSource* positionSource() const { return source_; }
    const glm::quat& localRotation() const { return localRotation_; }
    void setLocalRotation(const glm::quat& q) {
        localRotation_ = glm::normalize(q);
        moved();
    }
    const glm::vec3& localScale() const { return localScale_; }
    void setLocalScale(const glm::vec3& s) {
        localScale_ = s;
        moved();
    }
    glm::vec3 localEulerAngles() const;
    void setLocalEulerAngles(const glm::vec3& degrees);

    // World transform. The world matrix, its inverse, the world position and rotation are kept
    // until this object or one of its parents moves.
    glm::mat4 localMatrix() const;
    glm::mat4 worldMatrix() const;
    glm::mat4 worldToLocalMatrix() const;
    glm::vec3 position() const;
    void setPosition(const glm::vec3& world);
    glm::quat rotation() const;
    void setRotation(const glm::quat& world);
    glm::vec3 eulerAngles() const;
    void setEulerAngles(const glm::vec3& degrees);
    glm::vec3 lossyScale() const;
    glm::vec3 forward() const { return rotation() * glm::vec3(0, 0, 1); }
    glm::vec3 right() const { return rotation() * glm::vec3(1, 0, 0); }
    glm::vec3 up() const { return rotation() * glm::vec3(0, 1, 0); }
    glm::vec3 transformPoint(const glm::vec3& local) const;
    void lookAt(const glm::vec3& worldTarget, const glm::vec3& up = glm::vec3(0, 1, 0));

    // Components.
    template <class T, class... Args> T& addComponent(Args&&... args) {
        auto c = std::make_unique<T>(std::forward<Args>(args)...);
        T& ref = *c;
        attach(std::move(c));
        return ref;
    }
    template <class T> T* getComponent() const {
        for (const auto& c : components_) {
            if (auto* t = dynamic_cast<T*>(c.get())) {
                return t;
            }
        }
        return nullptr;
    }
    template <class T> T* getComponentInChildren() const {
        if (T* t = getComponent<T>()) {
            return t;
        }
        for (GameObject* child : children_) {
            if (T* t = child->getComponentInChildren<T>()) {
                return t;
            }
        }
        return nullptr;
    }
    const std::vector<std::unique_ptr<Component>>& components() const { return components_; }

    // Scene internals.
    bool destroyed() const { return destroyed_; }

private:
    friend class Scene;
    void attach(std::unique_ptr<Component> c);
    void notifyActiveChanged(bool wasActive);
    void settle() const {
        if (source_) {
            settleFromSource();
        }
    }
    void settleFromSource() const;
    // Forgets the kept world transforms of this object and everything under it. An object whose
    // kept values are already gone has none kept below it either, so the walk stops there.
    void moved() {
        if (!kept_) {
            return;
        }
        kept_ = false;
        haveWorld_ = haveInverse_ = haveRotation_ = havePosition_ = false;
        for (GameObject* child : children_) {
            child->moved();
        }
    }

    Scene* scene_;
    std::string name_;
    GameObject* parent_ = nullptr;
    std::vector<GameObject*> children_;
    bool active_ = true;
    bool destroyed_ = false;
    glm::vec3 localPosition_{0};
    glm::quat localRotation_{1, 0, 0, 0};
    glm::vec3 localScale_{1};
    mutable PositionSource* source_ = nullptr;
    mutable bool kept_ = false; // some world value below is kept (then so are the parents')
    mutable bool haveWorld_ = false;
    mutable bool haveInverse_ = false;
    mutable bool haveRotation_ = false;
    mutable bool havePosition_ = false;
    mutable glm::mat4 world_{1};
    mutable glm::mat4 inverse_{1};
    mutable glm::quat rotation_{1, 0, 0, 0};
    mutable glm::vec3 position_{0};
    std::vector<std::unique_ptr<Component>> components_;
};

// Quaternion helpers in the object convention above.
glm::quat quatFromEuler(const glm::vec3& degrees);
glm::vec3 eulerFromQuat(const glm::quat& q);
// Rotation that turns +z toward `forward` with y as close to `up` as possible.
glm::quat lookRotation(const glm::vec3& forward, const glm::vec3& up = glm::vec3(0, 1, 0));

} // namespace fb::engine
