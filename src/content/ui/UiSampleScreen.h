#pragma once

#include "engine/render/Image.h"

#include <string>

namespace fb::engine {
class UiRoot;
}

namespace fb::content {

// A showcase screen of the toolkit and our art (currency bar, a team card, a dialog, match
// buttons, the joystick, text at three sizes): the look reference for every screen.
class UiSampleScreen {
public:
    static void build(engine::UiRoot& root);
    // The screen drawn offscreen at width x height with the art a window of that size gets;
    // empty (with `error`) when no GL context can be made.
    static engine::Image draw(int width, int height, std::string* error = nullptr);
};

} // namespace fb::content
