/*
 * Checks how the static GameData fields travel to and from a key-value store. Loading fills absent
 * keys with defaults, pulls values back into range, derives unlocks and converts an older senior
 * league run; saving writes the whole list of keys, but only once the tutorial is finished. The
 * fields are shared by the whole process, so the fixture resets them around each test and gives
 * each one its own store in memory.
 */
#include "game/data/DataFixtures.h"
#include "support/TestSupport.h"

#include "engine/core/Random.h"
#include "engine/store/Store.h"

#include <gtest/gtest.h>

namespace fb {
namespace {

class GameDataTest : public ::testing::Test {
protected:
    void SetUp() override {
        test::loadAuthoredTables();
        GameData::resetToDefaults();
        engine::Random::seed(7);
        // A fatal failure here makes the test framework skip the test body, so no test runs on a
        // store that did not open.
        ASSERT_TRUE(store.open(":memory:"));
    }
    void TearDown() override { GameData::resetToDefaults(); }
    engine::Store store;
};

TEST_F(GameDataTest, FreshInstallReadsTheDefaults) {
    GameData::HeartCount = 3; // whatever ran before, load from an empty store gives the defaults
    GameData::load(store);
    EXPECT_TRUE(GameData::isLoaded);
    EXPECT_EQ(GameData::HeartCount, 10);
    EXPECT_TRUE(GameData::isMusicOn);
    EXPECT_TRUE(GameData::isSoundOn);
    for (int i = 0; i < 32; ++i) {
        EXPECT_EQ(GameData::TeamLevel[i], 1);
        EXPECT_EQ(GameData::CardsCount[i], 0);
    }
    EXPECT_TRUE(GameData::IsUnLockMode[0]);
    EXPECT_FALSE(GameData::IsUnLockMode[1]);
    EXPECT_TRUE(GameData::IsUnlockBall[0]);
    // An empty coast or world cup slot reads -1, but an empty junior slot reads 0, which is also a
    // real team row. For the junior it is the user index of -1 that shows there is no run.
    for (int i = 0; i < 8; ++i) {
        EXPECT_EQ(GameData::PlayOffsTeam_East[i], -1);
        EXPECT_EQ(GameData::PlayOffsTeam_West[i], -1);
        EXPECT_EQ(GameData::WorldCupTeam[i], -1);
        EXPECT_EQ(GameData::PlayOffsTeam_KnockJ[i], 0);
    }
    EXPECT_EQ(GameData::FinalsTeam, (std::array<int, 2>{-1, -1}));
    EXPECT_EQ(GameData::UserIndexInPlayOffs_KnockJ, -1);
    EXPECT_EQ(GameData::CurrentMonth, -1);
    for (int left : GameData::TodayCardLeft) {
        EXPECT_EQ(left, 100);
    }
    EXPECT_FALSE(GameData::IsFinishTutorial) << "a first run is the tutorial";
    EXPECT_TRUE(GameData::IsFirstEnterShopCard);
    EXPECT_TRUE(store.all().empty()) << "loading writes nothing";
}

TEST_F(GameDataTest, BooleansAreTrueOnlyForOne) {
    struct Case {
        int stored;
        bool reads;
    };
    // The stored number is compared with 1, not tested for being non-zero, so 2 and -1 read as
    // false.
    for (Case c : {Case{0, false}, {1, true}, {2, false}, {-1, false}}) {
        store.setInt("isMusicOn", c.stored);
        store.setInt("IsUnlockClothe7", c.stored);
        GameData::load(store);
        EXPECT_EQ(GameData::isMusicOn, c.reads) << c.stored;
        EXPECT_EQ(GameData::IsUnlockClothe[7], c.reads) << c.stored;
    }
}

TEST_F(GameDataTest, SavingDuringTheTutorialLeavesTheStoreUntouched) {
    store.setInt("HeartCount", 4);
    store.setInt("IsFinishTutorial", 0);
    GameData::load(store);
    GameData::HeartCount = 9;
    GameData::CardsCount[5] = 3;
    GameData::save(store);
    const auto all = store.all();
    // The two keys are the ones written above: the save added nothing and left the 4 in place
    // although memory held 9.
    ASSERT_EQ(all.size(), 2u);
    EXPECT_EQ(store.getInt("HeartCount"), 4);
}

TEST_F(GameDataTest, AFreshInstallSavesNothingUntilItsTutorialEnds) {
    GameData::load(store);
    GameData::HeartCount = 9;
    GameData::save(store);
    EXPECT_TRUE(store.all().empty());
    // The gate reads the flag in memory, so setting it is enough for the next save to write
    // everything, the flag included.
    GameData::IsFinishTutorial = true;
    GameData::save(store);
    EXPECT_EQ(store.getInt("HeartCount"), 9);
    EXPECT_EQ(store.getInt("IsFinishTutorial"), 1);
}

TEST_F(GameDataTest, SaveWritesEveryKeyAndLoadReadsItBack) {
    GameData::load(store);
    GameData::IsFinishTutorial = true;
    GameData::HeartCount = 7;
    GameData::CoachAdd[2][5] = 11;
    GameData::LevelStars[39][2] = true;
    GameData::TeamLevel[31] = 6;
    GameData::isSoundOn = false;
    GameData::save(store);
    // Two-dimensional fields are stored under one running number: 2 x 8 + 5 = 21 for the coach
    // bonus and 39 x 3 + 2 = 119 for the stars. The fallback of -5 would show up if the key were
    // missing.
    EXPECT_EQ(store.getInt("CoachAdd21", -5), 11);
    EXPECT_EQ(store.getInt("LevelStars119", -5), 1);
    // Equal sizes also show that no two entries of the list share a key name, since the second
    // would overwrite the first.
    EXPECT_EQ(store.all().size(), GameData::collect().size());
    EXPECT_EQ(GameData::collect().front().first, "isMusicOn");
    EXPECT_EQ(GameData::collect().back().first, "LevelStars119");

    // Without this reset the checks below would pass on the values still in memory.
    GameData::resetToDefaults();
    GameData::load(store);
    EXPECT_EQ(GameData::HeartCount, 7);
    EXPECT_EQ(GameData::CoachAdd[2][5], 11);
    EXPECT_TRUE(GameData::LevelStars[39][2]);
    EXPECT_EQ(GameData::TeamLevel[31], 6);
    EXPECT_FALSE(GameData::isSoundOn);
    EXPECT_TRUE(GameData::IsUnlockAction[0]) << "unlocks follow the highest team level";
}

TEST_F(GameDataTest, LeagueRunFlagsOfTheKnockOutsLiveUnderSuffixesSixAndSeven) {
    GameData::load(store);
    GameData::IsFinishTutorial = true;
    GameData::IsModeChooseTeam[0] = true;
    GameData::IsModeChooseTeam[3] = true;
    GameData::save(store);
    // Array entries 0 and 1 are stored under 6 and 7, while entry 3 keeps its own number. The
    // plain suffix 1 belongs to the older senior run that load converts, so reusing it would mix
    // the two up.
    EXPECT_EQ(store.getInt("IsModeChooseTeam6", -1), 1);
    EXPECT_EQ(store.getInt("IsModeChooseTeam7", -1), 0);
    EXPECT_FALSE(store.has("IsModeChooseTeam0"));
    EXPECT_FALSE(store.has("IsModeChooseTeam1"));
    EXPECT_EQ(store.getInt("IsModeChooseTeam3", -1), 1);

    engine::Store other;
    ASSERT_TRUE(other.open(":memory:"));
    other.setInt("IsModeChooseTeam7", 1);
    GameData::load(other);
    // This entry was true in memory. The second store has no key 6, so load must put the default
    // back instead of keeping the old value.
    EXPECT_FALSE(GameData::IsModeChooseTeam[0]);
    EXPECT_TRUE(GameData::IsModeChooseTeam[1]);
}

TEST_F(GameDataTest, OldSeniorSaveWithEightWinsStartsInTheFinal) {
    // These four keys describe an older run: under way, user in slot 5, eight wins, team row 12.
    store.setInt("IsModeChooseTeam1", 1);
    store.setInt("UserIndexInSeason_Long", 5);
    store.setInt("SeasonTeam_Long_Win5", 8);
    store.setInt("SeasonTeam_Long5", 12);
    GameData::load(store);
    EXPECT_TRUE(GameData::IsModeChooseTeam[1]);
    EXPECT_EQ(GameData::UserIndexInPlayOffs_KnockS, 0);
    // The user is moved to slot 0 with 2 wins. Slot 4 is the other one with 2, so both semi-finals
    // are over and these two meet in the final.
    EXPECT_EQ(GameData::PlayOffsResult_KnockS, (std::array<int, 8>{2, 0, 0, 1, 2, 0, 0, 1}));
    EXPECT_EQ(GameData::PlayOffsTeam_KnockS, (std::array<int, 8>{12, 3, 6, 9, 12, 15, 18, 21}));
    for (int level : GameData::PlayOffsLevel_KnockS) {
        EXPECT_GE(level, 3);
        EXPECT_LE(level, 6);
    }
    // The conversion writes to the store during load. The old flag goes to 0, so a later load
    // finds no old run to convert.
    EXPECT_EQ(store.getInt("IsModeChooseTeam1", -1), 0);
    EXPECT_EQ(store.getInt("IsModeChooseTeam7", -1), 1);
    EXPECT_EQ(store.getInt("PlayOffsTeam_KnockS0", -1), 12);
    // The junior was not under way and stays untouched.
    EXPECT_FALSE(GameData::IsModeChooseTeam[0]);
    EXPECT_EQ(GameData::UserIndexInPlayOffs_KnockJ, -1);
}

TEST_F(GameDataTest, DamagedValuesAreBroughtBackIntoRange) {
    test::LogCapture log;
    store.setInt("TeamLevel4", 99);
    store.setInt("WorldCupTeam2", 500);
    store.setInt("indexOfUseingBall", -3);
    GameData::load(store);
    // Values are clamped to the nearest end of their range: 99 becomes level 10, 500 becomes the
    // last team row, 38, and -3 becomes 0. Each is expected to leave a warning.
    EXPECT_EQ(GameData::TeamLevel[4], 10);
    EXPECT_EQ(GameData::WorldCupTeam[2], 38);
    EXPECT_EQ(GameData::indexOfUseingBall, 0);
    EXPECT_GE(log.countAt(engine::LogLevel::Warning), 3);
}

} // namespace
} // namespace fb
