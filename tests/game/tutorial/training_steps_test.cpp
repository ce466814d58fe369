#include "engine/core/Scene.h"
#include "engine/render/Camera.h"
#include "game/camera/CameraController.h"
#include "game/court/MatchFixture.h"
#include "game/data/DSS.h"
#include "game/host/Platform.h"
#include "game/host/RecordingHost.h"
#include "game/input/ClickListener.h"
#include "game/player/AbstractPlayerStateBehavior.h"
#include "game/player/PlayerAI.h"

#include <string>
#include <vector>

namespace fb::test {
namespace {

// The training match's steps on a live match scene with its HUD, the host recording what the
// tutorial tells it.
class TrainingSteps : public LiveMatchFixture {
protected:
    std::vector<RecordingHost::Call> calls;

    void SetUp() override {
        LiveMatchFixture::SetUp();
        if (HasFatalFailure()) {
            return;
        }
        Platform::setHost(std::make_unique<RecordingHost>(calls, noHostValue));
        GameData::IsFinishTutorial = false;
        TutorialController::preTutorialType = TutorialType::Main_Welcome; // came in from the menu
        engine::Time::setTimeScale(1);
        m.teamUser->setPlayer_ControlBall(user(0)); // as the jump ball leaves it
    }
    void TearDown() override {
        engine::Time::setTimeScale(1);
        Platform::setHost(nullptr);
        MyScreen::phoneType = PhoneType::MIDDLE;
        GameData::IsFinishTutorial = true;
        TutorialController::preTutorialType = TutorialType::NULL_;
        LiveMatchFixture::TearDown();
    }

