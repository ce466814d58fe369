/*
 * Creates HUD widgets under a given parent and returns references, so the screens can keep
 * pointers for later updates. The factories build on each other: shade goes through sprite,
 * textButton adds its caption through label, and statRows uses shade and label for the table that
 * fillStatRows later refreshes through setText. Apart from the constants no state is kept here.
 */
#include "game/ui/HudWidgets.h"

#include "engine/ui/Button.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/TextureWidget.h"
#include "game/court/Court.h"
#include "game/input/ClickListener.h"
#include "game/utils/MyScreen.h"

namespace fb {

const glm::vec4 HudWidgets::kWhite{1, 1, 1, 1};
const glm::vec4 HudWidgets::kInk{22 / 255.0f, 30 / 255.0f, 39 / 255.0f, 1};
const glm::vec4 HudWidgets::kGold{1, 0.84f, 0.3f, 1};
const glm::vec4 HudWidgets::kUserBlue{0.35f, 0.75f, 1, 1};
const glm::vec4 HudWidgets::kComRed{1, 0.5f, 0.42f, 1};

// The order is binding: fillStatRows casts row index i to PauseDataType, so name i must describe
// the type with value i.
const std::array<const char*, 8> HudWidgets::kDataNames = {
    "Shot Attempts", "Field Goals", "3-Pointers", "Slam Dunks", "Passes", "Steals", "Blocks", "Rebounds"};

float HudWidgets::fx(float x) {
    return x * MyScreen::factor;
}

engine::Sprite& HudWidgets::sprite(engine::Widget& parent, const std::string& name,
                                   const std::string& spriteName, glm::vec2 pos, glm::vec2 size,
                                   bool sliced) {
    engine::Sprite& s = parent.add<engine::Sprite>(name, spriteName);
    s.position = pos;
    // A size of exactly {0, 0} asks for the art's own size; one zero component alone does not.
    if (size == glm::vec2(0)) {
        s.makePixelPerfect();
    } else {
        s.size = size;
    }
    s.type = sliced ? engine::Sprite::Type::Sliced : engine::Sprite::Type::Simple;
    return s;
}

engine::Sprite& HudWidgets::shade(engine::Widget& parent, const std::string& name, glm::vec2 pos,
                                  glm::vec2 size, glm::vec4 colour) {
    engine::Sprite& s = sprite(parent, name, "sprite_white", pos, size);
    s.colour = colour;
    return s;
}

engine::Label& HudWidgets::label(engine::Widget& parent, const std::string& name, const std::string& text,
                                 float size, glm::vec2 pos, glm::vec4 colour, engine::Label::Effect effect,
                                 engine::FontFace face) {
    engine::Label& l = parent.add<engine::Label>(name, text, size);
    l.setFace(face);
    l.position = pos;
    l.colour = colour;
    l.effect = effect;
    // Only Outline sets a distance. Shadow changes the colour and keeps the label's own distance,
    // and None leaves both fields as they were.
    if (effect == engine::Label::Effect::Outline) {
        l.effectColour = {0.04f, 0.05f, 0.12f, 1};
        l.effectDistance = 2;
    } else if (effect == engine::Label::Effect::Shadow) {
        l.effectColour = {0, 0, 0, 0.45f};
    }
    return l;
}

engine::Label& HudWidgets::anchored(engine::Label& l, bool left) {
    l.pivot = {left ? 0.0f : 1.0f, 0.5f};
    l.align = left ? engine::TextAlign::Left : engine::TextAlign::Right;
    return l;
}

engine::TextureWidget& HudWidgets::picture(engine::Widget& parent, const std::string& name, glm::vec2 pos,
                                           glm::vec2 size) {
    engine::TextureWidget& t = parent.add<engine::TextureWidget>(name);
    t.position = pos;
    t.size = size;
    return t;
}

engine::Label* HudWidgets::captionOf(engine::Button* b) {
    if (!b) {
        return nullptr;
    }
    // Looks at direct children only, in order. textButton adds its caption at that level, so it is
    // found unless another label was added before it.
    for (const auto& c : b->children()) {
        if (auto* l = dynamic_cast<engine::Label*>(c.get())) {
            return l;
        }
    }
    return nullptr;
}

engine::Button& HudWidgets::textButton(engine::Widget& parent, ButtonID id, const std::string& spriteName,
                                       const std::string& caption, glm::vec2 pos, glm::vec2 size,
                                       glm::vec4 captionColour) {
    engine::Button& b = ClickListener::create(parent, id, spriteName);
    b.type = engine::Sprite::Type::Sliced;
    b.position = pos;
    b.size = size;
    label(b, "", caption, 20, {0, 2}, captionColour, engine::Label::Effect::Shadow);
    return b;
}

void HudWidgets::setVisible(engine::Widget* w, bool visible) {
    if (w) {
        w->visible = visible;
    }
}

void HudWidgets::setText(engine::Label* l, const std::string& text) {
    // Writes only on a change, so a caller may repeat it often without touching an unchanged
    // label.
    if (l && l->text() != text) {
        l->setText(text);
    }
}

HudWidgets::StatRows HudWidgets::statRows(engine::Widget& parent, float top, float rowHeight, float width,
                                          const std::string& namePrefix) {
    StatRows rows;
    // Value columns sit 70 in from each edge: a width of 400 gives x -130 for the user and 130 for
    // the computer.
    const float valueX = width / 2 - 70;
    for (int i = 0; i < 8; ++i) {
        // y grows upwards, so later rows subtract: with top 100 and rowHeight 30, row 0 is at 100
        // and row 7 at -110.
        const float y = top - rowHeight * static_cast<float>(i);
        // Rows 0, 2, 4 and 6 get a stripe, added before the labels of the row and 1 unit lower
        // than the row is high.
        if (i % 2 == 0) {
            shade(parent, "", {0, y}, {width, rowHeight - 1}, {0.1f, 0.2f, 0.45f, 0.08f});
        }
        label(parent, "", kDataNames[static_cast<std::size_t>(i)], 15, {0, y}, {0.3f, 0.36f, 0.46f, 1},
              engine::Label::Effect::None, engine::FontFace::Regular);
        const std::string n = std::to_string(i);
        rows.user[static_cast<std::size_t>(i)] =
            &label(parent, namePrefix + "User" + n, "0", 16, {-valueX, y}, kInk);
        rows.com[static_cast<std::size_t>(i)] =
            &label(parent, namePrefix + "Com" + n, "0", 16, {valueX, y}, kInk);
    }
    return rows;
}

// Rows that were never built hold null labels, which setText passes over, so this may be called
// before statRows.
void HudWidgets::fillStatRows(const StatRows& rows, const Court& court) {
    for (int i = 0; i < 8; ++i) {
        const auto type = static_cast<PauseDataType>(i);
        setText(rows.user[static_cast<std::size_t>(i)], court.ui_getPauseData(type, true));
        setText(rows.com[static_cast<std::size_t>(i)], court.ui_getPauseData(type, false));
    }
}

} // namespace fb
