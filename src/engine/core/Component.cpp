/*
 * Sends a component its enable and disable callbacks and passes its timed calls and routines to
 * the scene's scheduler, with the component as their owner. The enableNotified_ flag is shared
 * with GameObject, which sends the same callbacks when an object's activity changes, so the two
 * never repeat each other.
 */
#include "engine/core/Component.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"

namespace fb::engine {

Component::~Component() = default;

Scene& Component::scene() const {
    return object_->scene();
}
const std::string& Component::name() const {
    return object_->name();
}

void Component::setEnabled(bool enabled) {
    if (enabled_ == enabled) {
        return;
    }
    enabled_ = enabled;
    if (object_) {
        object_->scene().runnersChanged();
    }
    // Here only the flag is stored. GameObject sends onEnable later, when the object becomes
    // active or once awake() has run.
    if (!object_ || !object_->activeInHierarchy() || !awake_) {
        return;
    }
    if (enabled && !enableNotified_) {
        // Set before the callback, so an onEnable that disables its own component gets the
        // matching onDisable at once.
        enableNotified_ = true;
        onEnable();
    } else if (!enabled && enableNotified_) {
        enableNotified_ = false;
        onDisable();
    }
}

bool Component::isActiveAndEnabled() const {
    return enabled_ && object_ && object_->activeInHierarchy();
}

// The scheduler is reached through the owning object, so this and the calls below need an attached
// component and can't be used in a constructor.
void Component::invoke(const std::string& name, float delay, std::function<void()> fn) {
    scene().scheduler().invoke(this, name, delay, std::move(fn));
}
void Component::invokeRepeating(const std::string& name, float delay, float interval,
                                std::function<void()> fn) {
    scene().scheduler().invoke(this, name, delay, std::move(fn), interval);
}
void Component::cancelInvoke(const std::string& name) {
    scene().scheduler().cancelInvoke(this, name);
}
void Component::cancelInvoke() {
    scene().scheduler().cancelAllInvokes(this);
}
bool Component::isInvoking(const std::string& name) const {
    return scene().scheduler().isInvoking(this, name);
}

void Component::startRoutine(const std::string& name, Routine routine) {
    scene().scheduler().startRoutine(this, name, std::move(routine));
}
void Component::stopRoutine(const std::string& name) {
    scene().scheduler().stopRoutine(this, name);
}
void Component::stopAllRoutines() {
    scene().scheduler().stopAllRoutines(this);
}
bool Component::isRoutineRunning(const std::string& name) const {
    return scene().scheduler().isRoutineRunning(this, name);
}

} // namespace fb::engine
