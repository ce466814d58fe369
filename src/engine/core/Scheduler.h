#pragma once
#include "engine/core/Routine.h"

#include <functional>
#include <list>
#include <string>

namespace fb::engine {

class Component;

// Timed calls by name and the routines of one scene. Owners are components; a destroyed
// component's calls and routines go with it.
class Scheduler {
public:
    void invoke(Component* owner, const std::string& name, float delay, std::function<void()> fn,
                float repeatInterval = -1);
    void cancelInvoke(const Component* owner, const std::string& name);
    void cancelAllInvokes(const Component* owner);
    bool isInvoking(const Component* owner, const std::string& name) const;

    void startRoutine(Component* owner, const std::string& name, Routine routine);
    void stopRoutine(const Component* owner, const std::string& name);
    void stopAllRoutines(const Component* owner);
    bool isRoutineRunning(const Component* owner, const std::string& name) const;

    void forget(const Component* owner);

    // Loop hooks: after the frame callbacks, and at the very end of the frame.
    void runFrame(float gameDelta, float realDelta);
    void runEndOfFrame();
    void clear();

private:
    struct TimedCall {
        Component* owner;
        std::string name;
        double remaining;
        float interval;
        std::function<void()> fn;
        bool cancelled = false;
    };
    struct RunningRoutine {
        Component* owner;
        std::string name;
        Routine routine;
        bool stopped = false;
        bool startedThisFrame = true;
    };
    void step(RunningRoutine& r);
    void sweep();

    std::list<TimedCall> calls_;
    std::list<RunningRoutine> routines_;
};

} // namespace fb::engine
