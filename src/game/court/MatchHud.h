#pragma once
#include <string>

namespace fb {

// What the match's rules tell the match HUD and read back from it: banners, screens, the
// countdown, the four locks and what the player is pressing. The HUD (UIGame) is it; the rules
// never draw, they say what happened here. Null when the match runs without a HUD.
class MatchHud {
public:
    enum class Screen { NONE, PLAYING, PAUSE, QUARTEREND, GAMEOVER, REWARD };

    static inline MatchHud* current = nullptr;

    virtual void show_playing() = 0;
    virtual void show_quaterend() = 0;
    virtual void show_gameover(bool isGameOver) = 0;
    virtual void show_event(bool isUsers, int num, const std::string& strEvent) = 0;
    virtual void show_countdown() = 0;
    virtual void stopCountdown() = 0;
    virtual void setLocks(bool pause, bool shoot, bool pass, bool joystick) = 0;
    // A steal of the tutorial's steal step is over: the controls and caption that follow.
    virtual void tutorialStealEnded(bool success) = 0;
    // The player stands at the ball holder in the steal step: only the steal button, and its hint.
    virtual void tutorialStealReady() = 0;

    virtual Screen shownScreen() const = 0;
    virtual bool countingDown() const = 0;
    virtual bool joystickLocked() const = 0;
    virtual bool shootHeld() const = 0;

protected:
    ~MatchHud() = default;
};

} // namespace fb
