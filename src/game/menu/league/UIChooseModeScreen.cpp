/*
 * Runs the league menu: a strip of six league tiles, a team carousel, the tournament brackets and
 * a finals view, one of them visible at a time. build makes all views once and hides them, start
 * opens the one willShowWidgetType names, and clicks and the back key arrive through handleClick
 * and handleBackEvent. The selected league is the shared UIChooseMode::gameMode, which most steps
 * read through mode or modeIndex, so it must be set before a view or dialog opens. Progress lives
 * in GameData and changes through GameHelper; the show_ methods redraw from it.
 */
#include "game/menu/league/UIChooseModeScreen.h"

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/TextureWidget.h"
#include "engine/ui/Tween.h"
#include "game/audio/AudioController.h"
#include "game/court/MatchSelections.h"
#include "game/data/GameData.h"
#include "game/data/GameHelper.h"
#include "game/data/LoadData.h"
#include "game/host/Platform.h"
#include "game/input/ChangeTeamDragListener.h"
#include "game/input/ClickListener.h"
#include "game/menu/common/MenuScreen.h"
#include "game/menu/common/MenuWidgets.h"
#include "game/menu/common/UICard.h"
#include "game/menu/common/UICoinGroup.h"
#include "game/menu/common/UIDialog.h"
#include "game/menu/select/SelectWidgets.h"
#include "game/menu/shop/UIShop.h"
#include "game/scene/SceneController.h"
#include "game/utils/Global.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace fb {

namespace {

using SW = SelectWidgets;
using MW = MenuWidgets;

// League indexes 0 to 5 are the GameMode values in the order short season, long season, east cup,
// west cup, finals, world cup. The tile arrays, the league names and the button id ranges all use
// this order, so a league can't be moved in one place alone.
constexpr int kLeagues = 6;
constexpr float kTileW = 200, kTileH = 262, kTileStep = 232;
constexpr float kStripH = 320;
const glm::vec4 kGoldText{1, 0.7882353f, 0, 1};
const glm::vec4 kLine{1, 1, 1, 0.35f};
// Each league's colour on its tile.
const std::array<glm::vec4, kLeagues> kTileColour = {
    glm::vec4{0.35f, 0.62f, 0.95f, 1}, glm::vec4{0.3f, 0.45f, 0.85f, 1}, glm::vec4{0.2f, 0.7f, 0.6f, 1},
    glm::vec4{0.95f, 0.55f, 0.25f, 1}, glm::vec4{0.8f, 0.3f, 0.35f, 1},  glm::vec4{0.85f, 0.7f, 0.25f, 1}};
// Display text only. The wins that count come from the show_ methods, which pass 1 for one game a
// round, 2 for best of three and 3 for best of five to init_playoffs; the two have to agree.
const std::array<const char*, kLeagues> kFormat = {
    "8 teams, one game a round",       "8 teams, one game a round", "East coast teams, best of three",
    "West coast teams, best of three", "One series, first to four", "Nations, best of five"};

// Bracket rows, in the content frame.
float slotY(int i) {
    // Rows lie 37 apart, 5 more than a pill's height, and the lower half drops 14 further to part
    // the two halves. Slot 0 is at 128, slot 3 at 17, slot 4 at -34 and slot 7 at -145.
    return 128.0f - 37.0f * static_cast<float>(i) - (i >= 4 ? 14.0f : 0.0f);
}
float pairY(int j) {
    // A pair sits midway between the two slots that feed it: pair 0 at (128 + 91) / 2 = 109.5.
    return (slotY(2 * j) + slotY(2 * j + 1)) / 2;
}
float halfY(int h) {
    // Midway between two pairs: half 0 lies at 72.5 and half 1 at -89.5.
    return (pairY(2 * h) + pairY(2 * h + 1)) / 2;
}
// The x values are column centres. With pills 168 wide, slots end at -174 and pairs begin at -132,
// which leaves 42 for the joining lines; between pairs and halves 32 are left.
constexpr float kSlotX = -258, kPairX = -48, kHalfX = 152, kEntryW = 168, kEntryH = 32;

void play(AudioType type) {
    if (AudioController::instance) {
        AudioController::instance->play(type);
    }
}

int modeIndex() {
    // gameMode can also hold a mode that isn't a league, so the value is clamped to keep it usable
    // as an index into the six-element arrays.
    return std::clamp(static_cast<int>(UIChooseMode::gameMode), 0, kLeagues - 1);
}

GameMode mode() {
    return static_cast<GameMode>(modeIndex());
}

// Null for a row outside the table, such as -1. Callers must check it and show a placeholder or
// nothing.
const TeamData* teamRow(int row) {
    if (row < 0 || row >= LoadData::TeamRows) {
        return nullptr;
    }
    return &LoadData::teamDatas[static_cast<std::size_t>(row)];
}

// The way GameHelper::buyLeague takes its payment: through the currency bar, whose cost answers
// false and changes nothing when there isn't enough.
Spend barSpend() {
    return [](int amount, CoinType type) { return UICoinGroup::cost(amount, type); };
}

// A straight line between two points of the content frame, axis-aligned.
engine::Sprite& segment(engine::Widget& parent, glm::vec2 a, glm::vec2 b, glm::vec4 colour, float width) {
    // A stretched white sprite centred between the points. From (-174, 128) to (-153, 128) at
    // width 2 it measures 21 by 2; max gives the flat direction its thickness. Points that differ
    // in both x and y would give a filled box.
    auto& s = MW::sprite(parent, "", "sprite_white", (a + b) / 2.0f,
                         {std::max(std::abs(b.x - a.x), width), std::max(std::abs(b.y - a.y), width)});
    s.colour = colour;
    return s;
}

// The elbow joining an entry at (x0, y0) to the column entry at (x1, y1).
void elbow(engine::Widget& parent, float x0, float y0, float x1, float y1, glm::vec4 colour, float width) {
    // The bend lies halfway across the gap, so the elbows of two entries that feed the same target
    // meet on one vertical line.
    const float xm = (x0 + x1) / 2;
    segment(parent, {x0, y0}, {xm, y0}, colour, width);
    segment(parent, {xm, y0}, {xm, y1}, colour, width);
    segment(parent, {xm, y1}, {x1, y1}, colour, width);
}

// A null widget is accepted. A negative team clears the picture, but the size is set all the same.
void setLogo(engine::TextureWidget* t, int team, float size) {
    if (!t) {
        return;
    }
    t->setImage(team >= 0 ? UICard::logoImage(team) : nullptr);
    t->size = {size, size};
}

} // namespace

// ---- What a bracket shows ------------------------------------------------------------------------

