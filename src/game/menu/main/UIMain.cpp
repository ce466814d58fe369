/*
 * Runs the main menu: it builds the pages, panels and dialogs, shows one page at a time, and
 * carries out what the buttons, the back key and Enter ask for. build makes everything and start
 * brings the chosen page up to date; update does nothing before that. Most presses arrive in
 * handleClick, which acceptID can narrow to one button, and that is how the tutorial leads the
 * player. currentWidget records which screen is in front, so every change of screen must set it,
 * or the back key and Enter would answer for the wrong one. Purchases, claims and switches change
 * GameData and then save it.
 */
#include "game/menu/main/UIMain.h"

#include "content/ui/MainMenuArt.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "game/audio/AudioController.h"
#include "game/court/MatchSelections.h"
#include "game/data/Achievements.h"
#include "game/data/DailyBonus.h"
#include "game/data/GameData.h"
#include "game/data/GameHelper.h"
#include "game/data/LimitedOffer.h"
#include "game/data/TimeBonus.h"
#include "game/host/Platform.h"
#include "game/input/ClickListener.h"
#include "game/menu/common/ADButton.h"
#include "game/menu/common/ADReward.h"
#include "game/menu/common/DeviceUtil.h"
#include "game/menu/common/MenuPanel.h"
#include "game/menu/common/MenuScreen.h"
#include "game/menu/common/MenuWidgets.h"
#include "game/menu/common/NotchAdaptorMainMenu.h"
#include "game/menu/common/TutorialHand.h"
#include "game/menu/common/UICoinGroup.h"
#include "game/menu/common/UIDialog.h"
#include "game/menu/main/AchieveItem.h"
#include "game/menu/main/AchievementView.h"
#include "game/menu/main/DailyBonusView.h"
#include "game/menu/main/LimitedOfferView.h"
#include "game/menu/main/MainView.h"
#include "game/menu/main/PackageOpenView.h"
#include "game/menu/main/PackageView.h"
#include "game/menu/main/ScreenPage.h"
#include "game/menu/main/SettingView.h"
#include "game/menu/shop/UIShop.h"
#include "game/scene/GameSceneBuilder.h"
#include "game/scene/SceneController.h"
#include "game/tutorial/TutorialController.h"
#include "game/utils/Global.h"
#include "game/utils/MathHelper.h"

