#pragma once
#include "engine/core/Component.h"

#include <glm/glm.hpp>

#include <string>

namespace fb {

namespace engine {
class Label;
class Scene;
class Sprite;
class Widget;
} // namespace engine

class DialogDismissListener;

// A screen's own panel over the screen below (a calendar, the settings, an offer): the dialogs'
// look and their show and dismiss animations, at any size, with a title in its header and the
// screen's widgets on it. A shade blocks the screen below while it is up. The screen that owns it
// answers the back key.
class MenuPanel : public engine::Component {
public:
    // A hidden panel on its own object and layer, `size` in frame units.
    static MenuPanel& create(engine::Scene& scene, const std::string& name, glm::vec2 size);

    engine::Sprite* panel = nullptr; // what scales; the screen's widgets go on it
    engine::Label* labelTitle = nullptr;

    void show();
    // The dismiss animation, then the panel hides.
    void close();
    // Hidden at once, without the animation.
    void hide();
    void setTitle(const std::string& title);
    // Shown (a dismissal still counts as shown).
    bool isShowing() const;
    bool isDismissing() const;
    // The top of the panel, in its own space: headers and close buttons sit from here down.
    float top() const;

private:
    void build(engine::Widget& layer, glm::vec2 size);
    DialogDismissListener* listener_ = nullptr;
    engine::Widget* blocker_ = nullptr;
};

} // namespace fb