UIChooseModeScreen::Board UIChooseModeScreen::board(int u, const std::array<int, 8>& r, int w) {
    // r holds the total wins of each slot over the whole run and w the wins that take a round, so
    // the rounds are cut out of one number. With w = 2 a total of 5 reads as 2 in the left column,
    // 2 in the middle and 1 on the right. u is the user's slot.
    Board b;
    auto at = [&](int i) { return r[static_cast<std::size_t>(i)]; };
    for (int i = 0; i < 8; ++i) {
        b.left[static_cast<std::size_t>(i)] = {true, i, std::min(w, at(i)), i == u};
    }
    for (int j = 0; j < 4; ++j) {
        Entry& e = b.middle[static_cast<std::size_t>(j)];
        // Neither team has taken the first round yet, so the entry keeps its default and stays
        // hidden.
        if (at(2 * j) < w && at(2 * j + 1) < w) {
            continue;
        }
        // The slot that has w wins goes through. Its wins beyond w belong to the second round,
        // capped at w once that is won as well.
        const int s = at(2 * j) >= w ? 2 * j : 2 * j + 1;
        e = {true, s, std::min(w, at(s) - w), j == u / 2};
    }
    for (int h = 0; h < 2; ++h) {
        Entry& e = b.right[static_cast<std::size_t>(h)];
        for (int i = 4 * h; i < 4 * h + 4; ++i) {
            // Two rounds won puts a team in the right column. The search stops at the first such
            // slot among the four of this half, and what exceeds 2 * w is its score in the last
            // round.
            if (at(i) >= 2 * w) {
                e = {true, i, at(i) - 2 * w, h == u / 4};
                break;
            }
        }
    }
    if (u >= 0 && u < 8) {
        // One gold line for each round the user has won, at most two: with w = 2 a total of 3
        // gives 1 and a total of 4 gives 2.
        b.successLines = at(u) >= 2 * w ? 2 : at(u) >= w ? 1 : 0;
    }
    return b;
}

// ---- Building ------------------------------------------------------------------------------------

void UIChooseModeScreen::build(const MenuScreen& screen) {
    title_ = screen.title;
    root_ = screen.root;
    engine::Widget& content = *screen.content;
    // The league strip hangs on the root because it spans the whole window, while the other views
    // go on the content frame.
    buildModes(*screen.root, content);
    buildTeam(content);

    // Stays empty and hidden. show_season draws in the playoffs bracket and uses this pointer just
    // as a mark in currentWidget.
    widgetSeason = &content.add<engine::Widget>("widgetSeason");
    widgetPlayOffs = &content.add<engine::Widget>("widgetPlayOffs");
    playoffs = buildBracket(*widgetPlayOffs, true);
    widgetWorldCup = &content.add<engine::Widget>("widgetWorldCup");
    // Built without gold lines, so spriteSuccessLine stays null here and init_playoffs skips that
    // step.
    world = buildBracket(*widgetWorldCup, false);
    buildFinals(content);
    buildDialog();
    for (engine::Widget* w :
         {widgetChooseMode, widgetChooseTeam, widgetSeason, widgetPlayOffs, widgetFinals, widgetWorldCup}) {
        w->visible = false;
    }
    // Both callbacks capture this, so onDestroy has to unregister the screen.
    ClickListener::registerScreen(
        Global::sceneChooseMode, [this](ButtonID id) { handleClick(id); }, [this] { handleBackEvent(); });
}

// Makes one tile per league. The three buttons of a tile take the first id of their range plus the
// league index, and handleClick gets the league back by subtraction, so the ids in each range must
// stay consecutive.
void UIChooseModeScreen::buildModes(engine::Widget& root, engine::Widget& content) {
    engine::Widget& view = root.add<engine::Widget>("widgetChooseMode");
    widgetChooseMode = &view;

    auto& scroll = view.add<engine::ScrollView>("scrollview_mode");
    scroll.axis = engine::ScrollView::Axis::Horizontal;
    scroll.position = {0, -4};
    scroll.size = {800, kStripH};
    scrollview_mode = &scroll;
    panel_mode = &scroll.content();

    for (int i = 0; i < kLeagues; ++i) {
        const auto k = static_cast<std::size_t>(i);
        engine::Widget& tile = panel_mode->add<engine::Widget>("tile" + std::to_string(i));
        tile.size = {kTileW, kTileH};
        tiles[k] = &tile;

        // The tile's face selects the league.
        auto& face =
            MW::button(tile, static_cast<ButtonID>(static_cast<int>(ButtonID::BTN_UICHOOSEMODE_SHORT) + i),
                       "sprite_menu_card", "", {0, 12}, {kTileW, kTileH - 24});
        face.pressedTint = {0.92f, 0.92f, 0.92f, 1};
        textureModes[k] = &face;
        auto& band = MW::sprite(tile, "", "sprite_white", {0, 58}, {kTileW - 16, 118});
        // Kept in textureBands_ as well, because init_Gray multiplies this colour by the tint of a
        // locked league.
        band.colour = kTileColour[k];
        textureBands_[k] = &band;
        textureCup[k] =
            &MW::sprite(tile, "textureCup" + std::to_string(i), "sprite_icon_trophy", {0, 62}, {92, 92});
        spriteLock[k] = &MW::sprite(tile, "", "sprite_icon_lock", {0, 62}, {56, 56});
        engine::Label& name =
            MW::label(tile, "", Global::str_leagueName[k], 17, {0, -16}, MW::kWhite, MW::Style::Shadow);
        MW::fit(name, kTileW - 20, 11);
        engine::Label& format =
            MW::label(tile, "", kFormat[k], 13, {0, -42}, MW::kMuted, MW::Style::Plain, false);
        MW::fit(format, kTileW - 20, 9);

        auto& cups = MW::sprite(tile, "spriteCupCount" + std::to_string(i), "sprite_menu_pill",
                                {-kTileW / 2 + 44, kTileH / 2 - 30}, {76, 30}, true);
        MW::sprite(cups, "", "sprite_icon_trophy", {-20, 0}, {22, 22});
        labelCupCount[k] =
            &MW::label(cups, "labelCupCount", "x0", 15, {12, 0}, MW::kGold, MW::Style::Outline);
        spriteCupCount[k] = &cups;

        auto& info =
            MW::button(tile, static_cast<ButtonID>(static_cast<int>(ButtonID::BTN_UICHOOSEMODE_INFO1) + i),
                       "sprite_teammanage_infobtn", "", {kTileW / 2 - 24, kTileH / 2 - 30}, {34, 34});
        info.type = engine::Sprite::Type::Simple;
        btnInfo[k] = &info;

        // What the league pays and opens, over the tile's picture.
        auto& panel = MW::sprite(tile, "spriteInfoBg" + std::to_string(i), "sprite_panel", {0, 46},
                                 {kTileW - 12, 150}, true);
        // The last league opens nothing. The test also keeps k + 1 inside the six names.
        const std::string opens =
            i < kLeagues - 1 ? "Opens " + std::string(Global::str_leagueName[k + 1]) : "";
        engine::Label& text = MW::label(panel, "", "", 14, {0, 0}, MW::kWhite, MW::Style::Shadow, false);
        text.setAutoSize(false);
        text.size = {kTileW - 32, 130};
        text.setText("Win the cup: " + std::to_string(GameHelper::winLeagueGems[k]) + " gems. " + opens);
        // Opened and closed by the info button; show_choosemode hides all six panels again.
        panel.visible = false;
        spriteInfoBg[k] = &panel;

        auto& cost = MW::button(
            tile, static_cast<ButtonID>(static_cast<int>(ButtonID::BTN_UICHOOSEMODE_SHORT_COST) + i),
            "sprite_btn_bg2", "PLAY", {0, -kTileH / 2 + 28}, {150, 50});
        btnModeCost[k] = &cost;
        // The caption of this button; init_choosemode switches it between PLAY and INFO as the
        // league is open or locked.
        labelModeInfo[k] = MW::caption(cost);
    }
    // A first value. fitStrip places the tiles and sets the real content size once it knows the
    // width of the frame.
    scroll.contentSize = {kTileStep * kLeagues + 40, kStripH};

    // Begins on the view itself; OnClickDialogYes moves it onto the cup count of the league that
    // was won.
    LabelWinLeagueReward =
        &MW::label(view, "LabelWinLeagueReward", "", 26, {0, 0}, MW::kGold, MW::Style::Outline);
    LabelWinLeagueReward->visible = false;
    LabelWinLeagueReward->depth = 30;
    // The hand points at the first league's PLAY.
    textureHand = &MW::sprite(*btnModeCost[0], "textureHand", "sprite_main_hand", {20, -10}, {56, 56});
    textureHand->depth = 20;
    textureHand->visible = false;

    MW::button(view, ButtonID::BTN_UICHOOSEMODE_NEXT, "sprite_btn_bg2", "NEXT", {0, -203}, {236, 58});
    (void)content;
}

