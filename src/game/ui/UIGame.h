#pragma once
#include "engine/core/Routine.h"
#include "game/court/MatchHud.h"
#include "game/input/ButtonID.h"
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
struct HudWidget;

// The match HUD: five screens, the countdown, event banners, tutorial hints and the four locks.
// The match drives it. Without build() it keeps only its state (headless tests of the match);
// with it, every screen is real widgets that copy the court's labels every frame.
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
    bool isBuilt() const { return widgetPlaying != nullptr; }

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
    // Leaves the match for the scene the game mode goes back to (scene 1 when that is missing).
    void OutUIGame(bool isPuaseOut);
    // The scene OutUIGame goes to.
    static int nextSceneAfterMatch();

    // ---- Widgets (null until build) ----------------------------------------------------------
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

    // In play.
    engine::Button* btnShoot = nullptr;
    engine::Button* btnPass = nullptr;
    engine::Button* btnPause = nullptr;
    engine::TextureWidget* spriteArrow = nullptr;
    engine::Sprite* spriteCountDown = nullptr;
    engine::Label* labelTutorial = nullptr;
    engine::Widget* spriteTutorialBg = nullptr;
    engine::TextureWidget* spriteTutorialHand = nullptr;
    MyJoystick* joystick = nullptr;

    // The court's own labels, drawn.
    struct CourtLabels {
        engine::Label* userName = nullptr;
        engine::Label* comName = nullptr;
        engine::Label* userScore = nullptr;
        engine::Label* comScore = nullptr;
        engine::Label* quarterTime = nullptr;
        engine::Label* quarterNum = nullptr;
        engine::Label* offenseTime = nullptr;
        engine::Widget* offenseBadge = nullptr;
        engine::Label* shootPercent = nullptr;
        engine::TextureWidget* userLogo = nullptr;
        engine::TextureWidget* comLogo = nullptr;
    } hud;

    // Event banners: 0 the user's (left), 1 the computer's (right).
    struct Banner {
        engine::Widget* root = nullptr;
        engine::Widget* group = nullptr; // slides in and out
        engine::TextureWidget* logo = nullptr;
        engine::Label* teamName = nullptr;
        engine::Label* num = nullptr;
        engine::Label* text = nullptr;
    };
    std::array<Banner, 2> banners{};

    // Pause panel.
    engine::Button* btnState = nullptr;
    engine::Button* btnData = nullptr;
    engine::Button* btnQuest = nullptr;
    engine::Widget* ojState = nullptr;
    engine::Widget* ojData = nullptr;
    engine::Widget* ojQuest = nullptr;
    engine::Widget* ojPausePanel = nullptr;
    std::array<engine::Label*, 2> labelStateScore{};
    std::array<engine::Label*, 2> labelDataScore{};
    std::array<engine::Label*, 2> labelStateName{};
    std::array<engine::TextureWidget*, 2> textureStateLogo{};
    engine::Label* labelQuarter = nullptr;
    engine::Label* labelTime = nullptr;
    std::array<engine::Label*, 8> labelDataUser{};
    std::array<engine::Label*, 8> labelDataCom{};
    std::array<engine::Sprite*, 3> spriteQuestStars{};
    std::array<engine::Label*, 3> labelQuest{};

    // Quarter-end card: index 0 the user's side (left), 1 the computer's (right).
    struct CardSide {
        engine::Widget* group = nullptr;
        engine::Label* name = nullptr;
        engine::TextureWidget* logo = nullptr;
        engine::Label* score = nullptr;
    };
    std::array<CardSide, 2> quarterSides{};
    engine::Label* labelQuarterEndCaption = nullptr;
    engine::Widget* quarterCaptionGroup = nullptr;
    std::array<engine::Widget*, 2> quarterLines{};
    engine::Widget* quarterStar = nullptr;
    engine::TextureWidget* spriteChangeEnds = nullptr;

    // Game-over card.
    std::array<CardSide, 2> gameOverSides{};
    engine::Sprite* spriteWinOrLose = nullptr;
    engine::Widget* textureTitleBg = nullptr;
    engine::Label* labelGameOverCaption = nullptr;
    engine::Label* labelWatchedWinner = nullptr;

    // Reward screen (its table is filled by the results code).
    engine::Label* labelRewardScore = nullptr;

    // The sprite the action buttons show now (copied from the user team).
    std::string shootIcon() const;
    std::string passIcon() const;

private:
    engine::Routine countdownRoutine();
    engine::Routine eventRoutine(int side);
    engine::Routine changeEndsRoutine();
    void showCountdownPicture(const std::string& sprite);
    void interstitialOccasion();
    void fillPausePanel();
    void selectPauseTab(ButtonID id);
    void fillQuarterEnd();
    void fillGameOver();
    void syncFromCourt();
    void placeHand(glm::vec2 pos, bool movePosition);
    void buildPlaying(engine::Widget& root);
    void buildPause(engine::Widget& root);
    void buildQuarterEnd(engine::Widget& root);
    void buildGameOver(engine::Widget& root);
    void buildReward(engine::Widget& root);
    void buildBottomButtons(engine::Widget& root);
    engine::Widget* buildRoot_ = nullptr;
    // Pictures made from the court's logo textures, by texture.
    struct LogoCopy {
        const engine::Texture* texture = nullptr;
        std::shared_ptr<engine::Image> image;
    };
    std::array<LogoCopy, 2> logos_{};
    std::shared_ptr<engine::Image> logoImage(int side);
};

} // namespace fb
