/*
 * Makes the menus' labels, sprites and buttons by adding a child to a given parent and returning a
 * reference, so the caller can adjust the widget further; no pointer to it is kept here. The two
 * button forms share one look and one caption step. They differ in the click: one leaves it to
 * ClickListener under an id, the other runs a callback.
 */
#include "game/menu/common/MenuWidgets.h"

#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "game/audio/AudioController.h"
#include "game/input/ClickListener.h"

namespace fb {

const glm::vec4 MenuWidgets::kWhite{1, 1, 1, 1};
const glm::vec4 MenuWidgets::kInk{22 / 255.0f, 30 / 255.0f, 39 / 255.0f, 1};
const glm::vec4 MenuWidgets::kGold{1, 0.84f, 0.3f, 1};
const glm::vec4 MenuWidgets::kMuted{0.72f, 0.8f, 0.92f, 1};

engine::Label& MenuWidgets::label(engine::Widget& parent, const std::string& name, const std::string& text,
                                  float size, glm::vec2 pos, glm::vec4 colour, Style style, bool bold) {
    auto& l = parent.add<engine::Label>(name, text, size);
    l.setFace(bold ? engine::FontFace::Bold : engine::FontFace::Regular);
    l.position = pos;
    l.colour = colour;
    switch (style) {
    case Style::Plain:
        // The label keeps the effect settings it was constructed with.
        break;
    case Style::Shadow:
        l.effect = engine::Label::Effect::Shadow;
        l.effectColour = {0, 0, 0, 0.45f};
        break;
    case Style::Outline:
        l.effect = engine::Label::Effect::Outline;
        l.effectColour = {0.04f, 0.05f, 0.12f, 1};
        l.effectDistance = 2;
        break;
    }
    return l;
}

engine::Sprite& MenuWidgets::sprite(engine::Widget& parent, const std::string& name,
                                    const std::string& spriteName, glm::vec2 pos, glm::vec2 size,
                                    bool sliced) {
    auto& s = parent.add<engine::Sprite>(name, spriteName);
    s.position = pos;
    s.type = sliced ? engine::Sprite::Type::Sliced : engine::Sprite::Type::Simple;
    // Both axes must be zero to get the picture's own size; {40, 0} would be taken as it stands.
    if (size == glm::vec2(0)) {
        s.makePixelPerfect();
    } else {
        s.size = size;
    }
    return s;
}

namespace {
void addCaption(engine::Button& b, const std::string& caption, glm::vec2 size) {
    if (caption.empty()) {
        return;
    }
    // The font starts at two fifths of the button's height, capped at 24: 16 for a height of 40,
    // 24 for a height of 70. The name "caption" is the key that caption() looks up.
    auto& l = MenuWidgets::label(b, "caption", caption, std::min(24.0f, size.y * 0.4f), {0, 3});
    MenuWidgets::fit(l, size.x - 24);
}
} // namespace

engine::Button& MenuWidgets::button(engine::Widget& parent, ButtonID id, const std::string& spriteName,
                                    const std::string& caption, glm::vec2 pos, glm::vec2 size) {
    engine::Button& b = ClickListener::create(parent, id, spriteName);
    b.type = engine::Sprite::Type::Sliced;
    b.position = pos;
    b.size = size;
    b.pressedTint = {0.8f, 0.8f, 0.8f, 1};
    addCaption(b, caption, size);
    return b;
}

engine::Button& MenuWidgets::button(engine::Widget& parent, const std::string& name,
                                    const std::string& spriteName, const std::string& caption, glm::vec2 pos,
                                    glm::vec2 size, std::function<void()> onClick) {
    auto& b = parent.add<engine::Button>(name, spriteName);
    b.type = engine::Sprite::Type::Sliced;
    b.position = pos;
    b.size = size;
    b.pressedTint = {0.8f, 0.8f, 0.8f, 1};
    // The callback moves into the button's own handler. It may be empty, and then a click just
    // plays the sound.
    b.onClick = [onClick = std::move(onClick)] {
        if (onClick) {
            onClick();
        }
        playButtonSound();
    };
    addCaption(b, caption, size);
    return b;
}

engine::Label* MenuWidgets::caption(engine::Button& button) {
    return button.findAs<engine::Label>("caption");
}

void MenuWidgets::fit(engine::Label& label, float maxWidth, float minSize) {
    // Steps down one point at a time, measuring again after each step. The max lands a fractional
    // size exactly on the limit (10.4 goes to 10, not 9.4), which also ends the loop when the text
    // is still too wide.
    while (label.fontSize() > minSize && label.textSize().x > maxWidth) {
        label.setFontSize(std::max(minSize, label.fontSize() - 1));
    }
}

void MenuWidgets::playButtonSound() {
    if (AudioController::instance) {
        AudioController::instance->play(AudioType::Sound_button);
    }
}

} // namespace fb
