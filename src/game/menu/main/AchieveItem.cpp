/*
 * Builds one row of the achievement list and redraws it from the current Achievements state. The
 * constructor creates the widgets once and finishes with init(), which can be called again
 * whenever that state changes, since it sets text, sprites and visibility without creating
 * anything. A tap reaches the onClaim callback only while the last init() found the row claimable.
 * init() also raises the shared isNeedClaim flag but never lowers it, so whoever refreshes the
 * whole list has to clear it first.
 */
#include "game/menu/main/AchieveItem.h"

#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "game/data/Achievements.h"
#include "game/menu/common/MenuWidgets.h"

namespace fb {
namespace {
constexpr float kTextX = -205;
constexpr float kButtonX = 232;
} // namespace

AchieveItem::AchieveItem(AchieveType type)
    : Widget("AchieveItem" + std::to_string(static_cast<int>(type))), achieveType(type) {
    size = {kWidth, kHeight};
    TotalStarCount = Achievements::totalStarCount(type);
    MenuWidgets::sprite(*this, "spriteItemBg", "sprite_menu_card", {0, 0}, size, true);
    for (int i = 0; i < 3; ++i) {
        stars[static_cast<std::size_t>(i)] =
            &MenuWidgets::sprite(*this, "spriteStar" + std::to_string(i), "sprite_achievement_star_gray",
                                 {-268 + static_cast<float>(i) * 22, 0}, {24, 24});
    }
    labelTarget = &MenuWidgets::label(*this, "labelTarget", "", 18, {kTextX, 14});
    labelTarget->pivot = {0, 0.5f};
    labelTarget->align = engine::TextAlign::Left;
    MenuWidgets::sprite(*this, "spriteBarBg", "sprite_bar_bg", {kTextX + kBarWidth / 2, -15},
                        {kBarWidth + 8, 20}, true);
    spriteBar =
        &MenuWidgets::sprite(*this, "spriteBar", "sprite_bar_fill", {kTextX, -15}, {kBarWidth, 16}, true);
    // With the pivot on the left edge, changing the width in init() makes the bar grow rightwards
    // from kTextX instead of out from its middle.
    spriteBar->pivot = {0, 0.5f};
    labelProgress = &MenuWidgets::label(*this, "labelProgress", "", 12, {kTextX + kBarWidth / 2, -14},
                                        MenuWidgets::kWhite, MenuWidgets::Style::Outline);
    spriteGem = &MenuWidgets::sprite(*this, "spriteGem", "sprite_coingroup_gem", {92, 0}, {30, 30});
    labelReward = &MenuWidgets::label(*this, "labelReward", "", 21, {128, 0}, MenuWidgets::kGold,
                                      MenuWidgets::Style::Outline);
    btnClaim = &MenuWidgets::button(*this, "BTN_ACHIEVEMENT_CLAIM_" + std::to_string(static_cast<int>(type)),
                                    "sprite_achievement_btn2", "CLAIM", {kButtonX, 0}, {118, 50}, [this] {
                                        // onClaim is assigned after construction, so it may still
                                        // be empty here, and calling an empty std::function would
                                        // throw.
                                        if (isClickAble && onClaim) {
                                            onClaim(*this);
                                        }
                                    });
    init();
}

bool AchieveItem::init() {
    const Achievements::State s = Achievements::state(achieveType);
    labelTarget->setText(s.targetText);
    MenuWidgets::fit(*labelTarget, 285, 12);
    labelProgress->setText(s.progressText);
    // A bar narrower than its rounded ends is drawn squeezed instead.
    const float width = s.progress * kBarWidth;
    // The width stops at 10 and the scale does the rest: progress 0.05 gives 8.1 units, so the
    // size is 10 and the scale 0.81. At 0.5 the bar is 81 wide with scale 1.
    spriteBar->size.x = std::max(width, 10.0f);
    spriteBar->scale.x = width < 10 ? width / 10 : 1.0f;
    spriteBar->visible = width > 0;

    engine::Label* caption = MenuWidgets::caption(*btnClaim);
    if (s.complete) {
        isClickAble = false;
        btnClaim->setSpriteName("sprite_achievement_btn1");
        spriteGem->visible = false;
        labelReward->visible = false;
        caption->setText("COMPLETE");
        caption->setFontSize(17);
        MenuWidgets::fit(*caption, 104, 10);
    } else {
        isClickAble = s.claimable;
        btnClaim->setSpriteName(s.claimable ? "sprite_achievement_btn1" : "sprite_achievement_btn2");
        spriteGem->visible = true;
        labelReward->visible = true;
        labelReward->setText(std::to_string(s.reward));
        caption->setText("CLAIM");
        // Restores the size, because the COMPLETE branch sets a smaller one and then fits the
        // text.
        caption->setFontSize(20);
    }
    // The button accepts input in every state; isClickAble is what holds back a claim.
    btnClaim->interactable = true;
    if (s.claimable) {
        isNeedClaim = true;
    }
    // Stars: a tiered achievement lights one per tier claimed, a single one its middle star.
    for (int i = 0; i < 3; ++i) {
        engine::Sprite& star = *stars[static_cast<std::size_t>(i)];
        // With three tiers and two claimed, stars 0 and 1 are lit. For a single-star achievement
        // only star 1 is visible, lit once anything is claimed.
        const bool lit = TotalStarCount == 3 ? i < s.claimed : s.claimed > 0;
        star.visible = TotalStarCount == 3 || i == 1;
        star.setSpriteName(lit ? "sprite_achievement_star" : "sprite_achievement_star_gray");
    }
    return s.claimable;
}

} // namespace fb
