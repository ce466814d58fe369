/*
 * Drives StateMachine with a small owner whose states write their enter and exit calls into a
 * list, so tests can compare the exact order of transitions. changeState exits the old state,
 * remembers it as preState and enters the new one, whereas initState enters without an exit and
 * forgets the past. State objects are shared between owners, so anything that belongs to one actor
 * lives in the Actor passed to each call.
 */
#include "game/utils/StateMachine.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace fb {
namespace {

struct Actor;
using ActorState = State<Actor>;

struct Actor {
    StateMachine<Actor> machine{this};
    std::vector<std::string> calls;
    // One-shot request: the next state entered, unless it is this one, changes straight on to it.
    ActorState* redirectOnEnter = nullptr;
};

// Self supplies the name for the log, and SharedState<Self> gives each concrete state its own
// shared instance.
template <class Self> struct Named : ActorState, SharedState<Self> {
    void enter(Actor& a) override {
        a.calls.push_back(std::string(Self::kName) + ".enter");
        if (a.redirectOnEnter && a.redirectOnEnter != this) {
            ActorState* next = a.redirectOnEnter;
            // Cleared before the nested change so that the redirect fires once; left set, it would
            // also divert later states.
            a.redirectOnEnter = nullptr;
            a.machine.changeState(next);
        }
    }
    void exit(Actor& a) override { a.calls.push_back(std::string(Self::kName) + ".exit"); }
};
struct Idle : Named<Idle> {
    static constexpr const char* kName = "idle";
};
struct Run : Named<Run> {
    static constexpr const char* kName = "run";
};
struct Foul : Named<Foul> {
    static constexpr const char* kName = "foul";
};
struct Inbound : Named<Inbound> {
    static constexpr const char* kName = "inbound";
};

TEST(StateMachineTest, ChangingToTheCurrentStateDoesNothing) {
    Actor a;
    a.machine.changeState(Idle::getInstance());
    a.machine.update(0.5f);
    // Drops the first enter, so the list shows just what the repeated change does.
    a.calls.clear();
    a.machine.changeState(Idle::getInstance());
    EXPECT_TRUE(a.calls.empty());
    EXPECT_FLOAT_EQ(0.5f, a.machine.timeInState);
    EXPECT_EQ(nullptr, a.machine.preState);
}

TEST(StateMachineTest, TimeInStateGrowsWithoutAStateAndResetsOnChange) {
    Actor a;
    // Time is counted even with no state set; the 0.5 gathered here must not leak into Run.
    a.machine.update(0.5f);
    EXPECT_FLOAT_EQ(0.5f, a.machine.timeInState);
    a.machine.changeState(Run::getInstance());
    EXPECT_FLOAT_EQ(0, a.machine.timeInState);
    // Only update() advances timeInState; a fixed step leaves it alone.
    a.machine.fixedUpdate();
    EXPECT_FLOAT_EQ(0, a.machine.timeInState);
}

TEST(StateMachineTest, InitStateClearsThePreviousStateWithoutExitingIt) {
    Actor a;
    a.machine.changeState(Idle::getInstance());
    a.machine.changeState(Run::getInstance());
    a.calls.clear();
    a.machine.initState(Foul::getInstance());
    // Run gets no exit call even though it was current, and Idle is no longer remembered as the
    // previous state.
    EXPECT_EQ((std::vector<std::string>{"foul.enter"}), a.calls);
    EXPECT_EQ(nullptr, a.machine.preState);
}

TEST(StateMachineTest, AChangeRequestedInsideEnterCompletesFirst) {
    Actor a;
    a.machine.changeState(Idle::getInstance());
    a.calls.clear();
    a.redirectOnEnter = Inbound::getInstance();
    // Gives timeInState a value of 1, so the zero at the end proves that the changes reset it.
    a.machine.update(1.0f);
    a.machine.changeState(Foul::getInstance());
    // Foul is exited from inside its own enter, and the outer changeState must not overwrite the
    // result when it resumes: Inbound stays current with Foul as its predecessor.
    EXPECT_EQ((std::vector<std::string>{"idle.exit", "foul.enter", "foul.exit", "inbound.enter"}), a.calls);
    EXPECT_TRUE(a.machine.isInState(Inbound::getInstance()));
    EXPECT_TRUE(a.machine.isPreState(Foul::getInstance()));
    EXPECT_FLOAT_EQ(0, a.machine.timeInState);
}

TEST(StateMachineTest, OwnersShareOneStateObject) {
    Actor a, b;
    a.machine.changeState(Run::getInstance());
    b.machine.changeState(Run::getInstance());
    EXPECT_TRUE(a.machine.isInState(Run::getInstance()));
    EXPECT_TRUE(b.machine.isInState(Run::getInstance()));
    EXPECT_EQ(a.machine.getCurrentState(), b.machine.getCurrentState());
}

TEST(StateMachineTest, NullStatesAndSelfReturnsAreLoggedAndIgnored) {
    test::LogCapture log;
    Actor a;
    a.machine.changeState(Idle::getInstance());
    // Both null requests are refused before anything is touched: each logs once and Idle stays
    // current.
    a.machine.changeState(nullptr);
    a.machine.initState(nullptr);
    EXPECT_EQ(2, log.count("null state"));
    EXPECT_TRUE(a.machine.isInState(Idle::getInstance()));
    // preState is empty: going back logs "null state" and stays.
    a.machine.backToPreState();
    EXPECT_EQ(3, log.count("null state"));
    // This change makes Idle the previous state, so going back now has a target and returns to it.
    a.machine.changeState(Run::getInstance());
    a.machine.backToPreState();
    EXPECT_TRUE(a.machine.isInState(Idle::getInstance()));
    EXPECT_EQ(0, log.count("prestate == currentState"));
    EXPECT_TRUE(a.machine.handleBackPress());
}

} // namespace
} // namespace fb
