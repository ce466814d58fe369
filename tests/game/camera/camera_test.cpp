/*
 * Checks where the match camera looks and how it travels as the ball moves along the court. The
 * tests put the ball in a given state at a given spot, step the camera's fixedUpdate by hand, and
 * compare position, yaw, zoom and speed. The ball's state matters as much as its place: a held
 * ball leaves the camera still, and a pass speeds it up.
 */
#include "game/ball/BallStates.h"
#include "game/camera/CameraController.h"
#include "game/court/MatchFixture.h"

namespace fb::test {
namespace {

using CameraTest = MatchFixture;

// Yaw mirrors around 90: z = 6 gives 75 and z = -6 gives 105. It stops turning at 60, which 10 and
// 13.5 share.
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
    // One step has to turn the camera a little, without swinging past 55.
    EXPECT_LT(yaw1, yaw0);
    EXPECT_GT(yaw1, 55);
}

TEST_F(CameraTest, StaysPutWhileTheBallIsHeldStanding) {
    toPlaying();
    m.ball->do_dribble_stay();
    // Freed from the hand, so the position that follows is a place in the world.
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
    // The first step of 0.02 s covers 1.2 m.
    EXPECT_NEAR(10 * 0.02f * 6, m.camera->getCameraPos().z, 1e-4f);
    for (int i = 0; i < 200; ++i) {
        m.camera->fixedUpdate(0.02f);
    }
    // Compared exactly: the slide must land on the end spot, neither short of it nor swinging
    // around it, while the zoom may still be easing.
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
    // Starting from 0, the first step must bring the speed to the base value plus 0.15, and the
    // second adds another 0.15.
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
