#pragma once
#include "engine/ui/Font.h"
#include "engine/ui/Label.h"
#include "game/input/ButtonID.h"

#include <glm/glm.hpp>

#include <array>
#include <string>

namespace fb {

namespace engine {
class Button;
class Sprite;
class TextureWidget;
class Widget;
} // namespace engine

class Court;

// The match HUD's building blocks in one look, shared by its five screens: sprites from the UI
// art, flat shades, labels in the game's faces, pictures, text buttons and the statistics rows.
// Positions and sizes are in the 800 x 480 frame.
class HudWidgets {
public:
    static const glm::vec4 kWhite;
    static const glm::vec4 kInk;
    static const glm::vec4 kGold;
    static const glm::vec4 kUserBlue;
    static const glm::vec4 kComRed;

    // x stretched to the frame's width.
    static float fx(float x);

    static engine::Sprite& sprite(engine::Widget& parent, const std::string& name,
                                  const std::string& spriteName, glm::vec2 pos, glm::vec2 size = {0, 0},
                                  bool sliced = false);
    static engine::Sprite& shade(engine::Widget& parent, const std::string& name, glm::vec2 pos,
                                 glm::vec2 size, glm::vec4 colour);
    static engine::Label& label(engine::Widget& parent, const std::string& name, const std::string& text,
                                float size, glm::vec2 pos, glm::vec4 colour = kWhite,
                                engine::Label::Effect effect = engine::Label::Effect::None,
                                engine::FontFace face = engine::FontFace::Bold);
    // Left-aligned labels grow to the right of their position, right-aligned ones to the left.
    static engine::Label& anchored(engine::Label& l, bool left);
    static engine::TextureWidget& picture(engine::Widget& parent, const std::string& name, glm::vec2 pos,
                                          glm::vec2 size);
    static engine::Button& textButton(engine::Widget& parent, ButtonID id, const std::string& spriteName,
                                      const std::string& caption, glm::vec2 pos, glm::vec2 size,
                                      glm::vec4 captionColour = kWhite);
    // The first label under a button, or null.
    static engine::Label* captionOf(engine::Button* b);

    static void setVisible(engine::Widget* w, bool visible);
    static void setText(engine::Label* l, const std::string& text);

    // The eight statistics in the court's order, named, with the user's values on the left and the
    // computer's on the right: rows `rowHeight` apart from `top` down, `width` wide.
    static const std::array<const char*, 8> kDataNames;
    struct StatRows {
        std::array<engine::Label*, 8> user{};
        std::array<engine::Label*, 8> com{};
    };
    static StatRows statRows(engine::Widget& parent, float top, float rowHeight, float width,
                             const std::string& namePrefix);
    static void fillStatRows(const StatRows& rows, const Court& court);
};

} // namespace fb
