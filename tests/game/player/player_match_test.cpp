/*
 * Puts players and the ball at chosen spots, starts an action with a do_ call, and steps the state
 * machine by hand to see how rebounds, blocks, shots, passes and steals turn out. Most chances are
 * drawn as the action starts, so positions, ability numbers and the controlled player have to be
 * set before the do_ call. Results are then read from flags on the player, the ball, the court and
 * the player's AI. Random outcomes are checked by repeating the action and comparing counts or
 * shares. Animation times are often set directly, so that a single step lands in the phase under
 * test.
 */
#include "game/court/MatchFixture.h"
#include "game/player/AbstractPlayerStateBehavior.h"
#include "game/player/Match.h"

namespace fb::test {
namespace {

// Player actions against the live court and ball. Only the players under test are stepped, so
// the AI and the ball's flight never move anything between the steps a test makes.
class PlayerMatchTest : public LiveMatchFixture {
protected:
    // A fatal failure inside the base set-up ends just that function, so it is checked for here
    // before the scene is used. The coach table is static and is cleared so that it cannot add to
    // the ability numbers the tests write; a copy is kept for TearDown.
    void SetUp() override {
        LiveMatchFixture::SetUp();
        if (HasFatalFailure()) {
            return;
        }
        savedCoach = GameData::CoachAdd;
        for (auto& row : GameData::CoachAdd) {
            row = {};
        }
        // Everyone well away from the baskets and from each other.
        for (int i = 0; i < 5; ++i) {
            // The x values run -5, -2.5, 0, 2.5, 5, with the user's five at z = -1 and the
            // computer's at z = 1. Tests that ask for the nearest teammate depend on this line-up
            // for the players they do not move.
            place(*user(i), {2.5f * i - 5, 0, -1});
            place(*com(i), {2.5f * i - 5, 0, 1});
        }
    }
    void TearDown() override {
        // The table outlives the scene, so without this the cleared rows would carry over into
        // later tests in the same process.
        GameData::CoachAdd = savedCoach;
        MatchFixture::TearDown();
    }

    // A loose ball at `pos`, in nobody's hand.
    void looseBall(const glm::vec3& pos) {
        // Position and velocity come last, so they override whatever the calls before them did to
        // the ball's motion. Clearing isRebounded matters to tests that use the same ball again
        // after a catch.
        m.ball->do_idle();
        m.ball->getBallOutHand();
        m.ball->changeState(BallState_Rebound::getInstance());
        m.ball->isRebounded = false;
        m.ball->gameObject().setPosition(pos);
        m.ball->setVelocityZero();
    }
    // A shot by `shooter` in the air from `from`.
    void shotInAir(Player* shooter, const glm::vec3& from, bool dunk, bool layUp) {
        // The ball is moved before OnShoot so that the shot starts from `from`. It is taken out of
        // the hand on both sides of that call, so the shot ends up in nobody's hand whoever held
        // the ball before.
        m.ball->do_idle();
        m.ball->getBallOutHand();
        m.ball->gameObject().setPosition(from);
        m.ball->OnShoot(shooter, dunk, layUp, false);
        m.ball->getBallOutHand();
    }
    // Returns a reference to one row per side, not per player: writing through it changes the
    // number for all five of that team. The tests use index 0 and 1 for the two- and three-point
    // shot, 3 for speed, 4 for rebounds, 5 for steals, 6 for blocks and 7 for strength.
    std::array<int, 8>& ability(const Player& p) {
        return p.isUser() ? m.court->teamUserData : m.court->teamComData;
    }

