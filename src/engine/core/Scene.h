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
    void registerComponent(Component* c);
    void collectTree(GameObject& o, std::vector<GameObject*>& out);
    void destroyComponents(GameObject& o);
    std::vector<Component*> activeComponentsSnapshot();
    // Not destroyed, enabled and active in the hierarchy (isActiveAndEnabled, inlined).
    static bool runs(const Component* c);

    std::string name_;
    int index_;
    std::vector<std::unique_ptr<GameObject>> objects_;
    std::vector<Component*> components_; // by execution order, then creation
    bool componentsDirty_ = false;
    Scheduler scheduler_;
};

} // namespace fb::engine
