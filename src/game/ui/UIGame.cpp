/*
 * Runs the match HUD as a set of screens with one current at a time: each show_ method sets
 * visibility and sound for its screen, some also the time scale, and the click and back handlers
 * choose the next. A match goes from playing to game over to reward and leaves through OutUIGame,
 * with pause and quarter end as detours. The state (current screen, countdown picture, tutorial
 * label, locks) lives apart from the widgets, so the show_ methods work before build(), which then
 * replays the current screen. Flags keep results and rewards from being handled twice when a
 * screen is replayed.
 */
#include "game/ui/UIGame.h"

#include "content/ui/UiArt.h"
#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/render/Texture.h"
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
#include "game/data/GameOverLogic.h"
#include "game/data/LoadData.h"
#include "game/data/MatchResult.h"
#include "game/data/Mission.h"
#include "game/host/Platform.h"
#include "game/input/ClickListener.h"
#include "game/input/MyJoystick.h"
#include "game/menu/common/UICoinGroup.h"
#include "game/menu/common/UIDialog.h"
#include "game/referee/Referee.h"
#include "game/scene/SceneController.h"
#include "game/team/TeamComputer.h"
#include "game/team/TeamUser.h"
#include "game/tutorial/TutorialController.h"
#include "game/ui/HudWidgets.h"
#include "game/ui/UIGameArt.h"
#include "game/utils/Global.h"
#include "game/utils/LogUtils.h"
#include "game/utils/MyScreen.h"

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
    HudWidgets::setVisible(w, visible);
}

void setText(engine::Label* l, const std::string& text) {
    HudWidgets::setText(l, text);
}

bool isTraining() {
    return TutorialController::isTraining();
}

} // namespace

void UIGame::awake() {
    Instance<UIGame>::awake();
    // Only the object that holds the instance slot becomes the current HUD; a duplicate must not
    // take its place.
    if (instance == this) {
        MatchHud::current = this;
    }
}

void UIGame::onEnable() {
    show_playing();
    isCountingDown = false;
    // Counting from 0 makes the first advert occasion after enabling an even one, which shows
    // nothing.
    countOfFullSceen = 0;
    isShowedPause = false;
}

void UIGame::onDestroy() {
    // build() registered handlers that capture this, so they must go with the object. The test
    // comes before Instance::onDestroy below, and a duplicate must not remove the handlers of the
    // live HUD.
    if (isBuilt() && instance == this) {
        ClickListener::unregisterScreen(ClickListener::kMatchScene);
    }
    // The widgets go with the scene's UI layer.
    playing = {};
    pause = {};
    quarterEnd = {};
    gameOver = {};
    reward = {};
    // Cleared only while it still points here, as another HUD may have taken over.
    if (MatchHud::current == this) {
        MatchHud::current = nullptr;
    }
    Instance<UIGame>::onDestroy();
}

// Leaves one control free: after a steal the joystick, after a miss the shoot button, which is
// also the steal button. The hand and label change only on success.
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

void UIGame::tutorialStealReady() {
    setLocks(true, false, true, true);
    showTutorialHandClickShoot();
    showTutorialLabel("Tap steal button to steal the ball");
}

// True blocks a control. The order is pause, shoot, pass, joystick, so (true, false, true, true)
// leaves only the shoot button working.
void UIGame::setLocks(bool pause, bool shoot, bool pass, bool joystick) {
    isLockPauseBtn = pause;
    isLockShootBtn = shoot;
    isLockPassBtn = pass;
    isLockJoystick = joystick;
}

// ---- Screens ------------------------------------------------------------------------------------

