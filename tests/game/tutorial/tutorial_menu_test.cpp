/*
 * Takes the main menu through the tutorial steps that come after the training match, tapping or
 * pressing keys and stepping frames as a player would. The step is chosen while the menu opens, so
 * each test first sets what that choice rests on: preTutorialType, the host's real-game flag,
 * willShowEnd or the finished flag. From then on acceptID is the gate: -1 while a dialog is still
 * to come, a button's id while only that button is taken, 0 once the tutorial is over. Balances
 * are held by the host and the finished flag and cards by the store, so what survives a restart is
 * checked there.
 */
#include "engine/ui/Button.h"
#include "game/menu/common/DeviceUtil.h"
#include "game/menu/common/TutorialHand.h"
#include "game/menu/common/UIDialog.h"
#include "game/menu/main/MainMenuFixture.h"
#include "game/menu/main/MainView.h"
#include "game/menu/main/PackageOpenView.h"
#include "game/menu/manage/UITeamManage.h"
#include "game/tutorial/TutorialController.h"

#include <fstream>
#include <sstream>

namespace fb::test {
namespace {

using B = ButtonID;
using Screen = UIMain::Screen;

// The tour of the menus after the training match, on the main menu as the program opens it.
class TutorialMenu : public MainMenuFixture {
protected:
    void SetUp() override {
        MainMenuFixture::SetUp();
        // Cleared after the base set-up, so whatever that leaves in the flag, a test starts with
        // the tutorial unfinished unless it says otherwise.
        GameData::IsFinishTutorial = false;
    }
    // A dialog being dismissed can still count as showing, so both are asked.
    static bool dialogUp() { return menu().dialog->isShowing() && !menu().dialog->isDismissing(); }
    static std::string title() { return menu().dialog->labelTitle->text(); }
    // The coins and gems a player brings back from the training and the real match.
    static void purse(int coins, int gems) {
        // The host takes amounts to add, not balances to set, so the difference is passed: with
        // 1700 coins held, asking for 500 adds -1200. That makes the call repeatable whatever an
        // earlier pass left.
        Platform::addCoinCount(coins - Platform::getCoinCount());
        Platform::addGemCount(gems - Platform::getGemCount());
    }
};

TEST_F(TutorialMenu, AfterTheTrainingTheRealMatchDialogComesHalfASecondLaterAndOkPointsAtQuickPlay) {
    TutorialController::preTutorialType = TutorialType::Game_LayUp; // back from the training match
    openMenu(true);
    // The step moves on as soon as the menu opens; only its dialog waits, and until then -1
    // matches no button.
    EXPECT_EQ(TutorialController::preTutorialType, TutorialType::Game_RealGame);
    EXPECT_EQ(menu().acceptID, -1);
    frames(27); // 0.45 s
    EXPECT_FALSE(dialogUp());
    // With the 27 before, 33 frames at 60 a second make 0.55 s, so the two checks lie on either
    // side of the half second.
    frames(6);
    ASSERT_TRUE(dialogUp());
    EXPECT_EQ(title(), "A REAL MATCH");
    EXPECT_FALSE(shown("BTN_DIALOG_CLOSE"));
    EXPECT_FALSE(shown("BTN_TUTORIAL_SKIP")) << "only the first dialog can be skipped";
    // Taps find a widget by its name, BTN_DIALOG_OK, while the gate holds the id BTN_DIALOG_YES;
    // the two names mean the same button here.
    EXPECT_EQ(menu().acceptID, static_cast<int>(B::BTN_DIALOG_YES));
    frames(30);
    pressKey(SDLK_ESCAPE);
    EXPECT_TRUE(dialogUp()) << "the back key does not answer a tutorial dialog";
    EXPECT_EQ(tutorialEvents(12), 0);

    tap("BTN_DIALOG_OK");
    EXPECT_EQ(menu().acceptID, static_cast<int>(B::BTN_UIMAINMENU_QUICKPLAY));
    EXPECT_TRUE(menu().ojHand->visibleInTree());
    EXPECT_EQ(menu().ojHand->spot(), glm::vec2(190, -20));
    frames(20);
    // A button of the same page that the hand does not point at goes first: the page must stay
    // MAIN before the right one is tried.
    tap("BTN_UIMAINMENU_SETTING");
    EXPECT_EQ(menu().currentWidget, Screen::MAIN);
    tap("BTN_UIMAINMENU_QUICKPLAY");
    EXPECT_TRUE(runUntil([] { return scene() == Global::sceneChooseTeam; }));
}

// On a keyboard Enter goes where the tutorial leads: nothing while its dialog is still to come,
// then the dialog's OK, then the button the hand points at, and nothing the hand does not.
TEST_F(TutorialMenu, EnterPressesOnlyTheButtonTheTutorialTakes) {
    TutorialController::preTutorialType = TutorialType::Game_LayUp;
    openMenu(true);
    // Ten frames are about 0.17 s, well inside the half second before the dialog.
    frames(10);
    pressKey(SDLK_RETURN);
    EXPECT_EQ(menu().acceptID, -1) << "Enter answered a dialog not yet shown";
    EXPECT_EQ(scene(), Global::sceneMainmenu);
    frames(30);
    ASSERT_TRUE(dialogUp());
    pressKey(SDLK_RETURN);
    EXPECT_EQ(menu().acceptID, static_cast<int>(B::BTN_UIMAINMENU_QUICKPLAY)) << "Enter did not take OK";
    EXPECT_TRUE(menu().ojHand->visibleInTree());
    frames(20);
    pressKey(SDLK_RETURN);
    EXPECT_TRUE(runUntil([] { return scene() == Global::sceneChooseTeam; }))
        << "Enter did not follow the hand";
}

// On the package pages the hand lies in view with its fingertip on the one button taken: the
// next card on the page that opens, the back button once the tenth card is out.
TEST_F(TutorialMenu, OnThePackagePagesTheHandPointsAtTheButtonTaken) {
    // Gives an empty string when all is well and otherwise the reason, so a failed comparison
    // prints what was wrong. The null check on the button must stay ahead of its use below.
    auto onButton = [](const char* name) -> std::string {
        const engine::Widget* hand = menu().ojHand;
        const engine::Widget* button = ui().findShown(name);
        if (!hand->visibleInTree() || !button) {
            return "hand or button hidden";
        }
        const engine::Rect r = hand->worldRect(), frame = ui().top().worldRect();
        // Half a unit of slack on each side keeps rounding in the layout from failing a hand that
        // lies right at the edge.
        if (r.min.y < frame.min.y - 0.5f || r.max.y > frame.max.y + 0.5f || r.min.x < frame.min.x - 0.5f ||
            r.max.x > frame.max.x + 0.5f) {
            return "hand out of view";
        }
        // The pivot is a fraction of the hand's size and marks the fingertip: a hand from (100,
        // 50) to (180, 130) with pivot (0.25, 0.75) has its tip at (120, 110).
        const glm::vec2 tip = r.min + (r.max - r.min) * hand->pivot;
        return button->containsPoint(tip) ? "" : "fingertip beside the button";
    };
    Platform::setEnterRealGame();
    // The normal package costs 1000, so the purse is filled to cover it before the menu opens.
    purse(1700, 3);
    openMenu(true);
    frames(63);
    ASSERT_TRUE(dialogUp());
    tap("BTN_DIALOG_OK");
    frames(20);
    tap("BTN_UIMAINMENU_PACKAGE");
    tap("BTN_UIMAINMENU_PACKAGE_BUY_NORMAL");
    frames(20);
    tap("BTN_UIMAINMENU_PACKAGE_OPEN_NORMAL");
    ASSERT_EQ(menu().acceptID, static_cast<int>(B::BTN_UIMAINMENU_PACKAGE_OPEN_NEXT));
    frames(30);
    EXPECT_EQ(onButton("BTN_UIMAINMENU_PACKAGE_OPEN_NEXT"), "") << "on the opened package";
    for (int i = 0; i < 10; ++i) {
        tap("BTN_UIMAINMENU_PACKAGE_OPEN_NEXT");
    }
    ASSERT_EQ(menu().acceptID, static_cast<int>(B::BTN_UIMAINMENU_PACKAGEBACK));
    frames(30);
    EXPECT_EQ(onButton("BTN_UIMAINMENU_PACKAGEBACK"), "") << "after the tenth card";
}

// Follows the card step from its dialog to team management. Each accepted tap moves acceptID to
// the next button, so the taps have to keep this order.
TEST_F(TutorialMenu, ARestartAfterTheRealMatchShowsTheCardDialogAndKeepsTheBalances) {
    // What a restart keeps: the host's flag and balances. The step itself starts over.
    Platform::setEnterRealGame();
    purse(1700, 3);
    openMenu(true);
    EXPECT_EQ(TutorialController::preTutorialType, TutorialType::Main_GetCard);
    EXPECT_EQ(menu().acceptID, -1);
    EXPECT_EQ(tutorialEvents(12), 0) << "event 12 comes with the dialog";
    frames(33);
    ASSERT_TRUE(dialogUp());
    EXPECT_EQ(title(), "GET YOUR TEAM CARDS");
    EXPECT_EQ(tutorialEvents(12), 1);
    EXPECT_EQ(tutorialEvents(1), 0) << "the welcome is not run again";
    // The welcome empties both balances, as the skip test below shows, so full ones are a second
    // sign that it did not run.
    EXPECT_EQ(coins(), 1700);
    EXPECT_EQ(gems(), 3);
    frames(30);

    tap("BTN_DIALOG_OK");
    EXPECT_EQ(menu().acceptID, static_cast<int>(B::BTN_UIMAINMENU_PACKAGE));
    // The hand's place shifts with the notch: with a width of 0 its x is -340, with 40 it is -300.
    EXPECT_EQ(menu().ojHand->spot(), glm::vec2(static_cast<float>(DeviceUtil::GetNotchWidth()) - 340, -25));
    frames(20);
    tap("BTN_UIMAINMENU_PACKAGE");
    EXPECT_EQ(menu().currentWidget, Screen::PACKAGE);
    EXPECT_EQ(menu().acceptID, static_cast<int>(B::BTN_UIMAINMENU_PACKAGE_BUY_NORMAL));
    tap("BTN_UIMAINMENU_PACKAGEBACK"); // only buying is accepted
    EXPECT_EQ(menu().currentWidget, Screen::PACKAGE);
    tap("BTN_UIMAINMENU_PACKAGE_BUY_NORMAL");
    EXPECT_EQ(coins(), 700);
    EXPECT_EQ(menu().acceptID, static_cast<int>(B::BTN_UIMAINMENU_PACKAGE_OPEN_NORMAL));
    frames(20);
    tap("BTN_UIMAINMENU_PACKAGE_OPEN_NORMAL");
    EXPECT_EQ(menu().currentWidget, Screen::PACKAGE_OPEN);
    EXPECT_FALSE(shown("BTN_UIMAINMENU_PACKAGE_OPEN_SKIP")) << "the tutorial steps through every card";
    EXPECT_EQ(menu().packageOpen->indexInPackage(), 1);
    // The index is already 1 when the page opens, and the tenth tap leads back to the PACKAGE
    // page.
    for (int i = 0; i < 10; ++i) {
        tap("BTN_UIMAINMENU_PACKAGE_OPEN_NEXT");
    }
    EXPECT_EQ(menu().currentWidget, Screen::PACKAGE);
    EXPECT_EQ(GameData::CardsCount[0], 2) << "the first package holds two cards of row 0";
    EXPECT_EQ(menu().acceptID, static_cast<int>(B::BTN_UIMAINMENU_PACKAGEBACK));
    frames(20);
    tap("BTN_UIMAINMENU_PACKAGEBACK");
    ASSERT_TRUE(runUntil([] { return scene() == Global::sceneTeamManage; }));
    frames(2);
    EXPECT_EQ(tutorialEvents(13), 1);
    EXPECT_EQ(tutorialEvents(14), 1);
    // Team management keeps an acceptID of its own, so from this scene on the gate is read from
    // its instance and not from the menu.
    EXPECT_EQ(UITeamManage::instance->acceptID, static_cast<int>(B::BTN_UITEAMMANAGE_COACH));
    EXPECT_FALSE(GameData::IsFinishTutorial);
    // The second argument is what an absent key gives, so -1 tells "never saved" from a saved 0.
    EXPECT_EQ(engine::Store::main().getInt("IsFinishTutorial", -1), -1) << "nothing saved yet";
}

TEST_F(TutorialMenu, BackFromTheCoachBothDialogsRunInTurnAndTheCareerOkPaysAndEndsTheTutorial) {
    // The host's flag calls for the card routine and willShowEnd for the career one, so a single
    // opening starts both.
    Platform::setEnterRealGame();
    purse(400, 2);
    TutorialController::preTutorialType = TutorialType::Main_GetCard;
    TutorialController::willShowEnd = true; // team management's back after the training
    // Row 7 starts above zero so that its clearing at OK can be seen; row 0 holds the two cards
    // the package gave, which must reach the store.
    GameData::CardsCount[7] = 1;
    GameData::CardsCount[0] = 2;
    openMenu(true);
    EXPECT_EQ(TutorialController::preTutorialType, TutorialType::Main_League);
    frames(33);
    ASSERT_TRUE(dialogUp());
    EXPECT_EQ(title(), "START YOUR CAREER") << "the career dialog was asked second and is left on top";
    EXPECT_EQ(tutorialEvents(12), 1) << "the card routine ran to its end as well";
    frames(30);

    tap("BTN_DIALOG_OK");
    EXPECT_TRUE(GameData::IsFinishTutorial);
    EXPECT_EQ(GameData::CardsCount[7], 0);
    // 400 held plus the 1000 paid at OK; the gems are left alone.
    EXPECT_EQ(coins(), 1400);
    EXPECT_EQ(gems(), 2);
    EXPECT_EQ(tutorialEvents(15), 1);
    EXPECT_EQ(menu().acceptID, 0);
    EXPECT_EQ(menu().ojHand->spot(), glm::vec2(190, -142));
    EXPECT_TRUE(shown("labelBonus"));
    // The flag in memory would be lost at a restart, so the store is asked as well.
    EXPECT_EQ(engine::Store::main().getInt("IsFinishTutorial", -1), 1);
    EXPECT_EQ(engine::Store::main().getInt("CardsCount0", -1), 2) << "the package's cards are kept now";
    frames(30);
    EXPECT_FALSE(menu().dialog->isShowing());
    // As after any finished start, today's bonus opens by itself.
    EXPECT_EQ(menu().currentWidget, Screen::DAILYBONUS);
    tap("BTN_UIMAIN_DAILYBONUS_CLAIM");
    tap("BTN_UIMAIN_DAILYBONUS_BACK");
    frames(20);
    tap("BTN_UIMAINMENU_SETTING");
    EXPECT_EQ(menu().currentWidget, Screen::SETTING) << "every button is live again";
}

TEST_F(TutorialMenu, SkippingOnTheWelcomeEndsTheTutorialAsTheClosingDialogWouldAndItStaysEnded) {
    purse(5000, 7); // what the host held: the welcome takes it back first
    openMenu(true);
    frames(65);
    ASSERT_TRUE(dialogUp());
    EXPECT_EQ(title(), "WELCOME");
    ASSERT_TRUE(shown("BTN_TUTORIAL_SKIP"));
    EXPECT_EQ(coins(), 0);
    EXPECT_EQ(gems(), 0);
    frames(30);
    tap("BTN_TUTORIAL_SKIP");
    EXPECT_TRUE(GameData::IsFinishTutorial);
    // The welcome had already emptied the purse, so the payment stands alone: 0 + 1000, not 5000 +
    // 1000.
    EXPECT_EQ(coins(), 1000);
    EXPECT_EQ(gems(), 0);
    EXPECT_EQ(GameData::CardsCount[7], 0);
    EXPECT_EQ(menu().ojHand->spot(), glm::vec2(static_cast<float>(DeviceUtil::GetNotchWidth()) - 340, -25))
        << "no team owned yet: the hand shows PACKAGES, where the coins buy the first cards";
    EXPECT_EQ(tutorialEvents(15), 1);
    EXPECT_EQ(menu().acceptID, 0);
    EXPECT_EQ(engine::Store::main().getInt("IsFinishTutorial", -1), 1);
    EXPECT_EQ(scene(), Global::sceneMainmenu) << "no training match";
    frames(30);
    EXPECT_FALSE(menu().dialog->isShowing());
    EXPECT_EQ(menu().currentWidget, Screen::DAILYBONUS)
        << "today's bonus opens by itself, as after the tutorial";
    tap("BTN_UIMAIN_DAILYBONUS_CLAIM");
    tap("BTN_UIMAIN_DAILYBONUS_BACK");
    frames(20);
    EXPECT_TRUE(menu().ojHand->visibleInTree()) << "back on the main page the hand still shows PACKAGES";
    tap("BTN_UIMAINMENU_PACKAGE");
    EXPECT_FALSE(menu().ojHand->visibleInTree()) << "followed, the hand goes";

    // The next start: no welcome, no step, the balance kept.
    engine::Engine::reset();
    SceneController::reset();
    // Statics outlive the engine's reset and are put back by hand. Defaults go in before the load,
    // so what is read afterwards does not come from the run before.
    TutorialController::preTutorialType = TutorialType::NULL_;
    GameData::resetToDefaults();
    GameData::load(engine::Store::main());
    EXPECT_TRUE(GameData::IsFinishTutorial);
    openMenu(true);
    frames(90);
    EXPECT_EQ(TutorialController::preTutorialType, TutorialType::NULL_);
    EXPECT_FALSE(menu().dialog->isShowing());
    EXPECT_EQ(coins(), 1000 + 200) << "the skip's coins and the day's bonus kept";
    // The count runs over both starts: the 1 is the first start's welcome, and the second added
    // none.
    EXPECT_EQ(tutorialEvents(1), 1);
}

TEST_F(TutorialMenu, OnceFinishedNoStepRunsWhateverTheFlagsSay) {
    struct Case {
        bool enteredRealGame;
        bool willShowEnd;
        TutorialType step;
    };
    const Case cases[] = {
        // The host's flag, once set, stays set: the cases without it come first.
        {false, false, TutorialType::NULL_},       {false, false, TutorialType::Game_LayUp},
        {false, true, TutorialType::Main_GetCard}, {true, false, TutorialType::NULL_},
        {true, true, TutorialType::Main_GetCard},
    };
    for (const Case& c : cases) {
        // The label is one digit for each flag and then the step's number, so the third case's
        // begins with 01.
        SCOPED_TRACE(std::to_string(c.enteredRealGame) + std::to_string(c.willShowEnd) +
                     std::to_string(static_cast<int>(c.step)));
        engine::Engine::reset(); // a fresh start of the program, the store and host kept
        SceneController::reset();
        // Set again in every pass, since these statics are not part of what the resets above are
        // relied on to clear.
        GameData::IsFinishTutorial = true;
        TutorialController::preTutorialType = c.step;
        TutorialController::willShowEnd = c.willShowEnd;
        if (c.enteredRealGame) {
            Platform::setEnterRealGame();
        }
        purse(500, 5);
        openMenu(true);
        // 90 frames are 1.5 s, longer than the tests above wait for any dialog, so one still to
        // come would be up by now.
        frames(90);
        EXPECT_EQ(TutorialController::preTutorialType, c.step);
        EXPECT_FALSE(menu().dialog->isShowing());
        EXPECT_EQ(menu().acceptID, 0);
        EXPECT_EQ(coins(), 500);
        EXPECT_EQ(gems(), 5);
    }
    // The log carries over from one start to the next, so a single search after the loop covers
    // all the cases.
    EXPECT_EQ(analytics().find("flurryTutorial"), std::string::npos) << analytics();
}

} // namespace
} // namespace fb::test
