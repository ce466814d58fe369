/*
 * Draws a block of text inside its widget's rectangle and, with auto-size on, fits that rectangle
 * to the text. Each setter stores its value and calls refresh(), which measures again through
 * layout(); draw() places its glyphs from the same layout(), so measured and drawn text agree.
 */
#include "engine/ui/Label.h"

#include "engine/ui/UiBatch.h"

namespace fb::engine {

Label::Label(std::string name, std::string text, float fontSize)
    : Widget(std::move(name)), text_(std::move(text)), fontSize_(fontSize) {
    refresh();
}

void Label::setText(std::string text) {
    text_ = std::move(text);
    refresh();
}

void Label::setFontSize(float size) {
    fontSize_ = size;
    refresh();
}

void Label::setFace(FontFace face) {
    face_ = face;
    refresh();
}

void Label::setAutoSize(bool autoSize) {
    autoSize_ = autoSize;
    refresh();
}

void Label::refresh() {
    if (autoSize_) {
        size = layout().size;
    }
}

TextLayout Label::layout() const {
    Font* font = Font::get(face_);
    if (!font || text_.empty()) {
        return {};
    }
    // With auto-size on the width passed is 0, meaning no wrapping, so the old size never feeds
    // into the new one.
    return font->layout(text_, fontSize_, autoSize_ ? 0.0f : size.x, align, lineSpacing);
}

void Label::draw(UiBatch& batch) const {
    Font* font = Font::get(face_);
    if (!font || text_.empty()) {
        return;
    }
    const TextLayout l = layout();
    const Image* page = &font->atlas(fontSize_).image();
    const Affine2 t = worldTransform();
    const Rect r = localRect();
    // Block origin (its top-left) inside the widget rectangle.
    glm::vec2 origin;
    origin.x = align == TextAlign::Left    ? r.min.x
               : align == TextAlign::Right ? r.max.x - l.size.x
                                           : r.centre().x - l.size.x * 0.5f;
    // y runs upwards here: in a widget from 0 to 100, a block 40 high gets its top at 50 + 20 =
    // 70.
    origin.y = r.centre().y + l.size.y * 0.5f;

    auto pass = [&](glm::vec2 shift, glm::vec4 c) {
        for (const PlacedGlyph& g : l.glyphs) {
            const Rect q{t.apply(origin + g.rect.min + shift), t.apply(origin + g.rect.max + shift)};
            batch.quad(page, q, g.uvMin, g.uvMax, c);
        }
    };
    const glm::vec4 c = drawColour();
    glm::vec4 e = effectColour;
    // The effect fades with the text: at text alpha 0.5 an opaque shadow is drawn at 0.5.
    e.a *= c.a;
    const float d = effectDistance;
    if (effect == Effect::Shadow) {
        pass({d, -d}, e);
    } else if (effect == Effect::Outline) {
        const glm::vec2 offsets[8] = {{-d, 0}, {d, 0}, {0, -d}, {0, d}, {-d, -d}, {d, d}, {-d, d}, {d, -d}};
        for (glm::vec2 o : offsets) {
            pass(o, e);
        }
    }
    // Drawn last so that the text lies over its own shadow or outline.
    pass({0, 0}, c);
}

} // namespace fb::engine
