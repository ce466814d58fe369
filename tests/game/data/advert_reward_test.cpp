/*
 * Checks the reward for watching an advert, which follows the day's advert count: gems up to the
 * sixth, coins after it, and gems again once a new day is noticed.
 */
#include "MetaFixture.h"
#include "game/data/AdvertReward.h"

namespace fb::test {
namespace {

class AdvertRewardTest : public MetaFixture {
protected:
    // paysGem is worked out before pay runs, so it sees the count without this advert.
    void watch() { AdvertReward::pay(AdvertReward::paysGem(), payer()); }
};

TEST_F(AdvertRewardTest, SixAdvertsADayPayAGemAndTheSeventhAHundredCoins) {
    for (int i = 0; i < 6; ++i) {
        watch();
    }
    EXPECT_EQ(paid, std::vector<Paid>(6, Paid{1, CoinType::GEM})) << "the sixth still pays a gem";
    watch();
    watch();
    EXPECT_EQ(paid.back(), (Paid{100, CoinType::COIN}));
    EXPECT_EQ(total(CoinType::COIN), 200);
    EXPECT_EQ(GameData::ADGemCount, 8) << "coin adverts count too";
}

TEST_F(AdvertRewardTest, TheNextDaysFirstTimeBonusCheckBringsTheGemsBack) {
    pinClock(2025, 3, 14, 22, 0, 0);
    GameHelper::isNextDay_TimeBonus(); // the first check only notes the day
    GameData::ADGemCount = 7;
    EXPECT_FALSE(AdvertReward::paysGem());
    EXPECT_FALSE(GameHelper::isNextDay_TimeBonus());
    EXPECT_EQ(GameData::ADGemCount, 7);
    // Only ten hours have passed, so it is the change of date that counts, not a full 24 hours.
    pinClock(2025, 3, 15, 8, 0, 0);
    EXPECT_TRUE(GameHelper::isNextDay_TimeBonus());
    EXPECT_EQ(GameData::ADGemCount, 0);
    EXPECT_TRUE(AdvertReward::paysGem());
}

} // namespace
} // namespace fb::test
