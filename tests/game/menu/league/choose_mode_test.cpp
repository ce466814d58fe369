/*
 * Drives the league screen by taps and keys: picking a league, unlocking one for gems, choosing a
 * team, following the knockout bracket and collecting its result. The state sits in statics of
 * GameData, UIChooseMode and the screen class, so it outlives a scene change, and the fixture sets
 * the mode and the first view before the scene starts. Tests seed that state, open the screen and
 * then read widgets, gem counts and stored values. The bracket arrays carry a run from one match
 * to the next, and the screen shows the run again from them when it is loaded.
 */
#include "../MenuFixture.h"
#include "engine/core/Random.h"
#include "engine/ui/Button.h"
#include "engine/ui/Sprite.h"
#include "game/court/MatchSelections.h"
#include "game/data/GameHelper.h"
#include "game/data/GameOverLogic.h"
#include "game/menu/common/UICard.h"
#include "game/menu/common/UIDialog.h"
#include "game/menu/league/UIChooseModeScreen.h"

namespace fb::test {
namespace {

using Screen = UIChooseModeScreen;

// The league screen as the program opens it, driven by taps and keys.
class ChooseMode : public MenuFixture {
protected:
    void SetUp() override {
        MenuFixture::SetUp();
        UIChooseMode::gameMode = GameMode::SHORTSEASON;
        Screen::willShowWidgetType = WidgetType_Mode::MODE;
        // Keeps the introduction dialog away, which would otherwise stand over the screen and take
        // the first taps.
        GameData::IsFirstEnterLeague = false;
    }
    void TearDown() override {
        UIChooseMode::gameMode = GameMode::QUICKPLAY;
        Screen::willShowWidgetType = WidgetType_Mode::MODE;
        MenuFixture::TearDown();
    }
    void open() {
        startGame(Global::sceneChooseMode);
        ASSERT_NE(Screen::instance, nullptr);
        frames(30);
    }
    Screen& s() { return *Screen::instance; }
    // A dialog still counts as showing while it shrinks away, so one that has been answered must
    // be ruled out separately.
    bool dialogUp() { return s().dialog->isShowing() && !s().dialog->isDismissing(); }
    // Writes a run straight into the statics of the given mode, through the pointers that
    // getBracket hands out. The team number equals its slot and the level is the slot plus one, so
    // a value seen on screen can be traced back to its slot. The last line marks the run as under
    // way; without it the mode would count as having no team chosen.
    static void setBracket(GameMode mode, int u, const std::array<int, 8>& result) {
        const GameHelper::Bracket b = GameHelper::getBracket(mode);
        *b.userIndex = u;
        *b.result = result;
        *b.team = {0, 1, 2, 3, 4, 5, 6, 7};
        *b.level = {1, 2, 3, 4, 5, 6, 7, 8};
        GameData::IsModeChooseTeam[static_cast<std::size_t>(mode)] = true;
    }
};

TEST_F(ChooseMode, TheFirstVisitExplainsTheLeaguesAndOnlyTheJuniorIsOpen) {
    GameData::IsFirstEnterLeague = true;
    open();
    EXPECT_TRUE(s().widgetChooseMode->visibleInTree());
    EXPECT_TRUE(dialogUp());
    EXPECT_EQ(text("labelTitle"), "JOIN LEAGUE");
    EXPECT_TRUE(log.contains("dialog.show() UIChooseMode 1."));
    EXPECT_TRUE(s().textureHand->visible);
    frames(30);
    EXPECT_TRUE(drawnUnderDialog(*s().textureHand, *s().dialog)) << "the dialog covers the hand";
    EXPECT_EQ(drawnOverDialog(*s().dialog), std::vector<std::string>{});
    EXPECT_FALSE(GameData::IsFirstEnterLeague);
    tap("BTN_DIALOG_CLOSE");
    frames(40);
    EXPECT_FALSE(s().dialog->isShowing());
    for (int i = 0; i < 6; ++i) {
        SCOPED_TRACE(i);
        // A league with no cups won shows no counter.
        EXPECT_FALSE(s().spriteCupCount[i]->visible);
        // The caption follows the lock: an open league offers PLAY, a closed one only INFO.
        EXPECT_EQ(s().labelModeInfo[i]->text(), i == 0 ? "PLAY" : "INFO");
        EXPECT_EQ(s().spriteLock[i]->visible, i != 0);
    }
    // The selected league's tile stands at full size and its neighbour at 0.8, so scale tells
    // which one is in front.
    EXPECT_EQ(s().tiles[0]->scale, glm::vec2(1));
    EXPECT_EQ(s().tiles[1]->scale, glm::vec2(0.8f));
}

TEST_F(ChooseMode, NextOnAClosedLeagueOffersItForGemsAndShortOfGemsOpensTheGemShop) {
    open();
    tap("BTN_UICHOOSEMODE_LONG");
    EXPECT_EQ(UIChooseMode::gameMode, GameMode::LONGSEASON);
    tap("BTN_UICHOOSEMODE_NEXT");
    ASSERT_TRUE(dialogUp());
    EXPECT_EQ(text("labelTitle"), "INFO");
    EXPECT_EQ(text("labelUnlockCost"), "50");
    // addGemCount takes a difference, so this sets the balance to 20 whatever it was before, 30
    // short of the 50 asked.
    Platform::addGemCount(20 - Platform::getGemCount());
    tap("BTN_DIALOG_YES");
    ASSERT_TRUE(runUntil([] { return scene() == Global::sceneShop; }));
    EXPECT_EQ(UIShop::willShowShopType, ShopType::GEMS);
    // The refused purchase must leave both sides alone: the league stays closed and no gems are
    // taken.
    EXPECT_FALSE(GameData::IsUnLockMode[1]);
    EXPECT_EQ(Platform::getGemCount(), 20);
}

TEST_F(ChooseMode, AClosedLeagueBoughtWithGemsOpensAtOnce) {
    // Starting from 120 and ending at 20 fixes the price of this cup at 100 gems.
    Platform::addGemCount(120 - Platform::getGemCount());
    open();
    tap("BTN_UICHOOSEMODE_EAST_COST");
    ASSERT_TRUE(dialogUp());
    tap("BTN_DIALOG_YES");
    frames(40);
    EXPECT_TRUE(GameData::IsUnLockMode[2]);
    EXPECT_EQ(Platform::getGemCount(), 20);
    EXPECT_EQ(s().labelModeInfo[2]->text(), "PLAY");
    EXPECT_FALSE(s().spriteLock[2]->visible);
    // The unlock has to be written to the store as well as to the static, or it would be lost when
    // the program ends.
    EXPECT_EQ(engine::Store::main().getInt("IsUnLockMode2", 0), 1);
}

TEST_F(ChooseMode, ARunStartsFromTheFrontCardAndItsBracketComesBackAfterBack) {
    open();
    tap("BTN_UICHOOSEMODE_NEXT");
    ASSERT_TRUE(s().widgetChooseTeam->visibleInTree());
    EXPECT_EQ(Screen::willShowWidgetType, WidgetType_Mode::CHOOSETEAM);
    // A fresh game owns one east-coast team: it stands front, left and right.
    const int front = s().carousel.teamAt(0);
    EXPECT_EQ(s().carousel.teamAt(1), front);
    EXPECT_EQ(s().carousel.teamAt(3), front);
    tap("BTN_UICHOOSEMODE_NEXT");
    ASSERT_TRUE(s().widgetPlayOffs->visibleInTree());
    EXPECT_EQ(s().currentWidget, s().widgetSeason);
    EXPECT_EQ(Screen::willShowWidgetType, WidgetType_Mode::SHORTSEASON);
    EXPECT_TRUE(GameData::IsModeChooseTeam[0]);
    // The user's slot is read back rather than assumed, and the checks below are worked out from
    // it.
    const int u = GameData::UserIndexInPlayOffs_KnockJ;
    EXPECT_EQ(GameData::PlayOffsTeam_KnockJ[u], front);
    EXPECT_EQ(s().playoffs.labelLeft[u]->colour, glm::vec4(1, 0.7882353f, 0, 1));
    EXPECT_FALSE(s().playoffs.middle[0]->visible);
    // The match is set up against the round-1 partner.
    EXPECT_EQ(UIChooseTeam::indexInTeamData_User, front);
    // Round-1 partners are slots 0 and 1, 2 and 3, and so on, so flipping the lowest bit finds the
    // other one: slot 4 meets 5, and slot 5 meets 4.
    EXPECT_EQ(UIChooseTeam::indexInTeamData_Com, GameData::PlayOffsTeam_KnockJ[u ^ 1]);
    EXPECT_EQ(UIChooseTeam::comLevel, GameData::PlayOffsLevel_KnockJ[u ^ 1]);

    tap("BTN_UICHOOSEMODE_BACK");
    EXPECT_TRUE(s().widgetChooseMode->visibleInTree());
    // Return acts as NEXT here. Since a team has already been chosen for this league, it skips the
    // team view and goes straight to the bracket.
    pressKey(SDLK_RETURN);
    EXPECT_TRUE(s().widgetPlayOffs->visibleInTree()) << "a run under way opens on its bracket";
    tap("BTN_UICHOOSEMODE_NEXT");
    EXPECT_TRUE(runUntil([] { return scene() == Global::sceneChooseClothe; }));
}

TEST_F(ChooseMode, AFinishedRunShowsItsResultAtOnceAndTheBackKeyConfirmsIt) {
    // One win takes a junior round, and wins add up over the run. Slots 0, 2, 4 and 6 pass round
    // 1, slots 2 and 4 pass the semi-finals, and slot 2 with 3 wins beats slot 4 with 2 in the
    // final. The user in slot 2 is therefore champion before the screen opens.
    setBracket(GameMode::SHORTSEASON, 2, {1, 0, 3, 0, 2, 0, 1, 0});
    Screen::willShowWidgetType = WidgetType_Mode::SHORTSEASON;
    const int gems = Platform::getGemCount();
    open();
    ASSERT_TRUE(dialogUp());
    EXPECT_EQ(text("labelTitle"), "LEAGUE RESULT");
    EXPECT_TRUE(log.contains("show_dialog 1"));
    EXPECT_TRUE(s().dialog->btnOk->visible);
    // The result can be confirmed but not waved away, so the back key has to act as OK; the reward
    // is paid on that path.
    EXPECT_FALSE(s().dialog->bntClose->visible);
    // The champion's pair and half entries show one win each.
    EXPECT_EQ(s().playoffs.labelMiddleScore[1]->text(), "1");
    EXPECT_EQ(s().playoffs.labelRightScore[0]->text(), "1");
    pressKey(SDLK_ESCAPE);
    frames(40);
    EXPECT_TRUE(s().widgetChooseMode->visibleInTree());
    EXPECT_EQ(Platform::getGemCount(), gems + 3);
    EXPECT_TRUE(GameData::IsUnLockMode[1]);
    // Confirming the result ends the run, so the league must accept a new team next time. That
    // cleared flag is also what keeps the same result from being shown and paid again.
    EXPECT_FALSE(GameData::IsModeChooseTeam[0]);
    EXPECT_TRUE(s().spriteCupCount[0]->visible);
    EXPECT_EQ(s().labelCupCount[0]->text(), "x1");
    EXPECT_EQ(s().LabelWinLeagueReward->text(), "+3");
    EXPECT_EQ(s().labelModeInfo[1]->text(), "PLAY");
    // Seen again, nothing more is paid.
    tap("BTN_UICHOOSEMODE_NEXT");
    EXPECT_TRUE(s().widgetChooseTeam->visibleInTree());
    EXPECT_EQ(Platform::getGemCount(), gems + 3);
}

TEST_F(ChooseMode, AResetAsksFirstAndLeavesTheLeagueAsNew) {
    // Slots 0, 2, 5 and 7 have won round 1 and nothing further is decided. The user in slot 5 is
    // still in the run, so no result dialog may open and RESET is the only thing that raises one.
    setBracket(GameMode::SHORTSEASON, 5, {1, 0, 1, 0, 0, 1, 0, 1});
    Screen::willShowWidgetType = WidgetType_Mode::SHORTSEASON;
    open();
    EXPECT_FALSE(dialogUp());
    tap("BTN_UICHOOSEMODE_RESET");
    ASSERT_TRUE(dialogUp());
    EXPECT_EQ(text("labelTitle"), "RESET");
    tap("BTN_DIALOG_NO");
    frames(40);
    // NO must leave the run untouched, which is what makes the second RESET below meaningful.
    EXPECT_TRUE(GameData::IsModeChooseTeam[0]);
    tap("BTN_UICHOOSEMODE_RESET");
    tap("BTN_DIALOG_YES");
    frames(40);
    EXPECT_FALSE(GameData::IsModeChooseTeam[0]);
    // A reset clears the bracket's data as well as the flag, so no slot or team of the old run
    // shows up in a new one.
    EXPECT_EQ(GameData::UserIndexInPlayOffs_KnockJ, 0);
    EXPECT_EQ(GameData::PlayOffsTeam_KnockJ, (std::array<int, 8>{}));
    EXPECT_TRUE(s().widgetChooseMode->visibleInTree());
}

TEST_F(ChooseMode, ACoastCupListsItsOwnCoastAndTheLocationButtonsDoNothing) {
    // Opens the west cup directly, so that no purchase dialog comes between the tile and the team
    // view.
    GameData::IsUnLockMode[3] = true;
    open();
    // The strip is turned to the west cup by the keys, which bring its tile to the middle.
    for (int i = 0; i < 3; ++i) {
        pressKey(SDLK_RIGHT);
    }
    EXPECT_EQ(UIChooseMode::gameMode, GameMode::WESTCUP);
    EXPECT_EQ(s().tiles[3]->scale, glm::vec2(1));
    tap("BTN_UICHOOSEMODE_WEST_COST");
    ASSERT_TRUE(s().widgetChooseTeam->visibleInTree());
    EXPECT_EQ(s().labelLocation->text(), "WESTERN");
    EXPECT_FALSE(s().btnLocation[0]->visibleInTree());
    EXPECT_FALSE(s().btnLocation[1]->visibleInTree());
    // Called directly because the hidden buttons cannot be tapped: the method itself must refuse
    // to leave the cup's own coast.
    s().changeLocation();
    EXPECT_EQ(s().labelLocation->text(), "WESTERN");
    // No west-coast team owned yet: the hint, and NEXT waits.
    EXPECT_TRUE(s().labelEmptyHint->visible);
    tap("BTN_UICHOOSEMODE_NEXT");
    EXPECT_FALSE(GameData::IsModeChooseTeam[3]);
}

// A whole junior run through the screen: each match's end goes into the bracket as the results
// screen records it, the scene comes back on the bracket, and the run ends in its result dialog.
TEST_F(ChooseMode, AJuniorRunComesBackToItsBracketAfterEveryMatchUntilItsResult) {
    // A fixed seed makes the random parts of the run repeat from one test run to the next.
    engine::Random::seed(11);
    open();
    tap("BTN_UICHOOSEMODE_NEXT");
    // The first NEXT opens the team view and this one starts the run, which sets the flag checked
    // below.
    tap("BTN_UICHOOSEMODE_NEXT");
    ASSERT_TRUE(GameData::IsModeChooseTeam[0]);
    const int gems = Platform::getGemCount();
    int matches = 0;
    bool won = false;
    // The loop ends when the result dialog opens. Passes with matches at 0 and 1 are won, the one
    // at 2 is lost, and the dialog that follows the lost final stops it at 3.
    while (!dialogUp()) {
        ASSERT_LT(matches, 3) << "a junior run is three matches at most";
        tap("BTN_UICHOOSEMODE_NEXT");
        ASSERT_TRUE(runUntil([] { return scene() == Global::sceneChooseClothe; }));
        // The user wins his first two matches and loses the final.
        won = matches < 2;
        // Stands in for playing the match: the outcome goes into the bracket first, and only then
        // is the league scene loaded, so the screen finds the new standings when it starts.
        GameOverLogic::handleGameOverLogic(GameMode::SHORTSEASON, won);
        ++matches;
        SceneController::loadNextScene(Global::sceneChooseMode);
        ASSERT_TRUE(runUntil([] { return scene() == Global::sceneChooseMode; }));
        frames(30);
        ASSERT_TRUE(s().widgetPlayOffs->visibleInTree()) << "back on the bracket after match " << matches;
        const int u = GameData::UserIndexInPlayOffs_KnockJ;
        // Slots 2k and 2k + 1 feed entry k of the middle column, so slot 5 belongs to entry 2.
        // That entry appears once round 1 is decided.
        EXPECT_EQ(s().playoffs.middle[static_cast<std::size_t>(u / 2)]->visible, matches >= 1);
    }
    EXPECT_EQ(matches, 3);
    // The number after show_dialog tells the outcomes apart: the champion's test expects 1, a lost
    // final 2.
    EXPECT_TRUE(log.contains("show_dialog 2"));
    tap("BTN_DIALOG_OK");
    frames(40);
    EXPECT_TRUE(s().widgetChooseMode->visibleInTree());
    // Losing the final pays no gems and unlocks no further league, but it still ends the run.
    EXPECT_EQ(Platform::getGemCount(), gems);
    EXPECT_FALSE(GameData::IsUnLockMode[1]);
    EXPECT_FALSE(GameData::IsModeChooseTeam[0]);
}

TEST_F(ChooseMode, TheBoardShowsEachRoundsWinsOfTheTeamThatGotThere) {
    // One bracket with the board expected for it: u is the user's slot, r the wins of the eight
    // slots over the whole run, and w the wins that take a round. A halfScore of -1 means that the
    // entry is not shown.
    struct Case {
        const char* name;
        int u;
        std::array<int, 8> r;
        int w;
        int pairScore, halfScore, lines;
    };
    // A column shows only the wins of its own round, so earlier rounds are taken off the total.
    // For the world cup champion, 9 wins at 3 a round give 3, 3 and 3. For the coast cup, 3 wins
    // at 2 a round give 2 in the first column and 1 in the middle, and 3 is short of the 4 needed
    // to reach the right column.
    const Case cases[] = {
        {"junior champion", 2, {1, 0, 3, 0, 2, 0, 1, 0}, 1, 1, 1, 2},
        {"world cup champion", 6, {3, 2, 6, 0, 0, 3, 9, 1}, 3, 3, 3, 2},
        {"coast cup semi at 3", 1, {1, 3, 2, 0, 0, 0, 0, 0}, 2, 1, -1, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const Screen::Board b = Screen::board(c.u, c.r, c.w);
        const Screen::Entry& pair = b.middle[static_cast<std::size_t>(c.u / 2)];
        EXPECT_TRUE(pair.shown);
        EXPECT_EQ(pair.slot, c.u);
        EXPECT_TRUE(pair.gold);
        EXPECT_EQ(pair.score, c.pairScore);
        const Screen::Entry& half = b.right[static_cast<std::size_t>(c.u / 4)];
        EXPECT_EQ(half.shown, c.halfScore >= 0);
        if (half.shown) {
            EXPECT_EQ(half.score, c.halfScore);
        }
        // One line is drawn for each later column reached: the semi-finalist has one and the
        // champions two, as winning the final leads to no further column.
        EXPECT_EQ(b.successLines, c.lines);
        EXPECT_EQ(b.left[static_cast<std::size_t>(c.u)].score,
                  std::min(c.w, c.r[static_cast<std::size_t>(c.u)]));
    }
    // Undecided pairs stay hidden.
    const Screen::Board fresh = Screen::board(0, {}, 1);
    for (const Screen::Entry& e : fresh.middle) {
        EXPECT_FALSE(e.shown);
    }
}

} // namespace
} // namespace fb::test