void UIGame::show_playing() {
    // Asking for the screen already on show does nothing; build() sets currentWidget to NONE first
    // to get the full setup.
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
    // These are the routine names show_event uses, "event0" for the user and "event1" for the
    // computer. A timer left running would still act on the banners after the screen was reset.
    for (int side = 0; side < 2; ++side) {
        stopRoutine("event" + std::to_string(side));
    }
    // A count interrupted by a pause keeps its picture, because its routine carries on from there
    // once time runs again.
    if (!isCountingDown) {
        countDownSprite.clear();
        playing.hideCountdown();
    }
    hideTutorialLabel();
    hideTutorialHand();
    playing.onShow(Court::instance);
    // Undoes the zero scale set by show_pause; without it Resume would bring back a frozen match.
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
    pause.fill(Court::instance);
    // Next moves right to make room for Quit at -110. show_gameover puts it back at 0, where it
    // stands alone.
    if (btnNext) {
        btnNext->position.x = 110;
    }
    isShowedPause = true;
    // Routines that wait in game time, such as the countdown and the banners, stand still until
    // show_playing restores the scale.
    engine::Time::setTimeScale(0);
    setText(labelBtnNext, "Resume");
    setText(labelBtnBack, "Quit");
    setTitle(0);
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
    stopRoutine("changeEnds");
    // fill() decides whether the change of ends is played at all. The stop before it keeps a
    // routine from an earlier showing from running on.
    if (quarterEnd.fill(Court::instance)) {
        startRoutine("changeEnds", quarterEnd.changeEndsRoutine());
    }
    play(AudioType::Music_ui);
    stop(AudioType::Sound_audience_playing);
    interstitialOccasion();
}

void UIGame::show_gameover(bool /*isGameOver*/) {
    // The player is looking at the pause screen: the result waits until he resumes.
    if (currentWidget == Screen::PAUSE) {
        return;
    }
    // There is no check for GAMEOVER itself, so this may run again for one match.
    // isGameOverHandled then keeps the result from being recorded a second time.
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
    setTitle(1);
    gameOver.fill(Court::instance, Court::isUserWin, isWatched);
    if (btnNext) {
        btnNext->position.x = 0;
    }
    handleGameOverLogic();
    play(AudioType::Music_ui);
    // A watched match ends with the win sound whatever the score, since neither side is the
    // player's.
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
    setTitle(2);
    if (dialog && dialog->isShowing()) {
        dialog->gameObject().setActive(false);
    }
    play(AudioType::Music_ui);
    stop(AudioType::Sound_audience_playing);
    Platform::closeFeatureView();
    reward.clear(Court::instance, isWatched);
    // A watched match pays nothing. isRewardPaid ends the method here when the screen is shown
    // again, as build() may do, so coins, gems and stars are granted by the first showing only.
    if (isWatched || isRewardPaid) {
        return;
    }
    // The bar comes up before anything is paid, so its counters roll up to the new balances.
    if (coinGroup) {
        coinGroup->show();
    }
    isRewardPaid = true;
    // Worked out once and kept in a member, because the routine reads it by reference across its
    // waits.
    rewards = computeRewards();
    rewardRowCount = 0;
    isRewardRoutineDone = false;
    // A won level is kept as soon as its rewards are, so that no way out of this screen loses it.
    if (UIChooseMode::gameMode == GameMode::LEVELMODE && Court::instance) {
        MatchResult::recordLevelStars(UIChooseLevel::currentSelectLevel, Court::isUserWin,
                                      isFinishMission(Court::instance->mission2),
                                      isFinishMission(Court::instance->mission3));
        GameData::save();
    }
    stopRoutine("reward");
    startRoutine("reward", rewardRoutine());
}

// ---- End of the match ---------------------------------------------------------------------------

MatchResult::Stats UIGame::userStats() const {
    MatchResult::Stats s;
    const Court* c = Court::instance;
    if (!c) {
        return s;
    }
    // The counters are indexed by the value of PauseDataType, the numbering the statistics rows
    // use too.
    const auto count = [c](PauseDataType t) { return c->count_PauseData_User[static_cast<std::size_t>(t)]; };
    s.score = c->teamUser ? c->teamUser->Score : 0;
    s.threes = count(PauseDataType::THREEPOINTS);
    s.dunks = count(PauseDataType::SLAMDUNKS);
    s.passes = count(PauseDataType::PASSES); // the successful ones
    s.steals = count(PauseDataType::STEALS);
    s.blocks = count(PauseDataType::BLOCKS);
    return s;
}

