/*
 * Ends matches inside the real match scene and checks what the player is shown, paid and credited
 * with, and where the way out leads. A test sets its selections, calls startMatch, then in most
 * cases finish, which plants the numbers and waits for the game-over card, and toRewards, which
 * taps on to the reward screen. Results are read from the HUD's labels, the platform's balances,
 * the throwaway store and the analytics file. The selections and GameData are static, so they must
 * be set before the match that is to use them.
 */
#include "../menu/MenuFixture.h"
#include "engine/ui/Sprite.h"
#include "game/court/Court.h"
#include "game/court/MatchSelections.h"
#include "game/menu/common/UICard.h"
#include "game/menu/common/UICoinGroup.h"
#include "game/menu/common/UIDialog.h"
#include "game/team/TeamComputer.h"
#include "game/team/TeamUser.h"
#include "game/tutorial/TutorialController.h"

#include <fstream>
#include <sstream>

namespace fb::test {
namespace {

using Screen = UIGame::Screen;

// The end of a match in the program's own match scene, with the desktop host over a throwaway
// store: the game-over card, the reward screen and the way out, through the HUD's buttons.
class UIGameResults : public MenuFixture {
protected:
    // The base fixture goes first, so that these selections have the last word. Team 0 against
    // team 16 at level 3 are the values the game-over test reads back from the two cards.
    void SetUp() override {
        MenuFixture::SetUp();
        TutorialController::preTutorialType = TutorialType::NULL_;
        UIChooseMode::gameMode = GameMode::QUICKPLAY;
        UIChooseTeam::indexInTeamData_User = 0;
        UIChooseTeam::indexInTeamData_Com = 16;
        UIChooseTeam::comLevel = 3;
        UIChooseClothe::quarter_time = 60;
    }
    // The tests change the mode and the tutorial step, which are static and would otherwise carry
    // over into whichever suite runs next.
    void TearDown() override {
        UIChooseMode::gameMode = GameMode::QUICKPLAY;
        TutorialController::preTutorialType = TutorialType::NULL_;
        MenuFixture::TearDown();
    }

    // A failed ASSERT here returns from this helper alone; the calling test carries on.
    void startMatch() {
        startGame(Global::sceneGame);
        ASSERT_NE(Court::instance, nullptr);
        ASSERT_TRUE(hud().isBuilt());
    }
    // Both are looked up anew on each call, because a scene change replaces the objects. A
    // reference kept across a reload of the match would dangle.
    static UIGame& hud() { return *UIGame::instance; }
    static Court& court() { return *Court::instance; }

