#pragma once
#include "engine/core/Component.h"
#include "game/host/Host.h"
#include "game/host/HostCallbacks.h"

#include <array>
#include <functional>
#include <memory>
#include <string>

namespace fb {

// The game's way to its host. Every wrapper calls the host method of the same name (in quotes
// below); with the null host each answers the no-host value. Main thread only, except
// queueFromHostThread.
//
// A Platform object is also the persistent host object: the first scene creates one, it lives for
// the whole process, runs the start-up checks once, and turns the host's callbacks into game
// effects (the limited offer, news of a bought pack for the shop, the advert reward). Copies that
// later scenes create go away at once.
class Platform : public engine::Component, public HostCallbacks {
public:
    // The live persistent object, or null.
    static inline Platform* instance = nullptr;

    void awake() override;
    void onDestroy() override;
    // Once per process: the time-bonus clock, the all-teams event, the offer, the day check and
    // the notifications.
    void init();
    void onPurcaseSuccess(const std::string& sku) override;
    void onAdClosed(const std::string& message) override;
    void onFullScreenSmallClosed() override;
    // The application gained or lost the focus: progress is saved either way.
    static void OnApplicationFocus(bool hasFocus);
    // Credits the bought offer's cards and packages the host holds, once.
    static void deliverOffer();

    // The host handle (the phone's current activity, the desktop host, or the null host).
    static Host& host();
    // A real host is there (not the null host that answers every call with its no-host value).
    static bool hasHost();
    // Takes ownership; nullptr puts the null host back.
    static void setHost(std::unique_ptr<Host> host);
    // The receiver of host messages (the persistent host object); not owned, nullptr to clear.
    static void setCallbacks(HostCallbacks* receiver);
    static HostCallbacks* callbacks();

    // Purchase ids the host reports back: coin packs 0-5, gem packs 6-11, the offer (billing id 12).
    static inline const std::array<std::string, 6> SKU_ID = {"sku_199",  "sku_499",  "sku_999",
                                                             "sku_1999", "sku_4999", "sku_9999"};
    static inline const std::array<std::string, 6> HYPER_ID = {"hyper_199",  "hyper_499",  "hyper_999",
                                                               "hyper_1999", "hyper_4999", "hyper_9999"};
    static inline const std::string OFFER_ID = "offer_499";
    static constexpr int OFFER_BILLING_ID = 12;

    static inline bool isFeatureViewShowed = false; // set when the main menu first starts
    static inline bool isShowADReward = false;      // set by a closed advert, cleared by the advert button
    // Kept for the persistent host object: real seconds at which the time-bonus wait began, and
    // whether its once-per-process start-up has run.
    static inline float timeBonusTime = 0.0f;
    static inline bool isInit = false;

    // Host to game, by message name ("onPurcaseSuccess", "onAdClosed", "onFullScreenSmallClosed").
    // Delivered at once to the receiver; call on the main thread.
    static void receiveMessage(const std::string& message, const std::string& argument = {});
    // For hosts that answer on another thread: the message waits until deliverQueued, which the
    // main loop calls once a frame.
    static void queueFromHostThread(const std::string& message, const std::string& argument = {});
    static void deliverQueued();

    // Any call by name, for methods without a wrapper.
    static HostValue call(const std::string& method, const HostArgs& args = {});

    // Balances (the host is their only store).
    static int getCoinCount();           // "getCoinCount"
    static int getGemCount();            // "getGemCount"
    static void addCoinCount(int delta); // "addCoinCount"
    static void addGemCount(int delta);  // "addGemCount"
    // Purchases and adverts.
    static void callBilling(int id);                // "callBilling"
    static bool getIsAdFree();                      // "getIsAdFree"
    static int getCardCount();                      // "getCardCount"
    static int getPackageCount();                   // "getPackageCount"
    static bool isAdReadyToDisplay();               // "isAdReadyToDisplay"
    static void displayAd();                        // "displayAd"
    static bool IsLowSDK();                         // "IsLowSDK"
    static void showFullScreen(bool value = false); // "showFullScreen"
    static void closeFullScreen();                  // "closeFullScreen"
    static bool isFullScreenReady();                // "isFullScreenReady"
    static bool isFullScreenShowing();              // "isFullScreenShowing"
    static void showFeatureView();                  // "showFeatureView"
    static void closeFeatureView();                 // "closeFeatureView"
    // Adverts stop after a paid pack: "closeFeatureView" then "closeFullScreen".
    static void setAdFree();
    // Start-up splash and screen.
    static std::int64_t internalGetTimeLeft(); // "internalGetTimeLeft"
    static void hideFakeLoading();             // "hideFakeLoading"
    static float internalGetSafeWidthRatio();  // "internalGetSafeWidthRatio"
    static float GetSafeWidthRatio();          // the same, under the name the insets use
    // Calendar and network.
    static bool isNetworkAccess(); // "isNetworkAccess"
    static bool isNewMonth();      // "isNewMonth"
    static bool isNextDayBonus();  // "isNextDayBonus"
    // Notifications and pages.
    static void SetNotification(int id, const std::string& text); // "SetNotification"
    static void CancelNotification(int id);                       // "CancelNotification"
    static void Rate();                                           // "Rate"
    static void MoreGame();                                       // "MoreGame"
    // Host-kept flags.
    static bool IsEnterRealGame();  // "IsEnterRealGame"
    static bool IsShowedRate();     // "IsShowedRate"
    static void setEnterRealGame(); // "setEnterRealGame"
    static void setShowedRate();    // "setShowedRate"

