/*
 * Drives ClickListener from synthetic touches and mouse input to the callbacks of the screen
 * registered for the loaded scene. The tests cover routing by scene, click sounds, the shoot
 * button that acts on press, and the back key with its stack of modals. Each test registers its
 * screens and loads a scene before it sends input, then reads what arrived in clicks and backs and
 * what the recording backend heard.
 */
#include "InputFixture.h"

namespace fb::test {
namespace {

class ClickListenerTest : public InputFixture {
protected:
    // Registers a screen for scene `index` that records what it is handed.
    void screen(int index) {
        // Both callbacks capture this, so they must not be called after the fixture is gone.
        ClickListener::registerScreen(
            index,
            [this, index](ButtonID id) {
                clicks.push_back({index, id});
            },
            [this, index] { backs.push_back(index); });
    }
    engine::Button& button(ButtonID id, glm::vec2 pos, bool silent = false) {
        engine::Button& b = ClickListener::create(ui().top(), id, "sprite_game_pass", silent);
        b.size = {80, 80};
        b.position = pos;
        return b;
    }
    // Press and release are dispatched inside the inject calls, so a test can check the result
    // straight away without running a frame.
    void tap(glm::vec2 p) {
        input().injectMouseButton(p, true);
        input().injectMouseButton(p, false);
    }
    struct Click {
        int scene;
        ButtonID id;
        bool operator==(const Click&) const = default;
    };
    std::vector<Click> clicks;
    std::vector<int> backs;
};

TEST_F(ClickListenerTest, EachButtonReachesTheScreenOfTheLoadedSceneWithItsIdAndSounds) {
    const struct {
        int scene;
        ButtonID id;
    } cases[] = {
        {1, ButtonID::BTN_UIMAINMENU_QUICKPLAY},
        {2, ButtonID::BTN_UICHOOSETEAM_NEXT},
        {3, ButtonID::BTN_UICHOOSECLOTHE_8MIN},
        {4, ButtonID::BTN_UIGAME_PASS},
        {4, ButtonID::BTN_UIGAME_PAUSE},
        {5, ButtonID::BTN_UICHOOSEMODE_WORLD_COST},
        {6, ButtonID::BTN_UITEAMMANAGE_BUY_BALL13},
        {7, ButtonID::BTN_UISHOP_BUYCARD10},
        {8, ButtonID::BTN_UICHOOSELEVEL_NEXT},
        {1, ButtonID::BTN_DIALOG_YES},
    };
    // Every scene's screen is registered up front, so a click routed to the wrong one is recorded
    // with that scene's number instead of going unnoticed.
    for (int s = 1; s <= 8; ++s) {
        screen(s);
    }
    for (const auto& c : cases) {
        SCOPED_TRACE(toString(c.id));
        load(c.scene);
        clicks.clear();
        // One recording backend serves the whole test and its count keeps growing over the cases,
        // so each case compares with the count before its own tap.
        const int soundsBefore = buttonSounds();
        button(c.id, {0, 0});
        // The button answers to its id's name, the way scripts find it.
        ASSERT_TRUE(ui().find(toString(c.id)));
        tap({10, 10});
        EXPECT_EQ(clicks, (std::vector<Click>{{c.scene, c.id}}));
        EXPECT_EQ(buttonSounds(), soundsBefore + 1);
        // The next case puts its button at the same place, so this one has to go or it would
        // compete for the tap.
        ui().top().destroyChildren();
    }
}

TEST_F(ClickListenerTest, SlidingOffAButtonCancelsItsClickAndItsSound) {
    screen(1);
    load(1);
    button(ButtonID::BTN_UIMAINMENU_SHOP, {0, 0});
    input().injectMouseButton({0, 0}, true);
    // 200 units away is clear of a button only 80 wide. The release then lands outside it, which
    // drops both the click and the sound.
    input().injectMouseMove({200, 0});
    input().injectMouseButton({200, 0}, false);
    EXPECT_TRUE(clicks.empty());
    EXPECT_EQ(buttonSounds(), 0);
    // Sliding back on before lifting still clicks.
    input().injectMouseButton({0, 0}, true);
    input().injectMouseMove({200, 0});
    input().injectMouseMove({5, 0});
    input().injectMouseButton({5, 0}, false);
    EXPECT_EQ(clicks, (std::vector<Click>{{1, ButtonID::BTN_UIMAINMENU_SHOP}}));
}

TEST_F(ClickListenerTest, SilentButtonsClickWithoutTheSound) {
    screen(7);
    load(7);
    button(ButtonID::BTN_UISHOP_BACK, {0, 0}, true);
    tap({0, 0});
    EXPECT_EQ(clicks.size(), 1u);
    EXPECT_EQ(buttonSounds(), 0);
}

TEST_F(ClickListenerTest, UnrecognisedButtonsAreLoggedAndIgnored) {
    LogCapture log;
    screen(1);
    load(1);
    // A button whose name is no ButtonID.
    auto& odd = ui().add<engine::Button>("BTN_UIMAINMENU_NOTHING");
    odd.size = {80, 80};
    // The id comes from the button's name, and this name matches none, so the tap ends in an error
    // line rather than a callback.
    ClickListener::attach(odd);
    tap({0, 0});
    EXPECT_TRUE(clicks.empty());
    EXPECT_EQ(buttonSounds(), 0);
    EXPECT_TRUE(log.contains("not find id: BTN_UIMAINMENU_NOTHING"));
    EXPECT_EQ(log.countAt(engine::LogLevel::Error), 1);

    // A scene whose screen never registered.
    log.clear();
    // Only scene 1 has a screen here, so a valid id in scene 6 still has nobody to go to.
    load(6);
    ClickListener::handleClick(ButtonID::BTN_UITEAMMANAGE_COACH);
    EXPECT_TRUE(log.contains("not find id: BTN_UITEAMMANAGE_COACH"));
    // A screen refusing an id it does not know uses the same line.
    ClickListener::logNotFound(static_cast<ButtonID>(141));
    EXPECT_TRUE(log.contains("not find id: 141"));
    // The count restarted at log.clear(): one error from handleClick and one from logNotFound.
    EXPECT_EQ(log.countAt(engine::LogLevel::Error), 2);
}

TEST_F(ClickListenerTest, MatchShootActsOnPressHoldsTheHudFlagAndItsClickOnlySounds) {
    screen(4);
    UIGame* hud = nullptr;
    // hud is filled in while load() builds the scene, so it is null until load() returns.
    load(4, [&](engine::Scene& s) { hud = &s.createObject("UIGame").addComponent<UIGame>(); });
    ASSERT_EQ(UIGame::instance, hud);
    button(ButtonID::BTN_UIGAME_SHOOT, {345, -130});
    input().injectTouch(7, {345, -130}, engine::PointerPhase::Down);
    EXPECT_EQ(clicks, (std::vector<Click>{{4, ButtonID::BTN_UIGAME_SHOOT}}));
    EXPECT_TRUE(hud->isPressingShoot);
    frame(15);
    EXPECT_TRUE(hud->isPressingShoot);
    // The 15 fixed steps add up to 0.3 s, or 0.02 s a step. The time can be read while the button
    // is still held.
    EXPECT_NEAR(ClickListener::shootPressSeconds(), 0.3f, 1e-4);
    input().injectTouch(7, {345, -130}, engine::PointerPhase::Up);
    EXPECT_FALSE(hud->isPressingShoot);
    // Lifting the finger freezes the time instead of clearing it, so it can still be read after
    // the shot.
    EXPECT_NEAR(ClickListener::shootPressSeconds(), 0.3f, 1e-4);
    EXPECT_EQ(clicks.size(), 1u); // the click after the press does not shoot again
    // The sound belongs to the completed click, not to the press that took the shot.
    EXPECT_EQ(buttonSounds(), 1);

    // Sliding off still lifts the flag; the shot already went.
    input().injectTouch(7, {345, -130}, engine::PointerPhase::Down);
    input().injectTouch(7, {0, 200}, engine::PointerPhase::Move);
    // Leaving the button does not end the press; only lifting the finger does.
    EXPECT_TRUE(hud->isPressingShoot);
    input().injectTouch(7, {0, 200}, engine::PointerPhase::Up);
    EXPECT_FALSE(hud->isPressingShoot);
    EXPECT_EQ(clicks.size(), 2u);
    // The count stays at 1 because a release off the button completes no click, although the
    // second press did shoot.
    EXPECT_EQ(buttonSounds(), 1);
}

TEST_F(ClickListenerTest, ScreensRegisterAndLeave) {
    screen(2);
    load(2);
    EXPECT_TRUE(ClickListener::hasScreen(2));
    ClickListener::handleBack();
    EXPECT_EQ(backs, std::vector<int>{2});
    ClickListener::unregisterScreen(2);
    EXPECT_FALSE(ClickListener::hasScreen(2));
    LogCapture log;
    ClickListener::handleClick(ButtonID::BTN_UICHOOSETEAM_BACK);
    ClickListener::handleBack(); // no screen: nothing, and nothing to report
    EXPECT_TRUE(clicks.empty());
    EXPECT_EQ(backs.size(), 1u);
    // The one error comes from handleClick; handleBack stays quiet without a screen.
    EXPECT_EQ(log.countAt(engine::LogLevel::Error), 1);
}

TEST_F(ClickListenerTest, TheModalShownLastTakesTheBackKeyBeforeTheScreen) {
    screen(1);
    load(1);
    std::vector<std::string> got;
    // Only the addresses of these two are used, as keys that tell the modals apart; their values
    // don't matter.
    int dialog = 0, sheet = 0;
    ClickListener::pushModal(&dialog, [&] { got.push_back("dialog"); });
    ClickListener::pushModal(&sheet, [&] { got.push_back("sheet"); });
    ClickListener::handleBack();
    ClickListener::removeModal(&sheet);
    ClickListener::handleBack();
    ClickListener::pushModal(&sheet, [&] { got.push_back("sheet"); });
    // Pushing a key that is already on the stack moves it to the top, so the order goes from
    // dialog, sheet to sheet, dialog.
    ClickListener::pushModal(&dialog, [&] { got.push_back("dialog"); }); // shown again: on top
    ClickListener::handleBack();
    ClickListener::removeModal(&dialog);
    ClickListener::removeModal(&sheet);
    // One removal for each key empties the stack, which shows that the second push of dialog left
    // no duplicate behind.
    EXPECT_FALSE(ClickListener::hasModal());
    ClickListener::handleBack();
    // The last back press adds nothing here: with no modal left it goes to the screen, which
    // records scene 1.
    EXPECT_EQ(got, (std::vector<std::string>{"sheet", "dialog", "dialog"}));
    EXPECT_EQ(backs, std::vector<int>{1});
}

} // namespace
} // namespace fb::test
