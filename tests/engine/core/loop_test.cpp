/*
 * Checks the engine's frame loop: component callbacks, fixed steps, game and real time, timed
 * calls, routines, scene changes and the random generator. Tests drive time by hand with
 * Engine::tick for one frame or Engine::runFor for a span, then compare counters or lists filled
 * by small components. Engine, time and scenes are global, so the fixture resets the engine around
 * each test and loads an empty scene. Changes such as loading or destroying need a tick before
 * their result can be checked.
 */
#include "engine/core/Engine.h"
#include "engine/core/Random.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <string>
#include <vector>

using namespace fb::engine;

namespace {

// Writes down the name of each callback as it arrives. The list belongs to the test and must
// outlive the component, which still writes to it in onDestroy.
struct Recorder : Component {
    std::vector<std::string>* out;
    explicit Recorder(std::vector<std::string>* o) : out(o) {}
    void awake() override { out->push_back("awake"); }
    void onEnable() override { out->push_back("enable"); }
    void start() override { out->push_back("start"); }
    void update(float) override { out->push_back("update"); }
    void fixedUpdate(float) override { out->push_back("fixed"); }
    void onDisable() override { out->push_back("disable"); }
    void onDestroy() override { out->push_back("destroy"); }
};

// Adds no behaviour; it gives tests a component on which to start timed calls and routines.
struct Probe : Component {};

class LoopTest : public ::testing::Test {
protected:
    void SetUp() override {
        Engine::reset();
        SceneManager::registerScene(0, "test", nullptr);
        SceneManager::loadScene(0);
        // The requested scene becomes active during a tick, so the pointer is taken after it.
        Engine::tick(0);
        scene = SceneManager::active();
    }
    void TearDown() override { Engine::reset(); }
    Scene* scene = nullptr;
};

TEST_F(LoopTest, CallbacksRunInLifecycleOrderAndFixedStepsFollowAccumulatedTime) {
    std::vector<std::string> log;
    GameObject& o = scene->createObject("a");
    o.addComponent<Recorder>(&log);
    // awake and onEnable run inside addComponent; start waits for the first frame.
    EXPECT_EQ((std::vector<std::string>{"awake", "enable"}), log);
    log.clear();
    // 0.05 s: frame callbacks first, then two fixed steps; 0.01 s carries over.
    EXPECT_EQ(2, Engine::tick(0.05f));
    EXPECT_EQ((std::vector<std::string>{"start", "update", "fixed", "fixed"}), log);
    log.clear();
    // The 0.01 s carried over and this 0.01 s together fill one step of 0.02 s.
    EXPECT_EQ(1, Engine::tick(0.01f));
    // A long frame runs at most five steps.
    EXPECT_EQ(5, Engine::tick(0.2f));
    log.clear();
    o.setActive(false);
    Engine::tick(0.02f);
    scene->destroy(o);
    Engine::tick(0.02f);
    // No update or fixed step appears after the object is switched off, and destroying it does not
    // report disable a second time.
    EXPECT_EQ((std::vector<std::string>{"disable", "destroy"}), log);
    EXPECT_EQ(nullptr, scene->find("a"));
}

struct Counter : Component {
    int updates = 0;
    // Runs in the middle of the frame, from this component's update, so a test can change other
    // components before their turn. It may be empty.
    std::function<void()> onUpdate;
    void update(float) override {
        ++updates;
        if (onUpdate) {
            onUpdate();
        }
    }
};

// Every change that decides whether a component runs takes effect on the next frame, and
// undoing it brings the component back.
TEST_F(LoopTest, WhatRunsFollowsEveryChangeBetweenFrames) {
    GameObject& parent = scene->createObject("parent");
    GameObject& child = scene->createObject("child", &parent);
    GameObject& elsewhere = scene->createObject("elsewhere");
    Counter& c = child.addComponent<Counter>();
    // All cases share the same objects, so undo has to restore fully what change did, or the next
    // case starts wrong.
    struct Case {
        const char* what;
        std::function<void()> change, undo;
    };
    const std::vector<Case> cases = {
        {"object off", [&] { child.setActive(false); }, [&] { child.setActive(true); }},
        {"parent off", [&] { parent.setActive(false); }, [&] { parent.setActive(true); }},
        {"component off", [&] { c.setEnabled(false); }, [&] { c.setEnabled(true); }},
        {"under an inactive parent",
         [&] {
             // The new parent is already inactive when the child arrives, so it is the move itself
             // that must stop the child.
             elsewhere.setActive(false);
             child.setParent(&elsewhere, false);
         },
         [&] {
             // The child leaves while its parent is still off, so again the move alone must bring
             // it back. The parent is switched on afterwards because a later component on it has
             // to run.
             child.setParent(&parent, false);
             elsewhere.setActive(true);
         }},
    };
    Engine::tick(0.01f);
    for (const Case& k : cases) {
        // The count goes 1 after a normal frame, stays 1 while switched off, and reaches 2 after
        // undo.
        c.updates = 0;
        Engine::tick(0.01f);
        EXPECT_EQ(1, c.updates) << k.what;
        k.change();
        Engine::tick(0.01f);
        EXPECT_EQ(1, c.updates) << k.what;
        k.undo();
        Engine::tick(0.01f);
        EXPECT_EQ(2, c.updates) << k.what;
    }
    // A component added during play starts and runs on the next frame; a destroyed one never
    // runs again, while the others go on.
    Counter& late = elsewhere.addComponent<Counter>();
    Engine::tick(0.01f);
    EXPECT_EQ(1, late.updates);
    // The component goes with its object, so c must not be used after this.
    scene->destroy(child);
    Engine::tick(0.01f);
    EXPECT_EQ(nullptr, scene->find("child"));
    Engine::tick(0.01f);
    // One update in each of the three frames since it was added; destroying the child cost it
    // none.
    EXPECT_EQ(3, late.updates);
}

// Within one frame a component switched off by another does not run; one switched on waits for
// the next frame.
TEST_F(LoopTest, ChangesDuringAFrameTakeEffectAsTheyHappen) {
    Counter& first = scene->createObject("first").addComponent<Counter>();
    GameObject& secondObject = scene->createObject("second");
    Counter& second = secondObject.addComponent<Counter>();
    GameObject& thirdObject = scene->createObject("third");
    Counter& third = thirdObject.addComponent<Counter>();
    thirdObject.setActive(false);
    Engine::tick(0.01f);
    // Components update in the order they were created here, so first acts before the other two
    // have had their turn.
    first.updates = second.updates = 0;
    first.onUpdate = [&] {
        second.setEnabled(false);
        thirdObject.setActive(true);
    };
    Engine::tick(0.01f);
    EXPECT_EQ(1, first.updates);
    EXPECT_EQ(0, second.updates);
    EXPECT_EQ(0, third.updates);
    // With the callback gone, the next frame shows what lasts: second is still off and third now
    // runs.
    first.onUpdate = nullptr;
    Engine::tick(0.01f);
    EXPECT_EQ(0, second.updates);
    EXPECT_EQ(1, third.updates);
}

TEST_F(LoopTest, TimeScaleZeroStopsFixedStepsAndGameTimeButNotRealTime) {
    Time::setTimeScale(0);
    const double game = Time::time();
    const double real = Time::realtimeSinceStartup();
    // At normal speed 0.1 s would run five fixed steps.
    EXPECT_EQ(0, Engine::tick(0.1f));
    EXPECT_DOUBLE_EQ(game, Time::time());
    // A small tolerance is needed because 0.1f is not exactly the double 0.1.
    EXPECT_NEAR(real + 0.1, Time::realtimeSinceStartup(), 1e-6);
    Time::setTimeScale(1);
}

// Times from outside (the command line, a script) may be anything a float holds: those that are
// no time run nothing and leave the clocks as they were.
TEST_F(LoopTest, TimesThatAreNoTimeRunNothingAndLeaveTheClocksClean) {
    const long long steps = Time::fixedStepCount();
    const double game = Time::time();
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const float inf = std::numeric_limits<float>::infinity();
    // An infinite span is included here because runFor must still return; a loop waiting for that
    // much time to pass would not end.
    for (float t : {nan, inf, -inf, -1.0f, 0.0f}) {
        Engine::runFor(t);
    }
    // A frame of infinite length is a stall like any long one; these are no frame at all.
    for (float t : {nan, -inf, -1.0f, 0.0f}) {
        EXPECT_EQ(0, Engine::tick(t)) << t;
    }
    EXPECT_EQ(steps, Time::fixedStepCount());
    EXPECT_DOUBLE_EQ(game, Time::time());
    // A single NaN or infinity added to a running sum would stay in it for good.
    EXPECT_TRUE(std::isfinite(Time::realtimeSinceStartup()));
    Engine::runFor(0.1f);
    // Five full steps of 0.02 s show that the time left over for fixed steps was not spoiled
    // either.
    EXPECT_EQ(steps + 5, Time::fixedStepCount());
}

TEST_F(LoopTest, TimedCallsFireInOrderAndCanBeCancelledOrQueried) {
    std::vector<std::string> fired;
    Probe& p = scene->createObject("p").addComponent<Probe>();
    // Registered out of order on purpose: calls fire by due time, so the one at 0.1 s comes before
    // the one at 0.3 s.
    p.invoke("late", 0.3f, [&] { fired.push_back("late"); });
    p.invoke("early", 0.1f, [&] { fired.push_back("early"); });
    p.invoke("never", 0.2f, [&] { fired.push_back("never"); });
    EXPECT_TRUE(p.isInvoking("never"));
    p.cancelInvoke("never");
    EXPECT_FALSE(p.isInvoking("never"));
    Engine::runFor(0.5f);
    EXPECT_EQ((std::vector<std::string>{"early", "late"}), fired);
    // A call that has fired is no longer pending under its name.
    EXPECT_FALSE(p.isInvoking("late"));
}

// Leaves a mark before, between and after the two waits, so the length of the list tells how far
// it got. The list must outlive the routine.
Routine waitBoth(std::vector<std::string>* out) {
    out->push_back("begin");
    co_await WaitSeconds{0.1f};
    out->push_back("game");
    co_await WaitRealSeconds{0.1f};
    out->push_back("real");
}

TEST_F(LoopTest, RoutinesWaitInGameOrRealTimeAndStopByName) {
    std::vector<std::string> out;
    Probe& p = scene->createObject("p").addComponent<Probe>();
    p.startRoutine("r", waitBoth(&out));
    // The routine has already run up to its first wait, without any tick.
    EXPECT_EQ((std::vector<std::string>{"begin"}), out);
    Time::setTimeScale(0);
    Engine::runFor(1.0f); // paused: the game-time wait never ends
    EXPECT_EQ(1u, out.size());
    Time::setTimeScale(1);
    // 0.12 s ends the game-time wait of 0.1 s. The real-time wait starts only then, so too little
    // of it has passed for a third mark.
    Engine::runFor(0.12f);
    ASSERT_EQ(2u, out.size());
    Time::setTimeScale(0);
    Engine::runFor(0.12f); // paused, yet the real-time wait ends
    EXPECT_EQ(3u, out.size());
    Time::setTimeScale(1);

    out.clear();
    p.startRoutine("r", waitBoth(&out));
    EXPECT_TRUE(p.isRoutineRunning("r"));
    p.stopRoutine("r");
    // Long enough for both waits together, so a routine that was still alive would have added its
    // marks.
    Engine::runFor(0.5f);
    EXPECT_EQ((std::vector<std::string>{"begin"}), out);
}

TEST_F(LoopTest, SceneChangeDestroysAllButPersistentObjects) {
    SceneManager::registerScene(1, "next", [](Scene& s) { s.createObject("built"); });
    GameObject& keep = scene->createObject("host");
    keep.addComponent<Probe>();
    SceneManager::dontDestroyOnLoad(keep);
    scene->createObject("gone");
    SceneManager::loadSceneAsync(1);
    // Starts below any progress value, so the first comparison holds even at 0.
    float last = -1;
    // Loading moves forward only through ticks, and progress may pause but must not fall back.
    while (SceneManager::isLoading()) {
        Engine::tick(0.016f);
        EXPECT_GE(SceneManager::progress(), last);
        last = SceneManager::progress();
    }
    EXPECT_EQ(1, SceneManager::activeIndex());
    EXPECT_NE(nullptr, SceneManager::active()->find("built"));
    EXPECT_EQ(nullptr, SceneManager::active()->find("gone"));
    // The kept object is looked up in the persistent scene, not in the newly active one.
    EXPECT_NE(nullptr, SceneManager::persistent().find("host"));
}

TEST(RandomTest, SameSeedSameDrawsAndRangesStayInBounds) {
    Random::seed(42);
    std::vector<float> a;
    for (int i = 0; i < 100; ++i) {
        a.push_back(Random::value());
    }
    Random::seed(42);
    for (int i = 0; i < 100; ++i) {
        // Exact comparison is right here: the same seed must repeat the same sequence, bit for
        // bit.
        EXPECT_EQ(a[i], Random::value());
    }
    Random::seed(7);
    for (int i = 0; i < 1000; ++i) {
        const int r = Random::range(0, 3);
        // The whole-number range leaves out its upper end, giving 0, 1 or 2; the float range may
        // reach both ends.
        EXPECT_TRUE(r >= 0 && r < 3);
        const float f = Random::range(-1.0f, 2.0f);
        EXPECT_TRUE(f >= -1.0f && f <= 2.0f);
    }
    // An empty range returns its lower bound.
    EXPECT_EQ(5, Random::range(5, 5));
}

} // namespace
