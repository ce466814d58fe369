#include "game/ui/UIGame.h"

#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/TextureWidget.h"
#include "engine/ui/Tween.h"
#include "game/audio/AudioController.h"
#include "game/ball/Ball.h"
#include "game/court/Court.h"
#include "game/court/CourtStates.h"
#include "game/court/MatchSelections.h"
#include "game/data/GameData.h"
#include "game/data/LoadData.h"
#include "game/data/Mission.h"
#include "game/host/Platform.h"
#include "game/input/ClickListener.h"
#include "game/input/MyJoystick.h"
#include "game/referee/Referee.h"
#include "game/scene/SceneController.h"
#include "game/team/TeamComputer.h"
#include "game/team/TeamUser.h"
#include "game/tutorial/TutorialController.h"
#include "game/ui/MyScreen.h"
#include "game/utils/Global.h"

namespace fb {

namespace {

void play(AudioType type) {
    if (AudioController::instance) {
        AudioController::instance->play(type);
    }
}

void stop(AudioType type) {
    if (AudioController::instance) {
        AudioController::instance->stop(type);
    }
}

void setVisible(engine::Widget* w, bool visible) {
    if (w) {
        w->visible = visible;
    }
}

void setText(engine::Label* l, const std::string& text) {
    if (l && l->text() != text) {
        l->setText(text);
    }
}

bool isTraining() {
    return TutorialController::isTraining();
}

constexpr float kBannerY = 90;

} // namespace

void UIGame::awake() {
    Instance<UIGame>::awake();
    if (instance == this) {
        MatchHud::current = this;
    }
}

void UIGame::onEnable() {
    show_playing();
    isCountingDown = false;
    countOfFullSceen = 0;
    isShowedPause = false;
}

void UIGame::onDestroy() {
    if (isBuilt() && instance == this) {
        ClickListener::unregisterScreen(ClickListener::kMatchScene);
    }
    widgetPlaying = nullptr;
    if (MatchHud::current == this) {
        MatchHud::current = nullptr;
    }
    Instance<UIGame>::onDestroy();
}

void UIGame::tutorialStealEnded(bool success) {
    isLockPauseBtn = true;
    isLockPassBtn = true;
    if (success) {
        isLockShootBtn = true;
        isLockJoystick = false;
        showTutorialHandDragJoystick();
        showTutorialLabel("Move your player to scoring area");
    } else {
        isLockShootBtn = false;
        isLockJoystick = true;
    }
}

void UIGame::setLocks(bool pause, bool shoot, bool pass, bool joystick) {
    isLockPauseBtn = pause;
    isLockShootBtn = shoot;
    isLockPassBtn = pass;
    isLockJoystick = joystick;
}

// ---- Screens ------------------------------------------------------------------------------------

void UIGame::show_playing() {
    if (currentWidget == Screen::PLAYING) {
        return;
    }
    currentWidget = Screen::PLAYING;
    screensShown.push_back(currentWidget);
    setVisible(widgetPlaying, true);
    for (engine::Widget* w :
         {widgetBg, widgetPause, widgetQuarterEnd, widgetReward, widgetGameOver, ojBottomBtns}) {
        setVisible(w, false);
    }
    if (Court::instance) {
        Court::instance->labelShootPerecnt.setActive(false);
    }
    for (int side = 0; side < 2; ++side) {
        stopRoutine("event" + std::to_string(side));
        setVisible(banners[side].root, false);
    }
    if (!isCountingDown) {
        countDownSprite.clear();
        setVisible(spriteCountDown, false);
    }
    hideTutorialLabel();
    hideTutorialHand();
    if (Court::instance) {
        const Court& c = *Court::instance;
        setText(banners[0].teamName, c.lableTeamUserName.text);
        setText(banners[1].teamName, c.lableTeamComputerName.text);
        for (int side = 0; side < 2; ++side) {
            if (banners[side].logo) {
                banners[side].logo->setImage(logoImage(side));
                banners[side].logo->makePixelPerfect();
                banners[side].logo->scale = glm::vec2(0.3f);
            }
        }
    }
    engine::Time::setTimeScale(1);
    stop(AudioType::Music_ui);
    play(AudioType::Sound_audience_playing);
    Platform::closeFeatureView();
}

void UIGame::show_pause() {
    if (currentWidget == Screen::PAUSE) {
        return;
    }
    GameData::save();
    currentWidget = Screen::PAUSE;
    screensShown.push_back(currentWidget);
    setVisible(widgetPause, true);
    setVisible(widgetBg, true);
    setVisible(ojBottomBtns, true);
    setVisible(ojLeftBtn, true);
    setVisible(widgetPlaying, false);
    fillPausePanel();
    isShowedPause = true;
    engine::Time::setTimeScale(0);
    setText(labelBtnNext, "Resume");
    setText(labelBtnBack, "Quit");
    if (textureTitle) {
        textureTitle->setImage(textureTitles[0]);
        textureTitle->makePixelPerfect(2);
    }
    play(AudioType::Music_ui);
    stop(AudioType::Sound_audience_playing);
    if (!isTraining()) {
        Platform::showFeatureView();
    }
    interstitialOccasion();
}

void UIGame::show_quaterend() {
    if (currentWidget == Screen::QUARTEREND) {
        return;
    }
    currentWidget = Screen::QUARTEREND;
    screensShown.push_back(currentWidget);
    setVisible(widgetPlaying, false);
    setVisible(widgetQuarterEnd, true);
    fillQuarterEnd();
    play(AudioType::Music_ui);
    stop(AudioType::Sound_audience_playing);
    interstitialOccasion();
}

void UIGame::show_gameover(bool /*isGameOver*/) {
    // The player is looking at the pause screen: the result waits until he resumes.
    if (currentWidget == Screen::PAUSE) {
        return;
    }
    currentWidget = Screen::GAMEOVER;
    screensShown.push_back(currentWidget);
    setVisible(widgetPause, false);
    setVisible(widgetPlaying, false);
    setVisible(widgetQuarterEnd, false);
    setVisible(widgetBg, true);
    setVisible(widgetGameOver, true);
    setVisible(ojBottomBtns, true);
    setVisible(ojLeftBtn, false);
    setText(labelBtnNext, "Next");
    if (textureTitle) {
        textureTitle->setImage(textureTitles[1]);
        textureTitle->makePixelPerfect(2);
    }
    fillGameOver();
    play(AudioType::Music_ui);
    play(Court::isUserWin || isWatched ? AudioType::Sound_win : AudioType::Sound_lose);
    stop(AudioType::Sound_audience_playing);
    if (!isTraining()) {
        Platform::showFeatureView();
    }
    interstitialOccasion();
}

void UIGame::show_reward() {
    if (currentWidget == Screen::REWARD) {
        return;
    }
    currentWidget = Screen::REWARD;
    screensShown.push_back(currentWidget);
    setVisible(widgetBg, true);
    setVisible(widgetReward, true);
    setVisible(widgetGameOver, false);
    setVisible(ojBottomBtns, true);
    setVisible(ojLeftBtn, false);
    setText(labelBtnNext, "Next");
    if (textureTitle) {
        textureTitle->setImage(textureTitles[2]);
        textureTitle->makePixelPerfect(2);
    }
    if (Court::instance && Court::instance->teamUser && Court::instance->teamComputer) {
        setText(labelRewardScore, std::to_string(Court::instance->teamUser->Score) + " - " +
                                      std::to_string(Court::instance->teamComputer->Score));
    }
    play(AudioType::Music_ui);
    stop(AudioType::Sound_audience_playing);
    Platform::closeFeatureView();
}

void UIGame::interstitialOccasion() {
    // Every second occasion may show an advert, so a player pausing once never sees one.
    const int read = countOfFullSceen++;
    if (read % 2 == 1 && Platform::isFullScreenReady()) {
        Platform::showFullScreen();
    }
}

// ---- Event banners ------------------------------------------------------------------------------

void UIGame::show_event(bool isUsers, int num, const std::string& strEvent) {
    if (currentWidget != Screen::PLAYING || isTraining()) {
        return;
    }
    events.push_back({isUsers, num, strEvent});
    const int side = isUsers ? 0 : 1;
    Banner& b = banners[side];
    if (!b.root) {
        return;
    }
    b.root->visible = true;
    // The court names the teams after the HUD came up, so each banner takes them when it shows.
    if (Court::instance) {
        setText(b.teamName,
                (isUsers ? Court::instance->lableTeamUserName : Court::instance->lableTeamComputerName).text);
    }
    if (b.logo) {
        b.logo->setImage(logoImage(side));
        b.logo->makePixelPerfect();
        b.logo->scale = glm::vec2(0.3f);
    }
    setText(b.num, "#" + std::to_string(num));
    setText(b.text, strEvent);
    const float sign = isUsers ? -1.0f : 1.0f;
    engine::Tween& t = engine::Tween::position(*b.group, 0.3f, {sign * 400 * MyScreen::factor, kBannerY});
    t.from = {sign * 600 * MyScreen::factor, kBannerY, 0, 0};
    t.ease = engine::Ease::EaseOut;
    t.clearOnFinished();
    t.restart();
    const std::string name = "event" + std::to_string(side);
    stopRoutine(name);
    startRoutine(name, eventRoutine(side));
}

engine::Routine UIGame::eventRoutine(int side) {
    co_await engine::WaitSeconds{3};
    Banner& b = banners[side];
    const float sign = side == 0 ? -1.0f : 1.0f;
    if (b.group) {
        engine::Tween& t = engine::Tween::position(*b.group, 0.3f, {sign * 600 * MyScreen::factor, kBannerY});
        t.from = {sign * 400 * MyScreen::factor, kBannerY, 0, 0};
        t.ease = engine::Ease::EaseIn;
        t.clearOnFinished();
        t.restart();
    }
    // The slide's own length, in game time like the tween.
    co_await engine::WaitSeconds{0.3f};
    setVisible(banners[0].root, false);
    setVisible(banners[1].root, false);
}

// ---- Countdown ----------------------------------------------------------------------------------

void UIGame::showCountdownPicture(const std::string& sprite) {
    countDownSprite = sprite;
    if (!spriteCountDown) {
        return;
    }
    spriteCountDown->setSpriteName(sprite);
    spriteCountDown->makePixelPerfect();
    spriteCountDown->visible = true;
    engine::Tween& fade = engine::Tween::alphaTo(*spriteCountDown, 0.5f, 1);
    fade.from = {0, 0, 0, 0};
    fade.clearOnFinished();
    fade.restart();
    engine::Tween& pop = engine::Tween::scaleTo(*spriteCountDown, 0.5f, {1, 1});
    pop.from = {1.6f, 1.6f, 0, 0};
    pop.ease = engine::Ease::EaseOut;
    pop.restart();
}

void UIGame::show_countdown() {
    if (isCountingDown) {
        return;
    }
    isCountingDown = true;
    showCountdownPicture("sprite_game_count3");
    play(AudioType::Sound_countdown);
    stopRoutine("countdown");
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
    showCountdownPicture("sprite_game_count2");
    play(AudioType::Sound_countdown);
    co_await engine::WaitSeconds{1};
    co_await waitPlay();
    showCountdownPicture("sprite_game_count1");
    play(AudioType::Sound_countdown);
    // The last picture's fade-in ends the count (0.5 s of game time, as the tween).
    co_await engine::WaitSeconds{0.5f};
    jumpball();
}

void UIGame::stopCountdown() {
    stopRoutine("countdown");
    countDownSprite.clear();
    setVisible(spriteCountDown, false);
    isCountingDown = false;
}

void UIGame::jumpball() {
    countDownSprite.clear();
    setVisible(spriteCountDown, false);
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

// ---- Buttons and keys ---------------------------------------------------------------------------

void UIGame::handleClick(ButtonID id) {
    TeamUser* user = Court::instance ? Court::instance->teamUser : nullptr;
    // Tutorial steps only bend the buttons while the training match runs.
    const TutorialType step =
        GameData::IsFinishTutorial ? TutorialType::NULL_ : TutorialController::preTutorialType;
    switch (id) {
    case ButtonID::BTN_UIGAME_SHOOT:
        if (isLockShootBtn) {
            return;
        }
        if (step == TutorialType::Game_JumpBall || step == TutorialType::Game_Shoot) {
            engine::Time::setTimeScale(1);
            setLocks(true, true, true, true);
            hideTutorialHand();
            hideTutorialLabel();
        } else if (step == TutorialType::Game_Pass) {
            engine::Time::setTimeScale(1);
            setLocks(true, true, true, true);
        } else if (step == TutorialType::Game_LayUp) {
            engine::Time::setTimeScale(1);
            setLocks(true, true, true, true);
            if (user) {
                user->percent_shootlayup_shoot = 0;
                user->percent_shootdunklayup_shoot = 0;
                user->percent_shootdunk_shoot = 0;
            }
            hideTutorialHand();
            hideTutorialLabel();
            invoke("EndTutorial", 3, [this] { EndTutorial(); });
        }
        if (user) {
            user->onClickShoot();
        }
        return;
    case ButtonID::BTN_UIGAME_PASS:
        if (isLockPassBtn) {
            return;
        }
        if (step == TutorialType::Game_Pass) {
            engine::Time::setTimeScale(1);
            setLocks(true, true, true, true);
            hideTutorialHand();
            hideTutorialLabel();
        }
        if (user) {
            user->onClickPass();
        }
        return;
    case ButtonID::BTN_UIGAME_PAUSE:
        if (!isLockPauseBtn) {
            show_pause();
        }
        return;
    case ButtonID::BTN_UIGAME_RESUME:
        if (currentWidget == Screen::PAUSE) {
            show_playing();
        } else if (currentWidget == Screen::GAMEOVER) {
            show_reward();
        } else if (currentWidget == Screen::REWARD) {
            OutUIGame(false);
        }
        return;
    case ButtonID::BTN_UIGAME_QUIT:
        if (currentWidget == Screen::PAUSE) {
            OutUIGame(true);
        }
        return;
    case ButtonID::BTN_DIALOG_YES:
        Platform::Rate();
        return;
    case ButtonID::BTN_DIALOG_NO:
        OutUIGame(false);
        return;
    case ButtonID::BTN_UIGAME_PAUSE_STATE:
    case ButtonID::BTN_UIGAME_PAUSE_DATA:
    case ButtonID::BTN_UIGAME_PAUSE_QUEST:
        selectPauseTab(id);
        return;
    default:
        ClickListener::logNotFound(id);
        return;
    }
}

void UIGame::handleBack() {
    switch (currentWidget) {
    case Screen::PLAYING:
        handleClick(ButtonID::BTN_UIGAME_PAUSE);
        break;
    case Screen::PAUSE:
        if (Platform::isFullScreenShowing()) {
            Platform::closeFullScreen();
        } else {
            handleClick(ButtonID::BTN_UIGAME_RESUME);
        }
        break;
    case Screen::GAMEOVER:
    case Screen::QUARTEREND:
        if (Platform::isFullScreenShowing()) {
            Platform::closeFullScreen();
        }
        break;
    default:
        break;
    }
}

void UIGame::onApplicationPause(bool isPaused) {
    // Only live play stops: the other screens hold no clock, and a locked pause button means
    // the match (or the tutorial) is in a phase that must not be broken into.
    if (isPaused && currentWidget == Screen::PLAYING && !isLockPauseBtn) {
        show_pause();
    }
}

// ---- Tutorial -----------------------------------------------------------------------------------

void UIGame::showTutorialHandDragJoystick() {
    placeHand({-240, -170}, true);
}
void UIGame::showTutorialHandClickShoot() {
    placeHand({345, -130}, false);
}
void UIGame::showTutorialHandClickPass() {
    placeHand({280, -210}, false);
}

void UIGame::placeHand(glm::vec2 pos, bool movePosition) {
    tutorialHandShown = true;
    if (!spriteTutorialHand) {
        return;
    }
    // Fitted to the screen the way the buttons are: x grows with the frame's width.
    const glm::vec2 at{pos.x * MyScreen::factor, pos.y};
    spriteTutorialHand->visible = true;
    spriteTutorialHand->position = at;
    spriteTutorialHand->scale = glm::vec2(1);
    if (engine::Tween* t = spriteTutorialHand->tween(engine::TweenProperty::Position)) {
        t->stop();
    }
    if (engine::Tween* t = spriteTutorialHand->tween(engine::TweenProperty::Scale)) {
        t->stop();
    }
    // The hints run in real time: the tutorial freezes the game while it shows them.
    engine::Tween& t = movePosition
                           ? engine::Tween::position(*spriteTutorialHand, 0.8f, at + glm::vec2(70, 40))
                           : engine::Tween::scaleTo(*spriteTutorialHand, 0.45f, {0.85f, 0.85f});
    t.from = movePosition ? glm::vec4(at, 0, 0) : glm::vec4(1, 1, 0, 0);
    t.style = engine::TweenStyle::PingPong;
    t.ease = engine::Ease::EaseInOut;
    t.realTime = true;
    t.restart();
}

void UIGame::hideTutorialHand() {
    tutorialHandShown = false;
    setVisible(spriteTutorialHand, false);
}

void UIGame::showTutorialLabel(const std::string& strTutorial) {
    tutorialLabel = strTutorial;
    setText(labelTutorial, strTutorial);
    setVisible(labelTutorial, true);
    setVisible(spriteTutorialBg, true);
}

void UIGame::hideTutorialLabel() {
    tutorialLabel.clear();
    setVisible(labelTutorial, false);
    setVisible(spriteTutorialBg, false);
}

void UIGame::EndTutorial() {
    if (Court::instance) {
        Court::instance->do_over();
        Court::instance->cancelInvoke("showGameOver");
    }
    show_gameover(false);
    show_reward();
}

// ---- Missions and leaving -----------------------------------------------------------------------

bool UIGame::isFinishMission(const Mission& mission) const {
    const Court* c = Court::instance;
    if (!c || !c->teamUser || !c->teamComputer) {
        return false;
    }
    const auto& data = c->count_PauseData_User;
    int value = 0;
    switch (static_cast<MissionType>(mission.missionType)) {
    case MissionType::SCORE:
        value = c->teamUser->Score;
        break;
    case MissionType::DUNK:
        value = data[static_cast<int>(PauseDataType::SLAMDUNKS)];
        break;
    case MissionType::THREE:
        value = data[static_cast<int>(PauseDataType::THREEPOINTS)];
        break;
    case MissionType::PASS:
        value = data[static_cast<int>(PauseDataType::PASSES)];
        break;
    case MissionType::STEAL:
        value = data[static_cast<int>(PauseDataType::STEALS)];
        break;
    case MissionType::BLOCK:
        value = data[static_cast<int>(PauseDataType::BLOCKS)];
        break;
    case MissionType::GREATSCORE:
        value = c->teamUser->Score - c->teamComputer->Score;
        break;
    case MissionType::QUARTERSCORE:
        value = c->quarterScore_Max;
        break;
    default:
        return false;
    }
    return mission.IsFinishMission(value);
}

int UIGame::nextSceneAfterMatch() {
    switch (UIChooseMode::gameMode) {
    case GameMode::QUICKPLAY:
        return GameData::IsFinishTutorial ? 2 : 1;
    case GameMode::LEVELMODE:
        return 8;
    default:
        return 5;
    }
}

void UIGame::OutUIGame(bool /*isPuaseOut*/) {
    Platform::closeFeatureView();
    if (!GameData::IsFinishTutorial && !Platform::IsShowedRate()) {
        // The rating prompt belongs to the results screen; until it exists the prompt is only
        // marked as offered, so the player is never left on a screen without a way out.
        Platform::setShowedRate();
        Platform::flurryTutorial(8);
    }
    int scene = nextSceneAfterMatch();
    if (!engine::SceneManager::hasScene(scene)) {
        scene = 1;
    }
    engine::Time::setTimeScale(1);
    GameData::save();
    if (engine::SceneManager::hasScene(scene)) {
        SceneController::loadNextScene(scene);
    } else {
        engine::Log::error("no scene to leave the match for");
    }
}

} // namespace fb
