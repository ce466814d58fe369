#pragma once
#include "game/input/ButtonID.h"
#include "game/utils/Instance.h"

namespace fb {

namespace engine {
class Button;
}

struct MenuScreen;
class UIDialog;

// The main menu's screen. For now: quick play into team selection,
// watching the computer play itself, the ways to the other screens, and quitting, under the
// currency bar.
class UIMain : public Instance<UIMain> {
public:
    void build(const MenuScreen& screen);
    void start() override;
    void onDestroy() override;

    void handleClick(ButtonID id);
    void handleBackEvent();
    void show_exit();
    // The host bridge: the limited offer was bought; the small interstitial closed.
    void OnIAPSuccess();
    void onFullScreenClosed();

    UIDialog* dialog = nullptr;
    engine::Button* btnQuickPlay = nullptr;
    engine::Button* btnWatch = nullptr;
    engine::Button* btnQuit = nullptr;
    // A quick match paid for and about to open; clicks wait for it.
    bool isStartingGame = false;

    static constexpr float kStartDelay = 1.5f;

private:
    enum class DialogUse { NONE, EXIT, OFFER };
    DialogUse dialogUse_ = DialogUse::NONE;
};

} // namespace fb