void UIChooseModeScreen::buildTeam(engine::Widget& content) {
    engine::Widget& view = content.add<engine::Widget>("widgetChooseTeam");
    widgetChooseTeam = &view;

    auto& swipe = view.add<ChangeTeamDragListener>("swipeTeams");
    // Depth -10 puts the swipe area beneath the arrows and buttons that lie over it. The card ring
    // is its child.
    swipe.depth = -10;
    swipe.onToRight = [this](ChangeTeamDragListener::Side) { ToRight(); };
    swipe.onToLeft = [this](ChangeTeamDragListener::Side) { ToLeft(); };
    swipe.init();

    MW::sprite(view, "", "sprite_menu_pill", {0, 148}, {230, 42}, true);
    // The two arrows have ids of their own but do the same: with two coasts, either direction
    // switches to the other one.
    btnLocation[0] =
        &SW::arrowButton(view, ButtonID::BTN_UICHOOSEMODE_SELECTTEAM_LEFF, false, {-142, 148}, 44);
    btnLocation[1] =
        &SW::arrowButton(view, ButtonID::BTN_UICHOOSEMODE_SELECTTEAM_RIGHT, true, {142, 148}, 44);
    labelLocation = &MW::label(view, "labelLocation", Global::str_location[0], 24, {0, 149}, MW::kWhite,
                               MW::Style::Outline);

    engine::Widget& ring = swipe.add<engine::Widget>("carousel");
    ring.position = {0, 6};
    // The cards get their poses here, by index, from the three tables. Which teams they show is
    // settled in initCards each time the view opens or the coast changes.
    for (std::size_t i = 0; i < cards_ChooseTeam.size(); ++i) {
        auto& card = ring.add<UICard>("cardChooseTeam" + std::to_string(i), 0);
        card.setUp();
        card.position = pos_texture[i];
        card.scale = glm::vec2(scale_texture[i]);
        card.colour = color_texture[i];
        card.group = true;
        cards_ChooseTeam[i] = &card;
    }
    btnTurn_[0] = &SW::arrowButton(view, "btnTurnLeft", false, {-330, 6}, 52, [this] { ToLeft(); });
    btnTurn_[1] = &SW::arrowButton(view, "btnTurnRight", true, {330, 6}, 52, [this] { ToRight(); });

    // Passed to TeamCardRing::deal together with the turn arrows and NEXT, so that an empty coast
    // can be presented differently from one with teams.
    labelEmptyHint = &MW::label(view, "labelEmptyHint", "Open packages to sign a team of this coast", 18,
                                {0, 6}, MW::kGold, MW::Style::Outline);
    MW::fit(*labelEmptyHint, 520);
    labelEmptyHint->visible = false;

    btnNextTeam_ =
        &MW::button(view, ButtonID::BTN_UICHOOSEMODE_NEXT, "sprite_btn_bg2", "NEXT", {290, -203}, {200, 58});
}

// Makes the pills of one bracket and the fixed lines between them, without teams or scores;
// init_playoffs fills those in. The returned struct holds plain pointers to widgets that belong to
// the view.
UIChooseModeScreen::BracketWidgets UIChooseModeScreen::buildBracket(engine::Widget& view, bool lines) {
    BracketWidgets b;
    engine::Widget& joins = view.add<engine::Widget>("joins");
    // Pale lines at -2, gold lines at -1 and pills above both, so the gold path covers the pale
    // one and neither crosses a pill.
    joins.depth = -2;
    // Makes one pill and writes its three inner widgets through the reference parameters, straight
    // into the arrays of b.
    auto entry = [&](const std::string& name, float x, float y, engine::Label*& abbr, engine::Label*& score,
                     engine::TextureWidget*& logo) -> engine::Widget& {
        auto& pill = MW::sprite(view, name, "sprite_menu_pill", {x, y}, {kEntryW, kEntryH}, true);
        logo = &pill.add<engine::TextureWidget>("logo");
        logo->position = {-kEntryW / 2 + 20, 0};
        logo->size = {28, 28};
        abbr = &MW::label(pill, "abbr", "", 16, {-kEntryW / 2 + 42, 0}, MW::kWhite, MW::Style::Outline);
        // Pinned at the left edge, so abbreviations of different widths line up beside the logo.
        abbr->pivot = {0, 0.5f};
        score = &MW::label(pill, "score", "0", 17, {kEntryW / 2 - 18, 0}, MW::kWhite, MW::Style::Outline);
        return pill;
    };
    for (int i = 0; i < 8; ++i) {
        const auto k = static_cast<std::size_t>(i);
        b.left[k] = &entry("slot" + std::to_string(i), kSlotX, slotY(i), b.labelLeft[k], b.labelLeftScore[k],
                           b.textureLogosLeft[k]);
        // From the right edge of the slot to the left edge of its pair. Slots 0 and 1 both lead to
        // pair 0, as i / 2 says.
        elbow(joins, kSlotX + kEntryW / 2, slotY(i), kPairX - kEntryW / 2, pairY(i / 2), kLine, 2);
    }
    for (int j = 0; j < 4; ++j) {
        const auto k = static_cast<std::size_t>(j);
        b.middle[k] = &entry("pair" + std::to_string(j), kPairX, pairY(j), b.labelMiddle[k],
                             b.labelMiddleScore[k], b.textureLogosMiddle[k]);
        elbow(joins, kPairX + kEntryW / 2, pairY(j), kHalfX - kEntryW / 2, halfY(j / 2), kLine, 2);
    }
    for (int h = 0; h < 2; ++h) {
        const auto k = static_cast<std::size_t>(h);
        b.right[k] = &entry("half" + std::to_string(h), kHalfX, halfY(h), b.labelRight[k],
                            b.labelRightScore[k], b.textureLogosRight[k]);
    }
    // Halfway between the two halves: (72.5 - 89.5) / 2 = -8.5. Their lines end at x = 250, just
    // short of the cup, which begins at 252.
    const float finalY = (halfY(0) + halfY(1)) / 2;
    elbow(joins, kHalfX + kEntryW / 2, halfY(0), 300 - 50, finalY, kLine, 2);
    elbow(joins, kHalfX + kEntryW / 2, halfY(1), 300 - 50, finalY, kLine, 2);
    // These holders stay empty until init_playoffs knows the user's slot and draws the elbows into
    // them.
    if (lines) {
        for (std::size_t k = 0; k < 2; ++k) {
            b.spriteSuccessLine[k] = &view.add<engine::Widget>("spriteSuccessLine" + std::to_string(k));
            b.spriteSuccessLine[k]->depth = -1;
        }
    }
    b.texturePlayoffsCup =
        &MW::sprite(view, "texturePlayoffsCup", "sprite_icon_trophy", {300, finalY + 6}, {96, 96});
    MW::label(view, "labelFinal", "FINAL", 15, {300, finalY - 52}, MW::kGold, MW::Style::Outline);
    // RESET and NEXT have the same ids in the other views; handleClick tells the views apart by
    // currentWidget and the leagues by gameMode.
    MW::button(view, ButtonID::BTN_UICHOOSEMODE_RESET, "sprite_btn_red", "RESET", {-290, -203}, {160, 52});
    MW::button(view, ButtonID::BTN_UICHOOSEMODE_NEXT, "sprite_btn_bg2", "NEXT", {290, -203}, {200, 58});
    return b;
}

