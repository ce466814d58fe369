/*
 * Tests the shop that sells a daily stock of team cards: prices, purchases, the change of day and
 * which slots show. Slots come in pairs, from rate D in 0 and 1 to rate S in 8 and 9; outside rate
 * S, the first of a pair holds the current team and the second the next one. Stock and team
 * indices live in GameData, so a test sets them directly and reads what follows. The date comes
 * from the pinned clock, and `roll` turns a new date into fresh stock.
 */
#include "WalletFixture.h"
#include "game/data/TodayCards.h"

namespace fb::test {
namespace {

class TodayCardsTest : public WalletFixture {
protected:
    // 2024-03-10 was a Sunday, 2024-03-11 a Monday.
    static void day(int d) { pinClock(2024, 3, d, 10, 0, 0); }
};

TEST_F(TodayCardsTest, PricesRiseWithEveryCardBoughtToday) {
    EXPECT_EQ(100, TodayCards::onePrice(0)); // all 100 left: the base price
    GameData::TodayCardLeft[4] = 60;         // rate B, 40 bought
    EXPECT_EQ(200 + 20 * 40, TodayCards::onePrice(4));
    // Sums the rising prices of all 100 cards: 100 * 100 + 15 * 100 * 99 / 2 = 84250.
    EXPECT_EQ(84250, TodayCards::allPrice(0)); // a whole rate-D slot
    EXPECT_EQ(300, TodayCards::allPrice(8));   // a whole rate-S slot, in gems
    EXPECT_EQ(CoinType::GEM, TodayCards::currency(9));
    GameData::TodayCardLeft[2] = 0;
    EXPECT_EQ(0, TodayCards::onePrice(2));
    EXPECT_EQ(0, TodayCards::allPrice(2));
    // Start price 7, step 3, 10 cards: 70 + 135 = 205.
    EXPECT_EQ(10 * 7 + 3 * 10 * 9 / 2, TodayCards::getAllCost(7, 3, 10));
}

TEST_F(TodayCardsTest, BuyingTakesFromTheSlotAndGivesTheTeamItsCards) {
    coins = 100 + 115;
    TodayCards::Bought b;
    ASSERT_EQ(PurchaseResult::BOUGHT, TodayCards::buyOne(0, 9, spend(), &b));
    EXPECT_EQ(99, GameData::TodayCardLeft[0]);
    EXPECT_EQ(115, TodayCards::onePrice(0));
    ASSERT_EQ(PurchaseResult::BOUGHT, TodayCards::buyOne(0, 9, spend()));
    EXPECT_EQ(2, GameData::CardsCount[9]);
    // The two single cards used up all 215 coins; the failed purchase must leave the stock at 98.
    EXPECT_EQ(PurchaseResult::SHORT_OF_MONEY, TodayCards::buyAll(0, 9, spend()));
    EXPECT_EQ(98, GameData::TodayCardLeft[0]);

    gems = 300;
    ASSERT_EQ(PurchaseResult::BOUGHT, TodayCards::buyAll(8, 30, spend(), &b));
    EXPECT_EQ(100, b.count);
    EXPECT_EQ(300, b.paid);
    EXPECT_EQ(0, TodayCards::left(8));
    EXPECT_EQ(100, GameData::CardsCount[30]);
    EXPECT_EQ(PurchaseResult::REFUSED, TodayCards::buyOne(8, 30, spend())); // sold out
}

TEST_F(TodayCardsTest, ATeamThatNeedsNoMoreCardsIsNotSoldAny) {
    GameData::TeamLevel[9] = 10;
    coins = 1000;
    EXPECT_EQ(PurchaseResult::REFUSED, TodayCards::buyOne(0, 9, spend()));
    EXPECT_EQ(1000, coins);
}

TEST_F(TodayCardsTest, ANewDayRotatesEachRateAndAMondayTwice) {
    day(9); // Saturday: the first showing only marks the day
    EXPECT_FALSE(TodayCards::roll());
    GameData::TodayCardLeft[0] = 10;
    day(10); // Sunday
    ASSERT_TRUE(TodayCards::roll());
    EXPECT_EQ(1, GameData::indexInRateD);
    EXPECT_EQ(100, GameData::TodayCardLeft[0]);
    day(11); // Monday
    ASSERT_TRUE(TodayCards::roll());
    // A Monday moves two teams on instead of one: index 1 after Sunday becomes 3.
    EXPECT_EQ(3, GameData::indexInRateD);
    EXPECT_EQ(3, GameData::indexInRateA);
    GameData::indexInRateA = 5; // the last of six A teams
    day(12);
    ASSERT_TRUE(TodayCards::roll());
    EXPECT_EQ(0, GameData::indexInRateA);
}

TEST_F(TodayCardsTest, TheSameDayKeepsItsStockAndTeams) {
    day(12);
    TodayCards::roll();
    GameData::TodayCardLeft[6] = 42;
    const auto before = TodayCards::slots();
    EXPECT_FALSE(TodayCards::roll());
    EXPECT_EQ(42, GameData::TodayCardLeft[6]);
    const auto after = TodayCards::slots();
    for (int s = 0; s < TodayCards::kSlots; ++s) {
        EXPECT_EQ(before[static_cast<std::size_t>(s)].team, after[static_cast<std::size_t>(s)].team);
    }
}

TEST_F(TodayCardsTest, SundayShowsEachRatesNextTeamAsWell) {
    GameData::indexInRateD = 8; // the last D team: the next one is the first
    day(12);
    auto s = TodayCards::slots();
    EXPECT_TRUE(s[0].shown);
    EXPECT_FALSE(s[1].shown);
    EXPECT_EQ(GameHelper::getRateDTeam()[8], s[0].team);
    day(10);
    s = TodayCards::slots();
    // Rates D to A gain their second slot on a Sunday. The date alone does this: `roll` is not
    // called here, so the indices stay as they were.
    for (int r = 0; r < 4; ++r) {
        EXPECT_TRUE(s[static_cast<std::size_t>(2 * r + 1)].shown);
    }
    EXPECT_EQ(GameHelper::getRateDTeam()[0], s[1].team);
    EXPECT_EQ(GameHelper::getRateCTeam()[1], s[3].team);
}

TEST_F(TodayCardsTest, TheRateSRowHoldsTheRateSTeamsTheUserOwns) {
    auto s = TodayCards::slots();
    EXPECT_FALSE(s[8].shown);
    EXPECT_FALSE(s[9].shown);
    GameData::CardsCount[31] = 1;
    s = TodayCards::slots();
    EXPECT_EQ(31, s[8].team);
    EXPECT_FALSE(s[9].shown);
    // A team level counts as owning too. Owned teams fill the row in team order from slot 8, so 31
    // moves on to slot 9.
    GameData::TeamLevel[30] = 2;
    s = TodayCards::slots();
    EXPECT_EQ(30, s[8].team);
    EXPECT_EQ(31, s[9].team);
}

TEST_F(TodayCardsTest, AnalyticsCountRatesFromSToD) {
    EXPECT_EQ(0, TodayCards::analyticsValue(30, false));
    EXPECT_EQ(1, TodayCards::analyticsValue(31, true));
    // The numbering runs against the slots: the rate-D team of slot 0 counts as 8, while rate S,
    // in slots 8 and 9, starts from 0.
    EXPECT_EQ(8, TodayCards::analyticsValue(GameHelper::getRateDTeam()[0], false));
    EXPECT_EQ(-1, TodayCards::analyticsValue(35, false));
    EXPECT_EQ("You got " + LoadData::teamDatas[7].upperName() + " card.", TodayCards::tipText(7));
}

} // namespace
} // namespace fb::test
