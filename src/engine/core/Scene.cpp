/*
 * Owns a scene's objects and drives their components through start, update and destruction.
 * Destroying has two stages: destroy marks a tree and runs its callbacks at once, and
 * flushDestroyed later drops the pointers and frees the memory. components_ and runners_ hold raw
 * pointers into the owned objects, so they must be purged together with them. Changes to what may
 * run raise runnersVersion_, which tells runPass to rebuild its list or to recheck it midway.
 */
#include "engine/core/Scene.h"

#include <algorithm>

namespace fb::engine {

bool Scene::runs(const Component* c) {
    return !c->object_->destroyed_ && c->enabled_ && c->object_->activeInHierarchy();
}

Scene::Scene(std::string name, int index) : name_(std::move(name)), index_(index) {}

// Done in the body, while the members are still alive, because the destroy callbacks may use the
// scene.
Scene::~Scene() {
    destroyAll();
}

// The returned reference survives growth of objects_, since the vector moves the owning pointers
// and not the objects.
GameObject& Scene::createObject(std::string name, GameObject* parent) {
    objects_.push_back(std::make_unique<GameObject>(*this, std::move(name)));
    GameObject& o = *objects_.back();
    if (parent) {
        o.setParent(parent, false);
    }
    return o;
}

// Lists an object ahead of its children, depth first. Callers walk this copy, so callbacks may
// change children_ meanwhile.
void Scene::collectTree(GameObject& o, std::vector<GameObject*>& out) {
    out.push_back(&o);
    for (GameObject* child : o.children_) {
        collectTree(*child, out);
    }
}

void Scene::destroyComponents(GameObject& o) {
    for (auto& c : o.components_) {
        scheduler_.forget(c.get());
        // Only a component that was told it is enabled hears onDisable. The flag is cleared first,
        // so a nested call cannot deliver it twice.
        if (c->enableNotified_) {
            c->enableNotified_ = false;
            c->onDisable();
        }
        c->onDestroy();
    }
}

void Scene::destroy(GameObject& object) {
    if (object.destroyed_) {
        return;
    }
    std::vector<GameObject*> tree;
    collectTree(object, tree);
    for (GameObject* o : tree) {
        // Checked again because a callback of an earlier object in the list may already have
        // destroyed this one. Marking comes before the callbacks, so a destroy call from inside
        // them returns at once.
        if (!o->destroyed_) {
            o->destroyed_ = true;
            runnersChanged();
            destroyComponents(*o);
        }
    }
}

// Frees every object marked so far, not just this tree.
void Scene::destroyImmediate(GameObject& object) {
    destroy(object);
    flushDestroyed();
}

// For "Menu/Logo" each root named "Menu" is asked for "Logo" until one has it. A bare name tries
// the roots first and then all objects in list order, so a root wins over an older child of the
// same name.
GameObject* Scene::find(std::string_view path) const {
    const auto slash = path.find('/');
    const std::string_view head = path.substr(0, slash);
    for (const auto& o : objects_) {
        if (!o->destroyed_ && o->parent_ == nullptr && o->name_ == head) {
            if (slash == std::string_view::npos) {
                return o.get();
            }
            if (GameObject* found = o->find(path.substr(slash + 1))) {
                return found;
            }
        }
    }
    if (slash == std::string_view::npos) {
        for (const auto& o : objects_) {
            if (!o->destroyed_ && o->name_ == path) {
                return o.get();
            }
        }
    }
    return nullptr;
}

std::vector<GameObject*> Scene::roots() const {
    std::vector<GameObject*> out;
    for (const auto& o : objects_) {
        if (!o->destroyed_ && !o->parent_) {
            out.push_back(o.get());
        }
    }
    return out;
}

void Scene::registerComponent(Component* c) {
    components_.push_back(c);
    componentsDirty_ = true;
    runnersChanged();
}

std::vector<Component*> Scene::activeComponentsSnapshot() {
    if (componentsDirty_) {
        // The sort must be stable: components A, B and C with orders 0, -5 and 0 come out as B, A,
        // C, keeping A ahead of C.
        std::stable_sort(components_.begin(), components_.end(), [](Component* a, Component* b) {
            return a->executionOrder() < b->executionOrder();
        });
        componentsDirty_ = false;
    }
    std::vector<Component*> out;
    out.reserve(components_.size());
    for (Component* c : components_) {
        if (runs(c)) {
            out.push_back(c);
        }
    }
    return out;
}

void Scene::runStarts() {
    // Once everything has started (most frames) there is nothing to look at.
    if (std::all_of(components_.begin(), components_.end(), [](const Component* c) { return c->started_; })) {
        return;
    }
    // Works on a copy, so components added by a start() wait for the next call. The check is
    // repeated because an earlier start() may have disabled or destroyed a later component.
    for (Component* c : activeComponentsSnapshot()) {
        if (!c->started_ && runs(c)) {
            // Set before the call, so a nested runStarts does not start it a second time.
            c->started_ = true;
            c->start();
        }
    }
}

template <class Call> void Scene::runPass(Call call) {
    if (inPass_) {
        // A pass started from inside another keeps the outer pass's list intact.
        for (Component* c : activeComponentsSnapshot()) {
            if (c->started_ && runs(c)) {
                call(c);
            }
        }
        return;
    }
    // runnersAt_ begins at 0 and the version at 1, so the first pass builds the list.
    if (componentsDirty_ || runnersAt_ != runnersVersion_) {
        runners_ = activeComponentsSnapshot();
        runnersAt_ = runnersVersion_;
    }
    // Clears the flag even when a callback throws; otherwise later passes would all take the
    // nested path.
    struct InPass {
        bool& flag;
        explicit InPass(bool& f) : flag(f) { flag = true; }
        ~InPass() { flag = false; }
        InPass(const InPass&) = delete;
        InPass& operator=(const InPass&) = delete;
    } guard(inPass_);
    // If a callback raises the version from 7 to 8, the remaining components are each tested with
    // runs() before their call. One enabled during the pass is not in the list and waits for the
    // next. started_ is tested at call time because runStarts sets it without raising the version.
    const unsigned long long at = runnersVersion_;
    for (Component* c : runners_) {
        // Until something changes, every one of them still runs.
        if (c->started_ && (runnersVersion_ == at || runs(c))) {
            call(c);
        }
    }
}

void Scene::runUpdate(float dt) {
    runPass([dt](Component* c) { c->update(dt); });
}

void Scene::runLateUpdate(float dt) {
    runPass([dt](Component* c) { c->lateUpdate(dt); });
}

void Scene::runFixedUpdate(float dt) {
    runPass([dt](Component* c) { c->fixedUpdate(dt); });
}

// Needs to run outside a pass, as the list being walked holds raw pointers to the components freed
// here.
void Scene::flushDestroyed() {
    bool any = false;
    for (const auto& o : objects_) {
        if (o->destroyed_) {
            any = true;
            break;
        }
    }
    if (!any) {
        return;
    }
    // Comes before the objects are freed, since the test reads each component's object.
    components_.erase(std::remove_if(components_.begin(), components_.end(),
                                     [](Component* c) { return c->object_->destroyed_; }),
                      components_.end());
    runnersChanged();
    for (const auto& o : objects_) {
        // Only surviving parents need unlinking; a destroyed parent is freed in the same sweep.
        if (o->destroyed_ && o->parent_ && !o->parent_->destroyed_) {
            auto& sib = o->parent_->children_;
            sib.erase(std::remove(sib.begin(), sib.end(), o.get()), sib.end());
        }
    }
    objects_.erase(std::remove_if(objects_.begin(), objects_.end(),
                                  [](const std::unique_ptr<GameObject>& o) { return o->destroyed_; }),
                   objects_.end());
}

void Scene::destroyAll() {
    for (GameObject* r : roots()) {
        destroy(*r);
    }
    // Takes what the list of roots missed, such as an object created by a callback during the loop
    // above.
    for (const auto& o : objects_) {
        if (!o->destroyed_) {
            destroy(*o);
        }
    }
    flushDestroyed();
    scheduler_.clear();
}

// Changes ownership without running destroy callbacks. The objects keep their addresses, so
// pointers to them stay good.
void Scene::moveRootTo(GameObject& root, Scene& target) {
    if (&target == this) {
        return;
    }
    if (root.parent_) {
        root.setParent(nullptr, true);
    }
    std::vector<GameObject*> tree;
    collectTree(root, tree);
    for (GameObject* o : tree) {
        auto it = std::find_if(objects_.begin(), objects_.end(),
                               [o](const std::unique_ptr<GameObject>& p) { return p.get() == o; });
        if (it == objects_.end()) {
            continue;
        }
        o->scene_ = &target;
        for (auto& c : o->components_) {
            // Dropped here and registered there, which raises both versions, so both scenes
            // rebuild their lists before the next pass.
            components_.erase(std::remove(components_.begin(), components_.end(), c.get()),
                              components_.end());
            runnersChanged();
            target.registerComponent(c.get());
        }
        // Ownership moves first, so the erase below removes an empty slot and not the object.
        target.objects_.push_back(std::move(*it));
        objects_.erase(it);
    }
}

} // namespace fb::engine
