#pragma once
#include "engine/core/Component.h"

#include <vector>

namespace fb {

namespace engine {
class Widget;
}

// On the main menu: shifts the widgets that sit at the screen's left edge to the right by the
// display notch's width, once, when the menu starts.
class NotchAdaptorMainMenu : public engine::Component {
public:
    std::vector<engine::Widget*> moveObjs;
    void start() override;
    // What start moved them by.
    int shifted() const { return shifted_; }

private:
    int shifted_ = 0;
};

} // namespace fb
