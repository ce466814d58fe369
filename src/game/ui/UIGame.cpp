#include "game/ui/UIGame.h"

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "game/audio/AudioController.h"
#include "game/ball/Ball.h"
#include "game/court/Court.h"
#include "game/court/CourtStates.h"
#include "game/referee/Referee.h"
#include "game/team/TeamComputer.h"
#include "game/team/TeamUser.h"
#include "game/tutorial/TutorialController.h"

namespace fb {

namespace {
void play(AudioType type) {
    if (AudioController::instance) {
        AudioController::instance->play(type);
    }
}
} // namespace

void UIGame::onEnable() {
    show_playing();
    isCountingDown = false;
    countOfFullSceen = 0;
    isShowedPause = false;
}

void UIGame::show_playing() {
    if (currentWidget == Screen::PLAYING) {
        return;
    }
    currentWidget = Screen::PLAYING;
    screensShown.push_back(currentWidget);
    if (Court::instance) {
        Court::instance->labelShootPerecnt.setActive(false);
    }
    if (!isCountingDown) {
        countDownSprite.clear();
    }
    tutorialLabel.clear();
    tutorialHandShown = false;
    engine::Time::setTimeScale(1);
    play(AudioType::Sound_audience_playing);
}

void UIGame::show_pause() {
    if (currentWidget == Screen::PAUSE) {
        return;
    }
    currentWidget = Screen::PAUSE;
    screensShown.push_back(currentWidget);
    isShowedPause = true;
    engine::Time::setTimeScale(0);
}

void UIGame::show_quaterend() {
    if (currentWidget == Screen::QUARTEREND) {
        return;
    }
    currentWidget = Screen::QUARTEREND;
    screensShown.push_back(currentWidget);
}

void UIGame::show_gameover(bool /*isGameOver*/) {
    if (currentWidget == Screen::PAUSE) {
        return;
    }
    currentWidget = Screen::GAMEOVER;
    screensShown.push_back(currentWidget);
}

void UIGame::show_reward() {
    if (currentWidget == Screen::REWARD) {
        return;
    }
    currentWidget = Screen::REWARD;
    screensShown.push_back(currentWidget);
}

void UIGame::show_event(bool isUsers, int num, const std::string& strEvent) {
    if (currentWidget != Screen::PLAYING || TutorialController::isTraining()) {
        return;
    }
    events.push_back({isUsers, num, strEvent});
}

void UIGame::show_countdown() {
    if (isCountingDown) {
        return;
    }
    isCountingDown = true;
    countDownSprite = "sprite_game_count3";
    play(AudioType::Sound_countdown);
    startRoutine("countdown", countdownRoutine());
}

engine::Routine UIGame::countdownRoutine() {
    auto waitPlay = [] {
        return engine::WaitUntil{[] {
            Court* c = Court::instance;
            return !c || c->isInState(CourtStatePlaying::getInstance()) ||
                   c->isInState(CourtStateJumpBall::getInstance());
        }};
    };
    co_await engine::WaitSeconds{1};
    co_await waitPlay();
    countDownSprite = "sprite_game_count2";
    play(AudioType::Sound_countdown);
    co_await engine::WaitSeconds{1};
    co_await waitPlay();
    countDownSprite = "sprite_game_count1";
    play(AudioType::Sound_countdown);
    // The fade-in of the last picture.
    co_await engine::WaitSeconds{0.5f};
    jumpball();
}

void UIGame::stopCountdown() {
    stopRoutine("countdown");
    countDownSprite.clear();
    isCountingDown = false;
}

void UIGame::jumpball() {
    countDownSprite.clear();
    Court* court = Court::instance;
    if (!court || !court->isInState(CourtStateJumpBall::getInstance())) {
        return;
    }
    if (Referee::instance) {
        Referee::instance->do_jumpball();
    }
    if (court->teamUser) {
        court->teamUser->OnJumpBall();
    }
    if (court->teamComputer) {
        court->teamComputer->OnJumpBall();
    }
    if (Ball::instance) {
        Ball::instance->do_jumpball();
    }
    court->do_playing();
    setLocks(false, false, true, true);
    isCountingDown = false;
    if (court->tutorial) {
        court->tutorial->do_tutorial(TutorialType::Game_JumpBall);
    }
}

void UIGame::setLocks(bool pause, bool shoot, bool pass, bool joystick) {
    isLockPauseBtn = pause;
    isLockShootBtn = shoot;
    isLockPassBtn = pass;
    isLockJoystick = joystick;
}

void UIGame::showTutorialHandDragJoystick() { tutorialHandShown = true; }
void UIGame::showTutorialHandClickShoot() { tutorialHandShown = true; }
void UIGame::showTutorialHandClickPass() { tutorialHandShown = true; }
void UIGame::hideTutorialHand() { tutorialHandShown = false; }
void UIGame::showTutorialLabel(const std::string& strTutorial) { tutorialLabel = strTutorial; }
void UIGame::hideTutorialLabel() { tutorialLabel.clear(); }

} // namespace fb
