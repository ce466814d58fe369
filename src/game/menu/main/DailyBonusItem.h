#pragma once
#include "engine/ui/Widget.h"
#include "game/data/DailyBonus.h"

namespace fb {

namespace engine {
class Label;
class Sprite;
class TextureWidget;
} // namespace engine

// One day of the daily-bonus calendar: its number, its reward, and once gone by or taken a dark
// cover with the claimed mark; today, while still to take, stands out in a gold frame.
class DailyBonusItem : public engine::Widget {
public:
    explicit DailyBonusItem(int indexInDailyBonus);

    int indexInDailyBonus = 0;
    engine::Sprite* spriteBg = nullptr;
    engine::Sprite* spriteCover = nullptr;
    engine::Sprite* spriteClaimed = nullptr;
    engine::Sprite* spriteToday = nullptr;
    engine::Sprite* spriteReward = nullptr;
    engine::TextureWidget* textureReward = nullptr; // the card day's team badge
    engine::Label* labelDay = nullptr;
    engine::Label* labelReward = nullptr;

    // Shows the day as it stands now.
    void refresh();
    // Today was just taken: the claimed mark drops in.
    void playClaim();
    // A day's reward in `picture`, or for a day of team cards the team's badge in `badge`; `large`
    // for today's card, which pictures the packs themselves.
    static void showReward(const DailyBonus::Reward& r, engine::Sprite& picture, engine::TextureWidget& badge,
                           bool large);

    static constexpr float kWidth = 64, kHeight = 60;
};

} // namespace fb
