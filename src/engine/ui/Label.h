#pragma once
#include "engine/ui/Font.h"
#include "engine/ui/Widget.h"

namespace fb::engine {

// Text in DejaVu Sans. With autoSize the widget takes the size of its text; without it the
// text wraps at the widget's width and sits vertically centred in it. Lines align left,
// centre or right within the widget.
class Label : public Widget {
public:
    enum class Effect { None, Shadow, Outline };

    explicit Label(std::string name = {}, std::string text = {}, float fontSize = 24);

    const std::string& text() const { return text_; }
    void setText(std::string text);
    float fontSize() const { return fontSize_; }
    void setFontSize(float size);
    FontFace face() const { return face_; }
    void setFace(FontFace face);
    bool autoSize() const { return autoSize_; }
    // Off: wrap at the current width.
    void setAutoSize(bool autoSize);

    TextAlign align = TextAlign::Centre;
    Effect effect = Effect::None;
    glm::vec4 effectColour{0, 0, 0, 1};
    float effectDistance = 1.5f;
    float lineSpacing = 0;

    TextLayout layout() const;
    glm::vec2 textSize() const { return layout().size; }
    void draw(UiBatch& batch) const override;

private:
    void refresh();

    std::string text_;
    float fontSize_;
    FontFace face_ = FontFace::Regular;
    bool autoSize_ = true;
};

} // namespace fb::engine
