#pragma once

namespace fb {

// Base of every state of every actor's machine. States are shared objects (one per class, see
// SharedState); per-owner data lives in the owner, never in the state.
template <class Owner> class State {
public:
    virtual ~State() = default;
    virtual void enter(Owner& owner) {}
    virtual void exit(Owner& owner) {}
    virtual void update(Owner& owner, float deltaTime) {}
    virtual void fixedUpdate(Owner& owner) {}
    virtual bool onBackPress(Owner& owner) { return true; }
    virtual void onHomePress(Owner& owner) {}
};

// Gives a concrete state class its one shared object: `CourtStatePlay::getInstance()`.
template <class Self> class SharedState {
public:
    static Self* getInstance() {
        static Self instance;
        return &instance;
    }
};

} // namespace fb
