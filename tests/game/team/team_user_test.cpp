#include "game/ball/BallStates.h"
#include "game/team/TeamFixture.h"

namespace fb::test {
namespace {

// The user team defends the basket at z = +12.325 (it attacks RIGHT, toward -z).
class TeamUserTest : public TeamFixture {
protected:
    void SetUp() override {
        TeamFixture::SetUp();
        ball = &addBall();
        standIn.courtInPlaying = true;
    }
    void control(Player* p) {
        user->setPlayer_ControlBall(p);
        standIn.userControl = p;
    }
    Ball* ball = nullptr;
};

// At the jump ball the centre is steered and the shoot button jumps for the tip; after the tip
// the same button rebounds a loose ball, steals from a carrier within reach, or jumps.
TEST_F(TeamUserTest, ShootButtonJumpsForTheTipThenReboundsStealsOrJumps) {
    user->OnJumpBall();
    ASSERT_EQ(u[4], user->player_control);
    standIn.userControl = u[4];
    user->onClickShoot();
    EXPECT_TRUE(acting<PlayerStateBehavior_JumpBall>(*u[4]));

    ball->isJumpBalled = true;
    ball->changeState(BallState_Rebound::getInstance());
    u[4]->do_idle();
    user->onClickShoot();
    EXPECT_TRUE(acting<PlayerStateBehavior_Rebound>(*u[4]));

    // A computer carrier dribbling on the spot 1.3 m away: a steal, and the icon says so.
    ball->changeState(BallState_Dribble_Stay::getInstance());
    c[0]->isControlBall = true;
    u[4]->setPositon({0, 0, 0});
    c[0]->setPositon({1.3f, 0, 0});
    u[4]->do_idle();
    user->fixedUpdate(0.02f);
    EXPECT_EQ("sprite_game_steal", user->spriteShoot);
    user->onClickShoot();
    EXPECT_TRUE(acting<PlayerStateBehavior_Steal>(*u[4]));

    // 1.5 m away: out of reach, the icon blocks and the button jumps.
    c[0]->setPositon({1.5f, 0, 0});
    u[4]->do_idle();
    user->fixedUpdate(0.02f);
    EXPECT_EQ("sprite_game_block", user->spriteShoot);
    user->onClickShoot();
    EXPECT_TRUE(acting<PlayerStateBehavior_Jump>(*u[4]));
}

TEST_F(TeamUserTest, ShootButtonOnOffenceShootsOnlyWithTheBall) {
    control(u[1]);
    user->setIsOffense(true);
    EXPECT_EQ("sprite_game_shoot", user->spriteShoot);
    user->onClickShoot();
    EXPECT_FALSE(acting<PlayerStateBehavior_Shoot>(*u[1])) << "no ball, no shot";
    u[1]->isControlBall = true;
    user->onClickShoot();
    EXPECT_TRUE(acting<PlayerStateBehavior_Shoot>(*u[1]));
}

// Switch on defence: the player closest to the ball among those between the ball and the
// defended basket; if that is the steered one already, the closest to the ball overall, else
// his nearest teammate. The player left goes back to defending on his own.
TEST_F(TeamUserTest, SwitchPicksTheNearestManBetweenTheBallAndTheBasket) {
    ball->gameObject().setPosition({0, 1, 0});
    u[0]->setPositon({0, 0, -1}); // nearest the ball, but on the wrong side of it
    u[1]->setPositon({1, 0, 2});  // the nearest between the ball and the basket
    u[2]->setPositon({0, 0, 6});
    u[3]->setPositon({3, 0, 9});
    u[4]->setPositon({-4, 0, 11});
    control(u[3]);
    EXPECT_EQ(u[1], user->getPlayer_Switch());
    user->onClickPass();
    EXPECT_EQ(u[1], user->player_control);
    EXPECT_TRUE(inAI<PlayerAIState_Defense_Defense>(*u[3]));
    EXPECT_EQ(0, u[3]->AI->time_Stop);
    // Already the man in between: the closest to the ball overall.
    EXPECT_EQ(u[0], user->getPlayer_Switch());
    // During free throws the switch walks the positions in order.
    standIn.courtInFreeThrow = true;
    control(u[4]);
    EXPECT_EQ(u[0], user->getPlayer_Switch());
    user->onClickPass();
    EXPECT_TRUE(inAI<PlayerAIState_Defense_FreeThrow>(*u[4]));
}

// A pass goes to the teammate the steered player faces (within 50 degrees), else the team picks.
TEST_F(TeamUserTest, PassGoesToTheTeammateFacedOrToTheTeamsPick) {
    control(u[0]);
    u[0]->setPositon({0, 0, 0});
    u[0]->LookAt({0, 0, -10}); // toward -z, the basket the user attacks
    u[1]->setPositon({1, 0, -5});
    u[2]->setPositon({-6, 0, -3}); // 63 degrees off
    u[3]->setPositon({-6, 0, 3});
    u[4]->setPositon({0, 0, 8});
    EXPECT_EQ(u[1], user->getPlayer_ArrowTarget());
    EXPECT_EQ(u[1], user->getPlayer_CatchPass(u[0]));
    u[0]->LookAt({10, 0, 0}); // nobody within 50 degrees
    EXPECT_EQ(nullptr, user->getPlayer_ArrowTarget());
    user->percent_pass_to_closest = 100;
    EXPECT_EQ(u[1], user->getPlayer_CatchPass(u[0])) << "the team's closest-teammate pick";
}

// The inbound: the centre throws and the point guard receives, unless the human steers one of
// them; then the power forward throws or the shooting guard receives. The steered man stands.
TEST_F(TeamUserTest, InboundRolesStepAroundTheSteeredPlayer) {
    struct Case {
        int steered, inbounder, receiver;
    };
    for (const Case k : {Case{2, 4, 0}, Case{4, 3, 0}, Case{0, 4, 1}}) {
        SCOPED_TRACE("steered " + std::to_string(k.steered));
        control(u[k.steered]);
        user->setIcons(false);
        user->OnBaseLine({0, 0, 14.5f});
        EXPECT_TRUE(inAI<PlayerAIState_BaseLine>(*u[k.inbounder]));
        EXPECT_TRUE(inAI<PlayerAIState_AcceptBaseLineBall>(*u[k.receiver]));
        EXPECT_TRUE(acting<PlayerStateBehavior_Idle>(*u[k.steered]));
        for (int i = 0; i < 5; ++i) {
            if (i != k.inbounder && i != k.receiver && i != k.steered) {
                EXPECT_TRUE(inAI<PlayerAIState_Offense_FindPos>(*u[i])) << i;
            }
        }
        EXPECT_EQ("sprite_game_shoot", user->spriteShoot);
    }
    user->OnParaBaseLine(); // the point guard is still the steered one
    EXPECT_EQ("sprite_game_block", user->spriteShoot);
    for (int i = 1; i < 5; ++i) {
        EXPECT_TRUE(inAI<PlayerAIState_Defense_Defense>(*u[i])) << i;
    }
}

// Running the carrier into a defender in front of him stops him where he was and makes the
// defender back off.
TEST_F(TeamUserTest, CarrierRunIntoADefenderInFrontStopsAndTheDefenderBacksOff) {
    control(u[2]);
    user->setIsOffense(true);
    u[2]->isControlBall = true;
    u[2]->setPositon({0, 0, 0});
    u[2]->LookAt({0, 0, -10});
    c[2]->setPositon({0, 0, -0.6f});
    c[2]->do_defense();
    user->onDragging(1, {0, 0, -1});
    EXPECT_EQ(glm::vec3(0), u[2]->getPosition());
    EXPECT_TRUE(u[2]->dribblerun_is_charging);
    EXPECT_TRUE(acting<PlayerStateBehavior_Defense_Back>(*c[2]));
    // An open lane: he moves on.
    c[2]->setPositon({5, 0, 5});
    user->onDragging(1, {0, 0, -1});
    EXPECT_LT(u[2]->getPosition().z, 0);
    EXPECT_FALSE(u[2]->dribblerun_is_charging);
}

} // namespace
} // namespace fb::test