// Records the result and reports it once. The flag goes up before any of the work, so a replayed
// game-over screen stops at the first test, and a watched match never counts for the player.
void UIGame::handleGameOverLogic() {
    if (isWatched || isGameOverHandled) {
        return;
    }
    isGameOverHandled = true;
    const bool win = Court::isUserWin;
    const GameMode mode = UIChooseMode::gameMode;
    GameOverLogic::handleGameOverLogic(mode, win);
    MatchResult::addAchievements(userStats(), win);
    if (mode == GameMode::QUICKPLAY) {
        // The quick-play and league results are sent as 0 for a win and 1 for a loss; level
        // results have a call for each outcome.
        Platform::flurryEventQuickPlayResult(win ? 0 : 1);
    } else if (mode == GameMode::LEVELMODE) {
        if (win) {
            Platform::flurryLevel_Win(UIChooseLevel::currentSelectLevel);
        } else {
            Platform::flurryLevel_Lose(UIChooseLevel::currentSelectLevel);
        }
    } else {
        // Any mode that is neither quick play nor a level counts as a league here, and the mode's
        // number tells which.
        Platform::flurryEventLeaguePlayResult(win ? 0 : 1);
        Platform::flurryEventPlayLeagueCount(static_cast<int>(mode));
    }
    GameData::save();
}

// Gathers what MatchRewards needs into one plain record and pays nothing itself; show_reward
// stores the answer and rewardRoutine pays it out.
MatchRewards UIGame::computeRewards() const {
    MatchRewards::Match m;
    m.mode = UIChooseMode::gameMode;
    m.isWin = Court::isUserWin;
    m.isFinishTutorial = GameData::IsFinishTutorial;
    m.isRealGameStep = TutorialController::preTutorialType == TutorialType::Game_RealGame;
    const MatchResult::Stats s = userStats();
    m.dunks = s.dunks;
    m.threes = s.threes;
    m.steals = s.steals;
    m.blocks = s.blocks;
    const Court* c = Court::instance;
    // The margin is user minus computer: 21 to 15 gives 6, and a lost match gives a negative
    // number. With a team missing it is 0.
    m.margin = c && c->teamUser && c->teamComputer ? c->teamUser->Score - c->teamComputer->Score : 0;
    return MatchRewards::compute(m);
}

// The balance changes through reward(); the flying coins only illustrate it. Without a currency
// bar, a label or a parent to fly from, the amount is still paid. The position is relative to the
// label's parent, so the parent goes along with it.
void UIGame::pay(int amount, CoinType type, engine::Label* from) {
    UICoinGroup::reward(amount, type);
    if (coinGroup && from && from->parent()) {
        coinGroup->rewardAnimation(type, from->position, amount, from->parent());
    }
}

