/*
 * Drives the team selection with its two rings of logos, one for the user and one for the
 * computer. A test gives the user cards where it needs them, calls open(), then turns a ring or
 * changes its coast. The chosen rows of LoadData::teamDatas, held in the statics of UIChooseTeam,
 * are compared with the logos and the labels. Turns are animated, so frames have to pass before a
 * result is read.
 */
#include "../MenuFixture.h"
#include "engine/core/Random.h"
#include "engine/ui/Button.h"
#include "game/court/Court.h"
#include "game/court/MatchSelections.h"
#include "game/data/GameHelper.h"
#include "game/menu/select/UIChooseTeamScreen.h"

namespace fb::test {
namespace {

// The team selection as the program opens it, driven by its buttons and the keys.
class ChooseTeam : public MenuFixture {
protected:
    void open() {
        startGame(Global::sceneChooseTeam);
        ASSERT_NE(UIChooseTeamScreen::instance, nullptr);
        frames(40); // the rings settle
    }
    UIChooseTeamScreen& s() { return *UIChooseTeamScreen::instance; }
    // The user owns `row` (a card of it).
    static void own(int row) { GameData::CardsCount[static_cast<std::size_t>(row)] = 1; }
    // Taps the button named by direction and side, so turn(true, false) taps btnTurnLeftUser. The
    // 35 frames after each tap let the ring come to rest before the next one.
    void turn(bool user, bool right, int times = 1) {
        for (int i = 0; i < times; ++i) {
            tap(std::string(right ? "btnTurnRight" : "btnTurnLeft") + (user ? "User" : "Com"));
            frames(35);
        }
    }
    // The team shown in front of a ring.
    int front(bool user) {
        // The current index names a slot of the ring; rowOfLogo tells which team row that slot
        // shows.
        const auto& rows = user ? s().rowOfLogo_User : s().rowOfLogo_Com;
        return rows[static_cast<std::size_t>(user ? s().indexOfCurrentFiveTexture_User
                                                  : s().indexOfCurrentFiveTexture_Com)];
    }
};

TEST_F(ChooseTeam, ASingleTeamFillsThreeSlotsAndStaysInFront) {
    own(20); // the only western team
    open();
    tap("BTN_UICHOOSETEAM_USER_NEXT_LOCATION");
    frames(5);
    EXPECT_EQ(text("labelUserLocation"), "WESTERN");
    // Counted round a ring of five, slots 1 and 4 are the neighbours of 0, so the one team has to
    // stand in front and on both sides.
    for (int widget : {0, 1, 4}) {
        EXPECT_EQ(s().rowOfLogo_User[static_cast<std::size_t>(widget)], 20) << "widget " << widget;
    }
    for (bool right : {true, false, false}) {
        turn(true, right);
        EXPECT_EQ(UIChooseTeam::indexInTeamData_User, 20);
        EXPECT_EQ(front(true), 20);
        EXPECT_EQ(text("labelTeamName_User"), "TIDEWATER SEALS");
    }
}

TEST_F(ChooseTeam, TheComputerRingRunsThroughTheCoastThenBothStarTeams) {
    open();
    tap("BTN_UICHOOSETEAM_COM_PRE_LOCATION");
    frames(5);
    ASSERT_EQ(text("labelComLocation"), "EASTERN");
    ASSERT_EQ(UIChooseTeam::indexInTeamData_Com, 0);
    // Rows 0 to 14 followed by 30 and 31 make a ring of 17: fourteen turns from 0 reach 14, and
    // the next four show 30, 31 and, after the wrap, 0 and 1.
    turn(false, true, 14);
    EXPECT_EQ(UIChooseTeam::indexInTeamData_Com, 14);
    const int after14[] = {30, 31, 0, 1};
    for (int row : after14) {
        turn(false, true);
        EXPECT_EQ(UIChooseTeam::indexInTeamData_Com, row);
        EXPECT_EQ(front(false), row);
    }
    // Back to the first row; turned left from it, the ring shows row 31 first.
    turn(false, false);
    ASSERT_EQ(UIChooseTeam::indexInTeamData_Com, 0);
    const int left[] = {31, 30, 14, 13};
    for (int row : left) {
        turn(false, false);
        EXPECT_EQ(UIChooseTeam::indexInTeamData_Com, row);
    }
    const TeamData& t = LoadData::teamDatas[13];
    std::string name = t.data_name;
    for (char& ch : name) {
        // The cast to unsigned char keeps toupper() defined for characters with a negative value.
        ch = static_cast<char>(std::toupper(static_cast<unsigned char>(ch)));
    }
    EXPECT_EQ(text("labelTeamName_Com"), name) << "the labels follow the front logo";
    EXPECT_EQ(text("labelTeamRate_Com"), t.data_rate);
}

TEST_F(ChooseTeam, TheTutorialPairsItsTeamsAndOnlyStartReacts) {
    GameData::IsFinishTutorial = false;
    open();
    EXPECT_EQ(UIChooseTeam::indexInTeamData_Com, 28) << "the west coast's row 28";
    EXPECT_EQ(UIChooseTeam::indexInTeamData_User, GameHelper::indexHaveTeam_East.front());
    EXPECT_EQ(GameData::CardsCount[7], 1);
    EXPECT_NE(ui().findShown("textureTutorialHand"), nullptr);
    tap("BTN_UICHOOSETEAM_COM_NEXT_LOCATION");
    tap("btnTurnRightCom");
    pressKey(SDLK_ESCAPE);
    pressKey(SDLK_RIGHT);
    // A swipe across the computer's half.
    input().injectMouseButton({100, 0}, true);
    // Ten steps of 20, one per pass, take the pointer from 100 to 300, where the button is
    // released. Row 28 must still be chosen afterwards.
    for (int i = 1; i <= 10; ++i) {
        input().injectMouseMove({100 + 20.0f * i, 0});
        frames();
    }
    input().injectMouseButton({300, 0}, false);
    frames(40);
    EXPECT_EQ(text("labelComLocation"), "WESTERN");
    EXPECT_EQ(UIChooseTeam::indexInTeamData_Com, 28);
    EXPECT_EQ(scene(), Global::sceneChooseTeam);
    tap("BTN_UICHOOSETEAM_NEXT");
    EXPECT_TRUE(runUntil([] { return scene() == Global::sceneChooseClothe; }));
}

TEST_F(ChooseTeam, QuickPlayLevelsAreDrawnAgainWhenTheUsersLevelChanges) {
    own(3);
    GameData::TeamLevel[3] = 9; // the east list is rows 0 (level 1) and 3 (level 9)
    for (std::uint64_t seed = 1; seed <= 5; ++seed) {
        SCOPED_TRACE(seed);
        // Seeded before open(), because the computer's level is already drawn when the screen
        // opens.
        engine::Random::seed(seed);
        open();
        const int com = UIChooseTeam::indexInTeamData_Com;
        // A user of level 1 gives at most 4 and one of level 9 at least 6. The two ranges do not
        // meet, so a level that was not drawn again fails whatever the seed.
        EXPECT_LE(UIChooseTeam::comLevel, 4);
        EXPECT_EQ(text("labelTeamLevel_Com"), std::to_string(UIChooseTeam::comLevel));
        turn(true, true); // only the user's ring moves
        ASSERT_EQ(UIChooseTeam::indexInTeamData_User, 3);
        EXPECT_EQ(UIChooseTeam::indexInTeamData_Com, com);
        EXPECT_GE(UIChooseTeam::comLevel, 6) << "drawn around level 9";
        EXPECT_EQ(text("labelTeamLevel_Com"), std::to_string(UIChooseTeam::comLevel));
        EXPECT_EQ(text("labelTeamLevel_User"), "9");
        // The list has two teams, so a second turn wraps from row 3 to row 0 and the draw is low
        // again.
        turn(true, true);
        EXPECT_LE(UIChooseTeam::comLevel, 4);
        tap("BTN_UICHOOSETEAM_BACK");
        ASSERT_TRUE(runUntil([] { return scene() == Global::sceneMainmenu; }));
    }
}

TEST_F(ChooseTeam, AnEmptyCoastSaysSoAndNextWaits) {
    open();
    tap("BTN_UICHOOSETEAM_USER_PRE_LOCATION");
    frames(5);
    EXPECT_EQ(text("labelUserLocation"), "WESTERN");
    EXPECT_EQ(text("labelTeamName_User"), "NO WESTERN TEAM");
    EXPECT_NE(ui().findShown("labelEmptyHint"), nullptr);
    EXPECT_EQ(UIChooseTeam::indexInTeamData_User, 0) << "the last team chosen stays";
    tap("BTN_UICHOOSETEAM_NEXT");
    pressKey(SDLK_RETURN);
    frames(20);
    EXPECT_EQ(scene(), Global::sceneChooseTeam);
    tap("BTN_UICHOOSETEAM_USER_NEXT_LOCATION");
    EXPECT_EQ(text("labelTeamName_User"), "BRACKWATER MUSKRATS");
    EXPECT_EQ(ui().findShown("labelEmptyHint"), nullptr);
    // Planted so that the QUICKPLAY found at the end must have been set on the way to the kit
    // screen.
    UIChooseMode::gameMode = GameMode::LEVELMODE;
    pressKey(SDLK_RETURN);
    EXPECT_TRUE(runUntil([] { return scene() == Global::sceneChooseClothe; }));
    EXPECT_EQ(UIChooseMode::gameMode, GameMode::QUICKPLAY);
}

TEST_F(ChooseTeam, KeysTurnTheRingsAndBackLeavesForTheMainMenu) {
    open();
    // The arrow keys move the computer's ring, right to 16 and left back to 15. Each turn starts
    // the sound once, hence the two starts counted below.
    pressKey(SDLK_RIGHT);
    frames(35);
    EXPECT_EQ(UIChooseTeam::indexInTeamData_Com, 16);
    pressKey(SDLK_LEFT);
    frames(35);
    EXPECT_EQ(UIChooseTeam::indexInTeamData_Com, 15);
    EXPECT_EQ(rec->starts("Sound_changeModeOrTeam"), 2);
    ClickListener::handleClick(ButtonID::BTN_UISHOP_BUY1);
    EXPECT_TRUE(log.contains("not find id: BTN_UISHOP_BUY1"));
    pressKey(SDLK_ESCAPE);
    EXPECT_TRUE(runUntil([] { return scene() == Global::sceneMainmenu; }));
}

TEST_F(ChooseTeam, TheTutorialHandIsWhollyInViewAndItsFingertipOnStart) {
    GameData::IsFinishTutorial = false;
    open();
    frames(10);
    expectHandInViewWithFingertipOn("BTN_UICHOOSETEAM_NEXT");
}

} // namespace
} // namespace fb::test
