#pragma once
#include <array>

namespace fb {

namespace engine {
class Label;
class Sprite;
class TextureWidget;
class Widget;
} // namespace engine

class Court;
class UIGame;

// The game-over card of the match HUD: the result, both teams and their scores.
class UIGameOver {
public:
    void build(engine::Widget& parent, UIGame& game);
    bool isBuilt() const { return root != nullptr; }
    // A watched match (the computer on both sides) names its winner instead of a win or a loss.
    void fill(const Court* court, bool isUserWin, bool isWatched);

    struct Side {
        engine::Widget* group = nullptr;
        engine::Label* name = nullptr;
        engine::TextureWidget* logo = nullptr;
        engine::Label* score = nullptr;
    };

    engine::Widget* root = nullptr; // widgetGameOver
    std::array<Side, 2> sides{};
    engine::Sprite* spriteWinOrLose = nullptr;
    engine::Widget* textureTitleBg = nullptr;
    engine::Label* labelGameOverCaption = nullptr;
    engine::Label* labelWatchedWinner = nullptr;

private:
    UIGame* game_ = nullptr;
};

} // namespace fb
