/*
 * Checks how a package of ten cards is settled, by single reveals or by a skip: a card adds to its
 * team's count or, once the team can hold no more, turns into coins or gems. The tests hand
 * PackageOpening a fixed list of team indexes and pass payer() to each step, then read the payouts
 * back from paid and total(). Team levels and counts are static in GameData, so they must be set
 * before the first reveal that depends on them.
 */
#include "MetaFixture.h"
#include "game/data/PackageOpening.h"
#include "game/utils/GlobalMeta.h"

namespace fb::test {
namespace {

class PackageOpeningTest : public MetaFixture {
protected:
    static int firstOf(const std::vector<int>& list) { return list.front(); }
};

TEST_F(PackageOpeningTest, EachRevealAddsACardToItsTeam) {
    const int d = firstOf(GameHelper::getRateDTeam()), b = firstOf(GameHelper::getRateBTeam());
    // Six d cards (positions 0, 1, 3, 5, 6 and 8) and four b cards, hence the final counts of 6
    // and 4.
    PackageOpening open(true, {d, d, b, d, b, d, d, b, d, b});
    ASSERT_TRUE(open.revealNext(payer()));
    EXPECT_EQ(open.indexInPackage(), 1);
    EXPECT_EQ(open.remaining(), 9);
    EXPECT_EQ(GameData::CardsCount[d], 1);
    EXPECT_EQ(open.card(0).count, 1);
    EXPECT_EQ(open.card(0).need, 2) << "level 1 to 2 takes two cards";
    EXPECT_FALSE(open.card(0).converted);
    for (int i = 1; i < 10; ++i) {
        ASSERT_TRUE(open.revealNext(payer()));
    }
    EXPECT_FALSE(open.revealNext(payer()));
    EXPECT_TRUE(open.finished());
    EXPECT_EQ(GameData::CardsCount[d], 6);
    EXPECT_EQ(GameData::CardsCount[b], 4);
    EXPECT_TRUE(paid.empty());
    // The default of -1 makes a key that was never stored fail, so this proves the count reached
    // the store and not just memory.
    EXPECT_EQ(engine::Store::main().getInt("CardsCount" + std::to_string(d), -1), 6);
}

TEST_F(PackageOpeningTest, EveryCardOfALevelTenTeamConvertsByItsRate) {
    struct Case {
        const std::vector<int>& list;
        bool normal;
        Paid each;
    };
    // The `normal` flag matters for rate A, 250 coins against 350, but not for rate S, 5 gems
    // either way.
    const Case cases[] = {
        {GameHelper::getRateDTeam(), true, {60, CoinType::COIN}},
        {GameHelper::getRateCTeam(), true, {80, CoinType::COIN}},
        {GameHelper::getRateBTeam(), false, {150, CoinType::COIN}},
        {GameHelper::getRateATeam(), true, {250, CoinType::COIN}},
        {GameHelper::getRateATeam(), false, {350, CoinType::COIN}},
        {GameHelper::getRateSTeam(), true, {5, CoinType::GEM}},
        {GameHelper::getRateSTeam(), false, {5, CoinType::GEM}},
    };
    for (const Case& c : cases) {
        // The A and S teams come up twice and paid is shared by the rounds, so each round starts
        // from cleared state.
        paid.clear();
        const int team = c.list.back();
        GameData::TeamLevel[team] = 10;
        GameData::CardsCount[team] = 0;
        std::array<int, 10> all;
        all.fill(team);
        PackageOpening open(c.normal, all);
        for (int i = 0; i < 10; ++i) {
            open.revealNext(payer());
            EXPECT_TRUE(open.card(i).converted);
            EXPECT_EQ(open.card(i).amount, c.each.amount);
        }
        EXPECT_EQ(paid, std::vector<Paid>(10, c.each)) << "team " << team;
        EXPECT_EQ(GameData::CardsCount[team], 0);
    }
}

TEST_F(PackageOpeningTest, ATeamFillsUpThenItsSurplusConverts) {
    const int a = firstOf(GameHelper::getRateATeam());
    GameData::TeamLevel[a] = 9;
    GameData::CardsCount[a] = 198; // 200 fit
    std::array<int, 10> all;
    all.fill(a);
    PackageOpening open(true, all);
    for (int i = 0; i < 10; ++i) {
        open.revealNext(payer());
    }
    // Cards 0 and 1 bring the count from 198 to 199 and 200; cards 2 to 9 find the team full, so
    // eight convert.
    EXPECT_FALSE(open.card(1).converted);
    EXPECT_TRUE(open.card(2).converted);
    EXPECT_EQ(GameData::CardsCount[a], 200);
    EXPECT_EQ(total(CoinType::COIN), 8 * 250);
}

TEST_F(PackageOpeningTest, SkippingAfterKRevealsSettlesOnlyTheRest) {
    const int d = firstOf(GameHelper::getRateDTeam());
    const int full = GameHelper::getRateCTeam().back();
    GameData::TeamLevel[full] = 10;
    for (int k : {0, 3, 9}) {
        paid.clear();
        GameData::CardsCount[d] = 0;
        PackageOpening open(true, {d, full, d, full, d, full, d, full, d, full});
        for (int i = 0; i < k; ++i) {
            open.revealNext(payer());
        }
        const int coinsBefore = total(CoinType::COIN);
        const int cardsBefore = GameData::CardsCount[d];
        open.skip(payer());
        EXPECT_TRUE(open.finished());
        EXPECT_EQ(open.indexInPackage(), 10);
        // Even positions hold d and odd ones the full team. With k = 3, positions 3 to 9 leave 3 d
        // cards and 4 full ones, so the skip adds 3 cards and 4 * 80 = 320 coins.
        int restD = 0, restFull = 0;
        for (int i = k; i < 10; ++i) {
            (i % 2 == 0 ? restD : restFull) += 1;
            EXPECT_FALSE(open.card(i).revealed);
        }
        EXPECT_EQ(GameData::CardsCount[d] - cardsBefore, restD) << "after " << k << " reveals";
        EXPECT_EQ(total(CoinType::COIN) - coinsBefore, restFull * 80) << "after " << k << " reveals";
        EXPECT_EQ(GameData::CardsCount[d], 5);
        EXPECT_EQ(total(CoinType::COIN), 5 * 80) << "each card paid once in all";
        open.skip(payer());
        EXPECT_EQ(total(CoinType::COIN), 5 * 80) << "a second skip settles nothing";
    }
}

} // namespace
} // namespace fb::test
