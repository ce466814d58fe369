/*
 * Checks what a finished match leaves behind: achievement counters and level stars written into
 * GameData, and the scene to go to next. Counters add up from match to match, while stars are only
 * ever gained, and only by a win.
 */
#include "game/data/GameData.h"
#include "game/data/MatchResult.h"
#include "game/utils/Global.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>

namespace fb {
namespace {

class MatchResultTest : public ::testing::Test {
protected:
    // GameData is static and outlives each test, so it is reset on both sides to keep counters and
    // stars from leaking.
    void SetUp() override { GameData::resetToDefaults(); }
    void TearDown() override { GameData::resetToDefaults(); }
};

TEST_F(MatchResultTest, AchievementCountersGrowByTheMatch) {
    GameData::Achieve_Score = 100;
    // Points, threes, dunks, passes, steals, blocks, in that order. Added twice, 61 points take
    // 100 to 222.
    const MatchResult::Stats s{61, 4, 2, 17, 5, 3};
    MatchResult::addAchievements(s, true);
    MatchResult::addAchievements(s, false);
    EXPECT_EQ(1, GameData::Achieve_Win);
    EXPECT_EQ(222, GameData::Achieve_Score);
    EXPECT_EQ(8, GameData::Achieve_3Point);
    EXPECT_EQ(4, GameData::Achieve_Dunk);
    EXPECT_EQ(34, GameData::Achieve_Pass);
    EXPECT_EQ(10, GameData::Achieve_Steal);
    EXPECT_EQ(6, GameData::Achieve_Block);
}

TEST_F(MatchResultTest, AWonLevelSetsItsStarsAndNothingTakesThemBack) {
    MatchResult::recordLevelStars(4, false, true, true);
    EXPECT_EQ((std::array<bool, 3>{false, false, false}), GameData::LevelStars[4])
        << "a loss records nothing";
    MatchResult::recordLevelStars(4, true, false, true);
    EXPECT_EQ((std::array<bool, 3>{true, false, true}), GameData::LevelStars[4]);
    // The third star is missing from this win but stays from the one before.
    MatchResult::recordLevelStars(4, true, true, false);
    EXPECT_EQ((std::array<bool, 3>{true, true, true}), GameData::LevelStars[4]);

    test::LogCapture log;
    // Level 39 is the last, so 40 is refused with a log line; the capture must exist before the
    // call.
    MatchResult::recordLevelStars(40, true, true, true);
    EXPECT_TRUE(log.contains("no such level: 40"));
}

TEST_F(MatchResultTest, EachModeLeavesForItsOwnScene) {
    EXPECT_EQ(Global::sceneChooseTeam, MatchResult::nextScene(GameMode::QUICKPLAY, true));
    EXPECT_EQ(Global::sceneMainmenu, MatchResult::nextScene(GameMode::QUICKPLAY, false));
    EXPECT_EQ(Global::sceneChooseLevel, MatchResult::nextScene(GameMode::LEVELMODE, true));
    // The cast relies on QUICKPLAY and LEVELMODE having values outside 0 to 5.
    for (int m = 0; m <= 5; ++m) {
        EXPECT_EQ(Global::sceneChooseMode, MatchResult::nextScene(static_cast<GameMode>(m), true));
    }
}

} // namespace
} // namespace fb
