#include "MetaFixture.h"
#include "game/data/GameData.h"
#include "game/data/LevelMode.h"
#include "game/data/LoadData.h"
#include "game/data/MatchResult.h"

namespace fb::test {
namespace {

using Look = LevelMode::Look;
using Next = LevelMode::QuestNext;

class LevelModeTest : public MetaFixture {
protected:
    // Levels from..to won, with the second and third missions as given.
    static void win(int from, int to, bool second = false, bool third = false) {
        for (int l = from; l <= to; ++l) {
            MatchResult::recordLevelStars(l, true, second, third);
        }
    }
};

TEST_F(LevelModeTest, AFreshGameOpensLevelZeroAloneBehindThreeGates) {
    EXPECT_EQ(LevelMode::getTotalStarCount(), 0);
    EXPECT_EQ(LevelMode::look(0), Look::AVAILABLE);
    for (int l = 1; l < LevelMode::LevelCount; ++l) {
        EXPECT_EQ(LevelMode::look(l), Look::LOCKED) << "level " << l;
    }
    EXPECT_EQ(LevelMode::getMaxLevelCanPlay_NotThreeStar(), 0);
    const LevelMode::Layout map = LevelMode::layout(0);
    EXPECT_EQ(map.gateX, (std::vector<float>{1520, 3500, 5480}));
    EXPECT_EQ(map.gateChapter, (std::vector<int>{1, 2, 3}));
}

TEST_F(LevelModeTest, LevelTenWaitsForTwentyOneStarsThoughLevelNineIsWon) {
    win(0, 9);
    ASSERT_EQ(LevelMode::getTotalStarCount(), 10);
    EXPECT_EQ(LevelMode::look(9), Look::AVAILABLE);
    EXPECT_EQ(LevelMode::look(10), Look::LOCKED);
    // The map opens on the last level it can play, not on the locked one after it.
    EXPECT_EQ(LevelMode::getMaxLevelCanPlay_NotThreeStar(), 9);
    // Twenty stars are still one short.
    win(0, 9, true);
    ASSERT_EQ(LevelMode::getTotalStarCount(), 20);
    EXPECT_EQ(LevelMode::look(10), Look::LOCKED);
    EXPECT_EQ(LevelMode::layout(20).gateX.size(), 3u);
    MatchResult::recordLevelStars(3, true, false, true);
    ASSERT_EQ(LevelMode::getTotalStarCount(), 21);
    EXPECT_EQ(LevelMode::look(3), Look::COMPLETE);
    EXPECT_EQ(LevelMode::look(10), Look::AVAILABLE);
    EXPECT_EQ(LevelMode::look(11), Look::LOCKED);
    EXPECT_EQ(LevelMode::getMaxLevelCanPlay_NotThreeStar(), 10);
}

TEST_F(LevelModeTest, EachChapterOpensAtItsOwnTotal) {
    struct Case {
        int level, stars;
        bool open;
    };
    // Every level before the opener is won; the stars are made up elsewhere with missions.
    const Case cases[] = {{20, 44, false}, {20, 45, true}, {30, 71, false}, {30, 72, true}, {19, 21, true}};
    for (const Case& c : cases) {
        GameData::resetToDefaults();
        win(0, c.level - 1);
        for (int l = 0, extra = c.stars - c.level; extra > 0; ++l) {
            const bool both = extra >= 2;
            MatchResult::recordLevelStars(l, true, true, both);
            extra -= both ? 2 : 1;
        }
        ASSERT_EQ(LevelMode::getTotalStarCount(), c.stars);
        EXPECT_EQ(LevelMode::isAvailable(c.level), c.open) << "level " << c.level << " at " << c.stars;
    }
}

TEST_F(LevelModeTest, TheMapClosesUpAsTheGatesOpen) {
    struct Case {
        int stars;
        std::vector<float> gates;
        float level9, level10, level20, level30, level39;
    };
    const Case cases[] = {
        {20, {1520, 3500, 5480}, 1340, 1700, 3680, 5660, 7280},
        {21, {3320, 5300}, 1340, 1520, 3500, 5480, 7100},
        {44, {3320, 5300}, 1340, 1520, 3500, 5480, 7100},
        {45, {5120}, 1340, 1520, 3320, 5300, 6920},
        {72, {}, 1340, 1520, 3320, 5120, 6740},
    };
    for (const Case& c : cases) {
        const LevelMode::Layout m = LevelMode::layout(c.stars);
        EXPECT_EQ(m.gateX, c.gates) << c.stars << " stars";
        EXPECT_EQ(m.itemX[0], -280) << c.stars << " stars";
        EXPECT_EQ(m.itemX[9], c.level9);
        EXPECT_EQ(m.itemX[10], c.level10) << c.stars << " stars";
        EXPECT_EQ(m.itemX[20], c.level20) << c.stars << " stars";
        EXPECT_EQ(m.itemX[30], c.level30) << c.stars << " stars";
        EXPECT_EQ(m.itemX[39], c.level39) << c.stars << " stars";
    }
}

TEST_F(LevelModeTest, FirstAndThirdMissionsCountTwoStarsAndLightTheirOwn) {
    win(0, 0);
    MatchResult::recordLevelStars(1, true, false, true);
    EXPECT_EQ(LevelMode::getStarCount(1), 2);
    EXPECT_EQ(LevelMode::look(1), Look::AVAILABLE);
    const LevelMode::Quest q = LevelMode::quest(1, false, false);
    EXPECT_EQ(q.stars, (std::array<bool, 3>{true, false, true}));
    // Missions finished in a lost match light nothing.
    MatchResult::recordLevelStars(2, false, true, true);
    EXPECT_EQ(LevelMode::getStarCount(2), 0);
    EXPECT_EQ(LevelMode::quest(2, false, false).stars, (std::array<bool, 3>{false, false, false}));
    // A later, poorer win keeps the stars already earned.
    MatchResult::recordLevelStars(1, true, true, false);
    EXPECT_EQ(LevelMode::getStarCount(1), 3);
    EXPECT_EQ(LevelMode::look(1), Look::COMPLETE);
}

TEST_F(LevelModeTest, TheQuestViewAfterAMatch) {
    win(0, 5);
    struct Case {
        int level;
        bool isEndGame, isUserWin;
        bool showWin, showLose, rightPart;
        const char* label;
        Next next;
    };
    const Case cases[] = {
        // Before a match: no result picture, "Next" to the team choice.
        {5, false, true, false, false, true, "Next", Next::CHOOSE_TEAM},
        {6, false, false, false, false, true, "Next", Next::CHOOSE_TEAM},
        // After a win: on to the next level's quest.
        {5, true, true, true, false, true, "Next", Next::NEXT_LEVEL},
        // After a loss: "Retry" goes to the team choice for the same level.
        {6, true, false, false, true, true, "Retry", Next::CHOOSE_TEAM},
    };
    for (const Case& c : cases) {
        const LevelMode::Quest q = LevelMode::quest(c.level, c.isEndGame, c.isUserWin);
        EXPECT_EQ(q.showWin, c.showWin) << c.level << c.isEndGame << c.isUserWin;
        EXPECT_EQ(q.showLose, c.showLose) << c.level << c.isEndGame << c.isUserWin;
        EXPECT_EQ(q.showRightPart, c.rightPart) << c.level << c.isEndGame << c.isUserWin;
        EXPECT_EQ(q.labelNext, c.label) << c.level << c.isEndGame << c.isUserWin;
        EXPECT_EQ(LevelMode::questNext(c.level, c.isEndGame, c.isUserWin), c.next)
            << c.level << c.isEndGame << c.isUserWin;
    }
}

TEST_F(LevelModeTest, WinningTheLastLevelLeavesNothingToGoOnTo) {
    win(0, 39);
    const LevelMode::Quest won = LevelMode::quest(39, true, true);
    EXPECT_FALSE(won.showRightPart);
    EXPECT_TRUE(won.showWin);
    EXPECT_EQ(LevelMode::questNext(39, true, true), Next::NOTHING);
    // Level 38 won goes on to 39; before a match the last level still shows its button.
    EXPECT_EQ(LevelMode::questNext(38, true, true), Next::NEXT_LEVEL);
    EXPECT_TRUE(LevelMode::quest(39, false, false).showRightPart);
    // Lost, the last level can be tried again.
    EXPECT_TRUE(LevelMode::quest(39, true, false).showRightPart);
    EXPECT_EQ(LevelMode::questNext(39, true, false), Next::CHOOSE_TEAM);
}

TEST_F(LevelModeTest, AWinBeforeAShutGateShowsTheMapInstead) {
    win(0, 9);
    EXPECT_EQ(LevelMode::questNext(9, true, true), Next::MAP);
    // Nor does a locked level's own quest start a match.
    EXPECT_EQ(LevelMode::questNext(10, false, true), Next::MAP);
}

TEST_F(LevelModeTest, LevelPicturesFollowTheOpponentsRate) {
    for (int l = 0; l < LevelMode::LevelCount; ++l) {
        const std::string& rate =
            LoadData::teamDatas[static_cast<std::size_t>(LoadData::levelTeams[static_cast<std::size_t>(l)])]
                .data_rate;
        const int want = rate == "B" ? 1 : rate == "C" ? 2 : rate == "D" ? 3 : 0;
        EXPECT_EQ(LevelMode::pictureIndex(l), want) << "level " << l << " rate " << rate;
    }
}

TEST_F(LevelModeTest, TheCarouselWithOneTeamShowsItFrontAndLeft) {
    LevelMode::Carousel c;
    c.init({7});
    EXPECT_EQ(c.teamAt(0), 7);
    EXPECT_EQ(c.teamAt(1), 7);
    EXPECT_EQ(c.teamAt(3), 7);
    c.towardRight();
    EXPECT_EQ(c.teamAt(0), 7);
    c.towardLeft();
    c.towardLeft();
    EXPECT_EQ(c.teamAt(0), 7);
}

TEST_F(LevelModeTest, TheCarouselTurnsThroughTheListBothWays) {
    LevelMode::Carousel c;
    c.init({3, 5, 8, 11});
    EXPECT_EQ(c.teamAt(0), 3);
    EXPECT_EQ(c.teamAt(1), 5);
    EXPECT_EQ(c.teamAt(3), 11);
    // Right: the left card comes to the front and the card from the back, now the team after it,
    // to the left.
    const int wasLeft = c.cardAt(1), wasFront = c.cardAt(0), wasRight = c.cardAt(3), wasBack = c.cardAt(2);
    c.towardRight();
    EXPECT_EQ(c.cardAt(0), wasLeft);
    EXPECT_EQ(c.cardAt(3), wasFront);
    EXPECT_EQ(c.cardAt(2), wasRight);
    EXPECT_EQ(c.cardAt(1), wasBack);
    const int rightward[] = {8, 11, 3, 5, 8};
    EXPECT_EQ(c.teamAt(0), 5);
    for (int want : rightward) {
        EXPECT_EQ(c.teamAt(1), want);
        c.towardRight();
    }
    // Left undoes right, team by team.
    c.init({3, 5, 8});
    c.towardLeft();
    EXPECT_EQ(c.teamAt(0), 8);
    EXPECT_EQ(c.teamAt(3), 5);
    c.towardLeft();
    EXPECT_EQ(c.teamAt(0), 5);
    c.towardRight();
    c.towardRight();
    EXPECT_EQ(c.teamAt(0), 3);
    // An empty conference turns nothing.
    c.init({});
    c.towardRight();
    EXPECT_EQ(c.teamAt(0), -1);
}

} // namespace
} // namespace fb::test
