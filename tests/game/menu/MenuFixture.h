#pragma once
#include "content/models/RenderContent.h"
#include "engine/core/Clock.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/store/Store.h"
#include "engine/ui/Label.h"
#include "engine/ui/UiLayer.h"
#include "engine/ui/UiRoot.h"
#include "game/data/GameData.h"
#include "game/data/LoadData.h"
#include "game/host/DesktopHost.h"
#include "game/host/Platform.h"
#include "game/input/ClickListener.h"
#include "game/input/InputFixture.h"
#include "game/menu/shop/UIShop.h"
#include "game/scene/SceneController.h"
#include "game/scene/SceneRegistry.h"
#include "game/tutorial/TutorialController.h"
#include "game/utils/Global.h"
#include "game/utils/MyScreen.h"
#include "game/view/MatchView.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>

#include <ctime>
#include <fstream>
#include <functional>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

namespace fb::test {

// The menus headless: the program's nine scenes, the desktop host over a throwaway store, the
// calendar pinned, and input through engine::Input::main() as the window feeds it.
class MenuFixture : public InputFixture {
protected:
    void SetUp() override {
        InputFixture::SetUp();
        SceneController::reset();
        GameData::resetToDefaults();
        ASSERT_TRUE(engine::Store::main().open(":memory:"));
        LoadData::LoadDataInResource();
        GameData::load(engine::Store::main());
        GameData::IsFinishTutorial = true;
        TutorialController::preTutorialType = TutorialType::NULL_;
        TutorialController::willShowEnd = false;
        // The program's art, as the window registers it.
        content::registerRenderContent();
        MatchView::registerTeamArt();
        Platform::setHost(std::make_unique<DesktopHost>(engine::Store::main(), dir.file("analytics.jsonl")));
        Platform::isInit = false;
        Platform::isFeatureViewShowed = false;
        UIShop::willShowShopType = ShopType::COINS;
        pinClock(2024, 3, 11, 10, 0, 0);
    }

    void TearDown() override {
        // The scenes go first: their layers give their widgets back to the UI.
        engine::Engine::reset();
        Platform::setHost(nullptr);
        Platform::setCallbacks(nullptr);
        engine::Clock::unpin();
        engine::Store::main().close();
        GameData::resetToDefaults();
        TutorialController::preTutorialType = TutorialType::NULL_;
        TutorialController::willShowEnd = false;
        InputFixture::TearDown();
    }

    // The local clock at that moment.
    static void pinClock(int year, int month, int day, int hour, int minute, int second) {
        std::tm tm{};
        tm.tm_year = year - 1900;
        tm.tm_mon = month - 1;
        tm.tm_mday = day;
        tm.tm_hour = hour;
        tm.tm_min = minute;
        tm.tm_sec = second;
        tm.tm_isdst = -1;
        engine::Clock::pin(static_cast<std::int64_t>(std::mktime(&tm)));
    }

    // Frames as the window runs them: host messages, the engine, the UI, 1/60 s each.
    void frames(int n = 1, float dt = 1.0f / 60) {
        for (int i = 0; i < n; ++i) {
            Platform::deliverQueued();
            engine::Engine::tick(dt);
            ui().update(engine::Time::deltaTime(), dt);
            input().beginFrame();
        }
    }

    // Frames until `done` holds (false after `maxFrames`).
    bool runUntil(const std::function<bool()>& done, int maxFrames = 600) {
        for (int i = 0; i < maxFrames; ++i) {
            if (done()) {
                return true;
            }
            frames();
        }
        return done();
    }

    // The program's scenes, started as the program starts them.
    void startGame(int firstScene = Global::sceneMainmenu) {
        SceneRegistry::registerAll();
        SceneController::startUp(firstScene);
        ASSERT_TRUE(runUntil([&] { return engine::SceneManager::activeIndex() == firstScene; }));
        frames(2);
    }

    static int scene() { return engine::SceneManager::activeIndex(); }

