/*
 * Builds the card shown between periods, then refills it and restarts its animations on request.
 * Texts, scores and badges come from the court, and the widget pointers stored while building say
 * where they go. Building has to come first. A true result from the fill tells the caller that the
 * routine moving both teams' widgets into each other's group is due. The stored pointers follow
 * those widgets, so later fills still reach the right team on whichever half it stands.
 */
#include "game/ui/UIGameQuarterEnd.h"

#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/TextureWidget.h"
#include "engine/ui/Tween.h"
#include "game/court/Court.h"
#include "game/team/TeamComputer.h"
#include "game/team/TeamUser.h"
#include "game/ui/HudWidgets.h"
#include "game/ui/UIGame.h"
#include "game/ui/UIGameArt.h"
#include "game/utils/MyScreen.h"

namespace fb {

namespace {
using engine::Label;
using engine::Widget;
using H = HudWidgets;
// The card's team badges, in frame units.
constexpr float kQuarterLogo = 96;
} // namespace

// Keeps a pointer to game because fill asks it for the logos later, so game has to outlive this
// object. Every call adds another card under parent and points the fields at the new one.
void UIGameQuarterEnd::build(Widget& parent, UIGame& game) {
    game_ = &game;
    Widget& card = parent.add<Widget>("widgetQuarterEnd");
    root = &card;
    game.stretch.width(H::shade(card, "band", {0, 6}, {0, 200}, {0.02f, 0.04f, 0.12f, 0.82f}), 800, 40);
    quarterLines[0] = &H::shade(card, "line_left", {0, 76}, {380, 5}, H::kGold);
    quarterLines[1] = &H::shade(card, "line_right", {0, -64}, {380, 5}, H::kGold);
    game.stretch.x(*quarterLines[0], -618);
    game.stretch.x(*quarterLines[1], 618);
    // The two sides mirror each other about x = 0. Before any stretching, s = -1 puts the user's
    // badge at -200 - 95 = -295 and the score at -200 + 45 = -155; the computer's land at 295 and
    // 155.
    for (std::size_t side = 0; side < 2; ++side) {
        const float s = side == 0 ? -1.0f : 1.0f;
        Side& c = sides[side];
        Widget& g = card.add<Widget>(side == 0 ? "side_user" : "side_com");
        g.position.y = 6;
        game.stretch.x(g, s * 200);
        c.group = &g;
        // Badge outside, its name under it, the score toward the star in the middle.
        c.logo = &H::picture(g, "logo", {s * 95, 16}, {kQuarterLogo, kQuarterLogo});
        c.name = &H::label(g, "name", "", 20, {s * 95, -56}, H::kWhite, Label::Effect::Shadow);
        c.score = &H::label(g, "score", "0", 58, {-s * 45, 4}, side == 0 ? H::kUserBlue : H::kComRed,
                            Label::Effect::Outline);
    }
    quarterStar = &H::sprite(card, "star", "sprite_icon_star", {0, 6}, {44, 44});
    Widget& caption = card.add<Widget>("caption_group");
    quarterCaptionGroup = &caption;
    H::sprite(caption, "", "sprite_btn_blue", {0, 134}, {260, 46}, true);
    labelQuarterEndCaption =
        &H::label(caption, "caption", "", 22, {0, 136}, H::kWhite, Label::Effect::Shadow);
    spriteChangeEnds = &H::picture(card, "spriteChangeEnds", {0, -126}, {0, 0});
    // The picture is created 0 by 0, so the image has to be set before makePixelPerfect can size
    // the widget from it.
    spriteChangeEnds->setImage(UIGameArt::changeEnds());
    spriteChangeEnds->makePixelPerfect(UIGameArt::kPixelsPerUnit);
    spriteChangeEnds->visible = false;
    H::shade(card, "tap_bg", {0, -174}, {250, 38}, {0.02f, 0.04f, 0.12f, 0.78f});
    H::label(card, "tap", "Tap to continue", 21, {0, -173}, H::kWhite, Label::Effect::Outline);
}

// Without a court the old texts stay, the animations still play and the result is false. Before
// build it does nothing.
bool UIGameQuarterEnd::fill(const Court* c) {
    if (!root) {
        return false;
    }
    if (c) {
        H::setText(sides[0].name, c->lableTeamUserName.text);
        H::setText(sides[1].name, c->lableTeamComputerName.text);
        H::setText(sides[0].score, std::to_string(c->teamUser ? c->teamUser->Score : 0));
        H::setText(sides[1].score, std::to_string(c->teamComputer ? c->teamComputer->Score : 0));
        // Searching backwards from position 0 tests only the start of the text: "OT1" becomes "END
        // OF OT1", while "2ND" becomes "END OF THE 2ND QUARTER".
        const bool overtime = c->lableQuarterNum.text.rfind("OT", 0) == 0;
        H::setText(labelQuarterEndCaption, (overtime ? "END OF " : "END OF THE ") + c->lableQuarterNum.text +
                                               (overtime ? "" : " QUARTER"));
        for (int side = 0; side < 2; ++side) {
            engine::TextureWidget* logo = sides[static_cast<std::size_t>(side)].logo;
            // The badge fits its place on the card whatever the size of its picture.
            logo->setImage(game_->logoImage(side));
            logo->size = {kQuarterLogo, kQuarterLogo};
            logo->scale = glm::vec2(1);
        }
    }
    const float f = MyScreen::factor;
    // The start point is replaced after the tween is created, so restart comes last to make it
    // play from there.
    auto slide = [](Widget& w, float duration, glm::vec2 from, glm::vec2 to, float delay = 0) {
        engine::Tween& t = engine::Tween::position(w, duration, to);
        t.from = glm::vec4(from, 0, 0);
        t.delay = delay;
        t.ease = engine::Ease::EaseOut;
        t.restart();
    };
    slide(*quarterLines[0], 0.6f, {-618 * f, quarterLines[0]->position.y},
          {-187 * f, quarterLines[0]->position.y});
    slide(*quarterLines[1], 0.6f, {618 * f, quarterLines[1]->position.y},
          {187 * f, quarterLines[1]->position.y});
    slide(*quarterCaptionGroup, 0.4f, {0, 290}, {0, 0});
    engine::Tween& star = engine::Tween::scaleTo(*quarterStar, 0.5f, {1.2f * f, 1.2f});
    star.from = {f, 1, 0, 0};
    star.delay = 0.6f;
    star.restart();

    // The quarter counter already reads 3 when the second quarter's card comes up.
    const bool changeEnds = c && c->quarter_num == 3;
    spriteChangeEnds->visible = changeEnds;
    return changeEnds;
}

// Takes about 2.2 seconds: a 0.7 pause, then three moves of 0.5. It holds raw widget pointers
// across the waits, so the card must live until it ends.
engine::Routine UIGameQuarterEnd::changeEndsRoutine() {
    co_await engine::WaitSeconds{0.7f};
    Side& user = sides[0];
    Side& com = sides[1];
    // The parent is read from the widget and not from Side::group, because an earlier run may
    // already have moved the widget to the other group.
    Widget* userGroup = user.score->parent();
    Widget* comGroup = com.score->parent();
    if (!userGroup || !comGroup) {
        co_return;
    }
    const std::array<Widget*, 3> us{user.score, user.logo, user.name};
    const std::array<Widget*, 3> them{com.score, com.logo, com.name};
    std::array<glm::vec2, 3> usAt{}, themAt{};
    for (std::size_t i = 0; i < 3; ++i) {
        usAt[i] = us[i]->position;
        themAt[i] = them[i]->position;
        engine::Tween::position(*them[i], 0.5f, themAt[i] + glm::vec2(0, 100));
        engine::Tween::position(*us[i], 0.5f, usAt[i] - glm::vec2(0, 100));
    }
    co_await engine::WaitSeconds{0.5f};
    // Each side's three join the other side's group, keeping where they are on screen.
    const glm::vec2 shift = comGroup->position - userGroup->position;
    for (std::size_t i = 0; i < 3; ++i) {
        for (Widget* w : {us[i], them[i]}) {
            // The running move is forced to its end and stopped, so it cannot write a position
            // meant for the old parent after the widget has changed groups.
            if (engine::Tween* t = w->tween(engine::TweenProperty::Position)) {
                t->sample(1);
                t->stop();
            }
        }
        auto a = userGroup->removeChild(*us[i]);
        auto b = comGroup->removeChild(*them[i]);
        Widget& movedUs = comGroup->addChild(std::move(a));
        Widget& movedThem = userGroup->addChild(std::move(b));
        // With groups at -200 and 200 the shift is 400: the user's score at local 45 becomes -355,
        // and 200 - 355 is still -155 on screen.
        movedUs.position -= shift;
        movedThem.position += shift;
        engine::Tween::position(movedThem, 0.5f, usAt[i] + glm::vec2(0, 100));
        engine::Tween::position(movedUs, 0.5f, themAt[i] - glm::vec2(0, 100));
    }
    co_await engine::WaitSeconds{0.5f};
    for (std::size_t i = 0; i < 3; ++i) {
        engine::Tween::position(*them[i], 0.5f, usAt[i]);
        engine::Tween::position(*us[i], 0.5f, themAt[i]);
    }
}

} // namespace fb
