#include "game/court/MatchFixture.h"
#include "game/player/AbstractPlayerStateBehavior.h"
#include "game/player/Match.h"
#include "game/sim/InputBot.h"

namespace fb::test {
namespace {

// The opening tip on the real match scene: the referee's posed toss, the two centres' posed
// jumps, the tip to a point guard and the chase that ends it.
class JumpBallTest : public MatchFixture {
protected:
    Player& userCentre() { return *user(4); }
    Player& comCentre() { return *com(4); }
    static bool jumping(const Player& p) { return p.isInState(PlayerStateBehavior_JumpBall::getInstance()); }
    // The jumper's rule, on the hand bone where the clip put it this step.
    static bool reaches(const Player& p, const glm::vec3& ball) {
        const glm::vec3 h = p.trans_LeftHand->position();
        return ball.y > 2.8f && h.y >= ball.y - 0.1f && MathHelper::getSqrDistance(h, ball) < 0.9f;
    }
    int handTips() const { return logs.count("jump ball tipped"); }

    // A fresh match scene for another seed and pair of teams.
    void rebuild(std::uint64_t seed, int userRow, int comRow) {
        engine::Engine::reset();
        engine::Random::seed(seed);
        UIChooseTeam::indexInTeamData_User = userRow;
        UIChooseTeam::indexInTeamData_Com = comRow;
        engine::SceneManager::loadScene(4);
        engine::Engine::tick(0);
        engine::Engine::tick(0.02f);
        logs.clear();
    }

    // Skips the walk-out and runs the HUD countdown until the referee tosses.
    void countdownToToss() {
        touch();
        ASSERT_TRUE(m.court->isInState(CourtStateJumpBall::getInstance()));
        for (int i = 0; i < 250 && m.court->isInState(CourtStateJumpBall::getInstance()); ++i) {
            frames(1);
        }
        ASSERT_TRUE(m.court->isInState(CourtStatePlaying::getInstance())) << "the court left the jump ball";
        ASSERT_TRUE(m.ball->isInState(BallState_JumpBall::getInstance()));
    }