// All payments come before the first wait, so leaving the screen while rows are still appearing
// loses only the display.
engine::Routine UIGame::rewardRoutine() {
    // Everything is paid at once; the rows then come up one by one, each flying its own coins.
    const MatchRewards& r = rewards;
    const std::size_t first = 0;
    reward.showRow(0, r.gameResult.name, r.gameResult.status, r.gameResult.count);
    pay(r.gameResultCoins, CoinType::COIN, reward.labelCount[first]);
    reward.showGems(r.gems);
    pay(r.gems, CoinType::GEM, reward.labelRewardGem);
    rewardRowCount = 1;
    // Bonuses are paid silently here. The loop further down flies row.fly coins for each row and
    // must not pay again.
    for (int coins : r.bonusCoins) {
        UICoinGroup::reward(coins, CoinType::COIN);
    }
    if (r.paidTutorialBonus) {
        LogUtils::Error("!GameData.IsFinishTutorial || TutorialController.preTutorialType == "
                        "TutorialType.Game_RealGame add 1000!");
        LogUtils::Error("GameData.IsFinishTutorial:" +
                        std::string(GameData::IsFinishTutorial ? "True" : "False"));
        LogUtils::Error("TutorialController.preTutorialType:" +
                        std::to_string(static_cast<int>(TutorialController::preTutorialType)));
        LogUtils::Error("TutorialController.preTutorialType == TutorialType.Game_RealGame:" +
                        std::string(TutorialController::preTutorialType == TutorialType::Game_RealGame
                                        ? "True"
                                        : "False"));
    }
    co_await engine::WaitSeconds{0.8f};
    // Row 0 already shows the match result, so bonus rows start at 1. kRows limits what is
    // displayed, not what was paid above.
    for (std::size_t i = 0; i < r.rows.size() && rewardRowCount < UIGameReward::kRows; ++i) {
        const MatchRewards::Row& row = r.rows[i];
        reward.showRow(rewardRowCount, row.name, row.status, row.count);
        if (coinGroup) {
            engine::Label* from = reward.labelCount[static_cast<std::size_t>(rewardRowCount)];
            if (from && from->parent()) {
                coinGroup->rewardAnimation(CoinType::COIN, from->position, row.fly, from->parent());
            }
        }
        ++rewardRowCount;
        // No wait follows the last row. Three bonus rows with room for all come up 0.8, 1.6 and
        // 2.4 seconds after the start, and the routine is done at 2.4.
        if (i + 1 < r.rows.size()) {
            co_await engine::WaitSeconds{0.8f};
        }
    }
    isRewardRoutineDone = true;
}

// The index follows the order in which build() fills textureTitles: 0 PAUSED, 1 GAME OVER, 2
// REWARDS. Nothing checks the range, so no other value may be passed.
void UIGame::setTitle(int index) {
    if (textureTitle) {
        textureTitle->setImage(textureTitles[static_cast<std::size_t>(index)]);
        textureTitle->makePixelPerfect(UIGameArt::kPixelsPerUnit);
        // The reward screen's title stands below the currency bar it shares the top with.
        textureTitle->position.y = index == 2 ? 130 : 200;
    }
}

void UIGame::interstitialOccasion() {
    // Every second occasion may show an advert, so a player pausing once never sees one.
    const int read = countOfFullSceen++;
    // Occasions read 0, 1, 2, 3 and so on, and only the odd ones qualify. One that finds no advert
    // ready is used up, not carried over to the next.
    if (read % 2 == 1 && Platform::isFullScreenReady()) {
        Platform::showFullScreen();
    }
}

// ---- Event banners ------------------------------------------------------------------------------

void UIGame::show_event(bool isUsers, int num, const std::string& strEvent) {
    // Events outside live play or during the training match are dropped; they are not kept for
    // later.
    if (currentWidget != Screen::PLAYING || isTraining()) {
        return;
    }
    events.push_back({isUsers, num, strEvent});
    const int side = isUsers ? 0 : 1;
    // The event is already noted in events, so the record is complete even without widgets to show
    // it.
    if (!playing.isBuilt()) {
        return;
    }
    playing.showBanner(side, Court::instance, num, strEvent);
    const std::string name = "event" + std::to_string(side);
    // A new event restarts its side's three seconds. Without the stop, a banner shown 2 seconds
    // after the last would slide out after only 1.
    stopRoutine(name);
    startRoutine(name, eventRoutine(side));
}

engine::Routine UIGame::eventRoutine(int side) {
    co_await engine::WaitSeconds{3};
    playing.slideBannerOut(side);
    // The slide's own length, in game time like the tween.
    co_await engine::WaitSeconds{0.3f};
    playing.hideBanners();
}

