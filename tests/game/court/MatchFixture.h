#pragma once
#include "engine/core/Engine.h"
#include "engine/core/Random.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "game/ball/Ball.h"
#include "game/ball/BallStates.h"
#include "game/court/Court.h"
#include "game/court/CourtStates.h"
#include "game/court/MatchSelections.h"
#include "game/data/GameData.h"
#include "game/data/LoadData.h"
#include "game/player/Match.h"
#include "game/player/Player.h"
#include "game/player/PlayerAIStates.h"
#include "game/scene/MatchSceneBuilder.h"
#include "game/utils/Global.h"
#include "game/utils/MathHelper.h"

#include "game/data/DataFixtures.h"
#include "game/team/TeamComputer.h"
#include "game/team/TeamUser.h"
#include "game/tutorial/TutorialController.h"
#include "game/ui/UIGame.h"
#include "game/utils/MyScreen.h"
#include "support/TestSupport.h"
#include <set>

#include <gtest/gtest.h>

namespace fb::test {

// A whole match scene, built headless with a fixed seed; the first frame has run (set-up and
// the opening walk-out).
class MatchFixture : public ::testing::Test {
protected:
    LogCapture logs;
    bool withPhysics = false;

    void SetUp() override {
        engine::Engine::reset();
        engine::Random::seed(1234);
        loadAuthoredTables();
        LoadData::isLoaded = true;
        GameData::IsFinishTutorial = true;
        GameData::Achieve_Foul = 0;
        TutorialController::preTutorialType = TutorialType::NULL_;
        UIChooseMode::gameMode = GameMode::QUICKPLAY;
        UIChooseTeam::indexInTeamData_User = 3;
        UIChooseTeam::indexInTeamData_Com = 7;
        UIChooseClothe::quarter_time = 120;
        Court::isUserWin = false;
        engine::SceneManager::registerScene(
            4, "match", [this](engine::Scene& s) { m = MatchSceneBuilder::build(s, withPhysics); });
        engine::SceneManager::loadScene(4);
        engine::Engine::tick(0);
        engine::Engine::tick(0.02f);
        ASSERT_NE(nullptr, m.court);
    }
    void TearDown() override { engine::Engine::reset(); }

    // Frames as the window runs them: this frame's key edges are forgotten first.
    void frames(int n) {
        for (int i = 0; i < n; ++i) {
            engine::Input::main().beginFrame();
            engine::Engine::tick(0.02f);
        }
    }
    // A finger tap in the middle of the screen, through the program's input.
    void touch() {
        engine::Input::main().injectTouch(77, {0, 0}, engine::PointerPhase::Down);
        engine::Input::main().injectTouch(77, {0, 0}, engine::PointerPhase::Up);
        engine::Engine::tick(0.02f);
        engine::Input::main().beginFrame();
    }
    // Straight into live play, skipping the walk-out and the countdown.
    void toPlaying() {
        m.court->changeState(CourtStateJumpBall::getInstance());
        m.court->changeState(CourtStatePlaying::getInstance());
        m.ball->isJumpBalled = true;
    }
    // Runs the quarter out and waits on the quarter-end screen.
    void endPeriod() {
        m.court->quarter_timeRemaining = 0.01f;
        frames(2);
        ASSERT_TRUE(m.court->isInState(CourtStateQuarterEnd::getInstance()));
        m.ball->gameObject().setPosition({0, 0.1f, 0});
        frames(90);
    }

    Player* user(int i) { return m.court->liveMatch.teamPlayer(m.teamUser, i); }
    Player* com(int i) { return m.court->liveMatch.teamPlayer(m.teamComputer, i); }
    static void place(Player& p, const glm::vec3& pos) { p.setPositon(pos); }

    MatchScene m;
};

// The same scene already in live play, for tests that drive the players by hand.
class LiveMatchFixture : public MatchFixture {
protected:
    void SetUp() override {
        MatchFixture::SetUp();
        if (HasFatalFailure()) {
            return;
        }
        toPlaying();
    }
};

} // namespace fb::test
