#include "game/team/TeamFixture.h"

namespace fb::test {
namespace {

using TeamComputerTest = TeamFixture;

// The inbound after a user basket: the centre throws to the point guard, the power forward when
// the centre is still on the floor, the shooting guard receives when the point guard is.
TEST_F(TeamComputerTest, InboundIsThrownByTheCentreToThePointGuardOrTheirStandIns) {
    struct Case {
        int tumbling; // -1: nobody
        int inbounder, receiver;
    };
    for (const Case k : {Case{-1, 4, 0}, Case{4, 3, 0}, Case{0, 4, 1}}) {
        SCOPED_TRACE("tumbling " + std::to_string(k.tumbling));
        for (Player* p : c) {
            p->AI->do_idle();
        }
        if (k.tumbling >= 0) {
            c[k.tumbling]->AI->do_tumble();
        }
        const glm::vec3 spot{3, 0, -14.5f};
        com->OnBaseLine(spot);
        EXPECT_TRUE(inAI<PlayerAIState_BaseLine>(*c[k.inbounder]));
        EXPECT_EQ(spot, c[k.inbounder]->bassline_targetPos);
        EXPECT_TRUE(inAI<PlayerAIState_AcceptBaseLineBall>(*c[k.receiver]));
        const glm::vec3 r = c[k.receiver]->acceptbasslineball_targetPos;
        EXPECT_GE(r.z, -10.5f);
        EXPECT_LE(r.z, -7.5f);
        for (int i = 0; i < 5; ++i) {
            if (i != k.inbounder && i != k.receiver && i != k.tumbling) {
                EXPECT_TRUE(inAI<PlayerAIState_Offense_FindPos>(*c[i])) << i;
            }
        }
        if (k.tumbling >= 0) {
            EXPECT_TRUE(inAI<PlayerAIState_Tumble>(*c[k.tumbling])) << "left to get up";
        }
    }
    com->OnParaBaseLine();
    for (Player* p : c) {
        EXPECT_TRUE(inAI<PlayerAIState_Defense_Defense>(*p));
        EXPECT_EQ(0, p->AI->time_Stop);
    }
}

TEST_F(TeamComputerTest, GainingTheBallSendsTheCarrierDribblingAndTheRestToTheirSpots) {
    com->percent_single_crossover = 0;
    c[1]->isControlBall = true;
    com->OnGetBall(c[3]);
    EXPECT_TRUE(c[3]->isControlBall);
    EXPECT_FALSE(c[1]->isControlBall) << "one ball";
    EXPECT_TRUE(inAI<PlayerAIState_Offense_Dribble>(*c[3]));
    for (int i : {0, 1, 2, 4}) {
        EXPECT_TRUE(inAI<PlayerAIState_Offense_FindPos>(*c[i])) << i;
    }
    EXPECT_FALSE(c[3]->isSingleCrossOver);
    com->OnParaGetBall();
    for (Player* p : c) {
        EXPECT_FALSE(p->isControlBall);
        EXPECT_TRUE(inAI<PlayerAIState_Defense_Defense>(*p));
    }
}

// The one-on-one mark goes to the carrier alone, in about the profile's share of possessions.
TEST_F(TeamComputerTest, SingleCrossoverMarksTheCarrierInTheProfilesShareOfPossessions) {
    com->percent_single_crossover = 10;
    int marked = 0;
    const int possessions = 3000;
    for (int i = 0; i < possessions; ++i) {
        com->OnGetBall(c[i % 5]);
        for (int k = 0; k < 5; ++k) {
            ASSERT_TRUE(!c[k]->isSingleCrossOver || k == i % 5);
        }
        marked += c[i % 5]->isSingleCrossOver ? 1 : 0;
    }
    EXPECT_NEAR(0.1, static_cast<double>(marked) / possessions, 0.02);
    com->setIsOffense(false);
    for (Player* p : c) {
        EXPECT_FALSE(p->isSingleCrossOver) << "cleared when the possession ends";
    }
}

// A user shot with nobody in blocking range: the man nearest the computer's basket and his
// nearest teammate go for the rebound.
TEST_F(TeamComputerTest, UserShotWithNoBlockerSendsTheBasketsManAndHisNearestMateToRebound) {
    c[0]->setPositon({0, 0, -11});   // nearest the defended basket
    c[1]->setPositon({1, 0, -9.5f}); // his nearest teammate
    com->OnParaShoot();
    EXPECT_TRUE(inAI<PlayerAIState_Defense_GrabRebound>(*c[0]));
    EXPECT_TRUE(inAI<PlayerAIState_Defense_GrabRebound>(*c[1]));
    for (int i = 2; i < 5; ++i) {
        EXPECT_FALSE(inAI<PlayerAIState_Defense_GrabRebound>(*c[i])) << i;
    }
}

TEST_F(TeamComputerTest, OwnFreeThrowSendsTheManUnderTheBasketToReboundAndTheLastManBack) {
    c[2]->setPositon({0, 0, 10}); // nearest the attacked basket
    c[4]->setPositon({0, 0, -3}); // nearest his own
    standIn.courtInFreeThrow = true;
    com->OnShoot(c[0]);
    EXPECT_TRUE(inAI<PlayerAIState_Offense_GrabRebound>(*c[2]));
    EXPECT_TRUE(inAI<PlayerAIState_Defense_Defense>(*c[4]));
    // In open play nobody is sent to the boards, the last man still runs back.
    c[2]->AI->do_idle();
    standIn.courtInFreeThrow = false;
    com->OnShoot(c[0]);
    EXPECT_FALSE(inAI<PlayerAIState_Offense_GrabRebound>(*c[2]));
}

TEST_F(TeamComputerTest, AfterABasketEveryoneRunsBackButADunkerStillOnTheRim) {
    Ball& ball = addBall();
    for (bool dunk : {false, true}) {
        SCOPED_TRACE(dunk ? "dunk" : "jump shot");
        for (Player* p : c) {
            p->AI->do_idle();
        }
        c[3]->stateMachine.changeState(PlayerStateBehavior_Shoot::getInstance());
        ASSERT_TRUE(acting<PlayerStateBehavior_Shoot>(*c[3]));
        ball.isDunk = dunk; // the shot that went in
        com->OnBallIn();
        for (int i = 0; i < 5; ++i) {
            EXPECT_EQ(!(dunk && i == 3), inAI<PlayerAIState_Defense_Defense>(*c[i])) << i;
        }
    }
    com->OnParaBallIn();
    for (Player* p : c) {
        EXPECT_TRUE(inAI<PlayerAIState_Idle>(*p));
    }
}

} // namespace
} // namespace fb::test
