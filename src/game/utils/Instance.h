#pragma once
#include "engine/core/Log.h"
#include "game/utils/BaseObject.h"

namespace fb {

// The per-scene singleton: the first object of T to be created registers itself in `instance`;
// a second one logs a warning and stays unregistered.
template <class T> class Instance : public BaseObject {
public:
    static inline T* instance = nullptr;

    void awake() override {
        BaseObject::awake();
        if (instance && static_cast<Instance*>(instance) != this) {
            engine::Log::warning(instance->gameObject().name() + " instance should be singleton!");
            return;
        }
        instance = static_cast<T*>(this);
    }

    void onDestroy() override {
        // Only the registered object clears the slot: a stray duplicate going away must not take
        // the live singleton with it.
        if (static_cast<Instance*>(instance) == this) {
            instance = nullptr;
        }
    }
};

} // namespace fb
