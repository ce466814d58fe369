/*
 * Follows scene changes from the request, through the loading scene, to the scene asked for.
 * SceneController saves the game data, notes the scene being left in preLevel and the target in
 * nextLevel, and the loading scene then brings up the target over later frames. Tests step frames
 * themselves or run until a scene is up. The second fixture replaces the real scenes with bare
 * ones, so that the loading component can be watched alone.
 */
#include "engine/ui/Widget.h"
#include "game/host/RecordingHost.h"
#include "game/menu/MenuFixture.h"
#include "game/scene/Loading.h"

namespace fb::test {
namespace {

using engine::SceneManager;

// Saved values are read with -99 as the fallback, so a key that was never written cannot pass for
// the 3 to 6 stored by the tests.
class SceneFlow : public MenuFixture {
protected:
    // The saved value of a key in the store.
    static int stored(const std::string& key) { return engine::Store::main().getInt(key, -99); }
};

TEST_F(SceneFlow, StartUpGoesThroughTheLoadingSceneToTheMainMenu) {
    SceneRegistry::registerAll();
    SceneController::startUp(Global::sceneMainmenu);
    frames();
    EXPECT_EQ(scene(), Global::sceneLoading);
    EXPECT_NE(Platform::instance, nullptr) << "the first scene makes the persistent host object";
    ASSERT_TRUE(runUntil([] { return scene() == Global::sceneMainmenu; }));
    EXPECT_EQ(SceneController::preLevel, -1);
    EXPECT_NE(ui().findShown("BTN_UIMAINMENU_QUICKPLAY"), nullptr);
    EXPECT_EQ(ui().findShown("BTN_COINGROUP_COIN"), nullptr) << "the main page shows no currency bar";
}

TEST_F(SceneFlow, ASceneChangeSavesRemembersTheSceneLeftAndComesBack) {
    startGame();
    GameData::CountOpenPackage = 3;
    SceneController::loadNextScene(Global::sceneShop);
    // Checked before a frame has run, so the save has to happen inside loadNextScene itself and
    // not when the scene changes.
    EXPECT_EQ(stored("CountOpenPackage"), 3) << "saved before leaving";
    frames();
    EXPECT_EQ(scene(), Global::sceneLoading);
    ASSERT_TRUE(runUntil([] { return scene() == Global::sceneShop; }));
    EXPECT_EQ(SceneController::preLevel, Global::sceneMainmenu);
    // A new value, so that the save made on going back can be told from the earlier one.
    GameData::CountOpenPackage = 4;
    SceneController::backToPreScene();
    EXPECT_EQ(stored("CountOpenPackage"), 4);
    ASSERT_TRUE(runUntil([] { return scene() == Global::sceneMainmenu; }));
    EXPECT_EQ(SceneController::preLevel, Global::sceneMainmenu) << "going back leaves preLevel as it was";
}

TEST_F(SceneFlow, LoadingTheSceneShownOnlySavesAndClosesTheBanner) {
    startGame();
    std::vector<RecordingHost::Call> calls;
    // The recording host goes in after start-up, which keeps calls made while starting out of the
    // count.
    Platform::setHost(std::make_unique<RecordingHost>(calls, noHostValue));
    GameData::CountOpenPackage = 5;
    SceneController::loadNextScene(Global::sceneMainmenu);
    EXPECT_EQ(RecordingHost::count(calls, "closeFeatureView"), 1);
    EXPECT_EQ(stored("CountOpenPackage"), 5);
    EXPECT_FALSE(SceneManager::isLoading());
    EXPECT_EQ(SceneController::nextLevel, Global::sceneMainmenu);
    // Still -1: asking for the scene already shown must not make it its own predecessor, or going
    // back would lead to itself.
    EXPECT_EQ(SceneController::preLevel, -1);
    frames(3);
    EXPECT_EQ(scene(), Global::sceneMainmenu);
}

TEST_F(SceneFlow, GoingBackWithNoPreviousSceneOnlySaves) {
    startGame();
    GameData::CountOpenPackage = 6;
    SceneController::backToPreScene();
    EXPECT_EQ(stored("CountOpenPackage"), 6);
    EXPECT_FALSE(SceneManager::isLoading());
    frames(3);
    EXPECT_EQ(scene(), Global::sceneMainmenu);
}

TEST_F(SceneFlow, EveryMenuSceneReachedFromTheMainMenuHasATitleAndAWayBack) {
    startGame();
    // The league screen's first-visit notice has its own tests.
    GameData::IsFirstEnterLeague = false;
    const struct {
        int scene;
        const char* back;
        const char* title;
    } cases[] = {
        {Global::sceneChooseTeam, "BTN_UICHOOSETEAM_BACK", "QUICK PLAY"},
        {Global::sceneChooseMode, "BTN_UICHOOSEMODE_BACK", "LEAGUES"},
        {Global::sceneChooseLevel, "BTN_UICHOOSELEVEL_BACK", "LEVELS"},
    };
    // Each screen is entered twice, since leaving by its button uses up the first visit and the
    // back key needs another.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.back);
        SceneController::loadNextScene(c.scene);
        ASSERT_TRUE(runUntil([&] { return scene() == c.scene; }));
        frames(2);
        EXPECT_EQ(text("labelScreenTitle"), c.title);
        tap(c.back);
        ASSERT_TRUE(runUntil([] { return scene() == Global::sceneMainmenu; }));
        // The back key does the same.
        SceneController::loadNextScene(c.scene);
        ASSERT_TRUE(runUntil([&] { return scene() == c.scene; }));
        frames(2);
        pressKey(SDLK_ESCAPE);
        ASSERT_TRUE(runUntil([] { return scene() == Global::sceneMainmenu; }));
        frames(2);
    }
}

// The loading scene on its own, with its component's widgets.
class LoadingScene : public MenuFixture {
protected:
    void SetUp() override {
        MenuFixture::SetUp();
        // The builder runs on every entry and puts a new component and widget in the fixture's
        // members. The component holds only a raw pointer to the line, which the fixture owns.
        SceneManager::registerScene(Global::sceneLoading, "Loading", [this](engine::Scene& s) {
            engine::GameObject& o = s.createObject("Loading");
            loading = &o.addComponent<Loading>();
            line = std::make_unique<engine::Widget>("line");
            loading->spriteLine = line.get();
        });
        SceneManager::registerScene(Global::sceneMainmenu, "MainMenu",
                                    [](engine::Scene& s) { s.createObject("menu"); });
    }
    void TearDown() override {
        // The base class tears down first, so the widget is still there while the component
        // pointing at it may be.
        MenuFixture::TearDown();
        line.reset();
    }
    void enterLoading() {
        SceneController::startUp(Global::sceneMainmenu);
        frames(2);
        ASSERT_EQ(scene(), Global::sceneLoading);
    }
    // Refers to the component of the latest loading scene, so it is to be read only while that
    // scene is up.
    Loading* loading = nullptr;
    std::unique_ptr<engine::Widget> line;
};

TEST_F(LoadingScene, TipsComeInTurnAndTheFiftySecondLoadingShowsTheFirst) {
    // One round more than there are tips, so the last one wraps to tip 0. The saved index names
    // the tip to show next and therefore ends at 1.
    for (int i = 0; i < Loading::kTipCount + 1; ++i) {
        enterLoading();
        EXPECT_EQ(loading->tipShown(), i % Loading::kTipCount);
        ASSERT_TRUE(runUntil([] { return scene() == Global::sceneMainmenu; }));
    }
    EXPECT_EQ(GameData::indexOfLoadingTips, 1);
    // A saved index from nowhere in the list starts it again.
    GameData::indexOfLoadingTips = 977;
    enterLoading();
    EXPECT_EQ(loading->tipShown(), 0);
    EXPECT_EQ(GameData::indexOfLoadingTips, 1);
}

TEST_F(LoadingScene, WaitsATenthOfASecondThenGrowsItsLineWhileTheNextSceneLoads) {
    enterLoading();
    EXPECT_EQ(line->size, glm::vec2(0, Loading::kLineHeight));
    // Even with the two frames run by enterLoading this makes 5 frames of 1/60 s, about 0.083 s,
    // still short of the tenth.
    frames(3); // 0.05 s
    EXPECT_FALSE(loading->loaded);
    EXPECT_FALSE(SceneManager::isLoading());
    float last = 0;
    int grew = 0;
    while (scene() == Global::sceneLoading) {
        frames();
        // The scene is asked for again because the frame just run may have left it, and the line
        // is measured only while loading is shown.
        if (scene() == Global::sceneLoading && line->size.x > last) {
            last = line->size.x;
            ++grew;
        }
    }
    EXPECT_GE(grew, 2) << "the line grows over several frames";
    EXPECT_LE(last, Loading::kLineWidth);
    EXPECT_EQ(scene(), Global::sceneMainmenu);
}

TEST_F(LoadingScene, WaitsWhileTheHostsStartUpSplashRuns) {
    std::vector<RecordingHost::Call> calls;
    // The host gives 2500 each time it is asked, so the time left never runs down by itself and
    // only the flag set below can end the wait.
    Platform::setHost(std::make_unique<RecordingHost>(calls, [](const std::string& m) {
        return m == "internalGetTimeLeft" ? HostValue(std::int64_t{2500}) : noHostValue(m);
    }));
    enterLoading();
    // Two seconds, far beyond the usual tenth, so that staying here can only be due to the host.
    frames(120);
    EXPECT_EQ(scene(), Global::sceneLoading);
    EXPECT_FALSE(loading->loaded);
    EXPECT_FALSE(SceneManager::isLoading());
    EXPECT_EQ(RecordingHost::count(calls, "hideFakeLoading"), 0);
    // Once the main menu has taken the splash down, the wait is over.
    Platform::isFeatureViewShowed = true;
    ASSERT_TRUE(runUntil([] { return scene() == Global::sceneMainmenu; }));
}

} // namespace
} // namespace fb::test
