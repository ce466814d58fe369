/*
 * Follows the leagues from the draw of a run to its end: opponents and levels, computer games, the
 * next fixture, whether a run is over or won, pay, unlocks, resets and buying. Five leagues keep
 * eight slots in GameData, reached through the pointers of GameHelper::getBracket; the finals keep
 * two teams and two counters. A run is started, played with getNextFixture and handleGameOverLogic
 * until isFinishLeague, then closed by endLeagueRun, which pays and clears it. The wallet fixture
 * records payments and holds the purse.
 */
#include "MetaFixture.h"
#include "WalletFixture.h"
#include "engine/core/Random.h"
#include "game/data/GameOverLogic.h"
#include "game/utils/Global.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>

namespace fb {
namespace {

using Slots = std::array<int, 8>;

class LeagueTest : public test::WalletFixture {
protected:
    static const TeamData& team(int row) { return LoadData::teamDatas[static_cast<std::size_t>(row)]; }

    // How many of the computer slots are of each rate.
    static std::map<std::string, int> rates(const GameHelper::Bracket& b) {
        std::map<std::string, int> n;
        for (int i = 0; i < 8; ++i) {
            // The user may bring a team of any rate, so he is left out; the limits on rates hold
            // for the seven computer teams.
            if (i != *b.userIndex) {
                ++n[team((*b.team)[i]).data_rate];
            }
        }
        return n;
    }

