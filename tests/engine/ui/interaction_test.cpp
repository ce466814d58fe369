/*
 * Checks how pointer input reaches widgets: hit testing, clicks, holds, drags, two touches at
 * once, scrolling, and removal during a press. The fixture joins an Input to a UiRoot, injects
 * events in frame units (origin at the centre of the window, y up) and records clicked names in a
 * shared list that keeps growing through a test. Holds and coasting move on through update, so
 * time passes in the steps a test chooses.
 */
#include "engine/input/Input.h"
#include "engine/ui/Button.h"
#include "engine/ui/Panel.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/UiBatch.h"
#include "engine/ui/UiRoot.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>

namespace fb::engine {
namespace {

// Every test drives the UI through Input, the path real events take.
class Interaction : public ::testing::Test {
protected:
    // A 1280 x 720 window over the 480-unit-high frame gives 1.5 pixels per unit, the ratio the
    // drag test expects in its pixel deltas.
    void SetUp() override {
        input.setWindowSize(1280, 720);
        ui.setScreenSize(1280, 720);
        ui.attach(input);
    }
    void press(glm::vec2 p) { input.injectMouseButton(p, true); }
    void move(glm::vec2 p) { input.injectMouseMove(p); }
    void release(glm::vec2 p) { input.injectMouseButton(p, false); }
    // The button is centred on pos, so {0, 0} covers x from -50 to 50 and y from -25 to 25. The
    // handler captures a copy of the name, since the string passed in may be gone by the time a
    // click arrives.
    Button& button(const std::string& name, glm::vec2 pos, int depth = 0) {
        Button& b = ui.add<Button>(name);
        b.size = {100, 50};
        b.position = pos;
        b.depth = depth;
        b.onClick = [this, name] { clicks.push_back(name); };
        return b;
    }
    Input input;
    UiRoot ui;
    std::vector<std::string> clicks;
};

TEST(UiRootSize, TakesTheWindowsShapeFromTheFirstFrameWithoutATouch) {
    Input input;
    input.setWindowSize(1280, 720);
    UiRoot ui;
    ui.attach(input);
    // The base frame is 800 x 480, or 5:3; a 16:9 window is wider by 16/15, which makes the top
    // widget about 853.3 units wide.
    EXPECT_NEAR(ui.top().size.x, 800 * 16.0f / 15, 0.01f) << "as soon as it listens";
    input.setWindowSize(1000, 1000);
    // No pointer event follows the resize, so update has to pick up the new window size by itself.
    ui.update(0, 0);
    EXPECT_EQ(ui.frame().windowWidth(), 1000);
    EXPECT_EQ(ui.frame().windowHeight(), 1000);
}

TEST_F(Interaction, HitTestingPrefersHigherDepthThenLaterSiblings) {
    button("back", {0, 0}, 1);
    button("front", {20, 0}, 5);
    button("sameDepthLater", {-200, 0}, 0);
    button("sameDepthEarlier", {-200, 0}, 0); // added after: drawn on top, hit first
    // At x = 10 both back (-50 to 50) and front (-30 to 70) are under the point and depth 5 beats
    // 1; at x = -40 only back is.
    EXPECT_EQ(ui.hitTest({10, 0})->name(), "front");
    EXPECT_EQ(ui.hitTest({-40, 0})->name(), "back");
    EXPECT_EQ(ui.hitTest({-200, 0})->name(), "sameDepthEarlier");
    EXPECT_EQ(ui.hitTest({300, 200}), nullptr);
    // Plain widgets let pointers through, a blocking one does not.
    Widget& shade = ui.add<Widget>("shade");
    shade.size = {2000, 2000};
    shade.depth = 50;
    EXPECT_EQ(ui.hitTest({10, 0})->name(), "front");
    shade.blocksInput = true;
    EXPECT_EQ(ui.hitTest({10, 0})->name(), "shade");
    shade.visible = false;
    EXPECT_EQ(ui.hitTest({10, 0})->name(), "front");
}

TEST_F(Interaction, ClippedChildrenAreNotHitOutsideTheirPanel) {
    Panel& p = ui.add<Panel>("panel");
    p.size = {100, 100};
    Button& b = p.add<Button>("inner");
    b.size = {300, 40};
    // The button reaches from -150 to 150 but the panel only from -50 to 50, so x = 120 lies on
    // the button and still misses.
    EXPECT_EQ(ui.hitTest({0, 0}), &b);
    EXPECT_EQ(ui.hitTest({120, 0}), nullptr);
}

TEST_F(Interaction, ClickNeedsPressAndReleaseOnTheButton) {
    std::vector<bool> presses;
    Button& b = button("BTN_UIGAME_PASS", {0, 0});
    b.onPress = [&](bool down) { presses.push_back(down); };
    press({10, 5});
    EXPECT_TRUE(b.isPressedInside());
    EXPECT_EQ(b.tint(), b.pressedTint);
    release({12, 6});
    EXPECT_EQ(clicks, std::vector<std::string>{"BTN_UIGAME_PASS"});
    EXPECT_EQ(presses, (std::vector<bool>{true, false}));
    EXPECT_EQ(b.tint(), glm::vec4(1));
}

TEST_F(Interaction, SlidingOffAButtonCancelsItsClickButStillReleasesThePress) {
    std::vector<bool> presses;
    Button& b = button("b", {0, 0});
    b.onPress = [&](bool down) { presses.push_back(down); };
    press({0, 0});
    move({200, 0});
    EXPECT_FALSE(b.isPressedInside()) << "no pressed tint while the finger is off";
    EXPECT_EQ(b.tint(), glm::vec4(1));
    release({200, 0});
    EXPECT_TRUE(clicks.empty());
    // The press is answered by exactly one release although no click came, so code that acts while
    // a button is held gets its signal to stop.
    EXPECT_EQ(presses, (std::vector<bool>{true, false}));

    // Off and back on again before lifting still counts.
    press({0, 0});
    move({200, 0});
    move({5, 0});
    release({5, 0});
    EXPECT_EQ(clicks.size(), 1u);
    // Releasing on another button clicks neither.
    button("other", {300, 0});
    // The count stays at the one click of the previous gesture: a press belongs to the button it
    // began on, and the one under the lifted finger gets nothing.
    press({0, 0});
    move({300, 0});
    release({300, 0});
    EXPECT_EQ(clicks.size(), 1u);
}

TEST_F(Interaction, HoldFiresOnceAfterItsTimeInRealTime) {
    Button& b = button("shoot", {0, 0});
    int holds = 0;
    b.onHold = [&] { ++holds; };
    press({0, 0});
    // The first time argument stays 0 throughout, and the hold still advances on the second:
    // nothing at 0.3 s, fired by 0.9 s, and only once. The release afterwards counts as a click as
    // well.
    ui.update(0, 0.3f);
    EXPECT_EQ(holds, 0);
    ui.update(0, 0.3f);
    ui.update(0, 0.3f);
    EXPECT_EQ(holds, 1);
    release({0, 0});
    EXPECT_EQ(clicks.size(), 1u);
}

TEST_F(Interaction, DisabledButtonsBlockButSendNothing) {
    Button& b = button("b", {0, 0});
    b.interactable = false;
    press({0, 0});
    release({0, 0});
    EXPECT_TRUE(clicks.empty());
    // The hit test still finds a disabled button, so a tap on it does not fall through to whatever
    // lies below.
    EXPECT_EQ(ui.hitTest({0, 0}), &b);
}

TEST_F(Interaction, DragEventsCarryDeltasAfterTheThreshold) {
    Widget& area = ui.add<Widget>("joystick");
    area.size = {200, 200};
    // With a threshold of 0 both moves count as drags, so the summed deltas cover the whole path
    // from press to release.
    area.dragThreshold = 0;
    std::vector<std::string> events;
    glm::vec2 total(0), pixels(0);
    area.onDragStart = [&](const DragEvent&) { events.push_back("start"); };
    area.onDrag = [&](const DragEvent& e) {
        events.push_back("drag");
        total += e.delta;
        pixels += e.pixelDelta;
    };
    area.onDragEnd = [&](const DragEvent&) { events.push_back("end"); };
    press({0, 0});
    move({30, 0});
    move({30, 40});
    release({30, 40});
    EXPECT_EQ(events, (std::vector<std::string>{"start", "drag", "drag", "end"}));
    EXPECT_NEAR(total.x, 30, 1);
    EXPECT_NEAR(total.y, 40, 1);
    EXPECT_NEAR(pixels.x, 45, 1.5); // 1.5 pixels per unit, y down on screen
    EXPECT_NEAR(pixels.y, -60, 1.5);
}

TEST_F(Interaction, TwoFingersDragAndPressAtOnce) {
    Widget& stick = ui.add<Widget>("stick");
    stick.size = {200, 200};
    stick.position = {-250, -100};
    stick.dragThreshold = 0;
    int drags = 0;
    stick.onDrag = [&](const DragEvent& e) {
        // The first touch, id 10, arrives as pointer 1; the mouse tests look up their press under
        // pointer 0.
        EXPECT_EQ(e.pointer, 1);
        ++drags;
    };
    button("shoot", {250, -100});
    input.injectTouch(10, {-250, -100}, PointerPhase::Down);
    input.injectTouch(11, {250, -100}, PointerPhase::Down);
    input.injectTouch(10, {-220, -90}, PointerPhase::Move);
    // The second finger lifts while the first is still down, so its click must complete without
    // disturbing the other finger's drag.
    input.injectTouch(11, {250, -100}, PointerPhase::Up);
    input.injectTouch(10, {-220, -90}, PointerPhase::Up);
    EXPECT_EQ(drags, 1);
    EXPECT_EQ(clicks, std::vector<std::string>{"shoot"});
}

TEST_F(Interaction, AButtonMayDestroyItselfFromItsClick) {
    Widget& dialog = ui.add<Widget>("dialog");
    Button& ok = dialog.add<Button>("ok");
    ok.size = {50, 50};
    // The running handler belongs to a button inside the dialog, so deleting the dialog on the
    // spot would destroy the handler during its own call. By the time release returns, find no
    // longer sees the dialog.
    ok.onClick = [&] { ui.destroyLater(dialog); };
    press({0, 0});
    release({0, 0});
    EXPECT_EQ(ui.find("dialog"), nullptr);
}

TEST_F(Interaction, RemovingAPressedButtonForgetsThePointer) {
    Button& b = button("b", {0, 0});
    press({0, 0});
    ui.destroyLater(b);
    // After the flush b refers to a destroyed button and must not be used again; the root has to
    // drop its own record of the press too.
    ui.flushDestroyed();
    EXPECT_EQ(ui.pressedWidget(0), nullptr);
    release({0, 0}); // nothing to call, nothing crashes
    EXPECT_TRUE(clicks.empty());
}

// A vertical list of 200 x 300 centred on the origin, so it shows y from -150 to 150, filled with
// ten clickable items of 100 units each.
class Scrolling : public Interaction {
protected:
    void SetUp() override {
        Interaction::SetUp();
        view.size = {200, 300};
        view.axis = ScrollView::Axis::Vertical;
        for (int i = 0; i < 10; ++i) {
            Button& item = view.content().add<Button>("item" + std::to_string(i));
            // With the pivot at the top-left corner, item i hangs down from y = -100 * i in the
            // content: item3 spans -300 to -400.
            item.pivot = {0, 1};
            item.size = {200, 100};
            item.position = {0, -100.0f * i};
            item.onClick = [this, i] { clicks.push_back("item" + std::to_string(i)); };
        }
        // Has to follow the loop, because the content size comes from the children present: 10 x
        // 100 gives 1000.
        view.fitContentToChildren();
    }
    // Created during construction, before SetUp runs; ui is a member of the base class and
    // therefore already exists.
    ScrollView& view = ui.add<ScrollView>("list");
};

TEST_F(Scrolling, ContentSizeAndClampingLimits) {
    EXPECT_FLOAT_EQ(view.contentSize.y, 1000);
    // 1000 units of content less the 300 visible leave 700 to scroll.
    EXPECT_FLOAT_EQ(view.maxScroll().y, 700);
    view.setScroll({-50, 900});
    EXPECT_FLOAT_EQ(view.scroll().y, 700);
    EXPECT_FLOAT_EQ(view.scroll().x, 0) << "vertical list does not move sideways";
    view.setScroll({0, -20});
    EXPECT_FLOAT_EQ(view.scroll().y, 0);
    // Short content never scrolls.
    view.contentSize = {200, 120};
    // 120 units of content fit into the 300 visible, so the limit is 0 rather than -180.
    view.setScroll({0, 50});
    EXPECT_FLOAT_EQ(view.scroll().y, 0);
}

TEST_F(Scrolling, ItemsSitFromTheTopLeftAndMoveWithTheScroll) {
    Widget* first = ui.find("item0");
    EXPECT_FLOAT_EQ(first->worldRect().max.y, 150);
    EXPECT_FLOAT_EQ(first->worldRect().min.x, -100);
    // Scrolling by 100 raises the content by 100: item1 now spans y from 50 to 150, and item0 from
    // 150 to 250, beyond the view's top edge.
    view.setScroll({0, 100});
    EXPECT_FLOAT_EQ(first->worldRect().max.y, 250);
    EXPECT_EQ(ui.hitTest({0, 100})->name(), "item1");
    // item0 is now above the view: clipped away, the point hits nothing of the list.
    EXPECT_EQ(ui.hitTest({0, 200}), nullptr);
}

TEST_F(Scrolling, DraggingScrollsAndCancelsTheItemClick) {
    press({0, 100});
    move({0, 103}); // under the threshold: still a press of item0
    EXPECT_EQ(ui.pressedWidget(0)->name(), "item0");
    // At 60 units from the press the list takes the gesture over and the item loses the pointer.
    // The scroll covers the full 60, including the 3 units moved before the threshold was passed.
    move({0, 160});
    EXPECT_EQ(ui.pressedWidget(0), nullptr);
    EXPECT_NEAR(view.scroll().y, 60, 1);
    move({0, 2000});
    EXPECT_FLOAT_EQ(view.scroll().y, 700) << "clamped while dragging";
    release({0, 2000});
    EXPECT_TRUE(clicks.empty());
    // A tap without movement still clicks an item.
    press({0, 0});
    // The list still stands at 700, so the item under this tap is item8, which spans y from -50 to
    // 50.
    release({0, 0});
    EXPECT_EQ(clicks.size(), 1u);
}

TEST_F(Scrolling, AFlickCoastsSlowsDownAndStopsAtTheEnd) {
    press({0, -100});
    // Five steps of 20 units, one per 1/60 s frame, amount to about 1200 units per second. The
    // updates between the moves give the distance a duration.
    for (int i = 1; i <= 5; ++i) {
        move({0, -100.0f + 20.0f * i});
        ui.update(1.0f / 60, 1.0f / 60);
    }
    // Released exactly where the last move ended, so scrolling seen after this comes from
    // coasting.
    release({0, 0});
    const float atRelease = view.scroll().y;
    ui.update(1.0f / 60, 1.0f / 60);
    const float v0 = view.velocity().y;
    EXPECT_GT(v0, 500);
    EXPECT_GT(view.scroll().y, atRelease);
    for (int i = 0; i < 30; ++i) {
        ui.update(1.0f / 60, 1.0f / 60);
    }
    EXPECT_LT(view.velocity().y, v0);
    // Ten more seconds of frames, enough for the speed to become exactly 0 and not just small.
    for (int i = 0; i < 600; ++i) {
        ui.update(1.0f / 60, 1.0f / 60);
    }
    EXPECT_EQ(view.velocity().y, 0);
    EXPECT_LE(view.scroll().y, 700);
}

TEST(Sprites, MissingSpriteWarnsOnceAndDrawsAPlaceholder) {
    test::LogCapture log;
    AtlasLibrary lib;
    Sprite s("s");
    s.library = &lib;
    s.size = {40, 40};
    // Nothing was loaded into the library, so the lookup fails; asking twice for the same name
    // must leave a single log entry.
    s.setSpriteName("sprite_nothing_here");
    s.setSpriteName("sprite_nothing_here");
    EXPECT_EQ(log.count("sprite_nothing_here"), 1);
    UiBatch batch;
    s.draw(batch);
    EXPECT_GT(batch.quadCount(), 0u);
}

} // namespace
} // namespace fb::engine
