/*
 * Checks the rules of a match around the ball: periods and overtime, possession, both clocks,
 * fouls, scoring, the taps that move the game on, and the look of the court. Tests start from the
 * opening walk-out or jump into live play, set a clock, score or mode directly, then run frames of
 * 0.02 s and read back the court's state and labels. A period ends by letting its clock run out;
 * the quarter-end card then waits for a tap before the next period is set up. The dressing tests
 * call setCourtColor and compare the chosen colours and textures with the arena tables.
 */
#include "game/court/MatchFixture.h"

#include "engine/render/Material.h"
#include "game/data/GlobalArena.h"

#include <functional>

namespace fb::test {
namespace {

using CourtPeriodsTest = MatchFixture;

TEST_F(CourtPeriodsTest, TieAfterFourthQuarterStartsSixtySecondOvertimeThenASecondOne) {
    toPlaying();
    m.court->quarter_num = 4;
    // A tie is what leads to overtime; the two-point lead added further down ends the match
    // instead.
    m.teamUser->Score = m.teamComputer->Score = 50;
    endPeriod();
    EXPECT_EQ(UIGame::Screen::QUARTEREND, m.ui->currentWidget);
    EXPECT_FALSE(m.court->isInState(CourtStateOver::getInstance()));
    touch();
    EXPECT_EQ("OT1", m.court->lableQuarterNum.text);
    EXPECT_FLOAT_EQ(60, m.court->quarter_timeRemaining);
    EXPECT_EQ(5, m.court->quarter_num);

    // The tap leads to the set-up of the next period, so live play is entered by hand before
    // running out its clock.
    m.court->changeState(CourtStatePlaying::getInstance());
    endPeriod();
    touch();
    EXPECT_EQ("OT2", m.court->lableQuarterNum.text);
    EXPECT_FLOAT_EQ(60, m.court->quarter_timeRemaining);

    m.court->changeState(CourtStatePlaying::getInstance());
    m.teamUser->Score += 2;
    m.court->quarter_timeRemaining = 0.01f;
    frames(2);
    // The ball is put near the floor so that the period can be settled; two frames later a winner
    // must be known and no further overtime offered.
    m.ball->gameObject().setPosition({0, 0.1f, 0});
    frames(2);
    EXPECT_TRUE(m.court->isInState(CourtStateOver::getInstance()));
    EXPECT_TRUE(Court::isUserWin);
}

TEST_F(CourtPeriodsTest, NoTapBeforeOneAndAHalfSecondsOnTheQuarterEndScreen) {
    toPlaying();
    m.court->quarter_timeRemaining = 0.01f;
    frames(2);
    m.ball->gameObject().setPosition({0, 0.1f, 0});
    // Around 0.24 s after the buzzer, far short of 1.5 s, so the tap must be ignored. endPeriod
    // waits 90 frames, 1.8 s, for that reason.
    frames(10);
    touch();
    EXPECT_TRUE(m.court->isInState(CourtStateQuarterEnd::getInstance()));
}

TEST_F(CourtPeriodsTest, PossessionAlternatesFromTheTeamThatLostTheTip) {
    struct Case {
        bool userWonTip;
        int period;
        TeamType inbounds;
    };
    // The winner of the tip had the ball in period 1, so the loser inbounds in 2, the winner in 3,
    // and so on. Overtime does not start the count again: period 5 goes to the winner of the tip.
    const Case cases[] = {
        {true, 2, TeamType::COMPUTER}, {true, 3, TeamType::USER},      {true, 4, TeamType::COMPUTER},
        {true, 5, TeamType::USER},     {false, 2, TeamType::USER},     {false, 3, TeamType::COMPUTER},
        {false, 4, TeamType::USER},    {false, 5, TeamType::COMPUTER},
    };
    for (const Case& c : cases) {
        m.court->isUserGetJumpBall = c.userWonTip;
        EXPECT_EQ(c.inbounds, m.court->teamTypeToInboundAt(c.period)) << c.userWonTip << " q" << c.period;
    }
}

TEST_F(CourtPeriodsTest, SecondQuarterStartsWithComputerInboundFromItsOwnBaselineWhenUserWonTip) {
    // Takes the possession rule through a real change of period: buzzer, card, tap, inbound.
    m.court->isUserGetJumpBall = true;
    toPlaying();
    endPeriod();
    touch();
    EXPECT_TRUE(m.court->isInState(CourtStateBaseLine::getInstance()));
    EXPECT_EQ(TeamType::COMPUTER, m.court->teamType_WillOffense);
    EXPECT_TRUE(m.teamComputer->getIsOffense());
    // The computer attacks the +z basket in the first half: its own baseline is at -z.
    EXPECT_FLOAT_EQ(Global::posBaseLineRight.z, m.court->posBaseLine_z);
    EXPECT_EQ("2nd", m.court->lableQuarterNum.text);
    EXPECT_FLOAT_EQ(120, m.court->quarter_timeRemaining);
}

TEST_F(CourtPeriodsTest, TeamsChangeEndsOnlyAtHalfTime) {
    toPlaying();
    const OffenseDirection user0 = m.teamUser->offenseDirection;
    const OffenseDirection com0 = m.teamComputer->offenseDirection;
    for (int q = 1; q <= 3; ++q) {
        m.court->changeState(CourtStatePlaying::getInstance());
        endPeriod();
        // Compared with the directions at the start, so true after q2 means the ends were changed,
        // and still true after q3 means they were not changed back. It is read before the tap, so
        // the change has to happen while the card is up.
        const bool swapped = q >= 2;
        EXPECT_EQ(swapped, m.teamUser->offenseDirection != user0) << "after q" << q;
        EXPECT_EQ(swapped, m.teamComputer->offenseDirection != com0) << "after q" << q;
        touch();
    }
}

TEST_F(CourtPeriodsTest, BasketAfterTheBuzzerCountsButSendsNoTeamEvents) {
    for (float remaining : {5.0f, 0.0f}) {
        toPlaying();
        m.court->quarter_timeRemaining = remaining;
        // The defenders are given a state other than idle, so finding the point guard idle
        // afterwards proves that the basket event reached him. With 0 s left he must stay as he
        // was, though the points and the label change in both cases.
        for (Player* p : m.teamComputer->players()) {
            p->AI->do_defense_defense();
        }
        const int before = m.teamUser->Score;
        m.court->OnBallIn(true, 2);
        EXPECT_EQ(before + 2, m.teamUser->Score);
        const bool told = m.teamComputer->playerPG->AI->isInState(PlayerAIState_Idle::getInstance());
        EXPECT_EQ(remaining > 0, told) << remaining;
        EXPECT_EQ(std::to_string(m.teamUser->Score), m.court->labelTeamUserScore.text);
    }
}

// ---- Clocks --------------------------------------------------------------------------------------

using CourtClockTest = MatchFixture;

TEST_F(CourtClockTest, PeriodStartsWithShotClockFifteen) {
    EXPECT_EQ("0", m.court->labelTeamUserScore.text);
    EXPECT_EQ("0", m.court->labelTeamComputerScore.text);
    EXPECT_EQ("15", m.court->lableOffenseTime.text);
    EXPECT_TRUE(m.court->lableOffenseTime.active);
    EXPECT_EQ("1st", m.court->lableQuarterNum.text);
    EXPECT_EQ("2:00", m.court->labelQuarterTime.text);
}

TEST_F(CourtClockTest, ShotClockFollowsTheGameClockBelowItAndHidesUntilNextPeriod) {
    toPlaying();
    // 8.6 s is less than a full shot clock of 15, so a new possession cannot outlast the period.
    // The shot clock must equal the game clock, and its label is hidden because it would show the
    // same time twice.
    m.court->quarter_timeRemaining = 8.6f;
    m.teamUser->setIsOffense(true);
    frames(1);
    EXPECT_FLOAT_EQ(m.court->quarter_timeRemaining, m.teamUser->time_offense);
    EXPECT_FALSE(m.court->lableOffenseTime.active);
    frames(10);
    EXPECT_FALSE(m.court->lableOffenseTime.active);
    // Resetting the period clock is what brings the label back, with 15 on it.
    m.court->resetQuarterTime();
    EXPECT_TRUE(m.court->lableOffenseTime.active);
    EXPECT_EQ("15", m.court->lableOffenseTime.text);
}

TEST_F(CourtClockTest, ShotClockLabelTruncatesAboveThreeAndShowsOneDecimalBelow) {
    // 7.9 is cut to 7, not rounded to 8. Exactly 3 already belongs to the decimal side, while 3.01
    // still shows a bare 3; below that the value is rounded, so 2.46 reads 2.5.
    const std::pair<float, const char*> cases[] = {{15, "15"}, {7.9f, "7"},    {3.01f, "3"},
                                                   {3, "3.0"}, {2.46f, "2.5"}, {0.04f, "0.0"}};
    for (const auto& [t, text] : cases) {
        EXPECT_EQ(text, Court::offenseTimeText(t)) << t;
    }
}

TEST_F(CourtClockTest, UserShotClockViolationGivesComputerASidelineInboundAndOneFoul) {
    toPlaying();
    m.teamUser->setIsOffense(true);
    // Less than one frame of 0.02 s, so the violation must come within the single frame run next.
    m.teamUser->time_offense = 0.01f;
    frames(1);
    EXPECT_TRUE(m.court->isInState(CourtStateBaseLine::getInstance()));
    EXPECT_EQ(TeamType::COMPUTER, m.court->teamType_WillOffense);
    // Either sideline will do, hence the absolute value; the inbound is level with the middle of
    // the court.
    EXPECT_FLOAT_EQ(8.3f, std::abs(m.court->posBaseLine_x));
    EXPECT_FLOAT_EQ(0, m.court->posBaseLine_z);
    EXPECT_EQ(1, GameData::Achieve_Foul);
    ASSERT_FALSE(m.ui->events.empty());
    EXPECT_EQ("Shot Clock Violation", m.ui->events.back().text);
    // The message belongs to the team that broke the rule, although the ball goes to the other
    // one.
    EXPECT_TRUE(m.ui->events.back().isUsers);
    EXPECT_TRUE(m.teamComputer->getIsOffense());
    EXPECT_FALSE(m.teamUser->getIsOffense());
}

TEST_F(CourtClockTest, FoulOutsideLivePlayIsIgnored) {
    // The match is still in its opening, so the call must change neither the state nor the foul
    // count.
    m.court->do_foul(FoulType::BACKCOURT, TeamType::USER);
    EXPECT_TRUE(m.court->isInState(CourtStateOpening::getInstance()));
    EXPECT_EQ(0, GameData::Achieve_Foul);
}

TEST_F(CourtClockTest, ClockStopsWhileTheRestartAfterABasketIsPending) {
    toPlaying();
    m.court->quarter_timeRemaining = 30;
    m.ball->isInvokeingRestartGame = true;
    // 0.4 s, which would bring a running clock down to 29.6.
    frames(20);
    EXPECT_FLOAT_EQ(30, m.court->quarter_timeRemaining);
}

// ---- Scoring -----------------------------------------------------------------------------------

using CourtScoringTest = MatchFixture;

TEST_F(CourtScoringTest, EventTextIsPtForOnePointAndPtsOtherwise) {
    toPlaying();
    const std::pair<int, const char*> cases[] = {{1, "1 PT"}, {2, "2 PTS"}, {3, "3 PTS"}};
    for (const auto& [score, text] : cases) {
        m.court->OnBallIn(false, score);
        ASSERT_FALSE(m.ui->events.empty());
        EXPECT_EQ(text, m.ui->events.back().text);
        EXPECT_FALSE(m.ui->events.back().isUsers);
        EXPECT_EQ("+" + std::to_string(score), m.court->labelShootPerecnt.text);
    }
    // 1 + 2 + 3: the baskets add up on the computer's side, as the first argument of OnBallIn is
    // false.
    EXPECT_EQ(6, m.teamComputer->Score);
}

TEST_F(CourtScoringTest, BlockFoulGivesThreeFreeThrowsFromBeyondTheArcAndTwoInside) {
    const struct {
        glm::vec3 pos;
        int count;
    } cases[] = {
        {{0, 0, -12.325f + 7.26f}, 3}, {{0, 0, -12.325f + 7.25f}, 2}, {{0, 0, -8}, 2}, {{7, 0, -5}, 3}};
    for (const auto& c : cases) {
        EXPECT_EQ(c.count, Court::freeThrowCountFor(c.pos, false)) << c.pos.x << "," << c.pos.z;
    }
}

TEST_F(CourtScoringTest, FouledShotThatGoesInCountsAndLeavesOneFreeThrow) {
    toPlaying();
    Player* shooter = m.teamUser->playerSF;
    shooter->setPositon({0, 0, -8});
    m.ball->OnShoot(shooter, false, false, false);
    m.court->count_FreeThrow = 2;
    m.court->do_foul(FoulType::BLOCK, TeamType::COMPUTER);
    ASSERT_TRUE(m.court->isInState(CourtStateFreeThrow::getInstance()));
    // The shot was in the air when the foul was called. From z = -8 it is worth 2 points, takes
    // one of the two throws away and must schedule no restart, since a free throw is still to
    // come.
    m.ball->OnBallIn();
    EXPECT_EQ(2, m.teamUser->Score);
    EXPECT_EQ(1, m.court->count_FreeThrow);
    EXPECT_FALSE(m.ball->isInvokeingRestartGame);
}

TEST_F(CourtScoringTest, PercentagesTruncateAndShowZeroWithoutAttempts) {
    // A reference to the live counters, so the values written here are the ones ui_getPauseData
    // reads.
    auto& a = m.court->count_PauseData_User;
    a[static_cast<int>(PauseDataType::FIELDGOALS)] = 2;
    a[static_cast<int>(PauseDataType::SHOOTATTEMPTS)] = 3;
    a[static_cast<int>(PauseDataType::REBOUNDS)] = 4;
    // 2 of 3 is 66.7, cut to 66. The computer has no attempts, which must give 0% and not a
    // division by zero.
    EXPECT_EQ("66%", m.court->ui_getPauseData(PauseDataType::FIELDGOALS, true));
    EXPECT_EQ("0%", m.court->ui_getPauseData(PauseDataType::FIELDGOALS, false));
    EXPECT_EQ("0%", m.court->ui_getPauseData(PauseDataType::PASSES, true));
    EXPECT_EQ("4", m.court->ui_getPauseData(PauseDataType::REBOUNDS, true));
    a[static_cast<int>(PauseDataType::PASSES)] = 1;
    // Passes are measured against a total kept outside the array: 1 of 3 gives 33%.
    m.court->count_pauseData_PassTotal_User = 3;
    EXPECT_EQ("33%", m.court->ui_getPauseData(PauseDataType::PASSES, true));
}

TEST_F(CourtScoringTest, OpeningTapSkipsToJumpBallWithEveryonePlaced) {
    ASSERT_TRUE(m.court->isInState(CourtStateOpening::getInstance()));
    touch();
    EXPECT_TRUE(m.court->isInState(CourtStateJumpBall::getInstance()));
    // Height is flattened to 0 before comparing, so just the spot on the floor counts.
    EXPECT_EQ(glm::vec3(4, 0, -3), MathHelper::setY(m.teamUser->playerSG->getPosition(), 0));
}

// What a person does to go on: every way counts, from anywhere on the screen, once per tap.
TEST_F(CourtScoringTest, ClicksFingersAndSpaceOrEnterAreTapsOtherKeysAndButtonsAreNot) {
    engine::Input& in = engine::Input::main();
    struct Case {
        const char* what;
        std::function<void(bool down)> press;
        bool taps;
    };
    // Builds a real SDL mouse event. The place is given in the program's own screen units and
    // converted to window pixels, as a window would report it.
    auto mouse = [&in](Uint8 button, glm::vec2 at) {
        return [&in, button, at](bool down) {
            SDL_Event e{};
            e.type = down ? SDL_MOUSEBUTTONDOWN : SDL_MOUSEBUTTONUP;
            e.button.button = button;
            const glm::vec2 px = in.frame().toPixels(at);
            e.button.x = static_cast<int>(px.x);
            e.button.y = static_cast<int>(px.y);
            in.handleEvent(e);
        };
    };
    auto key = [&in](SDL_Keycode k) { return [&in, k](bool down) { in.injectKey(k, down); }; };
    const Case cases[] = {
        {"left click in a corner", mouse(SDL_BUTTON_LEFT, {-390, 230}), true},
        {"finger",
         [&in](bool down) {
             in.injectTouch(5, {200, -100}, down ? engine::PointerPhase::Down : engine::PointerPhase::Up);
         },
         true},
        {"space", key(SDLK_SPACE), true},
        {"enter", key(SDLK_RETURN), true},
        {"keypad enter", key(SDLK_KP_ENTER), true},
        {"right click", mouse(SDL_BUTTON_RIGHT, {0, 0}), false},
        {"the S key", key(SDLK_s), false},
    };
    for (const Case& c : cases) {
        // A fresh match per case, because one accepted tap leaves the opening for good. Loading
        // scene 4 runs the builder registered in the fixture again, which also refills m.
        engine::Engine::reset();
        engine::SceneManager::loadScene(4);
        engine::Engine::tick(0);
        engine::Engine::tick(0.02f);
        ASSERT_TRUE(m.court->isInState(CourtStateOpening::getInstance())) << c.what;
        c.press(true);
        frames(1);
        EXPECT_EQ(c.taps, m.court->isInState(CourtStateJumpBall::getInstance())) << c.what;
        // Released before the next case, so that no button, finger or key is still held when the
        // scene is rebuilt.
        c.press(false);
        in.beginFrame();
    }
}

TEST_F(CourtPeriodsTest, AFingerHeldDownContinuesOnceAndATapTooEarlyIsNotKept) {
    engine::Input& in = engine::Input::main();
    toPlaying();
    endPeriod(); // 1.8 s on the card
    // Goes back to live play without tapping, so the next buzzer brings up a card that no tap has
    // touched.
    m.court->changeState(CourtStatePlaying::getInstance());
    m.court->quarter_timeRemaining = 0.01f;
    frames(2);
    m.ball->gameObject().setPosition({0, 0.1f, 0});
    frames(10);
    // Down before 1.5 s and held on: the card stays.
    in.injectTouch(9, {0, 0}, engine::PointerPhase::Down);
    // 80 frames are 1.6 s, which takes the card to about 1.84 s. A new tap would count by now, but
    // a finger that went down too early must not, and neither must lifting it; only the fresh
    // touch below continues.
    frames(80);
    EXPECT_TRUE(m.court->isInState(CourtStateQuarterEnd::getInstance()));
    in.injectTouch(9, {0, 0}, engine::PointerPhase::Up);
    frames(1);
    EXPECT_TRUE(m.court->isInState(CourtStateQuarterEnd::getInstance()));
    touch();
    EXPECT_FALSE(m.court->isInState(CourtStateQuarterEnd::getInstance()));
}

// ---- Dressing ----------------------------------------------------------------------------------

using CourtDressingTest = MatchFixture;

TEST_F(CourtDressingTest, SeasonRowTenTakesItsColoursAndTheGreenScheme) {
    // The mode goes first, as setCourtColor reads it: the same row gives other colours in the
    // world cup.
    UIChooseMode::gameMode = GameMode::SHORTSEASON;
    m.court->setCourtColor(10);
    EXPECT_EQ(GlobalArena::GroundColor[10], *m.court->look.ground);
    EXPECT_EQ(GlobalArena::LineColor[10], *m.court->look.line);
    EXPECT_EQ(GlobalArena::ThreeSecondColor_In[10], *m.court->look.threeSecondsIn);
    EXPECT_EQ(GlobalArena::ThreeSecondColor_Out[10], *m.court->look.threeSecondsOut);
    std::array<int, 4> tex{};
    ASSERT_TRUE(Court::getSchemeTextures(10, tex));
    EXPECT_EQ((std::array<int, 4>{3, 3, 2, 1}), tex);
}

TEST_F(CourtDressingTest, WorldCupIsGreenForEveryRowButKeepsTheRowsScheme) {
    UIChooseMode::gameMode = GameMode::WORLDCUP;
    for (int row : {0, 13, 29, 31, 35}) {
        m.court->setCourtColor(row);
        EXPECT_EQ(GlobalArena::Green_GroundColor, *m.court->look.ground) << row;
        EXPECT_EQ(GlobalArena::Green_LineColor, *m.court->look.line) << row;
    }
    std::array<int, 4> tex{};
    // The colours ignore the row in this mode but the textures do not, so row 13 keeps its own
    // four numbers. The loop after it makes sure that no row from 0 to 38 lacks a scheme.
    ASSERT_TRUE(Court::getSchemeTextures(13, tex));
    EXPECT_EQ((std::array<int, 4>{1, 2, 2, 3}), tex);
    for (int row = 0; row <= 38; ++row) {
        EXPECT_TRUE(Court::getSchemeTextures(row, tex)) << row;
    }
}

TEST_F(CourtDressingTest, RowsThirtyAndThirtyOneDrawEachColourOnItsOwn) {
    UIChooseMode::gameMode = GameMode::QUICKPLAY;
    // Collects every row of the table holding this colour, because two rows may share one and a
    // single index could then mislead.
    auto indicesOf = [](const auto& table, const glm::vec4& c) {
        std::set<int> s;
        for (int i = 0; i < 30; ++i) {
            if (table[i] == c) {
                s.insert(i);
            }
        }
        return s;
    };
    for (int row : {30, 31}) {
        int apart = 0;
        for (int k = 0; k < 60; ++k) {
            m.court->setCourtColor(row);
            const auto g = indicesOf(GlobalArena::GroundColor, *m.court->look.ground);
            const auto l = indicesOf(GlobalArena::LineColor, *m.court->look.line);
            ASSERT_FALSE(g.empty());
            ASSERT_FALSE(l.empty());
            // A row found in both sets could have supplied ground and line together. The draw
            // counts as apart when no such row exists.
            bool common = false;
            for (int i : g) {
                common = common || l.count(i) > 0;
            }
            apart += common ? 0 : 1;
        }
        // Drawn together they would always share a row.
        EXPECT_GT(apart, 10) << row;
    }
}

TEST_F(CourtDressingTest, LowDevicesKeepTheBenchAndShowNoFlashes) {
    MyScreen::phoneType = PhoneType::LOW;
    // A marker value: still finding -1 afterwards shows that setCourtColor left the bench alone.
    m.court->look.bench = -1;
    m.court->setCourtColor(10);
    EXPECT_EQ(-1, m.court->look.bench);
    EXPECT_FALSE(m.court->isRoutineRunning("getFlashLight"));
    // A global that the fixture's set-up does not touch, so it is put back here for the tests that
    // follow.
    MyScreen::phoneType = PhoneType::MIDDLE;
}

TEST_F(CourtDressingTest, AdvertBoardRollsOneTenthInAHundredFrames) {
    const float y0 = m.court->look.adOffset;
    // 870 frames, 17.4 s in all. At a tenth in a hundred frames, rolling without a break would
    // move the board by 0.87; a change of just 0.1 shows that it rests for most of that time and
    // rolls once.
    frames(15 * 50 + 120);
    const float y1 = m.court->look.adOffset;
    EXPECT_NEAR(0.1f, y1 - y0, 0.0015f);
}

} // namespace
} // namespace fb::test
