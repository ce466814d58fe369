#pragma once
#include "engine/audio/AudioDevice.h"
#include "engine/audio/RecordingBackend.h"
#include "engine/core/Engine.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/ui/Button.h"
#include "engine/ui/UiRoot.h"
#include "game/audio/AudioController.h"
#include "game/data/GameData.h"
#include "game/input/ButtonID.h"
#include "game/input/ClickListener.h"
#include "game/input/MyJoystick.h"
#include "game/ui/UIGame.h"
#include "game/utils/Global.h"
#include "game/utils/MyScreen.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <vector>

namespace fb::test {

// A headless scene driven through the program's input and UI: synthetic touches, mouse and keys
// go through engine::Input::main(), the UI root listens to it, and frames are fixed steps.
class InputFixture : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Engine::reset();
        ClickListener::reset();
        MyJoystick::isDragging = false;
        savedAndroid = Global::isAndroid;
        savedTutorial = GameData::IsFinishTutorial;
        savedSound = GameData::isSoundOn;
        Global::isAndroid = false;
        GameData::isSoundOn = true;
        MyScreen::reset();
        MyScreen::setScreenSize(800, 480);
        MyScreen::init();
        input().releaseAll();
        input().setWindowSize(800, 480);
        ui().setScreenSize(800, 480);
        ui().attach(input());
        auto backend = std::make_unique<engine::RecordingBackend>();
        rec = backend.get();
        engine::AudioDevice::useBackend(std::move(backend));
    }

    void TearDown() override {
        input().releaseAll();
        input().beginFrame();
        ui().top().destroyChildren();
        ui().detach();
        engine::Engine::reset();
        engine::AudioDevice::close();
        ClickListener::reset();
        MyJoystick::isDragging = false;
        MyScreen::reset();
        Global::isAndroid = savedAndroid;
        GameData::IsFinishTutorial = savedTutorial;
        GameData::isSoundOn = savedSound;
    }

    static engine::Input& input() { return engine::Input::main(); }
    static engine::UiRoot& ui() { return engine::UiRoot::main(); }

    // Loads scene `index`; `build` adds its objects, after the scene's sound player unless
    // `withSound` is off (making the sound bank's clips is the slow part of a test).
    void load(int index, std::function<void(engine::Scene&)> build = {}) {
        engine::SceneManager::registerScene(
            index, "scene" + std::to_string(index), [build](engine::Scene& s) {
                s.createObject("AudioController").addComponent<AudioController>();
                if (build) {
                    build(s);
                }
            });
        engine::SceneManager::loadScene(index);
        engine::Engine::tick(0);
        engine::Engine::tick(0); // starts
        input().beginFrame();
    }

    // One frame of one fixed step, then the next frame's input begins (as the program's loop).
    void frame(int n = 1) {
        for (int i = 0; i < n; ++i) {
            engine::Engine::tick(engine::Time::kFixedDeltaTime);
            input().beginFrame();
        }
    }

    int buttonSounds() const { return rec->starts("Sound_button"); }

    bool withSound = true;
    engine::RecordingBackend* rec = nullptr;
    bool savedAndroid = false, savedTutorial = false, savedSound = true;
};

// What the joystick told its target.
struct StickLog {
    std::vector<glm::vec3> directions;
    std::vector<float> speeds;
    int dragEnds = 0;
    int upDownUps = 0;
    int cancels = 0;

    MyJoystick::Target target() {
        MyJoystick::Target t;
        t.onDragging = [this](float speed, const glm::vec3& d) {
            speeds.push_back(speed);
            directions.push_back(d);
        };
        t.onDragEnd = [this] { ++dragEnds; };
        t.onUpDownUp = [this] { ++upDownUps; };
        t.cancelUpDownUp = [this] { ++cancels; };
        return t;
    }
};

} // namespace fb::test
