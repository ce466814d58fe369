#include "game/court/MatchFixture.h"
#include "game/player/AbstractPlayerStateBehavior.h"
#include "game/player/Match.h"
#include "game/sim/MatchRunner.h"

namespace fb::test {
namespace {

// Court events in a live match scene where the tests drive the players by hand.
class MatchEventsTest : public LiveMatchFixture {
protected:
    int rebounds(bool isUser) const {
        return (isUser ? m.court->count_PauseData_User
                       : m.court->count_PauseData_Com)[static_cast<int>(PauseDataType::REBOUNDS)];
    }
};

TEST_F(MatchEventsTest, MissedShotPickedUpOffTheFloorCountsOneRebound) {
    m.ball->getBallOutHand();
    m.ball->gameObject().setPosition({0, 0.3f, 9});
    m.ball->OnBallOut();
    const int before = rebounds(false);
    m.court->OnGrabedRebound(com(4));
    EXPECT_EQ(before + 1, rebounds(false));
    // The same ball taken again (a second report of the same gain) is not a second rebound.
    m.court->OnGrabedRebound(com(4));
    EXPECT_EQ(before + 1, rebounds(false));
}

TEST_F(MatchEventsTest, MissedShotCaughtInTheAirCountsOnceWhenPossessionFollows) {
    m.ball->getBallOutHand();
    m.ball->gameObject().setPosition({0, 2.8f, 9});
    m.ball->OnBallOut();
    const int before = rebounds(false);
    com(4)->match().countStat(*com(4), Match::Stat::REBOUNDS); // the jump's catch
    m.court->OnGrabedRebound(com(4));
    EXPECT_EQ(before + 1, rebounds(false));
}

TEST_F(MatchEventsTest, LooseBallThatWasNoShotIsNoRebound) {
    m.ball->getBallOutHand();
    m.ball->gameObject().setPosition({0, 0.3f, 9});
    m.ball->do_rebound();
    const int before = rebounds(true);
    m.court->OnGrabedRebound(user(2));
    EXPECT_EQ(before, rebounds(true));
}

TEST_F(MatchEventsTest, BallGainedDuringAnInboundPutsTheCourtBackInPlay) {
    m.court->do_baseline(TeamType::USER, Global::posBaseLineLeft);
    ASSERT_TRUE(m.court->isInState(CourtStateBaseLine::getInstance()));
    m.court->OnGrabedRebound(com(0));
    EXPECT_TRUE(m.court->isInState(CourtStatePlaying::getInstance()));
    EXPECT_TRUE(m.teamComputer->getIsOffense());
    // So the inbound after the next basket is not swallowed.
    m.court->do_baseline(TeamType::USER, Global::posBaseLineLeft);
    EXPECT_TRUE(m.court->isInState(CourtStateBaseLine::getInstance()));
    EXPECT_TRUE(m.teamUser->getIsOffense());
}

TEST_F(MatchEventsTest, DefenderNeverStealsFromAnInbounderCarryingTheBallOut) {
    m.court->do_baseline(TeamType::USER, Global::posBaseLineLeft);
    Player& carrier = *user(4);
    Player& defender = *com(4);
    // Inside the arc of the basket he attacks, where a defender in position tries a steal.
    const glm::vec3 basket = carrier.getOffenseBasketPos();
    carrier.setPositon({1, 0, basket.z > 0 ? basket.z - 3 : basket.z + 3});
    carrier.isControlBall = true;
    defender.AI->do_defense_defense();
    defender.AI->fixedUpdate();
    defender.setPositon(defender.AI->defense_defense_pos_target);
    for (int i = 0; i < 150; ++i) {
        carrier.isControlBall = true;
        defender.AI->fixedUpdate();
        ASSERT_FALSE(defender.AI->isInState(PlayerAIState_Defense_Steal::getInstance())) << "step " << i;
    }
}

// Once stuck in its inbound: a steal from the user's inbounder left the court in BaseLine, and
// the inbound after the next basket was ignored.
TEST(MatchRegression, Seed423WeakAgainstStrongSameRowPlaysToTheEnd) {
    sim::MatchConfig cfg;
    cfg.seed = 423;
    cfg.userRow = 3;
    cfg.comRow = 3;
    cfg.userLevel = 1;
    cfg.comLevel = 10;
    cfg.checkInvariants = true;
    const sim::MatchResult r = sim::MatchRunner::play(cfg);
    EXPECT_TRUE(r.over) << r.stuckReport;
    EXPECT_FALSE(r.stuck) << r.stuckReport;
    EXPECT_TRUE(r.invariantFailures.empty());
}

} // namespace
} // namespace fb::test
