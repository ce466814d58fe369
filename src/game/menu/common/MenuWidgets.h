#pragma once
#include "game/input/ButtonID.h"

#include <glm/glm.hpp>

#include <functional>
#include <string>

namespace fb {

namespace engine {
class Button;
class Label;
class Sprite;
class Widget;
} // namespace engine

// The menus' building blocks in one look: labels in the game's faces and effects, sprites from
// the UI art, glossy text buttons. Positions and sizes are in the 800 x 480 frame.
class MenuWidgets {
public:
    enum class Style { Plain, Shadow, Outline };

    static const glm::vec4 kWhite;
    static const glm::vec4 kInk;  // dark text on light panels
    static const glm::vec4 kGold; // titles and amounts
    static const glm::vec4 kMuted;

    static engine::Label& label(engine::Widget& parent, const std::string& name, const std::string& text,
                                float size, glm::vec2 pos, glm::vec4 colour = kWhite,
                                Style style = Style::Shadow, bool bold = true);
    // A sprite at its own size (size 0) or stretched, nine-sliced when `sliced`.
    static engine::Sprite& sprite(engine::Widget& parent, const std::string& name,
                                  const std::string& spriteName, glm::vec2 pos, glm::vec2 size = {0, 0},
                                  bool sliced = false);
    // A button whose click goes to the loaded scene's screen as `id` (scripts click it by the
    // id's name), with the button sound.
    static engine::Button& button(engine::Widget& parent, ButtonID id, const std::string& spriteName,
                                  const std::string& caption, glm::vec2 pos, glm::vec2 size);
    // A button that calls `onClick` itself, with the button sound.
    static engine::Button& button(engine::Widget& parent, const std::string& name,
                                  const std::string& spriteName, const std::string& caption, glm::vec2 pos,
                                  glm::vec2 size, std::function<void()> onClick);
    // The caption a button was made with, or null.
    static engine::Label* caption(engine::Button& button);
    // Shrinks the label's font (not below `minSize`) until its text fits `maxWidth` on one line.
    static void fit(engine::Label& label, float maxWidth, float minSize = 10);
    static void playButtonSound();
};

} // namespace fb
