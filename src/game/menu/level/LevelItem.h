#pragma once
#include "engine/ui/Button.h"

#include <array>

namespace fb {

namespace engine {
class Label;
class TextureWidget;
} // namespace engine

// One level on the map: its picture by the opponent's rate with the opponent's badge, its number,
// the tray of three stars on top, and the dark cover while it is locked; a complete level shows
// the gold picture and its ribbon. A tap on an item that is not locked selects it.
class LevelItem : public engine::Button {
public:
    explicit LevelItem(int indexOfLevel);

    int indexOfLevel = 0;
    engine::TextureWidget* spriteBlack = nullptr;
    engine::TextureWidget* spriteUpPart = nullptr;
    std::array<engine::Sprite*, 3> spriteStars{};
    engine::TextureWidget* textureCompletePart = nullptr;
    engine::TextureWidget* textureBg = nullptr;
    engine::TextureWidget* textureOpponent = nullptr;
    engine::Label* labelLevelValue = nullptr;

    // Shows the level's look from the saved stars.
    void refresh();
    bool isLocked() const { return locked_; }

private:
    bool locked_ = true;
};

} // namespace fb
