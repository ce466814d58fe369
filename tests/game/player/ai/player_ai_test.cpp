/*
 * Checks the decisions of single AI states by placing players, entering a state and running it
 * step by step. Where only the decision matters, a test calls the AI's fixedUpdate directly, one
 * call being 0.02 s; where clips or scheduled calls must advance, it ticks the engine instead.
 * Chances are tested at 0 and 100 percent or over a range of seeds, so the results don't hang on
 * one draw. Tests about a loose or inbound ball use a derived fixture that adds a real one.
 */
#include "game/player/ai/AIFixture.h"

#include "game/ball/Ball.h"
#include "game/ball/BallStates.h"
#include "game/player/AbstractPlayerStateBehavior.h"
#include "game/utils/Global.h"
#include "game/utils/MathHelper.h"

#include <cmath>

namespace fb {
namespace {

using PlayerAITest = test::AIFixture;

// A state is one shared instance for all players, so comparing with it is enough; what differs
// from player to player, such as timers and counts, is kept on the AI object.
template <class S> bool inAI(const Player& p) {
    return p.AI->isInState(S::getInstance());
}

// A computer dribbler over half court, far from the basket, with his man right in front of him.
void faceUp(Player& dribbler, Player& defender) {
    // This leaves 11.3 m to the basket at z = 12.325. The defender stands 0.6 m ahead on the line
    // the dribbler faces.
    dribbler.setPositon({0, 0, 1});
    dribbler.LookAt({0, 0, 12});
    defender.setPositon({0, 0, 1.6f});
}

TEST_F(PlayerAITest, DefenderInFrontPassesAtOneHundredAndCrossesOverAtZero) {
    struct Case {
        float passOnDefense;
        bool passes;
    };
    for (const Case k : {Case{100, true}, Case{0, false}}) {
        // At 100 and at 0 the outcome must be the same for every draw, so twenty seeds are tried
        // and the failing one is printed.
        for (int seed = 1; seed <= 20; ++seed) {
            engine::Random::seed(seed);
            // Rules out the shot, which leaves passing and crossing over as the two answers.
            com->percent_shoot_on_defense = 0;
            com->percent_pass_on_defense = k.passOnDefense;
            Player& p = *c[0];
            faceUp(p, *u[0]);
            // The same player serves all forty rounds; going through idle makes the dribble state
            // start anew each time.
            p.AI->stateMachine.changeState(PlayerAIState_Idle::getInstance());
            p.AI->do_offense_dribble();
            // Set after the state is entered, so that entry can't overwrite it. With no waiting
            // time left, the very next step decides.
            p.AI->time_Stop = 0;
            p.AI->fixedUpdate();
            EXPECT_EQ(k.passes, inAI<PlayerAIState_Offense_Pass>(p)) << "seed " << seed;
            EXPECT_EQ(!k.passes, inAI<PlayerAIState_Offense_CrossOver>(p)) << "seed " << seed;
        }
    }
}

TEST_F(PlayerAITest, LastCrossoverTakesTheCountToMinusOneThenTheNextShootsOrPassesAtOnce) {
    // This is the count for small players, hence the height set below; setCrossoverCount() then
    // gives exactly 0.
    com->count_crossover_small = 0;
    com->time_think_at_offense = 0.1f;
    com->time_crossover = 0.3f;
    Player& p = *c[0];
    p.heightType = HeightType::SMALL;
    faceUp(p, *u[0]);
    p.AI->setCrossoverCount();
    ASSERT_EQ(0, p.AI->offense_crossover_count);
    p.AI->do_offense_crossover();
    // A thinking time of 0.1 s is five steps of 0.02 s, so the drive must have begun by the fifth.
    for (int i = 0; i < 5 && !p.AI->offense_crossover_is_crossing; ++i) {
        p.AI->fixedUpdate();
    }
    ASSERT_TRUE(p.AI->offense_crossover_is_crossing);
    EXPECT_EQ(-1, p.AI->offense_crossover_count);
    EXPECT_TRUE(inAI<PlayerAIState_Offense_CrossOver>(p)) << "the last drive still runs";

    // Leaves the crossover first so that the second call is a new entry, now with the count at -1.
    // One step must then be enough; shot and pass are both accepted because either may be chosen.
    p.AI->do_offense_dribble();
    p.AI->do_offense_crossover();
    p.AI->fixedUpdate();
    EXPECT_TRUE(inAI<PlayerAIState_Offense_Shoot>(p) || inAI<PlayerAIState_Offense_Pass>(p));
}

TEST_F(PlayerAITest, SingleCrossoverWaitsAFifthOfASecondThenPlaysTheMoveAndDribblesOn) {
    com->time_think_at_offense = 2; // a plain crossover would wait this long
    Player& p = *c[0];
    faceUp(p, *u[0]);
    p.isSingleCrossOver = true;
    // One move left, so the crossover isn't cut short by the rule for a spent count.
    p.AI->offense_crossover_count = 1;
    p.AI->do_offense_crossover();
    int waitSteps = 0;
    // The plain wait of 2 s would take 100 steps, so the limit of 50 ends the loop early if the
    // short wait isn't used.
    while (!p.AI->offense_crossover_is_crossing && waitSteps < 50) {
        p.AI->fixedUpdate();
        ++waitSteps;
        if (!p.AI->offense_crossover_is_crossing) {
            EXPECT_TRUE(p.isInState(PlayerStateBehavior_Dribble_Stay::getInstance()));
        }
    }
    EXPECT_EQ(10, waitSteps); // 0.2 s of 0.02 s steps
    EXPECT_TRUE(p.isInState(PlayerStateBehavior_UpDownUp::getInstance()));
    int moveSteps = 0;
    while (inAI<PlayerAIState_Offense_CrossOver>(p) && moveSteps < 200) {
        // From here the whole engine runs, because the state waits for a clip and stepping the AI
        // alone wouldn't advance it.
        engine::Engine::tick(0.02f);
        ++moveSteps;
    }
    EXPECT_TRUE(inAI<PlayerAIState_Offense_Dribble>(p));
    EXPECT_GT(moveSteps, 20) << "returns only when the move's clip has ended";
}

TEST_F(PlayerAITest, GetLooseCountsDownOnlyWhileIdle) {
    Player& p = *c[2];
    park(p, 5);
    p.AI->do_offense_getloose();
    p.AI->time_Stop = 1;
    // Calling for the ball and running must both leave the timer at exactly 1.
    p.do_callball();
    for (int i = 0; i < 10; ++i) {
        p.AI->fixedUpdate();
    }
    EXPECT_FLOAT_EQ(1, p.AI->time_Stop);
    p.do_run();
    p.AI->fixedUpdate();
    EXPECT_FLOAT_EQ(1, p.AI->time_Stop);
    p.do_idle();
    for (int i = 0; i < 10; ++i) {
        p.AI->fixedUpdate();
    }
    // Ten idle steps take off 10 * 0.02 = 0.2. The tolerance covers the rounding of repeated
    // subtraction, while the untouched value above can be compared exactly.
    EXPECT_NEAR(0.8f, p.AI->time_Stop, 1e-4f);
    EXPECT_TRUE(inAI<PlayerAIState_Offense_GetLoose>(p));
}

class ReboundTest : public test::AIFixture {
protected:
    void SetUp() override {
        AIFixture::SetUp();
        ball = &scene->createObject("Ball").addComponent<Ball>();
        standIn.theBall = ball;
        engine::Engine::tick(0);
    }
    Ball* ball = nullptr;
};

TEST_F(ReboundTest, OffensiveReboundWaitsUnderABallAtTwoMetresAndTakesItBelowOnePointEight) {
    Player& p = *c[4];
    p.setPositon({0, 0, 9});
    p.AI->do_offense_grabrebound();
    ball->do_rebound();
    ball->setPositon({0.2f, 2.0f, 9});
    for (int i = 0; i < 5; ++i) {
        // Put back before each step so that every check sees the ball at exactly 2.0 m. That
        // height lies between the two limits, too high to take (1.8 m) and too low to jump for
        // (2.5 m).
        ball->setPositon({0.2f, 2.0f, 9});
        p.AI->fixedUpdate();
        EXPECT_TRUE(inAI<PlayerAIState_Offense_GrabRebound>(p));
        EXPECT_FALSE(p.isInState(PlayerStateBehavior_Rebound::getInstance())) << "no jump for a ball at 2 m";
    }
    ball->setPositon({0.2f, 1.7f, 9});
    p.AI->fixedUpdate();
    EXPECT_FALSE(inAI<PlayerAIState_Offense_GrabRebound>(p)) << "taken below 1.8 m";
}

TEST_F(ReboundTest, OffensiveReboundJumpsForABallAboveTwoAndAHalf) {
    Player& p = *c[4];
    p.setPositon({0, 0, 9});
    p.AI->do_offense_grabrebound();
    ball->do_rebound();
    // Above the 2.5 m limit and within 0.2 m of him on the floor, so the jump comes on the first
    // step.
    ball->setPositon({0.2f, 2.8f, 9});
    p.AI->fixedUpdate();
    EXPECT_TRUE(p.isInState(PlayerStateBehavior_Rebound::getInstance()));
}

// The draw to follow the shot is made when the shot first comes loose, once: on the step after
// the shot starts the ball is still in the shooter's hands.
TEST_F(ReboundTest, ShooterFollowsHisShotWhenItComesLooseByTheProfilesChanceOnce) {
    for (float jump : {100.0f, 0.0f}) {
        Player& p = *c[2];
        p.setPositon({0, 0, 4}); // a jump shot: the ball flies, the shooter lands and follows it
        // The profile value used here as the chance of following the shot, whatever its name
        // suggests.
        com->percent_be_blocked_jump = jump;
        // Makes the shot of the second round a new entry, with its own draw.
        p.AI->do_idle();
        p.AI->do_offense_shoot();
        for (int i = 0; i < 3; ++i) {
            p.AI->fixedUpdate();
            EXPECT_TRUE(inAI<PlayerAIState_Offense_Shoot>(p)) << "the ball is not loose yet";
        }
        // The ball has to leave the hand and be in rebound before the state sees it as loose; the
        // next step makes the draw.
        ball->getBallOutHand();
        ball->do_rebound();
        p.AI->fixedUpdate();
        EXPECT_EQ(jump > 0, inAI<PlayerAIState_Offense_GrabRebound>(p)) << jump;
        if (jump == 0) {
            // The draw has already failed at 0. If it were repeated, a chance of 100 would send
            // him after the ball on this step.
            com->percent_be_blocked_jump = 100;
            p.AI->fixedUpdate();
            EXPECT_TRUE(inAI<PlayerAIState_Offense_Shoot>(p)) << "one draw per shot";
        }
    }
}

TEST_F(PlayerAITest, PutBackOnlyBetweenSquaredDistanceOneAndThirty) {
    // The computer team attacks the basket at z = +12.325.
    const glm::vec3 basket = Global::posBallIn_Left_Ground;
    struct Case {
        float d2;
        bool canPutBack;
    };
    const Case cases[] = {{0.6f, false}, {1.0f, false}, {1.2f, true}, {10, true},
                          {29.5f, true}, {30, false},   {45, false}};
    for (const Case& k : cases) {
        int shots = 0;
        for (int seed = 1; seed <= 80; ++seed) {
            engine::Random::seed(seed);
            Player& p = *c[3];
            // The cases are squared distances, so the root gives the metres: 10 puts him 3.16 m in
            // front of the basket and 29.5 puts him 5.43 m away. Both limits, 1 and 30, are
            // themselves outside the range.
            p.setPositon(basket - glm::vec3(0, 0, std::sqrt(k.d2)));
            p.isControlBall = true;
            p.AI->stateMachine.changeState(PlayerAIState_Idle::getInstance());
            p.AI->do_offense_grabrebound();
            // Called directly, as if he had just taken the rebound; this fixture has no ball, so
            // control was set by hand above.
            PlayerAIState_Offense_GrabRebound::getInstance()->onSuccess(*p.AI);
            shots += inAI<PlayerAIState_Offense_Shoot>(p) ? 1 : 0;
        }
        if (k.canPutBack) {
            // Within range the put-back is a matter of chance: more than 5 but fewer than 40 of
            // the 80 seeds must shoot. Outside it, not a single one may.
            EXPECT_GT(shots, 5) << "d2 " << k.d2;
            EXPECT_LT(shots, 40) << "d2 " << k.d2;
        } else {
            EXPECT_EQ(0, shots) << "d2 " << k.d2;
        }
    }
}

TEST_F(PlayerAITest, DefenderOfAManBeyondTheArcTakesTheArcPointSevenAndAQuarterFromTheBasket) {
    // The user team defends the +z basket: the computer attacks it.
    const glm::vec3 basket = Global::posBallIn_Left_Ground;
    // Two seconds of waiting are needed before the defender steps up. Together with the chase time
    // of 0 set below, this keeps him on the arc for the single step tested.
    user->time_out_three_to_steal = 2;
    struct Case {
        glm::vec3 matchUp;
    };
    for (const Case& k :
         {Case{{0, 0, basket.z - 9}}, Case{{5, 0, basket.z - 7}}, Case{{-7, 0, basket.z - 8}}}) {
        Player& d = *u[1];
        Player& m = *c[1];
        m.setPositon(k.matchUp);
        m.do_idle();
        d.setPositon({0, 0, -5});
        d.AI->stateMachine.changeState(PlayerAIState_Idle::getInstance());
        d.AI->do_defense_defense();
        d.AI->defense_defense_time_chase = 0;
        d.AI->fixedUpdate();
        const glm::vec3 t = d.AI->defense_defense_pos_target;
        // For the match-up at (5, -7) from the basket, 8.60 m away, the target is that offset
        // scaled by 7.25 / 8.60, about (4.21, -5.90).
        EXPECT_NEAR(7.25f, std::sqrt(MathHelper::getSqrDistance_vec2(t, basket)), 1e-3f);
        // On the line from the basket to the match-up.
        const glm::vec2 a = glm::normalize(glm::vec2(t.x - basket.x, t.z - basket.z));
        const glm::vec2 b = glm::normalize(glm::vec2(k.matchUp.x - basket.x, k.matchUp.z - basket.z));
        // The dot product of two unit vectors is 1 only when they point the same way, so a target
        // on the right circle but off the line fails.
        EXPECT_NEAR(1.0f, glm::dot(a, b), 1e-4f);
    }
}

TEST_F(PlayerAITest, DefenderStepsUpToADribblerWaitingBeyondTheArc) {
    const glm::vec3 basket = Global::posBallIn_Left_Ground;
    // Half a second is 25 steps, so the 30 steps below (0.6 s) pass it with a little to spare.
    user->time_out_three_to_steal = 0.5f;
    Player& d = *u[1];
    Player& m = *c[1];
    m.setPositon({0, 0, basket.z - 9});
    m.do_dribble_stay();
    d.setPositon({0, 0, basket.z - 7.25f});
    d.AI->do_defense_defense();
    for (int i = 0; i < 30; ++i) {
        // Repeated each step to keep the dribbler waiting on the spot, the condition under which
        // the chase time grows.
        m.do_dribble_stay();
        d.AI->fixedUpdate();
    }
    EXPECT_GE(d.AI->defense_defense_time_chase, 0.5f);
    const glm::vec3 t = d.AI->defense_defense_pos_target;
    EXPECT_NEAR(1.0f, std::sqrt(MathHelper::getSqrDistance_vec2(t, m.getPosition())), 1e-3f);
}

TEST_F(ReboundTest, InboundPasserPassesOneSecondAfterArrivingAndOnlyOnce) {
    Player& p = *c[4];
    const glm::vec3 spot{0, 0, -14.5f};
    // He already stands on the inbound spot, so the first AI step counts as his arrival and
    // schedules the pass.
    p.setPositon(spot);
    c[0]->setPositon({0, 0, -10});
    c[0]->AI->do_acceptbaselineball();
    p.AI->do_baseline(spot);
    ball->do_dribble_run();
    ASSERT_TRUE(ball->isInState(BallState_Dribble_Run::getInstance()));
    p.AI->fixedUpdate();
    EXPECT_TRUE(p.isInvoking("do_baseline"));
    EXPECT_TRUE(p.isInState(PlayerStateBehavior_Dribble_Stay::getInstance()));
    // A second arrival while the pass is scheduled: still one call.
    ball->changeState(BallState_Dribble_Run::getInstance());
    p.AI->fixedUpdate();
    // 45 ticks make 0.9 s, just short of the second; the ten after them reach 1.1 s, by which time
    // the throw must have started.
    for (int i = 0; i < 45; ++i) {
        engine::Engine::tick(0.02f);
    }
    EXPECT_FALSE(p.isInState(PlayerStateBehavior_BaseLineThrow::getInstance())) << "not before 1 s";
    for (int i = 0; i < 10; ++i) {
        engine::Engine::tick(0.02f);
    }
    EXPECT_TRUE(p.isInState(PlayerStateBehavior_BaseLineThrow::getInstance()));
    // Nothing is left pending, so the second arrival hasn't queued a later throw.
    EXPECT_FALSE(p.isInvoking("do_baseline"));
}

TEST_F(PlayerAITest, ArrowTargetIsTheFirstTeammateInsideTheFiftyDegreeCone) {
    Player& pc = *u[0];
    user->player_control = &pc;
    pc.setPositon({0, 0, 0});
    pc.LookAt({0, 0, -10}); // facing -z
    // Everyone else behind him first.
    for (int i = 1; i < 5; ++i) {
        u[i]->setPositon({static_cast<float>(i), 0, 5});
    }
    // With nobody inside the cone the answer is null, so callers must be ready for it.
    EXPECT_EQ(nullptr, user->getPlayer_ArrowTarget());
    // 45 degrees off the facing line: inside; 55 degrees: outside.
    u[3]->setPositon({std::tan(glm::radians(45.0f)) * 4, 0, -4});
    // At 55 degrees he is outside the 50 allowed on either side. He also comes before u[3] in type
    // order, so a cone that is too wide would return him instead.
    u[2]->setPositon({std::tan(glm::radians(55.0f)) * 4, 0, -4});
    EXPECT_EQ(u[3], user->getPlayer_ArrowTarget());
    // Placed on the other side of the facing line, which shows that the cone reaches both ways.
    u[1]->setPositon({-std::tan(glm::radians(30.0f)) * 4, 0, -4});
    EXPECT_EQ(u[1], user->getPlayer_ArrowTarget()) << "first in type order";
}

TEST_F(ReboundTest, SwitchGoesToTheClosestToTheBallBetweenBallAndDefendedBasket) {
    // The user attacks RIGHT (-z): he defends the +z basket, "between" means z above the ball's.
    ball->setPositon({0, 1, 2});
    Player& pc = *u[0];
    user->player_control = &pc;
    pc.setPositon({0, 0, 6});
    u[1]->setPositon({1, 0, 4});       // between, closest
    u[2]->setPositon({0, 0, 8});       // between, farther
    u[3]->setPositon({0.5f, 0, 1.5f}); // closest of all but behind the ball
    u[4]->setPositon({7, 0, -10});
    // On the floor u[1] is 2.24 m from the ball, the controlled player 4 m and u[2] 6 m. u[3] is
    // only 0.71 m away but has z = 1.5, below the ball's 2, so he doesn't count as between.
    EXPECT_EQ(u[1], user->getPlayer_Switch());
    // The controlled player is the best between: the closest to the ball overall instead.
    pc.setPositon({0, 0, 3});
    EXPECT_EQ(u[3], user->getPlayer_Switch());
}

} // namespace
} // namespace fb
