#include "engine/core/Engine.h"
#include "engine/core/Random.h"
#include "engine/core/SceneManager.h"
#include "engine/store/Store.h"
#include "game/court/Court.h"
#include "game/data/GameData.h"
#include "game/data/LoadData.h"
#include "game/scene/GameSceneBuilder.h"
#include "game/sim/InputBot.h"
#include "game/team/TeamComputer.h"
#include "game/team/TeamUser.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>

namespace fb {
namespace {

int stat(const std::array<int, 8>& counts, PauseDataType type) {
    return counts[static_cast<int>(type)];
}

// The watched match the main menu's WATCH (or --watch) opens, with the input bot in the user's
// seat: through the first half the controls are free and the play rules are the real ones, on a
// first run still in its tutorial as after it. Only a player past the tutorial has progress kept.
// (The window end-to-end test plays the whole match.)
TEST(WindowMatch, AWatchedMatchPlaysUnderTheRealRulesAndOnlyAFinishedTutorialSavesProgress) {
    for (const bool pastTutorial : {false, true}) {
        SCOPED_TRACE(pastTutorial ? "past the tutorial" : "first run");
        test::TempDir dir;
        engine::Engine::reset();
        engine::Random::seed(25);
        ASSERT_TRUE(engine::Store::main().open(dir.file("progress.db")));
        if (pastTutorial) {
            engine::Store::main().setInt("IsFinishTutorial", 1);
        }
        GameData::resetToDefaults();
        GameData::load();
        LoadData::LoadDataInResource();
        engine::SceneManager::registerScene(4, "Game", GameSceneBuilder::build);
        GameSceneBuilder::setWatchMode(true);
        engine::SceneManager::loadScene(4);
        engine::Engine::tick(0);
        int frames = 0;
        while (frames++ < 20000 && !(Court::instance && Court::instance->quarter_num == 3)) {
            engine::Engine::tick(0.02f);
        }
        const Court* c = Court::instance;
        ASSERT_NE(nullptr, c);
        ASSERT_EQ(3, c->quarter_num) << "the game clock runs";
        const sim::InputBot* bot = engine::SceneManager::active()->findComponent<sim::InputBot>();
        ASSERT_NE(nullptr, bot);
        EXPECT_GT(bot->passesPressed, 0) << "the pass button was never free";

        const auto& u = c->count_PauseData_User;
        const auto& m = c->count_PauseData_Com;
        EXPECT_GT(stat(u, PauseDataType::STEALS) + stat(u, PauseDataType::BLOCKS) +
                      stat(m, PauseDataType::STEALS) + stat(m, PauseDataType::BLOCKS),
                  0);
        EXPECT_LT(stat(u, PauseDataType::FIELDGOALS), stat(u, PauseDataType::SHOOTATTEMPTS));
        EXPECT_LT(stat(m, PauseDataType::FIELDGOALS), stat(m, PauseDataType::SHOOTATTEMPTS));

        GameData::Achieve_Foul += 1000; // whatever the match counted, this must reach the store
        GameData::save();
        EXPECT_EQ(pastTutorial ? 1 : -1, engine::Store::main().getInt("IsFinishTutorial", -1));
        EXPECT_EQ(pastTutorial ? GameData::Achieve_Foul : -1,
                  engine::Store::main().getInt("Achieve_Foul", -1));
        engine::Engine::reset();
        engine::Store::main().close();
        GameData::resetToDefaults();
        GameSceneBuilder::setWatchMode(false);
    }
}

} // namespace
} // namespace fb
