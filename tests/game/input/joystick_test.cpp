#include "InputFixture.h"
#include "game/input/Joystick.h"

namespace fb::test {
namespace {

constexpr glm::vec2 kStick{-270, -140}; // the stick's centre on an 800 x 480 screen
constexpr float kEps = 1e-3f;

class JoystickTest : public InputFixture {
protected:
    void enterMatch(bool withHud = false) {
        withSound = false;
        load(4, [this, withHud](engine::Scene& s) {
            if (withHud) {
                hud = &s.createObject("UIGame").addComponent<UIGame>();
            }
            js = &s.createObject("joystick").addComponent<MyJoystick>();
            js->build(ui().top());
            js->target = log.target();
        });
        ASSERT_TRUE(js);
        ASSERT_EQ(MyJoystick::instance, js);
    }
    // Finger `f` at the stick's centre plus `offset`.
    void down(int f, glm::vec2 offset = {0, 0}) {
        input().injectTouch(f, kStick + offset, engine::PointerPhase::Down);
    }
    void move(int f, glm::vec2 offset) {
        input().injectTouch(f, kStick + offset, engine::PointerPhase::Move);
    }
    void up(int f, glm::vec2 offset = {0, 0}) {
        input().injectTouch(f, kStick + offset, engine::PointerPhase::Up);
    }
    glm::vec2 knob() const { return glm::vec2(js->knobPos - js->originPos); }

    MyJoystick* js = nullptr;
    UIGame* hud = nullptr;
    StickLog log;
    std::vector<ButtonID> clicks;
};

TEST_F(JoystickTest, KnobStopsAtItsRadiusAndTheDirectionHasFullLength) {
    enterMatch();
    EXPECT_FLOAT_EQ(js->radius, 60);
    down(1);
    move(1, {100, 0});
    EXPECT_TRUE(MyJoystick::isDragging);
    EXPECT_NEAR(knob().x, 60, kEps);
    EXPECT_NEAR(knob().y, 0, kEps);
    EXPECT_NEAR(js->stickOffset().x, 100, kEps); // the gesture sees where the finger went
    frame();
    ASSERT_EQ(log.directions.size(), 1u);
    EXPECT_NEAR(log.directions[0].z, -1, kEps); // right on the stick runs toward -z
    EXPECT_NEAR(glm::length(log.directions[0]), 1, kEps);
    EXPECT_NEAR(log.speeds[0], 1, kEps);
    EXPECT_EQ(js->knobColour, js->colorPress);
    EXPECT_EQ(js->spriteJoysitck->position, glm::vec2(js->knobPos));

    // The next move starts from the held knob, not from the finger: back 300 and up 200 from
    // (60, 0) aims at (-240, 200), held at the radius in that direction.
    move(1, {-200, 200});
    EXPECT_NEAR(glm::length(knob()), 60, kEps);
    const glm::vec2 aim = glm::normalize(glm::vec2(-240, 200)) * 60.0f;
    EXPECT_NEAR(knob().x, aim.x, kEps);
    EXPECT_NEAR(knob().y, aim.y, kEps);
}

TEST_F(JoystickTest, NoDeadZoneAndEachPushMapsToItsFloorDirection) {
    const struct {
        glm::vec2 push;
        glm::vec3 dir;
    } cases[] = {
        {{1, 0}, {0, 0, -1}},   // one unit already steers
        {{0, 1}, {1, 0, 0}},    // up: away from the camera's sideline
        {{-1, 0}, {0, 0, 1}},   //
        {{0, -30}, {-1, 0, 0}}, //
        {{3, 3}, {0.70710678f, 0, -0.70710678f}},
    };
    enterMatch();
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.push.x << "," << c.push.y);
        log = {};
        js->target = log.target();
        down(1);
        move(1, c.push);
        frame();
        ASSERT_EQ(log.directions.size(), 1u);
        EXPECT_NEAR(log.directions[0].x, c.dir.x, kEps);
        EXPECT_NEAR(log.directions[0].y, 0, kEps);
        EXPECT_NEAR(log.directions[0].z, c.dir.z, kEps);
        EXPECT_NEAR(log.speeds[0], glm::dot(c.push, c.push) / 3600, kEps);
        up(1, c.push);
        EXPECT_EQ(log.dragEnds, 1);
    }
}

