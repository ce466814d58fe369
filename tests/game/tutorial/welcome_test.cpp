#include "engine/store/Store.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "game/menu/common/UIDialog.h"
#include "game/menu/main/MainMenuFixture.h"
#include "game/tutorial/TutorialController.h"

#include <fstream>
#include <sstream>

namespace fb::test {
namespace {

// The way into the tutorial: the main menu of a first run.
class Welcome : public MainMenuFixture {
protected:
    void SetUp() override {
        MainMenuFixture::SetUp();
        GameData::IsFinishTutorial = false;
    }
    static bool dialogUp() { return menu().dialog->isShowing() && !menu().dialog->isDismissing(); }
};

// The balances start from nothing, every button is deaf, and a second later the WELCOME dialog
// offers OK (and the skip) and nothing else.
TEST_F(Welcome, TheFirstMenuEmptiesTheBalancesAndWelcomesASecondLater) {
    // A host that holds something already (a reinstall keeps the host's purse).
    ASSERT_TRUE(engine::Store::main().writeBatch({{"desktop_host_coins", 5000}, {"desktop_host_gems", 7}}));
    openMenu(true);
    EXPECT_EQ(TutorialController::preTutorialType, TutorialType::Main_Welcome);
    EXPECT_EQ(coins(), 0);
    EXPECT_EQ(gems(), 0);
    EXPECT_EQ(menu().acceptID, -1);
    EXPECT_EQ(tutorialEvents(1), 1);
    frames(54); // 0.9 s
    EXPECT_FALSE(dialogUp());
    frames(12);
    ASSERT_TRUE(dialogUp());
    EXPECT_EQ(menu().dialog->labelTitle->text(), "WELCOME");
    EXPECT_EQ(menu().dialog->labelContent->text(),
              "Thank you for playing our game. Let's see how to control your players.");
    EXPECT_EQ(menu().acceptID, static_cast<int>(ButtonID::BTN_DIALOG_YES));
    EXPECT_TRUE(shown("BTN_DIALOG_OK"));
    EXPECT_FALSE(shown("BTN_DIALOG_CLOSE"));
    // The menu coming up again in the same run does not welcome twice.
    menu().show_main();
    EXPECT_EQ(tutorialEvents(1), 1);
    EXPECT_EQ(TutorialController::preTutorialType, TutorialType::Main_Welcome);
}

} // namespace
} // namespace fb::test
