/*
 * Puts the referee into a state by hand and steps him with fixedUpdate, then checks where he
 * stands, what he does with the ball and which timer he has started. The match around him is
 * mostly not stepped, so a test moves the ball itself where its position matters. The fixture
 * starts in the opening, and toPlaying leaves it.
 */
#include "game/camera/CameraController.h"
#include "game/court/MatchFixture.h"
#include "game/referee/Referee.h"
#include "game/referee/RefereeStates.h"

namespace fb::test {
namespace {

using RefereeTest = MatchFixture;

TEST_F(RefereeTest, OpeningHoldsTheBallFrozenAtCentreCourt) {
    EXPECT_TRUE(m.referee->isInState(RefereeStateOpening::getInstance()));
    EXPECT_TRUE(m.ball->isInState(BallState_Dribble_Stay::getInstance()));
    EXPECT_EQ(m.referee->trans_ball, m.ball->gameObject().parent());
}

TEST_F(RefereeTest, StaysIdleWithinHalfAMetreOfHisFollowingPointAndRunsBeyond) {
    toPlaying();
    m.referee->changeState(RefereeStatePlaying::getInstance());
    auto* camObj = m.camera->transCamera;
    const float camZ = camObj->localPosition().z;
    // His point lies one metre beyond the camera, away from the centre line: a camera at z 3 gives
    // 4, one at -3 gives -4.
    const float follow = camZ >= 0 ? camZ + 1 : camZ - 1;
    for (const auto& [offset, moves] : {std::pair{0.4f, false}, std::pair{0.6f, true}}) {
        m.referee->setPositon({8.2f, 0, follow + offset});
        m.referee->fixedUpdate(0.02f);
        const bool moved = std::abs(m.referee->getPosition().z - (follow + offset)) > 1e-4f;
        EXPECT_EQ(moves, moved) << offset;
    }
}

TEST_F(RefereeTest, ComesBackToTheSidelineFirst) {
    m.referee->changeState(RefereeStatePlaying::getInstance());
    m.referee->setPositon({7, 0, 5});
    m.referee->fixedUpdate(0.02f);
    // One step of 0.02 s moves him 0.08, which is 4 m/s. z must not change yet, because he regains
    // the sideline before he follows play.
    EXPECT_NEAR(7.08f, m.referee->getPosition().x, 1e-4f);
    EXPECT_FLOAT_EQ(5, m.referee->getPosition().z);
}

TEST_F(RefereeTest, FetchesAReboundedFreeThrowAndHandsItToTheSameShooter) {
    toPlaying();
    Player* shooter = m.teamComputer->playerSF;
    m.ball->OnShoot(shooter, false, false, true);
    m.court->count_FreeThrow = 1;
    m.court->foulType = FoulType::BLOCK;
    m.referee->changeState(RefereeStateFreeThrow::getInstance());
    m.ball->getBallOutHand();
    m.ball->gameObject().setPosition({1, 0, 11});
    m.ball->do_rebound();
    // At most 400 steps, or 8 s. The ball is not stepped here, so once he carries it the test
    // keeps it at his hand.
    for (int i = 0; i < 400 && !m.ball->isInState(BallState_Pass::getInstance()); ++i) {
        m.referee->fixedUpdate(0.02f);
        if (m.ball->isInState(BallState_Dribble_Run::getInstance())) {
            m.ball->gameObject().setPosition(m.referee->trans_ball->position());
        }
    }
    ASSERT_TRUE(m.ball->isInState(BallState_Pass::getInstance()));
    EXPECT_EQ(shooter, m.ball->pass_player_catch_ball);
    EXPECT_TRUE(m.ball->isRerferPass);
    EXPECT_NEAR(Global::pos_FreeThrow_Left_Referee.z, m.referee->getPosition().z, 1e-3f);
}

TEST_F(RefereeTest, ComputerShooterWaitsTwoOrThreeSecondsUserShooterWaitsForTheButton) {
    toPlaying();
    for (Player* shooter : {m.teamComputer->playerPG, m.teamUser->playerPG}) {
        m.ball->OnShoot(shooter, false, false, true);
        m.ball->do_dribble_stay();
        m.court->count_FreeThrow = 2;
        // Leaving for the playing state first makes the second shooter's free throw a fresh entry,
        // since the referee is still in that state from the first.
        m.referee->changeState(RefereeStatePlaying::getInstance());
        m.referee->changeState(RefereeStateFreeThrow::getInstance());
        m.referee->fixedUpdate(0.02f);
        EXPECT_EQ(!shooter->isUser(), m.referee->isInvoking("freethrow"));
        m.referee->cancelInvoke("freethrow");
    }
}

} // namespace
} // namespace fb::test