    struct Tip {
        bool tipped = false;
        Player* tipper = nullptr;
        float releaseHeight = 0;
        bool reachedEarlier = false; // a jumper met the rule on a step before the tip
        glm::vec3 hand{0}, ball{0};
    };
    // Steps until the ball is marked tipped; `beforeStep` may press for the user's centre.
    template <class F> Tip watch(F beforeStep) {
        Tip t;
        for (int i = 0; i < 400 && !m.ball->isJumpBalled; ++i) {
            const bool held = m.ball->isInState(BallState_JumpBall::getInstance());
            beforeStep();
            frames(1);
            const glm::vec3 b = m.ball->getPosition();
            if (held && !m.ball->isInState(BallState_JumpBall::getInstance())) {
                t.releaseHeight = b.y;
            }
            if (!m.ball->isJumpBalled) {
                t.reachedEarlier |= (jumping(userCentre()) && reaches(userCentre(), b)) ||
                                    (jumping(comCentre()) && reaches(comCentre(), b));
                continue;
            }
            t.tipped = handTips() == 1;
            t.tipper = m.court->isUserGetJumpBall ? &userCentre() : &comCentre();
            t.hand = t.tipper->trans_LeftHand->position();
            t.ball = b;
        }
        return t;
    }
    // What every tip must show.
    void expectTipByTheRule(const Tip& t) {
        EXPECT_TRUE(m.ball->isJumpBalled);
        ASSERT_TRUE(t.tipped) << "exactly one hand tip";
        EXPECT_GT(t.releaseHeight, 2.0f) << "the toss leaves the referee's raised hand";
        EXPECT_FALSE(t.reachedEarlier) << "the first hand to reach the ball takes it";
        EXPECT_TRUE(reaches(*t.tipper, t.ball));
        EXPECT_GT(t.hand.y, t.tipper->getPosition().y + 2.5f) << "from the raised hand, not the feet";
        Player& guard = *t.tipper->match().teamPlayer(t.tipper->team, 0);
        Player& otherGuard = *t.tipper->match().teamPlayer(t.tipper->getParaTeam(), 0);
        EXPECT_TRUE(guard.AI->isInState(PlayerAIState_ChaseBall::getInstance()));
        EXPECT_FALSE(otherGuard.AI->isInState(PlayerAIState_ChaseBall::getInstance()));
    }
    // After the tip somebody gains the ball and play goes on.
    void expectPossessionWithin(float seconds) {
        const int steps = static_cast<int>(seconds / 0.02f);
        int i = 0;
        for (; i < steps && !m.teamUser->getIsOffense() && !m.teamComputer->getIsOffense(); ++i) {
            frames(1);
        }
        EXPECT_LT(i, steps) << "nobody gained the tipped ball";
        EXPECT_TRUE(m.court->isInState(CourtStatePlaying::getInstance()));
        EXPECT_EQ(1, handTips()) << "the ball is tipped once";
    }
};

struct PressCase {
    const char* name;
    float pressAfterGo; // seconds after the countdown ends; below 0: never jumps
    bool userWins;
};

void PrintTo(const PressCase& c, std::ostream* os) {
    *os << c.name << " (press " << c.pressAfterGo << " s after go)";
}

class JumpBallPress : public JumpBallTest, public ::testing::WithParamInterface<PressCase> {};

TEST_P(JumpBallPress, TheFirstRaisedHandToReachTheBallTipsItToItsPointGuard) {
    const PressCase c = GetParam();
    countdownToToss();
    bool pressed = false;
    int step = 0;
    const Tip t = watch([&] {
        if (c.pressAfterGo >= 0 && !pressed && static_cast<float>(step) * 0.02f >= c.pressAfterGo - 1e-4f) {
            m.teamUser->onClickShoot();
            pressed = true;
            ASSERT_TRUE(jumping(userCentre()));
        }
        ++step;
    });
    expectTipByTheRule(t);
    EXPECT_EQ(c.userWins, t.tipper == &userCentre());
    EXPECT_EQ(c.userWins, m.court->isUserGetJumpBall);
    expectPossessionWithin(6);
}

// The referee lets the ball go 0.45 s after "go", when the computer's centre jumps. A centre who
// jumps 0.15 to 0.4 s after "go" has his hand at its highest as the ball comes down and beats
// him; one who jumps the instant the countdown ends is coming down again by then, and one who
// jumps after the computer's is beaten to it.
INSTANTIATE_TEST_SUITE_P(Timings, JumpBallPress,
                         ::testing::Values(PressCase{"AtGo", 0, false}, PressCase{"Quick", 0.2f, true},
                                           PressCase{"Steady", 0.35f, true}, PressCase{"Late", 0.6f, false},
                                           PressCase{"Never", -1, false}),
                         [](const ::testing::TestParamInfo<PressCase>& info) {
                             return std::string(info.param.name);
                         });

TEST_F(JumpBallTest, CentresReachingInTheSameStepGoToTheHandNearerTheBall) {
    countdownToToss();
    // Both jump together; the computer's centre stands a little nearer the ball.
    m.teamComputer->cancelInvoke("invokeJumpBall");
    const glm::vec3 toss = m.ball->getPosition();
    Player& near = comCentre();
    near.setPositon(near.getPosition() + glm::vec3(0, 0, 0.1f * (toss.z > near.getPosition().z ? 1 : -1)));
    bool jumped = false;
    const Tip t = watch([&] {
        if (!jumped && m.ball->getPosition().y > 1.6f) {
            m.teamUser->onClickShoot();
            near.AI->do_jumpball();
            jumped = true;
        }
    });
    ASSERT_TRUE(t.tipped);
    ASSERT_TRUE(reaches(userCentre(), t.ball) && reaches(near, t.ball)) << "fixture: a same-step reach";
    EXPECT_EQ(&near, t.tipper) << "the user's centre steps first but his hand is farther";
    EXPECT_FALSE(m.court->isUserGetJumpBall);
}

// Seeded matches as the headless runner plays them: the input bot jumps for the user's centre
// at a height of its own choosing.
TEST_F(JumpBallTest, OverSeedsBothSidesWinTheTipByTheRuleAndPlayGoesOn) {
    int userWins = 0, comWins = 0;
    for (std::uint64_t seed = 1; seed <= 30; ++seed) {
        SCOPED_TRACE("seed " + std::to_string(seed));
        rebuild(seed, static_cast<int>(seed * 7 % LoadData::TeamRows),
                static_cast<int>(seed * 13 % LoadData::TeamRows));
        engine::SceneManager::active()->createObject("InputBot").addComponent<sim::InputBot>().skill =
            static_cast<int>(seed * 37 % 101);
        countdownToToss();
        if (HasFatalFailure()) {
            return;
        }
        const Tip t = watch([] {});
        expectTipByTheRule(t);
        if (HasFatalFailure()) {
            return;
        }
        (t.tipper == &userCentre() ? userWins : comWins) += 1;
        expectPossessionWithin(6);
    }
    EXPECT_GE(userWins, 5);
    EXPECT_GE(comWins, 5);
}

// The input bot jumps when it sees "go", sooner the better it plays: a sharp bot takes nearly
// every tip, a beginner nearly none.
TEST_F(JumpBallTest, ABetterBotWinsMoreTips) {
    int wins[3] = {0, 0, 0};
    const int skills[3] = {0, 50, 100};
    for (int k = 0; k < 3; ++k) {
        for (std::uint64_t seed = 1; seed <= 12; ++seed) {
            rebuild(seed, 7, 7);
            engine::SceneManager::active()->createObject("InputBot").addComponent<sim::InputBot>().skill =
                skills[k];
            countdownToToss();
            if (HasFatalFailure()) {
                return;
            }
            const Tip t = watch([] {});
            wins[k] += t.tipper == &userCentre() ? 1 : 0;
        }
    }
    EXPECT_LE(wins[0], 2);
    EXPECT_LT(wins[0], wins[1]);
    EXPECT_LT(wins[1], wins[2]);
    EXPECT_GE(wins[2], 10);
}

} // namespace
} // namespace fb::test