void UIChooseModeScreen::buildFinals(engine::Widget& content) {
    engine::Widget& view = content.add<engine::Widget>("widgetFinals");
    widgetFinals = &view;
    // Index 0 is the user's side on the left and index 1 the opponent's on the right, the same
    // order as GameData::FinalsTeam.
    for (int i = 0; i < 2; ++i) {
        const auto k = static_cast<std::size_t>(i);
        const float x = i == 0 ? -210.0f : 210.0f;
        MW::sprite(view, "", "sprite_menu_card", {x, 10}, {230, 300}, true);
        texture_Finals[k] = &view.add<engine::TextureWidget>("texture_Finals" + std::to_string(i));
        texture_Finals[k]->position = {x, 62};
        labelName_Finals[k] = &MW::label(view, "labelName_Finals" + std::to_string(i), "", 18, {x, -40},
                                         MW::kWhite, MW::Style::Shadow);
        labelRate_Finals[k] = &MW::label(view, "labelRate_Finals" + std::to_string(i), "", 20, {x - 50, -82},
                                         MW::kGold, MW::Style::Outline);
        labelLevel_Finals[k] = &MW::label(view, "labelLevel_Finals" + std::to_string(i), "", 18,
                                          {x + 40, -82}, MW::kWhite, MW::Style::Shadow);
        labelSocre_Finals[k] = &MW::label(view, "labelSocre_Finals" + std::to_string(i), "0", 64,
                                          {i == 0 ? -52.0f : 52.0f, 20}, MW::kWhite, MW::Style::Outline);
    }
    MW::label(view, "", "YOU", 16, {-210, 140}, MW::kGold, MW::Style::Outline);
    MW::label(view, "", "FIRST TO 4 WINS", 16, {0, 100}, MW::kWhite, MW::Style::Outline);
    labelDot_Finals = &MW::label(view, "labelDot_Finals", ":", 64, {0, 24}, MW::kWhite, MW::Style::Outline);
    MW::button(view, ButtonID::BTN_UICHOOSEMODE_RESET, "sprite_btn_red", "RESET", {-290, -203}, {160, 52});
    MW::button(view, ButtonID::BTN_UICHOOSEMODE_NEXT, "sprite_btn_bg2", "NEXT", {290, -203}, {200, 58});
}

void UIChooseModeScreen::buildDialog() {
    // setAnswers isn't used here, so the buttons report their ids and the answers arrive in
    // handleClick.
    dialog = &UIDialog::create(gameObject().scene(), "UIChooseModeDialog");
    labelYes = MW::caption(*dialog->btnYes);
    // A gem and a price that take the place of the YES caption while a league is offered for sale.
    // show_dialog shows one or the other.
    costGroup = &dialog->btnYes->add<engine::Widget>("costGroup");
    MW::sprite(*costGroup, "", "sprite_coingroup_gem", {-26, 0}, {30, 30});
    labelUnlockCost =
        &MW::label(*costGroup, "labelUnlockCost", "", 22, {14, 0}, MW::kWhite, MW::Style::Outline);
    costGroup->visible = false;
}

// ---- Start and every frame -----------------------------------------------------------------------

void UIChooseModeScreen::start() {
    // Comes first because the views below read team rows from LoadData.
    LoadData::LoadDataInResource();
    // The screen can be entered with a mode that isn't a league; the first league is selected
    // then.
    if (!isLeague(UIChooseMode::gameMode)) {
        UIChooseMode::gameMode = GameMode::SHORTSEASON;
    }
    fitStrip();
    // A bracket whose run has gone meanwhile opens as the league view.
    const int view = static_cast<int>(willShowWidgetType);
    // View types 1 to 6 stand for leagues 0 to 5, hence the minus one. The bounds leave the league
    // and team views out and keep the index inside the array.
    if (view >= 1 && view <= 6 && !GameData::IsModeChooseTeam[static_cast<std::size_t>(view - 1)]) {
        willShowWidgetType = WidgetType_Mode::MODE;
    }
    switch (willShowWidgetType) {
    case WidgetType_Mode::SHORTSEASON:
        show_season(true);
        break;
    case WidgetType_Mode::LONGSEASON:
        show_season(false);
        break;
    case WidgetType_Mode::EASTCUP:
        show_playoffs(true);
        break;
    case WidgetType_Mode::WESTCUP:
        show_playoffs(false);
        break;
    case WidgetType_Mode::FINAL:
        show_Finals();
        break;
    case WidgetType_Mode::WORLD:
        show_WorldCup();
        break;
    case WidgetType_Mode::CHOOSETEAM:
        show_chooseteam();
        break;
    default:
        show_choosemode();
        break;
    }
    play(AudioType::Music_main);
}

void UIChooseModeScreen::update(float /*dt*/) {
    // Asked every frame so the strip follows a resized window; it returns at once while the width
    // is the same.
    fitStrip();
    // Keyboard control is for desktop, and it rests while a dialog is up so the keys don't act on
    // the view below it.
    if (Global::isAndroid || ClickListener::hasModal()) {
        return;
    }
    const engine::Input& in = engine::Input::main();
    if (currentWidget == widgetChooseTeam) {
        if (in.keyPressed(SDLK_a) || in.keyPressed(SDLK_LEFT)) {
            ToLeft();
        }
        if (in.keyPressed(SDLK_d) || in.keyPressed(SDLK_RIGHT)) {
            ToRight();
        }
    } else if (currentWidget == widgetChooseMode) {
        // The selection stops at the first and last league and doesn't wrap. gameMode is set
        // before changeSelectedMode, which reads it to size the tiles.
        const int m = modeIndex();
        if ((in.keyPressed(SDLK_LEFT) || in.keyPressed(SDLK_a)) && m > 0) {
            UIChooseMode::gameMode = static_cast<GameMode>(m - 1);
            changeSelectedMode();
            toCenter(m - 1);
        }
        if ((in.keyPressed(SDLK_RIGHT) || in.keyPressed(SDLK_d)) && m < kLeagues - 1) {
            UIChooseMode::gameMode = static_cast<GameMode>(m + 1);
            changeSelectedMode();
            toCenter(m + 1);
        }
    }
    // Return does what the NEXT button does in whichever view is open.
    if (in.keyPressed(SDLK_RETURN)) {
        handleClick(ButtonID::BTN_UICHOOSEMODE_NEXT);
    }
}

void UIChooseModeScreen::onDestroy() {
    // The registered callbacks point at this object, so they have to go before it does.
    ClickListener::unregisterScreen(Global::sceneChooseMode);
    for (BracketWidgets* b : {&playoffs, &world}) {
        // Drops the logo pointers and leaves the widgets themselves alone. setLogo does nothing on
        // a null one.
        b->textureLogosLeft.fill(nullptr);
        b->textureLogosMiddle.fill(nullptr);
        b->textureLogosRight.fill(nullptr);
    }
    texture_Finals.fill(nullptr);
    Instance::onDestroy();
}

