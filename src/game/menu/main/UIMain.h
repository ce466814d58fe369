#pragma once
#include "game/input/ButtonID.h"
#include "game/utils/Instance.h"

#include <glm/glm.hpp>

#include <memory>
#include <string>

namespace fb {

namespace engine {
class Button;
class Scene;
class Widget;
} // namespace engine

struct MenuScreen;
class ADReward;
class AchieveItem;
class AchievementView;
class DailyBonusView;
class LimitedOfferView;
class MainView;
class NotchAdaptorMainMenu;
class PackageOpenView;
class PackageView;
class SettingView;
class TutorialController;
class TutorialHand;
class UIDialog;

// The page the main menu opens on; each of its three pages records itself here as it shows, so
// that coming back to the menu reopens the last of them.
enum class WidgetType_Main { MAIN = 0, PACKAGE = 1, ACHIEVEMENT = 2 };

// The main menu: its main page with the ways into play and to the other screens, and the screens
// it runs itself: the daily bonus calendar, the timed coin bonus, buying and opening packages,
// the achievements with their gem rewards and the rewarded advert, the settings and credits, the
// exit dialog and the limited offer. The tutorial steers it through acceptID, the hand and the
// dialog. The rules behind it live under data/; this screen shows them and routes the clicks.
class UIMain : public Instance<UIMain> {
public:
    // The screen in front.
    enum class Screen { MAIN, ACHIEVEMENT, PACKAGE, PACKAGE_OPEN, SETTING, DAILYBONUS, EXIT, OFFER };

    static inline WidgetType_Main willShowWidgetType = WidgetType_Main::MAIN;
    // The package page's back goes to team management instead of the main page.
    static inline bool isPackageBackToTeamManage = false;

    UIMain();
    ~UIMain() override;

    void build(const MenuScreen& screen);
    void start() override;
    void update(float dt) override;
    void onDestroy() override;

    void handleClick(ButtonID id);
    // The back key, as the screen in front takes it.
    void handleBackEvent();
    // Enter on a desktop: the main page's quick play, the exit dialog's yes.
    void handleEnterKey();
    // -1 takes no button, 0 every button, a positive value only the button of that number.
    void setAcceptID(int id);
    bool accepts(ButtonID id) const;

    void show_main();
    void show_package();
    void show_package_open();
    void show_achievement();
    void show_setting();
    void show_exit();
    // The daily bonus; opened by itself it keeps no close button until today is taken.
    void show_dailyBonus(bool openedByItself);
    void show_limitedOffer();
    bool isCanUpgrade() const;

    // The host bridge: the limited offer was bought; the small interstitial closed.
    void OnIAPSuccess();
    void onFullScreenClosed();

    // The tutorial's hand, pointing at `spot` of the frame.
    void showHand(glm::vec2 spot);
    void showHandOn(const engine::Widget& button);
    void hideHand();
    // A tutorial step's dialog: OK only, no way to close it, and nothing but OK accepted. The
    // first one also offers "skip tutorial" beside OK.
    void showTutorialDialog(const std::string& title, const std::string& content, bool offerSkip = false);
    // The tutorial ends for good: saved as finished, team 7's cards back to 0, 1000 coins paid.
    // The closing dialog's OK, and "skip tutorial" on the first one.
    void finishTutorial();

    static std::string screenName(Screen screen);

    int acceptID = 0;
    Screen currentWidget = Screen::MAIN;
    bool isNormalPackage = true;
    UIDialog* dialog = nullptr;
    UIDialog* widgetExit = nullptr;
    TutorialHand* ojHand = nullptr;
    TutorialController* tutorial = nullptr;
    ADReward* adReward = nullptr;
    engine::Widget* ojBg = nullptr;
    engine::Button* btnSkipTutorial = nullptr; // on the dialog, shown only by the first step
    NotchAdaptorMainMenu* notch = nullptr;

    std::unique_ptr<MainView> main;
    std::unique_ptr<PackageView> package;
    std::unique_ptr<PackageOpenView> packageOpen;
    std::unique_ptr<AchievementView> achievements;
    std::unique_ptr<SettingView> settings;
    std::unique_ptr<DailyBonusView> dailyBonus;
    std::unique_ptr<LimitedOfferView> limitedOffer; // made on first use

private:
    void hidePages();
    void rollCalendar();
    void autoOpenDailyBonus();
    void refreshTimeBonus();
    void refreshDots();
    void checkLimitedOffer();
    void claimDailyBonus();
    void claimTimeBonus();
    void buyPackage(bool normal);
    void openPackage(bool normal);
    void nextCard();
    void packageBack();
    void claimAchievement(AchieveItem& item);
    void toggleMusic();
    void toggleSound();
    void settingBack();
    void dialogYes();
    void skipTutorial();
    void showTips(const std::string& title, const std::string& content);
    bool offerShowing() const;

    enum class DialogUse { NONE, TIPS, OFFER_BOUGHT };
    DialogUse dialogUse_ = DialogUse::NONE;
    engine::Scene* scene_ = nullptr;
    bool started_ = false;
};

} // namespace fb
