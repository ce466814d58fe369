#include "engine/core/Time.h"
#include "game/data/DSS.h"
#include "game/team/TeamFixture.h"
#include "game/utils/Global.h"
#include "support/TestSupport.h"

#include <set>

namespace fb::test {
namespace {

using TeamTest = TeamFixture;

// ---- Pickers --------------------------------------------------------------------------------------

TEST_F(TeamTest, ClosestPickersTakeTheStrictlyNearestAndTheLowerTypeOnTies) {
    c[0]->setPositon({0, 0, 0});
    c[1]->setPositon({3, 0, 0});
    c[2]->setPositon({-3, 0, 0}); // as near to the centre as the shooting guard
    c[3]->setPositon({0, 0, 6});
    c[4]->setPositon({0, 0, -11});
    EXPECT_EQ(c[1], com->getPlayer_ClosestTeammate(c[0])) << "ties keep the lower type";
    EXPECT_EQ(c[0], com->getPlayer_ClosestTeammate(c[2]));
    EXPECT_EQ(c[0], com->getPlayer_ClosestToTarget({0.5f, 0, 0}));
    EXPECT_EQ(c[3], com->getPlayer_ClosestToTarget({0, 0, 7}));
    // Help comes from the man nearest the basket the team defends.
    EXPECT_EQ(c[4], com->getPlayer_HelpDefense());
    EXPECT_EQ(u[2], user->getPlayer_HelpDefense()); // the user team defends z = +12.325
    // Nobody within sqrt(20000) of the owner: the point guard.
    for (int i = 1; i < 5; ++i) {
        c[i]->setPositon({0, 0, 200.0f * i});
    }
    EXPECT_EQ(c[0], com->getPlayer_ClosestTeammate(c[1]));
    LogCapture log;
    EXPECT_EQ(c[0], com->getPlayer_ClosestTeammate(nullptr));
    EXPECT_TRUE(log.contains("not find player"));
}

TEST_F(TeamTest, BallControllerIsTheFirstWithTheBallOrThePointGuardWithALogLine) {
    c[3]->isControlBall = true;
    c[4]->isControlBall = true;
    EXPECT_EQ(c[3], com->getPlayer_ControlBall());
    EXPECT_TRUE(com->IsAnyOneControlBall());
    c[3]->isControlBall = c[4]->isControlBall = false;
    LogCapture log;
    EXPECT_EQ(c[0], com->getPlayer_ControlBall());
    EXPECT_FALSE(com->IsAnyOneControlBall());
    EXPECT_TRUE(log.contains("no one"));
    EXPECT_EQ(nullptr, com->getPlayer(5));
    EXPECT_EQ(c[2], com->getPlayer(PlayerType::SMALLFORWARD));
}

// The pass picker's percentages are cumulative thresholds on one draw.
TEST_F(TeamTest, PassReceiverByTheProfileClosestRandomOrMostThreateningFreeMan) {
    c[0]->setPositon({0, 0, 0}); // the passer
    c[1]->setPositon({1, 0, 0}); // his closest teammate
    c[2]->setPositon({0, 0, 9}); // the most threatening, free
    c[3]->setPositon({-5, 0, 2});
    c[4]->setPositon({5, 0, 2});
    com->percent_pass_to_closest = 100;
    EXPECT_EQ(c[1], com->getPlayer_CatchPass(c[0]));
    com->percent_pass_to_closest = 0;
    com->percent_pass_to_random = -1;
    EXPECT_EQ(c[2], com->getPlayer_CatchPass(c[0]));
    // Guarded by a man in front of him, he is passed over for the next most threatening.
    u[2]->setPositon({0, 0, 9.8f});
    ASSERT_TRUE(c[2]->IsBeingDefense());
    EXPECT_NE(c[2], com->getPlayer_CatchPass(c[0]));
    u[2]->setPositon({0, 0, -9});
    // More than 18 m from the passer: the closest teammate instead.
    c[2]->setPositon({0, 0, 11});
    c[0]->setPositon({0, 0, -8});
    c[1]->setPositon({1, 0, -8});
    EXPECT_EQ(c[1], com->getPlayer_CatchPass(c[0]));
    // Random: any teammate but the passer, each of them in time.
    com->percent_pass_to_random = 100;
    std::set<Player*> seen;
    for (int i = 0; i < 200; ++i) {
        Player* r = com->getPlayer_CatchPass(c[0]);
        ASSERT_NE(r, c[0]);
        seen.insert(r);
    }
    EXPECT_EQ(4u, seen.size());
}

// In the lay-up step the pass goes to the man nearest the basket, never one the user's controlled
// player marks, and the receiver's marker steps in front of him.
TEST_F(TeamTest, LayUpTutorialPassGoesToTheManNearestTheBasketWithHisMarkerInFront) {
    GameData::IsFinishTutorial = false;
    standIn.step = TutorialType::Game_LayUp;
    c[3]->setPositon({0, 0, 10}); // nearest the computer's basket
    c[4]->setPositon({1, 0, 8});
    EXPECT_EQ(c[3], com->getPlayer_CatchPass(c[0]));
    EXPECT_EQ(DSS::GetDefensePos(c[3]->getPosition(), true), u[3]->getPosition());
    standIn.userControl = u[3];
    EXPECT_EQ(c[4], com->getPlayer_CatchPass(c[0])) << "the user's man is left out";
    EXPECT_EQ(DSS::GetDefensePos(c[4]->getPosition(), true), u[4]->getPosition());
}

TEST_F(TeamTest, FreeOffensiveSpotIsNeverOneATeammateHolds) {
    const int held[5] = {0, 3, 7, 11, 17};
    for (int i = 0; i < 5; ++i) {
        c[i]->AI->offense_findpos_index = held[i];
    }
    std::set<int> seen;
    for (int k = 0; k < 400; ++k) {
        const int spot = com->getOffensePosAvailableIndex();
        ASSERT_GE(spot, 0);
        ASSERT_LT(spot, static_cast<int>(Global::posOffense_Left.size()));
        ASSERT_EQ(std::count(std::begin(held), std::end(held), spot), 0) << spot;
        seen.insert(spot);
    }
    EXPECT_EQ(13u, seen.size()) << "every other spot comes up";
}

// ---- Inbound ------------------------------------------------------------------------------------

TEST_F(TeamTest, InboundReceiverStandsInFromTheLineTheBallComesOverAndOnTheCourt) {
    struct Case {
        glm::vec3 from;
        glm::vec2 x, z; // ranges of the receiving spot
    };
    const Case cases[] = {
        {{8.3f, 0, 0}, {2.3f, 5.3f}, {-4, 4}},            // sideline, right
        {{-8.3f, 0, 3}, {-5.3f, -2.3f}, {-1, 7}},         // sideline, left
        {{2, 0, 14.5f}, {-1, 5}, {7.5f, 10.5f}},          // baseline, +z
        {{-6, 0, -14.5f}, {-7.49f, -3}, {-10.5f, -7.5f}}, // baseline, -z, clamped to the sideline
        {{8.3f, 0, 12}, {2.3f, 5.3f}, {8, 13.9f}},        // sideline near the corner: clamped
    };
    for (const Case& k : cases) {
        for (int i = 0; i < 50; ++i) {
            const glm::vec3 r = com->getAccetpBaseLineBallPos(k.from);
            EXPECT_GE(r.x, k.x[0] - 1e-4f) << k.from.x << "," << k.from.z;
            EXPECT_LE(r.x, k.x[1] + 1e-4f) << k.from.x << "," << k.from.z;
            EXPECT_GE(r.z, k.z[0] - 1e-4f) << k.from.x << "," << k.from.z;
            EXPECT_LE(r.z, k.z[1] + 1e-4f) << k.from.x << "," << k.from.z;
        }
    }
    EXPECT_EQ(glm::vec3(0), com->getAccetpBaseLineBallPos({1, 0, 1})) << "neither line: the origin";
}

// ---- Free throws ---------------------------------------------------------------------------------

TEST_F(TeamTest, FreeThrowLineUpPutsTheShooterOnTheLineAndTheOthersCentreFirst) {
    Ball& ball = addBall();
    ball.shoot_player = c[2]; // the small forward
    com->OnFreeThrow();
    const auto& spots = Global::posFreeThrow_Left_Offense; // the computer attacks LEFT
    const glm::vec3 basket = com->getOffenseBasketGround();
    const struct {
        Player* p;
        int entry;
    } want[] = {{c[4], 0}, {c[3], 1}, {c[2], 2}, {c[1], 3}, {c[0], 4}};
    for (const auto& w : want) {
        EXPECT_EQ(spots[w.entry], w.p->AI->freethrow_pos) << w.entry;
        const glm::vec3 faces = w.entry <= 1 ? MathHelper::setX(spots[w.entry], 0) : basket;
        EXPECT_EQ(faces, w.p->AI->freethrow_direction) << w.entry;
        EXPECT_TRUE(inAI<PlayerAIState_Offense_FreeThrow>(*w.p)) << w.entry;
    }
}

TEST_F(TeamTest, DefendingLineUpTakesEntriesCentreFirstAtTheOtherBasket) {
    user->OnParaFreeThrow(); // the user team attacks RIGHT: the throw is at its own basket
    const auto& spots = Global::posFreeThrow_Left_Defense;
    const glm::vec3 basket = user->getDefenseBasketGround();
    for (int entry = 0; entry < 5; ++entry) {
        const Player& p = *u[4 - entry];
        EXPECT_EQ(spots[entry], p.AI->freethrow_pos) << entry;
        const glm::vec3 faces = entry <= 2 ? MathHelper::setX(spots[entry], 0) : basket;
        EXPECT_EQ(faces, p.AI->freethrow_direction) << entry;
        EXPECT_TRUE(inAI<PlayerAIState_Defense_FreeThrow>(p)) << entry;
    }
    EXPECT_TRUE(user->isAllAI) << "the user steers nobody during free throws";
}

// ---- Half court and shot clock -------------------------------------------------------------------

// The computer attacks +z: its own half is z < 0.
TEST_F(TeamTest, CrossingHalfCourtThenSteppingBackWithTheBallIsABackcourtViolation) {
    Ball& ball = addBall();
    standIn.courtInPlaying = true;
    com->setIsOffense(true);
    c[0]->isControlBall = true;
    c[0]->number = 7;
    auto at = [&](float playerZ, float ballZ) {
        c[0]->setPositon({0, 0, playerZ});
        ball.gameObject().setPosition({0, 1, ballZ});
        com->fixedUpdate(engine::Time::fixedDeltaTime());
    };
    at(-3, -3);
    EXPECT_FALSE(com->isCrossHalfCourt);
    // Over the line during an inbound does not count as crossing yet.
    standIn.courtInBaseLine = true;
    at(3, 3);
    EXPECT_FALSE(com->isCrossHalfCourt);
    standIn.courtInBaseLine = false;
    at(0, 3); // on the centre line: neither half
    EXPECT_FALSE(com->isCrossHalfCourt);
    at(3, 3);
    EXPECT_TRUE(com->isCrossHalfCourt);
    at(-1, 2); // the ball still over the line
    EXPECT_TRUE(standIn.fouls.empty());
    at(-1, -1);
    ASSERT_EQ(1u, standIn.fouls.size());
    EXPECT_EQ(FoulType::BACKCOURT, standIn.fouls[0].type);
    EXPECT_EQ(TeamType::COMPUTER, standIn.fouls[0].byTeam);
    ASSERT_EQ(1u, standIn.events.size());
    EXPECT_FALSE(standIn.events[0].isUsers);
    EXPECT_EQ(7, standIn.events[0].number);
    EXPECT_EQ("Backcourt Violation", standIn.events[0].text);
    // Called while the court is already in a foul: no second banner.
    standIn.courtInFoul = true;
    at(-1, -1);
    EXPECT_EQ(2u, standIn.fouls.size());
    EXPECT_EQ(1u, standIn.events.size());
}

TEST_F(TeamTest, ATeamThatHasNotCrossedYetMayPlayInItsOwnHalf) {
    Ball& ball = addBall();
    standIn.courtInPlaying = true;
    com->setIsOffense(true);
    c[4]->isControlBall = true;
    c[4]->setPositon({0, 0, -12});
    ball.gameObject().setPosition({0, 1, -12});
    for (int i = 0; i < 50; ++i) {
        com->fixedUpdate(engine::Time::fixedDeltaTime());
    }
    EXPECT_TRUE(standIn.fouls.empty());
    // Outside live play nobody watches the line at all.
    com->isCrossHalfCourt = true;
    standIn.courtInPlaying = false;
    com->fixedUpdate(engine::Time::fixedDeltaTime());
    EXPECT_TRUE(standIn.fouls.empty());
}

TEST_F(TeamTest, EveryPossessionStartsWithAFullShotClock) {
    com->setIsOffense(true);
    EXPECT_FLOAT_EQ(15, com->time_offense);
    com->time_offense = 3.5f;
    com->isPlayIntenseSound = true;
    com->setIsOffense(true); // an offensive rebound: the same team again
    EXPECT_FLOAT_EQ(15, com->time_offense);
    EXPECT_FALSE(com->isPlayIntenseSound);
    com->setIsOffense(false);
    EXPECT_FALSE(com->getIsOffense());
}

} // namespace
} // namespace fb::test
