#pragma once
#include "engine/core/Routine.h"
#include "game/utils/Instance.h"

#include <string>
#include <vector>

namespace fb {

// The match HUD: five screens, the countdown, event banners, tutorial hints and the four locks.
// The match drives it; the widgets read the values kept here.
class UIGame : public Instance<UIGame> {
public:
    enum class Screen { NONE, PLAYING, PAUSE, QUARTEREND, GAMEOVER, REWARD };

    void onEnable() override;

    Screen currentWidget = Screen::NONE;
    bool isCountingDown = false;
    bool isShowedPause = false;
    int countOfFullSceen = 0;
    bool isPressingShoot = false;
    bool isLockPauseBtn = false;
    bool isLockShootBtn = false;
    bool isLockPassBtn = false;
    bool isLockJoystick = false;

    // What the match asked for, in order (banners and screens), for the widgets and for tests.
    struct EventShown {
        bool isUsers;
        int num;
        std::string text;
    };
    std::vector<EventShown> events;
    std::vector<Screen> screensShown;
    // The countdown picture now ("sprite_game_count3" ... "", hidden).
    std::string countDownSprite;
    std::string tutorialLabel;
    bool tutorialHandShown = false;

    void show_playing();
    void show_pause();
    void show_quaterend();
    void show_gameover(bool isGameOver);
    void show_reward();
    void show_event(bool isUsers, int num, const std::string& strEvent);
    void show_countdown();
    void stopCountdown();
    void jumpball();
    void setLocks(bool pause, bool shoot, bool pass, bool joystick);

    void showTutorialHandDragJoystick();
    void showTutorialHandClickShoot();
    void showTutorialHandClickPass();
    void hideTutorialHand();
    void showTutorialLabel(const std::string& strTutorial);
    void hideTutorialLabel();

private:
    engine::Routine countdownRoutine();
};

} // namespace fb
