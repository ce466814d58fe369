/*
 * Builds the HUD seen during play and keeps it in step with the court. build() creates the widgets
 * once, and sync() then copies the court's label texts, visibility, button sprites and lock states
 * into them, so the court decides what is shown and this class only draws it. Event banners, the
 * countdown picture and the tutorial hand are driven by separate calls that restart tweens on
 * widgets already built. Right-hand controls are placed from the right edge, while banners and the
 * freely placed hand scale their x by MyScreen::factor.
 */
#include "game/ui/UIGamePlaying.h"

#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/TextureWidget.h"
#include "engine/ui/Tween.h"
#include "game/court/Court.h"
#include "game/input/ClickListener.h"
#include "game/input/MyJoystick.h"
#include "game/player/Match.h"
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

// Turns the sprite of an action button into the word under it. A name it does not know reads PASS,
// so a new action needs its own case here.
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

// The hand shown at its new place at full size, whatever hint it was playing before stopped.
void showHandAt(engine::TextureWidget& hand, glm::vec2 at) {
    hand.visible = true;
    hand.position = at;
    hand.scale = glm::vec2(1);
    // A position tween still running from the last hint would go on moving the hand away from its
    // new place. The hand may not have such a tween yet, hence the null test.
    if (engine::Tween* t = hand.tween(engine::TweenProperty::Position)) {
        t->stop();
    }
    // The same holds for the pulse, which would overwrite the full size just set. The callers
    // start their own tween after this returns.
    if (engine::Tween* t = hand.tween(engine::TweenProperty::Scale)) {
        t->stop();
    }
}

} // namespace

void UIGamePlaying::build(Widget& parent, UIGame& game, MyJoystick* stick) {
    // Set before anything else, since buildBanners() already uses it to place the banner groups.
    game_ = &game;
    Widget& play = parent.add<Widget>("widgetPlaying");
    play.size = parent.size;
    // The width is then handed to the stretch helper with 800 as its base value, the same frame
    // width whose half, 400, is subtracted from the button places below.
    game.stretch.width(play, 800);
    root = &play;
    buildScoreboard(play);

    btnPause = &ClickListener::create(play, ButtonID::BTN_UIGAME_PAUSE, "sprite_game_pause");
    // The controls keep their distance from the right edge, under the thumb on any shape.
    btnPause->hAnchor = engine::HAnchor::Right;
    // Places are written as the x in an 800-wide frame less its half, which gives the distance
    // from the right edge: 356 - 400 puts the button 44 to the left of it.
    btnPause->position = {356 - 400, 196};
    btnPause->size = {58, 58};

    // The two action buttons under the right thumb; the tutorial hand points at (345, -130) and
    // (280, -210), which land on them.
    btnShoot = &ClickListener::create(play, ButtonID::BTN_UIGAME_SHOOT, "sprite_game_shoot", true);
    btnShoot->hAnchor = engine::HAnchor::Right;
    // Here 338 - 400 gives 62 from the right edge. pointHandAt() works from this same position and
    // anchor, so the hand follows if the button is moved.
    btnShoot->position = {338 - 400, -140};
    btnShoot->size = {112, 112};
    btnPass = &ClickListener::create(play, ButtonID::BTN_UIGAME_PASS, "sprite_game_pass", true);
    btnPass->hAnchor = engine::HAnchor::Right;
    // High enough that its caption keeps clear of the bottom edge.
    btnPass->position = {238 - 400, -188};
    btnPass->size = {86, 86};
    // The captions are children of their buttons, so they move along with them. sync() finds them
    // again through H::captionOf() to change the word.
    H::label(*btnShoot, "caption", "SHOOT", 15, {0, -50}, H::kWhite, Label::Effect::Outline);
    H::label(*btnPass, "caption", "PASS", 13, {0, -38}, H::kWhite, Label::Effect::Outline);

    buildBanners(play);

    spriteCountDown = &H::sprite(play, "spriteCountDown", "sprite_game_count3", {0, 40});
    // Hidden until showCountdownPicture() is called; the sprite given here is just a starting
    // value.
    spriteCountDown->visible = false;

    hud.shootPercent = &H::label(play, "labelShootPerecnt", "", 28, {0, 0}, H::kGold, Label::Effect::Outline);
    hud.shootPercent->visible = false;

    // Created with no size: the image is set next and makePixelPerfect() then takes the size from
    // it. At two pixels a unit, 72 by 88 pixels become 36 by 44, so the image has to come first.
    spriteArrow = &H::picture(play, "spriteArrow", {H::fx(-370), 0}, {0, 0});
    spriteArrow->setImage(UIGameArt::arrow());
    spriteArrow->makePixelPerfect(UIGameArt::kPixelsPerUnit);
    spriteArrow->visible = false;

    engine::Sprite& tipBg = H::sprite(play, "spriteTutorialBg", "sprite_bar_bg", {0, 128}, {600, 52}, true);
    tipBg.visible = false;
    spriteTutorialBg = &tipBg;
    labelTutorial = &H::label(play, "labelTutorial", "", 19, {0, 129}, H::kWhite, Label::Effect::Shadow);
    labelTutorial->visible = false;
    spriteTutorialHand = &H::picture(play, "spriteTutorialHand", {0, 0}, {0, 0});
    spriteTutorialHand->setImage(UIGameArt::hand());
    spriteTutorialHand->makePixelPerfect(UIGameArt::kPixelsPerUnit);
    // The y of the pivot goes with the picture: 1 is the top, where hand() has its fingertip.
    // placeHand() and pointHandAt() set picture and pivot together for that reason.
    spriteTutorialHand->pivot = {0.47f, 1.0f}; // the fingertip is the point shown
    spriteTutorialHand->visible = false;

    // The joystick is optional; when given, it is built last and under the same root, so it shows
    // and hides with the other controls.
    if (stick) {
        stick->build(play);
    }
}

