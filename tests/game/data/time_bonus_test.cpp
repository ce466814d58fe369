/*
 * Tests the timed coin bonus: how its countdown reads, when a bonus falls due and what the day's
 * claims pay. The tests pass the time in as plain seconds, so nothing really waits. `claim`
 * carries the start of the wait from one call to the next and notes each payout in `paid`. The
 * step on the ladder is kept in GameData, apart from the wait, so a test can set it back without
 * touching the time.
 */
#include "MetaFixture.h"
#include "game/data/TimeBonus.h"

namespace fb::test {
namespace {

class TimeBonusTest : public MetaFixture {
protected:
    int claim(double now) {
        return TimeBonus::claim(now, waitStart, [this](int coins) {
            paid.push_back({coins, CoinType::COIN});
        });
    }
    double waitStart = 0;
};

TEST_F(TimeBonusTest, TheCountdownRunsFromFourFiftyNineToZero) {
    // The text is 299 minus the elapsed seconds: at 60 that leaves 239, shown as 03:59.
    const std::pair<int, const char*> cases[] = {
        {0, "04:59"}, {1, "04:58"}, {59, "04:00"}, {60, "03:59"}, {250, "00:49"}, {299, "00:00"},
    };
    for (const auto& [e, text] : cases) {
        EXPECT_EQ(TimeBonus::countdownText(e), text) << e << " s";
    }
}

TEST_F(TimeBonusTest, ABonusWaitsAfterThreeHundredSecondsOfRealTime) {
    EXPECT_FALSE(TimeBonus::update(299.9, 0));
    EXPECT_EQ(claim(299.9), 0) << "not yet";
    EXPECT_TRUE(TimeBonus::update(300, 0));
    EXPECT_TRUE(GameData::IsTimeBonusWaitClaim);
    EXPECT_EQ(claim(301), 50);
    EXPECT_EQ(waitStart, 301);
    EXPECT_FALSE(GameData::IsTimeBonusWaitClaim);
    EXPECT_EQ(GameData::indexOfTimeBonus, 1);
    EXPECT_EQ(engine::Store::main().getInt("indexOfTimeBonus", -1), 1);
    EXPECT_EQ(claim(302), 0) << "the next one waits its own 300 s";
    // The wait restarts at the claim (301), not when the bonus fell due (300), so just 299 s have
    // passed here.
    EXPECT_FALSE(TimeBonus::update(600, waitStart));
}

TEST_F(TimeBonusTest, FiveBonusesADayInTheLaddersOrderThenNone) {
    double now = 0;
    for (int step = 0; step < 5; ++step) {
        now += 300;
        ASSERT_TRUE(TimeBonus::update(now, waitStart));
        claim(now);
    }
    EXPECT_EQ(paid, (std::vector<Paid>{{50, CoinType::COIN},
                                       {80, CoinType::COIN},
                                       {100, CoinType::COIN},
                                       {120, CoinType::COIN},
                                       {150, CoinType::COIN}}));
    // The sixth never comes, however long the wait, until the day's ladder is reset.
    EXPECT_TRUE(TimeBonus::allClaimed());
    EXPECT_EQ(TimeBonus::amount(), 0);
    EXPECT_FALSE(TimeBonus::update(now + 10000, waitStart));
    EXPECT_EQ(claim(now + 10000), 0);
    GameData::indexOfTimeBonus = 0;
    EXPECT_TRUE(TimeBonus::update(now + 10000, waitStart));
    EXPECT_EQ(claim(now + 10000), 50);
}

} // namespace
} // namespace fb::test
