#pragma once
#include "game/input/ButtonID.h"

#include <functional>
#include <string>

namespace fb {

namespace engine {
class Button;
class Widget;
} // namespace engine

// Ties a toolkit button to its ButtonID: a click goes to the click handler of the screen of the
// loaded scene, then the button sound plays. The match's shoot button acts on press instead and
// is held (the shot reads how long). Screens register their handler while they are up, so a new
// screen only has to register.
class ClickListener {
public:
    using ClickHandler = std::function<void(ButtonID)>;
    using BackHandler = std::function<void()>;

    static constexpr int kMatchScene = 4;

    // Id 0 means the button's name is not a ButtonID: its clicks are logged and dropped.
    ButtonID id{0};
    bool isDisalbeSound = false;
    engine::Button* btn = nullptr;

    // Makes `button` send `id`; the button keeps a copy of the listener in its handlers.
    static void attach(engine::Button& button, ButtonID id, bool isDisalbeSound = false);
    // Takes the id from the button's name (scripts click buttons by these names).
    static void attach(engine::Button& button, bool isDisalbeSound = false);
    // A button under `parent`, named after its id.
    static engine::Button& create(engine::Widget& parent, ButtonID id, std::string spriteName = {},
                                  bool isDisalbeSound = false);

    void OnClick() const;
    void OnPress(bool isPressed) const;

    // The screen of scene `sceneIndex` (1 main menu ... 8 level selection) takes its clicks and the
    // back key. A later registration for the same scene replaces the earlier one.
    static void registerScreen(int sceneIndex, ClickHandler handleClick, BackHandler handleBack = {});
    static void unregisterScreen(int sceneIndex);
    static bool hasScreen(int sceneIndex);

    // A click for the loaded scene's screen; "not find id: " when no screen takes it.
    static void handleClick(ButtonID id);
    // The back key: the modal shown last takes it (a dialog, a store sheet); without one, the
    // loaded scene's screen; nothing when that has no back handler.
    static void handleBack();

    // Something modal is up over the screens (`owner` names it); it answers the back key until
    // removed. Showing it again moves it to the top.
    static void pushModal(const void* owner, BackHandler handleBack);
    static void removeModal(const void* owner);
    static bool hasModal();
    // The error line for a button nobody handles; screens call it for ids they do not know.
    static void logNotFound(ButtonID id);

    // The shoot button of the match, from the finger and from the desktop key. The first holder
    // going down sets the HUD's pressing flag and shoots; the last one lifting clears the flag.
    enum ShootSource { SHOOT_TOUCH = 1, SHOOT_KEY = 2 };
    static void pressShoot(ShootSource source, bool isPressed);
    static bool isPressingShoot();
    // Game seconds the shoot button has been held now, or was held the last time once released.
    static float shootPressSeconds();

    static void reset(); // tests
};

} // namespace fb