// ---- Countdown ----------------------------------------------------------------------------------

void UIGame::showCountdownPicture(const std::string& sprite) {
    countDownSprite = sprite;
    playing.showCountdownPicture(sprite);
}

// Shows the 3 at once and leaves the rest to countdownRoutine. A call during a running count is
// ignored, so the count cannot start over halfway.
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
    // Holds the count between two numbers until the court is in play or at the jump ball. A
    // missing court ends the wait as well, so the routine cannot hang on it.
    auto waitPlay = [] {
        return engine::WaitUntil{[] {
            Court* c = Court::instance;
            return !c || c->isInState(CourtStatePlaying::getInstance()) ||
                   c->isInState(CourtStateJumpBall::getInstance());
        }};
    };
    // The 3 is already up, so its second is waited out first. If the court never holds it back,
    // the 2 comes at 1 second, the 1 at 2 seconds and the jump ball at 2.5.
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

// Drops the count without the jump ball that would have ended it, and lets show_countdown start
// afresh.
void UIGame::stopCountdown() {
    stopRoutine("countdown");
    countDownSprite.clear();
    playing.hideCountdown();
    isCountingDown = false;
}

void UIGame::jumpball() {
    countDownSprite.clear();
    playing.hideCountdown();
    Court* court = Court::instance;
    // The count may also run out during play, as countdownRoutine allows that state too. Then only
    // the picture goes and no jump ball is held.
    if (!court || !court->isInState(CourtStateJumpBall::getInstance())) {
        return;
    }
    // Referee, both teams and ball are told of the jump before do_playing moves the match on.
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
    // Shoot is freed to go for the ball, while pass and joystick stay blocked. This must come
    // before the tutorial call, because entering Game_JumpBall sets all four locks and those have
    // to win.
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
        // The locks are tested here and not on the buttons, so whatever reaches handleClick obeys
        // them.
        if (isLockShootBtn) {
            return;
        }
        if (step == TutorialType::Game_JumpBall || step == TutorialType::Game_Shoot) {
            // Both steps froze the match with only this button free. Time has to run again for the
            // shot to play out, and everything stays locked until later code sets new locks.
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
            // The training match ends 3 seconds after this tap; nothing here asks whether the shot
            // went in.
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
            // The pass step froze the match in passRoutine. As with the shot, the tap restarts
            // time and locks everything before the pass is handed to the team.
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
        // One button serves three screens: it resumes from pause, goes on from game over to the
        // rewards, and leaves from there. On the other screens it does nothing.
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
        // The reward screen stays; its next "Next" leaves, the prompt having been offered.
        if (dialog) {
            dialog->close();
        }
        Platform::Rate();
        return;
    case ButtonID::BTN_DIALOG_NO:
        if (dialog) {
            dialog->close();
        }
        // OutUIGame marks the prompt as shown before opening it, so this second call passes that
        // test and leaves the match.
        OutUIGame(false);
        return;
    case ButtonID::BTN_UIGAME_PAUSE_STATE:
    case ButtonID::BTN_UIGAME_PAUSE_DATA:
    case ButtonID::BTN_UIGAME_PAUSE_QUEST:
        pause.selectTab(id);
        return;
    default:
        ClickListener::logNotFound(id);
        return;
    }
}

