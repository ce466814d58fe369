/*
 * Drives the match HUD with injected touches and keys and checks its screens, buttons, banners and
 * missions against the court, teams and clock behind it. SetUp chooses the teams and mode, and
 * enterMatch builds the scene and fills `m`, whose pointers belong to that one scene. After that a
 * test moves time through step, either directly or through seconds and tap. toPlaying jumps past
 * the countdown and the tip for tests that start in open play. Tests that need several matches
 * call enterMatch again, and static selections must be set before it.
 */
#include "engine/core/Random.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/TextureWidget.h"
#include "game/ball/Ball.h"
#include "game/ball/BallStates.h"
#include "game/court/Court.h"
#include "game/court/CourtStates.h"
#include "game/court/MatchSelections.h"
#include "game/data/DataFixtures.h"
#include "game/data/LoadData.h"
#include "game/data/Mission.h"
#include "game/input/InputFixture.h"
#include "game/player/AbstractPlayerStateBehavior.h"
#include "game/player/Player.h"
#include "game/scene/Loading.h"
#include "game/scene/MatchSceneBuilder.h"
#include "game/scene/SceneController.h"
#include "game/team/TeamComputer.h"
#include "game/team/TeamUser.h"
#include "game/tutorial/TutorialController.h"
#include "game/ui/HudWidgets.h"

namespace fb::test {
namespace {

// The match scene as the program builds it, HUD and controls included, driven through the
// program's input: touches land on the buttons' centres and go through the UI root.
class UIGameTest : public InputFixture {
protected:
    void SetUp() override {
        InputFixture::SetUp();
        // A fixed seed keeps tips and other random outcomes the same from run to run.
        engine::Random::seed(1234);
        loadAuthoredTables();
        LoadData::isLoaded = true;
        GameData::IsFinishTutorial = true;
        TutorialController::preTutorialType = TutorialType::NULL_;
        UIChooseMode::gameMode = GameMode::QUICKPLAY;
        UIChooseTeam::indexInTeamData_User = 3;
        UIChooseTeam::indexInTeamData_Com = 7;
        UIChooseClothe::quarter_time = 120;
        // This flag is static and outlives a match, so a result left by an earlier test is cleared
        // before the scene is built.
        Court::isUserWin = false;
        enterMatch();
    }

    // Also called in the middle of a test to start afresh. It overwrites `m`, so pointers and
    // references taken from the earlier match must not be used afterwards.
    void enterMatch() {
        load(ClickListener::kMatchScene,
             [this](engine::Scene& s) { m = MatchSceneBuilder::build(s, false); });
        ASSERT_TRUE(m.ui && m.ui->isBuilt());
        step();
    }

    // One frame of one fixed step, with the UI's tweens, as the program's loop runs it.
    void step(int n = 1) {
        for (int i = 0; i < n; ++i) {
            // Input is injected before step is called, so the tick and the UI update have to see
            // it before beginFrame moves on to the next frame.
            engine::Engine::tick(engine::Time::kFixedDeltaTime);
            // The second argument is constant, so the UI gets a full step even while the match
            // clock stands still on the pause screen.
            ui().update(engine::Time::deltaTime(), engine::Time::kFixedDeltaTime);
            input().beginFrame();
        }
    }
    // The added half guards against a quotient such as 149.99 being cut down to 149 steps.
    void seconds(float s) { step(static_cast<int>(s / engine::Time::kFixedDeltaTime + 0.5f)); }

