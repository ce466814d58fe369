#pragma once
#include "engine/ui/Widget.h"
#include "game/data/AchieveType.h"

#include <array>
#include <functional>

namespace fb {

namespace engine {
class Button;
class Label;
class Sprite;
} // namespace engine

// One achievement in the list: its stars (three tiers, or one), what to reach, a progress bar
// with its count, the gems it pays and its claim button.
class AchieveItem : public engine::Widget {
public:
    explicit AchieveItem(AchieveType type);

    int TotalStarCount = 3;
    AchieveType achieveType;
    std::array<engine::Sprite*, 3> stars{};
    engine::Label* labelTarget = nullptr;
    engine::Button* btnClaim = nullptr;
    engine::Sprite* spriteBar = nullptr;
    engine::Label* labelProgress = nullptr;
    engine::Label* labelReward = nullptr;
    engine::Sprite* spriteGem = nullptr;
    bool isClickAble = false;
    // Some item of the list can be claimed (set as the items initialise).
    static inline bool isNeedClaim = false;

    // What a claim tap asks for; the screen decides whether it may.
    std::function<void(AchieveItem&)> onClaim;

    // Shows the achievement as it stands now; true when it can be claimed.
    bool init();

    static constexpr float kWidth = 600, kHeight = 76, kBarWidth = 162;
};

} // namespace fb
