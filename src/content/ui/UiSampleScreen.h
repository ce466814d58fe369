#pragma once

namespace fb::engine {
class UiRoot;
}

namespace fb::content {

// A showcase screen of the toolkit and our art (currency bar, a team card, a dialog, match
// buttons, the joystick, text at three sizes): the look reference for every screen.
class UiSampleScreen {
public:
    static void build(engine::UiRoot& root);
};

} // namespace fb::content
