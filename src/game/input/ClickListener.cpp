/*
 * Routes button clicks, the back key and the held shoot button to the handlers registered for the
 * active scene. attach binds a button to a copy of its listener; the screen is looked up by scene
 * index only when the click arrives, so it must have registered by then. Screens, the modal stack
 * and the shoot state share one State, and a modal is asked for the back key before a screen.
 */
#include "game/input/ClickListener.h"

#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/ui/Button.h"
#include "game/audio/AudioController.h"
#include "game/ui/UIGame.h"

#include <algorithm>
#include <map>
#include <vector>

namespace fb {
namespace {

struct Screen {
    ClickListener::ClickHandler click;
    ClickListener::BackHandler back;
};

struct Modal {
    // Only compared as a key, never dereferenced.
    const void* owner;
    ClickListener::BackHandler back;
};

struct State {
    std::map<int, Screen> screens;
    std::vector<Modal> modals; // the last one is on top
    // 1 is touch, 2 is the key and 3 is both; 0 means released.
    int shootHolders = 0;      // ShootSource bits
    double shootDownAt = 0;
    float lastShootSeconds = 0;
};

// Built on the first call, so code that registers during static initialisation already finds it
// constructed.
State& state() {
    static State s;
    return s;
}

bool inMatch() {
    return engine::SceneManager::activeIndex() == ClickListener::kMatchScene;
}

void setHudPressing(bool pressing) {
    if (UIGame::instance) {
        UIGame::instance->isPressingShoot = pressing;
    }
}

} // namespace

void ClickListener::attach(engine::Button& button, ButtonID id, bool isDisalbeSound) {
    ClickListener l;
    l.id = id;
    l.isDisalbeSound = isDisalbeSound;
    l.btn = &button;
    button.pressedTint = glm::vec4(1, 1, 1, 0.5f);
    // Captured by value because l ends with this call, while the button keeps its handlers.
    button.onClick = [l] { l.OnClick(); };
    button.onPress = [l](bool pressed) { l.OnPress(pressed); };
}

void ClickListener::attach(engine::Button& button, bool isDisalbeSound) {
    attach(button, buttonIDFromName(button.name()).value_or(ButtonID{0}), isDisalbeSound);
}

engine::Button& ClickListener::create(engine::Widget& parent, ButtonID id, std::string spriteName,
                                      bool isDisalbeSound) {
    auto& b = parent.add<engine::Button>(toString(id), std::move(spriteName));
    attach(b, id, isDisalbeSound);
    return b;
}

void ClickListener::OnClick() const {
    // An id without a name stops here, before the sound; the log prefers the button's own name,
    // which tells more than the id.
    if (!*buttonIDName(id)) {
        engine::Log::error("not find id: " + (btn ? btn->name() : toString(id)));
        return;
    }
    // The match's shoot button already acted when it went down; its click only sounds.
    if (!(id == ButtonID::BTN_UIGAME_SHOOT && inMatch())) {
        handleClick(id);
    }
    if (!isDisalbeSound && AudioController::instance) {
        AudioController::instance->play(AudioType::Sound_button);
    }
}

void ClickListener::OnPress(bool isPressed) const {
    if (id == ButtonID::BTN_UIGAME_SHOOT && inMatch()) {
        pressShoot(SHOOT_TOUCH, isPressed);
    }
}

void ClickListener::registerScreen(int sceneIndex, ClickHandler handleClick, BackHandler handleBack) {
    state().screens[sceneIndex] = {std::move(handleClick), std::move(handleBack)};
}

void ClickListener::unregisterScreen(int sceneIndex) {
    state().screens.erase(sceneIndex);
}

bool ClickListener::hasScreen(int sceneIndex) {
    auto it = state().screens.find(sceneIndex);
    return it != state().screens.end() && it->second.click;
}

void ClickListener::handleClick(ButtonID id) {
    auto it = state().screens.find(engine::SceneManager::activeIndex());
    if (it == state().screens.end() || !it->second.click) {
        logNotFound(id);
        return;
    }
    // A copy: the handler may change scenes and so unregister itself.
    const ClickHandler handler = it->second.click;
    handler(id);
}

void ClickListener::handleBack() {
    if (!state().modals.empty()) {
        // Copied because the handler may remove its own modal, which would destroy the function
        // while it runs.
        const BackHandler handler = state().modals.back().back;
        if (handler) {
            handler();
        }
        // A modal without a back handler still swallows the key, so the screen beneath does not
        // react.
        return;
    }
    auto it = state().screens.find(engine::SceneManager::activeIndex());
    if (it == state().screens.end() || !it->second.back) {
        return;
    }
    const BackHandler handler = it->second.back;
    handler();
}

void ClickListener::pushModal(const void* owner, BackHandler handleBack) {
    // Keeps one entry per owner: with A and B on the stack, pushing A again leaves B, A.
    removeModal(owner);
    state().modals.push_back({owner, std::move(handleBack)});
}

void ClickListener::removeModal(const void* owner) {
    auto& m = state().modals;
    m.erase(std::remove_if(m.begin(), m.end(), [owner](const Modal& x) { return x.owner == owner; }),
            m.end());
}

bool ClickListener::hasModal() {
    return !state().modals.empty();
}

void ClickListener::logNotFound(ButtonID id) {
    engine::Log::error("not find id: " + toString(id));
}

void ClickListener::pressShoot(ShootSource source, bool isPressed) {
    State& s = state();
    const int before = s.shootHolders;
    // Touch down takes 0 to 1 and shoots; the key joining makes 3 and touch lifting leaves 2, both
    // without effect; the key lifting gives 0 and ends the hold. A repeated press from one source
    // changes no bit, so it cannot shoot twice.
    s.shootHolders = isPressed ? (before | source) : (before & ~source);
    if (before == 0 && s.shootHolders != 0) {
        // The start time and the HUD flag are set before the click goes out, so a handler that
        // reads shootPressSeconds measures this press and not the last one.
        s.shootDownAt = engine::Time::time();
        setHudPressing(true);
        handleClick(ButtonID::BTN_UIGAME_SHOOT);
    } else if (before != 0 && s.shootHolders == 0) {
        // Subtracted as double and narrowed afterwards, so short holds stay exact even when the
        // game clock is large.
        s.lastShootSeconds = static_cast<float>(engine::Time::time() - s.shootDownAt);
        setHudPressing(false);
    }
}

bool ClickListener::isPressingShoot() {
    return state().shootHolders != 0;
}

float ClickListener::shootPressSeconds() {
    const State& s = state();
    return s.shootHolders ? static_cast<float>(engine::Time::time() - s.shootDownAt) : s.lastShootSeconds;
}

void ClickListener::reset() {
    // Drops screens, modals and shoot holders together without running a release, so the HUD flag
    // keeps its value.
    state() = State{};
}

} // namespace fb
