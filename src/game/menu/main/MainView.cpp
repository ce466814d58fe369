/*
 * Lays out the main page and offers a few calls that change what it shows. The constructor creates
 * the widgets once and publishes pointers to them; the screen buttons carry ButtonIDs, while quit
 * and watch run the callbacks passed in. After that the caller pushes state in: showTimeBonus()
 * for the timed coins, refreshPackageCount() for the pack counter and playBonusGain() for the
 * rising "+" amount. No game data is read here, so the page shows placeholders until those calls
 * are made.
 */
#include "game/menu/main/MainView.h"

#include "content/ui/MenuArt.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/TextureWidget.h"
#include "engine/ui/Tween.h"
#include "game/input/ButtonID.h"
#include "game/menu/common/CoinGroupAnimation.h"
#include "game/menu/common/MenuScreen.h"
#include "game/menu/common/MenuWidgets.h"
#include "game/menu/main/ScreenPage.h"
#include "game/menu/main/UITimeLimitedOffer.h"

namespace fb {
namespace {

using engine::Button;
using engine::Label;
using engine::Sprite;
using engine::Widget;

// The rows are 120 apart and 108 high, which leaves a gap of 12 between them.
constexpr float kRow1 = -22, kRow2 = -142, kRowHeight = 108;
// Together with the widths below, the columns span -390 to -240, -224 to 36 and 52 to 390: gaps of
// 16 and equal outer margins. Moving or widening one column means working the others out again.
constexpr float kLeftX = -315, kMiddleX = -94, kRightX = 221;
constexpr float kLeftWidth = 150, kMiddleWidth = 260, kRightWidth = 338;
constexpr float kRound = 58;
constexpr float kBadgeY = 106, kBadge = 76;

Label& outlined(Widget& parent, const std::string& name, const std::string& text, float size, glm::vec2 pos,
                glm::vec4 colour = MenuWidgets::kWhite) {
    return MenuWidgets::label(parent, name, text, size, pos, colour, MenuWidgets::Style::Outline);
}

// A wide way in: its picture on the left, its caption and a line under it.
Button& wide(Widget& page, ButtonID id, const char* face, const char* icon, const std::string& caption,
             const std::string& line, glm::vec2 pos, float width, float iconSize) {
    // The button's own caption is left empty, because the text here has to be centred in the space
    // beside the icon and not on the whole button.
    Button& b = MenuWidgets::button(page, id, face, "", pos, {width, kRowHeight});
    // The icon starts 16 from the left edge. For a width of 338 and an icon of 74, its centre is
    // at -116 and its right edge at -79.
    const float iconX = -width / 2 + 16 + iconSize / 2;
    MenuWidgets::sprite(b, "icon", icon, {iconX, 4}, {iconSize, iconSize});
    // Middle of the space between the icon and a margin of 10 on the right: (-79 + 169 - 10) / 2 =
    // 40 in the same example.
    const float textX = (iconX + iconSize / 2 + width / 2 - 10) / 2;
    // That space less 6 for air: 169 - 10 + 79 - 6 = 232. Both text lines are fitted to it, so a
    // longer caption does not run over the icon.
    const float room = width / 2 - 10 - (iconX + iconSize / 2) - 6;
    MenuWidgets::fit(outlined(b, "caption", caption, width > 300 ? 32 : 27, {textX, 13}), room, 14);
    MenuWidgets::fit(MenuWidgets::label(b, "line", line, 15, {textX, -24}, {1, 1, 1, 0.92f}), room, 11);
    return b;
}

// A square way in: a caption at the top, its picture in the middle.
Button& square(Widget& page, ButtonID id, const char* face, const std::string& caption, glm::vec2 pos) {
    Button& b = MenuWidgets::button(page, id, face, "", pos, {kLeftWidth, kRowHeight});
    MenuWidgets::fit(outlined(b, "caption", caption, 17, {0, 34}), kLeftWidth - 20, 11);
    return b;
}

Sprite& dot(Widget& on, const std::string& name, glm::vec2 at) {
    Sprite& d = MenuWidgets::sprite(on, name, "sprite_dot", at, {22, 22});
    // Dots start hidden. Of those made here, only the time bonus's is switched by this class; the
    // others are left to whoever holds the view.
    d.depth = 10;
    d.visible = false;
    return d;
}

// A round button of the top row, kept to the frame's top edge and to its left or right, with its
// caption under it.
void placeRound(Button& b, const std::string& caption, float fromEdge, bool left) {
    b.type = Sprite::Type::Simple;
    b.hAnchor = left ? engine::HAnchor::Left : engine::HAnchor::Right;
    b.vAnchor = engine::VAnchor::Top;
    // Offsets from the anchored corner to the button's centre, so `fromEdge` must include half the
    // button's width. Right-hand buttons need a negative x, and -8 - 29 = -37 leaves 8 above the
    // button.
    b.position = {left ? fromEdge : -fromEdge, -8 - kRound / 2};
    // An empty caption, as the settings button passes, adds no label at all.
    if (!caption.empty()) {
        MenuWidgets::fit(outlined(b, "caption", caption, 12, {0, -kRound / 2 - 6}), kRound + 10, 9);
    }
}

Button& round(Widget& page, ButtonID id, const char* sprite, const std::string& caption, float fromEdge,
              bool left) {
    // The position given here is a placeholder; placeRound() sets the anchors and the real offset.
    Button& b = MenuWidgets::button(page, id, sprite, "", {0, 0}, {kRound, kRound});
    placeRound(b, caption, fromEdge, left);
    return b;
}

} // namespace

// Kept in this file because the header only declares CoinGroupAnimation, and deleting it through
// the unique_ptr needs the full type.
MainView::~MainView() = default;

MainView::MainView(Widget& root, std::function<void()> onQuit, std::function<void()> onWatch) {
    ScreenPage& page = root.add<ScreenPage>("widgetMain");
    widgetMain = &page;
    pop_ = std::make_unique<CoinGroupAnimation>(page);

    auto& title = page.add<engine::TextureWidget>("textureTitle", content::MenuArt::title());
    // The height follows from the art's own proportions, so the title is not distorted if the
    // picture changes size.
    title.size = {340, 340 * content::MenuArt::kTitleHeight / content::MenuArt::kTitleWidth};
    title.position = {0, 122};

    // The upper band: the offer on the left, the daily bonus on the right.
    btnOffer = &MenuWidgets::button(page, ButtonID::BTN_UIMAINMENU_TIMELIMITOFFER, "sprite_offer_badge", "",
                                    {kLeftX, kBadgeY}, {kBadge, kBadge});
    btnOffer->type = Sprite::Type::Simple;
    outlined(*btnOffer, "labelOffer", "SPECIAL OFFER", 14, {0, -kBadge / 2 - 6}, MenuWidgets::kGold);
    labelOfferTime = &btnOffer->add<UITimeLimitedOffer>("labelOfferTime", 16);
    labelOfferTime->position = {0, -kBadge / 2 - 22};
    labelOfferTime->effect = Label::Effect::Outline;
    labelOfferTime->effectColour = {0.04f, 0.05f, 0.12f, 1};
    labelOfferTime->setFace(engine::FontFace::Bold);

    // Negating kLeftX mirrors the offer badge across the page's centre, so the two badges stay
    // level and equally far out.
    btnDailyBonus = &MenuWidgets::button(page, ButtonID::BTN_UIMAINMENU_BONUS, "sprite_main_bonus", "",
                                         {-kLeftX, kBadgeY}, {kBadge, kBadge});
    btnDailyBonus->type = Sprite::Type::Simple;
    outlined(*btnDailyBonus, "labelDailyBonus", "DAILY BONUS", 14, {0, -kBadge / 2 - 6}, MenuWidgets::kGold);
    spriteDailyBonusDot = &dot(*btnDailyBonus, "spriteDailyBonusDot", {28, 28});

    // The ways into play.
    btnQuickPlay = &wide(page, ButtonID::BTN_UIMAINMENU_QUICKPLAY, "sprite_btn_bg2", "sprite_icon_ball",
                         "QUICK PLAY", "Pick your team and kit", {kRightX, kRow1}, kRightWidth, 74);
    btnLeagues = &wide(page, ButtonID::BTN_UIMAINMENU_CHAMPIONSHIP, "sprite_btn_blue", "sprite_icon_trophy",
                       "LEAGUES", "Six cups to win", {kRightX, kRow2}, kRightWidth, 74);
    btnLevels = &wide(page, ButtonID::BTN_UIMAINMENU_LEVEL, "sprite_btn_teal", "sprite_icon_star", "LEVELS",
                      "40 matches, 3 stars each", {kMiddleX, kRow1}, kMiddleWidth, 58);
    btnTeamManage =
        &wide(page, ButtonID::BTN_UIMAINMENU_TEAMMANAGE, "sprite_dialog_btn", "sprite_teammanage_clothe",
              "MY TEAMS", "Upgrade, train, dress", {kMiddleX, kRow2}, kMiddleWidth, 58);
    spriteTeamManageDot = &dot(*btnTeamManage, "spriteTeamManageDot", {kMiddleWidth / 2 - 12, 40});

    btnPackages =
        &square(page, ButtonID::BTN_UIMAINMENU_PACKAGE, "sprite_btn_purple", "PACKAGES", {kLeftX, kRow1});
    MenuWidgets::sprite(*btnPackages, "icon", "sprite_package_advance", {-2, -10}, {46, 62});
    // Uses the dot picture but is not made by dot(), so it starts visible with "0" in it.
    // refreshPackageCount() has to run before the page is seen.
    spritePackageCount =
        &MenuWidgets::sprite(*btnPackages, "spritePackageCount", "sprite_dot", {44, -30}, {34, 34});
    labelPackageCount = &outlined(*spritePackageCount, "labelPackageCount", "0", 15, {0, 1});

    btnTimeBonus = &square(page, ButtonID::BTN_UIMAINMENU_TIMEBONUS, "sprite_teammanage_btn2", "TIME BONUS",
                           {kLeftX, kRow2});
    // The coin and the clock share the middle of the button and both start visible, with "04:59"
    // as a placeholder below. The first showTimeBonus() call sorts out which of them shows.
    spriteTimeBonusCoin =
        &MenuWidgets::sprite(*btnTimeBonus, "spriteTimeBonusCoin", "sprite_bounus_coin", {0, 4}, {52, 52});
    spriteTimeBonusClock =
        &MenuWidgets::sprite(*btnTimeBonus, "spriteTimeBonusClock", "sprite_icon_clock", {0, 6}, {40, 40});
    labelTimeBonus = &outlined(*btnTimeBonus, "labelTimeBonus", "04:59", 21, {0, -31}, MenuWidgets::kGold);
    spriteTimeBonusDot =
        &dot(*btnTimeBonus, "spriteTimeBonusDot", {kLeftWidth / 2 - 10, kRowHeight / 2 - 10});
    // Added to the page and not to the time bonus button, since playBonusGain() moves it in page
    // coordinates and can start it anywhere.
    labelBonus = &outlined(page, "labelBonus", "", 26, kBonusFrom, MenuWidgets::kGold);
    labelBonus->visible = false;
    labelBonus->depth = 20;

    // The top row.
    btnQuit = &MenuScreen::cornerButton(page, "BTN_UIMAINMENU_QUIT", "sprite_btn_quit", std::move(onQuit));
    // The centre lands at 12 + 87 + 10 = 109, so the button begins 80 from the left edge and
    // leaves the corner to the quit button.
    btnSettings = &round(page, ButtonID::BTN_UIMAINMENU_SETTING, "sprite_main_settings", "",
                         12 + kRound * 1.5f + 10, true);
    // Centres in the right-hand row are 72 apart, a gap of 14 between buttons: 41, 113, 185 and
    // 257 from the right edge. A further button would take the next multiple.
    const float step = kRound + 14;
    btnShop = &round(page, ButtonID::BTN_UIMAINMENU_SHOP, "sprite_main_shop", "SHOP", 12 + kRound / 2, false);
    btnAchievement = &round(page, ButtonID::BTN_UIMAINMENU_ARCHIEVEMENT, "sprite_main_achieve", "AWARDS",
                            12 + kRound / 2 + step, false);
    btnMoreGames = &round(page, ButtonID::BTN_UIMAINMENU_MOREGAME, "sprite_main_more", "MORE",
                          12 + kRound / 2 + 2 * step, false);
    btnWatch = &MenuWidgets::button(page, "BTN_UIMAINMENU_WATCH", "sprite_main_watch", "", {0, 0},
                                    {kRound, kRound}, std::move(onWatch));
    placeRound(*btnWatch, "WATCH", 12 + kRound / 2 + 3 * step, false);
    spriteShopDot = &dot(*btnShop, "spriteShopDot", {22, 22});
    spriteAchievementDot = &dot(*btnAchievement, "spriteAchievementDot", {22, 22});
    spriteMoreGamesDot = &dot(*btnMoreGames, "spriteMoreGamesDot", {22, 22});

    // A button newly anchored to the left edge has to be added here too, or it stays put when a
    // notch moves the others.
    leftEdge = {btnQuit, btnSettings};
}

// The states are tested in order: all claimed wins over waiting, and counting down is what
// remains. Each branch sets the visibility of the coin, dot, clock and label, so the calls can
// come in any order without leftovers from the state before.
void MainView::showTimeBonus(bool allClaimed, bool waiting, int amount, const std::string& countdown,
                             bool mainInFront) {
    if (allClaimed) {
        spriteTimeBonusDot->visible = false;
        spriteTimeBonusCoin->visible = false;
        labelTimeBonus->visible = false;
        spriteTimeBonusClock->visible = true;
        spriteTimeBonusClock->colour = {1, 1, 1, 0.45f};
        return;
    }
    labelTimeBonus->visible = true;
    // Undoes the dimming to 0.45 that the all-claimed state leaves on the clock.
    spriteTimeBonusClock->colour = {1, 1, 1, 1};
    if (waiting) {
        labelTimeBonus->setText(std::to_string(amount));
        // With another page in front the coin and dot are held back, while the amount stays on the
        // button.
        spriteTimeBonusCoin->visible = mainInFront;
        spriteTimeBonusDot->visible = mainInFront;
        spriteTimeBonusClock->visible = false;
        return;
    }
    labelTimeBonus->setText(countdown);
    spriteTimeBonusCoin->visible = false;
    spriteTimeBonusDot->visible = false;
    spriteTimeBonusClock->visible = true;
}

void MainView::playBonusGain(int coins, glm::vec2 from, glm::vec2 to) {
    labelBonus->setText("+" + std::to_string(coins));
    labelBonus->visible = true;
    labelBonus->position = from;
    // The previous run faded the label out to 0, so without this reset a second gain would start
    // invisible.
    labelBonus->alpha = 1;
    engine::Tween& move = engine::Tween::position(*labelBonus, 1.0f, to);
    // Timeline: the label rests for 0.3 seconds and rises until 1.3, while the fade runs from 0.7
    // to 1.5, so it vanishes after it has stopped moving. The start and delay are set before
    // restart() so that the run uses them.
    move.from = {from, 0, 0};
    move.delay = 0.3f;
    move.restart(true);
    engine::Tween& fade = engine::Tween::alphaTo(*labelBonus, 0.8f, 0);
    fade.from = {1, 0, 0, 0};
    fade.delay = 0.7f;
    fade.restart(true);
    // One coin per 10 gained, up to 20: 150 pops 15, 209 and 5000 both pop 20, and anything under
    // 10 pops none.
    for (int i = 0, n = coins < 210 ? coins / 10 : 20; i < n; ++i) {
        pop_->show_popping(CoinType::COIN, from + glm::vec2(0, 50));
    }
}

void MainView::refreshPackageCount(int count) {
    // The label is a child of the bubble, so at 0 the number disappears with it.
    spritePackageCount->visible = count > 0;
    labelPackageCount->setText(count > 99 ? "99+" : std::to_string(count));
    // Fitted after the text is set, since "99+" needs more room than one digit. The width of 28
    // keeps it inside the 34 wide bubble.
    MenuWidgets::fit(*labelPackageCount, 28, 10);
}

} // namespace fb
