/*
 * Checks the calendar clock in its two modes: pinned, where only advance moves it, and set, where
 * it runs on with the engine's real time. Ticks supply that time, so no test has to wait. Clock
 * and engine are both global, so the fixture unpins the one and resets the other. Date conversion
 * is tested last.
 */
#include "engine/core/Clock.h"
#include "engine/core/Engine.h"
#include "engine/core/Time.h"

#include <gtest/gtest.h>

using namespace fb::engine;

namespace {

class ClockTest : public ::testing::Test {
protected:
    void SetUp() override { Engine::reset(); }
    void TearDown() override {
        Clock::unpin();
        Engine::reset();
    }
};

TEST_F(ClockTest, APinnedClockStandsStillUntilAdvanced) {
    Clock::pin(1'700'000'000);
    Engine::tick(0.5f);
    // Together the ticks make 1.1 s, enough to move a running clock by a whole second.
    Engine::tick(0.6f);
    EXPECT_EQ(Clock::nowSeconds(), 1'700'000'000);
    Clock::advance(300);
    EXPECT_EQ(Clock::nowSeconds(), 1'700'000'300);
}

TEST_F(ClockTest, ASetClockRunsOnWithTheEnginesRealTime) {
    // Time that passed before the clock is set must not count towards it.
    Engine::tick(2.0f);
    Clock::set(1'700'000'000);
    EXPECT_EQ(Clock::nowSeconds(), 1'700'000'000);
    for (int i = 0; i < 30; ++i) {
        Engine::tick(0.05f);
    }
    // 30 ticks of 0.05 s make 1.5 s, shown as 1. The half second is carried on: 40 more ticks make
    // 3.5 s, shown as 3.
    EXPECT_EQ(Clock::nowSeconds(), 1'700'000'001) << "whole seconds of real time";
    Time::setTimeScale(0); // a paused game's calendar still runs
    for (int i = 0; i < 40; ++i) {
        Engine::tick(0.05f);
    }
    EXPECT_EQ(Clock::nowSeconds(), 1'700'000'003);
    Clock::advance(60);
    EXPECT_EQ(Clock::nowSeconds(), 1'700'000'063);
    Engine::reset(); // real time starts over: the calendar does not run back
    EXPECT_EQ(Clock::nowSeconds(), 1'700'000'063);
    Engine::tick(1.0f);
    Engine::tick(1.0f);
    EXPECT_EQ(Clock::nowSeconds(), 1'700'000'063 + static_cast<std::int64_t>(Time::realtimeSinceStartup()));
}

TEST_F(ClockTest, ImpossibleDatesAreNoMoment) {
    // 2025 is no leap year, April has 30 days and minutes end at 59. Such dates give -1 and are
    // not rolled over into the next valid one.
    EXPECT_EQ(Clock::epochOf({2025, 2, 29, 0, 0, 0}), -1);
    EXPECT_EQ(Clock::epochOf({2025, 4, 31, 0, 0, 0}), -1);
    EXPECT_EQ(Clock::epochOf({2025, 1, 1, 0, 60, 0}), -1);
    const std::int64_t leap = Clock::epochOf({2024, 2, 29, 12, 0, 0});
    ASSERT_GT(leap, 0);
    // Going there and back checks both conversions in whatever time zone the test runs.
    const auto d = Clock::localDate(leap);
    EXPECT_EQ(d.month, 2);
    EXPECT_EQ(d.day, 29);
    EXPECT_EQ(d.hour, 12);
}

} // namespace
