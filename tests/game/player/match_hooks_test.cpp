#include "game/court/MatchFixture.h"
#include "game/data/DSS.h"
#include "game/input/MyJoystick.h"
#include "game/player/Match.h"

namespace fb::test {
namespace {

class MatchHooksTest : public MatchFixture {
protected:
    void TearDown() override {
        MyJoystick::isDragging = false;
        GameData::IsFinishTutorial = true;
        TutorialController::preTutorialType = TutorialType::NULL_;
        MatchFixture::TearDown();
    }
};

// A user drive ends in a lay-up or dunk only while the thumb is on the stick.
TEST_F(MatchHooksTest, UserDunkAndLayUpNeedTheJoystickHeld) {
    toPlaying();
    Player* p = user(4);
    ASSERT_TRUE(p);
    for (Player* o : m.teamComputer->players()) {
        o->setPositon({6, 0, 0}); // nobody near enough to defend him
    }
    p->setPositon(MathHelper::setY(p->getOffenseBasketPos(), 0) + glm::vec3(2.5f, 0, 0));
    ASSERT_TRUE(DSS::IsInDunkArea(p, DunkType::NORMAL));
    MyJoystick::isDragging = false;
    EXPECT_FALSE(DSS::IsCanDunk(p));
    EXPECT_FALSE(DSS::IsCanLayUp(p));
    MyJoystick::isDragging = true;
    EXPECT_TRUE(DSS::IsCanDunk(p));
}

// The training's steal step: two tries fail, the third takes the ball, and the controls then
// point the player at the basket.
TEST_F(MatchHooksTest, TutorialStealSucceedsOnTheThirdTryThenFreesTheJoystick) {
    ASSERT_TRUE(m.court->tutorial);
    GameData::IsFinishTutorial = false;
    TutorialController::preTutorialType = TutorialType::Game_Steal;
    m.court->tutorial->stealCount = 0;
    Player* stealer = user(0);
    EXPECT_FALSE(DSS::IsStealSuccess(stealer, 100, false));
    EXPECT_FALSE(DSS::IsStealSuccess(stealer, 100, false));
    EXPECT_TRUE(DSS::IsStealSuccess(stealer, 0, false));
    EXPECT_EQ(3, m.court->tutorial->stealCount);

    UIGame& hud = *m.ui;
    m.court->liveMatch.tutorialStealEnded(false);
    EXPECT_TRUE(hud.isLockJoystick);
    EXPECT_FALSE(hud.isLockShootBtn);
    m.court->liveMatch.tutorialStealEnded(true);
    EXPECT_TRUE(hud.isLockPauseBtn);
    EXPECT_TRUE(hud.isLockPassBtn);
    EXPECT_TRUE(hud.isLockShootBtn);
    EXPECT_FALSE(hud.isLockJoystick);
    EXPECT_EQ("Move your player to scoring area", hud.tutorialLabel);
}

// An inbound thrower with nobody waiting for the throw gives it to his nearest teammate rather
// than throw it to no one, which left the inbound hanging for ever.
TEST_F(MatchHooksTest, InboundWithNobodyWaitingGoesToTheNearestTeammate) {
    toPlaying();
    Player* thrower = com(4);
    for (int i = 0; i < 5; ++i) {
        com(i)->AI->do_idle();
        place(*com(i), {1.5f * i - 3, 0, 2});
    }
    place(*thrower, {0, 0, 14.5f});
    thrower->getBallInHand();
    thrower->do_baseline();
    ASSERT_TRUE(m.ball->pass_player_catch_ball);
    EXPECT_EQ(m.teamComputer->getPlayer_ClosestTeammate(thrower), m.ball->pass_player_catch_ball);
    EXPECT_TRUE(m.ball->isInState(BallState_BaseLine::getInstance()));
}

} // namespace
} // namespace fb::test
