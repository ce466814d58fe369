/*
 * Checks how a knock-out bracket of eight counters moves on after each game of the user. Slots
 * 0-1, 2-3, 4-5 and 6-7 are the first pairs, and slots 0-3 and 4-7 are the halves. The counters
 * are not cleared between rounds: with w wins needed per round, a slot leaves round one at w, the
 * semi-final at 2w and the final at 3w. Most tests hand their own arrays to the logic, while the
 * last one goes through the game mode and the shared GameData brackets, which the fixture resets
 * before and after.
 */
#include "game/data/DataFixtures.h"
#include "game/data/GameOverLogic.h"
#include "support/TestSupport.h"

#include "engine/core/Random.h"

#include <gtest/gtest.h>

namespace fb {
namespace {

using Slots = GameOverLogic::Slots;

class GameOverLogicTest : public ::testing::Test {
protected:
    void SetUp() override {
        test::loadAuthoredTables();
        GameData::resetToDefaults();
        GameData::IsFinishTutorial = true;
    }
    void TearDown() override { GameData::resetToDefaults(); }

    // Pair p's two results.
    static int sum(const Slots& r, int p) { return r[p] + r[p + 1]; }

    // Slot i holds team row i, and the equal levels leave only rate and type to tell the computer
    // teams apart.
    Slots team{0, 1, 2, 3, 4, 5, 6, 7};
    Slots level{3, 3, 3, 3, 3, 3, 3, 3};
};

TEST_F(GameOverLogicTest, TheUserMeetsHisPartnerThenHisHalfsOtherWinnerThenTheOtherHalf) {
    struct Case {
        const char* name;
        Slots result;
        int user, winCount, opponent;
    };
    // The user's own counter tells the round. In "coast final at 4" he has 4 = 2 x 2 wins, so the
    // opponent is the slot of 4-7 that also has 4, slot 6. In "coast semi-final at 2 and 3" slot 1
    // already has one semi-final win, so the winner of a pair must be found by at least w wins,
    // not exactly w. With no finalist in the other half the answer falls back to slot 0.
    const Case cases[] = {
        {"round 1, even slot", {0, 0, 0, 0, 0, 0, 0, 0}, 2, 1, 3},
        {"round 1, odd slot", {0, 0, 0, 0, 0, 0, 0, 0}, 5, 1, 4},
        // Junior, round 1 won: the winner of the other pair of his half, not the team he beat.
        {"semi-final", {0, 1, 1, 0, 0, 0, 0, 0}, 2, 1, 1},
        {"coast semi-final at 2 and 3", {0, 3, 2, 0, 0, 0, 0, 0}, 2, 2, 1},
        {"final", {0, 0, 2, 1, 1, 0, 0, 2}, 2, 1, 7},
        {"coast final at 4", {0, 2, 4, 0, 2, 0, 4, 1}, 2, 2, 6},
        {"nobody found", {0, 0, 2, 0, 0, 0, 0, 0}, 2, 1, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(c.opponent, GameOverLogic::opponentOf(c.result, c.user, c.winCount));
    }
}

TEST_F(GameOverLogicTest, AfterTheUserWinsRoundOneEveryOtherPairIsPlayedOut) {
    for (int winCount : {1, 2, 3}) {
        for (std::uint64_t seed = 1; seed <= 20; ++seed) {
            SCOPED_TRACE(testing::Message() << "w " << winCount << " seed " << seed);
            engine::Random::seed(seed);
            Slots result{};
            result[5] = winCount - 1; // one win short, level with his partner
            result[4] = winCount - 1;
            // The last argument is the user's win. It takes slot 5 from w - 1 to w, which closes
            // his round and makes the other three pairs play to their end.
            GameOverLogic::handleGameOver_PlayOffs(result, team, level, 5, winCount, true);
            EXPECT_EQ(winCount, result[5]);
            EXPECT_EQ(winCount - 1, result[4]);
            for (int p : {0, 2, 6}) {
                // A simulated pair must stop at the winning game: the larger count is exactly w
                // and the smaller stays below it.
                EXPECT_EQ(winCount, std::max(result[p], result[p + 1])) << "pair " << p << " has its winner";
                EXPECT_LT(std::min(result[p], result[p + 1]), winCount) << "and only one";
            }
        }
    }
}

TEST_F(GameOverLogicTest, WhileRoundOneIsOpenEveryOtherUndecidedPairPlaysOneGame) {
    engine::Random::seed(5);
    Slots result{2, 0, 0, 0, 1, 1, 0, 1}; // pair 0 decided at w = 2
    GameOverLogic::handleGameOver_PlayOffs(result, team, level, 2, 2, false);
    EXPECT_EQ(0, result[2]);
    EXPECT_EQ(1, result[3]) << "the user's partner won";
    EXPECT_EQ(2, sum(result, 0)) << "a decided pair plays no more";
    // Slots 4 and 5 stood at 1-1 and slots 6 and 7 at 0-1, so one more game each gives sums of 3
    // and 2.
    EXPECT_EQ(3, sum(result, 4));
    EXPECT_EQ(2, sum(result, 6));
}

TEST_F(GameOverLogicTest, TheOtherHalfsSemiFinalKeepsPaceWithTheUsers) {
    for (std::uint64_t seed = 1; seed <= 20; ++seed) {
        SCOPED_TRACE(seed);
        engine::Random::seed(seed);
        // Coast cup: the user (slot 1) and slot 3 are in their semi-final, 2 and 2.
        Slots open{0, 2, 0, 2, 2, 0, 0, 2};
        // The user loses, so slot 3 goes from 2 to 3. The semi-final needs 4, so it stays open and
        // the other half plays a single game: 2 + 2 becomes 5.
        GameOverLogic::handleGameOver_PlayOffs(open, team, level, 1, 2, false);
        EXPECT_EQ(3, open[3]);
        EXPECT_EQ(5, open[4] + open[7]) << "one game between the other half's winners";

        // The user has just won his semi-final: the other half's is played out.
        Slots won{0, 3, 0, 3, 3, 0, 0, 2};
        // From 3-2 in the user's favour his win reaches 4, so slots 4 and 7 play on from 3-2 until
        // one of them has 4 as well.
        GameOverLogic::handleGameOver_PlayOffs(won, team, level, 1, 2, true);
        EXPECT_EQ(4, won[1]);
        EXPECT_EQ(4, std::max(won[4], won[7]));
        EXPECT_LT(std::min(won[4], won[7]), 4);
    }
}

TEST_F(GameOverLogicTest, ALostRoundOrAFinalSimulatesNothing) {
    struct Case {
        const char* name;
        Slots result;
        int user;
        bool win;
    };
    const Case cases[] = {
        {"round 1 lost", {0, 0, 0, 0, 0, 0, 0, 0}, 2, false},
        {"semi-final lost", {0, 1, 1, 0, 1, 0, 0, 1}, 2, false},
        {"final", {0, 1, 2, 0, 1, 0, 0, 2}, 2, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Slots result = c.result;
        // The opponent has to be read before the call, because the call changes the counters that
        // opponentOf reads the round from.
        const int o = GameOverLogic::opponentOf(result, c.user, 1);
        GameOverLogic::handleGameOver_PlayOffs(result, team, level, c.user, 1, c.win);
        Slots expected = c.result;
        // One counter may move: the user's on a win, the opponent's on a loss. In "semi-final
        // lost" slot 1 goes to 2, while slots 4 and 7 stay level at 1 with their game unplayed.
        ++expected[c.win ? c.user : o];
        EXPECT_EQ(expected, result);
    }
}

TEST_F(GameOverLogicTest, EachModeUpdatesItsOwnBracket) {
    engine::Random::seed(3);
    GameData::UserIndexInPlayOffs_East = 6;
    GameOverLogic::handleGameOverLogic(GameMode::EASTCUP, true);
    EXPECT_EQ(1, GameData::PlayOffsResult_East[6]);
    EXPECT_EQ(Slots{}, GameData::PlayOffsResult_West);

    GameData::UserIndexInWorldCup = 0;
    GameOverLogic::handleGameOverLogic(GameMode::WORLDCUP, false);
    // The user sits in slot 0, so his loss is a win for his partner in slot 1.
    EXPECT_EQ(1, GameData::WorldCupResult[1]);

    // The finals keep two counters in place of a bracket, the user's in entry 0 and the opponent's
    // in entry 1, so no user slot is needed.
    GameOverLogic::handleGameOverLogic(GameMode::FINALS, true);
    GameOverLogic::handleGameOverLogic(GameMode::FINALS, false);
    GameOverLogic::handleGameOverLogic(GameMode::FINALS, false);
    EXPECT_EQ(1, GameData::FinalsTeam_Result[0]);
    EXPECT_EQ(2, GameData::FinalsTeam_Result[1]);

    test::LogCapture log;
    for (GameMode m : {GameMode::QUICKPLAY, GameMode::LEVELMODE}) {
        GameOverLogic::handleGameOverLogic(m, true);
    }
    // No run under way: the user's slot is still -1.
    GameOverLogic::handleGameOverLogic(GameMode::SHORTSEASON, true);
    EXPECT_EQ(Slots{}, GameData::PlayOffsResult_KnockJ);
    EXPECT_TRUE(log.contains("no user slot in the bracket: -1"));
}

} // namespace
} // namespace fb