// Lays the tiles out for the current frame width and does nothing until that width changes.
// Without a frame, or with one of width zero, 800 is assumed.
void UIChooseModeScreen::fitStrip() {
    // The strip runs across the whole frame, however wide the window makes it.
    const engine::Widget* frame = widgetChooseMode ? widgetChooseMode->parent() : nullptr;
    const float width = frame && frame->size.x > 0 ? frame->size.x : 800;
    if (width == viewWidth_ || !scrollview_mode) {
        return;
    }
    viewWidth_ = width;
    scrollview_mode->size.x = width;
    // Centred when the six fit, from the left edge with room to scroll otherwise.
    const float total = kTileStep * kLeagues;
    // The six tiles need 6 * 232 = 1392. A width of 1600 leaves (1600 - 1392) / 2 = 104 on each
    // side; a width of 800 would give a negative margin, so 20 is used and the content becomes
    // 1432 wide.
    const float left = std::max(20.0f, (width - total) / 2);
    for (int i = 0; i < kLeagues; ++i) {
        tiles[static_cast<std::size_t>(i)]->position = {left + kTileStep * (static_cast<float>(i) + 0.5f),
                                                        -kStripH / 2};
    }
    scrollview_mode->contentSize = {std::max(width, total + 2 * left), kStripH};
    // The scroll offset depends on both the width and the tile positions, so the selected league
    // is centred anew after they change.
    toCenter(modeIndex());
}

// ---- Views ---------------------------------------------------------------------------------------

void UIChooseModeScreen::showOnly(engine::Widget* view, const std::string& title) {
    // Shows the given view and hides the other five, then records it in currentWidget, which
    // decides what NEXT, back and the keys do.
    for (engine::Widget* w :
         {widgetChooseMode, widgetChooseTeam, widgetSeason, widgetPlayOffs, widgetFinals, widgetWorldCup}) {
        w->visible = w == view;
    }
    // Taken down at once, without the closing animation. A dialog meant for the new view therefore
    // has to be shown after this call, as showResultIfFinished does.
    if (dialog && dialog->isShowing()) {
        dialog->gameObject().setActive(false);
    }
    SW::setText(title_, title);
    // The team view goes without the title, since it has the coast name at its head.
    if (title_) {
        title_->visible = view != widgetChooseTeam;
    }
    currentWidget = view;
}

void UIChooseModeScreen::show_choosemode() {
    willShowWidgetType = WidgetType_Mode::MODE;
    showOnly(widgetChooseMode, "LEAGUES");
    for (engine::Sprite* s : spriteInfoBg) {
        s->visible = false;
    }
    init_choosemode();
    // Shown with the league view. The bracket views, the way back to the main menu and the way to
    // the shop close it.
    Platform::showFeatureView();
    // The welcome appears once, on the first visit after the tutorial, and the flag is cleared
    // before anything is shown. It comes after showOnly, which would take the dialog down.
    if (GameData::IsFinishTutorial && GameData::IsFirstEnterLeague) {
        GameData::IsFirstEnterLeague = false;
        engine::Log::info("dialog.show() UIChooseMode 1.");
        dialog->setTitle("JOIN LEAGUE");
        dialog->setContent(
            "There are 6 challenging league matches waiting for you! The opponent will be more "
            "and more powerful. It's time to writing your legend!");
        dialog->showCloseOnly();
        costGroup->visible = false;
        // Clears what an earlier question left behind, since this message asks nothing.
        isDialogForReset = isDialogForUnlock = isDialogForWin = false;
        dialog->show();
        textureHand->visible = true;
    } else {
        textureHand->visible = false;
    }
}

// Redraws all tiles from GameData: cups won, selection, tint and button captions. It runs on every
// return to the league view, so a run that has ended or a league that has opened shows up there.
void UIChooseModeScreen::init_choosemode() {
    for (int i = 0; i < kLeagues; ++i) {
        const auto k = static_cast<std::size_t>(i);
        const int cups = GameData::Achieve_WinLeagueCup[k];
        // A league without a cup shows no count at all, not x0.
        spriteCupCount[k]->visible = cups > 0;
        SW::setText(labelCupCount[k], "x" + std::to_string(cups));
    }
    changeSelectedMode();
    init_Gray();
    for (int i = 0; i < kLeagues; ++i) {
        const auto k = static_cast<std::size_t>(i);
        const bool open = GameData::IsUnLockMode[k];
        // A locked league reads INFO because OnClickCost answers it with the offer to unlock.
        SW::setText(labelModeInfo[k], open ? "PLAY" : "INFO");
        btnModeCost[k]->setSpriteName(open ? "sprite_btn_bg2" : "sprite_achievement_btn1");
    }
    LabelWinLeagueReward->visible = false;
}

// Also called right after a league is bought, to bring its colours back without redrawing the
// whole view.
void UIChooseModeScreen::init_Gray() {
    for (int i = 0; i < kLeagues; ++i) {
        const auto k = static_cast<std::size_t>(i);
        const bool open = GameData::IsUnLockMode[k];
        const glm::vec4 tint = open ? glm::vec4(1) : glm::vec4(0.42f, 0.42f, 0.42f, 1);
        textureModes[k]->colour = tint;
        // Multiplied so the band keeps its hue: a red part of 0.35 becomes 0.35 * 0.42 = 0.147
        // when locked.
        textureBands_[k]->colour = kTileColour[k] * tint;
        textureCup[k]->colour = open ? glm::vec4(1) : glm::vec4(0.3f, 0.3f, 0.3f, 1);
        spriteLock[k]->visible = !open;
        btnInfo[k]->setSpriteName(open ? "sprite_teammanage_infobtn" : "sprite_teammanage_infobtn2");
    }
}

// Takes no argument: callers set gameMode first. The chosen tile is drawn at full size and the
// others at 0.8, and the selection sound plays even if the league is the same as before.
void UIChooseModeScreen::changeSelectedMode() {
    for (int i = 0; i < kLeagues; ++i) {
        tiles[static_cast<std::size_t>(i)]->scale = glm::vec2(i == modeIndex() ? 1.0f : 0.8f);
    }
    play(AudioType::Sound_changeModeOrTeam);
}

void UIChooseModeScreen::toCenter(int m) {
    if (!scrollview_mode || m < 0 || m >= kLeagues) {
        return;
    }
    // Shifts the content so the tile's centre meets the middle of the strip. With a width of 800,
    // league 3 lies at 20 + 232 * 3.5 = 832 and the offset is 400 - 832 = -432.
    const float x = tiles[static_cast<std::size_t>(m)]->position.x;
    scrollview_mode->setScroll({scrollview_mode->size.x / 2 - x, 0});
}

void UIChooseModeScreen::OnClickCost() {
    // The one way into a league, with its conditions in order: a locked league gets the unlock
    // offer, an open one without a team goes to the team choice, and one with a run opens its
    // bracket. After a team is chosen, handleClick calls it again to get past the second step.
    const int m = modeIndex();
    const auto k = static_cast<std::size_t>(m);
    if (!GameData::IsUnLockMode[k]) {
        // The unlock texts begin with the second league, so league 1 reads entry 0. max keeps
        // league 0 from reading entry -1.
        show_dialog("INFO", Global::str_dialog_costToUnlock[static_cast<std::size_t>(std::max(0, m - 1))],
                    false, true, false);
        return;
    }
    if (!GameData::IsModeChooseTeam[k]) {
        show_chooseteam();
        return;
    }
    switch (mode()) {
    case GameMode::SHORTSEASON:
        show_season(true);
        break;
    case GameMode::LONGSEASON:
        show_season(false);
        break;
    case GameMode::EASTCUP:
        show_playoffs(true);
        break;
    case GameMode::WESTCUP:
        show_playoffs(false);
        break;
    case GameMode::FINALS:
        show_Finals();
        break;
    default:
        show_WorldCup();
        break;
    }
}