namespace fb {
namespace {

using B = ButtonID;

void play(AudioType type) {
    if (AudioController::instance) {
        AudioController::instance->play(type);
    }
}

// The coin bar may not exist, in which case pages simply do without it. The main page hides it;
// the package and achievement pages show it.
void showBar(bool shown) {
    if (!UICoinGroup::instance) {
        return;
    }
    if (shown) {
        UICoinGroup::instance->show();
    } else {
        UICoinGroup::instance->hide();
    }
}

double realNow() {
    return engine::Time::realtimeSinceStartup();
}

// The finished flag is tested as well, so a step still held in preTutorialType after the tutorial
// ends does not count.
bool atStep(TutorialType step) {
    return !GameData::IsFinishTutorial && TutorialController::preTutorialType == step;
}

} // namespace

UIMain::UIMain() = default;
UIMain::~UIMain() = default;

// Makes every view before the click handlers are registered, since those handlers use the views
// without checking them. The limited offer is the exception: it is made when it is first opened.
void UIMain::build(const MenuScreen& screen) {
    scene_ = &gameObject().scene();
    content::MainMenuArt::install();
    engine::Widget& root = *screen.root;

    engine::Sprite& bg = MenuWidgets::sprite(root, "ojBg", "sprite_white", {0, 0}, {4000, 2000});
    bg.colour = {0.02f, 0.05f, 0.14f, 0.45f};
    ojBg = &bg;

    main = std::make_unique<MainView>(
        root,
        [this] {
            // These two buttons come with their own callbacks instead of going through
            // handleClick, so they test acceptID themselves. Without that they would still work
            // while the tutorial waits for another button.
            if (acceptID == 0) {
                show_exit();
            }
        },
        [this] {
            if (acceptID == 0) {
                GameSceneBuilder::setWatchMode(true);
                SceneController::loadNextScene(Global::sceneGame);
            }
        });
    package = std::make_unique<PackageView>(root);
    packageOpen = std::make_unique<PackageOpenView>(root);
    achievements =
        std::make_unique<AchievementView>(root, [this](AchieveItem& item) { claimAchievement(item); });
    ojHand = &root.add<TutorialHand>();

    settings = std::make_unique<SettingView>(*scene_);
    dailyBonus = std::make_unique<DailyBonusView>(*scene_);
    dialog = &UIDialog::create(*scene_, "UIMainDialog");
    widgetExit = &UIDialog::create(*scene_, "UIMainExit");
    // The answers go through handleClick like other presses, so the exit dialog, Enter and the
    // back key all end up in the same cases.
    widgetExit->setAnswers([this] { handleClick(B::BTN_UIMAINMENU_EXITYES); },
                           [this] { handleClick(B::BTN_UIMAINMENU_EXITNO); });
    // A player who has played before can leave the tutorial from its first dialog.
    btnSkipTutorial = &MenuWidgets::button(*dialog->panel, "BTN_TUTORIAL_SKIP", "sprite_dialog_btn3",
                                           "SKIP TUTORIAL", {-88, dialog->btnOk->position.y},
                                           dialog->btnOk->size, [this] { skipTutorial(); });
    btnSkipTutorial->visible = false;
    adReward = &ADReward::create(*scene_);
    // The button and the reward panel each need to reach the other, so the link is set both ways
    // once both exist.
    achievements->adButton->adReward = adReward;
    adReward->adButton = achievements->adButton;

    tutorial = &gameObject().addComponent<TutorialController>();
    notch = &gameObject().addComponent<NotchAdaptorMainMenu>();
    notch->moveObjs = main->leftEdge;
    // The handlers hold a bare pointer to this object, which is why onDestroy has to take them off
    // again.
    ClickListener::registerScreen(
        Global::sceneMainmenu, [this](ButtonID id) { handleClick(id); }, [this] { handleBackEvent(); });
    // Shown as the scene starts, from its first frame; start() then brings the page up to date.
    hidePages();
    const bool mainPage = willShowWidgetType == WidgetType_Main::MAIN;
    main->widgetMain->visible = mainPage;
    package->widgetPackage->visible = willShowWidgetType == WidgetType_Main::PACKAGE;
    achievements->widgetAchievement->visible = willShowWidgetType == WidgetType_Main::ACHIEVEMENT;
    ojBg->visible = !mainPage;
    showBar(!mainPage);
}

void UIMain::start() {
    // Comes before the page is shown, because show_main checks the offer's clock to decide whether
    // its button is visible.
    LimitedOffer::startIfNeeded(LimitedOffer::clockStamp());
    switch (willShowWidgetType) {
    case WidgetType_Main::PACKAGE:
        show_package();
        break;
    case WidgetType_Main::ACHIEVEMENT:
        show_achievement();
        break;
    case WidgetType_Main::MAIN:
        show_main();
        break;
    }
    // The first time in the run the host's own loading picture goes, and an interstitial may show.
    if (!Platform::isFeatureViewShowed) {
        Platform::isFeatureViewShowed = true;
        Platform::hideFakeLoading();
        if (Platform::isFullScreenReady()) {
            Platform::showFullScreen();
        }
    }
    started_ = true;
}

void UIMain::update(float) {
    if (!started_) {
        return;
    }
    // The order matters when the offer runs out in this very frame: it is closed and currentWidget
    // set back to MAIN before Enter is looked at.
    refreshTimeBonus();
    checkLimitedOffer();
    handleEnterKey();
}

void UIMain::handleEnterKey() {
    // On a desktop Enter takes the screen's first answer, as Escape is its back key: quick play on
    // the main page, yes on the exit dialog, the claim on the calendar. In the tutorial it presses the one
    // button the tutorial takes (its dialog's OK, or where the hand points), and nothing while it takes none.
    const engine::Input& in = engine::Input::main();
    // Enter is left alone while an interstitial or the coin bar's dialog is up, so it cannot press
    // something lying beneath them.
    if (Global::isAndroid || !(in.keyPressed(SDLK_RETURN) || in.keyPressed(SDLK_KP_ENTER)) ||
        Platform::isFullScreenShowing() ||
        (UICoinGroup::instance && UICoinGroup::instance->isDialogShowing())) {
        return;
    }
    // During the tutorial only a positive acceptID is pressed. Zero (any button) and a negative
    // value (none) both leave Enter without effect, so it can never jump to quick play ahead of
    // the tour.
    if (!GameData::IsFinishTutorial) {
        if (acceptID > 0) {
            handleClick(static_cast<ButtonID>(acceptID));
        }
        return;
    }
    // currentWidget alone is not enough here: showTips opens the shared dialog while it still says
    // MAIN, and Enter must not start a game behind that dialog.
    if (currentWidget == Screen::MAIN && !dialog->isShowing() && !offerShowing()) {
        handleClick(B::BTN_UIMAINMENU_QUICKPLAY);
    } else if (currentWidget == Screen::EXIT) {
        handleClick(B::BTN_UIMAINMENU_EXITYES);
    } else if (currentWidget == Screen::DAILYBONUS) {
        // The calendar that opens by itself: Enter claims today's reward, then closes it.
        handleClick(GameData::IsGetCurrentDayBonus ? B::BTN_UIMAIN_DAILYBONUS_BACK
                                                   : B::BTN_UIMAIN_DAILYBONUS_CLAIM);
    }
}

// Only the current instance takes its handlers away. If another UIMain has already taken over, the
// entry under this scene name belongs to that one and has to stay.
void UIMain::onDestroy() {
    if (instance == this) {
        ClickListener::unregisterScreen(Global::sceneMainmenu);
        limitedOffer.reset();
    }
    Instance<UIMain>::onDestroy();
}

std::string UIMain::screenName(Screen s) {
    switch (s) {
    case Screen::MAIN:
        return "widgetMain";
    case Screen::ACHIEVEMENT:
        return "widgetAchievement";
    case Screen::PACKAGE:
        return "widgetPackage";
    case Screen::PACKAGE_OPEN:
        return "widgetPackage_Open";
    case Screen::SETTING:
        return "widgetSetting";
    case Screen::DAILYBONUS:
        return "widgetDailyBonus";
    case Screen::EXIT:
        return "widgetExit";
    case Screen::OFFER:
        return "widgetLimitedTimeOffer";
    }
    return "";
}

// ---- Accepting buttons -------------------------------------------------------------------------

void UIMain::setAcceptID(int id) {
    acceptID = id;
}

// acceptID has three meanings: 0 lets every button through, a positive value lets through only the
// button with that number, and a negative value lets none through.
bool UIMain::accepts(ButtonID id) const {
    return acceptID == 0 || (acceptID > 0 && static_cast<int>(id) == acceptID);
}

void UIMain::showHand(glm::vec2 spot) {
    ojHand->pointAt(spot);
}

void UIMain::showHandOn(const engine::Widget& button) {
    // The fingertip just inside the button's top edge, wherever the layout put it: the hand then
    // hangs over the button itself, in view even for one at the bottom edge.
    const engine::Widget* frame = ojHand->parent();
    // The button's rectangle is in world units, while the hand is placed in its parent's, so the
    // point is converted unless there is no parent. A button centred on x 100 with its top at -175
    // gives the world point (106, -185).
    const engine::Rect r = button.worldRect();
    const glm::vec2 at{r.centre().x + 6, r.max.y - 10};
    showHand(frame ? frame->worldTransform().inverse(at) : at);
}

void UIMain::hideHand() {
    ojHand->hide();
}

// ---- Pages -------------------------------------------------------------------------------------

void UIMain::hidePages() {
    // Hides the pages and the dark backdrop only. Panels and dialogs are separate, so show_main
    // closes the settings, the calendar and the offer itself.
    main->widgetMain->hide();
    package->widgetPackage->hide();
    packageOpen->hide();
    achievements->widgetAchievement->hide();
    ojBg->visible = false;
}

// Sets currentWidget first, because autoOpenDailyBonus further down may change it to DAILYBONUS;
// setting it at the end would leave the calendar open with Enter and the back key acting on the
// main page.
void UIMain::show_main() {
    currentWidget = Screen::MAIN;
    willShowWidgetType = WidgetType_Main::MAIN;
    hidePages();
    for (MenuPanel* p : {settings->widgetSetting, dailyBonus->widgetDailyBonus}) {
        p->hide();
    }
    if (limitedOffer) {
        limitedOffer->widgetLimitedTimeOffer->hide();
    }
    main->widgetMain->show();
    showBar(false);

    // The calendar is rolled before the bonus is offered, so that the claimed flag tested by
    // autoOpenDailyBonus belongs to today and not to the last day played.
    rollCalendar();
    autoOpenDailyBonus();
    // Until a real game has been entered, the welcome and real-game steps are put forward in that
    // order; afterwards it is the card step. The league step is added only when willShowEnd is
    // set.
    if (!Platform::IsEnterRealGame()) {
        tutorial->do_tutorial(TutorialType::Main_Welcome);
        tutorial->do_tutorial(TutorialType::Game_RealGame);
    } else {
        tutorial->do_tutorial(TutorialType::Main_GetCard);
    }
    if (TutorialController::willShowEnd) {
        tutorial->do_tutorial(TutorialType::Main_League);
    }
    // A hand left over from another page goes. dialogYes points it again when the player answers a
    // step's dialog.
    hideHand();
    refreshTimeBonus();
    main->labelBonus->visible = false;
    checkLimitedOffer();
    refreshDots();
    main->refreshPackageCount(GameData::NormalPackageCount + GameData::AdvancePackageCount);
}

void UIMain::rollCalendar() {
    const bool newMonth = Platform::isNewMonth();
    // In a new month the host is not asked about the next day at all, so at most one of the two
    // flags is true when the calendar rolls.
    const bool nextDay = !newMonth && Platform::isNextDayBonus();
    DailyBonus::roll(newMonth, nextDay);
    if (newMonth || nextDay) {
        GameData::save(); // the host tells a new day once: it must not be lost
    }
}

// Needs a network, an unclaimed day and a finished tutorial. finishTutorial calls it too, so a
// player who has just finished sees the calendar without first leaving the page.
void UIMain::autoOpenDailyBonus() {
    if (Platform::isNetworkAccess() && !GameData::IsGetCurrentDayBonus && GameData::IsFinishTutorial) {
        show_dailyBonus(true);
    }
}

void UIMain::refreshDots() {
    const bool network = Platform::isNetworkAccess();
    // firstClaimable gives a negative number when nothing is waiting, and 0 is a valid result,
    // hence the test for >= 0.
    main->spriteAchievementDot->visible = Achievements::firstClaimable() >= 0;
    main->spriteMoreGamesDot->visible = !GameData::IsClickMoreGames;
    // Without a network the calendar cannot be opened from its button, so the dot does not invite
    // the player to it.
    main->spriteDailyBonusDot->visible = network && !GameData::IsGetCurrentDayBonus;
    main->spriteTeamManageDot->visible = GameData::IsFirstEnterBall || GameData::IsFirstEnterAction ||
                                         GameData::IsFirstEnterClothe || GameData::IsFirstEnterTeam;
    main->spriteShopDot->visible = GameData::IsFirstEnterShopCard;
}

void UIMain::show_package() {
    // Remembered so that the next time this scene is built, it opens on the package page again;
    // show_main and show_achievement do the same for theirs.
    willShowWidgetType = WidgetType_Main::PACKAGE;
    currentWidget = Screen::PACKAGE;
    hidePages();
    package->widgetPackage->show();
    package->refresh();
    ojBg->visible = true;
    showBar(true);
}

void UIMain::show_package_open() {
    // willShowWidgetType is left as it was: an opening depends on a package just taken from the
    // count, so it is not a page the scene could start on.
    currentWidget = Screen::PACKAGE_OPEN;
    hidePages();
    showBar(false);
    // Relies on openPackage having set isNormalPackage. Skipping is allowed only after the
    // tutorial, so a learner goes through the cards with the Next button, and surplus cards are
    // paid out through the callback.
    const GameHelper::Package cards =
        isNormalPackage ? GameHelper::getCards_NormalPackage() : GameHelper::getCards_AdvancePackage();
    packageOpen->begin(isNormalPackage, cards, GameData::IsFinishTutorial,
                       [](int amount, CoinType type) { UICoinGroup::reward(amount, type); });
}

void UIMain::show_achievement() {
    willShowWidgetType = WidgetType_Main::ACHIEVEMENT;
    currentWidget = Screen::ACHIEVEMENT;
    hidePages();
    achievements->widgetAchievement->show();
    ojBg->visible = true;
    showBar(true);
    achievements->adButton->onEnable();
    achievements->refresh(true);
}

void UIMain::show_setting() {
    currentWidget = Screen::SETTING;
    settings->show();
    play(AudioType::Sound_dialog);
}

void UIMain::show_exit() {
    currentWidget = Screen::EXIT;
    widgetExit->show();
    widgetExit->showYesNo();
    widgetExit->hideBtnClose();
    widgetExit->setTitle("EXIT");
    widgetExit->setContent("Do you want to leave the game?");
}

void UIMain::show_dailyBonus(bool openedByItself) {
    currentWidget = Screen::DAILYBONUS;
    // show takes the opposite flag: true when the player asked for the calendar, false when it
    // opened by itself.
    dailyBonus->show(!openedByItself);
    play(AudioType::Sound_dialog);
}

void UIMain::show_limitedOffer() {
    // Made on first use, so limitedOffer may be null anywhere else in this class and is tested
    // before each use.
    if (!limitedOffer) {
        limitedOffer = std::make_unique<LimitedOfferView>(*scene_);
    }
    currentWidget = Screen::OFFER;
    limitedOffer->show();
    play(AudioType::Sound_dialog);
}

bool UIMain::offerShowing() const {
    return limitedOffer && limitedOffer->isShowing();
}

bool UIMain::isCanUpgrade() const {
    return packageOpen->isCanUpgrade();
}

// ---- The time bonus and the offer, every frame ------------------------------------------------

void UIMain::refreshTimeBonus() {
    // Once all bonuses are claimed there is no countdown to work out, so the amount and text are
    // passed empty. The last argument tells the view whether the main page is in front.
    if (TimeBonus::allClaimed()) {
        main->showTimeBonus(true, false, 0, "", currentWidget == Screen::MAIN);
        return;
    }
    const double now = realNow();
    const bool waiting = TimeBonus::update(now, Platform::timeBonusTime);
    main->showTimeBonus(false, waiting, TimeBonus::amount(),
                        TimeBonus::countdownText(TimeBonus::elapsed(now, Platform::timeBonusTime)),
                        currentWidget == Screen::MAIN);
}

void UIMain::claimTimeBonus() {
    // Platform keeps the start of the wait as a float while the claim works on a double, hence the
    // copy. It is written back only after a successful claim; a press that comes too early returns
    // 0 coins and changes nothing.
    double waitStart = Platform::timeBonusTime;
    const int coins =
        TimeBonus::claim(realNow(), waitStart, [](int c) { UICoinGroup::reward(c, CoinType::COIN); });
    if (coins == 0) {
        return;
    }
    Platform::timeBonusTime = static_cast<float>(waitStart);
    main->playBonusGain(coins);
    Platform::flurryEventTimeBonus(GameData::indexOfTimeBonus);
    refreshTimeBonus();
}

void UIMain::checkLimitedOffer() {
    // A closed offer is settled first, so its clock is not checked again on later frames.
    if (GameData::IsCloseLimitedTimeOffer) {
        main->btnOffer->visible = false;
        return;
    }
    if (LimitedOffer::check(LimitedOffer::clockStamp())) {
        main->btnOffer->visible = true;
        return;
    }
    // Its time ran out just now.
    main->btnOffer->visible = false;
    // The player may be looking at the offer as it ends. It is closed and currentWidget returned
    // to MAIN, or the back key would go on closing an offer that is no longer there.
    if (offerShowing()) {
        limitedOffer->close();
        currentWidget = Screen::MAIN;
    }
    GameData::save();
}

// ---- Clicks --------------------------------------------------------------------------------------

void UIMain::handleClick(ButtonID id) {
    // This one test holds the tutorial together. A refused press has no effect at all, and even a
    // pulse still to come is left to run.
    if (!accepts(id)) {
        return;
    }
    // Any press stops a pulse of the player's packages still to come.
    cancelInvoke("pulsePackage");
    switch (id) {
    case B::BTN_UIMAINMENU_QUICKPLAY:
        SceneController::loadNextScene(Global::sceneChooseTeam);
        return;
    case B::BTN_UIMAINMENU_CHAMPIONSHIP:
        // Quick play is not a championship mode, so it is replaced by the short season. A
        // championship mode chosen earlier is kept.
        if (UIChooseMode::gameMode == GameMode::QUICKPLAY) {
            UIChooseMode::gameMode = GameMode::SHORTSEASON;
        }
        SceneController::loadNextScene(Global::sceneChooseMode);
        return;
    case B::BTN_UIMAINMENU_LEVEL:
        SceneController::loadNextScene(Global::sceneChooseLevel);
        return;
    case B::BTN_UIMAINMENU_TEAMMANAGE:
        SceneController::loadNextScene(Global::sceneTeamManage);
        return;
    case B::BTN_UIMAINMENU_SHOP:
        SceneController::loadNextScene(Global::sceneShop);
        return;
    case B::BTN_UIMAINMENU_MOREGAME:
        main->spriteMoreGamesDot->visible = false;
        GameData::IsClickMoreGames = true;
        GameData::save();
        Platform::MoreGame();
        return;
    case B::BTN_UIMAINMENU_ARCHIEVEMENT:
        show_achievement();
        return;
    case B::BTN_UIMAINMENU_ARCHIEVEMENT_BACK:
    case B::BTN_UIMAINMENU_BONUS_CLAIM:
        show_main();
        return;
    case B::BTN_UIMAINMENU_BONUS:
        if (Platform::isNetworkAccess()) {
            show_dailyBonus(false);
        } else {
            showTips("TIPS", "You need to connect the network to receive daily bonus.");
        }
        return;
    case B::BTN_UIMAIN_DAILYBONUS_CLAIM:
        claimDailyBonus();
        return;
    case B::BTN_UIMAIN_DAILYBONUS_BACK:
        dailyBonus->widgetDailyBonus->close();
        currentWidget = Screen::MAIN;
        refreshDots();
        return;
    case B::BTN_UIMAINMENU_TIMEBONUS:
        claimTimeBonus();
        return;
    case B::BTN_UIMAINMENU_PACKAGE:
        // Coming in from the main page, the back button returns there. packageBack turns the flag
        // on again for the tutorial.
        isPackageBackToTeamManage = false;
        show_package();
        if (atStep(TutorialType::Main_GetCard)) {
            // Begins a chain in which each step unlocks only the next: buy a normal package here,
            // open it in buyPackage, Next in openPackage, then back in nextCard, and packageBack
            // leads on to team management.
            setAcceptID(static_cast<int>(B::BTN_UIMAINMENU_PACKAGE_BUY_NORMAL));
            showHand({MathHelper::fitXPos(80), -150});
        } else if (GameData::IsFinishTutorial) {
            hideHand(); // the skip's pointer has done its work
        }
        return;
    case B::BTN_UIMAINMENU_PACKAGE_BUY_NORMAL:
        buyPackage(true);
        return;
    case B::BTN_UIMAINMENU_PACKAGE_BUY_ADVANCE:
        buyPackage(false);
        return;
    case B::BTN_UIMAINMENU_PACKAGE_OPEN_NORMAL:
        openPackage(true);
        return;
    case B::BTN_UIMAINMENU_PACKAGE_OPEN_ADVANCE:
        openPackage(false);
        return;
    case B::BTN_UIMAINMENU_PACKAGE_OPEN_NEXT:
        nextCard();
        return;
    case B::BTN_UIMAINMENU_PACKAGE_OPEN_SKIP:
        packageOpen->skip();
        return;
    case B::BTN_UIMAINMENU_PACKAGEBACK:
        packageBack();
        return;
    case B::BTN_UIMAINMENU_SETTING:
        show_setting();
        return;
    case B::BTN_UIMAINMENU_SETTING_BACK:
        settingBack();
        return;
    case B::BTN_UIMAINMENU_CREDITS:
        settings->showCredits();
        return;
    case B::BTN_UIMAINMENU_MUSIC:
        toggleMusic();
        return;
    case B::BTN_UIMAINMENU_SOUND:
        toggleSound();
        return;
    case B::BTN_UIMAINMENU_NOTIFICATION:
        // Notifications are set at the next start.
        GameData::isNotificationOn = !GameData::isNotificationOn;
        GameData::save();
        settings->refresh();
        return;
    case B::BTN_UIMAINMENU_EXITYES:
        GameData::save();
        engine::Engine::requestQuit();
        return;
    case B::BTN_UIMAINMENU_EXITNO:
        widgetExit->close();
        currentWidget = Screen::MAIN;
        // If an interstitial is up, the same answer takes it away too.
        if (Platform::isFullScreenShowing()) {
            Platform::closeFullScreen();
        }
        return;
    case B::BTN_UIMAINMENU_TIMELIMITOFFER:
        show_limitedOffer();
        return;
    case B::BTN_UIMAINMENU_TIMELIMITOFFER_BACK:
        if (limitedOffer) {
            limitedOffer->close();
        }
        currentWidget = Screen::MAIN;
        return;
    case B::BTN_UIMAINMENU_TIMELIMITOFFER_BUY:
        // Only asks for the payment. Success is handled in OnIAPSuccess, so the offer stays open
        // until then.
        Platform::callBilling(Platform::OFFER_BILLING_ID);
        return;
    case B::BTN_DIALOG_YES:
        dialogYes();
        return;
    case B::BTN_DIALOG_NO:
        dialog->close();
        return;
    default:
        ClickListener::logNotFound(id);
    }
}

void UIMain::claimDailyBonus() {
    // The button can be pressed again after a claim, and the second press must not pay twice.
    if (GameData::IsGetCurrentDayBonus) {
        return;
    }
    // Read before the claim, so that the event names the day that was claimed even if the claim
    // moves CurrentDay on.
    const int day = GameData::CurrentDay;
    DailyBonus::claim([this](int amount, CoinType type) {
        UICoinGroup::reward(amount, type);
        dailyBonus->popReward(type, amount);
    });
    Platform::flurryEventDailyBonus(day);
    dailyBonus->playClaim();
    main->spriteDailyBonusDot->visible = false;
    main->refreshPackageCount(GameData::NormalPackageCount + GameData::AdvancePackageCount);
}

// handleClick has already called off a pulse that had not begun; this stops one that is running,
// so a quick second purchase starts from a package at its normal size.
void UIMain::buyPackage(bool normal) {
    package->cancelPulse();
    const bool paid = normal ? UICoinGroup::cost(PackageView::kNormalPrice, CoinType::COIN)
                             : UICoinGroup::cost(PackageView::kAdvancePrice, CoinType::GEM);
    // When the player cannot pay, nothing has been added yet. The shop opens on the currency that
    // was short: coins for a normal package, gems for an advance one.
    if (!paid) {
        UIShop::willShowShopType = normal ? ShopType::COINS : ShopType::GEMS;
        SceneController::loadNextScene(Global::sceneShop);
        return;
    }
    (normal ? GameData::NormalPackageCount : GameData::AdvancePackageCount) += 1;
    // Saved straight after the payment so that the package is kept before any animation or event
    // runs. The save at the end then covers the first-purchase flags.
    GameData::save();
    package->playBought(normal);
    // The flight in playBought lasts 0.5 s, so a normal package pulses as it lands and an advance
    // one a quarter of a second later.
    invoke("pulsePackage", normal ? 0.5f : 0.75f, [this, normal] { package->pulse(normal); });
    if (normal) {
        Platform::flurryBuyPackage_Normal();
        // The purchase the tutorial asks for does not use up the flag, so the event reports the
        // first normal package bought of the player's own accord.
        if (GameData::IsFinishTutorial && GameData::IsFirstBuyNormal) {
            GameData::IsFirstBuyNormal = false;
            Platform::flurryFirstBuyNormalPackage();
        }
        if (atStep(TutorialType::Main_GetCard)) {
            setAcceptID(static_cast<int>(B::BTN_UIMAINMENU_PACKAGE_OPEN_NORMAL));
            showHand({MathHelper::fitXPos(-220), -150});
        }
    } else {
        Platform::flurryBuyPackage_Advance();
        if (GameData::IsFirstBuyAdvance) {
            Platform::flurryFirstBuyAdvancePackage();
            GameData::IsFirstBuyAdvance = false;
        }
    }
    GameData::save();
}

void UIMain::openPackage(bool normal) {
    // A reference, so the lowering below changes the saved count itself. The count must be at
    // least 1, because an open button with nothing behind it can still be pressed.
    int& count = normal ? GameData::NormalPackageCount : GameData::AdvancePackageCount;
    if (count < 1) {
        return;
    }
    count -= 1;
    // Must be set before show_package_open, which reads it to choose the kind of cards.
    isNormalPackage = normal;
    show_package_open();
    if (normal && !GameData::IsFinishTutorial) {
        setAcceptID(static_cast<int>(B::BTN_UIMAINMENU_PACKAGE_OPEN_NEXT));
        // The hand follows onto the page it opened, or it would point at an empty spot there.
        showHandOn(*packageOpen->btnNext);
    }
    GameData::Achieve_OpenPackage += 1;
    const int before = GameData::CountOpenPackage;
    GameData::CountOpenPackage += 1;
    // Tests the count before this opening, so the fifth package reports 0 and the tenth reports 1.
    // Equality, not >=, keeps each report to a single opening.
    if (before == 4) {
        Platform::flurryOpenPackageCount(0);
    } else if (before == 9) {
        Platform::flurryOpenPackageCount(1);
    }
    // One save covers the lowered count, the achievement progress and the opening counter.
    GameData::save();
}

// next returns true while cards remain. Otherwise the package page comes back, and its refresh
// shows the lowered count.
void UIMain::nextCard() {
    if (packageOpen->next()) {
        return;
    }
    // All ten are out: back to the packages.
    show_package();
    if (atStep(TutorialType::Main_GetCard)) {
        setAcceptID(static_cast<int>(B::BTN_UIMAINMENU_PACKAGEBACK));
        // Our back button sits top left; a hand at the bottom edge would hang out of view.
        showHandOn(*package->btnBack);
    }
}

void UIMain::packageBack() {
    // In the tutorial the next lesson is in team management, so the flag is forced on and the back
    // button leads there instead of to the main page.
    if (atStep(TutorialType::Main_GetCard)) {
        isPackageBackToTeamManage = true;
        Platform::flurryTutorial(13);
    }
    if (isPackageBackToTeamManage) {
        SceneController::loadNextScene(Global::sceneTeamManage);
    } else {
        show_main();
    }
}

void UIMain::claimAchievement(AchieveItem& item) {
    // Achievement rows call this directly and not through handleClick, so the tutorial's lock is
    // tested here. Unlike accepts, it lets nothing through unless acceptID is 0.
    if (acceptID != 0) {
        return;
    }
    const AchieveType type = item.achieveType;
    const int gems = Achievements::claim(type, [&item](int g) {
        UICoinGroup::reward(g, CoinType::GEM);
        if (UICoinGroup::instance) {
            UICoinGroup::instance->rewardAnimation(CoinType::GEM, item.spriteGem->position, g, &item);
        }
    });
    // Zero gems means there was nothing to claim, so no sound is played and no event sent.
    if (gems == 0) {
        return;
    }
    play(AudioType::Sound_achievestar);
    // The events count from 0, so a claim count of 1 is reported as 0.
    const int claimed = GameData::AchieveClaimCount[static_cast<std::size_t>(type)] - 1;
    if (type == AchieveType::COUNT_COACHMAX) {
        Platform::flurryEventAchievementCoachMax(claimed);
    } else if (type == AchieveType::OPENPACKAGE) {
        Platform::flurryEventAchievementOpenPackages(claimed);
    } else if (type == AchieveType::WIN) {
        Platform::flurryEventAchievementWin(claimed);
    }
    // The row first tries to update itself. If it reports false, the whole list is refreshed.
    if (!item.init()) {
        achievements->refresh(true);
    }
}

void UIMain::toggleMusic() {
    // The flag changes first and decides which way the controller goes. With no controller the
    // choice is still saved and shown; toggleSound works the same way.
    GameData::isMusicOn = !GameData::isMusicOn;
    if (AudioController::instance) {
        if (GameData::isMusicOn) {
            AudioController::instance->turnOnMusic();
        } else {
            AudioController::instance->turnOffMusic();
        }
    }
    GameData::save();
    settings->refresh();
}

void UIMain::toggleSound() {
    GameData::isSoundOn = !GameData::isSoundOn;
    if (AudioController::instance) {
        if (GameData::isSoundOn) {
            AudioController::instance->turnOnSound();
        } else {
            AudioController::instance->turnOffSound();
        }
    }
    GameData::save();
    settings->refresh();
}

void UIMain::settingBack() {
    // One button serves two levels: from the credits it returns to the switches, and only from
    // there does it close the panel. currentWidget stays SETTING in between.
    if (settings->isShowingCredits) {
        settings->showSettings();
        return;
    }
    settings->widgetSetting->close();
    currentWidget = Screen::MAIN;
}

void UIMain::showTips(const std::string& title, const std::string& content) {
    // Marks the dialog as a plain message, so dialogYes merely closes it instead of taking OK as
    // an answer to a tutorial step.
    dialogUse_ = DialogUse::TIPS;
    dialog->show();
    dialog->showOk();
    dialog->hideBtnClose();
    dialog->setTitle(title);
    dialog->setContent(content);
}

void UIMain::dialogYes() {
    // The dialog is shared by tips, the purchase message and the tutorial. Only an unfinished
    // tutorial with dialogUse_ at NONE goes on to the steps below; in the other cases OK just
    // closes it.
    if (GameData::IsFinishTutorial || dialogUse_ != DialogUse::NONE) {
        dialogUse_ = DialogUse::NONE;
        dialog->close();
        return;
    }
    switch (TutorialController::preTutorialType) {
    case TutorialType::Main_Welcome:
        UIChooseMode::gameMode = GameMode::QUICKPLAY;
        SceneController::loadNextScene(Global::sceneGame);
        return;
    case TutorialType::Game_RealGame:
        dialog->close();
        setAcceptID(static_cast<int>(B::BTN_UIMAINMENU_QUICKPLAY));
        showHand({190, -20});
        return;
    case TutorialType::Main_GetCard:
        dialog->close();
        setAcceptID(static_cast<int>(B::BTN_UIMAINMENU_PACKAGE));
        main->widgetMain->show();
        // The hand moves right by the width of the notch: with none its x is -340, with a notch of
        // 40 it is -300.
        showHand({static_cast<float>(DeviceUtil::GetNotchWidth()) - 340, -25});
        return;
    case TutorialType::Main_League:
        finishTutorial();
        return;
    default:
        return;
    }
}

void UIMain::showTutorialDialog(const std::string& title, const std::string& content, bool offerSkip) {
    dialogUse_ = DialogUse::NONE;
    dialog->show();
    dialog->showOk();
    dialog->hideBtnClose();
    dialog->setContent(content);
    dialog->setTitle(title);
    dialog->ignoreBackKey = true;
    // With the skip beside it, OK takes the right-hand place of a yes.
    btnSkipTutorial->visible = offerSkip;
    // OK moves to x 88, mirroring the skip button at -88, and returns to the middle when there is
    // no skip. finishTutorial puts it back as well, since tips use the same dialog.
    dialog->btnOk->position.x = offerSkip ? 88.0f : 0.0f;
    // From here only OK passes handleClick, until dialogYes moves the lock to another button or
    // finishTutorial lifts it.
    setAcceptID(static_cast<int>(B::BTN_DIALOG_YES));
}

void UIMain::skipTutorial() {
    // As this press never passes accepts, everything is tested here: only the welcome step can be
    // skipped, and a dialog already closing takes no second press that would pay the 1000 coins
    // again.
    if (GameData::IsFinishTutorial || !dialog->isShowing() || dialog->isDismissing() ||
        TutorialController::preTutorialType != TutorialType::Main_Welcome) {
        return;
    }
    // Has to run before the hand is placed, because it points the hand at a different spot itself.
    finishTutorial();
    // A skipper owns no team yet: the 1000 coins buy the first package, so the hand shows where,
    // not the leagues a tour's graduate can play at once.
    showHand({static_cast<float>(DeviceUtil::GetNotchWidth()) - 340, -25});
}

void UIMain::finishTutorial() {
    dialog->close();
    btnSkipTutorial->visible = false;
    dialog->btnOk->position.x = 0;
    // Opens all buttons again. This must happen here, as a lock left on would outlast the tutorial
    // and keep the menu from answering.
    setAcceptID(0);
    showHand({190, -142});
    // Set before the payment and the calendar: the payment saves it, and autoOpenDailyBonus does
    // nothing while the tutorial counts as unfinished.
    GameData::IsFinishTutorial = true;
    GameData::CardsCount[7] = 0;
    // The payment saves the progress, now that it is kept.
    UICoinGroup::reward(1000, CoinType::COIN);
    if (UICoinGroup::instance && dialog->panel->parent()) {
        UICoinGroup::instance->rewardAnimation(CoinType::COIN, {0, -90}, 1000, dialog->panel->parent());
    }
    main->playBonusGain(1000, {50, -100}, {50, -80});
    Platform::flurryTutorial(15);
    rollCalendar();
    autoOpenDailyBonus();
}

void UIMain::handleBackEvent() {
    // In the tutorial the back key can close an interstitial but never leaves a step.
    if (!GameData::IsFinishTutorial) {
        if (Platform::isFullScreenShowing()) {
            Platform::closeFullScreen();
        }
        return;
    }
    engine::Log::info("currentWidget: " + screenName(currentWidget));
    // The coin bar's dialog lies over whichever page is in front, so it is answered before
    // currentWidget is considered.
    if (UICoinGroup::instance && UICoinGroup::instance->isDialogShowing()) {
        UICoinGroup::instance->ClickDiaolg_No();
        return;
    }
    switch (currentWidget) {
    case Screen::MAIN:
        // Works from the top layer down: an interstitial first, then the shared dialog, and only
        // on a bare main page the question about leaving.
        if (Platform::isFullScreenShowing()) {
            Platform::closeFullScreen();
        } else if (dialog->isShowing()) {
            dialog->close();
        } else {
            show_exit();
        }
        return;
    case Screen::OFFER:
        handleClick(B::BTN_UIMAINMENU_TIMELIMITOFFER_BACK);
        return;
    case Screen::ACHIEVEMENT:
        handleClick(B::BTN_UIMAINMENU_ARCHIEVEMENT_BACK);
        return;
    case Screen::PACKAGE:
        handleClick(B::BTN_UIMAINMENU_PACKAGEBACK);
        return;
    case Screen::SETTING:
        handleClick(B::BTN_UIMAINMENU_SETTING_BACK);
        return;
    // The back key does nothing during an opening. The way out is nextCard, once the cards are
    // out.
    case Screen::PACKAGE_OPEN:
        return;
    case Screen::DAILYBONUS:
        if (Platform::isFullScreenShowing()) {
            Platform::closeFullScreen();
        } else if (GameData::IsGetCurrentDayBonus) {
            handleClick(B::BTN_UIMAIN_DAILYBONUS_BACK);
        }
        return;
    case Screen::EXIT:
        // Only the interstitial closes on this press, and the exit dialog stays for the next one.
        if (Platform::isFullScreenShowing()) {
            onFullScreenClosed();
            Platform::closeFullScreen();
        } else {
            handleClick(B::BTN_UIMAINMENU_EXITNO);
        }
        return;
    }
}

// Called after a successful payment. It adds nothing to the player's goods itself, but ends the
// offer for good, redraws the package count and confirms the purchase.
void UIMain::OnIAPSuccess() {
    if (offerShowing()) {
        limitedOffer->close();
        currentWidget = Screen::MAIN;
    }
    GameData::IsCloseLimitedTimeOffer = true;
    main->btnOffer->visible = false;
    main->refreshPackageCount(GameData::NormalPackageCount + GameData::AdvancePackageCount);
    // Keeps OK from being taken for a tutorial answer if the purchase message appears before the
    // tutorial is over.
    dialogUse_ = DialogUse::OFFER_BOUGHT;
    dialog->show();
    dialog->showOk();
    dialog->hideBtnClose();
    dialog->setTitle("CONGRADULATIONS");
    dialog->setContent(LimitedOfferView::boughtText());
    Platform::flurryEventIAP(Platform::OFFER_BILLING_ID);
    GameData::save();
}

void UIMain::onFullScreenClosed() {
    // The exit dialog keeps its place: nothing moved it aside for the interstitial here.
}

} // namespace fb