    // A key pressed and let go between frames, as SDL delivers it.
    void key(SDL_Keycode k) {
        for (bool down : {true, false}) {
            engine::Input::main().beginFrame();
            engine::Input::main().injectKey(k, down);
            engine::Engine::tick(0.02f);
        }
    }
    int events(int value) const {
        int n = 0;
        for (const RecordingHost::Call& c : calls) {
            n += c.method == "flurryTutorial" && c.args.size() == 1 && c.args[0].asInt() == value ? 1 : 0;
        }
        return n;
    }
    TutorialController& tutorial() { return *m.court->tutorial; }
    UIGame& hud() { return *m.ui; }
    static bool frozen() { return engine::Time::timeScale() == 0; }
    // The four locks as the design writes them: pause, shoot, pass, joystick; L locked, F free.
    std::string locks() {
        auto l = [](bool locked) { return locked ? 'L' : 'F'; };
        return {l(hud().isLockPauseBtn), l(hud().isLockShootBtn), l(hud().isLockPassBtn),
                l(hud().isLockJoystick)};
    }
    glm::vec3 screen(const Player& p) const {
        return m.camera->cameraMain->worldToScreen(
            p.getPosition(),
            {static_cast<float>(MyScreen::screenWidth()), static_cast<float>(MyScreen::screenHeight())});
    }
    float screenX(const Player& p) const { return screen(p).x; }
    // The controlled player and his match-up; the match-up put where the camera sees him.
    Player* defenderInSight() {
        Player* pc = m.teamUser->player_control;
        if (!pc || !pc->paraPlayer) {
            return nullptr;
        }
        pc->paraPlayer->setPositon(pc->getPosition() + glm::vec3(0, 0, 0.5f));
        return pc->paraPlayer;
    }
    // A computer player with the ball, as after his catch.
    Player* computerHolder() {
        Player* holder = com(0);
        holder->isControlBall = true;
        return holder;
    }
};

// Each step's four locks, hand, caption and whether play stops, once its wait (if any) is over.
TEST_F(TrainingSteps, EachStepSetsItsLocksHandAndCaption) {
    struct Case {
        TutorialType step;
        const char* locks;
        bool frozen;
        const char* caption;
        int event;
    };
    const Case cases[] = {
        {TutorialType::Game_JumpBall, "LFLL", true, "Tap offence button to get the ball", 2},
        {TutorialType::Game_Move, "LLLF", false, "Drag the button to move your players", 3},
        {TutorialType::Game_Pass, "LLFL", true, "Tap control button to pass the ball", 4},
        {TutorialType::Game_Shoot, "LFLL", true, "Hold and release offence button to jump-shot", 5},
        {TutorialType::Game_Steal, "LLLF", false, "Move your player in front of that guy", 6},
        {TutorialType::Game_LayUp, "LFLL", true, "Move forward and tap offence button to layup or dunk", 7},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.caption);
        engine::Time::setTimeScale(1);
        hud().hideTutorialHand();
        hud().hideTutorialLabel();
        TutorialController::preTutorialType = static_cast<TutorialType>(static_cast<int>(c.step) - 1);
        if (c.step == TutorialType::Game_Pass) {
            ASSERT_TRUE(defenderInSight());
        }
        if (c.step == TutorialType::Game_Steal) {
            computerHolder();
        }
        tutorial().do_tutorial(c.step);
        EXPECT_EQ(TutorialController::preTutorialType, c.step);
        frames(30); // the jump ball's half second, the pass step's look for the defender
        EXPECT_EQ(locks(), c.locks);
        EXPECT_EQ(frozen(), c.frozen);
        EXPECT_EQ(hud().tutorialLabel, c.caption);
        EXPECT_TRUE(hud().tutorialHandShown);
        EXPECT_EQ(events(c.event), 1);
    }
}

// The frozen steps go on at the tap of the button the hand points at, on screen or by the desktop
// key, and only that one: hand and caption go with the tap.
TEST_F(TrainingSteps, AFrozenStepGoesOnOnlyAtTheButtonItPointsAt) {
    struct Case {
        TutorialType step;
        ButtonID wrong;
        ButtonID right;
    };
    const Case cases[] = {
        {TutorialType::Game_JumpBall, ButtonID::BTN_UIGAME_PASS, ButtonID::BTN_UIGAME_SHOOT},
        {TutorialType::Game_Pass, ButtonID::BTN_UIGAME_SHOOT, ButtonID::BTN_UIGAME_PASS},
        {TutorialType::Game_Shoot, ButtonID::BTN_UIGAME_PAUSE, ButtonID::BTN_UIGAME_SHOOT},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.step));
        engine::Time::setTimeScale(1);
        TutorialController::preTutorialType = static_cast<TutorialType>(static_cast<int>(c.step) - 1);
        if (c.step == TutorialType::Game_Pass) {
            ASSERT_TRUE(defenderInSight());
        }
        tutorial().do_tutorial(c.step);
        frames(30);
        ASSERT_TRUE(frozen());
        hud().handleClick(c.wrong);
        frames(2);
        EXPECT_TRUE(frozen());
        EXPECT_EQ(hud().currentWidget, UIGame::Screen::PLAYING);
        // The keys go the way a person's do: S shoots, Space passes.
        key(c.right == ButtonID::BTN_UIGAME_PASS ? SDLK_SPACE : SDLK_s);
        EXPECT_FALSE(frozen());
        EXPECT_FALSE(hud().tutorialHandShown);
        EXPECT_EQ(hud().tutorialLabel, "");
    }
}