void UIChooseModeScreen::show_chooseteam() {
    willShowWidgetType = WidgetType_Mode::CHOOSETEAM;
    showOnly(widgetChooseTeam, "CHOOSE TEAM");
    // A coast cup sets its own coast. For the other leagues the label keeps the coast that was
    // shown last.
    if (mode() == GameMode::EASTCUP) {
        SW::setText(labelLocation, Global::str_location[0]);
    } else if (mode() == GameMode::WESTCUP) {
        SW::setText(labelLocation, Global::str_location[1]);
    }
    // In a coast cup the coast is the cup's.
    const bool coast = mode() == GameMode::EASTCUP || mode() == GameMode::WESTCUP;
    for (engine::Button* b : btnLocation) {
        b->visible = !coast;
    }
    initCards();
}

void UIChooseModeScreen::initCards() {
    // The label text is the record of which coast is chosen, so it must come from str_location for
    // this comparison to work.
    const bool east = labelLocation->text() == Global::str_location[0];
    TeamCardRing::deal(cards_ChooseTeam, carousel, east, *labelEmptyHint, btnTurn_, *btnNextTeam_);
}

void UIChooseModeScreen::ToRight() {
    // Swipes, side arrows and keys all end up here and in ToLeft, so the test for the right view
    // and for a ring with cards in it is made here and not by the callers.
    if (currentWidget != widgetChooseTeam || carousel.empty()) {
        return;
    }
    TeamCardRing::turn(cards_ChooseTeam, carousel, true, changeLogoSpeed);
    play(AudioType::Sound_changeModeOrTeam);
}

void UIChooseModeScreen::ToLeft() {
    if (currentWidget != widgetChooseTeam || carousel.empty()) {
        return;
    }
    TeamCardRing::turn(cards_ChooseTeam, carousel, false, changeLogoSpeed);
    play(AudioType::Sound_changeModeOrTeam);
}

void UIChooseModeScreen::changeLocation() {
    // The arrows are hidden in a coast cup; this keeps the coast fixed whichever way the call
    // comes.
    if (mode() == GameMode::EASTCUP || mode() == GameMode::WESTCUP) {
        return;
    }
    const bool east = labelLocation->text() == Global::str_location[0];
    SW::setText(labelLocation, Global::str_location[east ? 1 : 0]);
    initCards();
}

// Hands both teams and the opponent's level to UIChooseTeam, where the match setup finds them.
// handleClick calls it just before it leaves for the kit screen.
void UIChooseModeScreen::setMatchSelection(GameMode m) {
    const GameHelper::Fixture f = GameHelper::getNextFixture(m);
    UIChooseTeam::indexInTeamData_User = f.userTeam;
    UIChooseTeam::indexInTeamData_Com = f.comTeam;
    UIChooseTeam::comLevel = f.comLevel;
}

void UIChooseModeScreen::show_season(bool isJ) {
    UIChooseMode::gameMode = isJ ? GameMode::SHORTSEASON : GameMode::LONGSEASON;
    willShowWidgetType = isJ ? WidgetType_Mode::SHORTSEASON : WidgetType_Mode::LONGSEASON;
    showOnly(widgetPlayOffs, Global::str_leagueName[isJ ? 0 : 1]);
    // Replaces what showOnly has just recorded: the playoffs bracket is on display, but the
    // current view counts as the season.
    currentWidget = widgetSeason;
    const GameHelper::Bracket b = GameHelper::getBracket(mode());
    // One win takes a round in either season, so the scores in the first two columns read 0 or 1.
    init_playoffs(playoffs, *b.userIndex, *b.result, *b.team, 1);
    playoffs.texturePlayoffsCup->colour = glm::vec4(1);
    setMatchSelection(mode());
    showResultIfFinished();
    Platform::closeFeatureView();
}

void UIChooseModeScreen::show_playoffs(bool isEast) {
    UIChooseMode::gameMode = isEast ? GameMode::EASTCUP : GameMode::WESTCUP;
    willShowWidgetType = isEast ? WidgetType_Mode::EASTCUP : WidgetType_Mode::WESTCUP;
    showOnly(widgetPlayOffs, Global::str_leagueName[isEast ? 2 : 3]);
    const GameHelper::Bracket b = GameHelper::getBracket(mode());
    // Two wins take a round in the coast cups.
    init_playoffs(playoffs, *b.userIndex, *b.result, *b.team, 2);
    showResultIfFinished();
    Platform::closeFeatureView();
}

void UIChooseModeScreen::show_WorldCup() {
    UIChooseMode::gameMode = GameMode::WORLDCUP;
    willShowWidgetType = WidgetType_Mode::WORLD;
    showOnly(widgetWorldCup, Global::str_leagueName[5]);
    // Three wins take a round here, and the world bracket has its own widgets.
    init_playoffs(world, GameData::UserIndexInWorldCup, GameData::WorldCupResult, GameData::WorldCupTeam, 3);
    showResultIfFinished();
    Platform::closeFeatureView();
}

void UIChooseModeScreen::show_Finals() {
    UIChooseMode::gameMode = GameMode::FINALS;
    willShowWidgetType = WidgetType_Mode::FINAL;
    showOnly(widgetFinals, Global::str_leagueName[4]);
    init_finals();
    showResultIfFinished();
    Platform::closeFeatureView();
}

void UIChooseModeScreen::showResultIfFinished() {
    // Called last by each bracket view, and by NEXT, so a finished run brings up its result before
    // anything else can be done with it.
    if (!GameHelper::isFinishLeague(mode())) {
        return;
    }
    // The log numbers the result dialogs in pairs by league: 1-2 knock-outs, 3-4 coast cups,
    // 5-6 finals, 7-8 world cup.
    static constexpr std::array<int, kLeagues> kFirst = {1, 1, 3, 3, 5, 7};
    // A win logs the first number of its pair and a loss the next: the east cup, index 2, gives 3
    // or 4.
    const int dialogNumber = kFirst[static_cast<std::size_t>(modeIndex())];
    const bool won = GameHelper::isWinLeague(mode());
    engine::Log::info("show_dialog " + std::to_string(won ? dialogNumber : dialogNumber + 1));
    const auto k = static_cast<std::size_t>(modeIndex());
    show_dialog("LEAGUE RESULT", won ? Global::str_dialog_league_win[k] : Global::str_dialog_league_lose[k],
                false, false, true);
    // Set after the call, because show_dialog clears this flag whatever its arguments are.
    isDialogForWin = won;
}