TEST_F(JoystickTest, LiftingTheFingerRecentresAndTellsTheTeam) {
    enterMatch();
    down(1);
    move(1, {0, 40});
    frame(3);
    EXPECT_EQ(log.directions.size(), 3u);
    up(1, {0, 40});
    EXPECT_FALSE(MyJoystick::isDragging);
    EXPECT_EQ(knob(), glm::vec2(0));
    EXPECT_EQ(js->knobColour, glm::vec4(1));
    EXPECT_EQ(js->spriteJoysitck->position, glm::vec2(0));
    EXPECT_EQ(log.dragEnds, 1);
    frame(3);
    EXPECT_EQ(log.directions.size(), 3u); // nothing more once released
}

TEST_F(JoystickTest, ALostReleaseStillRecentresOnceNoFingerHoldsTheStick) {
    enterMatch();
    // Moved without any finger on the stick (its drag end went missing).
    js->wxOnDragStart();
    js->wxOnDrag({0, 50});
    ASSERT_NEAR(knob().y, 50, kEps);
    frame();
    EXPECT_EQ(knob(), glm::vec2(0));
    EXPECT_FALSE(MyJoystick::isDragging);
    EXPECT_EQ(js->knobColour, glm::vec4(1));

    // The holding finger vanishes from the input without a drag end reaching the stick.
    down(1);
    move(1, {30, 0});
    ASSERT_EQ(js->area()->pointer(), 1);
    js->area()->onDragEnd = nullptr;
    ui().detach();
    up(1, {30, 0});
    frame();
    EXPECT_EQ(knob(), glm::vec2(0));
    EXPECT_FALSE(MyJoystick::isDragging);
    EXPECT_EQ(js->area()->pointer(), -1);
    EXPECT_EQ(log.dragEnds, 1);
}

TEST_F(JoystickTest, ResetToCentreLeavesTheTeamAloneAndWorksUnderTheLock) {
    enterMatch(true);
    down(1);
    move(1, {0, 60});
    frame();
    hud->isLockJoystick = true;
    move(1, {0, -60}); // ignored while locked
    EXPECT_NEAR(knob().y, 60, kEps);
    frame();
    EXPECT_EQ(log.directions.size(), 1u);
    js->resetToCenterPos();
    EXPECT_EQ(knob(), glm::vec2(0));
    EXPECT_FALSE(MyJoystick::isDragging);
    EXPECT_EQ(log.dragEnds, 0);
    // A release under the lock is ignored, and the stick stays at rest.
    up(1, {0, -60});
    frame();
    EXPECT_EQ(log.dragEnds, 0);
    EXPECT_EQ(knob(), glm::vec2(0));
}

// A flick is a list of stick positions (offsets from the centre), each held for some steps.
struct Hold {
    glm::vec2 at;
    int steps;
};
struct FlickCase {
    const char* name;
    std::vector<Hold> holds;
    int moves;   // up-down-up moves started
    int cancels; // sideways pushes that cancelled a move
};

void PrintTo(const FlickCase& c, std::ostream* os) {
    *os << c.name << " (" << c.holds.size() << " holds)";
}

class JoystickFlickTest : public JoystickTest, public ::testing::WithParamInterface<FlickCase> {};

TEST_P(JoystickFlickTest, DetectsTheFlickOnlyWithinItsThresholds) {
    const FlickCase& c = GetParam();
    enterMatch();
    EXPECT_FLOAT_EQ(js->radius_updownup, 30);
    down(1);
    glm::vec2 finger{0, 0};
    for (const Hold& h : c.holds) {
        // Moving the finger by the knob's gap keeps the finger on the knob inside the radius.
        move(1, h.at);
        finger = h.at;
        frame(h.steps);
    }
    EXPECT_EQ(log.upDownUps, c.moves);
    EXPECT_EQ(log.cancels, c.cancels);
    up(1, finger);
    EXPECT_EQ(js->moment, 0);
}

