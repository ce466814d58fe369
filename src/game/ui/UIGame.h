#pragma once
#include "engine/core/Routine.h"
#include "game/court/MatchHud.h"
#include "game/data/CoinType.h"
#include "game/data/MatchResult.h"
#include "game/data/MatchRewards.h"
#include "game/input/ButtonID.h"
#include "game/ui/HudStretch.h"
#include "game/ui/UIGameOver.h"
#include "game/ui/UIGamePause.h"
#include "game/ui/UIGamePlaying.h"
#include "game/ui/UIGameQuarterEnd.h"
#include "game/ui/UIGameReward.h"
#include "game/utils/Instance.h"

#include <glm/glm.hpp>

#include <array>
#include <memory>
#include <string>
#include <vector>

namespace fb {

namespace engine {
class Button;
class Image;
class Label;
class Sprite;
class TextureWidget;
class Texture;
class Widget;
} // namespace engine

class Mission;
class MyJoystick;
class UICoinGroup;
class UIDialog;

// The match HUD: five screens, the countdown, event banners, tutorial hints and the four locks.
// The match drives it through this one facade; each screen is its own class that builds and fills
// its widgets. Without build() it keeps only its state (headless tests of the match); with it,
// every screen is real widgets that copy the court's labels every frame.
class UIGame : public Instance<UIGame>, public MatchHud {
public:
    using Screen = MatchHud::Screen;

    void awake() override;
    void onEnable() override;
    void update(float dt) override;
    void onDestroy() override;

    Screen currentWidget = Screen::NONE;
    bool isCountingDown = false;
    bool isShowedPause = false;
    int countOfFullSceen = 0;
    bool isPressingShoot = false;
    bool isLockPauseBtn = false;
    bool isLockShootBtn = false;
    bool isLockPassBtn = false;
    bool isLockJoystick = false;
    // The computer plays both sides (the start screen's WATCH): nobody wins or loses but a team.
    bool isWatched = false;

    // What the match asked for, in order (banners and screens), for tests and headless runs.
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

    // Creates every screen under `parent` (the match scene's UI layer), the shoot, pass and pause
    // buttons and the joystick when one is given. Call once, before the first frame.
    void build(engine::Widget& parent, MyJoystick* stick = nullptr);
    // The screen took a new shape (a desktop window resized): what follows the screen's stretch
    // takes the new MyScreen::factor; the controls keep to their edges by themselves.
    void relayout();
    bool isBuilt() const { return playing.isBuilt(); }

    void show_playing() override;
    void show_pause();
    void show_quaterend() override;
    void show_gameover(bool isGameOver) override;
    void show_reward();
    void show_event(bool isUsers, int num, const std::string& strEvent) override;
    void show_countdown() override;
    void stopCountdown() override;
    void jumpball();
    void setLocks(bool pause, bool shoot, bool pass, bool joystick) override;

    void handleClick(ButtonID id);
    // The back key (escape on desktop).
    void handleBack();
    // The window lost (true) or regained (false) focus: a match in play stops on the pause screen.
    void onApplicationPause(bool isPaused);

    void tutorialStealEnded(bool success) override;
    void tutorialStealReady() override;
    Screen shownScreen() const override { return currentWidget; }
    bool countingDown() const override { return isCountingDown; }
    bool joystickLocked() const override { return isLockJoystick; }
    bool shootHeld() const override { return isPressingShoot; }

    void showTutorialHandDragJoystick();
    void showTutorialHandClickShoot();
    void showTutorialHandClickPass();
    void hideTutorialHand();
    void showTutorialLabel(const std::string& strTutorial);
    void hideTutorialLabel();
    void EndTutorial();

    bool isFinishMission(const Mission& mission) const;
    // Leaves the match for the scene the game mode goes back to (scene 1 when that is missing);
    // the first match of a player still in the tutorial asks for a rating first and stays.
    void OutUIGame(bool isPuaseOut);
    // The scene OutUIGame goes to.
    static int nextSceneAfterMatch();

    // What the finished match did, once per match: the bracket of its competition, the lifetime
    // counters, the analytics event. A watched match has no user and does nothing.
    void handleGameOverLogic();
    // The user's side of the match as the counters take it.
    MatchResult::Stats userStats() const;
    // What the reward screen pays for the match just played.
    MatchRewards computeRewards() const;
    // The rewards of this match, once the reward screen came up; the rows it has shown so far.
    MatchRewards rewards;
    int rewardRowCount = 0;
    bool isRewardRoutineDone = false;
    bool isGameOverHandled = false;
    bool isRewardPaid = false;

    // ---- Screens (their widgets null until build) ---------------------------------------------
    UIGamePlaying playing;
    UIGamePause pause;
    UIGameQuarterEnd quarterEnd;
    UIGameOver gameOver;
    UIGameReward reward;

    // The screens' roots, and what they share: the dimming background behind pause and game
    // over, the title picture, and the two bottom buttons with their captions.
    engine::Widget* widgetPlaying = nullptr;
    engine::Widget* widgetPause = nullptr;
    engine::Widget* widgetQuarterEnd = nullptr;
    engine::Widget* widgetGameOver = nullptr;
    engine::Widget* widgetReward = nullptr;
    engine::Widget* widgetBg = nullptr;
    engine::TextureWidget* textureTitle = nullptr;
    std::array<std::shared_ptr<engine::Image>, 3> textureTitles{};
    engine::Label* labelBtnNext = nullptr;
    engine::Label* labelBtnBack = nullptr;
    engine::Widget* ojLeftBtn = nullptr;
    engine::Widget* ojBottomBtns = nullptr;
    engine::Button* btnNext = nullptr;
    MyJoystick* joystick = nullptr;
    // The currency bar, shown on the reward screen only, and the rating prompt.
    UICoinGroup* coinGroup = nullptr;
    UIDialog* dialog = nullptr;
    // What the screens placed by the stretch, to be placed again on a new shape.
    HudStretch stretch;

    // A team's logo (side 0 the user's, 1 the computer's) as a UI picture, made from the court's
    // logo texture once per texture.
    std::shared_ptr<engine::Image> logoImage(int side);

private:
    engine::Routine countdownRoutine();
    engine::Routine eventRoutine(int side);
    engine::Routine rewardRoutine();
    // Coins or gems paid and flown from a label of the reward table.
    void pay(int amount, CoinType type, engine::Label* from);
    void showCountdownPicture(const std::string& sprite);
    void interstitialOccasion();
    void placeHand(glm::vec2 pos, bool movePosition);
    void pointHandAt(const engine::Widget* button);
    void setTitle(int index);
    void buildBottomButtons(engine::Widget& root);
    // Pictures made from the court's logo textures, by texture.
    struct LogoCopy {
        int number = -1; // the badge's team number
        std::shared_ptr<engine::Image> image;
    };
    std::array<LogoCopy, 2> logos_{};
};

} // namespace fb