// Fills a bracket built by buildBracket from the run's numbers: board works out which entries
// exist and their scores, and fill copies one entry into its pill. winCount is the number of wins
// that take a round.
void UIChooseModeScreen::init_playoffs(BracketWidgets& w, int u, const std::array<int, 8>& result,
                                       const std::array<int, 8>& team, int winCount) {
    const Board b = board(u, result, winCount);
    auto fill = [&](const Entry& e, engine::Widget* pill, engine::Label* abbr, engine::Label* score,
                    engine::TextureWidget* logo) {
        pill->visible = e.shown;
        if (!e.shown) {
            return;
        }
        // A slot is a place in the bracket; team turns it into a row of the team table, from which
        // name and logo come.
        const int row = team[static_cast<std::size_t>(e.slot)];
        const TeamData* t = teamRow(row);
        SW::setText(abbr, t ? t->data_name_abbr : "?");
        SW::setText(score, std::to_string(e.score));
        const glm::vec4 c = e.gold ? kGoldText : MW::kWhite;
        abbr->colour = c;
        score->colour = c;
        setLogo(logo, row, 28);
    };
    for (std::size_t i = 0; i < 8; ++i) {
        fill(b.left[i], w.left[i], w.labelLeft[i], w.labelLeftScore[i], w.textureLogosLeft[i]);
    }
    for (std::size_t j = 0; j < 4; ++j) {
        fill(b.middle[j], w.middle[j], w.labelMiddle[j], w.labelMiddleScore[j], w.textureLogosMiddle[j]);
    }
    for (std::size_t h = 0; h < 2; ++h) {
        fill(b.right[h], w.right[h], w.labelRight[h], w.labelRightScore[h], w.textureLogosRight[h]);
    }
    // The user's path in gold.
    if (w.spriteSuccessLine[0] && u >= 0 && u < 8) {
        for (std::size_t k = 0; k < 2; ++k) {
            // The elbows are drawn anew each time the view opens, since the user's slot may differ
            // in the next run. Without this the old lines would stay under the new ones.
            w.spriteSuccessLine[k]->destroyChildren();
            w.spriteSuccessLine[k]->visible = b.successLines > static_cast<int>(k);
        }
        elbow(*w.spriteSuccessLine[0], kSlotX + kEntryW / 2, slotY(u), kPairX - kEntryW / 2, pairY(u / 2),
              kGoldText, 4);
        elbow(*w.spriteSuccessLine[1], kPairX + kEntryW / 2, pairY(u / 2), kHalfX - kEntryW / 2, halfY(u / 4),
              kGoldText, 4);
    }
}

void UIChooseModeScreen::init_finals() {
    for (std::size_t i = 0; i < 2; ++i) {
        const int row = GameData::FinalsTeam[i];
        const TeamData* t = teamRow(row);
        setLogo(texture_Finals[i], row, 128 * 0.9f);
        SW::setText(labelRate_Finals[i], t ? t->data_rate : "");
        SW::setText(labelName_Finals[i], t ? SW::upper(t->data_name) : "");
        // Shrinks a long name to 210, inside the card's width of 230, with 11 as the smallest font
        // size.
        MW::fit(*labelName_Finals[i], 210, 11);
        SW::setText(labelSocre_Finals[i], std::to_string(GameData::FinalsTeam_Result[i]));
    }
    const int user = GameData::FinalsTeam[0];
    // The user's level comes from the team's own progress, with 1 for a row outside the table; the
    // opponent's comes from the finals data.
    const int userLevel = user >= 0 && user < static_cast<int>(GameData::TeamLevel.size())
                              ? GameData::TeamLevel[static_cast<std::size_t>(user)]
                              : 1;
    SW::setText(labelLevel_Finals[0], "Lv " + std::to_string(userLevel));
    SW::setText(labelLevel_Finals[1], "Lv " + std::to_string(GameData::FinalsTeam_Level[1]));
}

// ---- The dialog ----------------------------------------------------------------------------------

void UIChooseModeScreen::show_dialog(const std::string& title, const std::string& content, bool isForReset,
                                     bool isForUnlock, bool isForWin) {
    // Prepares the one shared dialog for a reset question, an unlock offer or a run's result, and
    // remembers which it is for OnClickDialogYes. isForWin means a result of either kind, lost
    // ones included.
    auto flag = [](bool b) { return std::string(b ? "True" : "False"); };
    engine::Log::info("show_dialog title:" + title + "  content:" + content + " isForReset:" +
                      flag(isForReset) + " isForUnlock:" + flag(isForUnlock) + " isForWin:" + flag(isForWin));
    dialog->setContent(content);
    dialog->setTitle(title);
    // The dialog is reused, and a result shown earlier has hidden its close button.
    dialog->bntClose->visible = true;
    if (isForWin) {
        dialog->showOk();
        // A result can't be waved away: OK is the way on, because that answer is what ends the
        // run.
        dialog->hideBtnClose();
    } else {
        dialog->showYesNo();
        costGroup->visible = isForUnlock;
        // The price takes the caption's place on the YES button.
        labelYes->visible = !isForUnlock;
        if (isForUnlock) {
            SW::setText(labelUnlockCost,
                        std::to_string(Global::cost_unlockMode[static_cast<std::size_t>(modeIndex())]));
        }
    }
    // Undoes what an earlier unlock offer did to the YES button.
    if (isForWin) {
        costGroup->visible = false;
        labelYes->visible = true;
    }
    isDialogForReset = isForReset;
    isDialogForUnlock = isForUnlock;
    isDialogForWin = false;
    dialog->show();
}

void UIChooseModeScreen::OnClickDialogYes(bool isReset, bool /*isUnlockMode*/, bool isWin) {
    const GameMode m = mode();
    const auto k = static_cast<std::size_t>(modeIndex());
    // The questions are told apart in this order: reset by the argument, unlock by the member
    // flag, and whatever is left is the result of a run.
    if (isReset) {
        GameHelper::resetLeague(m);
        // Saved here because resetLeague is followed by nothing else that would do it on this
        // path.
        GameData::save();
        dialog->close();
        show_choosemode();
        return;
    }
    if (isDialogForUnlock) {
        switch (GameHelper::buyLeague(m, barSpend())) {
        case PurchaseResult::BOUGHT:
            Platform::flurryEventUnlockLeague(modeIndex());
            // The tile is updated in place, as the league view is already open behind the dialog.
            init_Gray();
            dialog->close();
            SW::setText(labelModeInfo[k], "PLAY");
            btnModeCost[k]->setSpriteName("sprite_btn_bg2");
            Platform::flurryCostGemUnlockMode();
            return;
        case PurchaseResult::SHORT_OF_MONEY:
            // The dialog isn't closed on this path, so the offer is still there behind the shop.
            Platform::closeFeatureView();
            UIShop::open(ShopType::GEMS);
            return;
        case PurchaseResult::REFUSED:
            dialog->close();
            return;
        }
        return;
    }
    // The result of a finished run.
    const GameHelper::RunEnd end =
        GameHelper::endLeagueRun(m, [](int amount, CoinType type) { UICoinGroup::reward(amount, type); });
    // By now endLeagueRun has ended the run and paid through the currency bar; what follows is
    // display and event reports.
    dialog->close();
    // A negative value means that no further league was opened.
    if (end.unlockedMode >= 0) {
        Platform::flurryEventUnlockLeague(end.unlockedMode);
    }
    // Has to come before the reward is shown: it redraws the cup counts and hides the reward
    // label.
    show_choosemode();
    if (end.won || isWin) {
        Platform::flurryEventWinLeagueCount(modeIndex());
        toCenter(modeIndex());
        if (end.gems > 0) {
            if (UICoinGroup::instance) {
                // Just the flying gems, which pay nothing. The 5 sets the size of the show, while
                // the amount won is end.gems in the label.
                UICoinGroup::instance->rewardAnimation(CoinType::GEM, {0, 0}, 5, spriteCupCount[k]);
            }
            engine::Label& l = *LabelWinLeagueReward;
            // Moved under the cup count of this league so it appears beside it and scrolls with
            // the tile. If the same league was the last one won, it is already there.
            if (l.parent() != spriteCupCount[k]) {
                spriteCupCount[k]->addChild(l.parent()->removeChild(l));
            }
            l.setText("+" + std::to_string(end.gems));
            l.visible = true;
            l.position = {20, 0};
            // The fade of an earlier win has left it at 0.
            l.colour.a = 1;
            // The label rises by 20 from 0.3 to 1.3 seconds and fades from 0.7 to 1.5, so it is
            // still visible for most of the rise.
            engine::Tween& rise = engine::Tween::position(l, 1.0f, l.position + glm::vec2(0, 20));
            rise.delay = 0.3f;
            rise.restart();
            engine::Tween& fade = engine::Tween::alphaTo(l, 0.8f, 0.0f);
            fade.delay = 0.7f;
            fade.restart();
        }
    }
}

