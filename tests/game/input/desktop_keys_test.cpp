/*
 * Feeds key events to a DesktopKeys component and checks what they become: shoot and pass clicks
 * in the match scene, and a back press in any scene tried here. Keys are injected first and take
 * effect on the next frame(), unlike touches, which act at once. Shoot presses share their held
 * state with the on-screen button through ClickListener and the HUD flag.
 */
#include "InputFixture.h"
#include "game/input/DesktopKeys.h"

namespace fb::test {
namespace {

class DesktopKeysTest : public InputFixture {
protected:
    void enter(int scene) {
        ClickListener::registerScreen(
            scene, [this](ButtonID id) { clicks.push_back(id); }, [this] { ++backs; });
        withSound = false;
        load(scene, [this, scene](engine::Scene& s) {
            // Other scenes get no HUD, so hud stays null there and must not be read.
            if (scene == ClickListener::kMatchScene) {
                hud = &s.createObject("UIGame").addComponent<UIGame>();
            }
            s.createObject("keys").addComponent<DesktopKeys>();
        });
    }
    void key(SDL_Keycode k, bool down) { input().injectKey(k, down); }

    std::vector<ButtonID> clicks;
    int backs = 0;
    UIGame* hud = nullptr;
};

TEST_F(DesktopKeysTest, HoldingSShootsOnceAndReportsHowLongItWasHeld) {
    enter(4);
    key(SDLK_s, true);
    frame();
    EXPECT_EQ(clicks, std::vector<ButtonID>{ButtonID::BTN_UIGAME_SHOOT});
    EXPECT_TRUE(hud->isPressingShoot);
    frame(19);
    EXPECT_TRUE(hud->isPressingShoot);
    EXPECT_EQ(clicks.size(), 1u);
    key(SDLK_s, false);
    frame();
    EXPECT_FALSE(hud->isPressingShoot);
    // The press is seen in the first frame and the release in the 21st. That is 20 steps of 0.02
    // s, or 0.4 s.
    EXPECT_NEAR(ClickListener::shootPressSeconds(), 0.4f, 1e-4);
    EXPECT_EQ(clicks.size(), 1u);
}

TEST_F(DesktopKeysTest, ATapWithinOneFrameStillShootsAndReleases) {
    enter(4);
    key(SDLK_s, true);
    // Both events arrive before the frame runs, so the press and its release are handled in the
    // same step and the held time is 0.
    key(SDLK_s, false);
    frame();
    EXPECT_EQ(clicks, std::vector<ButtonID>{ButtonID::BTN_UIGAME_SHOOT});
    EXPECT_FALSE(hud->isPressingShoot);
    EXPECT_FLOAT_EQ(ClickListener::shootPressSeconds(), 0);
}

TEST_F(DesktopKeysTest, KeyAndFingerTogetherHoldUntilBothLift) {
    enter(4);
    engine::Button& shoot = ClickListener::create(ui().top(), ButtonID::BTN_UIGAME_SHOOT);
    shoot.size = {100, 100};
    key(SDLK_s, true);
    frame();
    input().injectTouch(1, {0, 0}, engine::PointerPhase::Down);
    // The finger went down before the key came up, so the press carries on without a gap and no
    // second shot is fired.
    key(SDLK_s, false);
    frame(5);
    EXPECT_TRUE(hud->isPressingShoot);
    input().injectTouch(1, {0, 0}, engine::PointerPhase::Up);
    // No frame is needed here, since the finger's release is dispatched by the inject call itself.
    EXPECT_FALSE(hud->isPressingShoot);
    EXPECT_NEAR(ClickListener::shootPressSeconds(), 0.1f, 1e-4); // five frames
    EXPECT_EQ(clicks.size(), 1u);                                // one press, one shot
}

TEST_F(DesktopKeysTest, SpacePassesAndEscapeIsTheBackKey) {
    enter(4);
    key(SDLK_SPACE, true);
    frame(3); // held: one pass
    key(SDLK_SPACE, false);
    key(SDLK_ESCAPE, true);
    frame();
    EXPECT_EQ(clicks, std::vector<ButtonID>{ButtonID::BTN_UIGAME_PASS});
    EXPECT_EQ(backs, 1);
}

TEST_F(DesktopKeysTest, MenusTakeOnlyTheBackKey) {
    enter(1);
    key(SDLK_s, true);
    key(SDLK_SPACE, true);
    key(SDLK_ESCAPE, true);
    frame();
    EXPECT_TRUE(clicks.empty());
    // Asked through ClickListener because a menu scene has no HUD to hold the flag.
    EXPECT_FALSE(ClickListener::isPressingShoot());
    EXPECT_EQ(backs, 1);
}

TEST_F(DesktopKeysTest, AndroidLeavesTheKeysAlone) {
    // Set before the scene loads so that the component sees it from its start; TearDown puts the
    // old value back.
    Global::isAndroid = true;
    enter(4);
    key(SDLK_s, true);
    key(SDLK_ESCAPE, true);
    frame();
    EXPECT_TRUE(clicks.empty());
    EXPECT_EQ(backs, 0);
}

} // namespace
} // namespace fb::test
