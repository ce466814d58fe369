/*
 * Builds the package page as two cards, the player's packages on the left and the shelf on the
 * right, and plays the short animations that follow a purchase. The widgets are made once in the
 * constructor, and their pointers are then used without checks. Counts are read straight from
 * GameData each time, so the caller changes the saved count first and calls refresh or playBought
 * after. The page handles no clicks: its buttons carry only a ButtonID.
 */
#include "game/menu/main/PackageView.h"

#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Tween.h"
#include "game/data/GameData.h"
#include "game/input/ButtonID.h"
#include "game/menu/common/MenuScreen.h"
#include "game/menu/common/MenuWidgets.h"
#include "game/menu/main/ScreenPage.h"

namespace fb {
namespace {

using engine::Button;
using engine::Label;
using engine::Sprite;
using engine::Widget;

constexpr float kCardY = -52, kCardWidth = 370, kCardHeight = 272;
constexpr float kColumn = 88;
constexpr glm::vec2 kPackSize{80, 108};
constexpr float kTipY = 100;

// Whatever is added to the returned card is placed from the card's centre, not the page's. The
// title, for example, sits at 272 / 2 - 24 = 112 above that centre.
Widget& card(Widget& page, const std::string& name, const std::string& title, float x) {
    Sprite& c =
        MenuWidgets::sprite(page, name, "sprite_menu_card", {x, kCardY}, {kCardWidth, kCardHeight}, true);
    MenuWidgets::label(c, name + "Title", title, 20, {0, kCardHeight / 2 - 24}, MenuWidgets::kGold,
                       MenuWidgets::Style::Outline);
    return c;
}

// Changes the look only. With a count of zero the button can still be pressed, and
// UIMain::openPackage turns that press away.
void setOpenButton(Button& b, int count) {
    // Packages to open light the button up.
    b.setSpriteName(count > 0 ? "sprite_teammanage_btn4" : "sprite_teammanage_btn2");
    if (Label* caption = MenuWidgets::caption(b)) {
        caption->colour = count > 0 ? MenuWidgets::kInk : MenuWidgets::kWhite;
        caption->effect = count > 0 ? Label::Effect::None : Label::Effect::Shadow;
    }
}

Button& buyButton(Widget& parent, ButtonID id, const char* currency, int price, float x) {
    Button& b = MenuWidgets::button(parent, id, "sprite_dialog_btn", "", {x, -94}, {150, 50});
    MenuWidgets::sprite(b, "icon", currency, {-34, 3}, {28, 28});
    MenuWidgets::label(b, "labelPrice", std::to_string(price), 21, {14, 3}, MenuWidgets::kWhite,
                       MenuWidgets::Style::Outline);
    return b;
}

} // namespace

PackageView::PackageView(Widget& root) {
    ScreenPage& page = root.add<ScreenPage>("widgetPackage");
    widgetPackage = &page;
    btnBack = &MenuScreen::backButton(page, ButtonID::BTN_UIMAINMENU_PACKAGEBACK);
    MenuScreen::titleLabel(page, "labelPackageTitle", "PACKAGES");

    Widget& mine = card(page, "spriteMyPackages", "MY PACKAGES", -195);
    spriteMyNormal =
        &MenuWidgets::sprite(mine, "spriteMyNormal", "sprite_package_normal", {-kColumn, 22}, kPackSize);
    spriteMyAdvance =
        &MenuWidgets::sprite(mine, "spriteMyAdvance", "sprite_package_advance", {kColumn, 22}, kPackSize);
    labelNormalCount = &MenuWidgets::label(mine, "labelNormalCount", "", 18, {-kColumn, -44});
    labelAdvanceCount = &MenuWidgets::label(mine, "labelAdvanceCount", "", 18, {kColumn, -44});
    btnOpenNormal = &MenuWidgets::button(mine, ButtonID::BTN_UIMAINMENU_PACKAGE_OPEN_NORMAL,
                                         "sprite_teammanage_btn2", "OPEN", {-kColumn, -94}, {150, 50});
    btnOpenAdvance = &MenuWidgets::button(mine, ButtonID::BTN_UIMAINMENU_PACKAGE_OPEN_ADVANCE,
                                          "sprite_teammanage_btn2", "OPEN", {kColumn, -94}, {150, 50});

    Widget& shop = card(page, "spriteBuyPackages", "BUY PACKAGES", 195);
    MenuWidgets::sprite(shop, "spriteBuyNormal", "sprite_package_normal", {-kColumn, 30}, kPackSize * 0.85f);
    MenuWidgets::sprite(shop, "spriteBuyAdvance", "sprite_package_advance", {kColumn, 30}, kPackSize * 0.85f);
    MenuWidgets::label(shop, "labelBuyNormal", "NORMAL", 17, {-kColumn, -28});
    MenuWidgets::label(shop, "labelBuyAdvance", "ADVANCE", 17, {kColumn, -28});
    MenuWidgets::label(shop, "labelBuyNormalLine", "10 cards, rates D to A", 12, {-kColumn, -50},
                       MenuWidgets::kMuted, MenuWidgets::Style::Plain, false);
    MenuWidgets::label(shop, "labelBuyAdvanceLine", "More A cards, rate S", 12, {kColumn, -50},
                       MenuWidgets::kMuted, MenuWidgets::Style::Plain, false);
    btnBuyNormal = &buyButton(shop, ButtonID::BTN_UIMAINMENU_PACKAGE_BUY_NORMAL, "sprite_coingroup_coin",
                              kNormalPrice, -kColumn);
    btnBuyAdvance = &buyButton(shop, ButtonID::BTN_UIMAINMENU_PACKAGE_BUY_ADVANCE, "sprite_coingroup_gem",
                               kAdvancePrice, kColumn);

    spriteFlying =
        &MenuWidgets::sprite(page, "spriteFlyingPackage", "sprite_package_normal", {0, 0}, kPackSize);
    // The flying package crosses both cards, so it is drawn above them, and the tip at depth 30
    // stays readable above it.
    spriteFlying->depth = 20;
    Sprite& t =
        MenuWidgets::sprite(page, "spritePackageTip", "sprite_menu_pill", {0, kTipY}, {380, 40}, true);
    t.depth = 30;
    t.group = true; // its text draws with it, above the cards
    tip = &t;
    labelTip = &MenuWidgets::label(t, "labelPackageTip", "", 17, {0, 1});
    // Has to come last: refresh uses the labels, open buttons, tip and flying sprite without
    // checking them, and it also gives both count labels their first text.
    refresh();
}

void PackageView::refresh() {
    labelNormalCount->setText("NORMAL x" + std::to_string(GameData::NormalPackageCount));
    labelAdvanceCount->setText("ADVANCE x" + std::to_string(GameData::AdvancePackageCount));
    setOpenButton(*btnOpenNormal, GameData::NormalPackageCount);
    setOpenButton(*btnOpenAdvance, GameData::AdvancePackageCount);
    tip->visible = false;
    spriteFlying->visible = false;
}

// Expects the bought package to be in GameData already, as UIMain::buyPackage does, or the
// captions would show the old number while the package flies in.
void PackageView::playBought(bool isNormal) {
    labelNormalCount->setText("NORMAL x" + std::to_string(GameData::NormalPackageCount));
    labelAdvanceCount->setText("ADVANCE x" + std::to_string(GameData::AdvancePackageCount));
    setOpenButton(*btnOpenNormal, GameData::NormalPackageCount);
    setOpenButton(*btnOpenAdvance, GameData::AdvancePackageCount);

    labelTip->setText(isNormal ? "You got normal package." : "You got advance package.");
    tip->visible = true;
    tip->alpha = 1;
    // The tip rises from y 88 to 108 over 1.3 s. The fade below waits 0.8 s and lasts 0.5 s, so
    // both end together at 1.3 s and the tip is hidden only when it is fully clear.
    engine::Tween& slide = engine::Tween::position(*tip, 1.3f, {0, kTipY + 8});
    slide.from = {0, kTipY - 12, 0, 0};
    slide.ease = engine::Ease::EaseOut;
    slide.restart(true);
    engine::Tween& fade = engine::Tween::alphaTo(*tip, 0.5f, 0);
    fade.from = {1, 0, 0, 0};
    fade.delay = 0.8f;
    // Clearing first keeps a callback from an earlier purchase from running beside the new one.
    fade.clearOnFinished();
    fade.addOnFinished([this] { tip->visible = false; }, true);
    fade.restart(true);

    // The bought package flies from the shelf to the player's.
    const float column = isNormal ? -kColumn : kColumn;
    spriteFlying->setSpriteName(isNormal ? "sprite_package_normal" : "sprite_package_advance");
    spriteFlying->visible = true;
    spriteFlying->alpha = 1;
    // These positions are in page units, so the card's own x of 195 or -195 is added to the
    // column. A normal package goes from (107, -22) on the shelf to (-283, -30), which is exactly
    // where spriteMyNormal lies.
    engine::Tween& fly = engine::Tween::position(*spriteFlying, 0.5f, {-195 + column, kCardY + 22});
    fly.from = {195 + column, kCardY + 30, 0, 0};
    fly.ease = engine::Ease::EaseInOut;
    fly.clearOnFinished();
    fly.addOnFinished([this] { spriteFlying->visible = false; }, true);
    fly.restart(true);
}

// Grows the package to 1.2 in 0.2 s, and the end of that tween starts a second one back to 1. The
// callback refers to the sprite itself, so it stays good after this method returns, as long as the
// page lives.
void PackageView::pulse(bool isNormal) {
    Sprite& s = isNormal ? *spriteMyNormal : *spriteMyAdvance;
    engine::Tween& t = engine::Tween::scaleTo(s, 0.2f, {1.2f, 1.2f});
    t.from = {1, 1, 0, 0};
    t.style = engine::TweenStyle::Once;
    t.clearOnFinished();
    t.addOnFinished(
        [&s] {
            engine::Tween& back = engine::Tween::scaleTo(s, 0.2f, {1, 1});
            back.from = {1.2f, 1.2f, 0, 0};
            // With no callback left on it, the shrink ends the pulse instead of leading to another
            // step.
            back.clearOnFinished();
            back.restart(true);
        },
        true);
    t.restart(true);
}

// Either package may be in mid-pulse, so both are handled. Stopping alone could leave a sprite at,
// say, 1.1, hence the scale is put back by hand.
void PackageView::cancelPulse() {
    for (Sprite* s : {spriteMyNormal, spriteMyAdvance}) {
        if (engine::Tween* t = s->tween(engine::TweenProperty::Scale)) {
            t->stop();
        }
        s->scale = {1, 1};
    }
}

} // namespace fb
