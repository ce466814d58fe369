// The widgets of the match HUD: building the five screens and filling them from the court.
#include <algorithm>

#include "content/ui/UiArt.h"
#include "engine/core/Time.h"
#include "engine/render/Texture.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/TextureWidget.h"
#include "engine/ui/Tween.h"
#include "game/court/Court.h"
#include "game/court/MatchSelections.h"
#include "game/data/LoadData.h"
#include "game/input/ClickListener.h"
#include "game/input/MyJoystick.h"
#include "game/team/TeamComputer.h"
#include "game/team/TeamUser.h"
#include "game/ui/MyScreen.h"
#include "game/ui/UIGame.h"
#include "game/ui/UIGameArt.h"
#include "game/utils/Global.h"

namespace fb {

namespace {

using engine::Button;
using engine::FontFace;
using engine::Label;
using engine::Sprite;
using engine::TextureWidget;
using engine::Widget;

const glm::vec4 kWhite{1, 1, 1, 1};
const glm::vec4 kInk{22 / 255.0f, 30 / 255.0f, 39 / 255.0f, 1};
const glm::vec4 kGold{1, 0.84f, 0.3f, 1};
const glm::vec4 kNavy{0.05f, 0.08f, 0.18f, 1};
// Blue for the user and red for the computer, shared by the scoreboard strips and the scores on
// the pause, quarter-end and game-over screens.
const glm::vec4 kUserBlue{0.35f, 0.75f, 1, 1};
const glm::vec4 kComRed{1, 0.5f, 0.42f, 1};
// The quarter-end card's team badges, in frame units.
constexpr float kQuarterLogo = 96;

// Turns an x of the 800-wide design frame into the real width; heights stay on the fixed 480. With
// a factor of 1.2, x = 356 becomes 427.2. It needs MyScreen::init to have run.
float fx(float x) {
    return x * MyScreen::factor;
}

// A size of exactly (0, 0) asks for the picture's natural size. The parent owns the new widget, so
// the returned reference lasts only as long as the parent keeps it.
Sprite& sprite(Widget& parent, const std::string& name, const std::string& spriteName, glm::vec2 pos,
               glm::vec2 size = {0, 0}, bool sliced = false) {
    Sprite& s = parent.add<Sprite>(name, spriteName);
    s.position = pos;
    if (size == glm::vec2(0)) {
        s.makePixelPerfect();
    } else {
        s.size = size;
    }
    s.type = sliced ? Sprite::Type::Sliced : Sprite::Type::Simple;
    return s;
}

Sprite& shade(Widget& parent, const std::string& name, glm::vec2 pos, glm::vec2 size, glm::vec4 colour) {
    Sprite& s = sprite(parent, name, "sprite_white", pos, size);
    s.colour = colour;
    return s;
}

// Only Outline sets a distance. Shadow changes the effect's colour and leaves the distance at the
// label's default.
Label& label(Widget& parent, const std::string& name, const std::string& text, float size, glm::vec2 pos,
             glm::vec4 colour = kWhite, Label::Effect effect = Label::Effect::None,
             FontFace face = FontFace::Bold) {
    Label& l = parent.add<Label>(name, text, size);
    l.setFace(face);
    l.position = pos;
    l.colour = colour;
    l.effect = effect;
    if (effect == Label::Effect::Outline) {
        l.effectColour = {0.04f, 0.05f, 0.12f, 1};
        l.effectDistance = 2;
    } else if (effect == Label::Effect::Shadow) {
        l.effectColour = {0, 0, 0, 0.45f};
    }
    return l;
}

// Left-aligned labels grow to the right of their position, right-aligned ones to the left.
Label& anchored(Label& l, bool left) {
    l.pivot = {left ? 0.0f : 1.0f, 0.5f};
    l.align = left ? engine::TextAlign::Left : engine::TextAlign::Right;
    return l;
}

// Comes without an image. Callers that pass a size of (0, 0) must set an image and then call
// makePixelPerfect to give it an extent.
TextureWidget& picture(Widget& parent, const std::string& name, glm::vec2 pos, glm::vec2 size) {
    TextureWidget& t = parent.add<TextureWidget>(name);
    t.position = pos;
    t.size = size;
    return t;
}

// Finds the caption by type among the direct children, so it works for unnamed captions too. If a
// button ever gets a second label, the one added first is returned. The result may be null, which
// setText accepts.
Label* captionOf(Button* b) {
    if (!b) {
        return nullptr;
    }
    for (const auto& c : b->children()) {
        if (auto* l = dynamic_cast<Label*>(c.get())) {
            return l;
        }
    }
    return nullptr;
}

// The sprite is sliced so that its border keeps its shape when the button is stretched to the
// given size. The caption becomes a child label, which captionOf finds later.
Button& textButton(Widget& parent, ButtonID id, const std::string& spriteName, const std::string& caption,
                   glm::vec2 pos, glm::vec2 size, glm::vec4 captionColour = kWhite) {
    Button& b = ClickListener::create(parent, id, spriteName);
    b.type = Sprite::Type::Sliced;
    b.position = pos;
    b.size = size;
    label(b, "", caption, 20, {0, 2}, captionColour, Label::Effect::Shadow);
    return b;
}

void setVisible(Widget* w, bool visible) {
    if (w) {
        w->visible = visible;
    }
}

// Skips a text that is already there, as syncFromCourt calls this every frame for labels that
// seldom change. A null label is ignored.
void setText(Label* l, const std::string& text) {
    if (l && l->text() != text) {
        l->setText(text);
    }
}

// The names of the eight statistics, in the court's order.
const char* const kDataNames[8] = {"Shot Attempts", "Field Goals", "3-Pointers", "Slam Dunks",
                                   "Passes",        "Steals",      "Blocks",     "Rebounds"};

// Any sprite name not listed here, the pass icon included, gets the caption PASS, so a new action
// icon needs its own case.
std::string actionCaption(const std::string& spriteName) {
    if (spriteName == "sprite_game_shoot") {
        return "SHOOT";
    }
    if (spriteName == "sprite_game_block") {
        return "BLOCK";
    }
    if (spriteName == "sprite_game_steal") {
        return "STEAL";
    }
    if (spriteName == "sprite_game_switch") {
        return "SWITCH";
    }
    return "PASS";
}

} // namespace

// ---- Building -----------------------------------------------------------------------------------

void UIGame::build(engine::Widget& parent, MyJoystick* stick) {
    // The HUD only needs the frame's width; measuring it here must not change the device class
    // the program (or a test) already chose, which decides effects and so the match itself.
    const bool measured = MyScreen::isInit;
    // Read before init, which may overwrite it. The factor that init sets is needed from the
    // root's size onwards.
    const PhoneType phoneType = MyScreen::phoneType;
    MyScreen::init();
    content::UiArt::install();
    Widget& root = parent.add<Widget>("UIGame");
    root.size = {800 * MyScreen::factor, 480};
    buildRoot_ = &root;
    textureTitles = {UIGameArt::title("PAUSED"), UIGameArt::title("GAME OVER"), UIGameArt::title("REWARDS")};

    buildPlaying(root);
    if (stick) {
        joystick = stick;
        stick->build(*widgetPlaying);
    }
    // The old phone type comes back only after the playing screen and the joystick are built, so
    // both are laid out with the value init left behind.
    if (!measured) {
        MyScreen::phoneType = phoneType;
    }
    Sprite& bg =
        shade(root, "widgetBg", {0, 0}, {800 * MyScreen::factor + 40, 500}, {0.02f, 0.04f, 0.1f, 0.72f});
    // The dim sheet is added after the playing screen and before the panels, so it lies between
    // them, and it keeps taps on a panel's surroundings from reaching the game controls.
    bg.blocksInput = true;
    widgetBg = &bg;
    buildPause(root);
    buildQuarterEnd(root);
    buildGameOver(root);
    buildReward(root);
    buildBottomButtons(root);

    // Both callbacks capture this object's address, so it must stay alive and in place for as long
    // as the registration is in use.
    ClickListener::registerScreen(
        ClickListener::kMatchScene, [this](ButtonID id) { handleClick(id); }, [this] { handleBack(); });

    // Show the screen the match is on now.
    const Screen now = currentWidget;
    // Cleared so that the show call below starts from no screen, with every screen widget hidden,
    // even when the match is already on the screen it asks for.
    currentWidget = Screen::NONE;
    for (Widget* w : {widgetPlaying, widgetBg, widgetPause, widgetQuarterEnd, widgetGameOver, widgetReward,
                      ojBottomBtns}) {
        w->visible = false;
    }
    // The show calls may add to this record; the length taken here lets the resize below drop what
    // they added.
    const std::size_t shown = screensShown.size();
    switch (now) {
    case Screen::PAUSE:
        show_pause();
        break;
    case Screen::QUARTEREND:
        show_quaterend();
        break;
    case Screen::GAMEOVER:
        show_gameover(true);
        break;
    case Screen::REWARD:
        show_reward();
        break;
    // Covers both the playing screen and a match that has not yet chosen any screen.
    default:
        show_playing();
        break;
    }
    screensShown.resize(shown); // building is not a change of screen
    syncFromCourt();
}

// Coordinates start at the centre of the frame with y pointing up. Only widgets tied to a screen
// edge, such as the buttons and the arrow, pass their x through fx; the scoreboard keeps its
// design offsets around the middle. The widgets stored here must exist before syncFromCourt runs,
// as it uses several of them without a null check.
void UIGame::buildPlaying(Widget& root) {
    Widget& play = root.add<Widget>("widgetPlaying");
    play.size = root.size;
    widgetPlaying = &play;

    // Scoreboard across the top centre.
    Widget& board = play.add<Widget>("scoreboard");
    board.position = {0, 204};
    sprite(board, "board_bg", "sprite_board_bg", {0, 0});
    shade(board, "board_user_strip", {-150, -27}, {140, 4}, kUserBlue);
    shade(board, "board_com_strip", {150, -27}, {140, 4}, kComRed);
    sprite(board, "board_clock_bg", "sprite_board_clock", {0, 0}).colour = {0.6f, 0.7f, 0.9f, 1};
    hud.userLogo = &picture(board, "textureTeamUserLogo", {-204, 0}, {46, 46});
    hud.comLogo = &picture(board, "textureTeamComLogo", {204, 0}, {46, 46});
    hud.userName = &label(board, "lableTeamUserName", "", 17, {-138, 1}, {0.85f, 0.93f, 1, 1});
    hud.comName = &label(board, "lableTeamComputerName", "", 17, {138, 1}, {1, 0.9f, 0.88f, 1});
    hud.userScore = &label(board, "labelTeamUserScore", "0", 32, {-79, 1}, kWhite, Label::Effect::Outline);
    hud.comScore = &label(board, "labelTeamComputerScore", "0", 32, {79, 1}, kWhite, Label::Effect::Outline);
    hud.quarterNum = &label(board, "lableQuarterNum", "", 13, {0, 13}, kGold);
    hud.quarterTime = &label(board, "labelQuarterTime", "", 23, {0, -8}, kWhite);
    // The shot clock hangs under the game clock.
    Widget& badge = board.add<Widget>("offense_badge");
    // The clock's background and number share a group, so hiding that one widget takes the red
    // plate away together with the digits.
    badge.position = {0, -44};
    sprite(badge, "offense_bg", "sprite_btn_red", {0, 0}, {56, 32}, true);
    hud.offenseTime = &label(badge, "lableOffenseTime", "15", 19, {0, 1}, kWhite, Label::Effect::Shadow);
    hud.offenseBadge = &badge;

    btnPause = &ClickListener::create(play, ButtonID::BTN_UIGAME_PAUSE, "sprite_game_pause");
    btnPause->position = {fx(356), 196};
    btnPause->size = {58, 58};

    // The two action buttons under the right thumb; the tutorial hand points at (345, -130) and
    // (280, -210), which land on them.
    btnShoot = &ClickListener::create(play, ButtonID::BTN_UIGAME_SHOOT, "sprite_game_shoot", true);
    btnShoot->position = {fx(338), -140};
    btnShoot->size = {112, 112};
    // At factor 1 this button covers x 195 to 281 and y -237 to -151. The hand's point (280, -210)
    // is therefore only one unit inside the right edge, and moving or shrinking the button needs
    // that point checked again.
    btnPass = &ClickListener::create(play, ButtonID::BTN_UIGAME_PASS, "sprite_game_pass", true);
    btnPass->position = {fx(238), -194};
    btnPass->size = {86, 86};
    // These captions match the sprites the buttons are created with. syncFromCourt rewrites them
    // only when an icon changes, so a different starting icon needs a different starting caption.
    label(*btnShoot, "caption", "SHOOT", 15, {0, -50}, kWhite, Label::Effect::Outline);
    label(*btnPass, "caption", "PASS", 13, {0, -40}, kWhite, Label::Effect::Outline);

    // Event banners, one a side, sliding in from the edges.
    for (int side = 0; side < 2; ++side) {
        const bool user = side == 0;
        const float s = user ? 1.0f : -1.0f; // content grows inward from the edge
        Banner& b = banners[side];
        Widget& r = play.add<Widget>(user ? "banner_user" : "banner_com");
        r.visible = false;
        // The root switches the banner on and off, while the group inside it is the part that
        // slides. Keeping them apart lets a hidden banner wait at its starting x.
        b.root = &r;
        Widget& g = r.add<Widget>("logo_group");
        g.position = {(user ? -600.0f : 600.0f) * MyScreen::factor, 90};
        b.group = &g;
        sprite(g, "ribbon", user ? "sprite_btn_blue" : "sprite_btn_red", {s * 170, 0}, {360, 74}, true);
        shade(g, "ribbon_edge", {s * 4, 0}, {8, 74}, kGold);
        shade(g, "logo_disc", {s * 52, 0}, {64, 64}, {1, 1, 1, 0.18f});
        b.logo = &picture(g, "logo", {s * 52, 0}, {60, 60});
        // The anchor flips with the side: the user's texts start at 96 and run right, the
        // computer's start at -96 and run left, so long texts head for the middle. The team name
        // has 52 units before the number begins at 148.
        b.teamName = &anchored(label(g, "team", "", 14, {s * 96, 17}, {1, 1, 1, 0.85f}), user);
        b.num = &anchored(label(g, "num", "", 16, {s * 148, 17}, kGold, Label::Effect::Shadow), user);
        b.text = &anchored(label(g, "event", "", 24, {s * 96, -10}, kWhite, Label::Effect::Outline), user);
    }

    spriteCountDown = &sprite(play, "spriteCountDown", "sprite_game_count3", {0, 40});
    spriteCountDown->visible = false;

    // The position here is only a start; syncFromCourt copies place, alpha and visibility from the
    // court's label.
    hud.shootPercent = &label(play, "labelShootPerecnt", "", 28, {0, 0}, kGold, Label::Effect::Outline);
    hud.shootPercent->visible = false;

    spriteArrow = &picture(play, "spriteArrow", {fx(-370), 0}, {0, 0});
    spriteArrow->setImage(UIGameArt::arrow());
    // Has to follow setImage, since the picture was created 0 by 0 and takes its size from the
    // image.
    spriteArrow->makePixelPerfect(UIGameArt::kPixelsPerUnit);
    spriteArrow->visible = false;

    Sprite& tipBg = sprite(play, "spriteTutorialBg", "sprite_bar_bg", {0, 128}, {600, 52}, true);
    tipBg.visible = false;
    spriteTutorialBg = &tipBg;
    labelTutorial = &label(play, "labelTutorial", "", 19, {0, 129}, kWhite, Label::Effect::Shadow);
    labelTutorial->visible = false;
    spriteTutorialHand = &picture(play, "spriteTutorialHand", {0, 0}, {0, 0});
    spriteTutorialHand->setImage(UIGameArt::hand());
    spriteTutorialHand->makePixelPerfect(UIGameArt::kPixelsPerUnit);
    spriteTutorialHand->pivot = {0.47f, 1.0f}; // the fingertip is the point shown
    spriteTutorialHand->visible = false;
}

// The three views share one panel and are all built visible. fillPausePanel has to run before the
// panel is shown, because its call to selectPauseTab leaves just one of them on.
void UIGame::buildPause(Widget& root) {
    Widget& pause = root.add<Widget>("widgetPause");
    widgetPause = &pause;
    Widget& panel = pause.add<Widget>("pause_panel");
    panel.position = {0, -12};
    ojPausePanel = &panel;
    sprite(panel, "panel_bg", "sprite_dialog_bg", {0, 0}, {600, 322}, true);
    // The quarter is anchored on its left and the time on its right, each 30 units inside the
    // 600-wide panel, so both grow toward the middle as their texts change.
    labelQuarter = &anchored(label(panel, "labelQuarter", "", 17, {-270, 146}, kWhite), true);
    labelTime = &anchored(label(panel, "labelTime", "", 17, {270, 146}, kWhite), false);

    // The first sprite with dark text is the selected look, the second with white text the
    // unselected one. selectPauseTab swaps the same pairs, so a change of style has to be made in
    // both places.
    btnState = &textButton(panel, ButtonID::BTN_UIGAME_PAUSE_STATE, "sprite_teammanage_btn1", "SCORE",
                           {-90, 98}, {140, 38}, kInk);
    btnData = &textButton(panel, ButtonID::BTN_UIGAME_PAUSE_DATA, "sprite_teammanage_btn2", "STATS", {90, 98},
                          {140, 38});
    btnQuest = &textButton(panel, ButtonID::BTN_UIGAME_PAUSE_QUEST, "sprite_teammanage_btn2", "QUEST",
                           {150, 98}, {140, 38});

    // Score view.
    Widget& state = panel.add<Widget>("ojState");
    ojState = &state;
    for (int side = 0; side < 2; ++side) {
        const float s = side == 0 ? -1.0f : 1.0f;
        sprite(state, "", "sprite_dot", {s * 190, 6}, {104, 104}).colour = {0.88f, 0.92f, 1, 1};
        textureStateLogo[side] =
            &picture(state, side == 0 ? "textureTeamUserLogo_Pause" : "textureTeamComLogo_Pause",
                     {s * 190, 6}, {92, 92});
        labelStateName[side] = &label(state, "", "", 18, {s * 190, -64}, kInk);
        labelStateScore[side] =
            &label(state, "", "0", 62, {s * 70, 2}, side == 0 ? kUserBlue : kComRed, Label::Effect::Outline);
    }
    label(state, "", "-", 40, {0, 4}, kInk);

    // Statistics view: user values left, computer values right, the names between.
    Widget& data = panel.add<Widget>("ojData");
    // Row i is at 30 - 22 * i, from 30 down to -124, which stays inside the panel's lower edge at
    // -161. The loop index picks the name here and the value in fillPausePanel, so names and
    // PauseDataType must keep the same order.
    ojData = &data;
    for (int side = 0; side < 2; ++side) {
        const float s = side == 0 ? -1.0f : 1.0f;
        labelDataScore[side] =
            &label(data, "", "0", 24, {s * 200, 56}, side == 0 ? kUserBlue : kComRed, Label::Effect::Outline);
    }
    label(data, "", "TEAM STATS", 15, {0, 56}, kInk);
    for (int i = 0; i < 8; ++i) {
        const float y = 30.0f - 22.0f * static_cast<float>(i);
        if (i % 2 == 0) {
            // Every second row is striped; 21 units of a 22 pitch leave the stripe just inside its
            // own row.
            shade(data, "", {0, y}, {540, 21}, {0.1f, 0.2f, 0.45f, 0.08f});
        }
        label(data, "", kDataNames[i], 15, {0, y}, {0.3f, 0.36f, 0.46f, 1}, Label::Effect::None,
              FontFace::Regular);
        labelDataUser[i] = &label(data, "labelDataUser" + std::to_string(i), "0", 16, {-200, y}, kInk);
        labelDataCom[i] = &label(data, "labelDataCom" + std::to_string(i), "0", 16, {200, y}, kInk);
    }

    // Level missions.
    Widget& quest = panel.add<Widget>("ojQuest");
    ojQuest = &quest;
    for (int i = 0; i < 3; ++i) {
        // The bars are centred at 36, -16 and -68; at 44 high they stand 8 units apart.
        const float y = 36.0f - 52.0f * static_cast<float>(i);
        sprite(quest, "", "sprite_bar_bg", {0, y}, {500, 44}, true).colour = {0.35f, 0.42f, 0.6f, 1};
        spriteQuestStars[i] = &sprite(quest, "", "sprite_achievement_star_gray", {-220, y}, {36, 36});
        labelQuest[i] = &anchored(label(quest, "", "", 16, {-190, y}, kWhite), true);
    }
}

// Everything is placed with the factor known at build time. The band is 40 units wider than the
// frame, so it reaches 20 past each edge.
void UIGame::buildQuarterEnd(Widget& root) {
    Widget& card = root.add<Widget>("widgetQuarterEnd");
    widgetQuarterEnd = &card;
    shade(card, "band", {0, 6}, {800 * MyScreen::factor + 40, 200}, {0.02f, 0.04f, 0.12f, 0.82f});
    quarterLines[0] = &shade(card, "line_left", {fx(-618), 76}, {380, 5}, kGold);
    quarterLines[1] = &shade(card, "line_right", {fx(618), -64}, {380, 5}, kGold);
    for (int side = 0; side < 2; ++side) {
        const float s = side == 0 ? -1.0f : 1.0f;
        CardSide& c = quarterSides[side];
        Widget& g = card.add<Widget>(side == 0 ? "side_user" : "side_com");
        // The groups sit at mirrored x but the same y, so changeEndsRoutine can move widgets
        // between them by a purely horizontal shift.
        g.position = {fx(s * 200), 6};
        c.group = &g;
        // Badge outside, its name under it, the score toward the star in the middle.
        c.logo = &picture(g, "logo", {s * 95, 16}, {kQuarterLogo, kQuarterLogo});
        c.name = &label(g, "name", "", 20, {s * 95, -56}, kWhite, Label::Effect::Shadow);
        c.score = &label(g, "score", "0", 58, {-s * 45, 4}, side == 0 ? kUserBlue : kComRed,
                         Label::Effect::Outline);
    }
    quarterStar = &sprite(card, "star", "sprite_icon_star", {0, 6}, {44, 44});
    Widget& caption = card.add<Widget>("caption_group");
    quarterCaptionGroup = &caption;
    Sprite& capBg = sprite(caption, "", "sprite_btn_blue", {0, 134}, {260, 46}, true);
    (void)capBg;
    labelQuarterEndCaption = &label(caption, "caption", "", 22, {0, 136}, kWhite, Label::Effect::Shadow);
    spriteChangeEnds = &picture(card, "spriteChangeEnds", {0, -126}, {0, 0});
    spriteChangeEnds->setImage(UIGameArt::changeEnds());
    spriteChangeEnds->makePixelPerfect(UIGameArt::kPixelsPerUnit);
    spriteChangeEnds->visible = false;
    shade(card, "tap_bg", {0, -174}, {250, 38}, {0.02f, 0.04f, 0.12f, 0.78f});
    label(card, "tap", "Tap to continue", 21, {0, -173}, kWhite, Label::Effect::Outline);
}

void UIGame::buildGameOver(Widget& root) {
    Widget& over = root.add<Widget>("widgetGameOver");
    widgetGameOver = &over;
    textureTitleBg = &sprite(over, "textureTitleBg", "sprite_bar_bg", {0, 118}, {340, 70}, true);
    // Shares its place with the watched winner's label below, and fillGameOver shows one or the
    // other.
    spriteWinOrLose = &sprite(over, "spriteWinOrLose", "sprite_gameover_win", {0, 120});
    // A watched match has no "you": the winner is named instead.
    labelWatchedWinner =
        &label(over, "labelWatchedWinner", "", 40, {0, 120}, {1, 0.94f, 0.6f, 1}, Label::Effect::Outline);
    labelWatchedWinner->visible = false;
    labelGameOverCaption = &label(over, "caption", "FINAL", 15, {0, 44}, kGold);
    // The sides wear the HUD's colours: the user blue on the left, the computer red.
    const char* cards[2] = {"sprite_card_controlBg", "sprite_card_offesneBg"};
    for (int side = 0; side < 2; ++side) {
        const float s = side == 0 ? -1.0f : 1.0f;
        CardSide& c = gameOverSides[side];
        Widget& g = over.add<Widget>(side == 0 ? "card_user" : "card_com");
        g.position = {fx(s * 230), -18};
        c.group = &g;
        sprite(g, "card_bg", cards[side], {0, 0}, {150, 190});
        sprite(g, "", "sprite_dot", {0, 18}, {96, 96}).colour = {1, 1, 1, 0.92f};
        c.logo = &picture(g, "logo", {0, 18}, {86, 86});
        c.name = &label(g, "name", "", 18, {0, -58}, kWhite, Label::Effect::Shadow);
        // The score hangs on the screen and not on the card, so it stays 78 units from the middle
        // while the cards move outward on wider screens. Its parent is therefore not the side's
        // group, unlike on the quarter-end card.
        c.score = &label(over, side == 0 ? "score_user" : "score_com", "0", 66, {s * 78, -16},
                         side == 0 ? kUserBlue : kComRed, Label::Effect::Outline);
    }
    label(over, "", "-", 44, {0, -14}, kWhite);
}

void UIGame::buildReward(Widget& root) {
    Widget& reward = root.add<Widget>("widgetReward");
    widgetReward = &reward;
    sprite(reward, "panel_bg", "sprite_dialog_bg", {0, -10}, {480, 240}, true);
    label(reward, "", "MATCH COMPLETE", 17, {0, 96}, kWhite);
    labelRewardScore = &label(reward, "labelRewardScore", "", 44, {0, 10}, kInk);
}

// One pair of buttons serves several screens. The captions are kept so that they can be renamed,
// and each fill function puts the buttons where its screen needs them. The title has no image yet
// and so no size.
void UIGame::buildBottomButtons(Widget& root) {
    Widget& shared = root.add<Widget>("ojBottomBtns");
    ojBottomBtns = &shared;
    textureTitle = &picture(shared, "textureTitle", {0, 200}, {0, 0});
    // fillPausePanel and fillGameOver look this button up by the name "BTN_UIGAME_RESUME"; if that
    // name changes, they silently stop moving it.
    Button& next = textButton(shared, ButtonID::BTN_UIGAME_RESUME, "sprite_dialog_btn", "Resume", {110, -206},
                              {180, 50});
    labelBtnNext = captionOf(&next);
    Button& back =
        textButton(shared, ButtonID::BTN_UIGAME_QUIT, "sprite_dialog_btn3", "Quit", {-110, -206}, {180, 50});
    labelBtnBack = captionOf(&back);
    ojLeftBtn = &back;
}

// ---- Filling ------------------------------------------------------------------------------------

std::shared_ptr<engine::Image> UIGame::logoImage(int side) {
    const Court* c = Court::instance;
    if (!c) {
        return nullptr;
    }
    // side must be 0 or 1, since it also indexes the cached copies.
    const engine::Texture* tex = (side == 0 ? c->textureTeamUserLogo : c->textureTeamComLogo).texture.get();
    LogoCopy& copy = logos_[side];
    // The copy is made again only when the court holds a different texture object, which matters
    // because syncFromCourt asks for both logos every frame. The test compares addresses, so a
    // texture redrawn in place keeps its old copy. A missing texture clears the image.
    if (copy.texture != tex) {
        copy.texture = tex;
        copy.image = tex ? UIGameArt::fromTexture(*tex) : nullptr;
    }
    return copy.image;
}

// Without a court or a user team, the default icon is returned.
std::string UIGame::shootIcon() const {
    const Court* c = Court::instance;
    return c && c->teamUser ? c->teamUser->spriteShoot : "sprite_game_shoot";
}

std::string UIGame::passIcon() const {
    const Court* c = Court::instance;
    return c && c->teamUser ? c->teamUser->spritePass : "sprite_game_pass";
}

// Refreshes the numbers, opens the score tab, and then lays out tabs and bottom buttons again,
// because other screens and modes leave them elsewhere. Without a court the old numbers stay, but
// the layout is still done.
void UIGame::fillPausePanel() {
    if (!ojPausePanel) {
        return;
    }
    const Court* c = Court::instance;
    if (c) {
        const std::string us = std::to_string(c->teamUser ? c->teamUser->Score : 0);
        const std::string cs = std::to_string(c->teamComputer ? c->teamComputer->Score : 0);
        setText(labelStateScore[0], us);
        setText(labelStateScore[1], cs);
        // The names stand on the outside and the scores toward the middle, hence the reversed
        // order on the right.
        setText(labelDataScore[0], c->lableTeamUserName.text + "  " + us);
        setText(labelDataScore[1], cs + "  " + c->lableTeamComputerName.text);
        setText(labelStateName[0], c->lableTeamUserName.text);
        setText(labelStateName[1], c->lableTeamComputerName.text);
        for (int side = 0; side < 2; ++side) {
            textureStateLogo[side]->setImage(logoImage(side));
        }
        // The number is raised to at least 1 before use as an index, so 0 and 1 both read entry 0
        // and 4 reads entry 3. From 5 on the text is built from the overtime count: with OTCount 2
        // it is "OT2".
        setText(labelQuarter, c->quarter_num <= 4
                                  ? Global::str_quarter_fullname[std::max(c->quarter_num, 1) - 1]
                                  : "OT" + std::to_string(c->OTCount));
        setText(labelTime, c->labelQuarterTime.text);
        for (int i = 0; i < 8; ++i) {
            setText(labelDataUser[i], c->ui_getPauseData(static_cast<PauseDataType>(i), true));
            setText(labelDataCom[i], c->ui_getPauseData(static_cast<PauseDataType>(i), false));
        }
    }
    // Each opening starts on the score tab, whichever one was chosen last time.
    selectPauseTab(ButtonID::BTN_UIGAME_PAUSE_STATE);
    ojData->position = {0, 0};
    const bool level = UIChooseMode::gameMode == GameMode::LEVELMODE;
    btnQuest->visible = level;
    // Three tabs of width 140 stand at -150, 0 and 150 with gaps of 10. Without the quest tab the
    // other two move to -90 and 90, centred as a pair.
    btnState->position.x = level ? -150 : -90;
    btnData->position.x = level ? 0 : 90;
    btnQuest->position.x = 150;
    setVisible(ojLeftBtn, true);
    if (auto* next = dynamic_cast<Button*>(ojBottomBtns->find("BTN_UIGAME_RESUME"))) {
        // fillGameOver centres this button, so the pause screen has to move it back beside Quit.
        next->position.x = 110;
    }
}

// Shows the view whose id matches and hides the other two; an id that matches none hides all
// three. The quest texts and stars are refreshed only when their tab is opened.
void UIGame::selectPauseTab(ButtonID id) {
    if (!ojPausePanel) {
        return;
    }
    const struct {
        ButtonID id;
        Button* btn;
        Widget* view;
    } tabs[3] = {{ButtonID::BTN_UIGAME_PAUSE_STATE, btnState, ojState},
                 {ButtonID::BTN_UIGAME_PAUSE_DATA, btnData, ojData},
                 {ButtonID::BTN_UIGAME_PAUSE_QUEST, btnQuest, ojQuest}};
    for (const auto& t : tabs) {
        const bool on = t.id == id;
        t.view->visible = on;
        t.btn->setSpriteName(on ? "sprite_teammanage_btn1" : "sprite_teammanage_btn2");
        if (Label* l = captionOf(t.btn)) {
            l->colour = on ? kInk : kWhite;
        }
    }
    if (id != ButtonID::BTN_UIGAME_PAUSE_QUEST) {
        return;
    }
    const Court* c = Court::instance;
    // The first star is set to gray regardless of the match. The other two follow the court's
    // missions and are gray without a court.
    spriteQuestStars[0]->setSpriteName("sprite_achievement_star_gray");
    spriteQuestStars[1]->setSpriteName(c && isFinishMission(c->mission2) ? "sprite_achievement_star"
                                                                         : "sprite_achievement_star_gray");
    spriteQuestStars[2]->setSpriteName(c && isFinishMission(c->mission3) ? "sprite_achievement_star"
                                                                         : "sprite_achievement_star_gray");
    const int level = UIChooseLevel::currentSelectLevel;
    // A level outside the table leaves the mission texts as they were.
    if (level >= 0 && level < LoadData::LevelCount) {
        const auto& row = LoadData::levelDatas[level];
        for (int i = 0; i < 3; ++i) {
            // A row holds three pairs of values: mission 0 uses entries 0 and 1, mission 2 uses 4
            // and 5.
            setText(labelQuest[i], Global::getLevelMode_StrMission(row[2 * i], row[2 * i + 1]));
        }
    }
}

// Fills the card, restarts its entrance and then decides on the change of ends. Without a court
// the texts stay, the entrance still plays and the sides are not traded.
void UIGame::fillQuarterEnd() {
    if (!widgetQuarterEnd) {
        return;
    }
    const Court* c = Court::instance;
    if (c) {
        setText(quarterSides[0].name, c->lableTeamUserName.text);
        setText(quarterSides[1].name, c->lableTeamComputerName.text);
        setText(quarterSides[0].score, std::to_string(c->teamUser ? c->teamUser->Score : 0));
        setText(quarterSides[1].score, std::to_string(c->teamComputer ? c->teamComputer->Score : 0));
        // True only when the text begins with "OT", as a search from position 0 cannot match
        // further in. Overtime drops both "THE" and "QUARTER" from the caption.
        const bool overtime = c->lableQuarterNum.text.rfind("OT", 0) == 0;
        setText(labelQuarterEndCaption, (overtime ? "END OF " : "END OF THE ") + c->lableQuarterNum.text +
                                            (overtime ? "" : " QUARTER"));
        for (int side = 0; side < 2; ++side) {
            TextureWidget* logo = quarterSides[side].logo;
            // The badge fits its place on the card whatever the size of its picture.
            logo->setImage(logoImage(side));
            logo->size = {kQuarterLogo, kQuarterLogo};
            logo->scale = glm::vec2(1);
        }
    }
    const float f = MyScreen::factor;
    // Sets its own start point instead of using the widget's present place, so the entrance looks
    // the same however the last one ended.
    auto slide = [](Widget& w, float duration, glm::vec2 from, glm::vec2 to, float delay = 0) {
        engine::Tween& t = engine::Tween::position(w, duration, to);
        t.from = glm::vec4(from, 0, 0);
        t.delay = delay;
        t.ease = engine::Ease::EaseOut;
        t.restart();
    };
    // At factor 1 the 380-wide line starts at -808 to -428, wholly outside the frame's edge at
    // -400, and stops at -377 to 3, just past the middle. The other line mirrors it.
    slide(*quarterLines[0], 0.6f, {-618 * f, quarterLines[0]->position.y},
          {-187 * f, quarterLines[0]->position.y});
    slide(*quarterLines[1], 0.6f, {618 * f, quarterLines[1]->position.y},
          {187 * f, quarterLines[1]->position.y});
    slide(*quarterCaptionGroup, 0.4f, {0, 290}, {0, 0});
    // Only x carries the screen factor, both at the start and at the end. The delay lets the star
    // grow once the lines have arrived.
    engine::Tween& star = engine::Tween::scaleTo(*quarterStar, 0.5f, {1.2f * f, 1.2f});
    star.from = {f, 1, 0, 0};
    star.delay = 0.6f;
    star.restart();

    const bool changeEnds = c && c->quarter_num == 3;
    spriteChangeEnds->visible = changeEnds;
    // An earlier run is stopped in every case. Two runs at once would move the same widgets
    // between groups against each other.
    stopRoutine("changeEnds");
    if (changeEnds) {
        startRoutine("changeEnds", changeEndsRoutine());
    }
}

// Trades the two teams in three moves: apart vertically, across, then back to the row. The user's
// widgets cross 100 units below their line and the computer's 100 above, so they pass without
// overlapping paths.
engine::Routine UIGame::changeEndsRoutine() {
    co_await engine::WaitSeconds{0.7f};
    CardSide& user = quarterSides[0];
    CardSide& com = quarterSides[1];
    // Taken from the score's current parent, which differs from the side's own group once the
    // teams have traded places. A further run then swaps them back.
    Widget* userGroup = user.score->parent();
    Widget* comGroup = com.score->parent();
    if (!userGroup || !comGroup) {
        co_return;
    }
    const std::array<Widget*, 3> us{user.score, user.logo, user.name};
    const std::array<Widget*, 3> them{com.score, com.logo, com.name};
    std::array<glm::vec2, 3> usAt{}, themAt{};
    for (int i = 0; i < 3; ++i) {
        // Both sets of places are noted before anything moves, because each team later settles on
        // the other's.
        usAt[i] = us[i]->position;
        themAt[i] = them[i]->position;
        engine::Tween::position(*them[i], 0.5f, themAt[i] + glm::vec2(0, 100));
        engine::Tween::position(*us[i], 0.5f, usAt[i] - glm::vec2(0, 100));
    }
    co_await engine::WaitSeconds{0.5f};
    // Each side's three join the other side's group, keeping where they are on screen.
    const glm::vec2 shift = comGroup->position - userGroup->position;
    for (int i = 0; i < 3; ++i) {
        for (Widget* w : {us[i], them[i]}) {
            if (engine::Tween* t = w->tween(engine::TweenProperty::Position)) {
                // Ends the vertical move exactly at its target and stops it, so that it no longer
                // writes positions once the widget has a new parent.
                t->sample(1);
                t->stop();
            }
        }
        // removeChild hands over ownership and addChild takes it, so the widgets survive the move
        // and the pointers in both arrays can still be used in the last loop.
        auto a = userGroup->removeChild(*us[i]);
        auto b = comGroup->removeChild(*them[i]);
        Widget& movedUs = comGroup->addChild(std::move(a));
        Widget& movedThem = userGroup->addChild(std::move(b));
        // At factor 1.2 the groups are at -240 and 240, so the shift is 480. The user's badge at
        // -95 becomes -575, and 240 - 575 is -335, the same screen place as -240 - 95.
        movedUs.position -= shift;
        movedThem.position += shift;
        engine::Tween::position(movedThem, 0.5f, usAt[i] + glm::vec2(0, 100));
        engine::Tween::position(movedUs, 0.5f, themAt[i] - glm::vec2(0, 100));
    }
    co_await engine::WaitSeconds{0.5f};
    for (int i = 0; i < 3; ++i) {
        engine::Tween::position(*them[i], 0.5f, usAt[i]);
        engine::Tween::position(*us[i], 0.5f, themAt[i]);
    }
}

void UIGame::fillGameOver() {
    if (!widgetGameOver) {
        return;
    }
    spriteWinOrLose->setSpriteName(Court::isUserWin ? "sprite_gameover_win" : "sprite_gameover_lose");
    // The size is taken again after each change of sprite, as the win and lose pictures need not
    // be equally large.
    spriteWinOrLose->makePixelPerfect();
    spriteWinOrLose->visible = !isWatched;
    const Court* c = Court::instance;
    labelWatchedWinner->visible = isWatched;
    if (isWatched && c) {
        setText(labelWatchedWinner,
                (Court::isUserWin ? c->lableTeamUserName : c->lableTeamComputerName).text + " WIN");
    }
    if (c) {
        setText(gameOverSides[0].name, c->lableTeamUserName.text);
        setText(gameOverSides[1].name, c->lableTeamComputerName.text);
        setText(gameOverSides[0].score, std::to_string(c->teamUser ? c->teamUser->Score : 0));
        setText(gameOverSides[1].score, std::to_string(c->teamComputer ? c->teamComputer->Score : 0));
        for (int side = 0; side < 2; ++side) {
            gameOverSides[side].logo->setImage(logoImage(side));
        }
    }
    if (auto* next = dynamic_cast<Button*>(ojBottomBtns->find("BTN_UIGAME_RESUME"))) {
        // Centres the button for this screen; fillPausePanel moves it back to 110.
        next->position.x = 0;
    }
    engine::Tween& pop = engine::Tween::scaleTo(*spriteWinOrLose, 0.4f, {1, 1});
    // Plays on the sprite even when a watched match hides it, so it also ends at full scale there.
    pop.from = {0.3f, 0.3f, 0, 0};
    pop.ease = engine::Ease::EaseOut;
    pop.restart();
}

// ---- Every frame --------------------------------------------------------------------------------

void UIGame::update(float /*dt*/) {
    // Does nothing until the HUD is built, and the elapsed time is not needed because the court's
    // state is copied as it stands.
    if (isBuilt()) {
        syncFromCourt();
    }
}

// Copies one way, from the court to the widgets, so anything written to these widgets elsewhere
// lasts only until the next call. Without a court the last state stays on screen.
void UIGame::syncFromCourt() {
    const Court* c = Court::instance;
    if (!c) {
        return;
    }
    auto copyLabel = [](engine::Label* l, const HudWidget& w) {
        if (l) {
            setText(l, w.text);
            l->visible = w.active;
        }
    };
    copyLabel(hud.userName, c->lableTeamUserName);
    copyLabel(hud.comName, c->lableTeamComputerName);
    copyLabel(hud.userScore, c->labelTeamUserScore);
    copyLabel(hud.comScore, c->labelTeamComputerScore);
    copyLabel(hud.quarterTime, c->labelQuarterTime);
    copyLabel(hud.quarterNum, c->lableQuarterNum);
    copyLabel(hud.offenseTime, c->lableOffenseTime);
    // The plate follows the number's active flag, so the shot clock disappears as a whole.
    hud.offenseBadge->visible = c->lableOffenseTime.active;
    copyLabel(hud.shootPercent, c->labelShootPerecnt);
    hud.shootPercent->position = glm::vec2(c->labelShootPerecnt.position);
    hud.shootPercent->alpha = c->labelShootPerecnt.alpha;
    for (int side = 0; side < 2; ++side) {
        TextureWidget* logo = side == 0 ? hud.userLogo : hud.comLogo;
        const HudWidget& w = side == 0 ? c->textureTeamUserLogo : c->textureTeamComLogo;
        logo->setImage(logoImage(side));
        logo->visible = w.active;
        logo->alpha = w.alpha;
        logo->colour = w.colour;
    }

    const TeamUser* user = c->teamUser;
    if (user) {
        // Compared first, so the sprite and its caption are changed together and only when the
        // team picks another icon.
        if (btnShoot->spriteName() != user->spriteShoot) {
            btnShoot->setSpriteName(user->spriteShoot);
            setText(captionOf(btnShoot), actionCaption(user->spriteShoot));
        }
        if (btnPass->spriteName() != user->spritePass) {
            btnPass->setSpriteName(user->spritePass);
            setText(captionOf(btnPass), actionCaption(user->spritePass));
        }
        // The team may want the arrow at any time, but it is shown only while the playing screen
        // is up.
        spriteArrow->visible = user->spriteArrowActive && currentWidget == Screen::PLAYING;
        spriteArrow->position = glm::vec2(user->arrowPosition);
        // Swapping the horizontal texture ends, 1 to 0 instead of 0 to 1, mirrors the picture
        // while the widget keeps its size and position.
        spriteArrow->uvMin = {user->arrowFlipped ? 1.0f : 0.0f, 0};
        spriteArrow->uvMax = {user->arrowFlipped ? 0.0f : 1.0f, 1};
    }
    // Locked controls look it, so a frozen tutorial step shows which button is live.
    const glm::vec4 live{1}, locked{0.6f, 0.6f, 0.65f, 0.75f};
    // Set outside the user check, so the tint follows the locks even when the court has no user
    // team.
    btnShoot->colour = isLockShootBtn ? locked : live;
    btnPass->colour = isLockPassBtn ? locked : live;
    btnPause->colour = isLockPauseBtn ? locked : live;
}

} // namespace fb
