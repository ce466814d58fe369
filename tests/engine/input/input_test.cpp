/*
 * Checks the mapping between window pixels and the centred game frame, and then the pointer and
 * key state kept by Input. Window pixels start at the top left with y down, while frame units
 * start at the centre with y up and span 480 units in height. The Input tests feed in either raw
 * SDL events, in pixels, or inject calls, in frame units, and compare the recorded listener events
 * with the state that can be queried.
 */
#include "engine/input/Input.h"

#include <gtest/gtest.h>

#include <vector>

namespace fb::engine {
namespace {

// The factor is the frame's width over 800: 1280 x 720 gives 480 * 1280 / 720 = 853.3 units, and
// 853.3 / 800 = 16 / 15.
struct FrameCase {
    int width, height;
    float factor;
    glm::vec2 pixel, frame;
};

TEST(ScreenFrame, MapsWindowPixelsToTheCentredFrame) {
    // Worked for pixel (1240, 210) of 1280 x 720: (1240 - 640) / 1.5 = 400 to the right and (360 -
    // 210) / 1.5 = 100 up.
    const FrameCase cases[] = {
        {800, 480, 1.0f, {0, 0}, {-400, 240}},
        {800, 480, 1.0f, {400, 240}, {0, 0}},
        {800, 480, 1.0f, {800, 480}, {400, -240}},
        // 1280 x 720: 1.5 pixels per unit, the frame is 853.3 units wide.
        {1280, 720, 16.0f / 15.0f, {0, 0}, {-1280.0f / 3.0f, 240}},
        {1280, 720, 16.0f / 15.0f, {640, 720}, {0, -240}},
        {1280, 720, 16.0f / 15.0f, {1240, 210}, {400, 100}},
        // A narrow 4:3 screen shrinks the frame sideways.
        {640, 480, 0.8f, {640, 0}, {320, 240}},
        // Narrower than 4:3 the game is a centred 4:3 band: 1000 x 750 with 125 pixels above
        // and below; the frame keeps its narrowest shape.
        {1000, 1000, 0.8f, {500, 500}, {0, 0}},
        {1000, 1000, 0.8f, {0, 125}, {-320, 240}},
        {1000, 1000, 0.8f, {1000, 875}, {320, -240}},
        {480, 800, 0.8f, {240, 400}, {0, 0}},
    };
    for (const auto& c : cases) {
        ScreenFrame f(c.width, c.height);
        EXPECT_NEAR(f.factor(), c.factor, 1e-5f) << c.width << "x" << c.height;
        const glm::vec2 got = f.toFrame(c.pixel);
        EXPECT_NEAR(got.x, c.frame.x, 1e-3f) << c.width << "x" << c.height;
        EXPECT_NEAR(got.y, c.frame.y, 1e-3f) << c.width << "x" << c.height;
        // Maps the computed point back, not the expected one, so the two directions must be
        // inverses of each other.
        const glm::vec2 back = f.toPixels(got);
        EXPECT_NEAR(back.x, c.pixel.x, 1e-3f);
        EXPECT_NEAR(back.y, c.pixel.y, 1e-3f);
    }
}

// A window narrower than 4:3 keeps its width and takes three quarters of it as height: 480 x 800
// gives 360, with (800 - 360) / 2 = 220 pixels above. 1024 x 768 is exactly 4:3 and is used whole.
TEST(ScreenFrame, OnlyWindowsNarrowerThanFourToThreeAreLetterboxed) {
    struct Case {
        int w, h;
        GameArea area;
    };
    const Case cases[] = {
        {800, 480, {0, 0, 800, 480}},      {1600, 600, {0, 0, 1600, 600}}, {1024, 768, {0, 0, 1024, 768}},
        {1000, 1000, {0, 125, 1000, 750}}, {480, 800, {0, 220, 480, 360}},
    };
    for (const Case& c : cases) {
        const GameArea a = GameArea::of(c.w, c.h);
        EXPECT_EQ(c.area.x, a.x) << c.w << "x" << c.h;
        EXPECT_EQ(c.area.y, a.y) << c.w << "x" << c.h;
        EXPECT_EQ(c.area.width, a.width) << c.w << "x" << c.h;
        EXPECT_EQ(c.area.height, a.height) << c.w << "x" << c.h;
    }
}

TEST(ScreenFrame, IgnoresAZeroSizedWindow) {
    ScreenFrame f(1280, 720);
    // A size of zero has no shape to derive a factor from, so the last real size stays in force.
    f.resize(0, 0);
    EXPECT_EQ(f.windowWidth(), 1280);
    EXPECT_NEAR(f.factor(), 16.0f / 15.0f, 1e-6f);
}

// The window is fixed at 1280 x 720, so 1.5 pixels make one frame unit in these tests. The
// listener appends pointer events to the list in the order they arrive.
class InputTest : public ::testing::Test {
protected:
    void SetUp() override {
        input.setWindowSize(1280, 720);
        input.addPointerListener([this](const PointerEvent& e) { events.push_back(e); });
    }
    Input input;
    std::vector<PointerEvent> events;
};

TEST_F(InputTest, MouseIsPointerZeroInFrameUnits) {
    // Zeroing the event leaves the mouse id at 0, which differs from SDL_TOUCH_MOUSEID; with that
    // id the press would be ignored.
    SDL_Event e{};
    e.type = SDL_MOUSEBUTTONDOWN;
    e.button.button = SDL_BUTTON_LEFT;
    e.button.x = 1240;
    e.button.y = 210;
    ASSERT_TRUE(input.handleEvent(e));
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(events[0].phase, PointerPhase::Down);
    EXPECT_EQ(events[0].pointer.id, 0);
    EXPECT_NEAR(events[0].pointer.position.x, 400, 1e-3);
    EXPECT_NEAR(events[0].pointer.position.y, 100, 1e-3);
    EXPECT_TRUE(input.anyPointerDown());

    // Moves without the button only track the mouse.
    input.injectMouseButton({0, 0}, false);
    // Drops what the press and release reported, so that the emptiness checked below concerns the
    // move alone.
    events.clear();
    input.injectMouseMove({10, 10});
    EXPECT_TRUE(events.empty());
    EXPECT_NEAR(input.mousePosition().x, 10, 1);
}

// The mouse holds id 0 and fingers take the lowest free id from 1 up, whatever number SDL gave
// them: here 77 becomes 1 and 78 becomes 2.
TEST_F(InputTest, FingersAreFurtherPointersAndReuseFreedIds) {
    input.injectMouseButton({0, 0}, true);
    input.injectTouch(77, {-100, 0}, PointerPhase::Down);
    input.injectTouch(78, {100, 0}, PointerPhase::Down);
    ASSERT_EQ(input.pointers().size(), 3u);
    ASSERT_NE(input.pointer(1), nullptr);
    ASSERT_NE(input.pointer(2), nullptr);
    EXPECT_NEAR(input.pointer(1)->position.x, -100, 1);
    EXPECT_NEAR(input.pointer(2)->position.x, 100, 1);

    input.injectTouch(78, {120, 20}, PointerPhase::Move);
    EXPECT_EQ(events.back().phase, PointerPhase::Move);
    EXPECT_EQ(events.back().pointer.id, 2);
    EXPECT_NEAR(input.pointer(2)->position.y, 20, 1);

    // Lifting finger 77 frees id 1 while 78 still holds 2, so the next finger gets 1 and not 3.
    input.injectTouch(77, {-100, 0}, PointerPhase::Up);
    EXPECT_EQ(input.pointer(1), nullptr);
    input.injectTouch(79, {0, 50}, PointerPhase::Down);
    EXPECT_EQ(events.back().pointer.id, 1);
}

// SDL can report one press both as a mouse and as a touch, marking the made-up copy with these
// ids. Taking both would count the press twice.
TEST_F(InputTest, IgnoresMouseEventsSdlMadeFromTouches) {
    SDL_Event e{};
    e.type = SDL_MOUSEBUTTONDOWN;
    e.button.which = SDL_TOUCH_MOUSEID;
    e.button.button = SDL_BUTTON_LEFT;
    input.handleEvent(e);
    SDL_Event t{};
    t.type = SDL_FINGERDOWN;
    t.tfinger.touchId = SDL_MOUSE_TOUCHID;
    input.handleEvent(t);
    EXPECT_TRUE(events.empty());
    EXPECT_FALSE(input.anyPointerDown());
}

// A finger becomes a pointer with its Down; a Move or Up without one has no pointer to change and
// reports nothing.
TEST_F(InputTest, UnknownFingerMovesAreDropped) {
    input.injectTouch(5, {0, 0}, PointerPhase::Move);
    input.injectTouch(5, {0, 0}, PointerPhase::Up);
    EXPECT_TRUE(events.empty());
}

TEST_F(InputTest, KeysHaveHeldStateAndPerFrameEdges) {
    std::vector<std::pair<SDL_Keycode, bool>> keys;
    input.addKeyListener([&](SDL_Keycode k, bool down) { keys.push_back({k, down}); });
    input.injectKey(SDLK_s, true);
    EXPECT_TRUE(input.keyHeld(SDLK_s));
    EXPECT_TRUE(input.keyPressed(SDLK_s));

    SDL_Event repeat{};
    repeat.type = SDL_KEYDOWN;
    repeat.key.repeat = 1;
    repeat.key.keysym.sym = SDLK_s;
    input.handleEvent(repeat);
    EXPECT_EQ(keys.size(), 1u) << "auto-repeat is not a new press";

    // A new frame clears the pressed edge but not the held state.
    input.beginFrame();
    EXPECT_TRUE(input.keyHeld(SDLK_s));
    EXPECT_FALSE(input.keyPressed(SDLK_s));
    input.injectKey(SDLK_s, false);
    EXPECT_FALSE(input.keyHeld(SDLK_s));
    EXPECT_TRUE(input.keyReleased(SDLK_s));
    EXPECT_EQ(keys.size(), 2u);
}

// Releases made while another window has the focus may never arrive, so without this a key or
// pointer could stay down for good.
TEST_F(InputTest, FocusLossReleasesEverything) {
    input.injectMouseButton({0, 0}, true);
    input.injectTouch(3, {10, 0}, PointerPhase::Down);
    input.injectKey(SDLK_SPACE, true);
    SDL_Event e{};
    e.type = SDL_WINDOWEVENT;
    e.window.event = SDL_WINDOWEVENT_FOCUS_LOST;
    input.handleEvent(e);
    EXPECT_FALSE(input.anyPointerDown());
    EXPECT_FALSE(input.keyHeld(SDLK_SPACE));
    int ups = 0;
    for (const auto& ev : events) {
        ups += ev.phase == PointerPhase::Up;
    }
    // One Up for the mouse and one for the finger; the space key is no pointer and adds none.
    EXPECT_EQ(ups, 2);
}

} // namespace
} // namespace fb::engine