// ---- The run's questions, by league --------------------------------------------------------------

bool UIChooseModeScreen::isFinishSeason(bool isJ) const {
    // This and the questions below name their league themselves, so their answers don't depend on
    // the one selected in the menu.
    return GameHelper::isFinishLeague(isJ ? GameMode::SHORTSEASON : GameMode::LONGSEASON);
}
bool UIChooseModeScreen::isWinSeason(bool isJ) const {
    return GameHelper::isWinLeague(isJ ? GameMode::SHORTSEASON : GameMode::LONGSEASON);
}
bool UIChooseModeScreen::isFinishPlayoffs(bool isEast) const {
    return GameHelper::isFinishLeague(isEast ? GameMode::EASTCUP : GameMode::WESTCUP);
}
bool UIChooseModeScreen::isWinPlayoffs(bool isEast) const {
    return GameHelper::isWinLeague(isEast ? GameMode::EASTCUP : GameMode::WESTCUP);
}
bool UIChooseModeScreen::isFinishFinals() const {
    return GameHelper::isFinishLeague(GameMode::FINALS);
}
bool UIChooseModeScreen::isWinFinals() const {
    return GameHelper::isWinLeague(GameMode::FINALS);
}
bool UIChooseModeScreen::isFinishWorldCup() const {
    return GameHelper::isFinishLeague(GameMode::WORLDCUP);
}
bool UIChooseModeScreen::isWinWorldCup() const {
    return GameHelper::isWinLeague(GameMode::WORLDCUP);
}
void UIChooseModeScreen::reset_season(bool isJ) {
    // The reset_ methods clear the run and neither save nor redraw; that is left to the caller.
    GameHelper::resetLeague(isJ ? GameMode::SHORTSEASON : GameMode::LONGSEASON);
}
void UIChooseModeScreen::reset_playoffs(bool isEast) {
    GameHelper::resetLeague(isEast ? GameMode::EASTCUP : GameMode::WESTCUP);
}
void UIChooseModeScreen::reset_finals() {
    GameHelper::resetLeague(GameMode::FINALS);
}
void UIChooseModeScreen::reset_worldcup() {
    GameHelper::resetLeague(GameMode::WORLDCUP);
}

// ---- Buttons -------------------------------------------------------------------------------------

void UIChooseModeScreen::handleClick(ButtonID id) {
    // The tile buttons are matched by range first, where the distance from the first id is the
    // league index. The switch takes the ids that have one meaning each.
    const int n = static_cast<int>(id);
    if (n >= static_cast<int>(ButtonID::BTN_UICHOOSEMODE_SHORT) &&
        n <= static_cast<int>(ButtonID::BTN_UICHOOSEMODE_WORLD)) {
        UIChooseMode::gameMode =
            static_cast<GameMode>(n - static_cast<int>(ButtonID::BTN_UICHOOSEMODE_SHORT));
        changeSelectedMode();
        return;
    }
    if (n >= static_cast<int>(ButtonID::BTN_UICHOOSEMODE_SHORT_COST) &&
        n <= static_cast<int>(ButtonID::BTN_UICHOOSEMODE_WORLD_COST)) {
        UIChooseMode::gameMode =
            static_cast<GameMode>(n - static_cast<int>(ButtonID::BTN_UICHOOSEMODE_SHORT_COST));
        // The league is selected before its view opens, because OnClickCost and what it calls read
        // gameMode.
        OnClickCost();
        changeSelectedMode();
        return;
    }
    if (n >= static_cast<int>(ButtonID::BTN_UICHOOSEMODE_INFO1) &&
        n <= static_cast<int>(ButtonID::BTN_UICHOOSEMODE_INFO6)) {
        const int i = n - static_cast<int>(ButtonID::BTN_UICHOOSEMODE_INFO1);
        // The info button of a locked league does nothing, not even select it.
        if (GameData::IsUnLockMode[static_cast<std::size_t>(i)]) {
            engine::Sprite* panel = spriteInfoBg[static_cast<std::size_t>(i)];
            panel->visible = !panel->visible;
            UIChooseMode::gameMode = static_cast<GameMode>(i);
            changeSelectedMode();
        }
        return;
    }
    switch (id) {
    case ButtonID::BTN_UICHOOSEMODE_BACK:
        // Back leaves the scene from the league view alone; from the other views it returns to the
        // league view.
        if (currentWidget == widgetChooseMode) {
            Platform::closeFeatureView();
            SceneController::loadNextScene(Global::sceneMainmenu);
        } else {
            show_choosemode();
        }
        return;
    case ButtonID::BTN_UICHOOSEMODE_NEXT:
        if (currentWidget == widgetChooseTeam) {
            // No team of this coast to play with, so NEXT has nothing to start.
            if (carousel.empty()) {
                return;
            }
            // Card 0 of the ring is the team that plays. When the run can't be started, the view
            // stays as it is and nothing is saved.
            if (GameHelper::startLeagueRun(mode(), carousel.teamAt(0))) {
                GameData::save();
                OnClickCost();
            }
        } else if (currentWidget == widgetChooseMode) {
            OnClickCost();
        } else if (currentWidget == widgetSeason || currentWidget == widgetPlayOffs ||
                   currentWidget == widgetWorldCup || currentWidget == widgetFinals) {
            // A finished run has no next match, so its result comes up again instead.
            if (GameHelper::isFinishLeague(mode())) {
                showResultIfFinished();
                return;
            }
            // Needed here because the coast cup, finals and world cup views don't pick the fixture
            // when they open.
            setMatchSelection(mode());
            SceneController::loadNextScene(Global::sceneChooseClothe);
        }
        return;
    case ButtonID::BTN_UICHOOSEMODE_SELECTTEAM_LEFF:
    case ButtonID::BTN_UICHOOSEMODE_SELECTTEAM_RIGHT:
        changeLocation();
        return;
    case ButtonID::BTN_UICHOOSEMODE_RESET:
        show_dialog("RESET",
                    std::string(Global::str_dialog_resetSeason) +
                        Global::str_leagueName[static_cast<std::size_t>(modeIndex())] +
                        ". All this league process will be deleted.",
                    true, false, false);
        return;
    case ButtonID::BTN_DIALOG_YES:
        // The unlock argument is a plain false: OnClickDialogYes reads isDialogForUnlock itself.
        OnClickDialogYes(isDialogForReset, false, isDialogForWin);
        return;
    case ButtonID::BTN_DIALOG_NO:
        dialog->close();
        return;
    default:
        ClickListener::logNotFound(id);
        return;
    }
}

void UIChooseModeScreen::handleBackEvent() {
    // The back key is dead until the tutorial is finished.
    if (!GameData::IsFinishTutorial) {
        return;
    }
    // The refill dialog of the currency bar is answered before this screen's own.
    if (UICoinGroup::instance && UICoinGroup::instance->isDialogShowing()) {
        UICoinGroup::instance->ClickDiaolg_No();
        return;
    }
    if (!dialog->isShowing()) {
        handleClick(ButtonID::BTN_UICHOOSEMODE_BACK);
    } else if (dialog->btnOk->visible) {
        handleClick(ButtonID::BTN_DIALOG_YES);
    } else {
        handleClick(ButtonID::BTN_DIALOG_NO);
    }
}

} // namespace fb
