#pragma once
#include "engine/core/Routine.h"

#include <array>

namespace fb {

namespace engine {
class Label;
class TextureWidget;
class Widget;
} // namespace engine

class Court;
class UIGame;

// The quarter-end card of the match HUD: both teams with their scores, the period's caption
// dropping in, two sliding lines and a star; after the second quarter the two sides trade places
// (the change of ends).
class UIGameQuarterEnd {
public:
    void build(engine::Widget& parent, UIGame& game);
    bool isBuilt() const { return root != nullptr; }

    // Fills the card and starts its animations; true when the change of ends is due.
    bool fill(const Court* court);
    // The change of ends, run by the HUD after fill.
    engine::Routine changeEndsRoutine();

    // Index 0 the user's side (left), 1 the computer's (right).
    struct Side {
        engine::Widget* group = nullptr;
        engine::Label* name = nullptr;
        engine::TextureWidget* logo = nullptr;
        engine::Label* score = nullptr;
    };

    engine::Widget* root = nullptr; // widgetQuarterEnd
    std::array<Side, 2> sides{};
    engine::Label* labelQuarterEndCaption = nullptr;
    engine::Widget* quarterCaptionGroup = nullptr;
    std::array<engine::Widget*, 2> quarterLines{};
    engine::Widget* quarterStar = nullptr;
    engine::TextureWidget* spriteChangeEnds = nullptr;

private:
    UIGame* game_ = nullptr;
};

} // namespace fb
