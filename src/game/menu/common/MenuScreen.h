#pragma once
#include "game/input/ButtonID.h"

#include <functional>
#include <optional>
#include <string>

namespace fb {

namespace engine {
class Button;
class GameObject;
class Label;
class Scene;
class Widget;
} // namespace engine

class UICoinGroup;

// What every menu scene has: the arena backdrop, a header with the screen's title and its back
// button at the top left, the desktop keys, the scene's sound player playing the menu music, and
// (when asked for) the currency bar at the top right.
struct MenuScreen {
    engine::GameObject* object = nullptr; // holds the screen's layer; the screen's component goes here
    engine::Widget* root = nullptr;       // the screen's layer, the whole frame
    engine::Widget* content = nullptr;    // centred in the frame, for the screen's own widgets
    engine::Label* title = nullptr;
    engine::Button* back = nullptr;
    UICoinGroup* coinGroup = nullptr;

    struct Options {
        std::string objectName;       // the screen object's name ("UIMain")
        std::string title;            // empty: no title
        std::optional<ButtonID> back; // the back button's id; none: no back button
        bool coinGroup = true;
    };
    static MenuScreen build(engine::Scene& scene, const Options& options);

    // A back button that is not a ButtonID (the main menu's quit), at the same place.
    static engine::Button& cornerButton(engine::Widget& root, const std::string& name,
                                        const std::string& sprite, std::function<void()> onClick);
    // The back button of a page of a screen (a screen showing several in turn), and its title.
    static engine::Button& backButton(engine::Widget& page, ButtonID id);
    static engine::Label& titleLabel(engine::Widget& page, const std::string& name, const std::string& title);
};

} // namespace fb
