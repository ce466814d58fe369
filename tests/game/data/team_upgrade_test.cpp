/*
 * Checks raising a team's level, either with its own cards or, when they run short, by trading in
 * cards of other teams. TeamUpgrade::next() tells where the player is led, upgrade() pays and
 * raises at once, and CardsMaking collects cards from donor teams with toggle() before finish()
 * settles cards, money and level together. The tests set levels and counts in the static GameData
 * arrays and the purse in the fixture's coins and gems, and read the payments from spent.
 */
#include "WalletFixture.h"
#include "game/data/TeamUpgrade.h"

namespace fb::test {
namespace {

class TeamUpgradeTest : public WalletFixture {
protected:
    // `k` picks further teams of the same rate, so a test can have two different donors. The list
    // must hold more than k teams.
    static int teamOfRate(const std::vector<int>& list, int k = 0) {
        return list[static_cast<std::size_t>(k)];
    }
    static void set(int team, int level, int cards) {
        GameData::TeamLevel[static_cast<std::size_t>(team)] = level;
        GameData::CardsCount[static_cast<std::size_t>(team)] = cards;
    }
};

TEST_F(TeamUpgradeTest, RateCTeamShortOfSixCardsAsksForEighteenAndTakesEighteenOfTwentyFive) {
    const int team = teamOfRate(GameHelper::getRateCTeam());
    const int donor = teamOfRate(GameHelper::getRateDTeam());
    const int other = teamOfRate(GameHelper::getRateDTeam(), 1);
    set(team, 3, 4);
    set(donor, 1, 25);
    set(other, 1, 5);
    coins = 1000;
    EXPECT_EQ(TeamUpgrade::Next::CARDS_MAKING, TeamUpgrade::next(team, coins, gems));
    // The team has 4 of the 10 cards it needs, and a rate C team takes 3 other cards for each
    // missing one: 6 * 3 = 18.
    EXPECT_EQ(18, TeamUpgrade::combineNeedCount(team));

    CardsMaking making(team);
    EXPECT_FALSE(making.toggle(team)); // its own cards are not another team's
    EXPECT_TRUE(making.toggle(donor));
    EXPECT_EQ(18, making.takenFrom(donor));
    EXPECT_TRUE(making.isComplete());
    EXPECT_EQ("18/18", making.caption());
    EXPECT_FALSE(making.toggle(other)); // complete: a new team takes nothing
    EXPECT_TRUE(making.toggle(donor));  // given back
    EXPECT_EQ("0/18", making.caption());
    EXPECT_TRUE(making.toggle(other));
    EXPECT_TRUE(making.toggle(donor));
    // Donors give in the order they are toggled: the first gives all 5 of its cards, the second
    // only the 18 - 5 = 13 still missing. It keeps 25 - 13 = 12.
    EXPECT_EQ(5, making.takenFrom(other));
    EXPECT_EQ(13, making.takenFrom(donor));

    TeamUpgrade::Result r;
    ASSERT_EQ(PurchaseResult::BOUGHT, making.finish(spend(), &r));
    EXPECT_EQ(4, GameData::TeamLevel[static_cast<std::size_t>(team)]);
    EXPECT_EQ(0, GameData::CardsCount[static_cast<std::size_t>(team)]);
    EXPECT_EQ(12, GameData::CardsCount[static_cast<std::size_t>(donor)]);
    EXPECT_EQ(0, GameData::CardsCount[static_cast<std::size_t>(other)]);
    EXPECT_EQ((std::vector<Paid>{{800, CoinType::COIN}}), spent);
    EXPECT_EQ(4, r.newLevel);
}

TEST_F(TeamUpgradeTest, TheCardsMakingQuestionNamesTheRatioAndTheTeam) {
    const int team = teamOfRate(GameHelper::getRateATeam());
    // The text is compared exactly, including the two spaces after the 6. That number is the rate
    // A ratio, where rate C asks for 3 and rate B for 4.
    EXPECT_EQ("Your team cards are not enough for upgrading. Do you want to use other cards to replace "
              "this process?\n6  OTHER CARDS = 1 " +
                  LoadData::teamDatas[static_cast<std::size_t>(team)].upperName() + " CARDS",
              TeamUpgrade::cardsMakingText(team));
}

TEST_F(TeamUpgradeTest, LevelsSevenAndBelowPayCoinsEightAndNineGems) {
    struct Case {
        int level;
        int amount;
        CoinType currency;
    };
    for (const Case c : {Case{1, 100, CoinType::COIN}, Case{7, 5000, CoinType::COIN},
                         Case{8, 100, CoinType::GEM}, Case{9, 200, CoinType::GEM}}) {
        SCOPED_TRACE(c.level);
        const int team = 5;
        set(team, c.level, TeamUpgrade::cardsNeeded(c.level) + 1);
        // Both purses are ample, so the currency taken depends on the level alone. One card more
        // than needed was set, and it must be left over afterwards.
        coins = gems = 100000;
        spent.clear();
        ASSERT_EQ(PurchaseResult::BOUGHT, TeamUpgrade::upgrade(team, spend()));
        EXPECT_EQ((std::vector<Paid>{{c.amount, c.currency}}), spent);
        EXPECT_EQ(c.level + 1, GameData::TeamLevel[team]);
        EXPECT_EQ(1, GameData::CardsCount[team]);
    }
}

TEST_F(TeamUpgradeTest, ALevelTenTeamLeadsToThePackagesAndCannotRise) {
    set(3, 10, 50);
    coins = gems = 100000;
    // Level 10 is the top: neither 50 cards nor a full purse helps, and the cards needed read 0
    // because there is no next level.
    EXPECT_EQ(TeamUpgrade::Next::PACKAGES, TeamUpgrade::next(3, coins, gems));
    EXPECT_EQ(PurchaseResult::REFUSED, TeamUpgrade::upgrade(3, spend()));
    EXPECT_EQ(0, TeamUpgrade::cardsNeeded(10));
    EXPECT_TRUE(spent.empty());
}

TEST_F(TeamUpgradeTest, AShortPurseLeadsToTheShopAndChangesNothing) {
    set(2, 8, 100);
    // One gem below the price of 100 for level 8, with plenty of cards, so money is the only thing
    // missing.
    gems = 99;
    EXPECT_EQ(TeamUpgrade::Next::SHOP, TeamUpgrade::next(2, coins, gems));
    EXPECT_EQ(PurchaseResult::SHORT_OF_MONEY, TeamUpgrade::upgrade(2, spend()));
    EXPECT_EQ(8, GameData::TeamLevel[2]);
    EXPECT_EQ(100, GameData::CardsCount[2]);
    EXPECT_EQ(99, gems);
}

TEST_F(TeamUpgradeTest, ARiseUnlocksTheLevelsItemsAndTellsANewHighestLevel) {
    set(4, 1, 2);
    set(6, 1, 0);
    coins = 100;
    TeamUpgrade::Result r;
    ASSERT_EQ(PurchaseResult::BOUGHT, TeamUpgrade::upgrade(4, spend(), &r));
    // The highest level is the one before the rise, so reaching 2 counts as new. It unlocks the
    // items at index 0 and leaves index 1 locked.
    EXPECT_EQ(1, r.previousHighest);
    EXPECT_TRUE(r.isNewHighest());
    EXPECT_TRUE(GameData::IsUnlockAction[0]);
    EXPECT_TRUE(GameData::IsUnlockClothe[0]);
    EXPECT_FALSE(GameData::IsUnlockAction[1]);
}

TEST_F(TeamUpgradeTest, CardsMakingWithoutEnoughMoneyTakesNoCard) {
    const int team = teamOfRate(GameHelper::getRateBTeam());
    set(team, 2, 0);
    set(0, 1, 40);
    CardsMaking making(team);
    EXPECT_EQ(20, making.needCount()); // 5 missing at 4 each
    ASSERT_TRUE(making.toggle(0));
    EXPECT_EQ(PurchaseResult::SHORT_OF_MONEY, making.finish(spend()));
    // toggle() only sets cards aside in the CardsMaking object. The donor's count changes when
    // finish() has been paid, so a refused payment has nothing to give back.
    EXPECT_EQ(40, GameData::CardsCount[0]);
    EXPECT_EQ(2, GameData::TeamLevel[static_cast<std::size_t>(team)]);
}

} // namespace
} // namespace fb::test
