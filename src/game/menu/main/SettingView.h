#pragma once
#include <string>

namespace fb {

namespace engine {
class Button;
class Label;
class Scene;
class Widget;
} // namespace engine

class MenuPanel;

// Settings over the main page: music, sound and notifications switched on or off at once, and
// the credits on the same panel.
class SettingView {
public:
    explicit SettingView(engine::Scene& scene);

    MenuPanel* widgetSetting = nullptr;
    engine::Widget* widgetSetting_Small = nullptr;
    engine::Widget* widgetCredits = nullptr;
    engine::Button* btnMusic = nullptr;
    engine::Button* btnSound = nullptr;
    engine::Button* btnNotification = nullptr;
    engine::Button* btnCredits = nullptr;
    engine::Button* btnBack = nullptr;
    bool isShowingCredits = false;

    // Opens on the settings, the switches as saved.
    void show();
    void showCredits();
    void showSettings();
    // The three switches from the saved flags.
    void refresh();
    bool isShowing() const;

    static const char* creditsText();
};

} // namespace fb
