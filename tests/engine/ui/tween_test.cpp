/*
 * Checks how tweens move a widget's properties over time: delays, direction, easing, looping,
 * finish handlers and the choice between game time and real time. Most tests attach a tween to a
 * widget in a UiRoot and step it through ui.update, whose two arguments are the game and the real
 * seconds passed. Others build a Tween directly and call sample or update on it, which leaves the
 * widget tree out. Expected values follow from the start and end values and the time past the
 * delay.
 */
#include "engine/ui/Tween.h"
#include "engine/ui/UiRoot.h"

#include <gtest/gtest.h>

namespace fb::engine {
namespace {

class TweenTest : public ::testing::Test {
protected:
    UiRoot ui;
    // Needs ui above it, since the reference is bound to a widget that ui creates.
    Widget& w = ui.add<Widget>("w");
};

TEST_F(TweenTest, DelayThenLinearProgressCarriesTheLeftoverTime) {
    Tween& t = w.addTween(TweenProperty::Position);
    t.from = {-600, 90, 0, 0};
    t.to = {-400, 90, 0, 0};
    t.duration = 1;
    t.delay = 0.5f;
    t.restart();
    // No update has run yet: restart itself puts the widget at the start value, so it does not
    // show its old position during the delay.
    EXPECT_FLOAT_EQ(w.position.x, -600);
    ui.update(0.4f, 0.4f);
    EXPECT_FLOAT_EQ(w.position.x, -600) << "still in the delay";
    // 0.4 + 0.35 - 0.5 leaves 0.25 s of the 1 s run, and -600 + 200 * 0.25 = -550. Dropping the
    // part of the step beyond the delay would leave the widget at -600.
    ui.update(0.35f, 0.35f); // 0.25 s past the delay
    EXPECT_NEAR(w.position.x, -550, 1e-3);
    ui.update(0.25f, 0.25f);
    EXPECT_NEAR(w.position.x, -500, 1e-3);
}

TEST_F(TweenTest, FinishHandlersFireOncePerCompletion) {
    int finished = 0;
    Tween& t = Tween::alphaTo(w, 0.5f, 0);
    t.addOnFinished([&] { ++finished; });
    // 20 steps of 0.1 s are 2 s, four times the duration, so a handler firing on later updates
    // would show in the count.
    for (int i = 0; i < 20; ++i) {
        ui.update(0.1f, 0.1f);
    }
    EXPECT_EQ(finished, 1);
    EXPECT_FLOAT_EQ(w.alpha, 0);
    EXPECT_FALSE(t.enabled());
    // The handler stays attached over a restart, which makes the second completion count 2.
    t.restart(); // play again
    for (int i = 0; i < 20; ++i) {
        ui.update(0.1f, 0.1f);
    }
    EXPECT_EQ(finished, 2);
}

TEST_F(TweenTest, ReversePlaysBackFromTheEndWithItsDelay) {
    // A dialog dismissal: alpha 0 -> 1, delay 0.1, 0.1 s, played in reverse from its end.
    Tween& t = w.addTween(TweenProperty::Alpha);
    t.from = {0, 0, 0, 0};
    t.to = {1, 0, 0, 0};
    t.duration = 0.1f;
    t.delay = 0.1f;
    bool done = false;
    t.addOnFinished([&] { done = true; });
    // false plays from the end value to the start value. The delay still comes first: alpha holds
    // at 1 for 0.1 s, is 0.5 halfway through the run and reaches 0 at 0.2 s.
    t.restart(false);
    EXPECT_FLOAT_EQ(w.alpha, 1);
    ui.update(0.1f, 0.1f);
    EXPECT_FLOAT_EQ(w.alpha, 1);
    ui.update(0.05f, 0.05f);
    EXPECT_NEAR(w.alpha, 0.5f, 1e-4);
    EXPECT_FALSE(done);
    ui.update(0.05f, 0.05f);
    EXPECT_NEAR(w.alpha, 0, 1e-6);
    EXPECT_TRUE(done);
}

TEST_F(TweenTest, GameTimeTweensStopWhilePausedRealTimeOnesRunOn) {
    Widget& pauseWidget = ui.add<Widget>("pause");
    Tween& game = Tween::scaleTo(w, 1, {2, 2});
    Tween& real = Tween::scaleTo(pauseWidget, 1, {2, 2});
    real.realTime = true;
    ui.update(0, 0.5f); // time scale 0: no game time passes
    EXPECT_FLOAT_EQ(w.scale.x, 1);
    // Half of the 1 s duration in real time: 1 + (2 - 1) * 0.5 = 1.5.
    EXPECT_FLOAT_EQ(pauseWidget.scale.x, 1.5f);
    (void)game;
}

TEST_F(TweenTest, HandlerMayReplaceTheHandlersAndOneShotsGoAway) {
    Tween& t = Tween::alphaTo(w, 0.1f, 0);
    std::vector<std::string> calls;
    t.addOnFinished([&] { calls.push_back("once"); }, true);
    t.addOnFinished([&] {
        calls.push_back("first");
        // Replaces the handler list from inside one of its own handlers. The new handler must wait
        // for the next completion, so the first run gives "once" and "first", and the second gives
        // "next" alone.
        t.setOnFinished([&] { calls.push_back("next"); });
    });
    ui.update(0.2f, 0.2f);
    t.restart();
    ui.update(0.2f, 0.2f);
    const std::vector<std::string> expected{"once", "first", "next"};
    EXPECT_EQ(calls, expected);
}

TEST(TweenValues, PropertiesAndEasing) {
    Widget w;
    struct Case {
        TweenProperty p;
        Ease ease;
        float factor;
        glm::vec4 from, to;
        std::function<float()> read;
        float expected;
    };
    // The eased factors can be checked by hand: at 0.5, EaseIn gives 0.5 * 0.5 = 0.25, EaseOut
    // gives 1 - 0.25 = 0.75, and EaseInOut is at its midpoint, so 290 falls to 145.
    const Case cases[] = {
        {TweenProperty::Width,
         Ease::Linear,
         0.25f,
         {100, 0, 0, 0},
         {200, 0, 0, 0},
         [&] { return w.size.x; },
         125},
        {TweenProperty::Height,
         Ease::EaseOut,
         0.5f,
         {0, 0, 0, 0},
         {100, 0, 0, 0},
         [&] { return w.size.y; },
         75},
        {TweenProperty::Colour,
         Ease::EaseIn,
         0.5f,
         {0, 0, 0, 0},
         {1, 1, 1, 1},
         [&] { return w.colour.g; },
         0.25f},
        {TweenProperty::Scale,
         Ease::Linear,
         1,
         {1, 1, 1, 0},
         {1.2f, 1.2f, 1.2f, 0},
         [&] { return w.scale.y; },
         1.2f},
        {TweenProperty::Position,
         Ease::EaseInOut,
         0.5f,
         {0, 290, 0, 0},
         {0, 0, 0, 0},
         [&] { return w.position.y; },
         145},
    };
    for (const auto& c : cases) {
        Tween t(w, c.p);
        t.from = c.from;
        t.to = c.to;
        t.ease = c.ease;
        // Applies the factor at once, with no delay or elapsed time involved.
        t.sample(c.factor);
        EXPECT_NEAR(c.read(), c.expected, 1e-4) << static_cast<int>(c.p);
    }
}

TEST(TweenStyles, LoopAndPingPongNeverFinish) {
    Widget w;
    Tween loop(w, TweenProperty::Alpha);
    loop.from = {0, 0, 0, 0};
    loop.to = {1, 0, 0, 0};
    loop.style = TweenStyle::Loop;
    int finished = 0;
    loop.addOnFinished([&] { ++finished; });
    loop.restart();
    // One step beyond the end of a 1 s run: Loop wraps 1.25 round to 0.25, while PingPong turns
    // back at 1 and comes to 0.75, with forward() now false.
    loop.update(1.25f, 1.25f);
    EXPECT_NEAR(w.alpha, 0.25f, 1e-5);
    Tween pp(w, TweenProperty::Alpha);
    pp.from = {0, 0, 0, 0};
    pp.to = {1, 0, 0, 0};
    pp.style = TweenStyle::PingPong;
    pp.restart();
    pp.update(1.25f, 1.25f);
    EXPECT_NEAR(w.alpha, 0.75f, 1e-5);
    EXPECT_FALSE(pp.forward());
    EXPECT_EQ(finished, 0);
    EXPECT_TRUE(loop.enabled());
}

TEST_F(TweenTest, HiddenWidgetsDoNotAdvanceTheirTweens) {
    Tween::alphaTo(w, 1, 0);
    w.visible = false;
    // Shown, the widget would be at alpha 0.5 by now.
    ui.update(0.5f, 0.5f);
    EXPECT_FLOAT_EQ(w.alpha, 1);
}

} // namespace
} // namespace fb::engine
