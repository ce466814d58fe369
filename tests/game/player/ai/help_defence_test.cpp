#include "game/court/MatchFixture.h"
#include "game/data/DSS.h"
#include "game/player/AbstractPlayerStateBehavior.h"
#include "game/player/Match.h"

namespace fb::test {
namespace {

// Help defence on the real match scene: a dribbler driving at the basket with nobody in front of
// him draws the opponent nearest that basket off his own man, who goes back once the driver's
// own defender has caught up with him.
class HelpDefenceTest : public LiveMatchFixture {
protected:
    static bool helping(const Player& p) {
        return p.AI->isInState(PlayerAIState_Defense_HelpDefense::getInstance());
    }
    static bool defending(const Player& p) {
        return p.AI->isInState(PlayerAIState_Defense_Defense::getInstance());
    }

    // `driver`'s team gains the ball and he drives, `depth` metres straight out from the basket
    // he attacks. Everybody else stands in a line across half court, far from the play; the
    // driving team uses help defence from `helpSqr` squared metres.
    void drive(Player& driver, float depth, float helpSqr = 25) {
        m.court->OnGrabedRebound(&driver);
        const glm::vec3 basket = driver.getOffenseBasketPos();
        const float out = basket.z > 0 ? -1.0f : 1.0f;
        spot = {basket.x, 0, basket.z + out * depth};
        for (int i = 0; i < 5; ++i) {
            place(*user(i), {2.0f * i - 4, 0, -out * 2});
            place(*com(i), {2.0f * i - 4, 0, -out * 3});
        }
        place(driver, spot);
        driver.do_dribble_run();
        driver.team->is_use_helpdefense = true;
        driver.team->distance_sqrt_go_help_defense = helpSqr;
        for (Player* p : driver.getParaTeam()->players()) {
            p->AI->time_Stop = 5; // must be cleared by the call for help
        }
    }
    // The opponent standing nearest under the basket the driver attacks.
    Player& underBasket(Player& driver, Player& who) {
        const glm::vec3 basket = MathHelper::setY(driver.getOffenseBasketPos(), 0);
        place(who, basket + (spot - basket) * 0.1f);
        return who;
    }

