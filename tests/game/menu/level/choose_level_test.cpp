/*
 * Plays through the level screen's three views, the map, the quest and the team choice, by tapping
 * widgets and pressing keys. Stars recorded through MatchResult before the scene opens decide
 * which levels are unlocked and where the selection starts. Statics in UIChooseLevel and Court
 * tell the screen which view to open and how the last match ended, so they must be set before the
 * scene loads. Tests then follow the selected level through captions, widgets and the scene that
 * is loaded next.
 */
#include "../MenuFixture.h"
#include "engine/ui/Button.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/TextureWidget.h"
#include "game/court/Court.h"
#include "game/court/MatchSelections.h"
#include "game/data/MatchResult.h"
#include "game/menu/common/UICard.h"
#include "game/menu/level/LevelItem.h"
#include "game/menu/level/UIChooseLevelScreen.h"

namespace fb::test {
namespace {

// The level screen as the program opens it, driven by taps on its widgets and the keys.
class ChooseLevel : public MenuFixture {
protected:
    void SetUp() override {
        MenuFixture::SetUp();
        UIChooseLevel::currentSelectLevel = 0;
        UIChooseLevel::willShowWidgetType = WidgetType_Level::CHOOSELEVEL;
        UIChooseLevel::isEndGame = false;
        Court::isUserWin = false;
    }
    void TearDown() override {
        UIChooseLevel::currentSelectLevel = 0;
        UIChooseLevel::willShowWidgetType = WidgetType_Level::CHOOSELEVEL;
        UIChooseLevel::isEndGame = false;
        Court::isUserWin = false;
        // Starting a match from this screen switches the mode to LEVELMODE, which would otherwise
        // carry over into later tests.
        UIChooseMode::gameMode = GameMode::QUICKPLAY;
        MenuFixture::TearDown();
    }
    void open() {
        startGame(Global::sceneChooseLevel);
        ASSERT_NE(UIChooseLevelScreen::instance, nullptr);
        frames(30);
    }
    UIChooseLevelScreen& s() { return *UIChooseLevelScreen::instance; }
    LevelItem& item(int level) { return *s().levelItems[static_cast<std::size_t>(level)]; }
    // Turns three star sprites into text, lit ones as '*' and the others as '.', so first and
    // third lit reads "*.*" and a mismatch shows at a glance which star is wrong.
    static std::string starsOf(const std::array<engine::Sprite*, 3>& stars) {
        std::string lit;
        for (const engine::Sprite* star : stars) {
            lit += star->spriteName() == "sprite_achievement_star" ? '*' : '.';
        }
        return lit;
    }
    std::string mapStars(int level) { return starsOf(item(level).spriteStars); }
    // Opened on the quest view after a level match.
    void openAfterMatch(int level, bool won) {
        // These four values are what a finished match leaves behind. They go in before open(),
        // because the screen chooses its view and its win or lose picture from them as it starts.
        UIChooseLevel::currentSelectLevel = level;
        UIChooseLevel::willShowWidgetType = WidgetType_Level::QUEST;
        UIChooseLevel::isEndGame = true;
        Court::isUserWin = won;
        open();
    }
};

TEST_F(ChooseLevel, AFreshGameShowsOneOpenLevelAndThreeGates) {
    open();
    EXPECT_TRUE(s().widgetChooseLevel->visibleInTree());
    EXPECT_EQ(text("labelStarCount"), "x 0");
    EXPECT_FALSE(item(0).spriteBlack->visible);
    EXPECT_TRUE(item(0).spriteUpPart->visible);
    // Levels count from 0 in the code and from 1 in the captions, so level 0 is the open one and
    // appears as "LEVEL 1" in the quest view.
    for (int l = 1; l < LevelMode::LevelCount; ++l) {
        EXPECT_TRUE(item(l).isLocked()) << "level " << l;
        EXPECT_TRUE(item(l).spriteBlack->visible) << "level " << l;
    }
    for (engine::Widget* gate : s().textureMiddleLines) {
        EXPECT_TRUE(gate->visible);
    }
    EXPECT_EQ(UIChooseLevel::currentSelectLevel, 0);
    EXPECT_EQ(item(0).scale, glm::vec2(1));
    EXPECT_EQ(item(1).scale, glm::vec2(0.9f, 0.8f));
    // A locked level does not take the selection.
    item(1).onClick();
    // The click went straight to the item, so it is the item's own handling that must refuse a
    // locked level.
    EXPECT_EQ(UIChooseLevel::currentSelectLevel, 0);
    tap("BTN_UICHOOSELEVEL_NEXT");
    EXPECT_TRUE(s().widgetQuest->visibleInTree());
    EXPECT_EQ(text("labelScreenTitle"), "LEVEL 1");
    EXPECT_EQ(text("labelQuset0"), "Defeat the opponent");
    EXPECT_EQ(text("labelQuset1"), "Get 16 points");
    EXPECT_EQ(s().cardOpponent->indexInTeamData, LoadData::levelTeams[0]);
    // No match has just ended, so the quest view shows neither result picture and its button reads
    // "Next" rather than "Retry".
    EXPECT_FALSE(s().textureWin->visible);
    EXPECT_FALSE(s().textureLose->visible);
    EXPECT_EQ(s().labelNext->text(), "Next");
}

TEST_F(ChooseLevel, TenStarsLeaveLevelTenLockedBehindItsGate) {
    // Completing only the first mission of levels 0 to 9 gives one star each, ten in all. Level 9
    // being complete would normally open level 10, but ten stars are too few for the gate between
    // them.
    for (int l = 0; l <= 9; ++l) {
        MatchResult::recordLevelStars(l, true, false, false);
    }
    open();
    EXPECT_EQ(text("labelStarCount"), "x 10");
    EXPECT_FALSE(item(9).isLocked());
    EXPECT_TRUE(item(10).isLocked());
    EXPECT_TRUE(s().textureMiddleLines[0]->visible);
    // The selection starts on the furthest open level, here 9 because 10 is held back.
    EXPECT_EQ(UIChooseLevel::currentSelectLevel, 9);
    // The gate stands between level 9 and level 10.
    EXPECT_LT(item(9).position.x, s().textureMiddleLines[0]->position.x);
    EXPECT_LT(s().textureMiddleLines[0]->position.x, item(10).position.x);
    // The selected level is scrolled into the middle of the map.
    const float centre = item(9).worldCentre().x;
    EXPECT_NEAR(centre, s().scrollView->worldCentre().x, 1);
}

TEST_F(ChooseLevel, TheArrowKeysStepThroughTheOpenLevels) {
    // Levels 0 to 2 are completed, which opens level 3 and makes it the starting selection.
    for (int l = 0; l <= 2; ++l) {
        MatchResult::recordLevelStars(l, true, false, false);
    }
    open();
    ASSERT_EQ(UIChooseLevel::currentSelectLevel, 3);
    pressKey(SDLK_RIGHT); // level 4 is locked
    EXPECT_EQ(UIChooseLevel::currentSelectLevel, 3);
    pressKey(SDLK_LEFT);
    // The letter keys do the same as the arrows: the two presses go from 3 to 2 and then to 1.
    pressKey(SDLK_a);
    EXPECT_EQ(UIChooseLevel::currentSelectLevel, 1);
    EXPECT_EQ(item(1).scale, glm::vec2(1));
    // The map has to scroll along with the keys, or the selected level could end up outside the
    // visible part.
    EXPECT_TRUE(s().scrollView->worldRect().contains(item(1).worldCentre()));
    pressKey(SDLK_d);
    EXPECT_EQ(UIChooseLevel::currentSelectLevel, 2);
    pressKey(SDLK_RETURN);
    EXPECT_EQ(text("labelScreenTitle"), "LEVEL 3");
}

TEST_F(ChooseLevel, FirstAndThirdMissionsLightTwoStarsOnTheMapAndTheirOwnInTheQuest) {
    // The three flags are the level's missions in order. The map only counts them and fills stars
    // from the left, so two missions read "**.", while the quest view ties each star to its own
    // mission and reads "*.*".
    MatchResult::recordLevelStars(0, true, false, true);
    open();
    EXPECT_EQ(mapStars(0), "**.");
    EXPECT_EQ(mapStars(1), "...");
    EXPECT_FALSE(item(1).isLocked());
    // Opening the screen selected level 1, which is now unlocked, so level 0 has to be picked
    // again before its quest can be looked at.
    item(0).onClick();
    tap("BTN_UICHOOSELEVEL_NEXT");
    ASSERT_TRUE(s().widgetQuest->visibleInTree());
    EXPECT_EQ(starsOf(s().spriteStars), "*.*");
}

TEST_F(ChooseLevel, RetryAfterALossGoesToTheTeamsForTheSameLevel) {
    // Level 0 needs a star, or level 1 would be locked and could not have been played.
    MatchResult::recordLevelStars(0, true, false, false);
    openAfterMatch(1, false);
    ASSERT_TRUE(s().widgetQuest->visibleInTree());
    EXPECT_TRUE(s().textureLose->visible);
    EXPECT_FALSE(s().textureWin->visible);
    EXPECT_EQ(s().labelNext->text(), "Retry");
    tap("BTN_UICHOOSELEVEL_NEXT");
    EXPECT_TRUE(s().widgetChooseTeam->visibleInTree());
    // The end-of-match state is used up by the retry; left set, it would make the screen treat a
    // later visit as the end of a match.
    EXPECT_FALSE(UIChooseLevel::isEndGame);
    EXPECT_EQ(UIChooseLevel::currentSelectLevel, 1);
    // The front team plays level 1's opponent at its level, through kit selection.
    tap("BTN_UICHOOSELEVEL_NEXT");
    EXPECT_EQ(UIChooseMode::gameMode, GameMode::LEVELMODE);
    // The opponent's team and strength both come from tables indexed by the selected level, so the
    // retry must keep level 1 selected for them to match.
    EXPECT_EQ(UIChooseTeam::indexInTeamData_Com, LoadData::levelTeams[1]);
    EXPECT_EQ(UIChooseTeam::comLevel, Global::levelMode_TeamLevel[1]);
    EXPECT_EQ(UIChooseTeam::indexInTeamData_User, 0);
    EXPECT_TRUE(runUntil([] { return scene() == Global::sceneChooseClothe; }));
}

TEST_F(ChooseLevel, AWinGoesOnToTheNextLevelsQuest) {
    MatchResult::recordLevelStars(4, true, true, false);
    // Levels 0 to 3 need a star each so that the path up to level 4 is open; the order in which
    // the levels are recorded does not matter here.
    for (int l = 0; l < 4; ++l) {
        MatchResult::recordLevelStars(l, true, false, false);
    }
    openAfterMatch(4, true);
    EXPECT_TRUE(s().textureWin->visible);
    EXPECT_EQ(starsOf(s().spriteStars), "**.");
    tap("BTN_UICHOOSELEVEL_NEXT");
    // NEXT after a win moves the selection on and stays in the quest view, now without a result
    // picture: index 5 is captioned "LEVEL 6".
    EXPECT_EQ(UIChooseLevel::currentSelectLevel, 5);
    EXPECT_EQ(text("labelScreenTitle"), "LEVEL 6");
    EXPECT_FALSE(s().textureWin->visible);
    // Back to the map, which shows the level just won.
    tap("BTN_UICHOOSELEVEL_BACK");
    EXPECT_TRUE(s().widgetChooseLevel->visibleInTree());
    EXPECT_EQ(mapStars(4), "**.");
}

TEST_F(ChooseLevel, WinningTheLastLevelShowsNoWayOn) {
    for (int l = 0; l < LevelMode::LevelCount; ++l) {
        MatchResult::recordLevelStars(l, true, true, true);
    }
    openAfterMatch(39, true);
    EXPECT_TRUE(s().textureWin->visible);
    // Level 39 is the last, so there is nothing to go on to. The part is hidden for taps, and the
    // Return key below must be refused as well.
    EXPECT_FALSE(s().ojRightPart->visibleInTree());
    pressKey(SDLK_RETURN);
    EXPECT_TRUE(s().widgetQuest->visibleInTree());
    EXPECT_EQ(UIChooseLevel::currentSelectLevel, 39);
    // Every gate is open and every level complete.
    tap("BTN_UICHOOSELEVEL_BACK");
    for (engine::Widget* gate : s().textureMiddleLines) {
        EXPECT_FALSE(gate->visible);
    }
    EXPECT_TRUE(item(39).textureCompletePart->visible);
    // Forty levels with three stars each make 120.
    EXPECT_EQ(text("labelStarCount"), "x 120");
}

TEST_F(ChooseLevel, OneOwnedTeamStandsFrontAndLeftAndTheCarouselKeepsIt) {
    UIChooseLevel::willShowWidgetType = WidgetType_Level::CHOOSETEAM;
    open();
    ASSERT_TRUE(s().widgetChooseTeam->visibleInTree());
    EXPECT_EQ(text("labelLocation"), "EASTERN");
    // A turn changes which card stands in front, so the card is looked up through the carousel at
    // each use instead of being kept in a variable.
    auto front = [&] { return s().cards_ChooseTeam[static_cast<std::size_t>(s().carousel.cardAt(0))]; };
    auto left = [&] { return s().cards_ChooseTeam[static_cast<std::size_t>(s().carousel.cardAt(1))]; };
    EXPECT_EQ(front()->indexInTeamData, 0);
    EXPECT_EQ(left()->indexInTeamData, 0);
    EXPECT_EQ(front()->position, UIChooseLevelScreen::pos_texture[0]);
    tap("btnTurnRight");
    frames(30);
    // With one team owned, the card that swings in must show the same team, and it must end
    // exactly on the front position and scale.
    EXPECT_EQ(front()->indexInTeamData, 0);
    EXPECT_EQ(front()->position, UIChooseLevelScreen::pos_texture[0]);
    EXPECT_EQ(front()->scale, glm::vec2(1.5f));
    // The other conference holds none of his teams: the cards go and PLAY waits.
    tap("BTN_UICHOOSEMODE_SELECTTEAM_RIGHT");
    EXPECT_EQ(text("labelLocation"), "WESTERN");
    EXPECT_TRUE(s().labelEmptyHint->visibleInTree());
    EXPECT_FALSE(front()->visible);
    tap("BTN_UICHOOSELEVEL_NEXT");
    // Gives a wrongly started scene change time to show before the scene is checked.
    frames(5);
    EXPECT_EQ(scene(), Global::sceneChooseLevel);
    // Back goes to the quest view, then the map, then the main menu.
    pressKey(SDLK_ESCAPE);
    EXPECT_TRUE(s().widgetQuest->visibleInTree());
    pressKey(SDLK_ESCAPE);
    EXPECT_TRUE(s().widgetChooseLevel->visibleInTree());
    pressKey(SDLK_ESCAPE);
    EXPECT_TRUE(runUntil([] { return scene() == Global::sceneMainmenu; }));
}

TEST_F(ChooseLevel, TheCarouselTurnsThroughSeveralTeamsBySwipeAndKeys) {
    // A fresh game already owns team 0, so the carousel runs through 0, 3, 5 and 9 in that order;
    // the keys below go 0, 3, 5 and back to 3.
    for (int row : {3, 5, 9}) {
        GameData::CardsCount[static_cast<std::size_t>(row)] = 1;
    }
    UIChooseLevel::willShowWidgetType = WidgetType_Level::CHOOSETEAM;
    open();
    auto frontTeam = [&] { return s().carousel.teamAt(0); };
    ASSERT_EQ(frontTeam(), 0);
    pressKey(SDLK_d);
    frames(30);
    EXPECT_EQ(frontTeam(), 3);
    pressKey(SDLK_RIGHT);
    frames(30);
    EXPECT_EQ(frontTeam(), 5);
    pressKey(SDLK_a);
    frames(30);
    EXPECT_EQ(frontTeam(), 3);
    // A finger's swipe to the left across the middle of the screen.
    const glm::vec2 from{150, 0}, to{-150, 0};
    input().injectMouseMove(from);
    input().injectMouseButton(from, true);
    frames();
    // Six moves of 50 units, one a frame, take the finger from 150 to -150. A single jump would
    // not look like a drag that lasts over time.
    for (int k = 1; k <= 6; ++k) {
        input().injectMouseMove(from + (to - from) * (static_cast<float>(k) / 6));
        frames();
    }
    input().injectMouseButton(to, false);
    frames(30);
    const int swiped = frontTeam();
    // Only a change of team is required, not which team the swipe reaches. The check after it
    // makes sure that the front card shows the team the carousel reports.
    EXPECT_NE(swiped, 3);
    EXPECT_EQ(s().cards_ChooseTeam[static_cast<std::size_t>(s().carousel.cardAt(0))]->indexInTeamData,
              swiped);
}

} // namespace
} // namespace fb::test