    // Puts a league into a chosen state without a draw. The pointers lead into GameData, so the
    // rules see the change at once. Slot i gets team row i at level i + 1, so a mix-up of slot,
    // team and level shows in the numbers. It works for the leagues with eight slots only, since
    // it writes through every pointer.
    static void setBracket(GameMode mode, int u, const Slots& result) {
        const GameHelper::Bracket b = GameHelper::getBracket(mode);
        *b.userIndex = u;
        *b.result = result;
        *b.team = {0, 1, 2, 3, 4, 5, 6, 7};
        *b.level = {1, 2, 3, 4, 5, 6, 7, 8};
        GameData::IsModeChooseTeam[static_cast<std::size_t>(mode)] = true;
    }
};

// ---- Setting a run up ----------------------------------------------------------------------------

TEST_F(LeagueTest, EveryBracketLeagueDrawsSevenOtherTeamsOfItsKindAndLevels) {
    struct Case {
        GameMode mode;
        int userTeam;
        int userLevel;
        const char* coast; // every computer team's, or empty
        int levelMin, levelMax;
    };
    const Case cases[] = {
        {GameMode::SHORTSEASON, 0, 1, "", 1, 5},     {GameMode::SHORTSEASON, 7, 9, "", 1, 5},
        {GameMode::LONGSEASON, 3, 4, "", 1, 6},      {GameMode::EASTCUP, 7, 6, "EASTERN", 5, 8},
        {GameMode::EASTCUP, 0, 10, "EASTERN", 5, 8}, {GameMode::WESTCUP, 18, 2, "WESTERN", 5, 8},
        {GameMode::WORLDCUP, 7, 10, "WORLD", 9, 10},
    };
    for (const Case& c : cases) {
        for (std::uint64_t seed = 1; seed <= 40; ++seed) {
            SCOPED_TRACE(testing::Message() << "league " << static_cast<int>(c.mode) << " seed " << seed);
            engine::Random::seed(seed);
            // A closed league refuses to start, so all are opened and the draw alone is tested.
            GameData::IsUnLockMode.fill(true);
            GameData::TeamLevel[static_cast<std::size_t>(c.userTeam)] = c.userLevel;
            ASSERT_TRUE(GameHelper::startLeagueRun(c.mode, c.userTeam));
            const GameHelper::Bracket b = GameHelper::getBracket(c.mode);
            const int u = *b.userIndex;
            // These two checks end the test on failure, because u is used as an index right after.
            ASSERT_GE(u, 0);
            ASSERT_LT(u, 8);
            EXPECT_EQ((*b.team)[u], c.userTeam);
            // A set drops repeats, so a size of 8 means that no team was drawn twice and the
            // user's own was not drawn again.
            EXPECT_EQ(std::set<int>(b.team->begin(), b.team->end()).size(), 8u) << "eight different teams";
            EXPECT_EQ(*b.result, Slots{});
            EXPECT_TRUE(GameData::IsModeChooseTeam[static_cast<std::size_t>(c.mode)]);
            for (int i = 0; i < 8; ++i) {
                if (i == u) {
                    continue;
                }
                // An empty coast string starts with the terminating zero, which skips the check
                // for leagues that draw from both coasts.
                if (*c.coast) {
                    EXPECT_EQ(team((*b.team)[i]).data_location, c.coast);
                }
                EXPECT_GE((*b.level)[i], c.levelMin);
                EXPECT_LE((*b.level)[i], c.levelMax);
            }
            // Reading a rate that was not drawn adds it to the map with 0, so the checks below
            // need no test for a missing key.
            auto n = rates(b);
            if (c.mode != GameMode::WORLDCUP) {
                EXPECT_EQ(n["S"], 0) << "no club team of the top rate";
            }
            switch (c.mode) {
            case GameMode::SHORTSEASON:
            case GameMode::LONGSEASON:
                EXPECT_GE(n["A"], 1);
                EXPECT_LE(n["A"], 3);
                EXPECT_LE(std::max({n["B"], n["C"], n["D"]}), 3);
                break;
            case GameMode::EASTCUP:
                // If the user plays an A team, exactly one more is drawn. Otherwise the value is
                // compared with itself and the two bounds below decide.
                EXPECT_EQ(n["A"], team(c.userTeam).data_rate == "A" ? 1 : n["A"]);
                EXPECT_GE(n["A"], 1);
                EXPECT_LE(n["A"], 2);
                EXPECT_LE(n["D"], 2);
                break;
            case GameMode::WESTCUP:
                EXPECT_EQ(n["B"], 1);
                EXPECT_GE(n["A"], 1);
                EXPECT_LE(n["A"], 3);
                break;
            default:
                // The user's club team and the seven national rows 32 to 38 fill the eight slots,
                // so the draw decides only places and levels.
                EXPECT_EQ(std::set<int>(b.team->begin(), b.team->end()).count(c.userTeam), 1u);
                for (int row = 32; row < 39; ++row) {
                    EXPECT_EQ(std::count(b.team->begin(), b.team->end(), row), 1) << "every nation once";
                }
                break;
            }
        }
    }
}

TEST_F(LeagueTest, TheFirstFinalsOpponentIsFixedThenComesFromTheOtherCoast) {
    GameData::IsUnLockMode.fill(true);
    for (int user : {0, 14}) {
        // Starting the finals clears this flag, so it is set again for each user.
        GameData::IsFirstFinals = true;
        ASSERT_TRUE(GameHelper::startLeagueRun(GameMode::FINALS, user));
        EXPECT_EQ(GameData::FinalsTeam, (std::array<int, 2>{user, 28}));
    }
    GameData::IsFirstFinals = true;
    GameData::TeamLevel[20] = 6;
    ASSERT_TRUE(GameHelper::startLeagueRun(GameMode::FINALS, 20));
    // Row 20 is a western team, so its fixed first opponent is the eastern row 7, where the
    // eastern users above met row 28.
    EXPECT_EQ(GameData::FinalsTeam[1], 7);
    // The user's side takes the level his team has in GameData when the run starts.
    EXPECT_EQ(GameData::FinalsTeam_Level[0], 6);
    EXPECT_FALSE(GameData::IsFirstFinals);
    for (std::uint64_t seed = 1; seed <= 60; ++seed) {
        engine::Random::seed(seed);
        // The flag is cleared by now, so the opponent is drawn, and 60 seeds show that no draw
        // stays on the user's own coast.
        for (int user : {3, 30, 20}) {
            ASSERT_TRUE(GameHelper::startLeagueRun(GameMode::FINALS, user));
            EXPECT_NE(team(GameData::FinalsTeam[1]).data_location, team(user).data_location);
            EXPECT_TRUE(GameData::FinalsTeam_Level[1] == 9 || GameData::FinalsTeam_Level[1] == 10);
            EXPECT_EQ(GameData::FinalsTeam_Result, (std::array<int, 2>{0, 0}));
        }
    }
}

TEST_F(LeagueTest, AClosedLeagueOrANationalTeamStartsNoRun) {
    // After a reset the first league alone is open, so this start fails on the lock, and it must
    // not leave the flag of a run behind.
    EXPECT_FALSE(GameHelper::startLeagueRun(GameMode::LONGSEASON, 0));
    EXPECT_FALSE(GameData::IsModeChooseTeam[1]);
    GameData::IsUnLockMode.fill(true);
    // Now that all leagues are open, the refusal can only come from row 33 being a national team.
    EXPECT_FALSE(GameHelper::startLeagueRun(GameMode::WORLDCUP, 33));
    EXPECT_FALSE(GameHelper::startLeagueRun(GameMode::QUICKPLAY, 0));
    EXPECT_FALSE(GameData::IsModeChooseTeam[5]);
}

// ---- Computer games ------------------------------------------------------------------------------

TEST_F(LeagueTest, EqualRatesGiveNoBonusAndEqualTypesAlwaysAddTen) {
    // The first team's score here is 5 x 5 for its level plus 10, so 35. Equal types put 10 into
    // k, which enlarges the draw but neither score: 35 / (35 + 25 + 10 + 1) = 35 / 71, about 0.49,
    // against 35 / 61, about 0.57, for different types.
    struct Case {
        const char *rate1, *rate2;
        int type1, type2;
        double p; // the first team's chance: s1 / (s1 + s2 + k + 1)
    };
    // Level 5 each: s1 = 35, s2 = 25 with equal rates.
    const Case cases[] = {
        {"B", "B", 1, 1, 35.0 / 71},
        {"B", "B", 0, 2, 35.0 / 61},
        {"C", "C", 2, 2, 35.0 / 71},
        {"A", "A", 0, 0, 35.0 / 71},
        {"D", "B", 0, 1, 35.0 / (35 + 70 + 1)}, // the second's full rate, 15 x 3
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.rate1 << c.type1 << " v " << c.rate2 << c.type2);
        // Seeding again for each case gives all of them the same draws, so the order of the table
        // does not matter.
        engine::Random::seed(7);
        int wins = 0;
        constexpr int n = 6000;
        for (int i = 0; i < n; ++i) {
            wins += GameHelper::SimulateNPCGameResult(c.rate1, c.rate2, 5, 5, c.type1, c.type2) ? 1 : 0;
        }
        // With 6000 games the standard deviation is below 0.007, so 0.025 still tells 35 / 71 from
        // 35 / 61.
        EXPECT_NEAR(wins / static_cast<double>(n), c.p, 0.025);
    }
}

// ---- Finished and won ----------------------------------------------------------------------------

TEST_F(LeagueTest, ARunIsOverWhenTheUserIsBeatenOrTakesTheTitle) {
    struct Case {
        const char* name;
        GameMode mode;
        int u;
        Slots result;
        bool finished, won;
    };
    // Wins needed per round are 1 for the junior, 2 for the coast cups and 3 for the world cup, so
    // the titles come at 3, 6 and 9. A run is lost once the opponent reaches the total of the
    // current round first: in "coast, beaten in the semi" slot 0 has 4 = 2 x 2 while the user has
    // 3. The world cup final at 8 against 6 is still open, as 9 is needed.
    const Case cases[] = {
        {"junior, round 1 to play", GameMode::SHORTSEASON, 2, {0, 0, 0, 0, 0, 0, 0, 0}, false, false},
        {"junior, round 1 won", GameMode::SHORTSEASON, 2, {1, 0, 1, 0, 0, 1, 1, 0}, false, false},
        {"junior, beaten in round 1", GameMode::SHORTSEASON, 2, {0, 0, 0, 1, 0, 0, 0, 0}, true, false},
        {"junior, beaten in the semi", GameMode::SHORTSEASON, 2, {2, 0, 1, 0, 0, 1, 1, 0}, true, false},
        {"junior, in the final", GameMode::SHORTSEASON, 2, {1, 0, 2, 0, 2, 0, 1, 0}, false, false},
        {"junior, beaten in the final", GameMode::SHORTSEASON, 2, {1, 0, 2, 0, 3, 0, 1, 0}, true, false},
        {"junior champion", GameMode::SHORTSEASON, 2, {1, 0, 3, 0, 2, 0, 1, 0}, true, true},
        {"coast, semi at 2", GameMode::EASTCUP, 2, {1, 2, 2, 0, 2, 1, 2, 0}, false, false},
        {"coast, semi at 3", GameMode::EASTCUP, 2, {1, 3, 3, 0, 2, 1, 2, 0}, false, false},
        {"coast, final at 4", GameMode::EASTCUP, 2, {1, 3, 4, 0, 4, 1, 2, 0}, false, false},
        {"coast, partner took the pair", GameMode::WESTCUP, 2, {0, 0, 1, 2, 0, 0, 0, 0}, true, false},
        {"coast, beaten in the semi", GameMode::WESTCUP, 2, {4, 0, 3, 0, 2, 1, 2, 0}, true, false},
        {"coast champion", GameMode::WESTCUP, 2, {1, 3, 6, 0, 5, 1, 2, 0}, true, true},
        {"world cup, final", GameMode::WORLDCUP, 6, {3, 2, 6, 0, 0, 3, 8, 1}, false, false},
        {"world cup, beaten in round 1", GameMode::WORLDCUP, 6, {0, 0, 0, 0, 0, 0, 2, 3}, true, false},
        {"world cup champion", GameMode::WORLDCUP, 6, {3, 2, 8, 0, 0, 3, 9, 1}, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The whole bracket is overwritten, so nothing of the previous case is left.
        setBracket(c.mode, c.u, c.result);
        EXPECT_EQ(GameHelper::isFinishLeague(c.mode), c.finished);
        EXPECT_EQ(GameHelper::isWinLeague(c.mode), c.won);
    }
    // The finals go to the first team with four wins, so 3-3 leaves the seventh game to play.
    GameData::FinalsTeam_Result = {3, 3};
    EXPECT_FALSE(GameHelper::isFinishLeague(GameMode::FINALS));
    GameData::FinalsTeam_Result = {3, 4};
    EXPECT_TRUE(GameHelper::isFinishLeague(GameMode::FINALS));
    EXPECT_FALSE(GameHelper::isWinLeague(GameMode::FINALS));
    GameData::FinalsTeam_Result = {4, 2};
    EXPECT_TRUE(GameHelper::isWinLeague(GameMode::FINALS));
    // A fresh install has no user slot: no run, nothing over.
    GameData::resetToDefaults();
    // The user index is -1 here, so it has to be tested before it is used to read a slot.
    EXPECT_FALSE(GameHelper::isFinishLeague(GameMode::WORLDCUP));
}

TEST_F(LeagueTest, TheNextFixtureIsTheOpponentSlotsTeamAtItsLevel) {
    setBracket(GameMode::EASTCUP, 2, {1, 3, 4, 0, 4, 1, 2, 0});
    const GameHelper::Fixture f = GameHelper::getNextFixture(GameMode::EASTCUP);
    EXPECT_EQ(f.userTeam, 2);
    // The user has 4 = 2 x 2 wins and stands in the final. Slot 4 is the slot of the other half
    // with 4, and its level is 4 + 1 = 5.
    EXPECT_EQ(f.comTeam, 4); // the other half's team with 4
    EXPECT_EQ(f.comLevel, 5);
    GameData::FinalsTeam = {9, 19};
    GameData::FinalsTeam_Level = {4, 10};
    // Without a bracket the fixture comes straight from the two finals entries, the user's first
    // and the opponent's second.
    const GameHelper::Fixture finals = GameHelper::getNextFixture(GameMode::FINALS);
    EXPECT_EQ(finals.userTeam, 9);
    EXPECT_EQ(finals.comTeam, 19);
    EXPECT_EQ(finals.comLevel, 10);
}

TEST_F(LeagueTest, AConvertedSeniorSaveWithEightOldWinsGoesStraightToTheFinal) {
    engine::Store& store = engine::Store::main();
    store.setInt("IsModeChooseTeam1", 1);
    store.setInt("UserIndexInSeason_Long", 2);
    store.setInt("SeasonTeam_Long_Win2", 8);
    store.setInt("SeasonTeam_Long2", 5);
    GameData::load(store);
    // The conversion gives the user 2 wins where each round takes 1, so his semi-final is behind
    // him and the title still needs a third win.
    EXPECT_FALSE(GameHelper::isFinishLeague(GameMode::LONGSEASON));
    const GameHelper::Fixture f = GameHelper::getNextFixture(GameMode::LONGSEASON);
    EXPECT_EQ(f.userTeam, 5);
    // The opponent is slot 4, the winner of the other half, and not slot 3, which went out in the
    // user's own half.
    EXPECT_EQ(f.comTeam, GameData::PlayOffsTeam_KnockS[4]);
    EXPECT_EQ(f.comLevel, GameData::PlayOffsLevel_KnockS[4]);
}

// ---- The end of a run, resets and buying ---------------------------------------------------------

TEST_F(LeagueTest, AChampionIsPaidOnceOpensTheNextLeagueAndCountsTheCup) {
    struct Case {
        GameMode mode;
        int u;
        Slots result;
        int gems;
        // The number of the league that the title opens, or -1 when it opens none.
        int unlocked;
    };
    const Case cases[] = {
        {GameMode::SHORTSEASON, 2, {1, 0, 3, 0, 2, 0, 1, 0}, 3, 1},
        {GameMode::WESTCUP, 2, {1, 3, 6, 0, 5, 1, 2, 0}, 8, 4},
        // The world cup opens nothing but still pays and counts.
        {GameMode::WORLDCUP, 6, {3, 2, 8, 0, 0, 3, 9, 1}, 10, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.mode));
        paid.clear();
        const auto m = static_cast<std::size_t>(c.mode);
        GameData::IsUnLockMode = {true, false, false, false, false, false};
        // Besides the first league only the played one is open, so a newly opened one can be told
        // from the flags alone.
        GameData::IsUnLockMode[m] = true;
        setBracket(c.mode, c.u, c.result);
        const GameHelper::RunEnd end = GameHelper::endLeagueRun(c.mode, payer());
        EXPECT_TRUE(end.won);
        EXPECT_EQ(end.gems, c.gems);
        EXPECT_EQ(end.unlockedMode, c.unlocked);
        // Comparing the whole list shows a single payment, in gems, and none in coins.
        EXPECT_EQ(paid, (std::vector<Paid>{{c.gems, CoinType::GEM}}));
        EXPECT_EQ(GameData::Achieve_WinLeagueCup[m], 1);
        if (c.unlocked >= 0) {
            EXPECT_TRUE(GameData::IsUnLockMode[static_cast<std::size_t>(c.unlocked)]);
        }
        // A title in the first league leaves 0 and 1 open, which is 2. The west cup leaves 0, 3
        // and 4, which is 3. The world cup opens nothing, so 0 and 5 remain, again 2.
        EXPECT_EQ(std::count(GameData::IsUnLockMode.begin(), GameData::IsUnLockMode.end(), true),
                  c.unlocked >= 0 ? (m == 0 ? 2 : 3) : 2);
        EXPECT_FALSE(GameData::IsModeChooseTeam[m]);
        // Confirming again finds no run over: nothing more is paid or counted.
        const GameHelper::RunEnd again = GameHelper::endLeagueRun(c.mode, payer());
        // The first call cleared the run, so the second finds neither a title to pay nor a cup to
        // count.
        EXPECT_FALSE(again.won);
        EXPECT_EQ(paid.size(), 1u);
        EXPECT_EQ(GameData::Achieve_WinLeagueCup[m], 1);
    }
}

TEST_F(LeagueTest, ALostRunPaysNothingAndAnOpenNextLeagueIsNotOpenedAgain) {
    // Slot 0 has 2 wins against the user's 1 in the semi-final, so the run is over without a
    // title.
    setBracket(GameMode::SHORTSEASON, 2, {2, 0, 1, 0, 0, 1, 1, 0});
    GameHelper::RunEnd end = GameHelper::endLeagueRun(GameMode::SHORTSEASON, payer());
    EXPECT_FALSE(end.won);
    EXPECT_TRUE(paid.empty());
    EXPECT_FALSE(GameData::IsUnLockMode[1]);
    EXPECT_EQ(GameData::Achieve_WinLeagueCup, (std::array<int, 6>{}));

    GameData::IsUnLockMode[1] = true;
    setBracket(GameMode::SHORTSEASON, 2, {1, 0, 3, 0, 2, 0, 1, 0});
    end = GameHelper::endLeagueRun(GameMode::SHORTSEASON, payer());
    EXPECT_TRUE(end.won);
    // The title still counts and pays its 3 gems. Only the report of a newly opened league is left
    // out, as that league was open already.
    EXPECT_EQ(end.unlockedMode, -1);
    EXPECT_EQ(total(CoinType::GEM), 3);
}

TEST_F(LeagueTest, AResetLeagueHoldsRowZeroAndTheUserInSlotZero) {
    for (GameMode mode : {GameMode::SHORTSEASON, GameMode::EASTCUP, GameMode::WORLDCUP}) {
        // A run in progress with the user away from slot 0, so that each field has something to
        // clear.
        setBracket(mode, 5, {1, 0, 1, 0, 0, 2, 1, 0});
        GameHelper::resetLeague(mode);
        const GameHelper::Bracket b = GameHelper::getBracket(mode);
        EXPECT_EQ(*b.userIndex, 0);
        // All eight slots hold row 0 after a reset, so a bracket is fit to play only after
        // startLeagueRun has drawn teams into it.
        EXPECT_EQ(*b.team, Slots{});
        EXPECT_EQ(*b.result, Slots{});
        EXPECT_EQ(*b.level, (Slots{1, 1, 1, 1, 1, 1, 1, 1}));
        EXPECT_FALSE(GameData::IsModeChooseTeam[static_cast<std::size_t>(mode)]);
        // A reset leaves the user in slot 0, a valid index unlike the -1 of a fresh install. With
        // all counters at 0 nobody has won a round, so no run counts as over.
        EXPECT_FALSE(GameHelper::isFinishLeague(mode));
    }
    GameData::FinalsTeam = {3, 19};
    GameData::FinalsTeam_Result = {2, 3};
    // The finals are not part of the loop above, since setBracket cannot fill them.
    GameData::IsModeChooseTeam[4] = true;
    GameHelper::resetLeague(GameMode::FINALS);
    EXPECT_EQ(GameData::FinalsTeam, (std::array<int, 2>{0, 0}));
    EXPECT_EQ(GameData::FinalsTeam_Level, (std::array<int, 2>{1, 1}));
    EXPECT_EQ(GameData::FinalsTeam_Result, (std::array<int, 2>{0, 0}));
    EXPECT_FALSE(GameData::IsModeChooseTeam[4]);
}

TEST_F(LeagueTest, AClosedLeagueIsBoughtForItsGemsOrSendsTheUserToTheShop) {
    gems = 120;
    EXPECT_EQ(GameHelper::buyLeague(GameMode::EASTCUP, spend()), PurchaseResult::BOUGHT);
    EXPECT_TRUE(GameData::IsUnLockMode[2]);
    // The east cup costs 100 of the 120 gems.
    EXPECT_EQ(gems, 20);
    // The 20 gems left would not pay for it again, yet the answer is REFUSED: an open league is
    // turned away before the purse is looked at.
    EXPECT_EQ(GameHelper::buyLeague(GameMode::EASTCUP, spend()), PurchaseResult::REFUSED);
    EXPECT_EQ(GameHelper::buyLeague(GameMode::LONGSEASON, spend()), PurchaseResult::SHORT_OF_MONEY);
    // A purchase that fails on the money changes neither the lock nor the purse.
    EXPECT_FALSE(GameData::IsUnLockMode[1]);
    EXPECT_EQ(gems, 20);
    EXPECT_EQ(GameHelper::buyLeague(GameMode::QUICKPLAY, spend()), PurchaseResult::REFUSED);
    EXPECT_EQ(engine::Store::main().getInt("IsUnLockMode2", 0), 1) << "the purchase is saved";
}

// ---- Whole runs ----------------------------------------------------------------------------------

// Every league played from its start to its result through the real rules, the user's matches
// decided by the seeded draw: each run ends, pays once and opens what it should.
TEST_F(LeagueTest, WholeRunsOfEveryLeagueEndWonOrLostAndPayOnce) {
    // One team for each league, in the order of the mode numbers: the east cup gets row 3 and the
    // west cup the western row 18.
    const std::array<int, 6> userTeams = {0, 7, 3, 18, 12, 25};
    for (int m = 0; m < 6; ++m) {
        const auto mode = static_cast<GameMode>(m);
        int won = 0, lost = 0;
        for (std::uint64_t seed = 1; seed <= 60; ++seed) {
            SCOPED_TRACE(testing::Message() << "league " << m << " seed " << seed);
            // Each run starts from the defaults, so the cup count can only be 0 or 1 and the next
            // league is closed unless this run opens it.
            GameData::resetToDefaults();
            // The reset also sets the tutorial back to unfinished.
            GameData::IsFinishTutorial = true;
            GameData::IsUnLockMode[static_cast<std::size_t>(m)] = true;
            engine::Random::seed(seed);
            paid.clear();
            const int user = userTeams[static_cast<std::size_t>(m)];
            // Runs through levels 1 to 10: seed 9 gives 10 and seed 10 gives 1 again.
            GameData::TeamLevel[static_cast<std::size_t>(user)] = 1 + static_cast<int>(seed % 10);
            ASSERT_TRUE(GameHelper::startLeagueRun(mode, user));
            // The chance of a user win varies with the seed, so that both ends are reached.
            const float winPercent = 45.0f + static_cast<float>(seed % 5) * 10.0f;
            const GameHelper::Bracket b = GameHelper::getBracket(mode);
            // A round needs at most 2w - 1 games and there are three rounds, so the junior takes
            // at most 3, a coast cup 9 and the world cup 15. The finals last at most seven.
            const int maxGames = mode == GameMode::FINALS ? 7 : 3 * (2 * b.winCount - 1);
            int games = 0;
            while (!GameHelper::isFinishLeague(mode)) {
                // Tested before the game is played, so a run of exactly the maximum length passes
                // and a longer one ends the test instead of looping for ever.
                ASSERT_LT(games, maxGames) << "the run never ends";
                // Asked anew before each game, because the opponent changes when a round is won.
                const GameHelper::Fixture f = GameHelper::getNextFixture(mode);
                EXPECT_EQ(f.userTeam, user);
                EXPECT_NE(f.comTeam, user);
                // The user's result and the computer games draw from the same seeded generator, so
                // a seed repeats the whole run.
                GameOverLogic::handleGameOverLogic(mode, engine::Random::range(0.0f, 100.0f) < winPercent);
                ++games;
                // The finals have no bracket, and their result pointer is null.
                if (b.result) {
                    for (int r : *b.result) {
                        // The champion stops at 3w, so a larger counter would mean a game played
                        // after its round was decided.
                        ASSERT_LE(r, 3 * b.winCount);
                    }
                }
            }
            // This must be read before endLeagueRun, which clears the counters it is worked out
            // from.
            const bool win = GameHelper::isWinLeague(mode);
            (win ? won : lost) += 1;
            const GameHelper::RunEnd end = GameHelper::endLeagueRun(mode, payer());
            EXPECT_EQ(end.won, win);
            EXPECT_EQ(total(CoinType::GEM), win ? GameHelper::winLeagueGems[static_cast<std::size_t>(m)] : 0);
            EXPECT_EQ(paid.size(), win ? 1u : 0u);
            EXPECT_EQ(GameData::Achieve_WinLeagueCup[static_cast<std::size_t>(m)], win ? 1 : 0);
            // League 5 is the last one, and m + 1 would read past the six flags.
            if (m < 5) {
                EXPECT_EQ(GameData::IsUnLockMode[static_cast<std::size_t>(m + 1)], win);
            }
            EXPECT_FALSE(GameData::IsModeChooseTeam[static_cast<std::size_t>(m)]);
            EXPECT_FALSE(GameHelper::isFinishLeague(mode));
            // Confirming a second time, after a won run and after a lost one, must leave the list
            // of payments as it was.
            GameHelper::endLeagueRun(mode, payer());
            EXPECT_EQ(paid.size(), win ? 1u : 0u) << "paid once";
        }
        // If the seeds gave only titles or only defeats, half of the checks above would never have
        // been put to the test.
        EXPECT_GT(won, 0) << "league " << m;
        EXPECT_GT(lost, 0) << "league " << m;
    }
}

} // namespace
} // namespace fb
