/*
 * Holds one actor's current and previous state and passes frame updates, fixed steps and key
 * presses to the current one. Changes run exit, switch and enter at once, inside the call. The
 * owner is dereferenced unchecked, so it must be non-null and outlive the machine.
 */
#pragma once
#include "game/utils/LogUtils.h"
#include "game/utils/State.h"

namespace fb {

// The machine every actor runs. States are compared by identity.
template <class Owner> class StateMachine {
public:
    explicit StateMachine(Owner* owner) : owner(owner) {}

    // Starts at `newState` without leaving any earlier state.
    void initState(State<Owner>* newState) {
        if (!newState) {
            LogUtils::Error("null state");
            return;
        }
        currentState = newState;
        currentState->enter(*owner);
        // Cleared after enter, so a change made inside enter leaves no previous state either.
        preState = nullptr;
        timeInState = 0;
    }

    // A change requested from inside `enter` completes first; this call still resets the time.
    void changeState(State<Owner>* newState) {
        if (!newState) {
            LogUtils::Error("null state");
            return;
        }
        if (newState == currentState) {
            return;
        }
        preState = currentState;
        if (currentState) {
            // During exit, currentState is still the state being left.
            currentState->exit(*owner);
        }
        currentState = newState;
        currentState->enter(*owner);
        // Reset after enter, so enter still sees the earlier state's time.
        timeInState = 0;
    }

    // The state left becomes the previous one, so two calls in a row return to the start. With no
    // previous state, changeState logs the error and stays.
    void backToPreState() {
        if (preState == currentState) {
            LogUtils::Error("prestate == currentState");
        }
        changeState(preState);
    }

    bool isInState(const State<Owner>* state) const { return currentState == state; }
    bool isPreState(const State<Owner>* state) const { return preState == state; }
    State<Owner>* getCurrentState() const { return currentState; }
    State<Owner>* getPreState() const { return preState; }

    void update(float deltaTime) {
        if (currentState) {
            currentState->update(*owner, deltaTime);
        }
        // Added after the update, so a state's first update normally sees 0.
        timeInState += deltaTime;
    }

    void fixedUpdate() {
        if (currentState) {
            currentState->fixedUpdate(*owner);
        }
    }

    bool handleBackPress() { return currentState ? currentState->onBackPress(*owner) : true; }
    void handleHomePress() {
        if (currentState) {
            currentState->onHomePress(*owner);
        }
    }

    Owner* owner;
    State<Owner>* currentState = nullptr;
    State<Owner>* preState = nullptr;
    float timeInState = 0;
};

} // namespace fb
