/*
 * Checks what a match is set up with before it starts: the computer's level in quick play and the
 * kit number of each side. The code under test works on static selections, so each test writes a
 * team row, kit or mode into them, calls the set-up function and reads the statics back. SetUp
 * puts the same known selections and seed in place before each test, and TearDown restores the
 * saved-data defaults.
 */
#include "engine/core/Random.h"
#include "game/court/MatchSelections.h"
#include "game/data/GameData.h"
#include "game/data/GameHelper.h"
#include "game/utils/Global.h"

#include <gtest/gtest.h>

#include <set>

namespace fb {
namespace {

class MatchSelectionsTest : public ::testing::Test {
protected:
    void SetUp() override {
        GameData::resetToDefaults();
        GameData::IsFinishTutorial = true; // the selections of a player past the tutorial
        engine::Random::seed(11);
        UIChooseMode::gameMode = GameMode::QUICKPLAY;
        UIChooseTeam::indexInTeamData_User = 7;
        UIChooseTeam::indexInTeamData_Com = 28;
        // -1 matches no user level, so the first call in a test has to draw.
        UIChooseTeam::preUserLevel = -1;
        UIChooseClothe::indexOfClothe_User = 11;
    }
    void TearDown() override { GameData::resetToDefaults(); }
};

TEST_F(MatchSelectionsTest, QuickPlayDrawsTheComputerLevelAroundTheUsersAndKeepsItWhileHisLevelStays) {
    for (int userLevel : {1, 5, 10}) {
        GameData::TeamLevel[7] = userLevel;
        UIChooseTeam::setQuickPlayComLevel();
        const int drawn = UIChooseTeam::comLevel;
        EXPECT_EQ(GameHelper::quickplay_para_level[28], drawn);
        // The draw reaches three levels either way, cut to 1 to 10: level 5 allows 2 to 8 and
        // level 10 allows 7 to 10.
        EXPECT_GE(drawn, std::max(1, userLevel - 3)) << userLevel;
        EXPECT_LE(drawn, std::min(10, userLevel + 3)) << userLevel;
        const auto levels = GameHelper::quickplay_para_level;
        UIChooseTeam::setQuickPlayComLevel();
        EXPECT_EQ(levels, GameHelper::quickplay_para_level) << "the same user level draws nothing new";
    }
    // Over many draws a level-1 user meets computers of levels 1 to 4, not a fixed one.
    GameData::TeamLevel[7] = 1;
    std::set<int> seen;
    for (int i = 0; i < 200; ++i) {
        // Forgetting the previous level forces a fresh draw; without it the later calls would keep
        // the first result and the set would hold one value.
        UIChooseTeam::preUserLevel = -1;
        UIChooseTeam::setQuickPlayComLevel();
        seen.insert(UIChooseTeam::comLevel);
    }
    EXPECT_EQ((std::set<int>{1, 2, 3, 4}), seen);
}

TEST_F(MatchSelectionsTest, KitsAreTheUsersOwnAndTheComputerTeamsOwn) {
    struct Case {
        int userKit;
        bool unlocked; // the kit's unlock flag, for kits from 5
        int comRow;
        GameMode mode;
        int userKitAfter;
        int comKitAfter;
    };
    // Kit 11 has its flag at index 11 - 5 = 6: locked, it falls back to kit 0; unlocked, it stays.
    // Kits 4 and 2 are below 5 and need no flag.
    const Case cases[] = {
        {11, false, 28, GameMode::QUICKPLAY, 0, Global::clotheIndex[28]},
        {11, true, 3, GameMode::QUICKPLAY, 11, Global::clotheIndex[3]},
        {4, false, 0, GameMode::QUICKPLAY, 4, Global::clotheIndex[0]},
        {2, false, 35, GameMode::WORLDCUP, 2, 21},
    };
    for (const Case& c : cases) {
        GameData::IsUnlockClothe.fill(false);
        if (c.userKit >= 5) {
            GameData::IsUnlockClothe[c.userKit - 5] = c.unlocked;
        }
        UIChooseClothe::indexOfClothe_User = c.userKit;
        UIChooseTeam::indexInTeamData_Com = c.comRow;
        UIChooseMode::gameMode = c.mode;
        UIChooseClothe::setUpKits();
        EXPECT_EQ(c.userKitAfter, UIChooseClothe::indexOfClothe_User) << c.userKit;
        EXPECT_EQ(c.comKitAfter, UIChooseClothe::indexOfClothe_Com) << c.comRow;
    }
    for (int i = 0; i < 20; ++i) {
        // Rows 30 and 31 take turns; their kit is checked against a range, so several passes are
        // made.
        UIChooseTeam::indexInTeamData_Com = 30 + i % 2;
        UIChooseMode::gameMode = GameMode::QUICKPLAY;
        UIChooseClothe::setUpKits();
        EXPECT_GE(UIChooseClothe::indexOfClothe_Com, 15);
        EXPECT_LE(UIChooseClothe::indexOfClothe_Com, 17);
    }
}

} // namespace
} // namespace fb
