/*
 * Follows the ball through shots, passes, blocks, dunks and free throws, and checks the score, the
 * clock and the inbound that come out of them. Most tests put the match into live play, place the
 * ball or a player by hand, start an action, then run frames or call a state's fixedUpdate
 * directly. A shot carries two flags: isWillScore, decided in the shoot state's update, and
 * isMeetScoreCondition, set by passing the hoop volumes in order. Tests overwrite them after the
 * decision to force a result. The last two tests build the scene with physics, where contact with
 * the board and rim matters.
 */
#include "game/court/MatchFixture.h"

namespace fb::test {
namespace {

using BallTest = MatchFixture;

// A shot by `shooter` already released from his hand at `from`.
void release(Ball& ball, Player* shooter, const glm::vec3& from, bool dunk = false, bool layUp = false) {
    // Idle first, so nothing of an earlier shot remains. The ball is taken out of the hand on both
    // sides of OnShoot: before, so that the position set here is not relative to a hand, and
    // after, so that the flight starts free.
    ball.do_idle();
    ball.getBallOutHand();
    ball.gameObject().setPosition(from);
    ball.OnShoot(shooter, dunk, layUp, false);
    ball.getBallOutHand();
}

TEST_F(BallTest, WorkedJumpShotFlightPassesThroughTheAimPoint) {
    m.ball->gameObject().setPosition({0, 2.2f, 12.325f - 6});
    const glm::vec3 target{0, 2.95f, 12.325f};
    float timeTotal = 0;
    ASSERT_TRUE(m.ball->launchTo(target, timeTotal));
    const glm::vec3 v = m.ball->GetVelocity();
    // The aim point is 6 m ahead and 0.75 m up. With v.y / v.z = 1.25 and a speed of 8.18, v.z is
    // about 5.11, so the flight takes 6 / 5.11 = 1.17 s. Without gravity the ball would rise 7.5 m
    // by then; gravity takes back 6.75 m, leaving 0.75.
    EXPECT_NEAR(8.18f, glm::length(v), 0.01f);
    EXPECT_NEAR(1.25f, v.y / v.z, 1e-4f);
    EXPECT_NEAR(1.17f, timeTotal, 0.01f);
    // The distance is sampled once per step, and the aim point usually falls between two samples,
    // hence a tolerance of 0.15 rather than zero.
    float closest = 1e9f;
    for (int i = 0; i < 80; ++i) {
        m.ball->useGravity();
        m.ball->integrate(engine::Time::fixedDeltaTime());
        closest = std::min(closest, glm::distance(m.ball->gameObject().position(), target));
    }
    EXPECT_LT(closest, 0.15f);
}

TEST_F(BallTest, FlightThatCannotBeComputedAppliesNoVelocityAndLastsOneSecond) {
    m.ball->getBallOutHand(); // out of the referee's posed hand, so the point straight above is exact
    m.ball->gameObject().setPosition({0, 2, 5});
    m.ball->setVelocity({1, 1, 1});
    float timeTotal = 0;
    // The target is straight above, so there is no horizontal distance to derive a flight from.
    // The velocity set before must be wiped, and the time must still come back as a usable 1
    // instead of the 0 passed in.
    EXPECT_FALSE(m.ball->launchTo({0, 3, 5}, timeTotal));
    EXPECT_EQ(glm::vec3(0), m.ball->GetVelocity());
    EXPECT_FLOAT_EQ(1, timeTotal);
}

TEST_F(BallTest, ShotDecidedAsMissNeverScoresThroughTheThreeVolumes) {
    toPlaying();
    release(*m.ball, m.teamUser->playerSF, {0, 2.2f, -6});
    // The shoot state decides the shot during this frame, so isWillScore can be overwritten only
    // after it; set earlier, the value would be replaced.
    frames(1);
    ASSERT_TRUE(m.ball->isShooting);
    m.ball->isWillScore = false;
    for (const char* v : {"Right_Up", "Right_Middle", "Right_Down"}) {
        m.ball->OnTriggerEnter(v);
    }
    EXPECT_TRUE(m.ball->isMeetScoreCondition);
    frames(100);
    EXPECT_EQ(0, m.teamUser->Score);
    EXPECT_TRUE(m.ball->isInState(BallState_Rebound::getInstance()) || m.ball->isOutSide);
}

// Three wrong paths: no middle, no top, and the right volumes from below. The last loop runs the
// full downward order to show that the same calls do count when nothing is missing.
TEST_F(BallTest, HoopVolumesCountOnlyTopToBottom) {
    const std::vector<std::vector<const char*>> orders[] = {{{"Left_Up", "Left_Down"}},
                                                            {{"Left_Middle", "Left_Down"}},
                                                            {{"Left_Down", "Left_Middle", "Left_Up"}}};
    for (const auto& order : orders) {
        // Going idle and shooting again starts the count of volumes afresh, so a path cannot be
        // completed by leftovers of the previous one.
        m.ball->do_idle();
        m.ball->OnShoot(m.teamUser->playerPG, false, false, false);
        for (const char* v : order[0]) {
            m.ball->OnTriggerEnter(v);
        }
        EXPECT_FALSE(m.ball->isMeetScoreCondition) << order[0].size();
    }
    m.ball->do_idle();
    m.ball->OnShoot(m.teamUser->playerPG, false, false, false);
    for (const char* v : {"Left_Up", "Left_Middle", "Left_Down"}) {
        m.ball->OnTriggerEnter(v);
    }
    EXPECT_TRUE(m.ball->isMeetScoreCondition);
}

TEST_F(BallTest, LayUpsDecidedToScoreBankAboutThreeInTen) {
    engine::Random::seed(77);
    int made = 0, banked = 0;
    Player* shooter = m.teamUser->playerSF;
    shooter->setPositon({0.5f, 0, -10.5f});
    for (int i = 0; i < 3000 && made < 1500; ++i) {
        release(*m.ball, shooter, {0.5f, 2, -10.5f}, false, true);
        BallState_Shoot::getInstance()->fixedUpdate(*m.ball);
        if (!m.ball->isWillScore) {
            continue;
        }
        ++made;
        // A bank shot is recognised by its aim: posTarget has the depth of the backboard point.
        banked += BallState_Shoot::getInstance()->posTarget.z == Global::posBallIn_Right_Backboard.z ? 1 : 0;
    }
    ASSERT_GT(made, 300);
    const float share = static_cast<float>(banked) / static_cast<float>(made);
    EXPECT_GT(share, 0.25f);
    EXPECT_LT(share, 0.35f);
}

TEST_F(BallTest, FailedPassPastTheSidelineIsOutWithInboundAtEightPointThree) {
    for (float side : {1.0f, -1.0f}) {
        toPlaying();
        Player* receiver = m.teamComputer->playerSG;
        m.ball->getBallOutHand();
        // Starts 6 m to the side and heads outward, so both sidelines are crossed, once per sign.
        // The intended receiver plays for the computer, which is why the inbound goes to the user.
        m.ball->gameObject().setPosition({6 * side, 1, 2});
        m.ball->pass_player_catch_ball = receiver;
        m.ball->isOutSide = false;
        m.ball->changeState(BallState_Pass::getInstance());
        m.ball->getBallOutHand();
        // Set after changeState so that they replace whatever entering the pass state put there.
        m.ball->isPassSuccess = false;
        m.ball->isRerferPass = false;
        m.ball->pass_wrong_direction_x = side;
        m.ball->pass_wrong_direction_y = 0;
        m.ball->pass_wrong_direction_z = 0;
        frames(20);
        ASSERT_TRUE(m.ball->isOutSide) << side;
        EXPECT_FLOAT_EQ(8.3f * side, m.ball->pos_Out_x);
        EXPECT_FLOAT_EQ(0, m.ball->pos_Out_y);
        EXPECT_TRUE(m.court->isInState(CourtStateBaseLine::getInstance()));
        EXPECT_EQ(TeamType::USER, m.court->teamType_WillOffense);
        EXPECT_FLOAT_EQ(8.3f * side, m.court->posBaseLine_x);
        EXPECT_EQ("Out Of Bound", m.ui->events.back().text);
    }
}

// The call is cleared when the inbound ends, or the next ball out of bounds flies on for ever.
TEST_F(BallTest, InboundPassEndClearsTheOutOfBoundsCall) {
    toPlaying();
    m.ball->isOutSide = true;
    // Entering the inbound must leave the call standing; it is moving on to the dribble that
    // clears it.
    m.ball->changeState(BallState_BaseLine::getInstance());
    EXPECT_TRUE(m.ball->isOutSide);
    m.ball->changeState(BallState_Dribble_Stay::getInstance());
    EXPECT_FALSE(m.ball->isOutSide);
}

TEST_F(BallTest, DunkScoresTwoAtReleaseAndDropsAtThreeMetresASecond) {
    toPlaying();
    Player* dunker = m.teamUser->playerC;
    dunker->setPositon({0, 0, -11.5f});
    release(*m.ball, dunker, {0, 3.2f, -12}, true);
    // One direct update, with no frame run and no hoop volume touched, must already give the
    // points, both statistics, the drop and the idle state.
    BallState_Shoot::getInstance()->fixedUpdate(*m.ball);
    EXPECT_EQ(2, m.teamUser->Score);
    EXPECT_EQ(glm::vec3(0, -3, 0), m.ball->GetVelocity());
    EXPECT_EQ(1, m.court->count_PauseData_User[static_cast<int>(PauseDataType::SLAMDUNKS)]);
    EXPECT_EQ(1, m.court->count_PauseData_User[static_cast<int>(PauseDataType::FIELDGOALS)]);
    EXPECT_TRUE(m.ball->isInState(BallState_Idle::getInstance()));
}

TEST_F(BallTest, MadeBasketRestartsWithOtherTeamInboundTwoSecondsLater) {
    toPlaying();
    m.court->quarter_timeRemaining = 30;
    m.ball->OnShoot(m.teamUser->playerPG, false, false, false);
    m.ball->OnBallIn();
    EXPECT_TRUE(m.ball->isInvokeingRestartGame);
    // 95 frames of 0.02 s are 1.9 s, just short of the restart; the next 10 bring it to 2.1 s. The
    // clock must still read 30, as it stands while the restart is pending.
    frames(95);
    EXPECT_FALSE(m.court->isInState(CourtStateBaseLine::getInstance()));
    frames(10);
    EXPECT_TRUE(m.court->isInState(CourtStateBaseLine::getInstance()));
    EXPECT_EQ(TeamType::COMPUTER, m.court->teamType_WillOffense);
    EXPECT_FLOAT_EQ(Global::posBaseLineRight.z, m.court->posBaseLine_z);
    EXPECT_FLOAT_EQ(30, m.court->quarter_timeRemaining);
}

TEST_F(BallTest, BasketLandingAfterTheBuzzerBringsNoInbound) {
    toPlaying();
    m.court->quarter_timeRemaining = 0.3f;
    m.teamUser->playerSF->setPositon({0, 0, -6});
    release(*m.ball, m.teamUser->playerSF, {0, 2.2f, -6});
    // 30 frames are 0.6 s, twice what is left on the clock, so the buzzer goes while the ball is
    // in the air.
    frames(30);
    ASSERT_TRUE(m.court->isInState(CourtStateQuarterEnd::getInstance()));
    ASSERT_TRUE(m.ball->isShooting);
    m.ball->isWillScore = true;
    m.ball->isMeetScoreCondition = true;
    frames(1);
    EXPECT_EQ(2, m.teamUser->Score);
    // 3 s, well beyond the two-second delay after a normal basket, so a restart that was wrongly
    // scheduled would show.
    frames(150);
    EXPECT_FALSE(m.ball->isInvokeingRestartGame);
    EXPECT_FALSE(m.court->isInState(CourtStateBaseLine::getInstance()));
}

TEST_F(BallTest, LastFreeThrowRestartsPlayButAnEarlierOneOnlyScores) {
    toPlaying();
    // With 1 throw remaining the basket just scores; with 0 it also schedules the restart. The
    // order matters, because the last throw leaves isInvokeingRestartGame set.
    for (int remaining : {1, 0}) {
        m.court->count_FreeThrow = remaining;
        m.ball->OnShoot(m.teamUser->playerSF, false, false, true);
        m.ball->OnBallIn();
        EXPECT_EQ(remaining == 0, m.ball->isInvokeingRestartGame) << remaining;
        EXPECT_EQ("1 PT", m.ui->events.back().text);
    }
    EXPECT_EQ(2, m.teamUser->Score);
}

class BallOnCourtTest : public MatchFixture {
protected:
    // Set in the constructor because SetUp builds the scene and reads the flag there.
    BallOnCourtTest() { withPhysics = true; }
};

// A shot from under the basket rises behind the board; blocked there, the ball goes through the
// board to the blocker's hand in front of it rather than being held against its back.
TEST_F(BallOnCourtTest, BlockedBallBehindTheBoardReachesTheHandInFront) {
    toPlaying();
    Player* blocker = m.teamComputer->playerC;
    place(*blocker, {-0.8f, 0, -12.3f});
    m.ball->do_idle();
    m.ball->getBallOutHand();
    // The ball and the block point below differ in z alone, by 0.48 m, so the straight way to the
    // hand leads through the board.
    m.ball->gameObject().setPosition({-0.84f, 3.14f, -13.15f});
    m.ball->player_make_ball_outside = blocker;
    m.ball->block_block_point_x = -0.84f;
    m.ball->block_block_point_y = 3.14f;
    m.ball->block_block_point_z = -12.67f;
    m.ball->block_blocked_back_x = 0;
    m.ball->block_blocked_back_y = 0;
    m.ball->block_blocked_back_z = -1;
    m.ball->block_leftframe = 10;
    m.ball->do_block();
    ASSERT_TRUE(m.ball->isInState(BallState_Block::getInstance()));
    // At most 0.4 s; a ball held against the board would still be in the block state when the loop
    // gives up.
    for (int i = 0; i < 20 && m.ball->isInState(BallState_Block::getInstance()); ++i) {
        engine::Engine::tick(0.02f);
    }
    EXPECT_TRUE(m.ball->isInState(BallState_Rebound::getInstance()) || m.ball->isOutSide);
}

// Lay-ups judged to score go in, off the rim's front as off the board: the release point 1.5 m in
// front of the rim, below it, and the board standing close enough behind the rim.
TEST_F(BallOnCourtTest, LayUpsJudgedToScoreGoInOffTheRimAndOffTheBoard) {
    toPlaying();
    Player* shooter = m.teamUser->playerSF;
    int tried[2] = {0, 0}, scored[2] = {0, 0};
    // Which way a lay-up goes is random, so seeds are tried until both kinds have 12 attempts; the
    // limit keeps a lost kind from looping for ever.
    for (std::uint64_t seed = 1; seed < 400 && (tried[0] < 12 || tried[1] < 12); ++seed) {
        engine::Random::seed(seed);
        const float x = engine::Random::range(-0.3f, 0.3f);
        place(*shooter, {x, 0, -10.9f});
        const int before = m.teamUser->Score;
        release(*m.ball, shooter, {x, 2.6f, -10.825f}, false, true);
        engine::Engine::tick(0.02f);
        // Attempts judged to miss are passed over, as the promise tested here concerns the others.
        if (!m.ball->isShooting || !m.ball->isWillScore) {
            continue;
        }
        const int bank =
            BallState_Shoot::getInstance()->posTarget.z == Global::posBallIn_Right_Backboard.z ? 1 : 0;
        ++tried[bank];
        for (int i = 0; i < 150 && m.ball->isShooting; ++i) {
            engine::Engine::tick(0.02f);
        }
        scored[bank] += m.teamUser->Score > before ? 1 : 0;
        // A made basket has scheduled a restart, which would otherwise interrupt one of the next
        // attempts.
        m.ball->cancelInvoke("reStartGame");
        toPlaying();
    }
    ASSERT_GE(tried[0], 12);
    ASSERT_GE(tried[1], 12);
    // At least 80 percent in whole numbers: of 12 tries 10 are enough (100 against 96), 9 are not
    // (90 against 96).
    EXPECT_GE(scored[0] * 10, tried[0] * 8) << scored[0] << " of " << tried[0] << " off the rim";
    EXPECT_GE(scored[1] * 10, tried[1] * 8) << scored[1] << " of " << tried[1] << " off the board";
}

} // namespace
} // namespace fb::test
