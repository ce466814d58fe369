#pragma once
#include "engine/core/GameObject.h"
#include "engine/core/Scheduler.h"

#include <memory>
#include <string>
#include <vector>

namespace fb::engine {

// The objects of one screen. A scene owns its objects; destroying is deferred to the end of the
// frame so that callbacks never see a dangling object.
class Scene {
public:
    Scene(std::string name, int index);
    ~Scene();
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;

    const std::string& name() const { return name_; }
    int index() const { return index_; }

    GameObject& createObject(std::string name, GameObject* parent = nullptr);
    // Marks the object and its children for destruction at the end of the frame.
    void destroy(GameObject& object);
    void destroyImmediate(GameObject& object);
    // First object with this name (or "a/b" path from a root), active or not.
    GameObject* find(std::string_view nameOrPath) const;
    std::vector<GameObject*> roots() const;
    const std::vector<std::unique_ptr<GameObject>>& objects() const { return objects_; }

    template <class T> T* findComponent() const {
        for (const auto& o : objects_) {
            if (!o->destroyed()) {
                if (T* t = o->getComponent<T>()) {
                    return t;
                }
            }
        }
        return nullptr;
    }

    Scheduler& scheduler() { return scheduler_; }

    // Loop steps.
    void runStarts();
    void runUpdate(float dt);
    void runLateUpdate(float dt);
    void runFixedUpdate(float dt);
    void flushDestroyed();
    void destroyAll();

    // Moves an object tree (a root) from this scene into another (the persistent scene).
    void moveRootTo(GameObject& root, Scene& target);

private:
    friend class GameObject;
    friend class Component;
    void registerComponent(Component* c);
    void collectTree(GameObject& o, std::vector<GameObject*>& out);
    void destroyComponents(GameObject& o);
    std::vector<Component*> activeComponentsSnapshot();
    // Not destroyed, enabled and active in the hierarchy (isActiveAndEnabled, inlined).
    static bool runs(const Component* c);
    // Something that decides which components run has changed (a component added, removed or
    // enabled, an object activated, moved under another parent or destroyed).
    void runnersChanged() { ++runnersVersion_; }
    // Calls `call` on every started component that runs, in execution order: those that ran at
    // the start of the pass and still do when their turn comes.
    template <class Call> void runPass(Call call);

    std::string name_;
    int index_;
    std::vector<std::unique_ptr<GameObject>> objects_;
    std::vector<Component*> components_; // by execution order, then creation
    bool componentsDirty_ = false;
    // The components that ran when runnersVersion_ was runnersAt_: most steps change nothing
    // that decides it, so the passes reuse the list instead of walking every hierarchy again.
    std::vector<Component*> runners_;
    unsigned long long runnersVersion_ = 1, runnersAt_ = 0;
    bool inPass_ = false;
    Scheduler scheduler_;
};

} // namespace fb::engine