    // Press and release are both injected ahead of one step, so the whole tap falls into a single
    // frame. The touch goes to a point on the screen and not to the widget, so the widget has to
    // be visible for it to arrive.
    void tap(const engine::Widget& w) {
        const glm::vec2 p = w.worldCentre();
        input().injectTouch(3, p, engine::PointerPhase::Down);
        input().injectTouch(3, p, engine::PointerPhase::Up);
        step();
    }
    void toPlaying() {
        // The jump-ball state is entered first, as in a real match, and its countdown is stopped
        // so that it can't start play a second time. The ball is then marked as tipped and the
        // locks lifted, because play alone leaves pass and joystick locked.
        m.court->changeState(CourtStateJumpBall::getInstance());
        m.ui->stopCountdown();
        m.court->changeState(CourtStatePlaying::getInstance());
        m.ball->isJumpBalled = true;
        m.ui->setLocks(false, false, false, false);
        step();
    }
    // One button serves as resume on the pause screen and as "Next" on the later ones. The cast is
    // dereferenced unchecked, so the HUD must exist.
    engine::Button& next() { return *dynamic_cast<engine::Button*>(ui().find("BTN_UIGAME_RESUME")); }
    bool courtIn(const State<Court>* s) const { return m.court->isInState(s); }
    // The recorder keeps adding up, so a test that plays several matches has to compare
    // differences.
    int countdownSounds() const { return rec->starts("Sound_countdown"); }