// Far is beyond radius / sqrt(2) = 42.4 from the centre; sideways is within 30.
INSTANTIATE_TEST_SUITE_P(
    Flicks, JoystickFlickTest,
    ::testing::Values(
        FlickCase{"UpDownUp", {{{0, 50}, 5}, {{0, -50}, 5}, {{0, 50}, 5}}, 1, 0},
        FlickCase{"DownUpDown", {{{0, -50}, 5}, {{0, 50}, 5}, {{0, -50}, 5}}, 1, 0},
        FlickCase{"UpDownOnlyIsNoMove", {{{0, 50}, 5}, {{0, -50}, 5}}, 0, 0},
        FlickCase{"OnceOnlyWhileHeldUp", {{{0, 50}, 3}, {{0, -50}, 3}, {{0, 50}, 20}}, 1, 0},
        FlickCase{"SlightlySidewaysCounts", {{{20, 50}, 5}, {{-20, -50}, 5}, {{20, 50}, 5}}, 1, 0},
        FlickCase{"TooSidewaysCancels", {{{0, 50}, 5}, {{35, -50}, 5}, {{0, 50}, 5}}, 0, 5},
        FlickCase{"JustFarEnough", {{{0, 45}, 5}, {{0, -45}, 5}, {{0, 45}, 5}}, 1, 0},
        FlickCase{"NotFarEnough", {{{0, 40}, 5}, {{0, -40}, 5}, {{0, 40}, 5}}, 0, 0},
        // 0.4 s between two reversals is in time, 0.6 s restarts the detection.
        FlickCase{"PauseOfPointFourSeconds", {{{0, 50}, 5}, {{0, -50}, 5}, {{0, 0}, 15}, {{0, 50}, 5}}, 1, 0},
        FlickCase{"PauseOfPointSixSeconds", {{{0, 50}, 5}, {{0, -50}, 5}, {{0, 0}, 25}, {{0, 50}, 5}}, 0, 0},
        // Beyond the rim the knob is held back, but the finger's travel still counts.
        FlickCase{"BigFlickPastTheRim", {{{0, 100}, 3}, {{0, -100}, 3}, {{0, 100}, 3}}, 1, 0}),
    [](const ::testing::TestParamInfo<FlickCase>& info) { return std::string(info.param.name); });

TEST_F(JoystickTest, SecondFingerPressesShootWhileTheFirstSteers) {
    ClickListener::registerScreen(4, [this](ButtonID id) { clicks.push_back(id); });
    enterMatch(true);
    engine::Button& shoot =
        ClickListener::create(ui().top(), ButtonID::BTN_UIGAME_SHOOT, "sprite_game_shoot");
    shoot.size = {110, 110};
    shoot.position = {345, -130};
    down(1);
    move(1, {0, 100});
    frame();
    input().injectTouch(2, {345, -130}, engine::PointerPhase::Down);
    EXPECT_EQ(clicks, std::vector<ButtonID>{ButtonID::BTN_UIGAME_SHOOT});
    EXPECT_TRUE(hud->isPressingShoot);
    // A third finger landing on the stick does not take it over.
    input().injectTouch(3, kStick + glm::vec2(10, 0), engine::PointerPhase::Down);
    input().injectTouch(3, kStick + glm::vec2(-90, 0), engine::PointerPhase::Move);
    move(1, {0, 110});
    frame(2);
    EXPECT_NEAR(knob().x, 0, kEps);
    EXPECT_NEAR(knob().y, 60, kEps);
    ASSERT_EQ(log.directions.size(), 3u);
    EXPECT_NEAR(log.directions.back().x, 1, kEps);
    input().injectTouch(3, kStick + glm::vec2(-90, 0), engine::PointerPhase::Up);
    input().injectTouch(2, {345, -130}, engine::PointerPhase::Up);
    EXPECT_FALSE(hud->isPressingShoot);
    EXPECT_TRUE(MyJoystick::isDragging);
    EXPECT_EQ(log.dragEnds, 0);
    frame();
    EXPECT_EQ(log.directions.size(), 4u);
    up(1, {0, 110});
    EXPECT_EQ(log.dragEnds, 1);
    EXPECT_EQ(clicks.size(), 1u);
}