// A step's trigger that comes again (a second jump ball, another drag, another catch) neither
// enters it again nor sends its event again; nor does a step asked out of turn.
TEST_F(TrainingSteps, ARepeatedTriggerDoesNotEnterItsStepAgain) {
    // The jump ball, through the HUD's own tip-off, twice.
    m.court->changeState(CourtStateJumpBall::getInstance());
    hud().jumpball();
    frames(30);
    ASSERT_TRUE(frozen());
    hud().handleClick(ButtonID::BTN_UIGAME_SHOOT);
    ASSERT_FALSE(frozen());
    m.court->changeState(CourtStateJumpBall::getInstance());
    hud().jumpball();
    frames(30);
    EXPECT_FALSE(frozen()) << "the second jump ball stopped play again";
    EXPECT_EQ(events(2), 1);

    // The drag that enters the pass step, and the drags after it.
    tutorial().do_tutorial(TutorialType::Game_Move);
    Player* defender = defenderInSight();
    ASSERT_TRUE(defender);
    for (int i = 0; i < 3; ++i) {
        m.teamUser->onDragging(1, {1, 0, 0});
        frames(1);
        defender->AI->time_Stop = 7; // what the step set is not set again
    }
    EXPECT_EQ(TutorialController::preTutorialType, TutorialType::Game_Pass);
    EXPECT_EQ(defender->AI->time_Stop, 7);
    EXPECT_EQ(events(4), 1);

    // The catch that enters the shot step, and one more.
    hud().handleClick(ButtonID::BTN_UIGAME_PASS);
    ASSERT_FALSE(frozen());
    for (int i = 0; i < 2; ++i) {
        m.court->liveMatch.doTutorial(TutorialType::Game_Shoot);
        if (i == 0) {
            ASSERT_TRUE(frozen());
            hud().handleClick(ButtonID::BTN_UIGAME_SHOOT);
        }
    }
    EXPECT_FALSE(frozen()) << "the second catch stopped play again";
    EXPECT_EQ(events(5), 1);

    // Out of turn: the lay-up before the steal, the jump ball again.
    m.court->liveMatch.doTutorial(TutorialType::Game_LayUp);
    m.court->liveMatch.doTutorial(TutorialType::Game_JumpBall);
    EXPECT_EQ(TutorialController::preTutorialType, TutorialType::Game_Shoot);
    EXPECT_EQ(events(7), 0);
    EXPECT_EQ(events(2), 1);
}

// The pass step lets play run, with no pass hint, while the defender it sends out is still beyond
// 0.8 of the screen's width from the left (or behind the camera); the frame he is within it, play
// stops for the pass.
TEST_F(TrainingSteps, ThePassStepWaitsForTheDefenderToComeIntoSight) {
    TutorialController::preTutorialType = TutorialType::Game_JumpBall;
    tutorial().do_tutorial(TutorialType::Game_Move);
    Player* pc = m.teamUser->player_control;
    ASSERT_TRUE(pc && pc->paraPlayer);
    Player* defender = pc->paraPlayer;
    const float edge = 0.8f * static_cast<float>(MyScreen::screenWidth());
    // Spots on the court where the camera sees him beyond the line, and behind the camera.
    auto find = [&](auto wanted) {
        for (float x = -40; x <= 40; x += 0.5f) {
            for (float z = -60; z <= 60; z += 0.5f) {
                defender->setPositon({x, 0, z});
                if (wanted(screen(*defender))) {
                    return glm::vec3(x, 0, z);
                }
            }
        }
        ADD_FAILURE() << "no such spot";
        return glm::vec3(0);
    };
    const glm::vec3 beyond = find([&](glm::vec3 s) { return s.z > 0 && s.x > edge + 40 && s.x < 2 * edge; });
    const glm::vec3 behind = find([&](glm::vec3 s) { return s.z < 0; });
    const glm::vec3 inside = find([&](glm::vec3 s) { return s.z > 0 && s.x > edge - 80 && s.x < edge - 20; });

    defender->setPositon(beyond);
    tutorial().do_tutorial(TutorialType::Game_Pass);
    EXPECT_EQ(defender->AI->time_Stop, 0);
    EXPECT_EQ(defender->AI->defense_defense_time_chase, m.teamComputer->time_out_three_to_steal + 1);
    for (const glm::vec3& spot : {beyond, behind}) {
        for (int i = 0; i < 20; ++i) {
            defender->setPositon(spot); // held there, whatever his AI would do
            frames(1);
            ASSERT_FALSE(frozen()) << "frame " << i;
            EXPECT_TRUE(hud().isLockPassBtn);
            EXPECT_EQ(hud().tutorialLabel, "Drag the button to move your players");
        }
    }
    EXPECT_EQ(events(4), 1) << "the step is entered at once; only its hint waits";
    defender->setPositon(inside);
    frames(1);
    EXPECT_TRUE(frozen());
    EXPECT_EQ(locks(), "LLFL");
    EXPECT_EQ(hud().tutorialLabel, "Tap control button to pass the ball");
}