    MatchScene m;
};

TEST_F(UIGameTest, CountdownShowsThreeTwoOneWithThreeBeepsAndOnlyThenStartsPlay) {
    m.court->do_jumpball();
    std::vector<std::string> shown;
    std::vector<int> beepsAtChange;
    for (int i = 0; i < 200 && !courtIn(CourtStatePlaying::getInstance()); ++i) {
        const engine::Sprite* pic = m.ui->playing.spriteCountDown;
        // A digit stays up for many frames; comparing with the last entry records it once,
        // together with the number of beeps heard by then.
        if (pic->visibleInTree() && (shown.empty() || shown.back() != pic->spriteName())) {
            shown.push_back(pic->spriteName());
            beepsAtChange.push_back(countdownSounds());
        }
        EXPECT_TRUE(courtIn(CourtStateJumpBall::getInstance())) << "play started early, frame " << i;
        step();
    }
    EXPECT_EQ(shown,
              (std::vector<std::string>{"sprite_game_count3", "sprite_game_count2", "sprite_game_count1"}));
    // 1, 2, 3 means that each digit came with exactly one new beep, already started when the digit
    // was first seen.
    EXPECT_EQ(beepsAtChange, (std::vector<int>{1, 2, 3}));
    // 1 s per digit and the last one's half-second fade: play starts at 2.5 s, not before.
    EXPECT_GE(engine::Time::time(), 2.5 - 1e-3);
    EXPECT_TRUE(courtIn(CourtStatePlaying::getInstance()));
    EXPECT_EQ(countdownSounds(), 3);
    EXPECT_FALSE(m.ui->playing.spriteCountDown->visibleInTree());
    // Play opens with pause and shoot free but pass and joystick still locked, so all the player
    // can do about the tip is jump.
    EXPECT_FALSE(m.ui->isLockPauseBtn);
    EXPECT_FALSE(m.ui->isLockShootBtn);
    EXPECT_TRUE(m.ui->isLockPassBtn);
    EXPECT_TRUE(m.ui->isLockJoystick);
    // A second request in the same quarter is ignored until the court clears it.
    seconds(1);
    EXPECT_EQ(countdownSounds(), 3);
}

TEST_F(UIGameTest, ATapOnShootReachesTheUserTeamThroughTheButton) {
    m.court->do_jumpball();
    // Just past the 2.5 s countdown, while the tip is still open.
    seconds(2.6f);
    ASSERT_TRUE(courtIn(CourtStatePlaying::getInstance()));
    Player* centre = m.teamUser->player_control;
    ASSERT_TRUE(centre);
    // Shows that the centre is not jumping yet, so that the state after the tap can be put down to
    // the tap.
    ASSERT_FALSE(centre->isInState(PlayerStateBehavior_JumpBall::getInstance()));
    tap(*m.ui->playing.btnShoot);
    // Before the tip the shoot button makes the controlled centre jump for the ball.
    EXPECT_TRUE(centre->isInState(PlayerStateBehavior_JumpBall::getInstance()));
}

// The button the first training caption sends a player to says what it does at the tip: the
// defence's button jumps from the toss until the tip is won, in the referee's hand and in the air,
// and shows its usual pair afterwards.
TEST_F(UIGameTest, TheShootButtonSaysJumpUntilTheTipIsWon) {
    // The caption is read anew on each call, because its text changes as play goes on.
    auto caption = [this] { return HudWidgets::captionOf(m.ui->playing.btnShoot)->text(); };
    m.court->do_jumpball();
    seconds(2.6f);
    ASSERT_TRUE(m.ball->isInState(BallState_JumpBall::getInstance()));
    EXPECT_EQ(m.ui->playing.btnShoot->spriteName(), "sprite_game_block");
    EXPECT_EQ(caption(), "JUMP");
    bool sawUp = false;
    for (int i = 0; i < 400 && !m.ball->isJumpBalled; ++i) {
        step();
        // The ball in its rebound state with the tip not yet won is the toss in the air.
        if (!m.ball->isJumpBalled && m.ball->isInState(BallState_Rebound::getInstance())) {
            sawUp = true;
            EXPECT_EQ(caption(), "JUMP") << "with the ball in the air";
        }
    }
    // Without this the test would pass even if the loop had not caught the ball in the air and the
    // caption there had gone unchecked.
    EXPECT_TRUE(sawUp);
    ASSERT_TRUE(m.ball->isJumpBalled);
    seconds(0.5f);
    const std::string after = caption();
    // The caption depends on who won the tip and what the defender can do, so any of the three
    // usual words will do.
    EXPECT_TRUE(after == "SHOOT" || after == "BLOCK" || after == "STEAL") << after;
}

TEST_F(UIGameTest, ALockedButtonDoesNothing) {
    toPlaying();
    m.teamUser->setPlayer_ControlBall(m.teamUser->getPlayer(0));
    // On defence both action buttons have an effect that shows at once, without waiting for a pass
    // or shot to play out.
    m.teamUser->setIsOffense(false);
    const Player* controlled = nullptr;
    const State<Player>* stateBefore = nullptr;
    // Member pointers let one loop cover three buttons with their locks. The `acted` lambdas
    // capture by reference, so they compare with the player and state noted at the start of the
    // current round.
    struct Case {
        const char* name;
        engine::Button* UIGamePlaying::*button;
        bool UIGame::*lock;
        std::function<bool()> acted;
    };
    const Case cases[] = {
        {"pause", &UIGamePlaying::btnPause, &UIGame::isLockPauseBtn,
         [&] { return m.ui->currentWidget == UIGame::Screen::PAUSE; }},
        // On defence pass switches the controlled player and shoot makes him jump, block or steal.
        {"pass", &UIGamePlaying::btnPass, &UIGame::isLockPassBtn,
         [&] { return m.teamUser->player_control != controlled; }},
        {"shoot", &UIGamePlaying::btnShoot, &UIGame::isLockShootBtn,
         [&] { return controlled->stateMachine.getCurrentState() != stateBefore; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        controlled = m.teamUser->player_control;
        stateBefore = controlled->stateMachine.getCurrentState();
        // The same tap is made twice, first locked and then free. The second one proves that the
        // tap does reach the button, so the first can have failed only because of the lock.
        m.ui->*c.lock = true;
        tap(*(m.ui->playing.*c.button));
        EXPECT_FALSE(c.acted());
        m.ui->*c.lock = false;
        tap(*(m.ui->playing.*c.button));
        EXPECT_TRUE(c.acted());
        // The pause case leaves the pause screen up, which would hide the buttons the next cases
        // tap.
        m.ui->show_playing();
    }
}

TEST_F(UIGameTest, PauseShowsBothTeamsEightRowsAndHoldsTimeUntilResume) {
    toPlaying();
    // Shots tried and made come first: 4 of 10 shows as 40% and 8 of 8 as 100%. The last entry is
    // shown as the plain number.
    const std::array<int, 8> user{10, 4, 2, 1, 6, 3, 2, 7}, com{8, 8, 0, 0, 3, 1, 4, 5};
    m.court->count_PauseData_User = user;
    m.court->count_PauseData_Com = com;
    // Pass totals are kept apart from the array and are needed for the pass share: 6 of 8 for the
    // user, 3 of 4 for the computer.
    m.court->count_pauseData_PassTotal_User = 8;
    m.court->count_pauseData_PassTotal_Com = 4;
    const float clock = m.court->quarter_timeRemaining;

    tap(*m.ui->playing.btnPause);
    ASSERT_EQ(m.ui->currentWidget, UIGame::Screen::PAUSE);
    EXPECT_EQ(engine::Time::timeScale(), 0);
    EXPECT_TRUE(m.ui->widgetPause->visibleInTree());
    EXPECT_FALSE(m.ui->widgetPlaying->visibleInTree());
    tap(*m.ui->pause.btnData);
    EXPECT_TRUE(m.ui->pause.ojData->visibleInTree());
    EXPECT_FALSE(m.ui->pause.ojState->visibleInTree());
    for (int i = 0; i < 8; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(m.ui->pause.stats.user[i]->text(),
                  m.court->ui_getPauseData(static_cast<PauseDataType>(i), true));
        EXPECT_EQ(m.ui->pause.stats.com[i]->text(),
                  m.court->ui_getPauseData(static_cast<PauseDataType>(i), false));
    }
    EXPECT_EQ(m.ui->pause.stats.user[1]->text(), "40%");
    EXPECT_EQ(m.ui->pause.stats.com[1]->text(), "100%");
    EXPECT_EQ(m.ui->pause.stats.user[7]->text(), "7");
    EXPECT_FALSE(m.ui->pause.btnQuest->visible) << "missions are a level-mode tab";

    seconds(2);
    // Two seconds of steps have run without moving the quarter clock.
    EXPECT_FLOAT_EQ(m.court->quarter_timeRemaining, clock);
    tap(next());
    EXPECT_EQ(m.ui->currentWidget, UIGame::Screen::PLAYING);
    EXPECT_EQ(engine::Time::timeScale(), 1);
    seconds(1);
    EXPECT_LT(m.court->quarter_timeRemaining, clock);
}

TEST_F(UIGameTest, BackKeyAndLostFocusPauseAndBackKeyResumes) {
    toPlaying();
    input().injectKey(SDLK_ESCAPE, true);
    step();
    // The key is let go before it is pressed again, so that the second press counts as a new one.
    input().injectKey(SDLK_ESCAPE, false);
    EXPECT_EQ(m.ui->currentWidget, UIGame::Screen::PAUSE);
    input().injectKey(SDLK_ESCAPE, true);
    step();
    input().injectKey(SDLK_ESCAPE, false);
    EXPECT_EQ(m.ui->currentWidget, UIGame::Screen::PLAYING);
    EXPECT_EQ(engine::Time::timeScale(), 1);

    // Called directly, standing in for the window losing focus.
    m.ui->onApplicationPause(true);
    EXPECT_EQ(m.ui->currentWidget, UIGame::Screen::PAUSE);
    EXPECT_EQ(engine::Time::timeScale(), 0);
    m.ui->onApplicationPause(false); // coming back leaves the choice to the player
    EXPECT_EQ(m.ui->currentWidget, UIGame::Screen::PAUSE);

    // A locked pause (walk-out, frozen tutorial step) is not broken into by a focus change.
    tap(next());
    // The tap above has just resumed play, so the screen staying on PLAYING shows that the lock
    // held.
    m.ui->isLockPauseBtn = true;
    m.ui->onApplicationPause(true);
    EXPECT_EQ(m.ui->currentWidget, UIGame::Screen::PLAYING);
}

TEST_F(UIGameTest, QuarterEndCardShowsTheChangeOfEndsOnlyAfterTheSecondQuarter) {
    for (int quarter : {1, 2, 3, 4}) {
        SCOPED_TRACE(quarter);
        m.teamUser->Score = 12;
        m.teamComputer->Score = quarter == 4 ? 12 : 9; // a tie after the fourth goes to overtime
        toPlaying();
        m.court->quarter_num = quarter;
        // Less than one step of time is left, so the quarter runs out within the two steps below.
        m.court->quarter_timeRemaining = 0.01f;
        step(2);
        m.ball->gameObject().setPosition({0, 0.1f, 0});
        for (int i = 0; i < 200 && m.ui->currentWidget != UIGame::Screen::QUARTEREND; ++i) {
            step();
        }
        ASSERT_EQ(m.ui->currentWidget, UIGame::Screen::QUARTEREND);
        EXPECT_TRUE(m.ui->widgetQuarterEnd->visibleInTree());
        EXPECT_EQ(m.ui->quarterEnd.sides[0].score->text(), "12");
        EXPECT_EQ(m.ui->quarterEnd.spriteChangeEnds->visibleInTree(), quarter == 2);
        // Positions are measured from the middle of the screen, so a side that changes places
        // changes the sign of its x. The value is taken before the swap has had time to play:
        // after the second quarter the sign must flip, after the others it must stay.
        const float userScoreX = m.ui->quarterEnd.sides[0].score->worldCentre().x;
        seconds(2.5f);
        // At half-time the two sides trade places on the card.
        EXPECT_EQ(m.ui->quarterEnd.sides[0].score->worldCentre().x > 0,
                  quarter == 2 ? userScoreX < 0 : userScoreX > 0);
        // A fresh match for the next quarter, since this one is standing at its quarter-end card.
        enterMatch();
    }
}

TEST_F(UIGameTest, GameOverCardShowsTheResultAndNextLeavesThroughTheRewards) {
    // The loading scene needs its real component, because that is what goes on to the target
    // scene. The target can be empty, as the test looks at nothing but its index.
    engine::SceneManager::registerScene(Global::sceneLoading, "loading", [](engine::Scene& s) {
        s.createObject("Loading").addComponent<Loading>();
    });
    engine::SceneManager::registerScene(2, "team selection", [](engine::Scene&) {});
    for (bool win : {true, false}) {
        SCOPED_TRACE(win);
        toPlaying();
        m.teamUser->Score = win ? 61 : 48;
        m.teamComputer->Score = 55;
        // The recorder's counts carry over from the first round to the second, so they are noted
        // here and subtracted below.
        const int winSounds = rec->starts("Sound_win"), loseSounds = rec->starts("Sound_lose");
        m.court->do_over();
        // Just over the 3 s that pass between the end of the match and the card.
        seconds(3.1f);
        ASSERT_EQ(m.ui->currentWidget, UIGame::Screen::GAMEOVER);
        EXPECT_EQ(m.ui->gameOver.spriteWinOrLose->spriteName(),
                  win ? "sprite_gameover_win" : "sprite_gameover_lose");
        EXPECT_EQ(m.ui->gameOver.labelScore[0]->text(), win ? "61" : "48");
        EXPECT_EQ(m.ui->gameOver.labelScore[1]->text(), "55");
        EXPECT_EQ(rec->starts("Sound_win") - winSounds, win ? 1 : 0);
        EXPECT_EQ(rec->starts("Sound_lose") - loseSounds, win ? 0 : 1);
        EXPECT_FALSE(m.ui->ojLeftBtn->visibleInTree()) << "no quitting a finished match";
        EXPECT_EQ(m.ui->labelBtnNext->text(), "Next");

        tap(next());
        EXPECT_EQ(m.ui->currentWidget, UIGame::Screen::REWARD);
        // The first tap opened the rewards; this one leaves the match, and the scene change shows
        // after one more step.
        tap(next());
        step();
        EXPECT_EQ(engine::SceneManager::activeIndex(), Global::sceneLoading) << "through the loading scene";
        // Up to 30 frames are allowed for the loading scene to hand over.
        for (int i = 0; i < 30 && engine::SceneManager::activeIndex() != 2; ++i) {
            step();
        }
        EXPECT_EQ(engine::SceneManager::activeIndex(), 2) << "quick play goes back to team selection";
        EXPECT_EQ(SceneController::preLevel, Global::sceneGame);
        enterMatch();
    }
}

TEST_F(UIGameTest, AWatchedMatchNamesItsWinnerInsteadOfWinOrLose) {
    for (bool userWins : {true, false}) {
        SCOPED_TRACE(userWins);
        toPlaying();
        // Set anew in each round, because enterMatch builds a new HUD whose flag is false again,
        // as the last check of the test confirms.
        m.ui->isWatched = true;
        m.teamUser->Score = userWins ? 40 : 30;
        // The computer's 35 lies between the user's 40 and 30, so the two rounds give different
        // winners.
        m.teamComputer->Score = 35;
        m.court->do_over();
        seconds(3.1f);
        ASSERT_EQ(m.ui->currentWidget, UIGame::Screen::GAMEOVER);
        EXPECT_FALSE(m.ui->gameOver.spriteWinOrLose->visibleInTree());
        ASSERT_TRUE(m.ui->gameOver.labelWatchedWinner->visibleInTree());
        EXPECT_EQ(m.ui->gameOver.labelWatchedWinner->text(),
                  (userWins ? m.court->lableTeamUserName : m.court->lableTeamComputerName).text + " WIN");
        enterMatch();
    }
    EXPECT_FALSE(m.ui->isWatched) << "a new match is played, not watched";
}

TEST_F(UIGameTest, GameOverWaitsWhileThePauseScreenIsUp) {
    toPlaying();
    tap(*m.ui->playing.btnPause);
    // Asked for directly, with the pause screen up: the request must leave the current screen
    // alone.
    m.ui->show_gameover(true);
    EXPECT_EQ(m.ui->currentWidget, UIGame::Screen::PAUSE);
    EXPECT_FALSE(m.ui->widgetGameOver->visibleInTree());
}

TEST_F(UIGameTest, EventBannersSlideInOnTheirOwnSideAndLeaveAfterThreeSeconds) {
    toPlaying();
    // Both sides get a banner at the same moment, which shows that neither replaces the other.
    m.ui->show_event(true, 23, "3 PTS");
    m.ui->show_event(false, 7, "Shot Clock Violation");
    seconds(0.4f);
    const auto& user = m.ui->playing.banners[0];
    const auto& com = m.ui->playing.banners[1];
    ASSERT_TRUE(user.root->visibleInTree());
    ASSERT_TRUE(com.root->visibleInTree());
    EXPECT_EQ(user.text->text(), "3 PTS");
    EXPECT_EQ(user.num->text(), "#23");
    EXPECT_EQ(com.text->text(), "Shot Clock Violation");
    // The resting places mirror each other, the user's on the left and the computer's on the
    // right, and scale with the screen's factor.
    EXPECT_FLOAT_EQ(user.group->position.x, -400 * MyScreen::factor);
    EXPECT_FLOAT_EQ(com.group->position.x, 400 * MyScreen::factor);
    // Together with the 0.4 s above this makes 3.5 s since the banners were asked for.
    seconds(3.1f);
    EXPECT_FALSE(user.root->visibleInTree());
    EXPECT_FALSE(com.root->visibleInTree());
}

TEST_F(UIGameTest, ActionButtonsWearTheUserTeamsIconsAndUnknownIdsAreLogged) {
    toPlaying();
    m.teamUser->setIcons(true);
    // The HUD changes its sprites as it runs, so a frame must pass after setIcons before they are
    // compared.
    step();
    EXPECT_EQ(m.ui->playing.btnShoot->spriteName(), "sprite_game_shoot");
    EXPECT_EQ(m.ui->playing.btnPass->spriteName(), "sprite_game_pass");
    m.teamUser->setIcons(false);
    step();
    EXPECT_EQ(m.ui->playing.btnShoot->spriteName(), "sprite_game_block");
    EXPECT_EQ(m.ui->playing.btnPass->spriteName(), "sprite_game_switch");

    // The capture starts after the icon checks, so it holds what this click logs. A shop button
    // has no handler here and is reported by its name.
    LogCapture log;
    ClickListener::handleClick(ButtonID::BTN_UISHOP_BUY1);
    EXPECT_TRUE(log.contains("not find id: BTN_UISHOP_BUY1"));
}

// After the user's own shot and in a scramble for the ball neither team is on offence: the pass
// button switches, and says so beside the block button.
TEST_F(UIGameTest, TheActionButtonsAlwaysShowOneSidesPair) {
    toPlaying();
    Player* guard = m.teamUser->playerPG;
    // Taking the rebound puts the user's team on offence, which gives the shoot and pass pair.
    m.court->OnGrabedRebound(guard);
    step(2); // the team sets its icons in the fixed step, the HUD shows them the next frame
    EXPECT_EQ(m.ui->playing.btnShoot->spriteName(), "sprite_game_shoot");
    EXPECT_EQ(m.ui->playing.btnPass->spriteName(), "sprite_game_pass");
    // With no side on offence the buttons fall back to the defence's pair and not to a mixture.
    m.court->setNoOffenseTeam();
    step(2);
    EXPECT_EQ(m.ui->playing.btnShoot->spriteName(), "sprite_game_block");
    EXPECT_EQ(m.ui->playing.btnPass->spriteName(), "sprite_game_switch");
}

TEST_F(UIGameTest, LevelMissionsAreJudgedAgainstTheirOwnTargets) {
    toPlaying();
    m.teamUser->Score = 30;
    // The lead of 30 - 24 = 6 is what the GREATSCORE case is judged by.
    m.teamComputer->Score = 24;
    m.court->quarterScore_Max = 12;
    auto& data = m.court->count_PauseData_User;
    data[static_cast<int>(PauseDataType::SLAMDUNKS)] = 2;
    data[static_cast<int>(PauseDataType::THREEPOINTS)] = 3;
    data[static_cast<int>(PauseDataType::PASSES)] = 6;
    data[static_cast<int>(PauseDataType::STEALS)] = 1;
    data[static_cast<int>(PauseDataType::BLOCKS)] = 0;
    struct Case {
        // Targets one apart fix the comparison as "at least": 30 points meet a target of 30 but
        // not one of 31, and 0 blocks meet a target of 0.
        MissionType type;
        int reached, missed; // a target the match has reached, and one just beyond it
    };
    const Case cases[] = {
        {MissionType::SCORE, 30, 31},    {MissionType::DUNK, 2, 3},           {MissionType::THREE, 3, 4},
        {MissionType::PASS, 6, 7},       {MissionType::STEAL, 1, 2},          {MissionType::BLOCK, 0, 1},
        {MissionType::GREATSCORE, 6, 7}, {MissionType::QUARTERSCORE, 12, 13},
    };
    for (const Case& c : cases) {
        Mission reached, missed;
        reached.setMission(static_cast<int>(c.type), c.reached);
        missed.setMission(static_cast<int>(c.type), c.missed);
        EXPECT_TRUE(m.ui->isFinishMission(reached)) << static_cast<int>(c.type);
        EXPECT_FALSE(m.ui->isFinishMission(missed)) << static_cast<int>(c.type);
    }
    // Winning is no mission of its own here: the result counts it.
    Mission win;
    win.setMission(static_cast<int>(MissionType::WIN), 1);
    // False even though the user leads 30 to 24.
    EXPECT_FALSE(m.ui->isFinishMission(win));
}

TEST_F(UIGameTest, ALevelMatchShowsItsMissionsOnPauseAndRecordsItsStarsOnLeaving) {
    engine::SceneManager::registerScene(Global::sceneLoading, "loading", [](engine::Scene& s) {
        s.createObject("Loading").addComponent<Loading>();
    });
    engine::SceneManager::registerScene(Global::sceneChooseLevel, "levels", [](engine::Scene&) {});
    GameData::LevelStars = {};
    UIChooseMode::gameMode = GameMode::LEVELMODE;
    // Mode and level must be set before enterMatch, because the match takes its missions from them
    // as it is built.
    UIChooseLevel::currentSelectLevel = 0; // win, 16 points, one three-pointer
    enterMatch();
    // Stops the test here if the level's data has changed, since the scores below are chosen
    // around these targets.
    ASSERT_EQ(m.court->mission2.para, 16);
    ASSERT_EQ(m.court->mission3.para, 1);
    toPlaying();
    // Behind by two, but past the 16 points: the second star alone should be lit, which `lit`
    // writes as ".*.".
    m.teamUser->Score = 18;
    m.teamComputer->Score = 20;

    tap(*m.ui->playing.btnPause);
    ASSERT_TRUE(m.ui->pause.btnQuest->visible);
    tap(*m.ui->pause.btnQuest);
    auto lit = [&] {
        std::string s;
        for (const engine::Sprite* star : m.ui->pause.spriteQuestStars) {
            s += star->spriteName() == "sprite_achievement_star" ? '*' : '.';
        }
        return s;
    };
    // The pause screen judges the missions as the match stands, with the first star dark while the
    // user is behind.
    EXPECT_EQ(lit(), ".*.");
    EXPECT_EQ(m.ui->pause.labelQuest[1]->text(), "Get 16 points");
    EXPECT_EQ(m.ui->pause.labelQuest[2]->text(), "Play 1 three-pointers");

    // Quit from the pause screen: no result, no star.
    tap(*m.ui->ojLeftBtn);
    EXPECT_EQ(UIChooseLevel::willShowWidgetType, WidgetType_Level::QUEST);
    EXPECT_FALSE(UIChooseLevel::isEndGame);
    // The quit came while the user was behind, and the star for winning stays unset.
    EXPECT_FALSE(GameData::LevelStars[0][0]);
    for (int i = 0; i < 40 && engine::SceneManager::activeIndex() != Global::sceneChooseLevel; ++i) {
        step();
    }
    ASSERT_EQ(engine::SceneManager::activeIndex(), Global::sceneChooseLevel);

    // A win with the points but no three-pointer: the first two stars.
    enterMatch();
    toPlaying();
    m.teamUser->Score = 40;
    m.teamComputer->Score = 30;
    m.court->do_over();
    seconds(3.1f);
    ASSERT_EQ(m.ui->currentWidget, UIGame::Screen::GAMEOVER);
    tap(next());
    // The first tap goes from the card to the rewards, the second out of the match, after which
    // the stars are looked up.
    tap(next());
    EXPECT_TRUE(UIChooseLevel::isEndGame);
    // The win and 40 points against 16 give two stars; no three-pointer was counted, so the third
    // stays off.
    EXPECT_EQ(GameData::LevelStars[0], (std::array<bool, 3>{true, true, false}));
    // These values are static, and SetUp resets the mode but not the level screen's flags or the
    // stars, so they are put back by hand for the tests that follow.
    UIChooseMode::gameMode = GameMode::QUICKPLAY;
    UIChooseLevel::willShowWidgetType = WidgetType_Level::CHOOSELEVEL;
    UIChooseLevel::isEndGame = false;
    GameData::LevelStars = {};
}

} // namespace
} // namespace fb::test
