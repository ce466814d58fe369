#pragma once
#include <functional>
#include <vector>

namespace fb {

namespace engine {
class Button;
class ScrollView;
class Widget;
} // namespace engine

class ADButton;
class AchieveItem;
class ScreenPage;

// The achievement page: every achievement in a scrolling list, the list springing to the one
// that can be claimed, and the rewarded-advert button beside it.
class AchievementView {
public:
    AchievementView(engine::Widget& root, std::function<void(AchieveItem&)> onClaim);

    ScreenPage* widgetAchievement = nullptr;
    engine::Button* btnBack = nullptr;
    engine::ScrollView* list = nullptr;
    std::vector<AchieveItem*> achievementItems;
    ADButton* adButton = nullptr;

    // Every item as it stands now, in list order; true when any can be claimed. With `spring`,
    // the list moves to centre the first that can.
    bool refresh(bool spring);
    // Moves the list so that `item` sits in its middle.
    void centreOn(const AchieveItem& item);
    // Where the list is heading.
    float targetScroll() const;

    static constexpr float kSpacing = 82;
    // The list runs to the bottom edge, its last row cut there, as lists that scroll on do.
    static constexpr float kListHeight = 362;
};

} // namespace fb