    // A finger's tap on the shown widget of that name, down and up on two frames.
    void tap(const std::string& name) {
        engine::Widget* w = ui().findShown(name);
        ASSERT_NE(w, nullptr) << name << " is not shown";
        const glm::vec2 p = w->worldCentre();
        input().injectMouseMove(p);
        input().injectMouseButton(p, true);
        frames();
        input().injectMouseButton(p, false);
        frames();
    }

    void pressKey(SDL_Keycode key) {
        input().injectKey(key, true);
        frames();
        input().injectKey(key, false);
        frames();
    }

    // What the scene draws over a dialog that is up: every shown widget after the first one of
    // the dialog's layer that is not part of that layer. A dialog covers its whole scene.
    static std::vector<std::string> drawnOverDialog(const engine::Component& dialog) {
        const auto* layer = dialog.gameObject().getComponent<engine::UiLayer>();
        if (!layer || !dialog.gameObject().activeInHierarchy()) {
            return {"<the dialog is not up>"};
        }
        const engine::Widget* top = &const_cast<engine::UiLayer*>(layer)->widget();
        std::vector<std::string> over;
        bool reached = false;
        for (const auto& item : ui().drawList()) {
            bool inDialog = false;
            for (const engine::Widget* w = item.widget; w; w = w->parent()) {
                inDialog = inDialog || w == top;
            }
            reached = reached || inDialog;
            if (reached && !inDialog) {
                over.push_back(item.widget->name().empty() ? "<unnamed>" : item.widget->name());
            }
        }
        if (!reached) {
            return {"<the dialog draws nothing>"};
        }
        return over;
    }
    // Whether `w` is drawn before the first widget of the dialog's layer (so under it).
    static bool drawnUnderDialog(const engine::Widget& w, const engine::Component& dialog) {
        const engine::Widget* top =
            &const_cast<engine::UiLayer*>(dialog.gameObject().getComponent<engine::UiLayer>())->widget();
        for (const auto& item : ui().drawList()) {
            if (item.widget == &w) {
                return true;
            }
            if (item.widget == top) {
                return false;
            }
        }
        return false;
    }

    static std::string text(const std::string& labelName) {
        auto* l = dynamic_cast<engine::Label*>(ui().findShown(labelName));
        return l ? l->text() : std::string("<not shown>");
    }

    // Every analytics event the desktop host has written so far, one JSON line each.
    std::string analytics() const {
        std::ifstream in(dir.file("analytics.jsonl"));
        std::stringstream ss;
        ss << in.rdbuf();
        return ss.str();
    }
    // How often the tutorial's analytics number `value` was sent.
    int tutorialEvents(int value) const {
        const std::string events = analytics();
        const std::string needle = "\"flurryTutorial\", \"value\": " + std::to_string(value) + ",";
        int n = 0;
        for (auto at = events.find(needle); at != std::string::npos; at = events.find(needle, at + 1)) {
            ++n;
        }
        return n;
    }
    // The tutorial's hand is wholly inside the screen and its fingertip on `button`.
    static void expectHandInViewWithFingertipOn(const std::string& button) {
        engine::Widget* hand = ui().findShown("textureTutorialHand");
        ASSERT_NE(hand, nullptr);
        const engine::Rect frame = ui().top().worldRect();
        const engine::Rect r = hand->worldRect();
        EXPECT_GE(r.min.y, frame.min.y - 0.5f) << "the hand reaches under the bottom edge";
        EXPECT_LE(r.max.y, frame.max.y + 0.5f);
        EXPECT_GE(r.min.x, frame.min.x - 0.5f);
        EXPECT_LE(r.max.x, frame.max.x + 0.5f);
        const glm::vec2 fingertip = r.min + (r.max - r.min) * hand->pivot;
        EXPECT_TRUE(ui().findShown(button)->containsPoint(fingertip))
            << "the fingertip at " << fingertip.x << ", " << fingertip.y << " misses " << button;
    }

    LogCapture log;
    TempDir dir;
};

} // namespace fb::test
