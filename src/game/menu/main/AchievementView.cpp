/*
 * Builds the achievement page and keeps its list up to date. The constructor adds one AchieveItem
 * per achievement type in enum order, and gives the list a ListSpring child that eases the scroll
 * position over successive updates. refresh() re-reads every item and can send the list to the
 * first claimable one through centreOn(), which only sets the spring's target; the movement
 * happens in later updates.
 */
#include "game/menu/main/AchievementView.h"

#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/ScrollView.h"
#include "game/data/Achievements.h"
#include "game/input/ButtonID.h"
#include "game/menu/common/ADButton.h"
#include "game/menu/common/MenuScreen.h"
#include "game/menu/common/MenuWidgets.h"
#include "game/menu/main/AchieveItem.h"
#include "game/menu/main/ScreenPage.h"

#include <algorithm>
#include <cmath>

namespace fb {
namespace {

constexpr float kListX = -90, kListY = -59;

// Springs the list toward its target while nobody drags it (strength 6: most of the way in half a
// second).
class ListSpring : public engine::Widget {
public:
    explicit ListSpring(engine::ScrollView& list) : Widget("listSpring"), list_(list) {}
    void aim(float y) {
        // Clamping keeps the target reachable, so rows near either end stop at the list's limit
        // instead of being centred.
        target_ = std::clamp(y, list_.minScroll().y, list_.maxScroll().y);
        active_ = true;
    }
    float target() const { return target_; }
    void update(float, float realDt) override {
        // A drag cancels the movement for good: after release the list stays where the user left
        // it until the next aim().
        if (!active_ || list_.isDragging()) {
            active_ = false;
            return;
        }
        const float y = list_.scroll().y;
        // The exponential makes the speed independent of frame rate: after 0.5 s in total, 1 -
        // exp(-3), about 95% of the distance, is covered.
        const float next = y + (target_ - y) * (1 - std::exp(-6 * realDt));
        // Easing alone would only creep closer, so the last half unit is jumped, which lets the
        // exact comparison below end the movement.
        list_.setScroll({0, std::abs(target_ - next) < 0.5f ? target_ : next});
        active_ = list_.scroll().y != target_;
    }

private:
    engine::ScrollView& list_;
    float target_ = 0;
    bool active_ = false;
};

ListSpring* springOf(engine::ScrollView& list) {
    return list.findAs<ListSpring>("listSpring");
}

} // namespace

AchievementView::AchievementView(engine::Widget& root, std::function<void(AchieveItem&)> onClaim) {
    ScreenPage& page = root.add<ScreenPage>("widgetAchievement");
    widgetAchievement = &page;
    btnBack = &MenuScreen::backButton(page, ButtonID::BTN_UIMAINMENU_ARCHIEVEMENT_BACK);
    MenuScreen::titleLabel(page, "labelAchievementTitle", "ACHIEVEMENTS");

    auto& l = page.add<engine::ScrollView>("achievementList");
    l.position = {kListX, kListY};
    l.size = {AchieveItem::kWidth, kListHeight};
    list = &l;
    for (int t = 0; t < Achievements::kCount; ++t) {
        auto& item = l.content().add<AchieveItem>(static_cast<AchieveType>(t));
        // Rows are placed by their centres, downwards from the top: row 1 sits at -(82 + 38) =
        // -120.
        item.position = {AchieveItem::kWidth / 2,
                         -(static_cast<float>(t) * kSpacing + AchieveItem::kHeight / 2)};
        item.onClaim = onClaim;
        achievementItems.push_back(&item);
    }
    l.contentSize = {AchieveItem::kWidth, static_cast<float>(Achievements::kCount) * kSpacing};
    l.add<ListSpring>(l);

    auto& ad = page.add<ADButton>("ADButton");
    ad.position = {310, -30};
    adButton = &ad;
    MenuWidgets::label(page, "labelAdvertLine", "Watch a short video", 14, {310, -104}, MenuWidgets::kMuted);
}

bool AchievementView::refresh(bool spring) {
    AchieveItem::isNeedClaim = false;
    const AchieveItem* first = nullptr;
    for (AchieveItem* item : achievementItems) {
        // init() must stay first in the condition: placed after !first, it would be skipped for
        // every item following the first claimable one, leaving those rows stale.
        if (item->init() && !first) {
            first = item;
        }
    }
    if (spring && first) {
        centreOn(*first);
    }
    return first != nullptr;
}

// Row 5 has its centre 448 down, so the target is 448 - 181 = 267. For row 0 the result is -143,
// which aim() clamps.
void AchievementView::centreOn(const AchieveItem& item) {
    // Scroll y grows as the content moves up; the item's centre is -item.position.y down the list.
    springOf(*list)->aim(-item.position.y - kListHeight / 2);
}

// Keeps returning the last target after the list has arrived or a drag has stopped it; it is 0
// before the first aim().
float AchievementView::targetScroll() const {
    return springOf(*list)->target();
}

} // namespace fb
