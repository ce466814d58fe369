/*
 * Drives the main menu as a player would, through taps on named widgets, key presses and advanced
 * frames, then reads back what is shown, what GameData holds and what the store has kept. A test
 * first puts GameData, the host or the window in the wanted state, since openMenu decides from
 * these what comes up; the tests about the calendar opening by itself pass true to it. Timed rules
 * are reached by moving the engine clock instead of waiting. Scene changes and closing views take
 * frames, so frames or runUntil stands between an action and a check that depends on its end.
 */
#include "../../host/RecordingHost.h"
#include "MainMenuFixture.h"
#include "engine/core/Engine.h"
#include "engine/ui/Button.h"
#include "engine/ui/TextureWidget.h"
#include "game/court/MatchSelections.h"
#include "game/data/GameHelper.h"
#include "game/data/LimitedOffer.h"
#include "game/menu/common/MenuPanel.h"
#include "game/menu/common/MenuWidgets.h"
#include "game/menu/common/TutorialHand.h"
#include "game/menu/common/UIDialog.h"
#include "game/menu/main/DailyBonusItem.h"
#include "game/menu/main/DailyBonusView.h"
#include "game/menu/main/MainView.h"
#include "game/menu/main/ScreenPage.h"
#include "game/menu/main/SettingView.h"

