#pragma once

namespace fb {

namespace engine {
class Label;
class Widget;
} // namespace engine

class Court;
class UIGame;

// The reward screen of the match HUD.
class UIGameReward {
public:
    void build(engine::Widget& parent, UIGame& game);
    bool isBuilt() const { return root != nullptr; }
    void fill(const Court* court);

    engine::Widget* root = nullptr; // widgetReward
    engine::Label* labelRewardScore = nullptr;
};

} // namespace fb
