/*
 * Fills a UiRoot with one fixed showcase screen and can render that screen to an image without a
 * window. The file-local helpers each add a widget to a parent and set its place and look; three
 * of them return a reference, so build can adjust the widget further in the same statement. Groups
 * such as the currency bar or the joystick are plain widgets anchored to an edge, and their
 * children are placed relative to them. draw works in a fixed order: GL context, art density,
 * screen size, build, renderer, because build installs the art at the current density and copies
 * the root's size.
 */
#include "content/ui/UiSampleScreen.h"

#include "content/ui/UiArt.h"
#include "engine/render/OffscreenContext.h"
#include "engine/ui/ArtDensity.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/Panel.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/UiRenderer.h"
#include "engine/ui/UiRoot.h"

namespace fb::content {
namespace {

using namespace fb::engine;

// A size of zero asks for the art's own size through makePixelPerfect; any other size stretches
// the sprite as a nine-slice. A caller that wants another size without slicing passes zero and
// then overwrites size, as the plus icon does.
Sprite& sprite(Widget& parent, const std::string& name, const std::string& spriteName, glm::vec2 pos,
               glm::vec2 size = {0, 0}) {
    Sprite& s = parent.add<Sprite>(name, spriteName);
    s.position = pos;
    // Both components have to be zero for this branch, so {96, 0} would count as a given size.
    if (size == glm::vec2(0)) {
        s.makePixelPerfect();
    } else {
        s.size = size;
        s.type = Sprite::Type::Sliced;
    }
    return s;
}

// The label gets an empty name, so it can't be told from its siblings by name.
Label& label(Widget& parent, const std::string& text, float size, glm::vec2 pos,
             glm::vec4 colour = glm::vec4(1), FontFace face = FontFace::Bold) {
    Label& l = parent.add<Label>("", text, size);
    l.setFace(face);
    l.position = pos;
    l.colour = colour;
    return l;
}

// The caption is a child of the button, so it moves with it. Its size and shadow are fixed here
// and only its colour is a parameter.
Button& button(Widget& parent, const std::string& name, const std::string& spriteName,
               const std::string& caption, glm::vec2 pos, glm::vec2 size,
               glm::vec4 captionColour = glm::vec4(1)) {
    Button& b = parent.add<Button>(name, spriteName);
    b.position = pos;
    b.size = size;
    Label& l = label(b, caption, 20, {0, 2}, captionColour);
    l.effect = Label::Effect::Shadow;
    l.effectColour = {0, 0, 0, 0.35f};
    return b;
}

// Adds one backdrop, icon, amount and plus sign, all hung from the bar's left anchor and shifted
// by x. The backdrop is 100 wide and the callers step x by 110 (16, 126, 236), which leaves a gap
// of 10 between neighbours.
void currency(Widget& bar, const std::string& icon, const std::string& amount, float x) {
    Sprite& bg = sprite(bar, "", "sprite_bar_bg", {x + 48, 0}, {100, 28});
    bg.hAnchor = HAnchor::Left;
    Sprite& i = sprite(bar, "", icon, {x + 8, 0});
    i.hAnchor = HAnchor::Left;
    Label& l = label(bar, amount, 16, {x + 52, 0});
    l.hAnchor = HAnchor::Left;
    Sprite& plus = sprite(bar, "", "sprite_icon_plus", {x + 94, 0}, {0, 0});
    plus.size = {22, 22};
    plus.hAnchor = HAnchor::Left;
}

} // namespace

void UiSampleScreen::build(UiRoot& root) {
    // The atlases have to be in the library before the sprites below take their size from the art.
    UiArt::install();
    Widget& screen = root.add<Widget>("UISample");
    // The size is copied once, so the root must know its screen size before build runs.
    screen.size = root.top().size;

    // Backdrop: a deep gradient made from two tinted full-frame quads and a court line.
    Sprite& bg = sprite(screen, "bg", "sprite_white", {0, 0}, screen.size);
    bg.colour = {0.07f, 0.11f, 0.22f, 1};
    Sprite& glow = sprite(screen, "glow", "sprite_white", {0, -120}, {screen.size.x, 240});
    glow.colour = {0.16f, 0.22f, 0.4f, 0.6f};
    Sprite& line = sprite(screen, "", "sprite_white", {0, -60}, {screen.size.x, 3});
    line.colour = {1, 1, 1, 0.12f};

    // Currency bar on the top-left edge, pause on the top-right.
    Widget& bar = screen.add<Widget>("currency");
    bar.hAnchor = HAnchor::Left;
    bar.vAnchor = VAnchor::Top;
    // Offsets run y up: a negative y goes down from the top anchor, and the bottom groups further
    // on use positive ones.
    bar.position = {0, -26};
    currency(bar, "sprite_coingroup_coin", "12,500", 16);
    currency(bar, "sprite_coingroup_gem", "340", 126);
    currency(bar, "sprite_coingroup_heart", "10", 236);
    Sprite& pause = sprite(screen, "BTN_UIGAME_PAUSE", "sprite_game_pause", {-40, -40}, {60, 60});
    // The helper chose Sliced because a size was given; Simple scales the whole picture instead.
    pause.type = Sprite::Type::Simple;
    pause.hAnchor = HAnchor::Right;
    pause.vAnchor = VAnchor::Top;

    // Title text in three sizes.
    Label& title = label(screen, "FASTBREAK", 44, {0, 174}, {1, 0.86f, 0.3f, 1});
    title.effect = Label::Effect::Outline;
    title.effectColour = {0.1f, 0.08f, 0.2f, 1};
    title.effectDistance = 2;
    label(screen, "Season 2 - Week 5", 22, {0, 138}, {0.85f, 0.92f, 1, 1}, FontFace::Regular);
    label(screen, "Tip: hold SHOOT longer for a higher arc.", 14, {0, 117}, {0.6f, 0.7f, 0.85f, 1},
          FontFace::Regular);

    // A team card on the left.
    Widget& card = screen.add<Widget>("card");
    card.hAnchor = HAnchor::Left;
    card.position = {110, 46};
    sprite(card, "bg", "sprite_card_offesneBg", {0, 0});
    Sprite& ball = sprite(card, "", "sprite_teammanage_ball", {0, 22});
    ball.size = {64, 64};
    label(card, "RIVERTON HAWKS", 13, {0, -30});
    label(card, "A", 26, {-38, 56}, {1, 0.95f, 0.6f, 1}).effect = Label::Effect::Shadow;
    label(card, "LV 7", 14, {34, 60});
    sprite(card, "", "sprite_bar_bg", {0, -56}, {96, 16});
    Sprite& fill = sprite(card, "", "sprite_bar_fill", {0, -56}, {96, 16});
    fill.type = Sprite::Type::Filled;
    // 13 / 20 = 0.65, the share the caption on the bar shows. The two are written separately, so
    // change them together.
    fill.fillAmount = 0.65f;
    label(card, "13/20", 11, {0, -56});
    Sprite& tag = sprite(card, "", "sprite_teammanage_tagOffense", {0, -92}, {84, 24});
    (void)tag;
    label(card, "OFFENSE", 12, {0, -91});
    // The x positions come out as -24, 0 and 24; the first two stars are lit and the third is
    // grey.
    for (int i = 0; i < 3; ++i) {
        sprite(card, "", i < 2 ? "sprite_achievement_star" : "sprite_achievement_star_gray",
               {-24.0f + 24 * i, 100}, {22, 22});
    }

    // A dialog in the middle.
    Panel& dialog = screen.add<Panel>("dialog");
    // The bonus icon at {150, 92} is 56 wide, so it reaches x 178 and y 120, past the panel's half
    // size of 165 by 100. Clipping would cut it off.
    dialog.clip = false;
    dialog.position = {0, 10};
    dialog.size = {330, 200};
    dialog.depth = 5;
    sprite(dialog, "bg", "sprite_dialog_bg", {0, 0}, dialog.size);
    label(dialog, "DAILY BONUS", 18, {0, 86});
    Label& body =
        label(dialog, "Come back tomorrow for a bigger reward. Seven days in a row earn an advance package!",
              16, {0, 26}, {0.12f, 0.16f, 0.24f, 1}, FontFace::Regular);
    // Auto sizing goes off first so that the box set next holds. Its width of 290 leaves 20 on
    // either side of the 330 wide dialog.
    body.setAutoSize(false);
    body.size = {290, 70};
    sprite(dialog, "", "sprite_bounus_advance", {150, 92}, {0, 0}).size = {56, 56};
    button(dialog, "BTN_DIALOG_YES", "sprite_dialog_btn", "CLAIM", {-74, -62}, {128, 48});
    button(dialog, "BTN_DIALOG_NO", "sprite_dialog_btn3", "LATER", {74, -62}, {128, 48});

    // Tabs under the title: one selected, one not.
    button(screen, "BTN_UIGAME_PAUSE_STATE", "sprite_teammanage_btn1", "SCORE", {-70, -118}, {120, 40},
           {22 / 255.0f, 30 / 255.0f, 39 / 255.0f, 1});
    // This caption keeps the default white, while the tab before it passes a dark colour, the same
    // 22, 30, 39 as kInk in the art kit.
    button(screen, "BTN_UIGAME_PAUSE_DATA", "sprite_teammanage_btn2", "STATS", {70, -118}, {120, 40});

    // Match controls: the joystick keeps to the left edge, the action buttons to the right.
    Widget& stick = screen.add<Widget>("joystick");
    stick.hAnchor = HAnchor::Left;
    stick.vAnchor = VAnchor::Bottom;
    // The group's origin lands 110 in from the left edge, so the 150 wide pad covers 35 to 185.
    stick.position = {400 - 290, 100};
    sprite(stick, "bg", "sprite_joystick_bg", {0, 0}).size = {150, 150};
    sprite(stick, "knob", "sprite_joystick_knob", {14, 10});

    // The group has no offset of its own, so its children count from the bottom right corner, with
    // negative x going left.
    Widget& actions = screen.add<Widget>("actions");
    actions.hAnchor = HAnchor::Right;
    actions.vAnchor = VAnchor::Bottom;
    // Added directly rather than through the button helper, which would put a caption inside it;
    // the captions of both large buttons are siblings added after the loop.
    Button& shoot = actions.add<Button>("BTN_UIGAME_SHOOT", "sprite_game_shoot");
    shoot.type = Sprite::Type::Simple;
    shoot.position = {-75, 80};
    shoot.makePixelPerfect();
    Button& pass = actions.add<Button>("BTN_UIGAME_PASS", "sprite_game_pass");
    pass.type = Sprite::Type::Simple;
    pass.position = {-180, 62};
    pass.size = {76, 76};
    const char* small[] = {"sprite_game_block", "sprite_game_steal", "sprite_game_switch"};
    // Paired by index with the names above; the loop's count of 3 has to follow both arrays.
    const glm::vec2 smallAt[] = {{-258, 42}, {-238, 112}, {-168, 142}};
    for (int i = 0; i < 3; ++i) {
        sprite(actions, "", small[i], smallAt[i], {50, 50}).type = Sprite::Type::Simple;
    }
    label(actions, "SHOOT", 14, {-75, 28}).effect = Label::Effect::Outline;
    label(actions, "PASS", 14, {-180, 16}).effect = Label::Effect::Outline;

    // Icons along the right of the dialog.
    Widget& icons = screen.add<Widget>("icons");
    icons.hAnchor = HAnchor::Right;
    icons.position = {-120, 40};
    const char* names[] = {"sprite_icon_lock",  "sprite_icon_star",         "sprite_bounus_coin",
                           "sprite_bounus_gem", "sprite_teammanage_clothe", "sprite_teammanage_action"};
    for (int i = 0; i < 6; ++i) {
        // Two columns and three rows: i = 3 gives x = -38 + 76 = 38 and y = 90 - 62 = 28.
        sprite(icons, "", names[i], {-38.0f + 76 * (i % 2), 90.0f - 62 * (i / 2)}, {0, 0}).size = {52, 52};
    }
    // The rows sit at 90, 28 and -34, so a frame centred on y 28 encloses them evenly.
    Sprite& frame = sprite(icons, "", "sprite_frame", {0, 28}, {164, 196});
    (void)frame;

    // Countdown and result art, small, along the bottom middle.
    sprite(screen, "", "sprite_game_count3", {-130, -190}, {0, 0}).size = {60, 60};
    Sprite& win = sprite(screen, "", "sprite_gameover_win", {-30, -190}, {0, 0});
    win.size = {140, 40};
}

engine::Image UiSampleScreen::draw(int width, int height, std::string* error) {
    // Declared first so that it is destroyed last: the renderer and the widget tree go while the
    // context still exists.
    engine::OffscreenContext gl;
    if (!gl.open(width, height)) {
        if (error) {
            *error = gl.error();
        }
        return {};
    }
    // The art drawn for this window, as the program draws it.
    engine::ArtDensity::set(engine::ArtDensity::forDrawableHeight(height));
    // The destructor puts the density back to the default on every return from here on, including
    // the one for a renderer that fails to start.
    struct Restore {
        ~Restore() { engine::ArtDensity::set(engine::ArtDensity::kDefault); }
    } restore;
    UiRoot root;
    // Has to come before build, which sizes the screen from the root.
    root.setScreenSize(width, height);
    build(root);
    engine::UiRenderer renderer;
    if (!renderer.init()) {
        if (error) {
            *error = "the UI renderer did not start";
        }
        return {};
    }
    gl.begin(0, 0, 0, 1);
    renderer.draw(root, gl.width(), gl.height());
    return gl.read();
}

} // namespace fb::content