namespace fb::test {
namespace {

using Screen = UIMain::Screen;

class MainMenu : public MainMenuFixture {};

TEST_F(MainMenu, TheCalendarOpensByItselfAndKeepsNoWayOutUntilTodayIsTaken) {
    openMenu(true);
    EXPECT_EQ(menu().currentWidget, Screen::DAILYBONUS);
    EXPECT_TRUE(shown("BTN_UIMAIN_DAILYBONUS_CLAIM"));
    EXPECT_FALSE(shown("BTN_UIMAIN_DAILYBONUS_BACK"));
    // The back button is hidden before the claim, and the back key must not offer a way round
    // that.
    pressKey(SDLK_ESCAPE);
    EXPECT_TRUE(menu().dailyBonus->isShowing()) << "the back key waits for the claim";
    EXPECT_EQ(text("labelTodayCount"), "x 200");

    tap("BTN_UIMAIN_DAILYBONUS_CLAIM");
    EXPECT_EQ(coins(), 200);
    EXPECT_TRUE(GameData::IsGetCurrentDayBonus);
    // The fallback is -1, so a flag that was never written fails the check instead of passing for
    // a saved value.
    EXPECT_EQ(engine::Store::main().getInt("IsGetCurrentDayBonus", -1), 1);
    EXPECT_EQ(MenuWidgets::caption(*menu().dailyBonus->btnClaim)->text(), "CLAIMED");
    EXPECT_TRUE(shown("BTN_UIMAIN_DAILYBONUS_BACK"));
    // A second tap on the same button must leave 200 coins, not 400.
    tap("BTN_UIMAIN_DAILYBONUS_CLAIM");
    EXPECT_EQ(coins(), 200) << "taken once";
    pressKey(SDLK_ESCAPE);
    // Closing runs over some frames; they pass before the state is read.
    frames(20);
    EXPECT_FALSE(menu().dailyBonus->isShowing());
    EXPECT_EQ(menu().currentWidget, Screen::MAIN);
    EXPECT_FALSE(menu().main->spriteDailyBonusDot->visibleInTree());

    // Opened from its button later, it can be closed at once.
    tap("BTN_UIMAINMENU_BONUS");
    EXPECT_TRUE(shown("BTN_UIMAIN_DAILYBONUS_BACK"));
}

// On a keyboard the calendar that opens by itself is taken and closed with Enter, one press each.
TEST_F(MainMenu, EnterClaimsTodayOnTheCalendarAndThenClosesIt) {
    // Enter has a meaning on the calendar and another on the main page below it, so one press must
    // be used up by a single step: first the claim, then the close, and no quick play after that.
    openMenu(true);
    ASSERT_EQ(menu().currentWidget, Screen::DAILYBONUS);
    pressKey(SDLK_RETURN);
    EXPECT_EQ(coins(), 200);
    EXPECT_TRUE(GameData::IsGetCurrentDayBonus);
    EXPECT_TRUE(menu().dailyBonus->isShowing()) << "the claim and the close took one press";
    frames(20);
    pressKey(SDLK_RETURN);
    frames(20);
    EXPECT_FALSE(menu().dailyBonus->isShowing());
    EXPECT_EQ(menu().currentWidget, Screen::MAIN);
    EXPECT_EQ(coins(), 200) << "taken once";
    // Enter on the main page leads to the team choice, so a press that fell through the closing
    // calendar would show up as a scene change.
    EXPECT_EQ(scene(), Global::sceneMainmenu) << "the same press went on to quick play";
}

TEST_F(MainMenu, TheCardDayShowsTheMonthsTeamOrTheCoinsItsCardsBecome) {
    openMenu();
    // CurrentDay counts from 0: 4 is the fifth day, which is also why its item is
    // dailyBonusItems[4].
    GameData::CurrentDay = 4;
    GameData::IsGetCurrentDayBonus = false;
    // The helper is asked for the team instead of a fixed index, so the card count below is read
    // for the team the calendar really shows.
    const int team = GameHelper::getDailyBonusTeamIndex();
    const int coinsBefore = coins(), cardsBefore = GameData::CardsCount[team];
    tap("BTN_UIMAINMENU_BONUS");
    DailyBonusView& view = *menu().dailyBonus;
    DailyBonusItem& day5 = *view.dailyBonusItems[4];
    EXPECT_TRUE(view.textureToday->visibleInTree()) << "the team's badge";
    EXPECT_FALSE(view.spriteToday->visibleInTree());
    EXPECT_EQ(text("labelTodayCaption"), "RATE A CARDS");
    EXPECT_EQ(text("labelTodayCount"), "x 5");
    EXPECT_TRUE(day5.textureReward->visibleInTree());

    // A team at level 10 can use no card: the day shows and pays coins instead.
    GameData::TeamLevel[team] = 10;
    // The level was changed behind the open view, so the panel for today and the day's own item
    // are both redrawn by hand. Five rate A cards at 250 coins apiece make the 1250 expected
    // below.
    view.refresh();
    day5.refresh();
    EXPECT_FALSE(view.textureToday->visibleInTree());
    EXPECT_EQ(view.spriteToday->spriteName(), "sprite_bounus_coin");
    EXPECT_EQ(text("labelTodayCaption"), "COINS");
    EXPECT_EQ(text("labelTodayCount"), "x 1250");
    EXPECT_FALSE(day5.textureReward->visibleInTree());
    EXPECT_EQ(day5.spriteReward->spriteName(), "sprite_bounus_coin");
    EXPECT_EQ(day5.labelReward->text(), "x 1250");
    // What is paid must agree with what was shown: 1250 coins more and the team's card count
    // untouched.
    tap("BTN_UIMAIN_DAILYBONUS_CLAIM");
    EXPECT_EQ(coins(), coinsBefore + 1250);
    EXPECT_EQ(GameData::CardsCount[team], cardsBefore) << "no card added";
}

// Every button shown under `w` that is not wholly inside the frame.
void collectCutButtons(const engine::Widget& w, const engine::Rect& frame, std::vector<std::string>& cut) {
    // A hidden widget ends the descent, because the buttons below it are not on the screen either.
    if (!w.visible) {
        return;
    }
    // Other widgets may reach past the frame without harm to the player; a cut button is what the
    // test looks for.
    if (dynamic_cast<const engine::Button*>(&w)) {
        const engine::Rect r = w.worldRect();
        // Half a unit of slack on each side absorbs rounding: against a right edge of 400, a
        // button ending at 400.5 passes and one ending at 400.6 is reported.
        if (r.min.x < frame.min.x - 0.5f || r.max.x > frame.max.x + 0.5f || r.min.y < frame.min.y - 0.5f ||
            r.max.y > frame.max.y + 0.5f) {
            cut.push_back(w.name());
        }
    }
    // The descent goes on below a button too, so buttons nested in others are checked as well.
    for (const auto& child : w.children()) {
        collectCutButtons(*child, frame, cut);
    }
}

// The parameter is a window's width and height in pixels; gtest runs the test body once for each
// pair listed below.
class MenuShapes : public MainMenuFixture, public testing::WithParamInterface<std::pair<int, int>> {};

TEST_P(MenuShapes, EveryButtonOfThePageAndTheCalendarIsWhollyInView) {
    const auto [w, h] = GetParam();
    // The size is held by the screen, the input and the UI. The three are set together and before
    // openMenu, so that the layout and the taps work from the same shape.
    MyScreen::setScreenSize(w, h);
    input().setWindowSize(w, h);
    ui().setScreenSize(w, h);
    openMenu(true);
    frames(30); // the calendar's grow-in
    // The frame is the top widget's rectangle and not the window's size, since the two differ in
    // shape when a square window is shown at 4:3.
    const engine::Rect frame = ui().top().worldRect();
    std::vector<std::string> cut;
    // The names are compared with an empty list, so a failure prints which buttons are cut and not
    // just how many.
    collectCutButtons(*menu().dailyBonus->widgetDailyBonus->panel, frame, cut);
    EXPECT_EQ(cut, std::vector<std::string>{}) << "on the calendar";
    // The claim has to come first, as the back button does not appear until today's bonus is
    // taken.
    tap("BTN_UIMAIN_DAILYBONUS_CLAIM");
    tap("BTN_UIMAIN_DAILYBONUS_BACK");
    frames(20);
    cut.clear();
    collectCutButtons(*menu().main->widgetMain, frame, cut);
    EXPECT_EQ(cut, std::vector<std::string>{}) << "on the main page";
}

// From a wide phone to a 4:3 tablet (and a square window, shown at 4:3).
INSTANTIATE_TEST_SUITE_P(Windows, MenuShapes,
                         testing::Values(std::pair{800, 480}, std::pair{2400, 1080}, std::pair{1024, 768},
                                         std::pair{1000, 1000}));

TEST_F(MainMenu, WithoutNetworkTheDailyBonusIsNeitherOfferedNorOpened) {
    std::vector<RecordingHost::Call> calls;
    // The host is replaced before the menu opens, so the choice whether to open the calendar is
    // already made without a network. The platform takes ownership of it.
    Platform::setHost(std::make_unique<RecordingHost>(calls, noHostValue));
    openMenu(true);
    EXPECT_EQ(menu().currentWidget, Screen::MAIN);
    EXPECT_FALSE(menu().main->spriteDailyBonusDot->visibleInTree());
    tap("BTN_UIMAINMENU_BONUS");
    EXPECT_FALSE(menu().dailyBonus->isShowing());
    EXPECT_TRUE(menu().dialog->isShowing());
    EXPECT_EQ(menu().dialog->labelTitle->text(), "TIPS");
    EXPECT_EQ(menu().dialog->labelContent->text(), "You need to connect the network to receive daily bonus.");
    EXPECT_FALSE(menu().dialog->bntClose->visible);
}

TEST_F(MainMenu, DuringTheTutorialTheCalendarStaysShutAndTheBackKeyDoesNothing) {
    // The flag must be set before openMenu, which is when the calendar would open. With the
    // tutorial unfinished, the back key does not bring up the exit dialog either.
    GameData::IsFinishTutorial = false;
    openMenu(true);
    EXPECT_FALSE(menu().dailyBonus->isShowing());
    pressKey(SDLK_ESCAPE);
    EXPECT_FALSE(menu().widgetExit->isShowing());
    EXPECT_EQ(menu().currentWidget, Screen::MAIN);
}

TEST_F(MainMenu, OnTheLastDayANewDayKeepsTheCalendarClaimedUntilTheNextMonth) {
    openMenu();
    // Index 27 is the calendar's last day. A new day would normally move the index on and free the
    // claim; here the index must stay at 27 and the claim flag must turn from false to true, so
    // nothing is left to take.
    GameData::CurrentDay = 27;
    GameData::IsGetCurrentDayBonus = false;
    engine::Clock::advance(86400);
    // Back on the main page, the host reports the new day.
    tap("BTN_UIMAINMENU_ARCHIEVEMENT");
    // Returning to the main page is what makes the menu look at the date again; the clock alone
    // changes nothing the test can read.
    tap("BTN_UIMAINMENU_ARCHIEVEMENT_BACK");
    EXPECT_EQ(GameData::CurrentDay, 27);
    EXPECT_TRUE(GameData::IsGetCurrentDayBonus);
    EXPECT_FALSE(menu().dailyBonus->isShowing());
    // A new month starts the calendar again, and it opens on day 1.
    pinClock(2024, 4, 2, 10, 0, 0);
    tap("BTN_UIMAINMENU_ARCHIEVEMENT");
    tap("BTN_UIMAINMENU_ARCHIEVEMENT_BACK");
    // The date set is the 2nd, yet the index is 0: the calendar counts its own days and does not
    // take them from the date.
    EXPECT_EQ(GameData::CurrentDay, 0);
    EXPECT_TRUE(menu().dailyBonus->isShowing());
}

TEST_F(MainMenu, ATimeBonusWaitsFiveMinutesOfRealTimeAndTheSixthNeverComes) {
    openMenu();
    // Just the minutes are compared, because opening the menu may already have used up a second or
    // more of the five minutes.
    EXPECT_EQ(text("labelTimeBonus").substr(0, 3), "04:");
    EXPECT_FALSE(menu().main->spriteTimeBonusDot->visibleInTree());
    waitSeconds(300);
    // Once 300 seconds have passed the label stops counting and shows the coins waiting.
    EXPECT_EQ(text("labelTimeBonus"), "50");
    EXPECT_TRUE(menu().main->spriteTimeBonusDot->visibleInTree());
    const int before = coins();
    tap("BTN_UIMAINMENU_TIMEBONUS");
    EXPECT_EQ(coins(), before + 50);
    EXPECT_EQ(text("labelBonus"), "+50");
    // The claim starts the next five minutes at once, and the tap's own frames have already taken
    // the display below 05:00.
    EXPECT_EQ(text("labelTimeBonus"), "04:59");
    tap("BTN_UIMAINMENU_TIMEBONUS");
    EXPECT_EQ(coins(), before + 50) << "nothing waits";

    // The index counts from 0, so 5 stands for the sixth bonus, after the five that are given.
    GameData::indexOfTimeBonus = 5;
    frames();
    EXPECT_FALSE(menu().main->labelTimeBonus->visibleInTree());
    // 400 seconds is longer than a full wait of 300, so a timer still running unseen would have
    // brought the dot back.
    waitSeconds(400);
    EXPECT_FALSE(menu().main->labelTimeBonus->visibleInTree());
    EXPECT_FALSE(menu().main->spriteTimeBonusDot->visibleInTree());
}

TEST_F(MainMenu, TheOfferRunsFortyEightHoursFromTheFirstStartAndThenCloses) {
    openMenu();
    const int start = GameData::TimeStartGameTimeLimit;
    // The stamp is taken at the first opening, and the clock has not been moved since, so both
    // must be equal.
    EXPECT_EQ(start, LimitedOffer::clockStamp());
    EXPECT_TRUE(menu().main->btnOffer->visibleInTree());
    EXPECT_EQ(text("labelOfferTime"), "48:00:00");
    tap("BTN_UIMAINMENU_TIMELIMITOFFER");
    EXPECT_EQ(menu().currentWidget, Screen::OFFER);
    // 172800 seconds are 48 hours. The limit itself still belongs to the offer: at 00:00:00 it can
    // be bought, and one second later it closes and the player is sent back to the main page.
    engine::Clock::advance(172800);
    frames();
    EXPECT_EQ(text("labelOfferCountdown"), "00:00:00");
    EXPECT_TRUE(shown("BTN_UIMAINMENU_TIMELIMITOFFER_BUY"));
    engine::Clock::advance(1);
    frames(20);
    EXPECT_TRUE(GameData::IsCloseLimitedTimeOffer);
    EXPECT_EQ(engine::Store::main().getInt("IsCloseLimitedTimeOffer", -1), 1);
    EXPECT_FALSE(shown("BTN_UIMAINMENU_TIMELIMITOFFER_BUY"));
    EXPECT_FALSE(menu().main->btnOffer->visibleInTree());
    EXPECT_EQ(menu().currentWidget, Screen::MAIN);
}

TEST_F(MainMenu, TheOfferIsBoughtThroughTheHostAndSaysWhatItBrought) {
    openMenu();
    const int coinsBefore = coins();
    tap("BTN_UIMAINMENU_TIMELIMITOFFER");
    tap("BTN_UIMAINMENU_TIMELIMITOFFER_BUY");
    // Frames pass before the result is read, so the purchase need not be settled within the tap
    // itself.
    frames(20);
    // Team 7 is the one the dialog names below; its cards and the packages are compared with fixed
    // counts, while coins are compared with the purse before the purchase.
    EXPECT_EQ(GameData::CardsCount[7], 50);
    EXPECT_EQ(GameData::AdvancePackageCount, 3);
    EXPECT_EQ(coins(), coinsBefore + 2000);
    EXPECT_TRUE(GameData::IsCloseLimitedTimeOffer);
    EXPECT_FALSE(menu().main->btnOffer->visibleInTree());
    ASSERT_TRUE(menu().dialog->isShowing());
    EXPECT_EQ(menu().dialog->labelTitle->text(), "CONGRADULATIONS");
    EXPECT_EQ(
        menu().dialog->labelContent->text(),
        "You have purchased the special offer successful! You got 50 Harborview Tritons Cards, 3 Advance "
        "packages and 2000 coins! Thanks and enjoy your game!");
    tap("BTN_DIALOG_OK");
    frames(20);
    EXPECT_FALSE(menu().dialog->isShowing());
}

TEST_F(MainMenu, AcceptIdMinusOneTakesNoButtonAndAPositiveOneOnlyItsOwn) {
    openMenu();
    // The accept ID filters taps on buttons: -1 lets none through, a positive value lets through
    // the button with that ID, and 0 lifts the filter.
    menu().setAcceptID(-1);
    tap("BTN_UIMAINMENU_SETTING");
    tap("BTN_UIMAINMENU_ARCHIEVEMENT");
    EXPECT_EQ(menu().currentWidget, Screen::MAIN);
    EXPECT_FALSE(menu().settings->isShowing());

    menu().setAcceptID(static_cast<int>(ButtonID::BTN_UIMAINMENU_SETTING));
    tap("BTN_UIMAINMENU_ARCHIEVEMENT");
    EXPECT_EQ(menu().currentWidget, Screen::MAIN);
    tap("BTN_UIMAINMENU_SETTING");
    EXPECT_EQ(menu().currentWidget, Screen::SETTING);
    // The filter stays on after the page has changed, so the music switch is refused although it
    // is now in view.
    tap("BTN_UIMAINMENU_MUSIC");
    EXPECT_TRUE(GameData::isMusicOn) << "only the settings button gets through";

    menu().setAcceptID(0);
    tap("BTN_UIMAINMENU_MUSIC");
    EXPECT_FALSE(GameData::isMusicOn);
}

TEST_F(MainMenu, TheTutorialsHandPointsWhereItIsPut) {
    openMenu();
    EXPECT_FALSE(menu().ojHand->visibleInTree());
    menu().showHand({190, -20});
    EXPECT_TRUE(menu().ojHand->visibleInTree());
    EXPECT_EQ(menu().ojHand->spot(), glm::vec2(190, -20));
    frames(30);
    // The hand moves about its spot as it taps, so its position is held to a distance while spot()
    // is compared exactly.
    EXPECT_LT(glm::distance(menu().ojHand->position, glm::vec2(190, -20)), 12.0f) << "tapping on its spot";
    // A dialog over the menu covers the hand with the rest of the page.
    pressKey(SDLK_ESCAPE);
    frames(30);
    ASSERT_TRUE(menu().widgetExit->isShowing());
    EXPECT_TRUE(menu().ojHand->visibleInTree());
    // Being visible in the tree says nothing about being covered, so the drawing order is checked
    // separately.
    EXPECT_TRUE(drawnUnderDialog(*menu().ojHand, *menu().widgetExit));
    EXPECT_EQ(drawnOverDialog(*menu().widgetExit), std::vector<std::string>{});
    pressKey(SDLK_ESCAPE);
    menu().show_main();
    EXPECT_FALSE(menu().ojHand->visibleInTree()) << "the main page starts without it";
}

TEST_F(MainMenu, TheBackKeyTakesEachScreenBackAndTheExitDialogSavesAndQuits) {
    openMenu();
    tap("BTN_UIMAINMENU_ARCHIEVEMENT");
    pressKey(SDLK_ESCAPE);
    EXPECT_EQ(menu().currentWidget, Screen::MAIN);
    tap("BTN_UIMAINMENU_PACKAGE");
    pressKey(SDLK_ESCAPE);
    EXPECT_EQ(menu().currentWidget, Screen::MAIN);
    tap("BTN_UIMAINMENU_SETTING");
    tap("BTN_UIMAINMENU_CREDITS");
    // The credits lie inside the settings, so leaving takes two presses: one to the settings and
    // one to the main page.
    pressKey(SDLK_ESCAPE);
    EXPECT_EQ(text("widgetSettingTitle"), "SETTINGS") << "from the credits back to the settings";
    pressKey(SDLK_ESCAPE);
    frames(20);
    EXPECT_EQ(menu().currentWidget, Screen::MAIN);
    EXPECT_FALSE(menu().settings->isShowing());

    pressKey(SDLK_ESCAPE);
    EXPECT_EQ(menu().currentWidget, Screen::EXIT);
    ASSERT_TRUE(menu().widgetExit->isShowing());
    pressKey(SDLK_ESCAPE); // no
    frames(20);
    EXPECT_FALSE(menu().widgetExit->isShowing());
    EXPECT_FALSE(engine::Engine::quitRequested());

    tap("BTN_UIMAINMENU_QUIT");
    // The value is changed in memory alone; finding 77 in the store shows that YES saved the
    // progress before the program ends.
    GameData::Achieve_Dunk = 77;
    tap("BTN_DIALOG_YES");
    EXPECT_TRUE(engine::Engine::quitRequested());
    EXPECT_EQ(engine::Store::main().getInt("Achieve_Dunk", -1), 77);
}

TEST_F(MainMenu, EnterStartsQuickPlayFromTheMainPageAndSaysYesToTheExitDialog) {
    openMenu();
    tap("BTN_UIMAINMENU_SETTING");
    pressKey(SDLK_RETURN);
    EXPECT_EQ(scene(), Global::sceneMainmenu) << "only the main page starts a match";
    pressKey(SDLK_ESCAPE);
    frames(20);
    ASSERT_EQ(menu().currentWidget, Screen::MAIN);
    pressKey(SDLK_RETURN);
    EXPECT_TRUE(runUntil([] { return scene() == Global::sceneChooseTeam; }));
    // The exit dialog belongs to the menu, so the second half of the test has to come back from
    // the team choice first.
    SceneController::loadNextScene(Global::sceneMainmenu);
    ASSERT_TRUE(runUntil([] { return scene() == Global::sceneMainmenu; }));
    frames(2);

    pressKey(SDLK_ESCAPE);
    ASSERT_EQ(menu().currentWidget, Screen::EXIT);
    EXPECT_FALSE(engine::Engine::quitRequested());
    // The keypad's Enter is a separate key code and has to answer like the main one.
    pressKey(SDLK_KP_ENTER);
    EXPECT_TRUE(engine::Engine::quitRequested());
}

TEST_F(MainMenu, TheWaysIntoPlayGoThroughTheSceneController) {
    openMenu();
    const std::pair<const char*, int> ways[] = {
        {"BTN_UIMAINMENU_QUICKPLAY", Global::sceneChooseTeam},
        {"BTN_UIMAINMENU_CHAMPIONSHIP", Global::sceneChooseMode},
        {"BTN_UIMAINMENU_LEVEL", Global::sceneChooseLevel},
        {"BTN_UIMAINMENU_TEAMMANAGE", Global::sceneTeamManage},
        {"BTN_UIMAINMENU_SHOP", Global::sceneShop},
    };
    for (const auto& [button, to] : ways) {
        SCOPED_TRACE(button);
        tap(button);
        // The init-capture is needed because a C++17 lambda cannot capture the name of a
        // structured binding directly.
        EXPECT_TRUE(runUntil([to = to] { return scene() == to; }));
        // The scene left behind is recorded, which is what a later way back relies on.
        EXPECT_EQ(SceneController::preLevel, Global::sceneMainmenu);
        SceneController::loadNextScene(Global::sceneMainmenu);
        ASSERT_TRUE(runUntil([] { return scene() == Global::sceneMainmenu; }));
        frames(2);
    }
    EXPECT_EQ(UIChooseMode::gameMode, GameMode::SHORTSEASON) << "leagues never open on quick play";
}

TEST_F(MainMenu, MoreGamesAsksTheHostOnceAndItsDotGoesForGood) {
    openMenu();
    EXPECT_TRUE(menu().main->spriteMoreGamesDot->visibleInTree());
    tap("BTN_UIMAINMENU_MOREGAME");
    EXPECT_TRUE(log.contains("more-games page"));
    EXPECT_FALSE(menu().main->spriteMoreGamesDot->visibleInTree());
    // The click is saved, so the dot's absence does not depend on this run's memory.
    EXPECT_EQ(engine::Store::main().getInt("IsClickMoreGames", -1), 1);
}

} // namespace
} // namespace fb::test
