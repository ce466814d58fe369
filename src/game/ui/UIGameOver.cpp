/*
 * Builds the end-of-match view once and fills it with the result of a match. build() creates the
 * widgets under the given parent and keeps plain pointers to those that change; fill() then writes
 * the result, the two team cards, the scores and the statistics into them. The cards take their
 * teams and the computer's level from the static selections of UIChooseTeam, while scores and
 * statistics come from the court. In the two-element arrays and the loop, side 0 is the user on
 * the left and side 1 the computer on the right.
 */
#include "game/ui/UIGameOver.h"

#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Tween.h"
#include "game/court/Court.h"
#include "game/court/MatchSelections.h"
#include "game/menu/common/UICard.h"
#include "game/team/TeamComputer.h"
#include "game/team/TeamUser.h"
#include "game/ui/UIGame.h"

namespace fb {

namespace {
using engine::Label;
using engine::Widget;
using H = HudWidgets;

constexpr float kCardX = 300;
constexpr float kPanelWidth = 400;

UICard& card(Widget& parent, const char* name, float x, UIGame& game) {
    UICard& c = parent.add<UICard>(name);
    c.position.y = -28;
    // The x goes through the game's stretch helper rather than straight into position, unlike the
    // fixed y above.
    game.stretch.x(c, x);
    c.isUseUpdateThings = false;
    return c;
}

} // namespace

void UIGameOver::build(Widget& parent, UIGame& game) {
    Widget& over = parent.add<Widget>("widgetGameOver");
    root = &over;
    textureTitleBg = &H::sprite(over, "textureTitleBg", "sprite_bar_bg", {0, 120}, {380, 64}, true);
    spriteWinOrLose = &H::sprite(over, "spriteWinOrLose", "sprite_gameover_win", {0, 122});
    // A watched match has no "you": the winner is named instead.
    labelWatchedWinner =
        &H::label(over, "labelWatchedWinner", "", 40, {0, 122}, {1, 0.94f, 0.6f, 1}, Label::Effect::Outline);
    // This label sits at the same place as spriteWinOrLose, so just one of them may show; fill()
    // sets the two visibilities from opposite values of isWatched.
    labelWatchedWinner->visible = false;

    card_user = &card(over, "card_user", -kCardX, game);
    card_com = &card(over, "card_com", kCardX, game);

    // The match in numbers between the cards: the score on top, then the eight rows.
    Widget& stats = over.add<Widget>("ojStats");
    stats.position.y = -28;
    ojStats = &stats;
    H::sprite(stats, "panel_bg", "sprite_dialog_bg", {0, 0}, {kPanelWidth + 20, 226}, true);
    for (std::size_t side = 0; side < 2; ++side) {
        // The sign mirrors the layout: the user's score lands at x = -120 and the computer's at
        // 120.
        const float s = side == 0 ? -1.0f : 1.0f;
        labelScore[side] = &H::label(stats, side == 0 ? "score_user" : "score_com", "0", 34, {s * 120, 84},
                                     side == 0 ? H::kUserBlue : H::kComRed, Label::Effect::Outline);
    }
    H::label(stats, "caption", "FINAL", 15, {0, 84}, H::kInk);
    // The local widget named stats hides the member of the same name, so this-> is needed to store
    // the rows that fill() writes to later.
    this->stats = H::statRows(stats, 52, 20, kPanelWidth - 20, "labelGameOver");
}

void UIGameOver::fill(const Court* c, bool isUserWin, bool isWatched) {
    // Before build() the widget pointers are null, so a call that early does nothing.
    if (!root) {
        return;
    }
    spriteWinOrLose->setSpriteName(isUserWin ? "sprite_gameover_win" : "sprite_gameover_lose");
    spriteWinOrLose->makePixelPerfect();
    // The shrink follows makePixelPerfect(), which sizes the widget to its new sprite; in the
    // other order the 0.62 would be lost.
    spriteWinOrLose->size *= 0.62f;
    spriteWinOrLose->visible = !isWatched;
    // The banner behind the result is in colour for a win, grey for a loss.
    textureTitleBg->colour =
        isUserWin || isWatched ? glm::vec4(1, 1, 1, 1) : glm::vec4(0.55f, 0.55f, 0.58f, 1);
    labelWatchedWinner->visible = isWatched;
    // In a watched match isUserWin means that the team on the user's side won, so it picks which
    // name goes before " WIN".
    if (isWatched && c) {
        H::setText(labelWatchedWinner,
                   (isUserWin ? c->lableTeamUserName : c->lableTeamComputerName).text + " WIN");
    }

    // Each card is told its team before setUp(), and the computer's gets its level in between;
    // refreshInfomation() comes last, when both are set up. None of this needs the court, so it
    // runs for a null one too.
    card_user->indexInTeamData = UIChooseTeam::indexInTeamData_User;
    card_user->setUp();
    card_com->indexInTeamData = UIChooseTeam::indexInTeamData_Com;
    card_com->changeLevel(UIChooseTeam::comLevel);
    card_com->setUp();
    card_user->refreshInfomation();
    card_com->refreshInfomation();

    // Without a court the numbers from the last fill stay on show; with a court but no team, that
    // side reads 0.
    if (c) {
        H::setText(labelScore[0], std::to_string(c->teamUser ? c->teamUser->Score : 0));
        H::setText(labelScore[1], std::to_string(c->teamComputer ? c->teamComputer->Score : 0));
        H::fillStatRows(stats, *c);
    }
    // The result pops from 0.3 of its size to full in 0.4 seconds. restart() makes it play again
    // at each fill, not just the first.
    engine::Tween& pop = engine::Tween::scaleTo(*spriteWinOrLose, 0.4f, {1, 1});
    pop.from = {0.3f, 0.3f, 0, 0};
    pop.ease = engine::Ease::EaseOut;
    pop.restart();
}

} // namespace fb