    glm::vec3 spot{0};
};

struct TriggerCase {
    const char* name;
    float depth;      // metres from the attacked basket
    bool useHelp;     // the driving team's profile
    bool defended;    // an opponent one metre in front of the driver
    bool ownDefender; // the man under the basket is the driver's own match-up
    bool helps;
};

void PrintTo(const TriggerCase& c, std::ostream* os) {
    *os << c.name << " (" << c.depth << " m, help " << c.useHelp << ", defended " << c.defended
        << ", own defender " << c.ownDefender << ")";
}

class HelpDefenceTrigger : public HelpDefenceTest, public ::testing::WithParamInterface<TriggerCase> {};

TEST_P(HelpDefenceTrigger, FromTheDriversStep) {
    const TriggerCase c = GetParam();
    for (bool userDrives : {true, false}) {
        SCOPED_TRACE(userDrives ? "user drives" : "computer drives");
        Player& driver = userDrives ? *user(2) : *com(2);
        drive(driver, c.depth);
        driver.team->is_use_helpdefense = c.useHelp;
        Team* defence = driver.getParaTeam();
        m.teamUser->setPlayer_ControlBall(userDrives ? &driver : user(1)); // out of the way
        // Never the user's own controlled player: he is moved by the human.
        Player& helper = underBasket(driver, c.ownDefender ? *driver.paraPlayer
                                                           : *m.court->liveMatch.teamPlayer(defence, 4));
        if (c.defended) {
            const glm::vec3 toBasket =
                glm::normalize(MathHelper::setY(driver.getOffenseBasketPos(), 0) - spot);
            place(*m.court->liveMatch.teamPlayer(defence, 0), spot + toBasket);
        }
        ASSERT_EQ(c.defended, driver.IsBeingDefense());
        driver.stateMachine.fixedUpdate();
        EXPECT_EQ(c.helps, helping(helper));
        EXPECT_EQ(c.helps ? 0.0f : 5.0f, helper.AI->time_Stop);
        for (Player* p : defence->players()) {
            EXPECT_TRUE(p == &helper || !helping(*p)) << "only the man nearest the basket helps";
        }
    }
}

// The default threshold is 25 (five metres).
INSTANTIATE_TEST_SUITE_P(Cases, HelpDefenceTrigger,
                         ::testing::Values(TriggerCase{"FreeDriveInside", 4.9f, true, false, false, true},
                                           TriggerCase{"FreeDriveOutside", 5.05f, true, false, false, false},
                                           TriggerCase{"ProfileOff", 3, false, false, false, false},
                                           TriggerCase{"DefendedDriver", 3, true, true, false, false},
                                           TriggerCase{"NearestIsHisOwnMan", 3, true, false, true, false}),
                         [](const ::testing::TestParamInfo<TriggerCase>& info) {
                             return std::string(info.param.name);
                         });

TEST_F(HelpDefenceTest, UserControlledDefenderIsPassedOverForHisClosestTeammate) {
    Player& driver = *com(2);
    drive(driver, 3);
    place(*driver.paraPlayer, {-7, 0, 0}); // his own man far from everyone
    Player& controlled = underBasket(driver, *user(4));
    m.teamUser->setPlayer_ControlBall(&controlled);
    Player* expected = m.teamUser->getPlayer_ClosestTeammate(&controlled);
    ASSERT_NE(nullptr, expected);
    ASSERT_NE(driver.paraPlayer, expected) << "fixture: the teammate must not be the driver's own man";
    driver.stateMachine.fixedUpdate();
    EXPECT_FALSE(helping(controlled));
    EXPECT_TRUE(helping(*expected));
}

// The whole match runs: the helper steps in front of the driver, the driver's own defender runs
// back to him, and the helper returns to his own man once they are close.
TEST_F(HelpDefenceTest, HelperStepsInFrontAndGoesBackWhenTheDriversManArrives) {
    Player& driver = *user(2); // the controlled player: the test keeps him driving on the spot
    drive(driver, 4);
    Player& helper = underBasket(driver, *com(4));
    Player& own = *driver.paraPlayer;
    ASSERT_NE(&own, &helper);
    place(own, spot + (spot - MathHelper::setY(driver.getOffenseBasketPos(), 0)) * 2.0f); // 8 m behind
    m.teamComputer->is_to_defensepos_when_para_closer_to_basketry = false;
    for (Player* p : m.teamComputer->players()) {
        p->AI->time_Stop = 0;
    }
    const glm::vec3 front = DSS::GetDefensePos(spot, !helper.isAttackLeft()); // one metre towards the basket

    bool helped = false, stoodInFront = false, returned = false;
    float gapAtReturn = -1;
    for (int step = 0; step < 500 && !returned; ++step) {
        place(driver, spot);
        if (!driver.isInState(PlayerStateBehavior_Dribble_Run::getInstance())) {
            driver.do_dribble_run();
        }
        frames(1);
        ASSERT_TRUE(m.teamUser->getIsOffense()) << "the drive must not end in a shot or a turnover";
        if (helping(helper)) {
            helped = true;
            // Arrived as movers arrive: within floor distance squared 0.1 of the point.
            if (MathHelper::getSqrDistance_vec2(helper.getPosition(), front) < 0.1f &&
                helper.isInState(PlayerStateBehavior_Defense::getInstance())) {
                stoodInFront = true;
            }
        } else if (helped && defending(helper)) {
            returned = true;
            gapAtReturn = MathHelper::getSqrDistance_vec2(own.getPosition(), helper.getPosition());
        }
    }
    EXPECT_TRUE(helped);
    EXPECT_TRUE(stoodInFront);
    ASSERT_TRUE(returned);
    EXPECT_LT(gapAtReturn, 2.0f);
    // Back with his own man: he leaves the driver for the centre he guards.
    const float before =
        MathHelper::getSqrDistance_vec2(helper.getPosition(), helper.paraPlayer->getPosition());
    frames(50);
    EXPECT_LT(MathHelper::getSqrDistance_vec2(helper.getPosition(), helper.paraPlayer->getPosition()),
              before);
}

} // namespace
} // namespace fb::test