void UIGame::handleBack() {
    // An open dialog takes the back key before any screen does. One already closing is passed
    // over, so the key reaches the screen beneath.
    if (dialog && dialog->isShowing() && !dialog->isDismissing()) {
        dialog->close();
        return;
    }
    switch (currentWidget) {
    case Screen::REWARD:
        if (coinGroup && coinGroup->isDialogShowing()) {
            coinGroup->ClickDiaolg_No();
        }
        break;
    case Screen::PLAYING:
        // Sent as a click so that the pause lock holds for the back key too.
        handleClick(ButtonID::BTN_UIGAME_PAUSE);
        break;
    case Screen::PAUSE:
        // A full-screen advert is closed first; it takes another press to resume the match.
        if (Platform::isFullScreenShowing()) {
            Platform::closeFullScreen();
        } else {
            handleClick(ButtonID::BTN_UIGAME_RESUME);
        }
        break;
    case Screen::GAMEOVER:
    case Screen::QUARTEREND:
        // Back never leaves these two screens; it only closes an advert lying over them.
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
    // A point in the lower left of the frame, whose origin is the centre; true asks for a hand
    // that moves, to suggest the drag.
    placeHand({-240, -170}, true);
}
void UIGame::showTutorialHandClickShoot() {
    pointHandAt(playing.btnShoot);
}
void UIGame::showTutorialHandClickPass() {
    pointHandAt(playing.btnPass);
}

// The button is null until the playing screen is built. The flag is set all the same, so it
// records that a hand is wanted.
void UIGame::pointHandAt(const engine::Widget* button) {
    tutorialHandShown = true;
    if (button) {
        playing.pointHandAt(*button);
    }
}

void UIGame::placeHand(glm::vec2 pos, bool movePosition) {
    tutorialHandShown = true;
    playing.placeHand(pos, movePosition);
}

void UIGame::hideTutorialHand() {
    tutorialHandShown = false;
    playing.hideHand();
}

void UIGame::showTutorialLabel(const std::string& strTutorial) {
    tutorialLabel = strTutorial;
    playing.showTutorialLabel(strTutorial);
}

void UIGame::hideTutorialLabel() {
    tutorialLabel.clear();
    playing.hideTutorialLabel();
}

// Closes the training match and goes straight to the rewards. The cancel follows do_over so that a
// showGameOver call scheduled by then is dropped, as this method shows the result itself.
// show_gameover must come before show_reward, because it records the result on its way.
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
    // With the court or either team missing no mission counts as finished; the same goes for a
    // mission type outside the cases below.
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
        // The lead over the computer, negative when the user is behind.
        value = c->teamUser->Score - c->teamComputer->Score;
        break;
    case MissionType::QUARTERSCORE:
        value = c->quarterScore_Max;
        break;
    default:
        return false;
    }
    // The switch only picks the number the mission is about; whether it is enough is left to the
    // mission.
    return mission.IsFinishMission(value);
}

int UIGame::nextSceneAfterMatch() {
    return MatchResult::nextScene(UIChooseMode::gameMode, GameData::IsFinishTutorial);
}

// Leaves the match: notes for the level menu first, then perhaps the rating prompt, then the next
// scene. The prompt returns early with the scene still up, and its No button calls this again to
// finish the job.
void UIGame::OutUIGame(bool isPuaseOut) {
    Platform::closeFeatureView();
    if (UIChooseMode::gameMode == GameMode::LEVELMODE) {
        // Back on the level's quest view; a match quit from the pause screen shows no result.
        UIChooseLevel::willShowWidgetType = WidgetType_Level::QUEST;
        UIChooseLevel::isEndGame = !isPuaseOut;
        // The stars were kept as the rewards came up already; they are never taken back.
        const Court* c = Court::instance;
        // A match quit from the pause screen records no stars, whatever the score was.
        if (!isPuaseOut && c) {
            MatchResult::recordLevelStars(UIChooseLevel::currentSelectLevel, Court::isUserWin,
                                          isFinishMission(c->mission2), isFinishMission(c->mission3));
        }
    }
    if (!GameData::IsFinishTutorial && !Platform::IsShowedRate()) {
        // Once, at the end of the player's first match: the rating prompt, and the scene stays.
        Platform::setShowedRate();
        if (dialog) {
            dialog->show();
            dialog->setTitle("RATE US");
            dialog->setContent("Would you like to rate us 5 stars?");
            dialog->showYesNo();
            dialog->hideBtnClose();
        }
        Platform::flurryTutorial(8);
        // Without a dialog nobody could answer the prompt, so leaving goes on at once.
        if (dialog) {
            return;
        }
    }
    int scene = nextSceneAfterMatch();
    if (!engine::SceneManager::hasScene(scene)) {
        scene = Global::sceneMainmenu;
    }
    // The time scale is global and is 0 when quitting from the pause screen; left like that, the
    // next scene would start frozen.
    engine::Time::setTimeScale(1);
    // Tested again because the main menu put in above may be missing too. In that case the match
    // scene stays and the error is logged.
    if (engine::SceneManager::hasScene(scene)) {
        SceneController::loadNextScene(scene);
    } else {
        engine::Log::error("no scene to leave the match for");
    }
    GameData::save();
}

