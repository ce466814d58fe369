/*
 * Tests the Platform object that a scene creates: it stays alive across scene changes, registers
 * itself as the receiver of host messages and does its start-up work once. That work sets the
 * notifications, credits a waiting offer and reports a full team collection. A recording host
 * supplies the answers and logs the calls, while marks in GameData stop a credit or report from
 * being repeated. Resetting the scenes and clearing `isInit` together act out a new start of the
 * program.
 */
#include "engine/core/Scene.h"
#include "game/host/NullHost.h"
#include "game/host/RecordingHost.h"
#include "game/menu/MenuFixture.h"

namespace fb::test {
namespace {

using engine::SceneManager;

// The persistent host object made by a scene, as the loading scene makes it.
class PlatformObject : public MenuFixture {
protected:
    void SetUp() override {
        MenuFixture::SetUp();
        SceneManager::registerScene(Global::sceneLoading, "Loading", [](engine::Scene& s) {
            s.createObject("Platform").addComponent<Platform>();
        });
        SceneManager::registerScene(Global::sceneMainmenu, "MainMenu",
                                    [](engine::Scene& s) { s.createObject("m"); });
    }
    // A host with an offer of `cards` cards and `packages` packages waiting.
    void useHost(int cards, int packages) {
        // The counts are captured by value, because the function lives on inside the host after
        // this call returns.
        Platform::setHost(std::make_unique<RecordingHost>(calls, [cards, packages](const std::string& m) {
            if (m == "getCardCount") {
                return HostValue(cards);
            }
            if (m == "getPackageCount") {
                return HostValue(packages);
            }
            return noHostValue(m);
        }));
    }
    void startScene(int index) {
        SceneManager::loadScene(index);
        frames(2);
    }
    int count(const std::string& method) const { return RecordingHost::count(calls, method); }
    std::vector<RecordingHost::Call> calls;
};

TEST_F(PlatformObject, TheFirstObjectStaysForTheWholeRunAndLaterCopiesGo) {
    useHost(0, 0);
    startScene(Global::sceneLoading);
    Platform* first = Platform::instance;
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(Platform::callbacks(), first);
    EXPECT_TRUE(Platform::isInit);
    startScene(Global::sceneMainmenu);
    EXPECT_EQ(Platform::instance, first) << "kept across the change of scene";
    startScene(Global::sceneLoading);
    EXPECT_EQ(Platform::instance, first);
    int objects = 0;
    // Looks in both the active and the persistent scene, as the kept object may be in either;
    // copies already marked destroyed are not counted.
    for (engine::Scene* s : {SceneManager::active(), &SceneManager::persistent()}) {
        for (const auto& o : s->objects()) {
            objects += o->getComponent<Platform>() && !o->destroyed() ? 1 : 0;
        }
    }
    EXPECT_EQ(objects, 1);
    // The loading scene was entered twice, so a second init would have made this 4.
    EXPECT_EQ(count("CancelNotification"), 2) << "init runs once per process";
}

TEST_F(PlatformObject, StartUpSetsTheNotificationsUnlessTheyAreSwitchedOff) {
    useHost(0, 0);
    startScene(Global::sceneLoading);
    std::vector<std::string> texts;
    for (const auto& c : calls) {
        if (c.method == "SetNotification") {
            texts.push_back(std::to_string(c.args[0].asInt()) + " " + c.args[1].asString());
        }
    }
    EXPECT_EQ(texts, (std::vector<std::string>{std::string("1 ") + Global::str_notification[0],
                                               std::string("2 ") + Global::str_notification[1]}));
    SceneManager::reset();
    calls.clear();
    // With `isInit` still true the next scene would skip the start-up work, and the counts below
    // would prove nothing.
    Platform::isInit = false;
    GameData::isNotificationOn = false;
    startScene(Global::sceneLoading);
    // The old notifications are cancelled even when new ones are switched off.
    EXPECT_EQ(count("CancelNotification"), 2);
    EXPECT_EQ(count("SetNotification"), 0);
}

TEST_F(PlatformObject, TheOfferIsCreditedOnceAndNeverTwice) {
    useHost(10, 5);
    startScene(Global::sceneLoading);
    EXPECT_EQ(GameData::CardsCount[7], 10);
    EXPECT_EQ(GameData::AdvancePackageCount, 5);
    EXPECT_TRUE(GameData::IsAddLimitedSuccess);
    EXPECT_EQ(engine::Store::main().getInt("IsAddLimitedSuccess", 0), 1) << "kept at once";
    // The host still holds the counts: neither the callback nor the next start-up pays again.
    Platform::receiveMessage("onPurcaseSuccess", "offer_499");
    // Reads the saved progress back, so the second start-up relies on the mark in the store and
    // not on what is still in memory.
    GameData::load(engine::Store::main());
    Platform::isInit = false;
    SceneManager::reset();
    startScene(Global::sceneLoading);
    EXPECT_EQ(GameData::CardsCount[7], 10);
    EXPECT_EQ(GameData::AdvancePackageCount, 5);
}

TEST_F(PlatformObject, AMissedOfferCallbackIsMadeGoodAtTheNextStartUp) {
    // A start-up that finds no offer must not mark it as credited, or the cards found at the next
    // one would be held back.
    useHost(0, 0);
    startScene(Global::sceneLoading);
    EXPECT_EQ(GameData::CardsCount[7], 0);
    useHost(10, 5); // bought while the callback was lost
    SceneManager::reset();
    Platform::isInit = false;
    startScene(Global::sceneLoading);
    EXPECT_EQ(GameData::CardsCount[7], 10);
    EXPECT_EQ(GameData::AdvancePackageCount, 5);
}

TEST_F(PlatformObject, OnlyTheSmallestPacksKeepTheAdverts) {
    useHost(0, 0);
    startScene(Global::sceneLoading);
    const struct {
        const char* sku;
        bool adFree;
    } cases[] = {{"sku_199", false},  {"sku_499", true},     {"sku_9999", true},  {"hyper_199", false},
                 {"hyper_999", true}, {"nothing_99", false}, {"offer_499", false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.sku);
        // Start-up and the pack before have left calls in the list, so each pack is counted from
        // zero.
        calls.clear();
        Platform::receiveMessage("onPurcaseSuccess", c.sku);
        EXPECT_EQ(count("closeFeatureView"), c.adFree ? 1 : 0);
        EXPECT_EQ(count("closeFullScreen"), c.adFree ? 1 : 0);
    }
}

TEST_F(PlatformObject, WithoutAHostThereIsNoOfferAndAClosedAdvertIsRemembered) {
    Platform::setHost(std::make_unique<NullHost>());
    startScene(Global::sceneLoading);
    EXPECT_EQ(GameData::CardsCount[7], 0);
    EXPECT_EQ(GameData::AdvancePackageCount, 0);
    EXPECT_FALSE(GameData::IsAddLimitedSuccess);
    // The flag is static: it is cleared here to prove that the message sets it, and again at the
    // end so that it does not reach the next test.
    Platform::isShowADReward = false;
    Platform::receiveMessage("onAdClosed", "any");
    EXPECT_TRUE(Platform::isShowADReward);
    Platform::isShowADReward = false;
}

TEST_F(PlatformObject, OwningEveryClubTeamIsReportedOnce) {
    useHost(0, 0);
    // One card of each team is enough to count as owning them all.
    GameData::CardsCount.fill(1);
    startScene(Global::sceneLoading);
    EXPECT_EQ(count("flurryEventUnlockAllTeam"), 1);
    EXPECT_TRUE(GameData::IsFlurryAllTeam);
    SceneManager::reset();
    Platform::isInit = false;
    startScene(Global::sceneLoading);
    // The list was not cleared in between, so this is the total over both starts.
    EXPECT_EQ(count("flurryEventUnlockAllTeam"), 1);
}

} // namespace
} // namespace fb::test
