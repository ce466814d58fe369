/*
 * Shows a pack being opened, card by card or all at once. PackageOpening keeps the order, the
 * results and the payout, and this view only draws what it reports. begin() starts a new opening
 * and reveals the first card, next() reveals one more until none are left, and skip() finishes the
 * opening and lays the whole pack out in a grid. Each single reveal grows in first, and the end of
 * that growth calls grownIn(), which adds the glow and the sparks. Before begin() there is no
 * opening, so next(), skip() and grownIn() test for one.
 */
#include "game/menu/main/PackageOpenView.h"

#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Tween.h"
#include "engine/ui/UiRoot.h"
#include "game/audio/AudioController.h"
#include "game/data/GameData.h"
#include "game/data/GameHelper.h"
#include "game/data/LoadData.h"
#include "game/input/ButtonID.h"
#include "game/menu/common/MenuWidgets.h"
#include "game/menu/common/UICard.h"
#include "game/menu/main/PackageSparkles.h"
#include "game/menu/main/ScreenPage.h"
#include "game/utils/MyScreen.h"

#include <algorithm>

namespace fb {
namespace {

using engine::Label;
using engine::Sprite;
using engine::TweenProperty;
using engine::Widget;

// Shared centre of the big card, its conversion picture, the rays, the glow and the sparks; they
// only line up while all of them use it.
constexpr glm::vec2 kCardAt{0, 14};
constexpr float kEnterX = -260;

engine::Tween& run(Widget& w, TweenProperty property, glm::vec4 from, glm::vec4 to, float duration,
                   float delay = 0, engine::Ease ease = engine::Ease::EaseOut) {
    // Reuses the widget's tween for this property if it has one, so that repeated runs do not
    // leave two tweens fighting over the same value.
    engine::Tween& t = w.tween(property) ? *w.tween(property) : w.addTween(property);
    t.from = from;
    t.to = to;
    t.duration = duration;
    t.delay = delay;
    t.ease = ease;
    t.style = engine::TweenStyle::Once;
    // Drops the callbacks of the previous run, which would otherwise fire again at the end of this
    // one. Callers therefore add theirs to the tween returned.
    t.clearOnFinished();
    t.restart(true);
    return t;
}

// Grows `w` in from nothing while it slides in from the left to `at`.
engine::Tween& growIn(Widget& w, glm::vec2 at, float scale) {
    // Only x changes during the slide. The slide and the growth last equally long, so a callback
    // on the returned scale tween also marks the end of the move.
    run(w, TweenProperty::Position, {kEnterX, at.y, 0, 0}, {at, 0, 0}, PackageOpenView::kGrowSeconds);
    return run(w, TweenProperty::Scale, {0, 0, 0, 0}, {scale, scale, 0, 0}, PackageOpenView::kGrowSeconds);
}

const char* conversionSprite(CoinType type) {
    return type == CoinType::GEM ? "sprite_bounus_gem" : "sprite_bounus_coin";
}

// A coin or gem picture with its caption and amount, what a surplus card turned into.
Widget& conversion(Widget& parent, const std::string& name, float pictureSize, float textSize,
                   Sprite*& picture, Label*& caption, Label*& count) {
    // The children are named after `name` with Picture, Caption and Count appended. showSkipped()
    // looks them up by those names, so the two places must change together.
    Widget& w = parent.add<Widget>(name);
    picture =
        &MenuWidgets::sprite(w, name + "Picture", "sprite_bounus_coin", {0, 18}, {pictureSize, pictureSize});
    caption = &MenuWidgets::label(w, name + "Caption", "COINS", textSize, {0, -pictureSize / 2 + 6},
                                  MenuWidgets::kWhite, MenuWidgets::Style::Outline);
    count = &MenuWidgets::label(w, name + "Count", "", textSize * 1.3f, {0, -pictureSize / 2 - textSize},
                                MenuWidgets::kGold, MenuWidgets::Style::Outline);
    w.visible = false;
    return w;
}

void play(AudioType type) {
    if (AudioController::instance) {
        AudioController::instance->play(type);
    }
}

int rateOf(int team) {
    // A team outside the table rates 0, which gives it the normal card sound and no sparks.
    if (team < 0 || team >= LoadData::TeamRows) {
        return 0;
    }
    return GameHelper::getRateIndex(LoadData::teamDatas[static_cast<std::size_t>(team)].data_rate);
}

} // namespace

PackageOpenView::~PackageOpenView() = default;

PackageOpenView::PackageOpenView(Widget& root) {
    ScreenPage& page = root.add<ScreenPage>("widgetPackage_Open");
    widgetPackage_Open = &page;
    // Far larger than the layout, so that it covers the frame to its edges, and it blocks input so
    // taps do not reach the page beneath.
    Sprite& dark = MenuWidgets::sprite(page, "spriteOpenShade", "sprite_white", {0, 0}, {4000, 2000});
    dark.colour = {0.03f, 0.05f, 0.12f, 0.86f};
    dark.blocksInput = true;

    spriteRays = &MenuWidgets::sprite(page, "spriteOpenRays", "sprite_rays", kCardAt, {470, 470});
    engine::Tween& breathe = spriteRays->addTween(TweenProperty::Scale);
    breathe.from = {0.92f, 0.92f, 0, 0};
    breathe.to = {1.06f, 1.06f, 0, 0};
    breathe.duration = 1.6f;
    breathe.style = engine::TweenStyle::PingPong;
    breathe.ease = engine::Ease::EaseInOut;
    breathe.restart(true);
    spriteGlow = &MenuWidgets::sprite(page, "spriteOpenGlow", "sprite_glow_soft", kCardAt, {400, 400});

    labelKind = &MenuWidgets::label(page, "labelOpenKind", "", 22, {0, -40}, MenuWidgets::kGold,
                                    MenuWidgets::Style::Outline);
    labelKind->vAnchor = engine::VAnchor::Top;

    card_Open1 = &page.add<UICard>("card_Open1");
    card_Open1->position = kCardAt;
    card_Open1->isUseUpdateThings = true;
    card_Open1->setUp();
    card_Open1->visible = false;
    convertBig =
        &conversion(page, "convertBig", 150, 22, spriteConvert, labelConvertCaption, labelConvertCount);
    convertBig->position = kCardAt;

    // Each slot gets both a card and a conversion picture, since it is not known until the pack is
    // opened which of the two it will need. The pictures' inner pointers are not kept; they are
    // found by name later.
    for (int i = 0; i < PackageOpening::kCards; ++i) {
        auto& c = page.add<UICard>("card_Open2_" + std::to_string(i));
        c.setUp();
        c.visible = false;
        card_Open2[static_cast<std::size_t>(i)] = &c;
        Sprite* picture = nullptr;
        Label *caption = nullptr, *count = nullptr;
        convertSmall[static_cast<std::size_t>(i)] =
            &conversion(page, "convertSmall" + std::to_string(i), 72, 14, picture, caption, count);
    }

    remainingGroup = &page.add<Widget>("remainingGroup");
    remainingGroup->position = {-300, 70};
    MenuWidgets::sprite(*remainingGroup, "spriteRemaining", "sprite_package_normal", {0, 18}, {70, 94});
    labelRemaining = &MenuWidgets::label(*remainingGroup, "labelRemaining", "x9", 30, {0, -50},
                                         MenuWidgets::kWhite, MenuWidgets::Style::Outline);
    MenuWidgets::label(*remainingGroup, "labelRemainingLine", "CARDS LEFT", 14, {0, -76},
                       MenuWidgets::kMuted);

    btnNext = &MenuWidgets::button(page, ButtonID::BTN_UIMAINMENU_PACKAGE_OPEN_NEXT, "sprite_dialog_btn",
                                   "NEXT", {300, -182}, {170, 62});
    btnSkip = &MenuWidgets::button(page, ButtonID::BTN_UIMAINMENU_PACKAGE_OPEN_SKIP, "sprite_teammanage_btn2",
                                   "SKIP", {-300, -182}, {150, 56});
    page.visible = false;
}

glm::vec4 PackageOpenView::glowColour(int team) {
    // Tested before the table, so teams above 29 get the violet glow whatever their type. A
    // negative team counts as type 1 and falls to the default red.
    if (team > 29) {
        return {236 / 255.0f, 119 / 255.0f, 1, 1};
    }
    const int type = team >= 0 && team < LoadData::TeamRows
                         ? LoadData::teamDatas[static_cast<std::size_t>(team)].data_type
                         : 1;
    switch (type) {
    case 2:
        return {131 / 255.0f, 242 / 255.0f, 1, 1};
    case 3:
        return {1, 175 / 255.0f, 105 / 255.0f, 1};
    default:
        return {1, 43 / 255.0f, 57 / 255.0f, 1};
    }
}

void PackageOpenView::begin(bool isNormalPackage, const PackageOpening::Package& cards, bool canSkip,
                            const PackageOpening::Payer& paid) {
    // Replaces any earlier opening and starts its card index afresh. The payer is kept as well,
    // because later reveals and a skip still pay through it.
    opening_ = std::make_unique<PackageOpening>(isNormalPackage, cards);
    paid_ = paid;
    widgetPackage_Open->show();
    labelKind->setText(isNormalPackage ? "NORMAL PACKAGE" : "ADVANCE PACKAGE");
    if (auto* s = remainingGroup->findAs<Sprite>("spriteRemaining")) {
        s->setSpriteName(isNormalPackage ? "sprite_package_normal" : "sprite_package_advance");
    }
    for (std::size_t i = 0; i < card_Open2.size(); ++i) {
        UICard& c = *card_Open2[i];
        // The small cards are filled in now, while hidden, so skip() only has to place and show
        // them.
        c.indexInTeamData = cards[i];
        c.refreshInfomation();
        c.scale = {0.7f, 0.7f};
        c.visible = false;
        convertSmall[i]->visible = false;
    }
    btnSkip->visible = canSkip;
    btnNext->visible = true;
    // skip() hides this group, the rays and its own button, so each opening has to bring them
    // back.
    remainingGroup->visible = true;
    spriteRays->visible = true;
    reveal();
}

bool PackageOpenView::next() {
    // False tells the caller that nothing was revealed, either because the pack is done or because
    // none was begun.
    if (!opening_ || opening_->finished()) {
        return false;
    }
    reveal();
    return true;
}

void PackageOpenView::reveal() {
    // Read before revealNext(), which moves the index on: for the first card this is 0, and
    // afterwards indexInPackage() gives 1. Code that runs later has to subtract 1 to find the card
    // on show.
    const int i = opening_->indexInPackage();
    opening_->revealNext(paid_);
    const PackageOpening::Card& c = opening_->card(i);
    labelRemaining->setText("x" + std::to_string(opening_->remaining()));
    // The counter shrinks to 0.8 in 0.2 seconds and the callback snaps it back to full size;
    // without that it would stay small.
    run(*remainingGroup, TweenProperty::Scale, {1, 1, 0, 0}, {0.8f, 0.8f, 0, 0}, 0.2f)
        .addOnFinished(
            [this] {
                remainingGroup->scale = {1, 1};
            },
            true);
    // Clears everything the previous card may have left, since that card can have been of the
    // other kind, converted or not.
    clearSparkles();
    spriteGlow->visible = false;
    card_Open1->visible = false;
    convertBig->visible = false;
    card_Open1->spriteUpgradeTag->visible = false;

    if (c.converted) {
        spriteConvert->setSpriteName(conversionSprite(c.currency));
        labelConvertCaption->setText(c.currency == CoinType::GEM ? "CASH" : "COINS");
        labelConvertCount->setText("x" + std::to_string(c.amount));
        convertBig->visible = true;
        growIn(*convertBig, kCardAt, 1).addOnFinished([this] { grownIn(); }, true);
    } else {
        UICard& card = *card_Open1;
        card.indexInTeamData = c.team;
        card.refreshInfomation();
        card.visible = true;
        // The count already includes this card, so the tag shows from the start only if there were
        // enough without it. With a need of 10, a count of 11 shows it at once, while a count of
        // 10 leaves it to grownIn(), when the bar has filled.
        card.spriteUpgradeTag->visible = c.need > 0 && c.count - 1 >= c.need;
        // The bar runs up from where it stood before this card.
        if (c.need > 0) {
            // Both ends are capped at a full bar. With a count of 4 and a need of 10 the bar runs
            // from 0.3 to 0.4 of its width. The enclosing test also keeps a need of 0 from being
            // divided by.
            const float before = std::min(1.0f, static_cast<float>(c.count - 1) / static_cast<float>(c.need));
            const float after = std::min(1.0f, static_cast<float>(c.count) / static_cast<float>(c.need));
            run(*card.spriteCount, TweenProperty::Width, {before * UICard::kBarWidth, 0, 0, 0},
                {after * UICard::kBarWidth, 0, 0, 0}, kGrowSeconds, 0, engine::Ease::Linear);
            // A bar that would end up under 10 wide is hidden by scaling it to nothing.
            card.spriteCount->scale.x = after * UICard::kBarWidth < 10 ? 0.0f : 1.0f;
        }
        growIn(card, kCardAt, kBigScale).addOnFinished([this] { grownIn(); }, true);
    }
    const int rate = rateOf(c.team);
    // The team number is tested before the rating, so teams above 29 get their own sound whatever
    // they rate. Converted cards are announced by their team too.
    play(c.team > 29 ? AudioType::Sound_s_card
         : rate == 3 ? AudioType::Sound_specialcard
                     : AudioType::Sound_normalcard);
}

void PackageOpenView::grownIn() {
    // Runs from a tween callback, some time after the reveal, so it checks that a card has been
    // revealed before stepping back one to reach it.
    if (!opening_ || opening_->indexInPackage() == 0) {
        return;
    }
    const PackageOpening::Card& c = opening_->card(opening_->indexInPackage() - 1);
    const glm::vec4 tint = glowColour(c.team);
    // Only the tint's colour is used, with an alpha of its own. The rays take the same tint mixed
    // half and half with white, so they stay paler than the glow.
    spriteGlow->colour = {glm::vec3(tint), 0.85f};
    spriteGlow->visible = true;
    run(*spriteGlow, TweenProperty::Alpha, {0, 0, 0, 0}, {1, 0, 0, 0}, 0.25f);
    spriteRays->colour = {glm::vec3(glm::mix(tint, glm::vec4(1), 0.5f)), 0.9f};
    if (!c.converted && isCanUpgrade()) {
        card_Open1->spriteUpgradeTag->visible = true;
    }
    // Sparks for the special cards, where the phone has the power for them.
    const bool special =
        rateOf(c.team) >= 3 && !c.converted &&
        !GameHelper::isCardTooMuch(GameData::CardsCount[static_cast<std::size_t>(c.team)], c.team);
    // In the condition above, the rating is tested first: rateOf() gives 0 for a team outside the
    // table, so CardsCount is not indexed with it. Phones rated LOW go without the sparks, which
    // are sized to the card at its big scale.
    if (special && MyScreen::phoneType != PhoneType::LOW) {
        sparkles = &widgetPackage_Open->add<PackageSparkles>(
            tint, glm::vec2(UICard::kWidth, UICard::kHeight) * kBigScale);
        sparkles->position = kCardAt;
        sparkles->depth = 5;
    }
}

bool PackageOpenView::isCanUpgrade() const {
    if (!opening_ || opening_->indexInPackage() == 0) {
        return false;
    }
    const PackageOpening::Card& c = opening_->card(opening_->indexInPackage() - 1);
    // A team without a level entry counts as level 10, which the test below refuses, so it never
    // offers an upgrade. Otherwise the count has to reach a need above 0.
    const int level = c.team >= 0 && c.team < 32 ? GameData::TeamLevel[static_cast<std::size_t>(c.team)] : 10;
    return level < 10 && c.need > 0 && c.count >= c.need;
}

void PackageOpenView::skip() {
    if (!opening_) {
        return;
    }
    // Comes before the cards are laid out, because showSkipped() reads from the opening whether
    // each one was converted and into how much.
    opening_->skip(paid_);
    clearSparkles();
    card_Open1->visible = false;
    convertBig->visible = false;
    spriteGlow->visible = false;
    spriteRays->visible = false;
    remainingGroup->visible = false;
    btnSkip->visible = false;
    labelRemaining->setText("x0");
    // Goes through the whole pack, so cards already seen one by one appear in the grid again.
    for (int i = 0; i < PackageOpening::kCards; ++i) {
        showSkipped(i);
    }
}

void PackageOpenView::showSkipped(int i) {
    const std::size_t k = static_cast<std::size_t>(i);
    // Five to a row, 104 apart and centred on 0, with rows 140 apart. Card 7 is in column 2 of the
    // second row: x = 0, y = 62 - 140 = -78.
    const glm::vec2 spot{static_cast<float>(i % 5 - 2) * 104, 62 - static_cast<float>(i / 5) * 140};
    // Delays grow by column from 0 to 0.2 seconds, so the rows come in side by side, from left to
    // right.
    const float delay = static_cast<float>(i % 5) * 0.05f;
    // Shows just one of the slot's two widgets; the other stays hidden as begin() left it.
    Widget& w = opening_->card(i).converted ? *convertSmall[k] : static_cast<Widget&>(*card_Open2[k]);
    w.visible = true;
    if (opening_->card(i).converted) {
        const PackageOpening::Card& c = opening_->card(i);
        if (auto* p = w.findAs<Sprite>("convertSmall" + std::to_string(i) + "Picture")) {
            p->setSpriteName(conversionSprite(c.currency));
        }
        if (auto* caption = w.findAs<Label>("convertSmall" + std::to_string(i) + "Caption")) {
            caption->setText(c.currency == CoinType::GEM ? "CASH" : "COINS");
        }
        if (auto* count = w.findAs<Label>("convertSmall" + std::to_string(i) + "Count")) {
            count->setText("x" + std::to_string(c.amount));
        }
    }
    const float from = opening_->card(i).converted ? 1.0f : 0.7f;
    const float to = opening_->card(i).converted ? 0.85f : kSmallScale;
    run(w, TweenProperty::Position, {spot + glm::vec2(-10, 10), 0, 0}, {spot, 0, 0}, 0.3f, delay);
    run(w, TweenProperty::Scale, {from, from, 0, 0}, {to, to, 0, 0}, 0.3f, delay);
    // The starting pose is also set directly, so a widget whose tween is still waiting out its
    // delay already stands where the move begins.
    w.position = spot + glm::vec2(-10, 10);
    w.scale = {from, from};
}

void PackageOpenView::clearSparkles() {
    if (!sparkles) {
        return;
    }
    // Taps and tween ends come while the tree is being walked: the sparks go after it.
    if (engine::UiRoot* ui = sparkles->ui()) {
        ui->destroyLater(*sparkles);
    } else {
        widgetPackage_Open->removeChild(*sparkles);
    }
    // Forgotten at once, even if the destruction comes later, so a second call does nothing and no
    // one touches the dying widget.
    sparkles = nullptr;
}

void PackageOpenView::hide() {
    // The sparks are children of this page and would otherwise still be there the next time it is
    // shown.
    clearSparkles();
    widgetPackage_Open->hide();
}

} // namespace fb