// ---- Building -----------------------------------------------------------------------------------

void UIGame::build(engine::Widget& parent, MyJoystick* stick) {
    // The HUD only needs the frame's width; measuring it here must not change the device class
    // the program (or a test) already chose, which decides effects and so the match itself.
    const bool measured = MyScreen::isInit;
    const PhoneType phoneType = MyScreen::phoneType;
    MyScreen::init();
    content::UiArt::install();
    engine::Widget& root = parent.add<engine::Widget>("UIGame");
    // Entries from an earlier build point at its widgets, so they must go before the new ones are
    // registered.
    stretch.clear();
    stretch.width(root, 800);
    root.size.y = 480;
    textureTitles = {UIGameArt::title("PAUSED"), UIGameArt::title("GAME OVER"), UIGameArt::title("REWARDS")};

    joystick = stick;
    playing.build(root, *this, stick);
    // Put back only when this call was the first to measure. playing.build ran before this and
    // still saw the device class that init left.
    if (!measured) {
        MyScreen::phoneType = phoneType;
    }
    engine::Sprite& bg = HudWidgets::shade(root, "widgetBg", {0, 0}, {0, 500}, {0.02f, 0.04f, 0.1f, 0.72f});
    // The 40 extra covers the edges: at a stretch of 1.1 the root is 880 wide and the shade 920,
    // which leaves 20 over on each side.
    stretch.width(bg, 800, 40);
    bg.blocksInput = true;
    widgetBg = &bg;
    pause.build(root, *this);
    quarterEnd.build(root, *this);
    gameOver.build(root, *this);
    reward.build(root, *this);
    buildBottomButtons(root);
    // The show_ methods work through these pointers. While they are null setVisible skips them,
    // which is why onEnable can call show_playing before anything is built.
    widgetPlaying = playing.root;
    widgetPause = pause.root;
    widgetQuarterEnd = quarterEnd.root;
    widgetGameOver = gameOver.root;
    widgetReward = reward.root;

    ClickListener::registerScreen(
        ClickListener::kMatchScene, [this](ButtonID id) { handleClick(id); }, [this] { handleBack(); });

    // The currency bar waits for the reward screen; the dialog for the rating prompt.
    if (!coinGroup) {
        // Created in the scene and not under root, and only if there is none yet, so a second
        // build() keeps the same bar.
        coinGroup = &UICoinGroup::create(gameObject().scene());
        coinGroup->hide();
    }
    if (!dialog) {
        dialog = &UIDialog::create(gameObject().scene(), "UIGameDialog");
    }

    // Show the screen the match is on now.
    const Screen now = currentWidget;
    // NONE gets past the "already on show" tests, so the chosen show_ method does its whole setup
    // on the new widgets.
    currentWidget = Screen::NONE;
    for (engine::Widget* w : {widgetPlaying, widgetBg, widgetPause, widgetQuarterEnd, widgetGameOver,
                              widgetReward, ojBottomBtns}) {
        // All are hidden first because a show_ method hides only what its usual path leaves on;
        // show_quaterend, for one, does not touch widgetPause.
        w->visible = false;
    }
    const std::size_t shown = screensShown.size();
    switch (now) {
    case Screen::PAUSE:
        show_pause();
        break;
    case Screen::QUARTEREND:
        show_quaterend();
        break;
    case Screen::GAMEOVER:
        show_gameover(true);
        break;
    case Screen::REWARD:
        show_reward();
        break;
    default:
        show_playing();
        break;
    }
    screensShown.resize(shown); // building is not a change of screen
    if (Court::instance) {
        playing.sync(*Court::instance);
    }
}