// The steal step's ring on the floor before the ball holder, left out on the lowest phones.
TEST_F(TrainingSteps, TheStealRingIsLeftOutOnLowPhones) {
    struct Case {
        PhoneType phone;
        bool ring;
    };
    for (const Case c :
         {Case{PhoneType::LOW, false}, Case{PhoneType::MIDDLE, true}, Case{PhoneType::HIGH, true}}) {
        SCOPED_TRACE(static_cast<int>(c.phone));
        MyScreen::phoneType = c.phone;
        m.court->ojTutorialCircleTip = nullptr;
        TutorialController::preTutorialType = TutorialType::Game_Shoot;
        Player* holder = computerHolder();
        tutorial().do_tutorial(TutorialType::Game_Steal);
        // Everything else the same on every phone.
        EXPECT_EQ(locks(), "LLLF");
        EXPECT_EQ(hud().tutorialLabel, "Move your player in front of that guy");
        EXPECT_EQ(tutorial().stealCount, 0);
        ASSERT_EQ(m.court->ojTutorialCircleTip != nullptr, c.ring);
        if (c.ring) {
            const glm::vec3 at = m.court->ojTutorialCircleTip->position();
            EXPECT_NEAR(at.x, holder->getPosition().x, 1e-4);
            EXPECT_NEAR(at.z, holder->getPosition().z + 1, 1e-4);
            EXPECT_EQ(m.court->ojTutorialCircleTip->name(), "PlaneTutorialCircle");
        }
    }
}

// Reaching the holder in the steal step: the runner stops, only the steal button is live with
// the hand on it, and the ring goes.
TEST_F(TrainingSteps, ReachingTheHolderInTheStealStepShowsTheStealHint) {
    TutorialController::preTutorialType = TutorialType::Game_Shoot;
    Player* holder = computerHolder();
    holder->getBallInHand();
    holder->do_dribble_stay();
    tutorial().do_tutorial(TutorialType::Game_Steal);
    ASSERT_TRUE(m.court->ojTutorialCircleTip);
    Player* pc = m.teamUser->player_control;
    ASSERT_TRUE(pc);
    pc->setPositon(holder->getPosition() + glm::vec3(0, 0, 1));
    pc->do_run();
    frames(2);
    EXPECT_EQ(locks(), "LFLL");
    EXPECT_EQ(hud().tutorialLabel, "Tap steal button to steal the ball");
    EXPECT_TRUE(hud().tutorialHandShown);
    EXPECT_FALSE(pc->isInState(PlayerStateBehavior_Run::getInstance()));
    EXPECT_EQ(m.court->ojTutorialCircleTip, nullptr);
}

// The rules the training match bends, against the same match once the tutorial is over: no
// fouls, a clock that stands, blocks that fail.
TEST_F(TrainingSteps, TheTrainingMatchHasNoFoulsNoClockAndNoBlocks) {
    for (const bool training : {true, false}) {
        SCOPED_TRACE(training ? "training" : "tutorial finished");
        GameData::IsFinishTutorial = !training;
        TutorialController::preTutorialType = TutorialType::Game_Move;
        toPlaying();
        const float clock = m.court->quarter_timeRemaining;
        frames(50);
        EXPECT_EQ(m.court->quarter_timeRemaining == clock, training);
        EXPECT_EQ(DSS::IsBlockSuccess(m.teamUser->player_control), !training);
        const int fouls = GameData::Achieve_Foul;
        m.court->do_foul(FoulType::BLOCK, TeamType::USER);
        EXPECT_EQ(m.court->isInState(CourtStatePlaying::getInstance()), training);
        EXPECT_EQ(GameData::Achieve_Foul == fouls, training);
    }
}

} // namespace
} // namespace fb::test
