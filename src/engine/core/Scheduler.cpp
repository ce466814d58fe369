/*
 * Counts down a scene's delayed calls and resumes its routines as their waits end. Cancelling and
 * stopping only set flags, and sweep erases the flagged entries after each pass, so a call or
 * routine can cancel itself or others while the lists are being walked. runFrame fires timed calls
 * first and then advances routines, leaving those that wait for the end of the frame to
 * runEndOfFrame.
 */
#include "engine/core/Scheduler.h"

#include "engine/core/Component.h"

#include <algorithm>
#include <vector>

namespace fb::engine {

void Scheduler::invoke(Component* owner, const std::string& name, float delay, std::function<void()> fn,
                       float repeatInterval) {
    // Names need not be unique: a second invoke adds a second entry, and cancelInvoke flags them
    // all. An interval of zero or less means a single call.
    calls_.push_back(TimedCall{owner, name, delay, repeatInterval, std::move(fn)});
}

void Scheduler::cancelInvoke(const Component* owner, const std::string& name) {
    for (auto& c : calls_) {
        if (c.owner == owner && c.name == name) {
            // Flagged rather than erased, because runFrame may be holding pointers to these
            // entries.
            c.cancelled = true;
        }
    }
}

void Scheduler::cancelAllInvokes(const Component* owner) {
    for (auto& c : calls_) {
        if (c.owner == owner) {
            c.cancelled = true;
        }
    }
}

bool Scheduler::isInvoking(const Component* owner, const std::string& name) const {
    for (const auto& c : calls_) {
        if (!c.cancelled && c.owner == owner && c.name == name) {
            return true;
        }
    }
    return false;
}

void Scheduler::startRoutine(Component* owner, const std::string& name, Routine routine) {
    routines_.push_back(RunningRoutine{owner, name, std::move(routine)});
    // A routine runs at once up to its first wait, as the caller expects.
    RunningRoutine& r = routines_.back();
    // List nodes do not move, so r stays valid even if the routine starts another one here.
    r.routine.resume();
}

void Scheduler::stopRoutine(const Component* owner, const std::string& name) {
    for (auto& r : routines_) {
        if (r.owner == owner && r.name == name) {
            r.stopped = true;
        }
    }
}

void Scheduler::stopAllRoutines(const Component* owner) {
    for (auto& r : routines_) {
        if (r.owner == owner) {
            r.stopped = true;
        }
    }
}

bool Scheduler::isRoutineRunning(const Component* owner, const std::string& name) const {
    for (const auto& r : routines_) {
        // A finished routine stays in the list until the next sweep, so done() has to be tested
        // too.
        if (!r.stopped && !r.routine.done() && r.owner == owner && r.name == name) {
            return true;
        }
    }
    return false;
}

// Owners are only compared, never followed, so flagged entries may outlast their component until
// the sweep.
void Scheduler::forget(const Component* owner) {
    cancelAllInvokes(owner);
    stopAllRoutines(owner);
}

void Scheduler::step(RunningRoutine& r) {
    if (r.stopped || r.routine.done()) {
        return;
    }
    auto& p = r.routine.promise();
    switch (p.wait) {
    case Routine::WaitKind::None:
    case Routine::WaitKind::NextFrame:
        r.routine.resume();
        break;
    case Routine::WaitKind::Until:
        // A wait without a condition counts as met; otherwise the condition is asked again on each
        // pass.
        if (!p.condition || p.condition()) {
            r.routine.resume();
        }
        break;
    default:
        break;
    }
}

void Scheduler::runFrame(float gameDelta, float realDelta) {
    // Timed calls fire in the order they fall due; calls added while firing wait for next frame.
    std::vector<TimedCall*> due;
    for (auto& c : calls_) {
        if (c.cancelled) {
            continue;
        }
        c.remaining -= gameDelta;
        // The small tolerance keeps a rounding remainder from delaying a call by a whole frame.
        if (c.remaining <= 1e-6) {
            due.push_back(&c);
        }
    }
    // The most negative remainder fell due first: delays of 0.01 and 0.015 in a 0.02 frame leave
    // -0.01 and -0.005. Ties keep the order in which they were added.
    std::stable_sort(due.begin(), due.end(),
                     [](const TimedCall* a, const TimedCall* b) { return a->remaining < b->remaining; });
    for (TimedCall* c : due) {
        // A call fired earlier in this batch may have cancelled this one.
        if (c->cancelled) {
            continue;
        }
        if (c->interval > 0) {
            // Adding to the remainder carries the overshoot on: -0.01 with an interval of 0.5
            // becomes 0.49, so repeats do not drift. A call fires at most once per frame, however
            // short its interval.
            c->remaining += c->interval;
        } else {
            // Marked before it fires, so the call can invoke itself again under the same name and
            // isInvoking tells the two apart.
            c->cancelled = true;
        }
        auto fn = c->fn; // the call may cancel itself
        fn();
    }

    for (auto& r : routines_) {
        if (r.startedThisFrame) {
            r.startedThisFrame = false; // its waits count from the next frame
            continue;
        }
        if (r.stopped || r.routine.done()) {
            continue;
        }
        auto& p = r.routine.promise();
        if (p.wait == Routine::WaitKind::GameSeconds || p.wait == Routine::WaitKind::RealSeconds) {
            // Real waits use realDelta, so they still run down when gameDelta is 0.
            p.remaining -= (p.wait == Routine::WaitKind::GameSeconds) ? gameDelta : realDelta;
            if (p.remaining <= 1e-6) {
                r.routine.resume();
            }
        } else if (p.wait != Routine::WaitKind::EndOfFrame) {
            step(r);
        }
    }
    sweep();
}

void Scheduler::runEndOfFrame() {
    for (auto& r : routines_) {
        if (!r.stopped && !r.routine.done() && r.routine.promise().wait == Routine::WaitKind::EndOfFrame) {
            // A routine started after runFrame still has this flag set; left on, it would cost the
            // routine's next wait an extra frame.
            r.startedThisFrame = false;
            r.routine.resume();
        }
    }
    sweep();
}

void Scheduler::sweep() {
    calls_.remove_if([](const TimedCall& c) { return c.cancelled; });
    routines_.remove_if([](const RunningRoutine& r) { return r.stopped || r.routine.done(); });
}

// This erases nodes at once instead of flagging them, so it must not be called from a timed call
// or routine that is still running.
void Scheduler::clear() {
    calls_.clear();
    routines_.clear();
}

} // namespace fb::engine