void UIGame::relayout() {
    if (!isBuilt()) {
        return;
    }
    // Covers the widgets registered with a fixed x or width. The banners and the quarter-end
    // pieces are moved by slides, so they are corrected by hand below.
    stretch.apply();
    // What is on show stands where its slide ended.
    const float f = MyScreen::factor;
    for (std::size_t side = 0; side < 2; ++side) {
        const float sign = side == 0 ? -1.0f : 1.0f;
        const UIGamePlaying::Banner& b = playing.banners[side];
        // Only a banner on show needs moving. Side 0 is on the left: at a stretch of 1.1 the two
        // groups stand at -440 and 440.
        if (b.root && b.root->visible && b.group) {
            b.group->position.x = sign * 400 * f;
        }
        if (currentWidget == Screen::QUARTEREND && quarterEnd.quarterLines[side]) {
            quarterEnd.quarterLines[side]->position.x = sign * 187 * f;
        }
    }
    if (currentWidget == Screen::QUARTEREND && quarterEnd.quarterStar) {
        // Only the x scale takes the stretch; the height stays at 1.2.
        quarterEnd.quarterStar->scale = {1.2f * f, 1.2f};
    }
    if (joystick) {
        joystick->resetToCenterPos();
    }
}

// Builds one title and one pair of buttons shared by the pause, game-over and reward screens,
// which relabel and move them as they come up. The title starts without a size and gets it from
// setTitle, and the caption pointers are looked up once here for those changes.
void UIGame::buildBottomButtons(engine::Widget& root) {
    engine::Widget& shared = root.add<engine::Widget>("ojBottomBtns");
    ojBottomBtns = &shared;
    textureTitle = &HudWidgets::picture(shared, "textureTitle", {0, 200}, {0, 0});
    btnNext = &HudWidgets::textButton(shared, ButtonID::BTN_UIGAME_RESUME, "sprite_dialog_btn", "Resume",
                                      {110, -206}, {180, 50});
    labelBtnNext = HudWidgets::captionOf(btnNext);
    engine::Button& back = HudWidgets::textButton(shared, ButtonID::BTN_UIGAME_QUIT, "sprite_dialog_btn3",
                                                  "Quit", {-110, -206}, {180, 50});
    labelBtnBack = HudWidgets::captionOf(&back);
    ojLeftBtn = &back;
}

std::shared_ptr<engine::Image> UIGame::logoImage(int side) {
    const Court* c = Court::instance;
    if (!c) {
        return nullptr;
    }
    const int number = (side == 0 ? c->textureTeamUserLogo : c->textureTeamComLogo).logo;
    LogoCopy& copy = logos_[static_cast<std::size_t>(side)];
    // The image is looked up only when the team's logo number changes. The number is stored even
    // if loading fails, so a missing picture gives null without a new attempt on every call. A
    // negative number stands for no logo.
    if (copy.number != number) {
        copy.number = number;
        const auto tex = number >= 0
                             ? engine::Resources::load<engine::Texture>("Logo/" + std::to_string(number))
                             : nullptr;
        copy.image = tex ? UIGameArt::fromTexture(*tex) : nullptr;
    }
    return copy.image;
}

void UIGame::update(float /*dt*/) {
    // The current screen is not checked, so the playing widgets follow the court even while
    // another screen covers them.
    if (isBuilt() && Court::instance) {
        playing.sync(*Court::instance);
    }
}

} // namespace fb