void UIGamePlaying::buildScoreboard(Widget& play) {
    // Across the top centre.
    Widget& board = play.add<Widget>("scoreboard");
    board.position = {0, 204};
    H::sprite(board, "board_bg", "sprite_board_bg", {0, 0});
    H::shade(board, "board_user_strip", {-150, -27}, {140, 4}, H::kUserBlue);
    H::shade(board, "board_com_strip", {150, -27}, {140, 4}, H::kComRed);
    H::sprite(board, "board_clock_bg", "sprite_board_clock", {0, 0}).colour = {0.6f, 0.7f, 0.9f, 1};
    // These pointers are what sync() writes through. They are set here once and are null until
    // then.
    hud.userLogo = &H::picture(board, "textureTeamUserLogo", {-204, 0}, {46, 46});
    hud.comLogo = &H::picture(board, "textureTeamComLogo", {204, 0}, {46, 46});
    hud.userName = &H::label(board, "lableTeamUserName", "", 17, {-138, 1}, {0.85f, 0.93f, 1, 1});
    hud.comName = &H::label(board, "lableTeamComputerName", "", 17, {138, 1}, {1, 0.9f, 0.88f, 1});
    hud.userScore =
        &H::label(board, "labelTeamUserScore", "0", 32, {-79, 1}, H::kWhite, Label::Effect::Outline);
    hud.comScore =
        &H::label(board, "labelTeamComputerScore", "0", 32, {79, 1}, H::kWhite, Label::Effect::Outline);
    hud.quarterNum = &H::label(board, "lableQuarterNum", "", 13, {0, 13}, H::kGold);
    hud.quarterTime = &H::label(board, "labelQuarterTime", "", 23, {0, -8}, H::kWhite);
    // The shot clock hangs under the game clock.
    Widget& badge = board.add<Widget>("offense_badge");
    // The shot clock and its red plate share this parent, so sync() can hide both by hiding the
    // badge.
    badge.position = {0, -44};
    H::sprite(badge, "offense_bg", "sprite_btn_red", {0, 0}, {56, 32}, true);
    hud.offenseTime =
        &H::label(badge, "lableOffenseTime", "15", 19, {0, 1}, H::kWhite, Label::Effect::Shadow);
    hud.offenseBadge = &badge;
}

