#pragma once
#include "game/host/Host.h"

#include <functional>
#include <memory>
#include <string>
#include <unordered_map>

namespace fb::engine {
class Store;
class UiRoot;
} // namespace fb::engine

namespace fb {

class DesktopAdvertSheet;
class DesktopStoreSheet;

// The host when playing on the desktop: balances and host flags in the store (under keys that
// saved progress never uses), analytics as JSON lines in a file, calendar checks from the local
// clock, a TEST STORE that hands out packs without taking any money, rewarded adverts that are
// plainly labelled test adverts, and no interstitials.
class DesktopHost : public Host {
public:
    // Store keys of this host; none of them is a saved-progress key.
    static constexpr const char* kCoinsKey = "desktop_host_coins";
    static constexpr const char* kGemsKey = "desktop_host_gems";
    static constexpr const char* kMonthKey = "desktop_host_last_month"; // year * 100 + month
    static constexpr const char* kDayKey = "desktop_host_last_day";     // year * 10000 + month * 100 + day
    static constexpr const char* kEnterRealGameKey = "desktop_host_enter_real_game";
    static constexpr const char* kShowedRateKey = "desktop_host_showed_rate";
    static constexpr const char* kRatedKey = "desktop_host_rated"; // the rating prompt was answered yes
    static constexpr const char* kAdFreeKey = "desktop_host_ad_free";
    static constexpr const char* kOfferCardsKey = "desktop_host_offer_cards";
    static constexpr const char* kOfferPackagesKey = "desktop_host_offer_packages";

    // What the test store hands out: coins for billing ids 0-5, gems for 6-11, and for the offer
    // (id 12) its coins, and the cards and advance packages that the game collects through
    // "getCardCount" and "getPackageCount".
    static constexpr int kCoinPacks[6] = {5000, 13000, 30000, 65000, 170000, 350000};
    static constexpr int kGemPacks[6] = {50, 130, 300, 650, 1700, 3500};
    static constexpr int kOfferCards = 50;
    static constexpr int kOfferPackages = 3;
    static constexpr int kOfferCoins = 2000;

    DesktopHost(engine::Store& store, std::string analyticsPath);
    ~DesktopHost() override;

    // From now on purchases and adverts show on sheets drawn in `ui` (the window's). A purchase
    // first asks on the store sheet, which names it a test purchase; only BUY credits the pack.
    // An advert plays as a test advert for a few seconds or until skipped. The game hears of
    // either on the next frame, as a phone's store and advert network answer from their own
    // threads. Without sheets (headless) every purchase goes through and every advert closes at
    // once. The sheets must go before `ui` does (setHost(nullptr)).
    void useSheets(engine::UiRoot& ui);
    DesktopStoreSheet* storeSheet() const { return sheet_.get(); }
    DesktopAdvertSheet* advertSheet() const { return advertSheet_.get(); }

    std::string name() const override { return "desktop"; }
    HostValue call(const std::string& method, const HostArgs& args) override;

    // One analytics line: {"event": ..., "value": ..., "time": epoch seconds}.
    static std::string analyticsLine(const std::string& event, const HostValue& value, std::int64_t time);

private:
    using Handler = std::function<HostValue(const HostArgs&)>;

    void addToBalance(const char* key, const char* what, const HostArgs& args, const char* method);
    void billing(const HostArgs& args);
    void completePurchase(int id, bool answerLater);
    void playAdvert();
    bool calendarChanged(const char* key, int current);
    void recordAnalytics(const std::string& event, const HostArgs& args);

    engine::Store& store_;
    std::string analyticsPath_;
    bool analyticsFailed_ = false;
    std::unordered_map<std::string, Handler> handlers_;
    std::unique_ptr<DesktopStoreSheet> sheet_;
    std::unique_ptr<DesktopAdvertSheet> advertSheet_;
};

} // namespace fb
