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
        m.referee->changeState(RefereeStatePlaying::getInstance());
        m.referee->changeState(RefereeStateFreeThrow::getInstance());
        m.referee->fixedUpdate(0.02f);
        EXPECT_EQ(!shooter->isUser(), m.referee->isInvoking("freethrow"));
        m.referee->cancelInvoke("freethrow");
    }
}

// ---- Camera ------------------------------------------------------------------------------------

using CameraTest = MatchFixture;

TEST_F(CameraTest, TargetYawAndZoomByTheBallsEnd) {
    const struct {
        float z, yaw, fov;
    } cases[] = {{0, 90, 35},     {3, 90, 35},   {6, 75, 30},   {10, 60, 30},
                 {13.5f, 60, 30}, {-6, 105, 30}, {-12, 120, 30}};
    for (const auto& c : cases) {
        float yaw = 0, fov = 0;
        CameraController::getTargetYawAndFov(c.z, yaw, fov);
        EXPECT_FLOAT_EQ(c.yaw, yaw) << c.z;
        EXPECT_FLOAT_EQ(c.fov, fov) << c.z;
    }
}

TEST_F(CameraTest, CornerViewOnlyTurns) {
    toPlaying();
    m.ball->getBallOutHand();
    m.ball->do_rebound();
    m.ball->gameObject().setPosition({-7.5f, 1, 13.5f});
    const glm::vec3 pos = m.camera->getCameraPos();
    const float yaw0 = m.camera->transCamera->localEulerAngles().y;
    m.camera->fixedUpdate(0.02f);
    EXPECT_EQ(pos, m.camera->getCameraPos());
    const float yaw1 = m.camera->transCamera->localEulerAngles().y;
    EXPECT_LT(yaw1, yaw0);
    EXPECT_GT(yaw1, 55);
}

TEST_F(CameraTest, StaysPutWhileTheBallIsHeldStanding) {
    toPlaying();
    m.ball->do_dribble_stay();
    m.ball->gameObject().setParent(nullptr);
    m.ball->gameObject().setPosition({0, 1, 2.5f});
    const glm::vec3 pos = m.camera->getCameraPos();
    const glm::vec3 e = m.camera->transCamera->localEulerAngles();
    for (int i = 0; i < 10; ++i) {
        m.camera->fixedUpdate(0.02f);
    }
    EXPECT_EQ(pos, m.camera->getCameraPos());
    EXPECT_EQ(e, m.camera->transCamera->localEulerAngles());
}

TEST_F(CameraTest, SlidesTowardTheBallAndStopsAtTheEndSpot) {
    toPlaying();
    m.ball->getBallOutHand();
    m.ball->do_rebound();
    m.camera->transCamera->setLocalPosition({-14.5f, 6, 0});
    m.ball->gameObject().setPosition({0, 1, 10});
    m.camera->fixedUpdate(0.02f);
    EXPECT_NEAR(10 * 0.02f * 6, m.camera->getCameraPos().z, 1e-4f);
    for (int i = 0; i < 200; ++i) {
        m.camera->fixedUpdate(0.02f);
    }
    EXPECT_EQ(Global::cameraPos_Left, m.camera->getCameraPos());
    EXPECT_NEAR(30, m.camera->getFieldOfView(), 0.5f);
}

TEST_F(CameraTest, PassMakesTheSlideFasterEveryStep) {
    toPlaying();
    m.ball->pass_player_catch_ball = m.teamUser->playerSG;
    m.ball->changeState(BallState_Pass::getInstance());
    m.ball->gameObject().setParent(nullptr);
    m.ball->gameObject().setPosition({0, 1, -2.9f});
    m.camera->transCamera->setLocalPosition({-14.5f, 6, 2.9f});
    m.camera->speed = 0;
    m.camera->fixedUpdate(0.02f);
    const float s1 = m.camera->speed;
    m.camera->fixedUpdate(0.02f);
    EXPECT_FLOAT_EQ(Global::MoveSpeed_Camera + 0.15f, s1);
    EXPECT_FLOAT_EQ(s1 + 0.15f, m.camera->speed);
    EXPECT_FLOAT_EQ(0.5f, CameraController::timeMoveCamera);
    m.ball->do_idle();
    EXPECT_FLOAT_EQ(0.8f, CameraController::timeMoveCamera);
}

} // namespace
} // namespace fb::test
