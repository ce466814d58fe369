/*
 * Builds the daily-bonus panel once, then redraws it from GameData as often as needed. The
 * constructor lays out the 28 day cells, today's large card and the two buttons; refresh() fills
 * them from GameData::CurrentDay and GameData::IsGetCurrentDayBonus. Both show() and playClaim()
 * go through refresh(), so the game state has to be up to date before either is called. The coin
 * animation is the one object this class owns through a smart pointer; the other members point at
 * widgets made inside the panel.
 */
#include "game/menu/main/DailyBonusView.h"

#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/TextureWidget.h"
#include "engine/ui/Tween.h"
#include "game/data/DailyBonus.h"
#include "game/data/GameData.h"
#include "game/input/ButtonID.h"
#include "game/menu/common/CoinGroupAnimation.h"
#include "game/menu/common/MenuPanel.h"
#include "game/menu/common/MenuWidgets.h"
#include "game/menu/main/DailyBonusItem.h"

#include <algorithm>

namespace fb {
namespace {

// Shown a tenth larger than this, as every panel is.
constexpr float kWidth = 690, kHeight = 388;
// Centre of today's column: a 160 wide card here spans 178 to 338, just inside the panel's half
// width of 345.
constexpr float kTodayX = 258;

} // namespace

DailyBonusView::DailyBonusView(engine::Scene& scene) {
    MenuPanel& panel = MenuPanel::create(scene, "widgetDailyBonus", {kWidth, kHeight});
    widgetDailyBonus = &panel;
    panel.setTitle("DAILY BONUS");
    engine::Widget& p = *panel.panel;
    const float top = panel.top();
    labelMonth =
        &MenuWidgets::label(p, "labelDailyBonusNote", "Come back every day: the rewards grow week by week.",
                            15, {-92, top - 62}, MenuWidgets::kInk, MenuWidgets::Style::Plain, false);
    // The loop index becomes the cell's day, so a cell's place in the array equals its day number
    // counted from 0.
    for (int i = 0; i < static_cast<int>(dailyBonusItems.size()); ++i) {
        dailyBonusItems[static_cast<std::size_t>(i)] = &p.add<DailyBonusItem>(i);
    }

    // Today, large.
    MenuWidgets::sprite(p, "spriteTodayCard", "sprite_menu_card", {kTodayX, -28}, {160, 276}, true);
    MenuWidgets::label(p, "labelTodayTitle", "TODAY", 20, {kTodayX, 90}, MenuWidgets::kGold,
                       MenuWidgets::Style::Outline);
    engine::Sprite& rays =
        MenuWidgets::sprite(p, "spriteTodayRays", "sprite_rays", {kTodayX, 30}, {160, 160});
    rays.colour = {1, 0.85f, 0.4f, 0.8f};
    engine::Tween& pulse = rays.addTween(engine::TweenProperty::Scale);
    pulse.from = {0.9f, 0.9f, 0, 0};
    pulse.to = {1.08f, 1.08f, 0, 0};
    pulse.duration = 1.2f;
    pulse.style = engine::TweenStyle::PingPong;
    pulse.ease = engine::Ease::EaseInOut;
    pulse.restart(true);
    spriteToday = &MenuWidgets::sprite(p, "spriteTodayReward", "sprite_bounus_coin", {kTodayX, 30}, {88, 88});
    // Shares its place and size with spriteToday; showReward() fills one or the other according to
    // the kind of reward.
    textureToday = &p.add<engine::TextureWidget>("textureTodayReward");
    textureToday->position = {kTodayX, 30};
    textureToday->size = {88, 88};
    labelCaption = &MenuWidgets::label(p, "labelTodayCaption", "", 17, {kTodayX, -38});
    labelCount = &MenuWidgets::label(p, "labelTodayCount", "", 24, {kTodayX, -64}, MenuWidgets::kGold,
                                     MenuWidgets::Style::Outline);
    btnClaim = &MenuWidgets::button(p, ButtonID::BTN_UIMAIN_DAILYBONUS_CLAIM, "sprite_dialog_btn", "CLAIM",
                                    {kTodayX, -124}, {140, 54});
    btnBack = &MenuWidgets::button(p, ButtonID::BTN_UIMAIN_DAILYBONUS_BACK, "sprite_btn_close", "",
                                   {kWidth / 2 - 14, top - 14}, {50, 50});
    btnBack->type = engine::Sprite::Type::Simple;
    pop_ = std::make_unique<CoinGroupAnimation>(p);
}

// Defaulted here and not in the header, where CoinGroupAnimation is only declared and the
// unique_ptr could not delete it.
DailyBonusView::~DailyBonusView() = default;

void DailyBonusView::popReward(CoinType type, int amount) {
    // One piece per 20 paid, held between 1 and 12: 100 pops 5, 10 still pops 1, and 1000 stops at
    // 12.
    for (int i = 0, n = std::min(12, std::max(1, amount / 20)); i < n; ++i) {
        pop_->show_popping(type, spriteToday->position);
    }
}

void DailyBonusView::show(bool withBack) {
    widgetDailyBonus->show();
    btnBack->visible = withBack || GameData::IsGetCurrentDayBonus;
    refresh();
}

void DailyBonusView::refresh() {
    for (DailyBonusItem* item : dailyBonusItems) {
        item->refresh();
    }
    const DailyBonus::Reward r = DailyBonus::rewardOf(GameData::CurrentDay);
    DailyBonusItem::showReward(r, *spriteToday, *textureToday, true);
    const bool pack =
        r.kind == DailyBonus::Kind::NORMAL_PACKAGES || r.kind == DailyBonus::Kind::ADVANCE_PACKAGES;
    // Set on each refresh, not only for packs, so that a pack's tall shape does not stay on the
    // next coin picture.
    spriteToday->size = pack ? glm::vec2(64, 86) : glm::vec2(88, 88);
    labelCaption->setText(r.caption);
    MenuWidgets::fit(*labelCaption, 148, 11);
    labelCount->setText(r.countText());
    const bool claimed = GameData::IsGetCurrentDayBonus;
    btnClaim->setSpriteName(claimed ? "sprite_dialog_btn3" : "sprite_dialog_btn");
    if (engine::Label* caption = MenuWidgets::caption(*btnClaim)) {
        caption->setText(claimed ? "CLAIMED" : "CLAIM");
    }
}

void DailyBonusView::playClaim() {
    refresh();
    // CurrentDay indexes the array directly, so it must be 0 to 27. refresh() comes first, so the
    // cell already shows the day as taken when its mark drops in.
    dailyBonusItems[static_cast<std::size_t>(GameData::CurrentDay)]->playClaim();
    btnBack->visible = true;
}

bool DailyBonusView::isShowing() const {
    return widgetDailyBonus->isShowing();
}

} // namespace fb
