#pragma once
#include "game/data/CoinType.h"

#include <array>
#include <memory>

namespace fb {

namespace engine {
class Button;
class Label;
class Scene;
class Sprite;
class TextureWidget;
} // namespace engine

class CoinGroupAnimation;
class DailyBonusItem;
class MenuPanel;

// The daily bonus: the 28-day calendar on a panel over the main page, today's reward large with
// its claim button, and a close button that only shows once today is taken when the calendar
// opened by itself.
class DailyBonusView {
public:
    explicit DailyBonusView(engine::Scene& scene);
    ~DailyBonusView();

    MenuPanel* widgetDailyBonus = nullptr;
    std::array<DailyBonusItem*, 28> dailyBonusItems{};
    engine::Button* btnClaim = nullptr;
    engine::Button* btnBack = nullptr;
    engine::Sprite* spriteToday = nullptr;
    engine::TextureWidget* textureToday = nullptr;
    engine::Label* labelCaption = nullptr;
    engine::Label* labelCount = nullptr;
    engine::Label* labelMonth = nullptr;

    // Opens the panel on today; `withBack` false hides the close button until today is taken.
    void show(bool withBack);
    // Today's reward and the claim button as they stand now.
    void refresh();
    // Today was just taken.
    void playClaim();
    bool isShowing() const;
    // Coins or gems popping on today's picture as they are paid.
    void popReward(CoinType type, int amount);

private:
    std::unique_ptr<CoinGroupAnimation> pop_;
};

} // namespace fb
