#pragma once
#include "engine/core/Routine.h"

#include <functional>
#include <string>

namespace fb::engine {

class GameObject;
class Scene;

// Behaviour attached to a GameObject. The scene calls, in order: awake (at creation), onEnable,
// start (before the first frame the component is active), then update every frame and
// fixedUpdate every fixed step while the object is active and the component enabled;
// onDisable and onDestroy at the end.
class Component {
public:
    virtual ~Component();
    Component(const Component&) = delete;
    Component& operator=(const Component&) = delete;

    GameObject& gameObject() const { return *object_; }
    Scene& scene() const;
    const std::string& name() const;

    bool enabled() const { return enabled_; }
    void setEnabled(bool enabled);
    bool isActiveAndEnabled() const;

    // Lower runs first within a scene; the physics world steps after everything else.
    virtual int executionOrder() const { return 0; }

    virtual void awake() {}
    virtual void onEnable() {}
    virtual void onDisable() {}
    virtual void start() {}
    virtual void update(float dt) {}
    virtual void lateUpdate(float dt) {}
    virtual void fixedUpdate(float dt) {}
    virtual void onDestroy() {}

    // Timed calls by name, in game time.
    void invoke(const std::string& name, float delay, std::function<void()> fn);
    void invokeRepeating(const std::string& name, float delay, float interval, std::function<void()> fn);
    void cancelInvoke(const std::string& name);
    void cancelInvoke();
    bool isInvoking(const std::string& name) const;

    // Routines that wait and resume; stopped when the object is deactivated or destroyed.
    void startRoutine(const std::string& name, Routine routine);
    void stopRoutine(const std::string& name);
    void stopAllRoutines();
    bool isRoutineRunning(const std::string& name) const;

protected:
    Component() = default;

private:
    friend class GameObject;
    friend class Scene;
    GameObject* object_ = nullptr;
    bool enabled_ = true;
    bool started_ = false;
    bool awake_ = false;
    bool enableNotified_ = false;
};

} // namespace fb::engine
