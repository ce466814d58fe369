/*
 * Tests the static Platform layer between the game and a host, in both directions. Outward, a
 * wrapper turns a game call into a method name and arguments for the installed host, and an answer
 * of the wrong kind is replaced by a fixed no-host value. Inward, a named message goes to the
 * registered receiver, directly or through a queue that another thread fills and the main thread
 * empties. Host and receiver are static state, so the fixture clears both after each test.
 */
#include "game/host/HostFactory.h"
#include "game/host/NullHost.h"
#include "game/host/Platform.h"
#include "game/host/RecordingHost.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>

#include <functional>
#include <thread>

namespace fb {
namespace {

using engine::LogLevel;

using test::RecordingHost;

struct Receiver : HostCallbacks {
    std::vector<std::string> got;
    std::vector<std::thread::id> threads;
    void onPurcaseSuccess(const std::string& sku) override { note("purchase " + sku); }
    void onAdClosed(const std::string& message) override { note("ad " + message); }
    void onFullScreenSmallClosed() override { note("fullscreen"); }
    // Runs on whichever thread delivers the message. The two lists grow together, so an entry in
    // `threads` belongs to the entry of `got` at the same index.
    void note(std::string s) {
        got.push_back(std::move(s));
        threads.push_back(std::this_thread::get_id());
    }
};

class PlatformTest : public ::testing::Test {
protected:
    void TearDown() override {
        // Receivers and call lists are locals of the tests, so Platform must not go on using them
        // in the next one.
        Platform::setHost(nullptr);
        Platform::setCallbacks(nullptr);
    }
    test::LogCapture log;
};

// The answers the game relies on when there is no host, straight from the host table.
struct NoHostCase {
    const char* method;
    // The literals in the table carry their type: the time left is written as a 64-bit -1 and the
    // width ratio as a float, while empty braces mean no answer at all.
    HostValue expected;
};
const NoHostCase kNoHost[] = {
    {"getCoinCount", 0},
    {"getGemCount", 0},
    {"getIsAdFree", false},
    {"getCardCount", 0},
    {"getPackageCount", 0},
    {"isAdReadyToDisplay", false},
    {"IsLowSDK", false},
    {"isFullScreenReady", false},
    {"isFullScreenShowing", false},
    {"internalGetTimeLeft", std::int64_t{-1}},
    {"internalGetSafeWidthRatio", 1.0f},
    {"isNetworkAccess", false},
    {"isNewMonth", false},
    {"isNextDayBonus", false},
    {"IsEnterRealGame", false},
    {"IsShowedRate", false},
    // void calls answer nothing
    {"addCoinCount", {}},
    {"callBilling", {}},
    {"displayAd", {}},
    {"showFullScreen", {}},
    {"closeFullScreen", {}},
    {"showFeatureView", {}},
    {"closeFeatureView", {}},
    {"hideFakeLoading", {}},
    {"SetNotification", {}},
    {"CancelNotification", {}},
    {"Rate", {}},
    {"MoreGame", {}},
    {"setEnterRealGame", {}},
    {"setShowedRate", {}},
    {"flurryEventIAP", {}},
    {"flurryTutorial", {}},
};

TEST_F(PlatformTest, NullHostAnswersEveryNoHostValue) {
    NullHost host;
    for (const auto& c : kNoHost) {
        // Called without arguments even where the method takes some, since the no-host answer goes
        // by the name.
        EXPECT_EQ(c.expected, host.call(c.method, {}))
            << c.method << " answered " << host.call(c.method, {}).describe();
        // Keeps this table in step with the host's: a misspelt void method would pass the check
        // above, as an unknown name also answers nothing.
        EXPECT_NE(nullptr, findHostMethod(c.method)) << c.method;
    }
    EXPECT_TRUE(host.call("noSuchMethod", {HostValue(1)}).isNone());
}

TEST_F(PlatformTest, WrappersWithoutAHostGiveTheNoHostValues) {
    EXPECT_EQ("null", Platform::host().name());
    EXPECT_EQ(0, Platform::getCoinCount());
    EXPECT_EQ(0, Platform::getGemCount());
    EXPECT_FALSE(Platform::getIsAdFree());
    EXPECT_EQ(0, Platform::getCardCount());
    EXPECT_EQ(0, Platform::getPackageCount());
    EXPECT_FALSE(Platform::isAdReadyToDisplay());
    EXPECT_FALSE(Platform::IsLowSDK());
    EXPECT_FALSE(Platform::isFullScreenReady());
    EXPECT_FALSE(Platform::isFullScreenShowing());
    EXPECT_EQ(-1, Platform::internalGetTimeLeft());
    EXPECT_EQ(1.0f, Platform::GetSafeWidthRatio());
    EXPECT_FALSE(Platform::isNetworkAccess());
    EXPECT_FALSE(Platform::isNewMonth());
    EXPECT_FALSE(Platform::isNextDayBonus());
    EXPECT_FALSE(Platform::IsEnterRealGame());
    EXPECT_FALSE(Platform::IsShowedRate());
    // Without a host these calls are dropped quietly: the coin count stays 0 and no error is
    // logged.
    Platform::addCoinCount(-5);
    Platform::callBilling(3);
    Platform::setAdFree();
    Platform::SetNotification(1, "x");
    Platform::flurryEventIAP(2);
    EXPECT_EQ(0, Platform::getCoinCount());
    EXPECT_EQ(0, log.countAt(LogLevel::Error));
}

// Each wrapper must reach the host under the exact method name the phone side implements.
TEST_F(PlatformTest, WrappersCallTheHostByTheirMethodNames) {
    std::vector<RecordingHost::Call> calls;
    Platform::setHost(
        std::make_unique<RecordingHost>(calls, [](const std::string& m) { return noHostValue(m); }));
    // `methods` holds more than one name where a wrapper makes several calls, as `setAdFree` does;
    // `args` is compared with the first call alone.
    struct Case {
        std::function<void()> invoke;
        std::vector<std::string> methods;
        HostArgs args;
    };
    const std::vector<Case> cases = {
        {[] { Platform::getCoinCount(); }, {"getCoinCount"}, {}},
        {[] { Platform::getGemCount(); }, {"getGemCount"}, {}},
        {[] { Platform::addCoinCount(-40); }, {"addCoinCount"}, {-40}},
        {[] { Platform::addGemCount(7); }, {"addGemCount"}, {7}},
        {[] { Platform::callBilling(12); }, {"callBilling"}, {12}},
        {[] { Platform::getIsAdFree(); }, {"getIsAdFree"}, {}},
        {[] { Platform::getCardCount(); }, {"getCardCount"}, {}},
        {[] { Platform::getPackageCount(); }, {"getPackageCount"}, {}},
        {[] { Platform::isAdReadyToDisplay(); }, {"isAdReadyToDisplay"}, {}},
        {[] { Platform::displayAd(); }, {"displayAd"}, {}},
        {[] { Platform::IsLowSDK(); }, {"IsLowSDK"}, {}},
        {[] { Platform::showFullScreen(); }, {"showFullScreen"}, {false}},
        {[] { Platform::closeFullScreen(); }, {"closeFullScreen"}, {}},
        {[] { Platform::isFullScreenReady(); }, {"isFullScreenReady"}, {}},
        {[] { Platform::isFullScreenShowing(); }, {"isFullScreenShowing"}, {}},
        {[] { Platform::showFeatureView(); }, {"showFeatureView"}, {}},
        {[] { Platform::closeFeatureView(); }, {"closeFeatureView"}, {}},
        {[] { Platform::setAdFree(); }, {"closeFeatureView", "closeFullScreen"}, {}},
        {[] { Platform::internalGetTimeLeft(); }, {"internalGetTimeLeft"}, {}},
        {[] { Platform::hideFakeLoading(); }, {"hideFakeLoading"}, {}},
        {[] { Platform::GetSafeWidthRatio(); }, {"internalGetSafeWidthRatio"}, {}},
        {[] { Platform::isNetworkAccess(); }, {"isNetworkAccess"}, {}},
        {[] { Platform::isNewMonth(); }, {"isNewMonth"}, {}},
        {[] { Platform::isNextDayBonus(); }, {"isNextDayBonus"}, {}},
        {[] { Platform::SetNotification(2, "Come back!"); }, {"SetNotification"}, {2, "Come back!"}},
        {[] { Platform::CancelNotification(1); }, {"CancelNotification"}, {1}},
        {[] { Platform::Rate(); }, {"Rate"}, {}},
        {[] { Platform::MoreGame(); }, {"MoreGame"}, {}},
        {[] { Platform::IsEnterRealGame(); }, {"IsEnterRealGame"}, {}},
        {[] { Platform::IsShowedRate(); }, {"IsShowedRate"}, {}},
        {[] { Platform::setEnterRealGame(); }, {"setEnterRealGame"}, {}},
        {[] { Platform::setShowedRate(); }, {"setShowedRate"}, {}},
        {[] { Platform::flurryEventUnlockAllTeam(); }, {"flurryEventUnlockAllTeam"}, {}},
        {[] { Platform::flurryEventIAP(7); }, {"flurryEventIAP"}, {7}},
        {[] { Platform::flurryLevel_Lose(39); }, {"flurryLevel_Lose"}, {39}},
        {[] { Platform::flurryTutorial(11); }, {"flurryTutorial"}, {11}},
    };
    for (const auto& c : cases) {
        calls.clear();
        c.invoke();
        // Ends the test on a mismatch, so the loop cannot index past `methods` and `front` below
        // has a call to read.
        ASSERT_EQ(c.methods.size(), calls.size()) << c.methods.front();
        for (std::size_t i = 0; i < calls.size(); ++i) {
            EXPECT_EQ(c.methods[i], calls[i].method);
            // The recording host accepts any name, so whether a real host would know it has to be
            // checked against the host table.
            EXPECT_NE(nullptr, findHostMethod(calls[i].method)) << calls[i].method << " is not a host method";
        }
        EXPECT_EQ(c.args, calls.front().args) << c.methods.front();
    }
}

TEST_F(PlatformTest, AnswerOfTheWrongKindFallsBackToTheNoHostValue) {
    std::vector<RecordingHost::Call> calls;
    Platform::setHost(
        std::make_unique<RecordingHost>(calls, [](const std::string&) { return HostValue("oops"); }));
    // Text is not a number or a bool, so the answer is dropped and the no-host value takes its
    // place. Each of the four calls logs one error.
    EXPECT_EQ(0, Platform::getCoinCount());
    EXPECT_FALSE(Platform::isNetworkAccess());
    EXPECT_EQ(-1, Platform::internalGetTimeLeft());
    EXPECT_EQ(1.0f, Platform::GetSafeWidthRatio());
    EXPECT_EQ(4, log.countAt(LogLevel::Error));
}

TEST_F(PlatformTest, AnalyticsOnlyForAnalyticsEventNames) {
    std::vector<RecordingHost::Call> calls;
    Platform::setHost(std::make_unique<RecordingHost>(calls, [](const std::string&) { return HostValue{}; }));
    // An event name is passed on as a host method name, so one that is not an analytics event has
    // to be stopped before the host sees it.
    Platform::flurryEvent("addCoinCount", 100000); // must never turn into a grant
    EXPECT_TRUE(calls.empty());
    EXPECT_EQ(1, log.countAt(LogLevel::Error));
}

TEST_F(PlatformTest, MessagesReachTheReceiverByName) {
    Receiver r;
    Platform::setCallbacks(&r);
    Platform::receiveMessage("onPurcaseSuccess", "hyper_999");
    Platform::receiveMessage("onAdClosed", "done");
    Platform::receiveMessage("onFullScreenSmallClosed");
    // An unknown message is an error and reaches nobody. A known message with no receiver, as
    // further down, is lost with a warning.
    Platform::receiveMessage("onSomethingElse", "x");
    EXPECT_EQ((std::vector<std::string>{"purchase hyper_999", "ad done", "fullscreen"}), r.got);
    EXPECT_EQ(1, log.countAt(LogLevel::Error));

    Platform::setCallbacks(nullptr);
    Platform::receiveMessage("onAdClosed", "lost");
    EXPECT_EQ(3u, r.got.size());
    EXPECT_EQ(1, log.countAt(LogLevel::Warning));
}

TEST_F(PlatformTest, MessagesFromAnotherThreadArriveOnTheMainThreadInOrder) {
    Receiver r;
    Platform::setCallbacks(&r);
    // The thread does nothing but queue. Joining it before the first check makes the order certain
    // and shows that queueing alone delivers nothing.
    std::thread hostThread([] {
        Platform::queueFromHostThread("onPurcaseSuccess", "sku_199");
        Platform::queueFromHostThread("onAdClosed", "");
    });
    hostThread.join();
    EXPECT_TRUE(r.got.empty());
    Platform::deliverQueued();
    EXPECT_EQ((std::vector<std::string>{"purchase sku_199", "ad "}), r.got);
    for (auto id : r.threads) {
        // The test calls `deliverQueued` itself, so the receiver must have run on this thread and
        // not on `hostThread`.
        EXPECT_EQ(std::this_thread::get_id(), id);
    }
    // A second delivery must find the queue empty; a message left in it would be handed over
    // twice, a purchase included.
    Platform::deliverQueued();
    EXPECT_EQ(2u, r.got.size());
}

TEST_F(PlatformTest, PurchaseIdsAreTheHostOnes) {
    // The position counts as well as the text: billing id 3 is the pack `sku_1999`, and id 6 is
    // the first gem pack, `HYPER_ID[0]`.
    EXPECT_EQ("sku_199", Platform::SKU_ID[0]);
    EXPECT_EQ("sku_9999", Platform::SKU_ID[5]);
    EXPECT_EQ("hyper_199", Platform::HYPER_ID[0]);
    EXPECT_EQ("hyper_1999", Platform::HYPER_ID[3]);
    EXPECT_EQ("hyper_9999", Platform::HYPER_ID[5]);
    EXPECT_EQ("offer_499", Platform::OFFER_ID);
}

TEST_F(PlatformTest, FactoryChoosesByName) {
    EXPECT_EQ("null", makeHost("null")->name());
    EXPECT_EQ("desktop", makeHost("desktop")->name());
    EXPECT_EQ(0, log.countAt(LogLevel::Error));
    // An unknown name gives the null host and one error, not a null pointer, so the caller still
    // gets a host it can use.
    EXPECT_EQ("null", makeHost("phone; rm -rf /")->name());
    EXPECT_EQ(1, log.countAt(LogLevel::Error));
}

} // namespace
} // namespace fb