    // Holds the rows as they were before SetUp cleared them.
    std::array<GameData::Ints<8>, 5> savedCoach{};
};

// The five players of a side share one ability row, so the bonus is the sole difference expected
// between them. With data_star at 3, the player at index 2 must show the row's number plus 15 and
// the other four the plain number, for both kinds of shot.
TEST_F(PlayerMatchTest, StarBonusGoesToTheTeamRowsStarPlayer) {
    // The casts give the braced list a single element type, which the range loop needs to deduce
    // it.
    for (Team* team : {static_cast<Team*>(m.teamUser), static_cast<Team*>(m.teamComputer)}) {
        const int star = LoadData::teamDatas[team->indexInTeamData].data_star; // 1-based
        ASSERT_GE(star, 1);
        for (int i = 0; i < 5; ++i) {
            Player& p = *m.court->liveMatch.teamPlayer(team, i);
            p.heightType = HeightType::BIG; // no height bonus on either shot
            const int base2 = ability(p)[0], base3 = ability(p)[1];
            const int bonus = i == star - 1 ? 15 : 0;
            EXPECT_EQ(base2 + bonus, p.getData_Shoot(2)) << team->indexInTeamData << " player " << i;
            EXPECT_EQ(base3 + bonus, p.getData_Shoot(3)) << team->indexInTeamData << " player " << i;
        }
    }
}

// Calls for the ball come every few seconds of an attack, also while a pass or a shot is in the
// air: then nobody controls the ball, and the caller faces nobody and logs no fault.
TEST_F(PlayerMatchTest, CallingForTheBallFacesTheCarrierOnlyWhenThereIsOne) {
    // Two calls are compared. With no carrier the rotation must stay exactly equal, which is why
    // the quaternions are compared without a tolerance. With com(0) as carrier the caller has to
    // turn: from x = 0 he looks towards x = -5, a right angle away from the +z he faced at first.
    Player& caller = *com(2);
    Player& carrier = *com(0);
    for (Player* p : m.teamComputer->players()) {
        p->isControlBall = false;
    }
    caller.LookAt(caller.getPosition() + glm::vec3(0, 0, 5));
    const glm::quat facing = caller.gameObject().rotation();
    logs.clear();
    caller.do_callball();
    EXPECT_EQ(0, logs.count("no one"));
    EXPECT_EQ(facing, caller.gameObject().rotation());

    carrier.isControlBall = true;
    caller.do_idle();
    caller.do_callball();
    const glm::vec3 toCarrier =
        glm::normalize(MathHelper::setY(carrier.getPosition() - caller.getPosition(), 0));
    const glm::vec3 forward = caller.gameObject().rotation() * glm::vec3(0, 0, 1);
    // A dot product above 0.99 allows about 8 degrees of error. Both vectors are flattened to the
    // floor first, so a difference in height cannot spoil the result.
    EXPECT_GT(glm::dot(toCarrier, glm::normalize(MathHelper::setY(forward, 0))), 0.99f);
}

TEST_F(PlayerMatchTest, BeingDefendedAsksOnlyTheNearestOpponent) {
    Player& p = *user(2);
    const glm::vec3 basket = p.getOffenseBasketPos();
    const glm::vec3 toBasket(0, 0, basket.z > 0 ? 1.0f : -1.0f);
    const glm::vec3 spot = basket - toBasket * 6.0f;
    place(p, spot);
    Player& front = *com(2);
    Player& other = *com(3);
    place(front, spot + toBasket * 1.0f); // in front, squared distance 1 (< 1.2)
    place(other, {6, 0, 0});
    EXPECT_TRUE(p.IsBeingDefense());
    place(other, spot - toBasket * 0.5f); // nearer, but behind him
    EXPECT_FALSE(p.IsBeingDefense());
    place(other, {6, 0, 0});
    place(front, spot + toBasket * 1.1f); // squared 1.21: too far to count
    EXPECT_FALSE(p.IsBeingDefense());
}

// ---- Loose ball --------------------------------------------------------------------------------

struct PickUpCase {
    // Chooses the do_ call in the test; a string other than "Idle" or "Run" falls through to
    // defending.
    const char* state;
    bool userPlayer;
    // Height in metres. The pairs bracket the limits: a standing user takes the ball at 1.4 but
    // not at 1.6, while a running user or a defender of either side takes it at 1.6 but not at
    // 1.85. A standing or running computer player leaves even a ball at 0.5.
    float ballHeight;
    bool picksUp;
};

// GoogleTest finds this by argument-dependent lookup and uses it to describe the case in failure
// messages, in place of a dump of the struct's bytes.
void PrintTo(const PickUpCase& c, std::ostream* os) {
    *os << c.state << (c.userPlayer ? ", user" : ", computer") << ", ball at " << c.ballHeight << " m";
}

// TEST_P needs a class that is both a test fixture and a WithParamInterface; deriving from both
// keeps the helpers above available beside GetParam.
class LooseBallPickUp : public PlayerMatchTest, public ::testing::WithParamInterface<PickUpCase> {};

TEST_P(LooseBallPickUp, ByStateTeamAndBallHeight) {
    const PickUpCase c = GetParam();
    Player& p = c.userPlayer ? *user(2) : *com(2);
    place(p, {3, 0, 5});
    const std::string state = c.state;
    if (state == "Idle") {
        p.do_idle();
    } else if (state == "Run") {
        p.do_run();
    } else {
        p.do_defense();
    }
    looseBall({3.4f, c.ballHeight, 5.4f}); // floor distance squared 0.32: within reach
    // Cleared just before the step, so a true value afterwards can come only from the pick-up in
    // that step.
    p.team->isOffense = false;
    p.stateMachine.fixedUpdate();
    EXPECT_EQ(c.picksUp, p.team->isOffense);
}

INSTANTIATE_TEST_SUITE_P(
    States, LooseBallPickUp,
    ::testing::Values(PickUpCase{"Idle", true, 1.4f, true}, PickUpCase{"Idle", true, 1.6f, false},
                      PickUpCase{"Run", true, 1.6f, true}, PickUpCase{"Run", true, 1.85f, false},
                      PickUpCase{"Idle", false, 0.5f, false}, PickUpCase{"Run", false, 0.5f, false},
                      PickUpCase{"Defense", false, 1.6f, true}, PickUpCase{"Defense", true, 1.6f, true},
                      PickUpCase{"Defense", false, 1.85f, false}),
    [](const ::testing::TestParamInfo<PickUpCase>& info) {
        // Test names have to be unique within the suite and made of letters, digits and
        // underscores. The index keeps them unique if another height is added for the same state
        // and side; the first case becomes IdleUserPicksUp0.
        return std::string(info.param.state) + (info.param.userPlayer ? "User" : "Com") +
               (info.param.picksUp ? "PicksUp" : "LeavesIt") + std::to_string(info.index);
    });

// Each round first regains the ball through the standing dribble, then enters one of the three
// states that do not hold it. No step is run in between, so the drop has to happen on entering the
// state.
TEST_F(PlayerMatchTest, StandingRunningOrDefendingWithTheBallInHandDropsIt) {
    for (const char* state : {"Idle", "Run", "Defense"}) {
        Player& p = *user(2);
        p.do_dribble_stay();
        ASSERT_TRUE(p.isBallInHand());
        const std::string s = state;
        if (s == "Idle") {
            p.do_idle();
        } else if (s == "Run") {
            p.do_run();
        } else {
            p.do_defense();
        }
        EXPECT_FALSE(p.isBallInHand()) << state;
        EXPECT_FALSE(m.ball->isInSomeOneHand) << state << ": free to fall";
        EXPECT_TRUE(m.ball->isInState(BallState_Rebound::getInstance())) << state;
    }
}

// The ball lies 0.2 away at a height of 0.5, which a defender picks up in normal play, so the
// court's free-throw state is what holds him back. The ball is placed after the state change so
// that entering that state cannot shift it.
TEST_F(PlayerMatchTest, NobodyPicksUpALooseBallDuringFreeThrows) {
    Player& p = *user(2);
    place(p, {3, 0, 5});
    p.do_defense();
    m.court->changeState(CourtStateFreeThrow::getInstance());
    looseBall({3.2f, 0.5f, 5});
    p.team->isOffense = false;
    p.stateMachine.fixedUpdate();
    EXPECT_FALSE(p.team->isOffense);
}

// The ball is 1.01 away along the floor and 0.5 high. A standing user takes a ball that low when
// it is near, so reach alone decides here.
TEST_F(PlayerMatchTest, LooseBallOutOfReachStaysLoose) {
    Player& p = *user(2);
    place(p, {3, 0, 5});
    p.do_idle();
    looseBall({3, 0.5f, 6.01f}); // floor distance just over one
    p.team->isOffense = false;
    p.stateMachine.fixedUpdate();
    EXPECT_FALSE(p.team->isOffense);
}

// ---- Rebound -----------------------------------------------------------------------------------

TEST_F(PlayerMatchTest, ReboundContestThirtyToTenWonThreeTimesInFourWithOneWinner) {
    // The chance of winning is a share of the two ratings: 30 / (30 + 10) = 0.75. With 4000 tries
    // the standard error is about 0.007, so the tolerance of 0.03 leaves more than four of them on
    // either side.
    Player& strong = *user(4);
    Player& weak = *com(4);
    strong.heightType = HeightType::NORMAL;
    weak.heightType = HeightType::NORMAL;
    ability(strong)[4] = 30;
    ability(weak)[4] = 10;
    ASSERT_EQ(30, strong.getData_Rebound());
    ASSERT_EQ(10, weak.getData_Rebound());
    place(strong, {0.3f, 0, 9});
    place(weak, {-0.3f, 0, 9});
    // Both orders are tried because the second jump is settled against a rival who is already in
    // the air; the share must not depend on who jumped first.
    for (bool strongFirst : {true, false}) {
        Player& first = strongFirst ? strong : weak;
        Player& second = strongFirst ? weak : strong;
        constexpr int kTrials = 4000;
        int strongWins = 0;
        for (int i = 0; i < kTrials; ++i) {
            // The ball is reset and both players go back to idle on each try, so that each
            // do_rebound starts a new contest and not a continuation of the last one.
            looseBall({0, 2.5f, 9});
            first.do_idle();
            second.do_idle();
            first.do_rebound();
            second.do_rebound();
            ASSERT_NE(strong.rebound_is_success, weak.rebound_is_success) << "exactly one winner";
            strongWins += strong.rebound_is_success;
        }
        EXPECT_NEAR(0.75, strongWins / double(kTrials), 0.03) << "strong first: " << strongFirst;
    }
}

TEST_F(PlayerMatchTest, LoneReboundWinnerTakesTheFallingBallAndCountsIt) {
    Player& p = *com(4);
    place(p, {0, 0, 9});
    looseBall({0.2f, 0.12f, 9}); // on the floor, below the hand even as the jump starts
    p.do_rebound();
    ASSERT_TRUE(p.rebound_is_success);
    // Read after the jump has started, so the extra rebound is tied to the step in which he takes
    // the ball. A count raised by do_rebound itself would already be included in `before`, and the
    // check would fail.
    const int before = m.court->count_PauseData_Com[static_cast<int>(PauseDataType::REBOUNDS)];
    p.stateMachine.fixedUpdate();
    EXPECT_TRUE(m.ball->isRebounded);
    EXPECT_TRUE(p.isBallInHand());
    EXPECT_EQ(before + 1, m.court->count_PauseData_Com[static_cast<int>(PauseDataType::REBOUNDS)]);
}

// The ball is 1.1 away along the floor. Nobody else jumps, and a lone jumper within reach wins, so
// the distance is what denies him.
TEST_F(PlayerMatchTest, ReboundJumpWithTheBallOutOfReachNeverSucceeds) {
    Player& p = *com(4);
    place(p, {0, 0, 9});
    looseBall({0, 2.5f, 7.9f});
    p.do_rebound();
    EXPECT_FALSE(p.rebound_is_success);
}

// Success given at the start of the jump is provisional. The ball is 0.3 away when it is granted;
// moved to 1.2 away, it must cost him the flag on the next step, before a rebound is recorded.
TEST_F(PlayerMatchTest, ReboundWinnerLosesItWhenTheBallLeavesHisReach) {
    Player& p = *com(4);
    place(p, {0, 0, 9});
    looseBall({0.3f, 2.8f, 9});
    p.do_rebound();
    ASSERT_TRUE(p.rebound_is_success);
    m.ball->gameObject().setPosition({0, 2.8f, 10.2f});
    p.stateMachine.fixedUpdate();
    EXPECT_FALSE(p.rebound_is_success);
    EXPECT_FALSE(m.ball->isRebounded);
}

// One player's jump seen through to its end, with either side and either outcome.
struct ReboundEndCase {
    bool userPlayer;
    bool success;
};

void PrintTo(const ReboundEndCase& c, std::ostream* os) {
    *os << (c.userPlayer ? "user" : "computer") << (c.success ? ", caught" : ", missed");
}

class ReboundEnd : public PlayerMatchTest, public ::testing::WithParamInterface<ReboundEndCase> {};

// Two steps are needed: in the first a winner takes the ball, in the second the state sees that
// its clip has ended. isOffense is cleared between them, so possession found at the end was given
// by the end of the jump and not by the catch.
TEST_P(ReboundEnd, WhenTheJumpIsOver) {
    const ReboundEndCase c = GetParam();
    Player& p = c.userPlayer ? *user(4) : *com(4);
    // Keeps control away from user(4), so the user cases cover a teammate and not the player the
    // user is steering.
    m.teamUser->player_control = user(0);
    place(p, {0, 0, 9});
    // The caught ball lies 0.2 away on the floor, within reach at once; the missed one is 3 away,
    // so do_rebound fails without a rival.
    looseBall(c.success ? glm::vec3(0.2f, 0.12f, 9) : glm::vec3(0, 2.5f, 6));
    p.do_rebound();
    ASSERT_EQ(c.success, p.rebound_is_success);
    p.stateMachine.fixedUpdate(); // a winner takes the ball
    p.team->isOffense = false;
    // Ending the clip by hand stands in for playing it out; the state treats a stopped animation
    // as the end of the jump.
    p.stopAnimation();
    p.stateMachine.fixedUpdate();
    if (!c.success) {
        EXPECT_TRUE(p.isInState(PlayerStateBehavior_Idle::getInstance()));
        EXPECT_FALSE(p.team->isOffense);
    } else if (c.userPlayer) {
        EXPECT_TRUE(p.team->isOffense) << "possession goes to the user team";
    } else {
        EXPECT_TRUE(p.isInState(PlayerStateBehavior_Dribble_Stay::getInstance()));
        EXPECT_TRUE(p.isControlBall);
    }
}

INSTANTIATE_TEST_SUITE_P(Outcomes, ReboundEnd,
                         ::testing::Values(ReboundEndCase{true, true}, ReboundEndCase{false, true},
                                           ReboundEndCase{true, false}, ReboundEndCase{false, false}));

// ---- Blocks ------------------------------------------------------------------------------------

struct BlockCase {
    const char* name;
    bool controlledUser; // else a computer blocker
    bool dunk, layUp;
    // Judged over 300 tries: true means the outcome must turn up, false means it must not turn up
    // once.
    bool canSucceed, canFoul;
};

void PrintTo(const BlockCase& c, std::ostream* os) {
    *os << c.name;
}

class BlockAgainstShot : public PlayerMatchTest, public ::testing::WithParamInterface<BlockCase> {};

// The outcome is read straight after do_block without a step, because success and foul are both
// drawn on entering the state. Each try goes back to idle first so that they are drawn again.
TEST_P(BlockAgainstShot, SuccessAndFoulByShotKind) {
    const BlockCase c = GetParam();
    Player& blocker = c.controlledUser ? *user(0) : *com(0);
    Player& shooter = *blocker.paraPlayer;
    // The widest physical gap the foul table covers: 24 % fouls on a missed block.
    ability(blocker)[7] = 1;
    // The two players are on opposite sides, so this writes the other team's row and leaves the
    // blocker's 1 in place, for a gap of 5.
    ability(shooter)[7] = 6;
    m.teamUser->player_control = c.controlledUser ? &blocker : user(3);
    place(shooter, {0, 0, 4});
    place(blocker, {0, 0, 3.5f});
    shotInAir(&shooter, {0, 2.2f, 4}, c.dunk, c.layUp);
    constexpr int kTrials = 300;
    int successes = 0, fouls = 0;
    for (int i = 0; i < kTrials; ++i) {
        blocker.do_idle();
        blocker.do_block();
        successes += blocker.block_is_success;
        fouls += blocker.block_is_foul;
    }
    if (c.canSucceed) {
        EXPECT_GT(successes, 0);
    } else {
        EXPECT_EQ(0, successes);
    }
    if (c.canFoul) {
        // At 24 % per miss, 300 misses would give about 72 fouls. Successful blocks take away from
        // that number, so the bar is set well below it, at 30.
        EXPECT_GT(fouls, kTrials / 10);
    } else {
        EXPECT_EQ(0, fouls);
    }
}

INSTANTIATE_TEST_SUITE_P(Kinds, BlockAgainstShot,
                         ::testing::Values(BlockCase{"UserAgainstJumpShot", true, false, false, true, false},
                                           BlockCase{"UserAgainstLayUp", true, false, true, false, false},
                                           BlockCase{"UserAgainstDunk", true, true, false, false, false},
                                           BlockCase{"ComAgainstJumpShot", false, false, false, true, true},
                                           BlockCase{"ComAgainstLayUp", false, false, true, false, true},
                                           BlockCase{"ComAgainstDunk", false, true, false, false, false}),
                         [](const ::testing::TestParamInfo<BlockCase>& info) {
                             return std::string(info.param.name);
                         });

// Shows that no chance is involved, where the parameterised test above asks for at least one
// success. Fifty blocks in a row would still pass about 8 times in 100 at a chance of 0.95, so
// this rules out clearly lower chances and not one just short of certain.
TEST_F(PlayerMatchTest, ControlledUserAlwaysBlocksAJumpShot) {
    Player& blocker = *user(0);
    m.teamUser->player_control = &blocker;
    place(*com(0), {0, 0, 4});
    place(blocker, {0, 0, 3.5f});
    shotInAir(com(0), {0, 2.2f, 4}, false, false);
    for (int i = 0; i < 50; ++i) {
        blocker.do_idle();
        blocker.do_block();
        ASSERT_TRUE(blocker.block_is_success);
        EXPECT_FALSE(blocker.block_is_foul);
    }
}

// A computer blocker's successful block, drawn under the fixed seed.
class SuccessfulComBlock : public PlayerMatchTest {
protected:
    // Repeats the block until the draw succeeds and returns the blocker at the very start of that
    // block, before a step has run. The high rating in index 6 and the limit of 200 tries make
    // running out unlikely. ASSERT macros need a function returning void, so a failure here is
    // recorded with EXPECT and the caller carries on.
    Player& blockNow(HeightType height) {
        Player& blocker = *com(0);
        Player& shooter = *blocker.paraPlayer;
        blocker.heightType = height;
        ability(blocker)[6] = 99;
        m.teamUser->player_control = user(3);
        place(shooter, {1, 0, 4});
        place(blocker, {1, 0, 3.4f});
        shotInAir(&shooter, {1, 2.2f, 4}, false, false);
        blocker.block_is_success = false;
        for (int i = 0; i < 200 && !blocker.block_is_success; ++i) {
            // The shot stays in the air across the tries; only the blocker is reset. Idle lets
            // do_block enter the state again and draw anew.
            blocker.do_idle();
            blocker.do_block();
        }
        EXPECT_TRUE(blocker.block_is_success);
        return blocker;
    }
};

// The blocker holds the defence clip while wait_frame runs down. It starts at 15 and reads -2 once
// the clip has started, which is 17 less, one for each step: hence sixteen steps without the clip
// and the seventeenth with it.
TEST_F(SuccessfulComBlock, WaitsAndStartsTheBlockClipOnTheSeventeenthStep) {
    Player& blocker = blockNow(HeightType::NORMAL);
    EXPECT_EQ(15, blocker.wait_frame);
    EXPECT_TRUE(blocker.IsPlayingAnimation("defense"));
    for (int step = 1; step <= 16; ++step) {
        blocker.stateMachine.fixedUpdate();
        ASSERT_FALSE(blocker.IsPlayingAnimation("block_success")) << step;
    }
    blocker.stateMachine.fixedUpdate();
    EXPECT_TRUE(blocker.IsPlayingAnimation("block_success"));
    EXPECT_EQ(-2, blocker.wait_frame);
}

// Near the end of the block clip the blocker's side and the shooter's side are both sent after the
// loose ball. Who goes for the shooter's side depends on whether the user is steering him, so both
// cases are run.
TEST_F(SuccessfulComBlock, HandOffSendsTheBlockerAndTheShootersSideAfterTheBall) {
    for (bool shooterControlled : {false, true}) {
        Player& blocker = blockNow(HeightType::NORMAL);
        Player& shooter = *blocker.paraPlayer;
        m.teamUser->player_control = shooterControlled ? &shooter : user(3);
        Player* mate = m.teamUser->getPlayer_ClosestTeammate(&shooter);
        ASSERT_NE(nullptr, mate);
        // Both AIs start from idle, so a chase found afterwards was ordered by the step below.
        shooter.AI->do_idle();
        mate->AI->do_idle();
        shooter.do_shoot();
        blocker.playAnimation("block_success", 1, -1);
        // Puts the block where the seventeen-step wait would have left it, as the test above
        // shows, so the wait need not be stepped through.
        blocker.wait_frame = -2;
        blocker.myAnimation->setNormalizedTime("block_success", 0.95f);
        blocker.stateMachine.fixedUpdate();
        EXPECT_TRUE(blocker.AI->isInState(PlayerAIState_ChaseBall::getInstance()));
        if (shooterControlled) {
            // The user's own player is left to the user; his nearest teammate chases.
            EXPECT_TRUE(shooter.isInState(PlayerStateBehavior_Idle::getInstance()));
            EXPECT_FALSE(shooter.AI->isInState(PlayerAIState_ChaseBall::getInstance()));
            EXPECT_TRUE(mate->AI->isInState(PlayerAIState_ChaseBall::getInstance()));
        } else {
            EXPECT_TRUE(shooter.AI->isInState(PlayerAIState_ChaseBall::getInstance()));
        }
    }
}

TEST_F(SuccessfulComBlock, HitPointHeightByBlockerHeightAndKnockedAwayFromHim) {
    const std::pair<HeightType, float> cases[] = {
        {HeightType::BIG, 3.14f}, {HeightType::NORMAL, 2.95f}, {HeightType::SMALL, 2.85f}};
    for (auto [height, y] : cases) {
        // Read afresh for each height. blockNow may need several tries, yet the count must rise by
        // exactly one, so failed blocks are not counted.
        const int before = m.court->count_PauseData_Com[static_cast<int>(PauseDataType::BLOCKS)];
        Player& blocker = blockNow(height);
        EXPECT_FLOAT_EQ(y, m.ball->block_block_point_y) << static_cast<int>(height);
        EXPECT_EQ(&blocker, m.ball->player_make_ball_outside);
        // The ball is ahead of the blocker along +z: it is knocked on that way, flat.
        EXPECT_FLOAT_EQ(0, m.ball->block_blocked_back_y);
        EXPECT_GT(m.ball->block_blocked_back_z, 0);
        EXPECT_EQ(before + 1, m.court->count_PauseData_Com[static_cast<int>(PauseDataType::BLOCKS)]);
    }
}

// The drawn result is overwritten with a plain miss and the clip is stopped, so one step reaches
// the end of the jump. A user player is then left standing, while a computer player is passed on
// to rebounding by that same step.
TEST_F(PlayerMatchTest, MissedBlockWithoutFoulEndsInReboundingOrIdle) {
    for (bool userBlocker : {false, true}) {
        Player& blocker = userBlocker ? *user(1) : *com(1);
        m.teamUser->player_control = user(0);
        place(*blocker.paraPlayer, {0, 0, 4});
        place(blocker, {0, 0, 3.5f});
        shotInAir(blocker.paraPlayer, {0, 2.2f, 4}, false, false);
        blocker.do_idle();
        if (userBlocker) {
            blocker.do_block();
        } else {
            // The computer's blocker is sent in through his AI, because what is checked afterwards
            // is that his AI moves on from its block state.
            blocker.AI->changeState(PlayerAIState_Defense_Block::getInstance());
        }
        ASSERT_TRUE(blocker.isInState(PlayerStateBehavior_Block::getInstance()));
        blocker.block_is_success = false;
        blocker.block_is_foul = false;
        blocker.stopAnimation();
        blocker.stateMachine.fixedUpdate();
        if (userBlocker) {
            EXPECT_TRUE(blocker.isInState(PlayerStateBehavior_Idle::getInstance()));
        } else {
            EXPECT_TRUE(blocker.AI->isInState(PlayerAIState_Defense_GrabRebound::getInstance()));
        }
    }
}

// A user teammate's failed block leaves him standing; his AI sends him for the rebound rather
// than leave him there until the ball changes hands.
TEST_F(PlayerMatchTest, UserTeammatesMissedBlockSendsHimRebounding) {
    Player& blocker = *user(1);
    m.teamUser->player_control = user(0);
    place(*blocker.paraPlayer, {0, 0, 4});
    place(blocker, {0, 0, 3.5f});
    shotInAir(blocker.paraPlayer, {0, 2.2f, 4}, false, false);
    blocker.AI->changeState(PlayerAIState_Defense_Block::getInstance());
    ASSERT_TRUE(blocker.isInState(PlayerStateBehavior_Block::getInstance()));
    blocker.block_is_success = false;
    blocker.block_is_foul = false;
    blocker.stopAnimation();
    blocker.stateMachine.fixedUpdate();
    ASSERT_TRUE(blocker.isInState(PlayerStateBehavior_Idle::getInstance()));
    // Takes one step more than for a computer player: the state machine leaves him idle, and his
    // own AI then sees that and picks the rebound.
    blocker.AI->fixedUpdate();
    EXPECT_TRUE(blocker.AI->isInState(PlayerAIState_Defense_GrabRebound::getInstance()));
}

// Every player reports from his free-throw spot once, also one who stood on it already when the
// line-up began; otherwise the count stops short and the user's shoot button stays locked.
TEST_F(PlayerMatchTest, PlayerAlreadyOnHisFreeThrowSpotReportsReadyOnce) {
    // Both line-up states have their own path to the report, so each is run on the same player.
    // His target is his present position, which leaves him no distance to walk.
    for (bool offence : {true, false}) {
        Player& p = *user(2);
        p.do_idle();
        p.AI->freethrow_pos = p.getPosition();
        p.AI->freethrow_direction = {0, 0, 0};
        p.AI->do_idle();
        if (offence) {
            p.AI->do_offense_freethrow();
        } else {
            p.AI->do_defense_freethrow();
        }
        // Read after the line-up state has been entered, so the report must come from the AI's
        // steps and not from the entry. Five steps are run because a report on each step would
        // give before + 5 instead of before + 1.
        const int before = m.court->count_ReadyToFreeThrow;
        for (int i = 0; i < 5; ++i) {
            p.AI->fixedUpdate();
        }
        EXPECT_EQ(before + 1, m.court->count_ReadyToFreeThrow) << (offence ? "offence" : "defence");
    }
}

// The shot went out while he was in the air and the team sent him to receive the inbound: the
// end of his jump must not send him rebounding, or nobody takes the throw.
TEST_F(PlayerMatchTest, MissedBlockEndingAfterAnInboundCallKeepsTheNewJob) {
    Player& blocker = *com(1);
    place(*blocker.paraPlayer, {0, 0, 4});
    place(blocker, {0, 0, 3.5f});
    shotInAir(blocker.paraPlayer, {0, 2.2f, 4}, false, false);
    blocker.AI->changeState(PlayerAIState_Defense_Block::getInstance());
    ASSERT_TRUE(blocker.isInState(PlayerStateBehavior_Block::getInstance()));
    blocker.block_is_success = false;
    blocker.block_is_foul = false;
    // The new job arrives while the body is still in its block state. Ending the jump then has to
    // take the body out of the block but leave the AI's state as it finds it.
    blocker.AI->do_acceptbaselineball();
    blocker.stopAnimation();
    blocker.stateMachine.fixedUpdate();
    EXPECT_TRUE(blocker.AI->isInState(PlayerAIState_AcceptBaseLineBall::getInstance()));
    EXPECT_FALSE(blocker.isInState(PlayerStateBehavior_Block::getInstance()));
}

// The blocker himself stays with the user, so others have to go after the ball: one teammate and
// two opponents. The second round makes the nearest teammate busy with a rebound, to show who
// replaces him.
TEST_F(PlayerMatchTest, ControlledUserBlockHandsTheChaseToATeammateAndTwoOpponents) {
    for (bool mateRebounding : {false, true}) {
        Player& blocker = *user(0);
        Player& shooter = *blocker.paraPlayer;
        m.teamUser->player_control = &blocker;
        place(shooter, {0, 0, 4});
        place(blocker, {0, 0, 3.5f});
        for (int i = 0; i < 5; ++i) {
            user(i)->AI->do_idle();
            com(i)->AI->do_idle();
        }
        // The mates are looked up after the blocker and shooter have been placed, since the answer
        // depends on those spots. The blocker is at z = 3.5, so user(2) is 4.5 away and user(1)
        // about 5.1: user(2) is the mate, and user(1) stands in when he is rebounding.
        Player* mate = m.teamUser->getPlayer_ClosestTeammate(&blocker);
        Player* shooterMate = m.teamComputer->getPlayer_ClosestTeammate(&shooter);
        ASSERT_NE(nullptr, mate);
        ASSERT_NE(nullptr, shooterMate);
        if (mateRebounding) {
            mate->do_rebound();
        } else {
            mate->do_idle();
        }
        shotInAir(&shooter, {0, 2.2f, 4}, false, false);
        blocker.do_idle();
        blocker.do_block();
        ASSERT_TRUE(blocker.block_is_success);
        // Unlike the computer's blocker, the controlled user has no wait to get through: the
        // hand-off comes in the very first step after do_block.
        blocker.myAnimation->setNormalizedTime("block_success", 0.95f);
        blocker.stateMachine.fixedUpdate();

        EXPECT_TRUE(blocker.isInState(PlayerStateBehavior_Idle::getInstance()));
        Player* userChaser = mate;
        if (mateRebounding) {
            // The first teammate in position order who is not jumping for the ball goes instead.
            userChaser = user(1) == mate ? user(2) : user(1);
        }
        for (int i = 1; i < 5; ++i) {
            EXPECT_EQ(user(i) == userChaser, user(i)->AI->isInState(PlayerAIState_ChaseBall::getInstance()))
                << "user " << i << (mateRebounding ? " (mate rebounding)" : "");
        }
        // The shooter's nearest teammate chases, and the first other opponent who is neither
        // him nor the shooter.
        Player* firstOther = nullptr;
        // Works out the expected second chaser independently of the game code, by walking the team
        // in position order and skipping the shooter and his nearest teammate.
        for (int i = 0; i < 5 && !firstOther; ++i) {
            if (com(i) != shooterMate && com(i) != &shooter) {
                firstOther = com(i);
            }
        }
        for (int i = 0; i < 5; ++i) {
            const bool chases = com(i) == shooterMate || com(i) == firstOther;
            EXPECT_EQ(chases, com(i)->AI->isInState(PlayerAIState_ChaseBall::getInstance())) << "com " << i;
        }
    }
}

// The distances close in on the arc: 7.3 is still worth three throws and 7.2 is worth two, so the
// limit lies between them.
struct BlockFoulCase {
    float distance; // from the defended basket's floor point, straight out
    int freeThrows;
};

void PrintTo(const BlockFoulCase& c, std::ostream* os) {
    *os << c.distance << " m out";
}

class BlockFoulFreeThrows : public PlayerMatchTest, public ::testing::WithParamInterface<BlockFoulCase> {};

TEST_P(BlockFoulFreeThrows, ThreeBeyondTheArcTwoInside) {
    const BlockFoulCase c = GetParam();
    Player& blocker = *com(1);
    Player& shooter = *blocker.paraPlayer;
    const glm::vec3 basket = blocker.getDefenseBasketPos();
    // The sign that leads from the basket back towards mid-court, so the same distances work
    // whichever end this team defends. The blocker's offset uses the opposite sign, which puts him
    // half a metre nearer the basket than the shooter.
    const float out = basket.z > 0 ? -1.0f : 1.0f;
    const glm::vec3 from = basket + glm::vec3(0, 0, out * c.distance);
    place(shooter, from);
    place(blocker, from + glm::vec3(0, 0, -out * 0.5f));
    shotInAir(&shooter, from + glm::vec3(0, 2.2f, 0), false, false);
    m.court->count_FreeThrow = 0;

    blocker.do_block();
    // Whatever was drawn, take the missed, fouling block late in its jump.
    blocker.block_is_success = false;
    blocker.block_is_foul = true;
    blocker.playAnimation("block_fail", 1, -1);
    // The foul is called late in the jump: 0.75 of the clip is past that point, while 0.65, used
    // in the next test, is before it.
    blocker.myAnimation->setNormalizedTime("block_fail", 0.75f);
    blocker.stateMachine.fixedUpdate();

    EXPECT_EQ(c.freeThrows, m.court->count_FreeThrow) << c.distance;
    EXPECT_FALSE(m.court->isInState(CourtStatePlaying::getInstance()));
    ASSERT_FALSE(m.ui->events.empty());
    EXPECT_EQ("Illegal Defense", m.ui->events.back().text);
}

INSTANTIATE_TEST_SUITE_P(Distances, BlockFoulFreeThrows,
                         ::testing::Values(BlockFoulCase{8.0f, 3}, BlockFoulCase{7.3f, 3},
                                           BlockFoulCase{7.2f, 2}, BlockFoulCase{4.0f, 2}));

// Same forced foul as above but at 0.65 of the clip. One step must leave the throw count at zero
// and the court in play, so the whistle waits for the jump to progress.
TEST_F(PlayerMatchTest, BlockFoulBeforeLateInTheJumpIsNotCalledYet) {
    Player& blocker = *com(1);
    place(*blocker.paraPlayer, {0, 0, 4});
    place(blocker, {0, 0, 3.5f});
    shotInAir(blocker.paraPlayer, {0, 2.2f, 4}, false, false);
    m.court->count_FreeThrow = 0;
    blocker.do_block();
    blocker.block_is_success = false;
    blocker.block_is_foul = true;
    blocker.playAnimation("block_fail", 1, -1);
    blocker.myAnimation->setNormalizedTime("block_fail", 0.65f);
    blocker.stateMachine.fixedUpdate();
    EXPECT_EQ(0, m.court->count_FreeThrow);
    EXPECT_TRUE(m.court->isInState(CourtStatePlaying::getInstance()));
}

// ---- Shots -------------------------------------------------------------------------------------

TEST_F(PlayerMatchTest, SmallDunkerIsRaisedAtTheFirstStep) {
    // With the share of plain shots at zero, do_shoot has to choose the dunk at this range. A
    // small player's model normally sits below the floor by the height offset, and the first step
    // of the dunk must lift it to 0.02; the value is checked before and after to show that the
    // step does it.
    Player& p = *com(0);
    p.heightType = HeightType::SMALL;
    m.teamComputer->percent_shootdunk_shoot = 0;
    const glm::vec3 basket = p.getOffenseBasketPos();
    // Squared distance 6: the plain dunk only, no lay-up.
    place(p, basket + glm::vec3(0, 0, basket.z > 0 ? -2.449f : 2.449f));
    ASSERT_FLOAT_EQ(-Global::HeightOffest_Small, p.myTransform->position().y);
    p.do_shoot();
    ASSERT_TRUE(p.shoot_is_dunk);
    ASSERT_TRUE(m.ball->isInState(BallState_Shoot::getInstance()));
    p.stateMachine.fixedUpdate();
    EXPECT_FLOAT_EQ(0.02f, p.myTransform->position().y);
}

struct ApproachCase {
    const char* name;
    // Squared, as the game compares distances: 6 is about 2.45 from the basket, 8 about 2.83 and
    // 15.5 about 3.94.
    float startSqrDistance;
    bool dunk; // else a lay-up started inside its target, which backs off
};

void PrintTo(const ApproachCase& c, std::ostream* os) {
    *os << c.name;
}

class ShotApproach : public PlayerMatchTest, public ::testing::WithParamInterface<ApproachCase> {};

// The player closes in on the clip's target distance in fixed steps and stops at the first one
// that reaches it. A dunk starts outside and may end up to one step too near; a lay-up started
// inside backs off and may end up to one step too far, hence the mirrored bounds at the end.
TEST_P(ShotApproach, StopsAtTheClipsTargetDistance) {
    const ApproachCase c = GetParam();
    Player& p = *com(2);
    // These shares settle the random choice of shot: with no plain shots, the last one alone
    // decides between dunk (0) and lay-up (100). The assertions after do_shoot confirm the choice.
    m.teamComputer->percent_shootdunk_shoot = 0;
    m.teamComputer->percent_shootdunklayup_shoot = 0;
    m.teamComputer->percent_shootdunklayup_layup = c.dunk ? 0 : 100;
    const glm::vec3 basket = p.getOffenseBasketPos();
    const float in = basket.z > 0 ? -1.0f : 1.0f;
    place(p, basket + glm::vec3(0, 0, in * std::sqrt(c.startSqrDistance)));
    p.do_shoot();
    ASSERT_EQ(c.dunk, p.shoot_is_dunk);
    ASSERT_EQ(!c.dunk, p.shoot_is_layup);
    ASSERT_FALSE(p.shoot_layup_is_far);
    const float target = std::sqrt(p.shoot_target_sqr_distance);
    // A dunk approaches at half the normal running speed and a lay-up at a quarter, so the largest
    // move allowed per step differs between the two.
    const float step =
        Global::NormalMoveSpeed_Player * (c.dunk ? 0.5f : 0.25f) * engine::Time::fixedDeltaTime();
    float previous = glm::distance(MathHelper::setY(p.getPosition(), 0), basket);
    // The limit of 600 steps keeps the test from hanging if the clip goes on playing.
    for (int i = 0; i < 600 && p.IsPlayingAnimation(); ++i) {
        p.stateMachine.fixedUpdate();
        const float d = glm::distance(MathHelper::setY(p.getPosition(), 0), basket);
        ASSERT_LE(std::fabs(d - previous), step + 1e-4f) << "one step at a time";
        previous = d;
    }
    if (c.dunk) {
        EXPECT_LE(previous, target + 1e-4f);
        EXPECT_GT(previous, target - step - 1e-4f);
    } else {
        EXPECT_GE(previous, target - 1e-4f);
        EXPECT_LT(previous, target + step + 1e-4f);
    }
}

// A lay-up carries the body forward inside the clip; when the shot ends, even cut short by
// another action, the player is put where the clip took him and his hands must come with him,
// not sit as far again ahead (a block started then hit the ball from behind the baseline).
TEST_F(PlayerMatchTest, HandsStayOnTheBodyWhenALayUpIsCutShort) {
    // The shot is ended in two ways, by playing out and by a block started in the middle. Either
    // way the body moves to where the clip had carried it, and the hands are measured from there
    // after one more step.
    for (bool cutShort : {false, true}) {
        SCOPED_TRACE(cutShort ? "cut short by a block" : "played out");
        Player& p = *com(2);
        m.teamComputer->percent_shootdunk_shoot = 0;
        m.teamComputer->percent_shootdunklayup_shoot = 0;
        m.teamComputer->percent_shootdunklayup_layup = 100;
        m.teamComputer->percent_shootlayup_shoot = 0;
        // Two sets of shares are forced to lay-up, so the result is the same whichever of them
        // do_shoot uses at 4.5 from the basket.
        m.teamComputer->percent_shootlayup_layup = 100;
        p.do_idle();
        const glm::vec3 basket = p.getOffenseBasketPos();
        const float in = basket.z > 0 ? -1.0f : 1.0f;
        place(p, basket + glm::vec3(0, 0, in * 4.5f));
        p.do_shoot();
        ASSERT_TRUE(p.shoot_is_layup);
        const float dt = engine::Time::fixedDeltaTime();
        // Floor distance between the player's position and his root bone, which is how far the
        // clip has carried him beyond the place the game holds for him.
        const auto carried = [&] {
            const glm::vec3 r = p.trans_RootBone->position() - p.getPosition();
            return std::hypot(r.x, r.z);
        };
        // The cut comes once the clip has carried him more than 1 ahead. A carry applied twice
        // would then put the hands about that far out again, which the limit of 1 below can catch.
        for (int i = 0; i < 600 && p.isInState(PlayerStateBehavior_Shoot::getInstance()) &&
                        !(cutShort && carried() > 1.0f);
             ++i) {
            // The clip is advanced before the player is updated, because the bones have to be
            // moving for the carry to build up; stepping the state machine alone, as other tests
            // do, would not show it.
            p.myAnimation->advance(dt);
            p.fixedUpdate(dt);
        }
        if (cutShort) {
            ASSERT_TRUE(p.isInState(PlayerStateBehavior_Shoot::getInstance()));
            p.do_block();
        }
        ASSERT_FALSE(p.isInState(PlayerStateBehavior_Shoot::getInstance()));
        p.myAnimation->advance(dt);
        p.fixedUpdate(dt);
        for (engine::GameObject* hand : {p.trans_RightHand, p.trans_LeftHand}) {
            ASSERT_TRUE(hand);
            const glm::vec3 h = hand->position() - p.getPosition();
            EXPECT_LT(std::hypot(h.x, h.z), 1.0f) << "hand at " << h.x << ", " << h.z << " from the body";
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Kinds, ShotApproach,
                         ::testing::Values(ApproachCase{"DunkFromSix", 6.0f, true},
                                           ApproachCase{"DunkFromEight", 8.0f, true},
                                           ApproachCase{"NearLayUpBacksOff", 15.5f, false}),
                         [](const ::testing::TestParamInfo<ApproachCase>& info) {
                             return std::string(info.param.name);
                         });

// Offsets run along the line from shooter to basket. The reach cases bracket a limit near 1.5:
// 1.49 can block and 1.51 cannot. With the defender at 0.5 and the ball at 0.8, the ball has
// already gone past him.
struct CanBlockCase {
    const char* name;
    float ahead;     // defender's distance from the shooter towards the basket (negative: behind)
    float ballAhead; // the ball's floor point, likewise
    bool inShot;
    bool canBlock;
};

void PrintTo(const CanBlockCase& c, std::ostream* os) {
    *os << c.name;
}

class CanBlock : public PlayerMatchTest, public ::testing::WithParamInterface<CanBlockCase> {};

TEST_P(CanBlock, OnlyCloseBetweenShooterAndBasketWhileTheShotIsUp) {
    const CanBlockCase c = GetParam();
    Player& shooter = *user(1);
    Player& defender = *com(1);
    const glm::vec3 basket = shooter.getOffenseBasketPos();
    const glm::vec3 toBasket(0, 0, basket.z > 0 ? 1.0f : -1.0f);
    const glm::vec3 spot = basket - toBasket * 6.0f;
    place(shooter, spot);
    place(defender, spot + toBasket * c.ahead);
    shotInAir(&shooter, spot + toBasket * c.ballAhead + glm::vec3(0, 2.2f, 0), false, false);
    if (!c.inShot) {
        // Only the ball's state changes, so this case has the same spots as InFront and shows that
        // being well placed is not enough without a shot in the air.
        m.ball->changeState(BallState_Rebound::getInstance());
    }
    EXPECT_EQ(c.canBlock, defender.IsCanBlock());
}

INSTANTIATE_TEST_SUITE_P(Spots, CanBlock,
                         ::testing::Values(CanBlockCase{"InFront", 0.5f, 0, true, true},
                                           CanBlockCase{"Behind", -0.5f, 0, true, false},
                                           CanBlockCase{"JustInReach", 1.49f, 0, true, true},
                                           CanBlockCase{"JustOutOfReach", 1.51f, 0, true, false},
                                           CanBlockCase{"BallAlreadyPastHim", 0.5f, 0.8f, true, false},
                                           CanBlockCase{"BallNotInAShot", 0.5f, 0, false, false}),
                         [](const ::testing::TestParamInfo<CanBlockCase>& info) {
                             return std::string(info.param.name);
                         });

// ---- Moves -------------------------------------------------------------------------------------

TEST_F(PlayerMatchTest, DrivingDribblerClipByStrengthAgainstHisDefender) {
    // Strength is index 7 of each side's row. An equal match charges forward, a weaker dribbler is
    // pushed back, and a stronger one runs on as if unopposed.
    const struct {
        int mine, theirs;
        const char* clip;
    } cases[] = {{6, 6, "dribble_charging"}, {5, 6, "dribble_charging_back"}, {7, 6, "dribble_run"}};
    for (const auto& c : cases) {
        Player& p = *user(0);
        ability(p)[7] = c.mine;
        ability(*p.paraPlayer)[7] = c.theirs;
        p.do_idle();
        p.do_dribble_run();
        // Set by hand after the drive has started, to stand for contact with the defender, and
        // cleared at the end of the round so that the next strength pair begins without it.
        p.dribblerun_is_charging = true;
        p.stateMachine.fixedUpdate();
        EXPECT_TRUE(p.IsPlayingAnimation(c.clip)) << c.mine << " against " << c.theirs;
        p.dribblerun_is_charging = false;
    }
}

// isPlayIntenseSound serves as the trace of the crowd's reaction. At 6 the dribbler is inside the
// arc and at 8 outside it; a computer dribbler inside the arc leaves the flag alone.
TEST_F(PlayerMatchTest, CrowdRisesOnceWhenAUserDribblerCrossesTheArc) {
    const struct {
        bool userPlayer;
        float fromBasket;
        bool rises;
    } cases[] = {{true, 6, true}, {true, 8, false}, {false, 6, false}};
    for (const auto& c : cases) {
        Player& p = c.userPlayer ? *user(0) : *com(0);
        const glm::vec3 basket = p.getOffenseBasketPos();
        place(p, basket + glm::vec3(0, 0, basket.z > 0 ? -c.fromBasket : c.fromBasket));
        p.team->isPlayIntenseSound = false;
        p.do_idle();
        p.do_dribble_run();
        p.stateMachine.fixedUpdate();
        EXPECT_EQ(c.rises, p.team->isPlayIntenseSound) << c.userPlayer << " at " << c.fromBasket;
    }
}

// Three conditions must hold together: speed 9 or more as against 8, the opponents attacking, and
// the player in the half he attacks himself. Each later row breaks one of them and must fall back
// to the ordinary run.
TEST_F(PlayerMatchTest, FastRunOnlyForAQuickDefenderCaughtUpCourt) {
    const struct {
        int speed;
        bool opponentsAttack, upCourt;
        const char* clip;
    } cases[] = {{9, true, true, "run_fast"},
                 {8, true, true, "run"},
                 {9, false, true, "run"},
                 {9, true, false, "run"}};
    for (const auto& c : cases) {
        Player& p = *com(2);
        ability(p)[3] = c.speed;
        m.teamUser->isOffense = c.opponentsAttack;
        const float attackSide = p.getOffenseBasketPos().z > 0 ? 1.0f : -1.0f;
        place(p, {0, 0, attackSide * (c.upCourt ? 5.0f : -5.0f)});
        p.do_idle();
        p.do_run();
        EXPECT_TRUE(p.IsPlayingAnimation(c.clip)) << c.speed << c.opponentsAttack << c.upCourt;
        // The two clips take their playback rate from different sources: speed 9 gives 9 * 0.111 =
        // 0.999 for the fast run, while the ordinary run uses 0.3 of the move speed.
        const float speed =
            std::string(c.clip) == "run_fast" ? c.speed * 0.111f : p.getMoveSpeed() * 1.5f * 0.2f;
        EXPECT_NEAR(speed, p.myAnimation->speed(c.clip), 1e-4f);
    }
}

TEST_F(PlayerMatchTest, OpeningWalkEndsOnceAtTheJumpBallSpot) {
    Player& p = *com(3);
    const int i = static_cast<int>(p.playerType);
    // A side attacking left lines up on the right-hand spots, and the other way round; the index
    // is the player's position.
    const glm::vec3 spot = p.isAttackLeft() ? Global::posJumpBall_Right[i] : Global::posJumpBall_Left[i];
    place(p, spot + glm::vec3(3, 0, 0));
    const int before = m.court->count_ReadyToJumpBall;
    p.do_opening();
    // Steps are counted to check the walking speed as well as the arrival. Within reach means a
    // squared distance of 0.1, so he covers 3 - 0.316 = 2.684 at 0.08 a step, about 33.5 steps
    // plus one, which the tolerance turns into 34 to 36.
    int steps = 0;
    while (!p.isInState(PlayerStateBehavior_Idle::getInstance()) && steps < 200) {
        p.stateMachine.fixedUpdate();
        ++steps;
    }
    EXPECT_TRUE(p.isInState(PlayerStateBehavior_Idle::getInstance()));
    // Three units at four a second, a step of 0.02 s at a time, until within reach of the spot.
    EXPECT_NEAR((3 - std::sqrt(0.1f)) / (4 * engine::Time::fixedDeltaTime()) + 1, steps, 1.5);
    EXPECT_EQ(before + 1, m.court->count_ReadyToJumpBall);
    p.stateMachine.fixedUpdate();
    EXPECT_EQ(before + 1, m.court->count_ReadyToJumpBall) << "counted once";
}

// The controls are unlocked first so that the locks seen later come from the shot. Pausing stays
// possible during it, and when the clip ends all four are free again and the mirroring is undone.
TEST_F(PlayerMatchTest, UserShotLocksTheControlsUntilItEnds) {
    Player& p = *user(1);
    place(p, {0, 0, 0}); // far out: a jump shot
    m.ui->isLockShootBtn = m.ui->isLockPassBtn = m.ui->isLockJoystick = m.ui->isLockPauseBtn = false;
    p.do_shoot();
    EXPECT_TRUE(m.ui->isLockShootBtn && m.ui->isLockPassBtn && m.ui->isLockJoystick);
    EXPECT_FALSE(m.ui->isLockPauseBtn);
    p.stopAnimation();
    p.stateMachine.fixedUpdate();
    EXPECT_TRUE(p.isInState(PlayerStateBehavior_Idle::getInstance()));
    EXPECT_FALSE(m.ui->isLockShootBtn || m.ui->isLockPassBtn || m.ui->isLockJoystick || m.ui->isLockPauseBtn);
    EXPECT_FALSE(p.isMirror);
}

// ---- Free throws -------------------------------------------------------------------------------

TEST_F(PlayerMatchTest, LastOfTwoFreeThrowsPutsTheShooterOnOffenceAndPlayResumes) {
    // Traces the count through both throws: do_freethrow takes it from 2 to 1 and then to 0, and
    // leaving the state afterwards decides what follows. With one left the court stays in free
    // throws; with none left play resumes.
    Player& shooter = *user(2);
    Player& mate = *user(3);
    const glm::vec3 basket = shooter.getOffenseBasketPos();
    const float in = basket.z > 0 ? -1.0f : 1.0f;
    place(shooter, basket + glm::vec3(0, 0, in * 4.6f)); // at the line
    place(mate, basket + glm::vec3(2, 0, in * 1.5f));    // nearest the rim: goes for the rebound
    m.court->changeState(CourtStateFreeThrow::getInstance());
    m.court->count_FreeThrow = 2;
    // Neither side is on offence at the start, so the mate can be sent rebounding only if the last
    // throw has put the shooter's team on offence first.
    shooter.team->isOffense = false;
    m.teamComputer->isOffense = false;
    mate.AI->do_idle();

    shooter.do_freethrow();
    EXPECT_EQ(1, m.court->count_FreeThrow);
    EXPECT_FALSE(mate.AI->isInState(PlayerAIState_Offense_GrabRebound::getInstance()));
    shooter.do_idle();
    EXPECT_TRUE(m.court->isInState(CourtStateFreeThrow::getInstance())) << "one more to take";

    shooter.do_freethrow();
    EXPECT_EQ(0, m.court->count_FreeThrow);
    // Only the team on offence sends a rebounder when the last one goes up.
    EXPECT_TRUE(mate.AI->isInState(PlayerAIState_Offense_GrabRebound::getInstance()));
    EXPECT_TRUE(m.court->isInState(CourtStateFreeThrow::getInstance())) << "until the throw ends";
    shooter.do_idle();
    EXPECT_TRUE(m.court->isInState(CourtStatePlaying::getInstance()));
}

// ---- Passes and catches ------------------------------------------------------------------------

TEST_F(PlayerMatchTest, SecondPassClipOnlyAboveLevelThree) {
    // Above level three the second clip is an even draw, so 200 passes should give about 100. The
    // standard deviation is about 7, which makes the margin of 30 more than four of them. The
    // level is static and is put back at the end.
    Player& passer = *com(0);
    const int savedLevel = UIChooseTeam::comLevel;
    for (int level : {3, 4}) {
        UIChooseTeam::comLevel = level;
        int second = 0;
        for (int i = 0; i < 200; ++i) {
            place(passer, {0, 0, 2});
            passer.do_idle();
            passer.do_pass();
            second += passer.IsPlayingAnimation("pass2");
            ASSERT_TRUE(passer.IsPlayingAnimation("pass") || passer.IsPlayingAnimation("pass2"));
        }
        if (level <= 3) {
            EXPECT_EQ(0, second);
        } else {
            EXPECT_NEAR(100, second, 30);
        }
    }
    UIChooseTeam::comLevel = savedLevel;
}

TEST_F(PlayerMatchTest, UserCatcherTakesOverControlAndDribblesOnceTheBallIsHis) {
    // Three stages are kept apart. Control moves to the catcher as soon as do_catch is called, and
    // the former player's AI goes looking for a position. The ball is in hand after the first
    // step, and the dribble begins once the clip has ended.
    Player& before = *user(0);
    Player& catcher = *user(2);
    m.teamUser->player_control = &before;
    before.AI->do_idle();
    place(catcher, {1, 0, -3});
    m.ball->do_idle();
    m.ball->getBallOutHand();
    m.ball->gameObject().setPosition({1.3f, 1.2f, -3.2f}); // floor point within reach of the hands
    catcher.catch_is_normal_catch = true;
    catcher.do_catch();
    EXPECT_EQ(&catcher, m.teamUser->player_control);
    EXPECT_TRUE(before.AI->isInState(PlayerAIState_Offense_FindPos::getInstance()));
    catcher.stateMachine.fixedUpdate();
    EXPECT_TRUE(catcher.isBallInHand());
    EXPECT_TRUE(catcher.isInState(PlayerStateBehavior_CatchBall::getInstance()))
        << "the catch clip plays out";
    catcher.stopAnimation();
    catcher.stateMachine.fixedUpdate();
    EXPECT_TRUE(catcher.isInState(PlayerStateBehavior_Dribble_Stay::getInstance()));
    EXPECT_TRUE(catcher.isControlBall);
}

TEST_F(PlayerMatchTest, ComputerInboundGoesToTheFirstWaitingTeammate) {
    Player& thrower = *com(4);
    for (int i = 0; i < 4; ++i) {
        com(i)->AI->do_idle();
    }
    // com(3) is told to wait before com(1), so the throw going to com(1) shows that the team's
    // order decides and not who was asked first.
    com(3)->AI->do_acceptbaselineball();
    com(1)->AI->do_acceptbaselineball();
    thrower.do_baseline();
    EXPECT_EQ(com(1), m.ball->pass_player_catch_ball);
    EXPECT_TRUE(thrower.IsPlayingAnimation("baseline"));
}

// ---- Steals ------------------------------------------------------------------------------------

TEST_F(PlayerMatchTest, UserStealAgainstARunningDribblerAlwaysFails) {
    // The thief has the best case otherwise: ability 99, small, and 0.8 away. The dribble is
    // restarted before each try, so the holder is running when the steal is drawn, and that alone
    // must bring it to nothing, whether or not the user steers the thief.
    Player& stealer = *user(0);
    Player& holder = *com(0);
    ability(stealer)[5] = 99;
    stealer.heightType = HeightType::SMALL;
    for (bool controlled : {true, false}) {
        m.teamUser->player_control = controlled ? &stealer : user(3);
        int successes = 0;
        for (int i = 0; i < 300; ++i) {
            place(holder, {0, 0, 4});
            place(stealer, {0, 0, 3.2f});
            holder.do_idle();
            holder.do_dribble_run();
            stealer.do_idle();
            stealer.do_steal();
            successes += stealer.steal_is_success;
        }
        EXPECT_EQ(0, successes) << "controlled: " << controlled;
    }
}

TEST_F(PlayerMatchTest, ControlledUserStealsFromAStandingDribblerOneTimeInFour) {
    Player& stealer = *user(0);
    Player& holder = *com(0);
    ability(stealer)[5] = 0; // the controlled player's chance ignores the ability
    m.teamUser->player_control = &stealer;
    constexpr int kTrials = 3000;
    int successes = 0;
    // A success hands the ball over, so both players are put back and the holder takes up his
    // dribble again on each try. Over 3000 tries the standard error is about 0.008, well inside
    // the tolerance of 0.03.
    for (int i = 0; i < kTrials; ++i) {
        place(holder, {0, 0, 4});
        place(stealer, {0, 0, 3.2f});
        holder.do_idle();
        holder.do_dribble_stay();
        stealer.do_idle();
        stealer.do_steal();
        successes += stealer.steal_is_success;
    }
    EXPECT_NEAR(0.25, successes / double(kTrials), 0.03);
}

TEST_F(PlayerMatchTest, UserStealFromTooFarAlwaysFails) {
    Player& stealer = *user(0);
    Player& holder = *com(0);
    m.teamUser->player_control = &stealer;
    place(holder, {0, 0, 4});
    // The gap is 1.42. At one chance in four, 200 failures in a row would be practically
    // impossible by luck, so the distance must be the cause.
    place(stealer, {0, 0, 2.58f}); // squared distance just over 2
    for (int i = 0; i < 200; ++i) {
        holder.do_idle();
        holder.do_dribble_stay();
        stealer.do_idle();
        stealer.do_steal();
        ASSERT_FALSE(stealer.steal_is_success);
    }
}

TEST_F(PlayerMatchTest, ComputerStealKnocksTheUserDribblerDown) {
    Player& stealer = *com(0);
    Player& holder = *user(0);
    m.teamUser->player_control = &holder;
    place(holder, {0, 0, 4});
    place(stealer, {0, 0, 3.2f});
    holder.do_dribble_stay();
    ASSERT_TRUE(holder.isControlBall);
    const int before = m.court->count_PauseData_Com[static_cast<int>(PauseDataType::STEALS)];
    // For a computer player the outcome is settled before do_steal and merely carried out by it,
    // whereas the user's steals in the tests around this one are drawn inside the call.
    stealer.steal_is_success = true; // its AI decided
    stealer.do_steal();
    EXPECT_TRUE(stealer.isBallInHand());
    EXPECT_FALSE(holder.isControlBall);
    EXPECT_TRUE(holder.isInState(PlayerStateBehavior_Tumble::getInstance()));
    EXPECT_EQ(before + 1, m.court->count_PauseData_Com[static_cast<int>(PauseDataType::STEALS)]);
}

TEST_F(PlayerMatchTest, SuccessfulUserStealFellsTheHolderAndCountsForTheUser) {
    Player& stealer = *user(0);
    Player& holder = *com(0);
    m.teamUser->player_control = &stealer;
    // Read before the tries begin, so the rise of exactly one also shows that the failed attempts
    // are not counted.
    const int before = m.court->count_PauseData_User[static_cast<int>(PauseDataType::STEALS)];
    for (int i = 0; i < 200 && !stealer.steal_is_success; ++i) {
        place(holder, {0, 0, 4});
        place(stealer, {0, 0, 3.2f});
        holder.AI->do_idle();
        holder.do_idle();
        holder.do_dribble_stay();
        // Set on each try, so that finding it false after the successful one shows it was cleared
        // on the way.
        stealer.isUserRightHand = true;
        stealer.do_idle();
        stealer.do_steal();
    }
    ASSERT_TRUE(stealer.steal_is_success);
    EXPECT_TRUE(stealer.isBallInHand());
    EXPECT_FALSE(stealer.isUserRightHand);
    EXPECT_TRUE(holder.AI->isInState(PlayerAIState_Tumble::getInstance()));
    EXPECT_EQ(before + 1, m.court->count_PauseData_User[static_cast<int>(PauseDataType::STEALS)]);
}

// Jumps through the clip in three phases, one step in each: at 0.45 the sidestep sets the
// mirroring, at 0.7 he moves towards the basket he attacks, and at 0.95 his team gains possession.
TEST_F(PlayerMatchTest, SuccessfulStealSidestepsThenRunsAtTheBasketThenTakesPossession) {
    Player& stealer = *user(0);
    Player& holder = *com(0);
    m.teamUser->player_control = &stealer;
    const float attackZ = stealer.getOffenseBasketPos().z;
    // On the side where the sidestep is mirrored (x > 0 attacking left, x < 0 attacking right).
    const float x = stealer.isAttackLeft() ? 2.0f : -2.0f;
    for (int i = 0; i < 200 && !stealer.steal_is_success; ++i) {
        place(holder, {x, 0, 4});
        place(stealer, {x, 0, 3.2f});
        holder.do_idle();
        holder.do_dribble_stay();
        stealer.do_idle();
        stealer.do_steal();
    }
    ASSERT_TRUE(stealer.steal_is_success);
    ASSERT_FALSE(stealer.isMirror);
    stealer.myAnimation->setNormalizedTime("steal_success", 0.45f);
    stealer.stateMachine.fixedUpdate();
    EXPECT_TRUE(stealer.isMirror);

    stealer.myAnimation->setNormalizedTime("steal_success", 0.7f);
    // Distance along the court's length only, so the sidestep across it does not count as
    // progress.
    const float before = std::fabs(stealer.getPosition().z - attackZ);
    stealer.stateMachine.fixedUpdate();
    EXPECT_LT(std::fabs(stealer.getPosition().z - attackZ), before) << "runs at the basket he attacks";

    // Cleared just before the last phase, so that possession found afterwards was given by that
    // step and not by taking the ball earlier.
    stealer.team->isOffense = false;
    stealer.myAnimation->setNormalizedTime("steal_success", 0.95f);
    stealer.stateMachine.fixedUpdate();
    EXPECT_TRUE(stealer.team->isOffense);
}

} // namespace
} // namespace fb::test