void UIGamePlaying::buildBanners(Widget& play) {
    // One a side, sliding in from the edges.
    for (int side = 0; side < 2; ++side) {
        const bool user = side == 0;
        // The sign lets one set of offsets serve both banners: the logo lies 52 inward from the
        // edge and the team name 96, to the right for the user and to the left for the computer.
        const float s = user ? 1.0f : -1.0f; // content grows inward from the edge
        Banner& b = banners[static_cast<std::size_t>(side)];
        Widget& r = play.add<Widget>(user ? "banner_user" : "banner_com");
        r.visible = false;
        b.root = &r;
        Widget& g = r.add<Widget>("logo_group");
        g.position.y = kBannerY;
        // The starting place matches the one showBanner() slides in from, 600 from the middle.
        game_->stretch.x(g, user ? -600.0f : 600.0f);
        b.group = &g;
        // The ribbon is 360 wide round a centre 170 inward, so it reaches 10 past the group's
        // origin. When the group rests at the screen's edge, no gap shows there.
        H::sprite(g, "ribbon", user ? "sprite_btn_blue" : "sprite_btn_red", {s * 170, 0}, {360, 74}, true);
        H::shade(g, "ribbon_edge", {s * 4, 0}, {8, 74}, H::kGold);
        H::shade(g, "logo_disc", {s * 52, 0}, {64, 64}, {1, 1, 1, 0.18f});
        b.logo = &H::picture(g, "logo", {s * 52, 0}, {60, 60});
        // The flag mirrors the text as well: the user's starts at the given x and runs right, the
        // computer's ends there, so long names grow towards the middle on both sides.
        b.teamName = &H::anchored(H::label(g, "team", "", 14, {s * 96, 17}, {1, 1, 1, 0.85f}), user);
        b.num =
            &H::anchored(H::label(g, "num", "", 16, {s * 148, 17}, H::kGold, Label::Effect::Shadow), user);
        b.text = &H::anchored(H::label(g, "event", "", 24, {s * 96, -10}, H::kWhite, Label::Effect::Outline),
                              user);
    }
}

void UIGamePlaying::setBannerLogo(int side) {
    Banner& b = banners[static_cast<std::size_t>(side)];
    // Before build() there is no logo widget and no game to ask, so the call does nothing.
    if (b.logo && game_) {
        b.logo->setImage(game_->logoImage(side));
        // The order counts: the size comes from the image just set, and the scale then brings the
        // picture down to 0.3 of it.
        b.logo->makePixelPerfect();
        b.logo->scale = glm::vec2(0.3f);
    }
}

void UIGamePlaying::onShow(const Court* court) {
    // Old banners are cleared before the test for a court, so none is left over even when there is
    // no match to show.
    hideBanners();
    if (!court) {
        return;
    }
    H::setText(banners[0].teamName, court->lableTeamUserName.text);
    H::setText(banners[1].teamName, court->lableTeamComputerName.text);
    setBannerLogo(0);
    setBannerLogo(1);
}

void UIGamePlaying::hideBanners() {
    // Hides the roots at once, with no slide; a slide still running simply goes on unseen.
    for (Banner& b : banners) {
        H::setVisible(b.root, false);
    }
}

void UIGamePlaying::showBanner(int side, const Court* court, int num, const std::string& text) {
    Banner& b = banners[static_cast<std::size_t>(side)];
    // side must be 0 or 1, as it indexes the array unchecked; a banner not yet built is skipped.
    if (!b.root) {
        return;
    }
    const bool isUsers = side == 0;
    b.root->visible = true;
    // The court names the teams after the HUD came up, so each banner takes them when it shows.
    if (court) {
        H::setText(b.teamName, (isUsers ? court->lableTeamUserName : court->lableTeamComputerName).text);
    }
    setBannerLogo(side);
    H::setText(b.num, "#" + std::to_string(num));
    H::setText(b.text, text);
    const float sign = isUsers ? -1.0f : 1.0f;
    // The group slides from 600 to 400 out from the middle, both scaled to the screen: with a
    // factor of 1.2 the user's goes from x = -720 to -480 in 0.3 seconds.
    engine::Tween& t = engine::Tween::position(*b.group, 0.3f, {sign * 400 * MyScreen::factor, kBannerY});
    t.from = {sign * 600 * MyScreen::factor, kBannerY, 0, 0};
    t.ease = engine::Ease::EaseOut;
    // Drops callbacks left on the tween from an earlier use before it starts again, so they do not
    // fire at the end of this slide.
    t.clearOnFinished();
    t.restart();
}

// The way back of showBanner(): start and end are swapped and the ease speeds up instead of
// slowing down. The root stays visible afterwards; hideBanners() is the call that switches it off.
void UIGamePlaying::slideBannerOut(int side) {
    Banner& b = banners[static_cast<std::size_t>(side)];
    if (!b.group) {
        return;
    }
    const float sign = side == 0 ? -1.0f : 1.0f;
    engine::Tween& t = engine::Tween::position(*b.group, 0.3f, {sign * 600 * MyScreen::factor, kBannerY});
    t.from = {sign * 400 * MyScreen::factor, kBannerY, 0, 0};
    t.ease = engine::Ease::EaseIn;
    t.clearOnFinished();
    t.restart();
}

