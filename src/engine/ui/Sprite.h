#pragma once
#include "engine/ui/SpriteAtlas.h"
#include "engine/ui/Widget.h"

namespace fb::engine {

// A picture from an atlas by name. Simple stretches it over the widget, Sliced keeps its
// borders (scalable panels and buttons), Filled shows the first `fillAmount` of it from the
// left (bars). A name no atlas knows draws a magenta placeholder after one warning.
class Sprite : public Widget {
public:
    enum class Type { Simple, Sliced, Filled };

    explicit Sprite(std::string name = {}, std::string spriteName = {});

    const std::string& spriteName() const { return spriteName_; }
    void setSpriteName(std::string spriteName);
    Type type = Type::Simple;
    float fillAmount = 1;
    // Library to look in; the program's by default.
    const AtlasLibrary* library = nullptr;

    SpriteRef sprite() const;
    // Size to the sprite's own size in frame units.
    void makePixelPerfect();

    void draw(UiBatch& batch) const override;

private:
    std::string spriteName_;
};

} // namespace fb::engine
