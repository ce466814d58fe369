#pragma once
#include "game/ui/HudWidgets.h"

#include <array>

namespace fb {

namespace engine {
class Label;
class Sprite;
class Widget;
} // namespace engine

class Court;
class UICard;
class UIGame;

// The game-over card of the match HUD: the result, both teams' cards, the score and the eight
// statistics of the match.
class UIGameOver {
public:
    void build(engine::Widget& parent, UIGame& game);
    bool isBuilt() const { return root != nullptr; }
    // A watched match (the computer on both sides) names its winner instead of a win or a loss.
    // The user's card shows his team at its own level, the computer's at the level it played.
    void fill(const Court* court, bool isUserWin, bool isWatched);

    engine::Widget* root = nullptr; // widgetGameOver
    UICard* card_user = nullptr;
    UICard* card_com = nullptr;
    std::array<engine::Label*, 2> labelScore{};
    engine::Widget* ojStats = nullptr;
    HudWidgets::StatRows stats;
    engine::Sprite* spriteWinOrLose = nullptr;
    engine::Sprite* textureTitleBg = nullptr;
    engine::Label* labelWatchedWinner = nullptr;
};

} // namespace fb
