/*
 * Draws one day of the daily bonus calendar: its reward, its claimed mark and the highlight for
 * today. The constructor only lays out the widgets, so refresh() has to run before the cell shows
 * its real reward and state. playClaim() builds on refresh() and then animates the claimed mark.
 * showReward() works on whatever sprite and badge it is handed, so the same choice of picture can
 * serve a larger display too.
 */
#include "game/menu/main/DailyBonusItem.h"

#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/TextureWidget.h"
#include "engine/ui/Tween.h"
#include "game/data/DailyBonus.h"
#include "game/data/GameData.h"
#include "game/menu/common/MenuWidgets.h"
#include "game/menu/common/UICard.h"

namespace fb {

namespace {
// The calendar's small icons; today's large card shows the packs as the package page does.
const char* pictureOf(const DailyBonus::Reward& r, bool large) {
    switch (r.kind) {
    case DailyBonus::Kind::COINS:
        return "sprite_bounus_coin";
    case DailyBonus::Kind::GEMS:
        return "sprite_bounus_gem";
    case DailyBonus::Kind::NORMAL_PACKAGES:
        return large ? "sprite_package_normal" : "sprite_bounus_normal";
    case DailyBonus::Kind::ADVANCE_PACKAGES:
        return large ? "sprite_package_advance" : "sprite_bounus_advance";
    // Card rewards have no sprite name, since showReward() draws them as a team logo on the badge
    // and doesn't call this function for them.
    case DailyBonus::Kind::CARDS:
        break;
    }
    return "";
}
} // namespace

void DailyBonusItem::showReward(const DailyBonus::Reward& r, engine::Sprite& picture,
                                engine::TextureWidget& badge, bool large) {
    const bool card = r.kind == DailyBonus::Kind::CARDS;
    // Exactly one of the two widgets is shown, and both flags are set each time so that a widget
    // can switch between reward kinds.
    picture.visible = !card;
    badge.visible = card;
    if (card) {
        badge.setImage(UICard::logoImage(r.team));
    } else {
        picture.setSpriteName(pictureOf(r, large));
    }
}

DailyBonusItem::DailyBonusItem(int index)
    : Widget("DailyBonusItem" + std::to_string(index)), indexInDailyBonus(index) {
    // The index counts from zero, so index 9 (DAY 10) falls in column 2 of row 1, at x = 140 - 300
    // = -160 and y = 62 - 64 = -2.
    size = {kWidth, kHeight};
    // The calendar lays itself out: seven days a row, four weeks.
    position = {static_cast<float>(index % 7) * 70 - 300, 62 - static_cast<float>(index / 7) * 64};
    // The highlight is 14 units larger than the cell in both directions, so it reaches past the
    // background's edges.
    spriteToday = &MenuWidgets::sprite(*this, "spriteToday", "sprite_day_today", {0, 0},
                                       {kWidth + 14, kHeight + 14}, true);
    spriteBg = &MenuWidgets::sprite(*this, "spriteDayBg", "sprite_day_bg", {0, 0}, size, true);
    labelDay = &MenuWidgets::label(*this, "labelDay", "DAY " + std::to_string(index + 1), 11, {0, 21},
                                   MenuWidgets::kInk, MenuWidgets::Style::Plain);
    spriteReward = &MenuWidgets::sprite(*this, "spriteReward", "sprite_bounus_coin", {0, 1}, {30, 30});
    // Shares the place and size of spriteReward, as only one of them is visible once showReward()
    // has run.
    textureReward = &add<engine::TextureWidget>("textureReward");
    textureReward->position = {0, 1};
    textureReward->size = {30, 30};
    labelReward = &MenuWidgets::label(*this, "labelReward", "", 12, {0, -20}, MenuWidgets::kInk,
                                      MenuWidgets::Style::Plain);
    spriteCover = &MenuWidgets::sprite(*this, "spriteCover", "sprite_day_cover", {0, 0}, size, true);
    spriteClaimed = &MenuWidgets::sprite(*this, "spriteClaimed", "sprite_day_claimed", {0, 2}, {32, 32});
}

void DailyBonusItem::refresh() {
    const DailyBonus::Reward r = DailyBonus::rewardOf(indexInDailyBonus);
    showReward(r, *spriteReward, *textureReward, false);
    labelReward->setText(r.countText());
    MenuWidgets::fit(*labelReward, kWidth - 6, 9);
    const bool claimed = DailyBonus::isClaimed(indexInDailyBonus);
    spriteCover->visible = claimed;
    spriteClaimed->visible = claimed;
    // Alpha and scale are what playClaim() animates, so a plain refresh puts the mark back to its
    // resting look.
    spriteClaimed->alpha = 1;
    spriteClaimed->scale = {1, 1};
    // The highlight goes away as soon as today's bonus is claimed, leaving the cover and the mark.
    spriteToday->visible = !claimed && indexInDailyBonus == GameData::CurrentDay;
}

// Records no claim itself: DailyBonus must already count the day as claimed, or refresh() hides
// the mark and the animation goes unseen.
void DailyBonusItem::playClaim() {
    refresh();
    engine::Tween& fade = engine::Tween::alphaTo(*spriteClaimed, 0.3f, 1);
    // Sets the starting alpha to 0 before the restart, so the mark fades in from nothing rather
    // than from the full alpha refresh() has just set.
    fade.from = {0, 0, 0, 0};
    fade.restart(true);
    engine::Tween& shrink = engine::Tween::scaleTo(*spriteClaimed, 0.3f, {1, 1});
    // The mark starts at one and a half times its size and shrinks to normal in the same 0.3 s as
    // the fade, so both end together.
    shrink.from = {1.5f, 1.5f, 0, 0};
    shrink.ease = engine::Ease::EaseOut;
    shrink.restart(true);
}

} // namespace fb
