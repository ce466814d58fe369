#include "game/ui/UIGameOver.h"

#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/TextureWidget.h"
#include "engine/ui/Tween.h"
#include "game/court/Court.h"
#include "game/team/TeamComputer.h"
#include "game/team/TeamUser.h"
#include "game/ui/HudWidgets.h"
#include "game/ui/UIGame.h"

namespace fb {

namespace {
using engine::Label;
using engine::Widget;
using H = HudWidgets;
} // namespace

void UIGameOver::build(Widget& parent, UIGame& game) {
    game_ = &game;
    Widget& over = parent.add<Widget>("widgetGameOver");
    root = &over;
    textureTitleBg = &H::sprite(over, "textureTitleBg", "sprite_bar_bg", {0, 118}, {340, 70}, true);
    spriteWinOrLose = &H::sprite(over, "spriteWinOrLose", "sprite_gameover_win", {0, 120});
    // A watched match has no "you": the winner is named instead.
    labelWatchedWinner =
        &H::label(over, "labelWatchedWinner", "", 40, {0, 120}, {1, 0.94f, 0.6f, 1}, Label::Effect::Outline);
    labelWatchedWinner->visible = false;
    labelGameOverCaption = &H::label(over, "caption", "FINAL", 15, {0, 44}, H::kGold);
    // The sides wear the HUD's colours: the user blue on the left, the computer red.
    const char* cards[2] = {"sprite_card_controlBg", "sprite_card_offesneBg"};
    for (std::size_t side = 0; side < 2; ++side) {
        const float s = side == 0 ? -1.0f : 1.0f;
        Side& c = sides[side];
        Widget& g = over.add<Widget>(side == 0 ? "card_user" : "card_com");
        g.position.y = -18;
        game.stretch.x(g, s * 230);
        c.group = &g;
        H::sprite(g, "card_bg", cards[side], {0, 0}, {150, 190});
        H::sprite(g, "", "sprite_dot", {0, 18}, {96, 96}).colour = {1, 1, 1, 0.92f};
        c.logo = &H::picture(g, "logo", {0, 18}, {86, 86});
        c.name = &H::label(g, "name", "", 18, {0, -58}, H::kWhite, Label::Effect::Shadow);
        c.score = &H::label(over, side == 0 ? "score_user" : "score_com", "0", 66, {s * 78, -16},
                            side == 0 ? H::kUserBlue : H::kComRed, Label::Effect::Outline);
    }
    H::label(over, "", "-", 44, {0, -14}, H::kWhite);
}

void UIGameOver::fill(const Court* c, bool isUserWin, bool isWatched) {
    if (!root) {
        return;
    }
    spriteWinOrLose->setSpriteName(isUserWin ? "sprite_gameover_win" : "sprite_gameover_lose");
    spriteWinOrLose->makePixelPerfect();
    spriteWinOrLose->visible = !isWatched;
    labelWatchedWinner->visible = isWatched;
    if (isWatched && c) {
        H::setText(labelWatchedWinner,
                   (isUserWin ? c->lableTeamUserName : c->lableTeamComputerName).text + " WIN");
    }
    if (c) {
        H::setText(sides[0].name, c->lableTeamUserName.text);
        H::setText(sides[1].name, c->lableTeamComputerName.text);
        H::setText(sides[0].score, std::to_string(c->teamUser ? c->teamUser->Score : 0));
        H::setText(sides[1].score, std::to_string(c->teamComputer ? c->teamComputer->Score : 0));
        for (int side = 0; side < 2; ++side) {
            sides[static_cast<std::size_t>(side)].logo->setImage(game_->logoImage(side));
        }
    }
    engine::Tween& pop = engine::Tween::scaleTo(*spriteWinOrLose, 0.4f, {1, 1});
    pop.from = {0.3f, 0.3f, 0, 0};
    pop.ease = engine::Ease::EaseOut;
    pop.restart();
}

} // namespace fb