void UIGamePlaying::showCountdownPicture(const std::string& sprite) {
    if (!spriteCountDown) {
        return;
    }
    spriteCountDown->setSpriteName(sprite);
    // The count pictures may differ in size, so the widget is fitted to each new sprite.
    spriteCountDown->makePixelPerfect();
    spriteCountDown->visible = true;
    // Fade and shrink run together for half a second: alpha goes from 0 to 1 while the scale falls
    // from 1.6 to 1. Both are restarted, so each number gets the full effect.
    engine::Tween& fade = engine::Tween::alphaTo(*spriteCountDown, 0.5f, 1);
    fade.from = {0, 0, 0, 0};
    fade.clearOnFinished();
    fade.restart();
    engine::Tween& pop = engine::Tween::scaleTo(*spriteCountDown, 0.5f, {1, 1});
    pop.from = {1.6f, 1.6f, 0, 0};
    pop.ease = engine::Ease::EaseOut;
    pop.restart();
}

void UIGamePlaying::hideCountdown() {
    H::setVisible(spriteCountDown, false);
}

void UIGamePlaying::placeHand(glm::vec2 pos, bool movePosition) {
    if (!spriteTutorialHand) {
        return;
    }
    // Fitted to the screen the way the buttons are: x grows with the frame's width.
    const glm::vec2 at{pos.x * MyScreen::factor, pos.y};
    // Picture, pivot and anchor are set again each time, because pointHandAt() may have left the
    // hand upside down and tied to the right edge.
    spriteTutorialHand->setImage(UIGameArt::hand());
    spriteTutorialHand->pivot = {0.47f, 1.0f};
    spriteTutorialHand->hAnchor = engine::HAnchor::Centre;
    // This comes before the new tween is started, as it stops those already on the hand; the other
    // way round it would stop the new hint too.
    showHandAt(*spriteTutorialHand, at);
    // The hints run in real time: the tutorial freezes the game while it shows them.
    engine::Tween& t = movePosition
                           ? engine::Tween::position(*spriteTutorialHand, 0.8f, at + glm::vec2(70, 40))
                           : engine::Tween::scaleTo(*spriteTutorialHand, 0.45f, {0.85f, 0.85f});
    // The start value has to suit the property chosen above: the place itself for a drag, full
    // scale for a tap. A drag moves 70 right and 40 up from there and back; a tap shrinks to 0.85
    // and returns.
    t.from = movePosition ? glm::vec4(at, 0, 0) : glm::vec4(1, 1, 0, 0);
    t.style = engine::TweenStyle::PingPong;
    t.ease = engine::Ease::EaseInOut;
    t.realTime = true;
    t.restart();
}

void UIGamePlaying::pointHandAt(const engine::Widget& button) {
    if (!spriteTutorialHand) {
        return;
    }
    // The buttons sit in the bottom corner, so a hand pointing up from below them would hang off
    // the screen and hide the caption: it comes down from above instead, in the button's anchor.
    spriteTutorialHand->setImage(UIGameArt::handDown());
    // Turned over, the fingertip is on the bottom edge, so the pivot's y goes from 1 to 0. Its x
    // stays, as the flip leaves left and right alone.
    spriteTutorialHand->pivot = {0.47f, 0.0f};
    // With the button's own anchor its position can be used as it is, and x needs no screen factor
    // here.
    spriteTutorialHand->hAnchor = button.hAnchor;
    // Slightly right of the button's position and a tenth of its height above it: for the shoot
    // button, (-62 + 6, -140 + 11.2) = (-56, -128.8).
    const glm::vec2 at = button.position + glm::vec2(6, button.size.y * 0.1f);
    showHandAt(*spriteTutorialHand, at);
    engine::Tween& t = engine::Tween::scaleTo(*spriteTutorialHand, 0.45f, {0.85f, 0.85f});
    t.from = glm::vec4(1, 1, 0, 0);
    t.style = engine::TweenStyle::PingPong;
    t.ease = engine::Ease::EaseInOut;
    t.realTime = true;
    t.restart();
}

void UIGamePlaying::hideHand() {
    H::setVisible(spriteTutorialHand, false);
}

void UIGamePlaying::showTutorialLabel(const std::string& text) {
    // Text and backing plate are separate widgets side by side under the root, so they are shown
    // together here and hidden together in hideTutorialLabel().
    H::setText(labelTutorial, text);
    H::setVisible(labelTutorial, true);
    H::setVisible(spriteTutorialBg, true);
}

