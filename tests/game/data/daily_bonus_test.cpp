/*
 * Tests the monthly calendar of daily bonuses, from the reward a day offers to claiming it and
 * moving on. rewardOf works out kind, amount and caption for a day, claim hands out today's
 * reward, and roll moves CurrentDay on or starts a new month. IsGetCurrentDayBonus ties them
 * together: claim sets it and refuses while it is set, a new day clears it, and isClaimed reads it
 * for today.
 */
#include "MetaFixture.h"
#include "game/data/DailyBonus.h"
#include "game/utils/GlobalMeta.h"

namespace fb::test {
namespace {

using Kind = DailyBonus::Kind;

class DailyBonusTest : public MetaFixture {};

TEST_F(DailyBonusTest, EachWeekdayPaysItsKindWithTheWeeksAmount) {
    struct Case {
        int day;
        Kind kind;
        int amount;
        const char* caption;
    };
    // Days count from 0, so day % 7 gives the weekday and day / 7 the week. Day 25 is weekday 4 of
    // the fourth week and brings 15 cards; day 13 is weekday 6 of the second and brings 2
    // packages.
    const Case cases[] = {
        {0, Kind::COINS, 200, "COINS"},
        {1, Kind::GEMS, 5, "CASH"},
        {2, Kind::NORMAL_PACKAGES, 1, "NORMAL PACKAGES"},
        {3, Kind::COINS, 300, "COINS"},
        {4, Kind::CARDS, 5, "RATE A CARDS"},
        {5, Kind::GEMS, 10, "CASH"},
        {6, Kind::ADVANCE_PACKAGES, 1, "ADVANCE PACKAGES"},
        {13, Kind::ADVANCE_PACKAGES, 2, "ADVANCE PACKAGES"},
        {25, Kind::CARDS, 15, "RATE A CARDS"},
        {27, Kind::ADVANCE_PACKAGES, 4, "ADVANCE PACKAGES"},
    };
    for (const Case& c : cases) {
        const DailyBonus::Reward r = DailyBonus::rewardOf(c.day);
        EXPECT_EQ(r.kind, c.kind) << "day " << c.day;
        EXPECT_EQ(r.amount, c.amount) << "day " << c.day;
        EXPECT_EQ(r.caption, c.caption) << "day " << c.day;
        EXPECT_EQ(r.countText(), "x " + std::to_string(c.amount));
    }
}

TEST_F(DailyBonusTest, TheCardDayPaysTheMonthsTeamOrCoinsWhenItNeedsNoMoreCards) {
    GameData::CurrentMonth = 1;
    // Index 1 follows the CurrentMonth set above; another month may name another team.
    const int team = GameHelper::getRateATeam()[1];
    GameData::CurrentDay = 4;
    DailyBonus::Reward r;
    ASSERT_TRUE(DailyBonus::claim(payer(), &r));
    EXPECT_EQ(r.team, team);
    EXPECT_EQ(GameData::CardsCount[team], 5);
    EXPECT_TRUE(paid.empty());

    // At level 10 the team can use no card: five cards become 5 x 250 coins.
    GameData::TeamLevel[team] = 10;
    // The claim above set this flag, so it must be cleared before today can be claimed again.
    GameData::IsGetCurrentDayBonus = false;
    ASSERT_TRUE(DailyBonus::claim(payer(), &r));
    EXPECT_TRUE(r.converted);
    EXPECT_EQ(r.kind, Kind::COINS);
    EXPECT_EQ(r.caption, "COINS");
    EXPECT_EQ(r.amount, 5 * GlobalMeta::packageReward_normal[3]);
    EXPECT_EQ(paid, (std::vector<Paid>{{1250, CoinType::COIN}}));
    EXPECT_EQ(GameData::CardsCount[team], 5) << "no card added";

    // At level 9 with 196 cards, 200 fit and one more would not.
    GameData::TeamLevel[team] = 9;
    GameData::CardsCount[team] = 195;
    EXPECT_FALSE(DailyBonus::rewardOf(4).converted);
    GameData::CardsCount[team] = 196;
    EXPECT_TRUE(DailyBonus::rewardOf(4).converted);
}

TEST_F(DailyBonusTest, ClaimingPaysOnceAndFillsThePackagesAndCards) {
    GameData::CurrentDay = 1;
    ASSERT_TRUE(DailyBonus::claim(payer()));
    EXPECT_FALSE(DailyBonus::claim(payer())) << "today is taken";
    EXPECT_EQ(paid, (std::vector<Paid>{{5, CoinType::GEM}}));
    EXPECT_TRUE(GameData::IsGetCurrentDayBonus);

    // Day 9 is weekday 2 of the second week, so it brings 2 normal packages, which go into the
    // saved count.
    GameData::CurrentDay = 9;
    GameData::IsGetCurrentDayBonus = false;
    ASSERT_TRUE(DailyBonus::claim(payer()));
    EXPECT_EQ(GameData::NormalPackageCount, 2);
    EXPECT_EQ(engine::Store::main().getInt("NormalPackageCount", -1), 2) << "saved";
}

TEST_F(DailyBonusTest, TheCalendarRollsOnNewDaysAndStartsAgainEachMonth) {
    GameData::CurrentMonth = 0;
    GameData::CurrentDay = 3;
    GameData::IsGetCurrentDayBonus = true;
    // The arguments tell whether a new month and a new day have begun; with neither, the day and
    // the flag stay as they are.
    DailyBonus::roll(false, false);
    EXPECT_EQ(GameData::CurrentDay, 3);
    EXPECT_TRUE(GameData::IsGetCurrentDayBonus);
    DailyBonus::roll(false, true);
    EXPECT_EQ(GameData::CurrentDay, 4);
    EXPECT_FALSE(GameData::IsGetCurrentDayBonus);

    // Day 27 stays the last day, claimed, until the next month.
    GameData::CurrentDay = 27;
    // There is no step to day 28. Nothing was claimed on day 27 here, so roll itself sets the
    // flag, and the claim below is refused.
    DailyBonus::roll(false, true);
    EXPECT_EQ(GameData::CurrentDay, 27);
    EXPECT_TRUE(GameData::IsGetCurrentDayBonus);
    EXPECT_FALSE(DailyBonus::claim(payer()));
    DailyBonus::roll(false, true);
    EXPECT_EQ(GameData::CurrentDay, 27);
    EXPECT_TRUE(GameData::IsGetCurrentDayBonus);

    // The new month takes precedence over the new day: the calendar goes back to day 0, unclaimed,
    // and the month moves from 0 to 1.
    DailyBonus::roll(true, true);
    EXPECT_EQ(GameData::CurrentDay, 0);
    EXPECT_FALSE(GameData::IsGetCurrentDayBonus);
    EXPECT_EQ(GameData::CurrentMonth, 1);
}

TEST_F(DailyBonusTest, DaysGoneByAndTodayOnceTakenShowAsClaimed) {
    GameData::CurrentDay = 5;
    // A past day counts as claimed by its position alone; no bonus was taken on day 4 here.
    EXPECT_TRUE(DailyBonus::isClaimed(4));
    EXPECT_FALSE(DailyBonus::isClaimed(5));
    EXPECT_FALSE(DailyBonus::isClaimed(6));
    GameData::IsGetCurrentDayBonus = true;
    EXPECT_TRUE(DailyBonus::isClaimed(5));
    EXPECT_FALSE(DailyBonus::isClaimed(6));
}

} // namespace
} // namespace fb::test
