/*
 * Exercises a dialog laid over a screen: which presses and keys it answers itself, which reach the
 * screen, and how its closing animation ends. The fixture puts a large button under the dialog,
 * and that button and the registered screen handlers all append to one list, so the order and
 * origin of presses can be read from it. Tests show the dialog, run frames to let the animation or
 * input take effect, then compare the list.
 */
#include "engine/core/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/UiLayer.h"
#include "game/audio/AudioController.h"
#include "game/data/GameHelper.h"
#include "game/input/DesktopKeys.h"
#include "game/menu/MenuFixture.h"
#include "game/menu/common/DialogDismissListener.h"
#include "game/menu/common/UIDialog.h"

namespace fb::test {
namespace {

using engine::SceneManager;

// A scene with a screen that records its clicks and back key, and one dialog.
class DialogTest : public MenuFixture {
protected:
    void SetUp() override {
        MenuFixture::SetUp();
        SceneManager::registerScene(Global::sceneMainmenu, "menu", [this](engine::Scene& s) {
            s.createObject("AudioController").addComponent<AudioController>();
            engine::GameObject& screen = s.createObject("screen");
            screen.addComponent<DesktopKeys>();
            auto& button = screen.addComponent<engine::UiLayer>().widget().add<engine::Button>("BTN_UNDER");
            // Large enough to lie under the point pressed beside the panel later, so a press that
            // leaks past the dialog would record "under".
            button.size = {800, 480};
            button.onClick = [this] { clicks.push_back("under"); };
            dialog = &UIDialog::create(s, "TestDialog");
        });
        ClickListener::registerScreen(
            Global::sceneMainmenu, [this](ButtonID id) { clicks.push_back(toString(id)); },
            [this] { clicks.push_back("screen back"); });
        SceneManager::loadScene(Global::sceneMainmenu);
        frames(2);
    }
    void showYesNo() {
        dialog->show();
        dialog->showYesNo();
        dialog->setTitle("TITLE");
        dialog->setContent("Are you sure?");
        // Half a second at 60 frames a second, enough for the show animation to end before
        // anything is pressed.
        frames(30);
    }
    UIDialog* dialog = nullptr;
    std::vector<std::string> clicks;
};

TEST_F(DialogTest, ShowsAboveTheScreenAndItsButtonsReportToTheScreen) {
    EXPECT_FALSE(dialog->isShowing());
    EXPECT_EQ(ui().findShown("BTN_DIALOG_YES"), nullptr) << "a hidden dialog shows nothing";
    showYesNo();
    EXPECT_EQ(rec->starts("Sound_dialog"), 1);
    EXPECT_EQ(text("labelTitle"), "TITLE");
    EXPECT_FLOAT_EQ(dialog->panel->scale.x, 1.1f) << "the show animation ends at 1.1";
    // An answer only reports to the screen's handler and leaves the dialog up, which is why the
    // buttons can be tapped one after another without showing it again.
    tap("BTN_DIALOG_YES");
    tap("BTN_DIALOG_NO");
    dialog->showOk();
    tap("BTN_DIALOG_OK");
    // The shade stops the press reaching the screen below.
    input().injectMouseButton({-350, 200}, true);
    frames();
    input().injectMouseButton({-350, 200}, false);
    frames();
    // The third entry comes from BTN_DIALOG_OK, which reports itself as YES. The missing "under"
    // shows that the shade held the last press.
    EXPECT_EQ(clicks, (std::vector<std::string>{"BTN_DIALOG_YES", "BTN_DIALOG_NO", "BTN_DIALOG_YES"}));
}

TEST_F(DialogTest, ClosingTwiceRunsOneDismissalAndItsHandlersOnce) {
    showYesNo();
    int finished = 0;
    dialog->dismissListener().SetOnFinished([&] { ++finished; });
    dialog->close();
    // A dismissal that was started over would carry a later start time, so the unchanged value
    // proves that the second close did not restart the animation.
    const double started = dialog->dismissListener().startTime;
    frames(3);
    dialog->close();
    EXPECT_EQ(dialog->dismissListener().startTime, started) << "the second close is ignored";
    frames(30);
    EXPECT_FALSE(dialog->isShowing());
    EXPECT_EQ(finished, 1);
    dialog->close(); // hidden: nothing more
    frames(30);
    EXPECT_EQ(finished, 1);
}

TEST_F(DialogTest, ClosedWhileTheGameIsPausedItStillGoesAfterAFifthOfASecond) {
    showYesNo();
    // With game time stopped, the dismissal can only finish if it is measured in real time.
    engine::Time::setTimeScale(0);
    dialog->close();
    frames(12); // 0.2 s
    EXPECT_TRUE(dialog->isShowing());
    frames(2);
    EXPECT_FALSE(dialog->isShowing());
    // Closing must not resume the game: the pause belongs to whoever set it.
    EXPECT_EQ(engine::Time::timeScale(), 0.0f);
}

TEST_F(DialogTest, TheBackKeyAnswersTheDialogInsteadOfTheScreen) {
    showYesNo();
    pressKey(SDLK_ESCAPE);
    EXPECT_EQ(clicks, std::vector<std::string>{"BTN_DIALOG_NO"});
    // In this form the back key closes the dialog without reporting an answer, so the list gains
    // nothing until the next press, which finds no dialog and goes to the screen.
    dialog->showCloseOnly();
    pressKey(SDLK_ESCAPE); // the close button: the dialog goes by itself
    frames(20);
    EXPECT_FALSE(dialog->isShowing());
    pressKey(SDLK_ESCAPE);
    EXPECT_EQ(clicks, (std::vector<std::string>{"BTN_DIALOG_NO", "screen back"}));
}

TEST_F(DialogTest, OwnAnswersReplaceTheScreensAndNothingCanBePressedWhileItGoes) {
    int yes = 0, no = 0;
    // Set before the dialog is shown, so the answers also have to survive show() and showYesNo().
    dialog->setAnswers([&] { ++yes; },
                       [&] {
                           ++no;
                           dialog->close();
                       });
    showYesNo();
    tap("BTN_DIALOG_YES");
    EXPECT_EQ(yes, 1);
    engine::Widget* button = ui().findShown("BTN_DIALOG_NO");
    ASSERT_NE(button, nullptr);
    // Taken before the tap, because the tap closes the dialog and the button then shrinks with it.
    const glm::vec2 at = button->worldCentre();
    tap("BTN_DIALOG_NO");
    // Pressed again at once, while the dialog shrinks away.
    input().injectMouseButton(at, true);
    frames();
    input().injectMouseButton(at, false);
    frames();
    EXPECT_EQ(no, 1);
    EXPECT_TRUE(clicks.empty());
}

TEST_F(DialogTest, DismissingSomethingThatIsNoDialogDoesNothing) {
    GameHelper::DismissDialog(nullptr);
    engine::GameObject& plain = SceneManager::active()->createObject("plain");
    GameHelper::DismissDialog(&plain);
    EXPECT_TRUE(plain.activeSelf());
}

} // namespace
} // namespace fb::test
