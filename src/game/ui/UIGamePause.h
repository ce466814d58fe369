#pragma once
#include "game/input/ButtonID.h"
#include "game/ui/HudWidgets.h"

#include <array>

namespace fb {

namespace engine {
class Button;
class Label;
class Sprite;
class TextureWidget;
class Widget;
} // namespace engine

class Court;
class UIGame;

// The pause screen of the match HUD: a panel with the score view, the eight statistics and (in
// level mode) the level's missions, one tab each.
class UIGamePause {
public:
    void build(engine::Widget& parent, UIGame& game);
    bool isBuilt() const { return root != nullptr; }

    // Both scores, the period and clock, the statistics; the score tab selected; the quest tab
    // only in level mode.
    void fill(const Court* court);
    void selectTab(ButtonID id);

    engine::Widget* root = nullptr; // widgetPause
    engine::Widget* ojPausePanel = nullptr;
    engine::Button* btnState = nullptr;
    engine::Button* btnData = nullptr;
    engine::Button* btnQuest = nullptr;
    engine::Widget* ojState = nullptr;
    engine::Widget* ojData = nullptr;
    engine::Widget* ojQuest = nullptr;
    std::array<engine::Label*, 2> labelStateScore{};
    std::array<engine::Label*, 2> labelDataScore{};
    std::array<engine::Label*, 2> labelStateName{};
    std::array<engine::TextureWidget*, 2> textureStateLogo{};
    engine::Label* labelQuarter = nullptr;
    engine::Label* labelTime = nullptr;
    HudWidgets::StatRows stats;
    std::array<engine::Sprite*, 3> spriteQuestStars{};
    std::array<engine::Label*, 3> labelQuest{};

private:
    UIGame* game_ = nullptr;
};

} // namespace fb