    struct Line {
        int userScore, comScore;
        // Going by the checks below: 0 and 1 are shots tried and made, 2 three-pointers, 3 dunks,
        // 4 passes, 5 steals and 6 blocks.
        std::array<int, 8> user; // in PauseDataType order
    };
    // The match ends with these numbers; the game-over card comes up 3 s later.
    void finish(const Line& l) {
        // The numbers must be in place before do_over, since the result is judged and counted from
        // them.
        court().teamUser->Score = l.userScore;
        court().teamComputer->Score = l.comScore;
        court().count_PauseData_User = l.user;
        // Five more passes tried than completed keeps the total above zero and gives a share that
        // is not a round number: 30 completed means 35 tried.
        court().count_pauseData_PassTotal_User = l.user[4] + 5;
        court().do_over();
        ASSERT_TRUE(runUntil([] { return hud().currentWidget == Screen::GAMEOVER; }, 400));
        frames();
    }
    void toRewards() {
        // The same button moves on from the game-over card and from the reward screen, so this
        // must be called with the card up.
        tap("BTN_UIGAME_RESUME");
        ASSERT_EQ(hud().currentWidget, Screen::REWARD);
    }
    // The rows the reward screen shows now, as "name|status|count".
    static std::vector<std::string> rows() {
        std::vector<std::string> out;
        const UIGameReward& r = hud().reward;
        for (int i = 0; i < UIGameReward::kRows; ++i) {
            const auto k = static_cast<std::size_t>(i);
            // Rows still waiting their turn are hidden and left out, so the length of the result
            // says how far the reveal has got.
            if (r.rows[k]->visibleInTree()) {
                out.push_back(r.labelAchievement[k]->text() + "|" + r.labelStatus[k]->text() + "|" +
                              r.labelCount[k]->text());
            }
        }
        return out;
    }
    // Returns the whole log of the test so far, so finding an event means it was written at some
    // point, not just now. An unreadable file gives an empty string, and the searches then fail.
    std::string analytics() const {
        std::ifstream in(dir.file("analytics.jsonl"));
        std::stringstream ss;
        ss << in.rdbuf();
        return ss.str();
    }
    // A key that was not written reads as 0, which is how an unanswered or refused rating shows
    // up.
    static int storeInt(const char* key) { return engine::Store::main().getInt(key, 0); }
    // Adding a half rounds to the nearest frame at 60 a second, so 0.15 s is 9 frames even if the
    // product comes out slightly under 9.
    void seconds(float s) { frames(static_cast<int>(s * 60 + 0.5f)); }
};

TEST_F(UIGameResults, TheGameOverCardShowsBothTeamsAndTheMatchAndCountsItOnce) {
    startMatch();
    // Taken before finish, because the match is counted on the way to the game-over card.
    const int wins = GameData::Achieve_Win, score = GameData::Achieve_Score;
    finish({72, 60, {40, 18, 5, 12, 30, 4, 6, 11}});

    const UIGameOver& g = hud().gameOver;
    EXPECT_EQ(g.card_user->indexInTeamData, 0);
    EXPECT_EQ(g.card_com->indexInTeamData, 16);
    EXPECT_EQ(g.card_com->labelLevel->text(), "3") << "the computer's card shows the level it played at";
    // The two levels have different sources: the user's is the saved level of team 0, the
    // computer's is the comLevel chosen in SetUp.
    EXPECT_EQ(g.card_user->labelLevel->text(), std::to_string(GameData::TeamLevel[0]));
    EXPECT_TRUE(g.card_user->visibleInTree() && g.card_com->visibleInTree());
    EXPECT_EQ(g.labelScore[0]->text(), "72");
    EXPECT_EQ(g.labelScore[1]->text(), "60");
    // Comparing with the court's own strings shows that the card and the court agree; the pass
    // share below pins down one actual value.
    for (int i = 0; i < 8; ++i) {
        const auto type = static_cast<PauseDataType>(i);
        EXPECT_EQ(g.stats.user[static_cast<std::size_t>(i)]->text(), court().ui_getPauseData(type, true))
            << i;
        EXPECT_EQ(g.stats.com[static_cast<std::size_t>(i)]->text(), court().ui_getPauseData(type, false))
            << i;
    }
    // 30 of 35 is 85.7 %, and the card cuts it down to 85 rather than rounding up.
    EXPECT_EQ(g.stats.user[4]->text(), "85%") << "passes as a share of those tried";
    EXPECT_EQ(g.spriteWinOrLose->spriteName(), "sprite_gameover_win");
    EXPECT_EQ(g.textureTitleBg->colour, glm::vec4(1, 1, 1, 1)) << "a win's banner is in colour";

    EXPECT_EQ(GameData::Achieve_Win, wins + 1);
    EXPECT_EQ(GameData::Achieve_Score, score + 72);
    // From here the counters are compared with plain values, so they have to be zero when the
    // match starts.
    EXPECT_EQ(GameData::Achieve_3Point, 5);
    EXPECT_EQ(GameData::Achieve_Dunk, 12);
    EXPECT_EQ(GameData::Achieve_Pass, 30) << "the successful passes, not the share";
    EXPECT_EQ(GameData::Achieve_Steal, 4);
    EXPECT_EQ(GameData::Achieve_Block, 6);
    EXPECT_NE(analytics().find("flurryEventQuickPlayResult"), std::string::npos);

    // The card coming up again (the window rebuilt) counts nothing twice.
    hud().show_gameover(true);
    EXPECT_EQ(GameData::Achieve_Win, wins + 1);
    EXPECT_EQ(GameData::Achieve_Dunk, 12);
}

TEST_F(UIGameResults, ALossGreysTheBannerAndStillCountsTheMatch) {
    startMatch();
    finish({50, 64, {30, 10, 1, 2, 10, 1, 0, 9}});
    const UIGameOver& g = hud().gameOver;
    EXPECT_EQ(g.spriteWinOrLose->spriteName(), "sprite_gameover_lose");
    // The exact grey is left open; the check just rules out the plain white that a win uses.
    EXPECT_NE(g.textureTitleBg->colour, glm::vec4(1, 1, 1, 1));
    EXPECT_EQ(GameData::Achieve_Win, 0);
    EXPECT_EQ(GameData::Achieve_Score, 50);
}

TEST_F(UIGameResults, EverythingIsPaidAtOnceAndTheRowsComeUpOneByOne) {
    startMatch();
    // Read before finish, so that the difference covers everything the match pays, whichever
    // screen pays it.
    const int coins = Platform::getCoinCount(), gems = Platform::getGemCount();
    // 12 dunks, 5 threes, 4 steals (not enough), 7 blocks, 10 points ahead.
    finish({70, 60, {40, 18, 5, 12, 30, 4, 7, 11}});
    EXPECT_FALSE(hud().coinGroup->gameObject().activeInHierarchy()) << "the bar waits for the rewards";
    toRewards();
    EXPECT_TRUE(hud().coinGroup->gameObject().activeInHierarchy());
    // 200 for the win, 50 each for dunks, threes and blocks, and 80 for the ten-point lead make
    // 430. The 4 steals add nothing.
    const int paid = 200 + 50 + 50 + 50 + 80;
    EXPECT_EQ(Platform::getCoinCount(), coins + paid);
    EXPECT_EQ(Platform::getGemCount(), gems + 2);
    EXPECT_EQ(storeInt(DesktopHost::kCoinsKey), coins + paid) << "kept in the store at once";
    EXPECT_EQ(GameData::Achieve_GetCoinCount, paid);
    EXPECT_EQ(GameData::Achieve_GetGemCount, 2);
    // One row is up although the full 430 has been paid, so the reveal is display and not payment.
    EXPECT_EQ(rows(), (std::vector<std::string>{"Game Result|Win|200"}));
    EXPECT_EQ(hud().reward.labelRewardGem->text(), "2");

    const std::vector<std::string> all = {"Game Result|Win|200", "Dunks|12/10|50", "3 Points|5/5|50",
                                          "Blocks|7/5|50", "Great Score|Achieve|80"};
    // Row k comes up 0.8 s after row k - 1.
    float at = 0;
    for (std::size_t shown = 2; shown <= all.size(); ++shown) {
        // The second row is due at 0.8 s: the test runs to 0.7 s and still sees one row, then to
        // 0.85 s and sees two. `at` keeps the time reached, so the third row needs 1.6 - 0.1 -
        // 0.85 = 0.65 s before its own early check.
        const float due = 0.8f * static_cast<float>(shown - 1);
        seconds(due - 0.1f - at);
        EXPECT_EQ(rows().size(), shown - 1) << "a row every 0.8 s";
        seconds(0.15f);
        at = due + 0.05f;
        EXPECT_EQ(rows(), std::vector<std::string>(all.begin(), all.begin() + static_cast<long>(shown)));
    }
    seconds(2);
    EXPECT_EQ(rows().size(), all.size());
    EXPECT_TRUE(hud().isRewardRoutineDone);
    EXPECT_EQ(Platform::getCoinCount(), coins + paid) << "the rows' coins are only shown flying";
    // The label climbs to the balance over time, so it is compared after the wait, unlike the
    // balance itself.
    EXPECT_EQ(text("labelCoinCount"), std::to_string(coins + paid)) << "the bar has rolled up";

    // Leaving after quick play goes back to the team selection.
    tap("BTN_UIGAME_RESUME");
    ASSERT_TRUE(runUntil([] { return scene() == Global::sceneChooseTeam; }));
}

TEST_F(UIGameResults, ALostWorldCupMatchPaysNoCoinsButAGem) {
    UIChooseMode::gameMode = GameMode::WORLDCUP;
    startMatch();
    const int coins = Platform::getCoinCount(), gems = Platform::getGemCount();
    finish({40, 55, {30, 10, 1, 2, 10, 1, 0, 9}});
    toRewards();
    EXPECT_EQ(rows(), (std::vector<std::string>{"Game Result|Lose|0"}));
    EXPECT_EQ(hud().reward.labelRewardGem->text(), "1");
    EXPECT_EQ(Platform::getGemCount(), gems + 1);
    seconds(1);
    // The status of the league row is empty, hence the two bars side by side. The lost match
    // itself pays 0, so the whole 250 in the next check comes from this row.
    EXPECT_EQ(rows(), (std::vector<std::string>{"Game Result|Lose|0", "League Reward||250"}));
    EXPECT_EQ(Platform::getCoinCount(), coins + 250);
    EXPECT_NE(analytics().find("flurryEventLeaguePlayResult"), std::string::npos);
    EXPECT_NE(analytics().find("flurryEventPlayLeagueCount"), std::string::npos);
    tap("BTN_UIGAME_RESUME");
    ASSERT_TRUE(runUntil([] { return scene() == Global::sceneChooseMode; }));
}

TEST_F(UIGameResults, TheTrainingMatchPaysItsRowsAndAsksForARatingOnce) {
    startMatch();
    const int coins = Platform::getCoinCount();
    court().count_PauseData_User = {4, 2, 0, 1, 3, 1, 0, 2};
    // The training match ends at its lay-up, before any result is counted.
    GameData::IsFinishTutorial = false;
    // Both tutorial values change after startMatch, so the match is built as an ordinary one and
    // turned into the training match just before its end.
    TutorialController::preTutorialType = TutorialType::Game_LayUp;
    hud().EndTutorial();
    ASSERT_EQ(hud().currentWidget, Screen::REWARD);
    // Three rows at 0.8 s apart are all up after 1.6 s, well within this wait.
    seconds(3);
    EXPECT_EQ(rows(), (std::vector<std::string>{"Game Result|TUTORIAL|300", "Steals|1/1|100",
                                                "League Reward|TUTORIAL|1000"}));
    EXPECT_EQ(hud().reward.labelRewardGem->text(), "1");
    // The two 50s correspond to the 100 on the Steals row, so the rows and the purse agree on
    // 1400.
    EXPECT_EQ(Platform::getCoinCount(), coins + 300 + 50 + 50 + 1000);

    // The first "Next" asks for a rating and stays; yes closes the prompt.
    tap("BTN_UIGAME_RESUME");
    seconds(0.5f);
    ASSERT_TRUE(hud().dialog->isShowing());
    EXPECT_EQ(hud().dialog->labelTitle->text(), "RATE US");
    EXPECT_EQ(hud().dialog->labelContent->text(), "Would you like to rate us 5 stars?");
    // Without a close button the prompt has to be answered with yes or no.
    EXPECT_FALSE(hud().dialog->bntClose->visibleInTree());
    EXPECT_EQ(scene(), Global::sceneGame);
    // The prompt counts as shown before it has been answered.
    EXPECT_TRUE(Platform::IsShowedRate());
    EXPECT_NE(analytics().find("flurryTutorial"), std::string::npos);
    tap("BTN_DIALOG_YES");
    seconds(0.5f);
    EXPECT_FALSE(hud().dialog->isShowing());
    EXPECT_EQ(storeInt(DesktopHost::kRatedKey), 1) << "the desktop host keeps the answer";
    EXPECT_EQ(scene(), Global::sceneGame);

    // The next "Next" leaves, for the main menu while the tutorial is unfinished.
    tap("BTN_UIGAME_RESUME");
    ASSERT_TRUE(runUntil([] { return scene() == Global::sceneMainmenu; }));
}

TEST_F(UIGameResults, NoToTheRatingLeavesAtOnce) {
    startMatch();
    GameData::IsFinishTutorial = false;
    TutorialController::preTutorialType = TutorialType::Game_LayUp;
    hud().EndTutorial();
    tap("BTN_UIGAME_RESUME");
    seconds(0.5f);
    ASSERT_TRUE(hud().dialog->isShowing());
    // Unlike yes, which closes the prompt and stays, no leaves without a second tap on "Next".
    tap("BTN_DIALOG_NO");
    ASSERT_TRUE(runUntil([] { return scene() == Global::sceneMainmenu; }));
    EXPECT_EQ(storeInt(DesktopHost::kRatedKey), 0);
}

TEST_F(UIGameResults, AWonLevelKeepsItsStarsAndAQuitFromThePauseKeepsNone) {
    UIChooseMode::gameMode = GameMode::LEVELMODE;
    UIChooseLevel::currentSelectLevel = 4;
    // Set to true beforehand, so that finding it false after the quit proves that quitting cleared
    // it.
    UIChooseLevel::isEndGame = true;
    startMatch();
    // Quitting from the pause screen: no star, and the level screen is not told of an ending.
    court().teamUser->Score = 90;
    // A locked pause button ignores its tap, so the locks are lifted and the playing screen put up
    // first.
    hud().setLocks(false, false, false, false);
    hud().show_playing();
    tap("BTN_UIGAME_PAUSE");
    ASSERT_EQ(hud().currentWidget, Screen::PAUSE);
    tap("BTN_UIGAME_QUIT");
    ASSERT_TRUE(runUntil([] { return scene() == Global::sceneChooseLevel; }));
    // Not even a score of 90 earns a star when the match is quit.
    EXPECT_EQ(GameData::LevelStars[4], (GameData::Bools<3>{false, false, false}));
    EXPECT_FALSE(UIChooseLevel::isEndGame);
    EXPECT_EQ(UIChooseLevel::willShowWidgetType, WidgetType_Level::QUEST);

    // A win with its second mission (score 60) done and its third (10 dunks) not.
    SceneController::loadNextScene(Global::sceneGame);
    // Waits for the HUD as well as the scene number, since the code below goes through
    // UIGame::instance.
    ASSERT_TRUE(runUntil([] { return scene() == Global::sceneGame && UIGame::instance; }));
    frames(2);
    // A level match gets its own missions when it is built, so these must be set after loading or
    // they would be overwritten.
    court().mission2.setMission(static_cast<int>(MissionType::SCORE), 60);
    court().mission3.setMission(static_cast<int>(MissionType::DUNK), 10);
    finish({64, 50, {40, 18, 2, 9, 20, 1, 1, 11}});
    EXPECT_NE(analytics().find("flurryLevel_Win"), std::string::npos);
    toRewards();
    // Winning gives the first star, 64 points reach the 60 asked for the second, and 9 dunks miss
    // the 10 of the third.
    EXPECT_EQ(GameData::LevelStars[4], (GameData::Bools<3>{true, true, false}));
    seconds(2);
    EXPECT_EQ(rows(),
              (std::vector<std::string>{"Game Result|Win|200", "Dunks|9/5|30", "Great Score|Achieve|80"}))
        << "no league row in level mode";
    tap("BTN_UIGAME_RESUME");
    ASSERT_TRUE(runUntil([] { return scene() == Global::sceneChooseLevel; }));
    // This time the match was played out, so the level screen is told of an ending, the opposite
    // of the quit above.
    EXPECT_TRUE(UIChooseLevel::isEndGame);
    EXPECT_EQ(GameData::LevelStars[4], (GameData::Bools<3>{true, true, false}));
}

TEST_F(UIGameResults, WinningTheFirstRoundOfACupPlaysTheOtherPairsOut) {
    UIChooseMode::gameMode = GameMode::SHORTSEASON;
    GameData::PlayOffsTeam_KnockJ = {0, 1, 2, 3, 4, 5, 6, 8};
    GameData::PlayOffsLevel_KnockJ = {1, 1, 2, 2, 3, 3, 4, 4};
    GameData::PlayOffsResult_KnockJ = {};
    // Neighbouring entries are paired, so entry 0, the user, meets entry 1, and the pairs starting
    // at 2, 4 and 6 are left to be played out.
    GameData::UserIndexInPlayOffs_KnockJ = 0;
    startMatch();
    finish({70, 60, {40, 18, 2, 2, 20, 1, 1, 11}});
    const auto& r = GameData::PlayOffsResult_KnockJ;
    EXPECT_EQ(r[0], 1);
    EXPECT_EQ(r[1], 0);
    for (std::size_t p = 2; p < 8; p += 2) {
        // Either side of these pairs may win, so the check is on the sum: 1 means one game with
        // one winner.
        EXPECT_EQ(r[p] + r[p + 1], 1) << "pair " << p << " played one game to its winner";
    }
    // The bracket is saved with the match.
    GameData::PlayOffsResult_KnockJ = {};
    // The results were cleared in memory just above, so the 1 read back can come from the store
    // alone.
    GameData::load(engine::Store::main());
    EXPECT_EQ(GameData::PlayOffsResult_KnockJ[0], 1);
}

TEST_F(UIGameResults, TheBackKeyClosesTheRefillDialogOnTheRewardScreen) {
    startMatch();
    GameData::HeartCount = 3;
    finish({70, 60, {40, 18, 2, 2, 20, 1, 1, 11}});
    toRewards();
    tap("BTN_COINGROUP_PHYSICAL");
    // Half a second gives the dialog time to open, and the same wait below gives it time to close.
    seconds(0.5f);
    ASSERT_TRUE(hud().coinGroup->isDialogShowing());
    pressKey(SDLK_ESCAPE);
    seconds(0.5f);
    EXPECT_FALSE(hud().coinGroup->isDialogShowing());
    EXPECT_EQ(hud().currentWidget, Screen::REWARD);
    pressKey(SDLK_ESCAPE);
    EXPECT_EQ(hud().currentWidget, Screen::REWARD) << "with no dialog open the back key does nothing";
    EXPECT_EQ(scene(), Global::sceneGame);
}

} // namespace
} // namespace fb::test