void UIGamePlaying::hideTutorialLabel() {
    H::setVisible(labelTutorial, false);
    H::setVisible(spriteTutorialBg, false);
}

void UIGamePlaying::sync(const Court& c) {
    // One test covers the widgets used below without their own, since build() sets them along with
    // root.
    if (!root || !game_) {
        return;
    }
    // Takes over text and visibility alone; position, colour and alpha stay as built unless they
    // are copied separately below.
    auto copyLabel = [](Label* l, const HudWidget& w) {
        if (l) {
            H::setText(l, w.text);
            l->visible = w.active;
        }
    };
    copyLabel(hud.userName, c.lableTeamUserName);
    copyLabel(hud.comName, c.lableTeamComputerName);
    copyLabel(hud.userScore, c.labelTeamUserScore);
    copyLabel(hud.comScore, c.labelTeamComputerScore);
    copyLabel(hud.quarterTime, c.labelQuarterTime);
    copyLabel(hud.quarterNum, c.lableQuarterNum);
    copyLabel(hud.offenseTime, c.lableOffenseTime);
    // The badge is the label's parent, so it follows the same flag; otherwise an empty red plate
    // would stay on screen.
    hud.offenseBadge->visible = c.lableOffenseTime.active;
    copyLabel(hud.shootPercent, c.labelShootPerecnt);
    // This label also takes its place and fade from the court, as it moves about instead of
    // sitting in the scoreboard.
    hud.shootPercent->position = glm::vec2(c.labelShootPerecnt.position);
    hud.shootPercent->alpha = c.labelShootPerecnt.alpha;
    for (int side = 0; side < 2; ++side) {
        engine::TextureWidget* logo = side == 0 ? hud.userLogo : hud.comLogo;
        const HudWidget& w = side == 0 ? c.textureTeamUserLogo : c.textureTeamComLogo;
        logo->setImage(game_->logoImage(side));
        logo->visible = w.active;
        logo->alpha = w.alpha;
        logo->colour = w.colour;
    }

    // Without a user team the buttons and the arrow keep their last look; the lock colours further
    // down are still applied.
    if (const TeamUser* user = c.teamUser) {
        // The sprite is set only when its name has changed, so an unchanged button is left alone
        // from one sync to the next.
        if (btnShoot->spriteName() != user->spriteShoot) {
            btnShoot->setSpriteName(user->spriteShoot);
        }
        // Until the tip is won the defence's button makes the centre jump for it, as the first
        // training caption tells: it says so rather than BLOCK.
        const bool tipUp = user->match().ball() && !user->match().ballIsJumpBalled();
        // Written at each sync, outside the test above, because the word can change while the
        // sprite does not: once the ball is tipped, JUMP becomes BLOCK on the same picture.
        H::setText(H::captionOf(btnShoot), tipUp && user->spriteShoot == "sprite_game_block"
                                               ? "JUMP"
                                               : actionCaption(user->spriteShoot));
        // The word here depends on the sprite alone, so both change together. The caption made in
        // build() already fits the first sprite.
        if (btnPass->spriteName() != user->spritePass) {
            btnPass->setSpriteName(user->spritePass);
            H::setText(H::captionOf(btnPass), actionCaption(user->spritePass));
        }
        // The court side may want the arrow while another screen is up, so it also has to be the
        // PLAYING screen.
        spriteArrow->visible = user->spriteArrowActive && game_->currentWidget == UIGame::Screen::PLAYING;
        spriteArrow->position = glm::vec2(user->arrowPosition);
        // Swapping the left and right ends of the texture range mirrors the picture: flipped, u
        // runs from 1 to 0, and the arrow drawn pointing left points right.
        spriteArrow->uvMin = {user->arrowFlipped ? 1.0f : 0.0f, 0};
        spriteArrow->uvMax = {user->arrowFlipped ? 0.0f : 1.0f, 1};
    }
    // Locked controls look it, so a frozen tutorial step shows which button is live.
    const glm::vec4 live{1}, locked{0.6f, 0.6f, 0.65f, 0.75f};
    // The colours are set from the flags at each sync, so a lock or its release shows at the next
    // one with no further call. This changes the look only; it does not stop a press.
    btnShoot->colour = game_->isLockShootBtn ? locked : live;
    btnPass->colour = game_->isLockPassBtn ? locked : live;
    btnPause->colour = game_->isLockPauseBtn ? locked : live;
}

} // namespace fb