    // Analytics events, named as the host names them.
    static void flurryEvent(const std::string& event);
    static void flurryEvent(const std::string& event, int value);

    static void flurryEventUnlockAllTeam() { flurryEvent("flurryEventUnlockAllTeam"); }
    static void flurryEventQuickPlayStart() { flurryEvent("flurryEventQuickPlayStart"); }
    static void flurryBuyPackage_Normal() { flurryEvent("flurryBuyPackage_Normal"); }
    static void flurryBuyPackage_Advance() { flurryEvent("flurryBuyPackage_Advance"); }
    static void flurryFirstBuyNormalPackage() { flurryEvent("flurryFirstBuyNormalPackage"); }
    static void flurryFirstBuyAdvancePackage() { flurryEvent("flurryFirstBuyAdvancePackage"); }
    static void flurryCostGemUnlockMode() { flurryEvent("flurryCostGemUnlockMode"); }

    static void flurryEventHighestLevel(int v) { flurryEvent("flurryEventHighestLevel", v); }
    static void flurryEventHighestLevelTeam(int v) { flurryEvent("flurryEventHighestLevelTeam", v); }
    static void flurryEventCoachUpgrade(int v) { flurryEvent("flurryEventCoachUpgrade", v); }
    static void flurryEventUnlockAction(int v) { flurryEvent("flurryEventUnlockAction", v); }
    static void flurryEventUnlockClothe(int v) { flurryEvent("flurryEventUnlockClothe", v); }
    static void flurryEventUnlockBall(int v) { flurryEvent("flurryEventUnlockBall", v); }
    static void flurryEventBuyCard(int v) { flurryEvent("flurryEventBuyCard", v); }
    static void flurryEventIAP(int v) { flurryEvent("flurryEventIAP", v); }
    static void flurryEventBuyPhysical(int v) { flurryEvent("flurryEventBuyPhysical", v); }
    static void flurryEventQuickPlayResult(int v) { flurryEvent("flurryEventQuickPlayResult", v); }
    static void flurryEventLeaguePlayResult(int v) { flurryEvent("flurryEventLeaguePlayResult", v); }
    static void flurryEventLeaguePlayStart(int v) { flurryEvent("flurryEventLeaguePlayStart", v); }
    static void flurryEventUnlockLeague(int v) { flurryEvent("flurryEventUnlockLeague", v); }
    static void flurryEventPlayLeagueCount(int v) { flurryEvent("flurryEventPlayLeagueCount", v); }
    static void flurryEventWinLeagueCount(int v) { flurryEvent("flurryEventWinLeagueCount", v); }
    static void flurryEventDailyBonus(int v) { flurryEvent("flurryEventDailyBonus", v); }
    static void flurryEventTimeBonus(int v) { flurryEvent("flurryEventTimeBonus", v); }
    static void flurryEventAchievementWin(int v) { flurryEvent("flurryEventAchievementWin", v); }
    static void flurryEventAchievementOpenPackages(int v) {
        flurryEvent("flurryEventAchievementOpenPackages", v);
    }
    static void flurryEventAchievementCoachMax(int v) { flurryEvent("flurryEventAchievementCoachMax", v); }
    static void flurryTutorial(int v) { flurryEvent("flurryTutorial", v); }
    static void flurryOpenPackageCount(int v) { flurryEvent("flurryOpenPackageCount", v); }
    static void flurryLevel_Enter(int v) { flurryEvent("flurryLevel_Enter", v); }
    static void flurryLevel_Win(int v) { flurryEvent("flurryLevel_Win", v); }
    static void flurryLevel_Lose(int v) { flurryEvent("flurryLevel_Lose", v); }

private:
    static bool callBool(const char* method, const HostArgs& args = {});
    static int callInt(const char* method, const HostArgs& args = {});
    static void callVoid(const char* method, const HostArgs& args = {});
};

} // namespace fb