TEST_F(JoystickTest, ArrowKeysSteerThroughTheSamePath) {
    enterMatch();
    input().injectKey(SDLK_RIGHT, true);
    frame();
    EXPECT_TRUE(MyJoystick::isDragging);
    EXPECT_TRUE(js->isKeyboardDriving());
    ASSERT_EQ(log.directions.size(), 1u);
    EXPECT_NEAR(log.directions[0].z, -1, kEps);
    EXPECT_NEAR(log.speeds[0], 1, kEps);
    input().injectKey(SDLK_UP, true);
    frame(5);
    // Each frame pushes from where the knob is, so it swings onto the diagonal within frames.
    EXPECT_NEAR(glm::length(knob()), 60, kEps);
    EXPECT_NEAR(knob().x, knob().y, 0.5f);
    input().injectKey(SDLK_RIGHT, false);
    input().injectKey(SDLK_UP, false);
    frame();
    EXPECT_FALSE(MyJoystick::isDragging);
    EXPECT_EQ(knob(), glm::vec2(0));
    EXPECT_EQ(log.dragEnds, 1);
    // WASD is not the stick: S is the shoot key.
    for (SDL_Keycode k : {SDLK_w, SDLK_a, SDLK_s, SDLK_d}) {
        input().injectKey(k, true);
    }
    frame();
    EXPECT_FALSE(MyJoystick::isDragging);
}

TEST_F(JoystickTest, WithoutAMatchTheStickStillWorksAndTellsNobody) {
    enterMatch();
    js->target = {}; // the user team of the running match, and there is none
    down(1);
    for (float y : {60.0f, -60.0f, 60.0f, 0.0f}) {
        move(1, {0, y});
        frame(3);
    }
    EXPECT_TRUE(MyJoystick::isDragging);
    up(1);
    frame();
    EXPECT_FALSE(MyJoystick::isDragging);
    EXPECT_EQ(knob(), glm::vec2(0));
}

TEST_F(JoystickTest, OnAndroidTheKeysDoNotSteer) {
    Global::isAndroid = true;
    enterMatch();
    input().injectKey(SDLK_LEFT, true);
    frame();
    EXPECT_FALSE(MyJoystick::isDragging);
    EXPECT_TRUE(log.directions.empty());
}

// The stick stays under the left thumb: as far from the left edge on every shape of screen as on
// 800 x 480.
TEST_F(JoystickTest, OtherScreenShapesKeepTheStickByTheLeftEdgeAndTheKnobUnderTheFinger) {
    for (const glm::ivec2 size : {glm::ivec2(1280, 720), glm::ivec2(1024, 768), glm::ivec2(1260, 540)}) {
        SCOPED_TRACE(std::to_string(size.x) + "x" + std::to_string(size.y));
        MyScreen::reset();
        MyScreen::setScreenSize(size.x, size.y);
        input().setWindowSize(size.x, size.y);
        ui().setScreenSize(size.x, size.y);
        enterMatch();
        const float halfWidth = 400 * input().frame().factor();
        const glm::vec2 c = js->area()->worldCentre();
        EXPECT_NEAR(c.x + halfWidth, kStick.x + 400, kEps);
        EXPECT_NEAR(c.y, kStick.y, kEps);
        input().injectTouch(1, c, engine::PointerPhase::Down);
        input().injectTouch(1, c + glm::vec2(30, 20), engine::PointerPhase::Move);
        EXPECT_NEAR(knob().x, 30, 0.01f);
        EXPECT_NEAR(knob().y, 20, 0.01f);
        input().injectTouch(1, c + glm::vec2(30, 20), engine::PointerPhase::Up);
    }
}

} // namespace
} // namespace fb::test
