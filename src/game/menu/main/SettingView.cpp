/*
 * Builds one panel with two sets of contents, the switches and the credits, and shows one of them
 * at a time. The switches hold no state of their own: UIMain flips and saves the flags in
 * GameData, then calls refresh to redraw them. isShowingCredits tells UIMain whether the back
 * button should return to the switches or close the panel.
 */
#include "game/menu/main/SettingView.h"

#include "content/ui/MenuArt.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/TextureWidget.h"
#include "game/data/GameData.h"
#include "game/input/ButtonID.h"
#include "game/menu/common/MenuPanel.h"
#include "game/menu/common/MenuWidgets.h"

namespace fb {
namespace {

using engine::Button;
using engine::Label;
using engine::Widget;

constexpr float kWidth = 470, kHeight = 340;

// The name ties a row to its switch: the state label is called "label" + name + "State", and
// setSwitch looks it up by that string. The name given here and the one given in refresh must
// therefore match, as "Music" does in both.
Button& row(Widget& parent, ButtonID id, const char* icon, const std::string& caption,
            const std::string& name, float y) {
    MenuWidgets::sprite(parent, name + "IconBg", "sprite_menu_pill", {-170, y}, {48, 48}, true);
    MenuWidgets::sprite(parent, name + "Icon", icon, {-170, y}, {30, 30});
    Label& l = MenuWidgets::label(parent, name + "Caption", caption, 21, {-134, y}, MenuWidgets::kInk,
                                  MenuWidgets::Style::Plain);
    // Pivoting on the left edge lets captions of different lengths all begin at x -134; the middle
    // stays the pivot for height.
    l.pivot = {0, 0.5f};
    l.align = engine::TextAlign::Left;
    Button& b = MenuWidgets::button(parent, id, "sprite_switch_on", "", {140, y}, {100, 47});
    b.type = engine::Sprite::Type::Simple;
    MenuWidgets::label(b, "label" + name + "State", "ON", 15, {0, 1}, MenuWidgets::kWhite,
                       MenuWidgets::Style::Shadow);
    return b;
}

void setSwitch(Button& b, const std::string& name, bool on) {
    b.setSpriteName(on ? "sprite_switch_on" : "sprite_switch_off");
    // If no label has that name, the picture still changes and only the word is left as it was.
    if (auto* l = b.findAs<Label>("label" + name + "State")) {
        l->setText(on ? "ON" : "OFF");
        // The word sits on the side the knob left free.
        l->position.x = on ? -20 : 20;
    }
}

} // namespace

const char* SettingView::creditsText() {
    return "Made by the Fastbreak team: the game, its code, its pictures, its sound and its music are all "
           "our own work.\n\n"
           "Built with SDL2 and SDL2_mixer, OpenGL ES 3, Bullet Physics, SQLite, GLM, stb and the DejaVu "
           "fonts. Tested with GoogleTest and Google Benchmark.\n\n"
           "Thank you for playing!";
}

SettingView::SettingView(engine::Scene& scene) {
    MenuPanel& panel = MenuPanel::create(scene, "widgetSetting", {kWidth, kHeight});
    widgetSetting = &panel;
    Widget& p = *panel.panel;
    widgetSetting_Small = &p.add<Widget>("widgetSetting_Small");
    btnMusic =
        &row(*widgetSetting_Small, ButtonID::BTN_UIMAINMENU_MUSIC, "sprite_icon_music", "MUSIC", "Music", 70);
    btnSound =
        &row(*widgetSetting_Small, ButtonID::BTN_UIMAINMENU_SOUND, "sprite_icon_sound", "SOUND", "Sound", 8);
    btnNotification = &row(*widgetSetting_Small, ButtonID::BTN_UIMAINMENU_NOTIFICATION, "sprite_icon_bell",
                           "NOTIFICATIONS", "Notification", -54);
    btnCredits = &MenuWidgets::button(*widgetSetting_Small, ButtonID::BTN_UIMAINMENU_CREDITS,
                                      "sprite_btn_blue", "CREDITS", {0, -124}, {190, 54});

    widgetCredits = &p.add<Widget>("widgetCredits");
    auto& logo = widgetCredits->add<engine::TextureWidget>("textureCreditsTitle", content::MenuArt::title());
    // The height follows from the picture's own proportions at a width of 200, so the title is not
    // stretched.
    logo.size = {200, 200 * content::MenuArt::kTitleHeight / content::MenuArt::kTitleWidth};
    logo.position = {0, 90};
    Label& text = MenuWidgets::label(*widgetCredits, "labelCredits", creditsText(), 15, {0, -38},
                                     MenuWidgets::kInk, MenuWidgets::Style::Plain, false);
    // The text gets a fixed box of 410 by 200 units (470 - 60 by 340 - 140) instead of one that
    // follows its length.
    text.setAutoSize(false);
    text.size = {kWidth - 60, kHeight - 140};
    text.lineSpacing = 3;

    // Belongs to the panel itself, not to either set of contents, so it stays in view when they
    // are swapped. Its x is 470 / 2 - 14 = 221, just inside the right edge.
    btnBack = &MenuWidgets::button(p, ButtonID::BTN_UIMAINMENU_SETTING_BACK, "sprite_btn_close", "",
                                   {kWidth / 2 - 14, panel.top() - 14}, {50, 50});
    btnBack->type = engine::Sprite::Type::Simple;
}

// Goes back to the switches each time, even if the panel was last closed on the credits, and reads
// the flags afresh in case they changed meanwhile.
void SettingView::show() {
    widgetSetting->show();
    refresh();
    showSettings();
}

void SettingView::showCredits() {
    isShowingCredits = true;
    widgetSetting_Small->visible = false;
    widgetCredits->visible = true;
    widgetSetting->setTitle("CREDITS");
}

void SettingView::showSettings() {
    isShowingCredits = false;
    widgetSetting_Small->visible = true;
    widgetCredits->visible = false;
    widgetSetting->setTitle("SETTINGS");
}

void SettingView::refresh() {
    setSwitch(*btnMusic, "Music", GameData::isMusicOn);
    setSwitch(*btnSound, "Sound", GameData::isSoundOn);
    setSwitch(*btnNotification, "Notification", GameData::isNotificationOn);
}

bool SettingView::isShowing() const {
    return widgetSetting->isShowing();
}

} // namespace fb
