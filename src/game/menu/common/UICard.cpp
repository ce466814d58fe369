/*
 * Builds a team card once from child widgets, then fills it from a row of LoadData::teamDatas and
 * from the levels and card counts in GameData. The constructor makes the widgets, setUp applies
 * the settings and draws the first team, and refreshInfomation redraws after indexInTeamData
 * changes. That redraw ends in refeshCardCount, which looks after the level, the count, the bar
 * and the upgrade marks. After playReduceAnimation, update owns the bar until its run-down ends.
 */
#include "game/menu/common/UICard.h"

#include "engine/core/Resources.h"
#include "engine/core/SceneManager.h"
#include "engine/render/Image.h"
#include "engine/render/Texture.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/TextureWidget.h"
#include "engine/ui/Tween.h"
#include "game/data/GameData.h"
#include "game/data/GameHelper.h"
#include "game/data/LoadData.h"
#include "game/menu/common/MenuWidgets.h"
#include "game/ui/UIGameArt.h"
#include "game/utils/Global.h"

#include <algorithm>
#include <map>

namespace fb {
namespace {

using engine::Label;
using engine::Sprite;

// Club rows are the ones with a saved level and card count, so this test comes before
// GameData::TeamLevel or CardsCount is indexed.
bool isClubRow(int row) {
    return row >= 0 && row < Global::TeamCount;
}

// Null for a row outside the table; refreshInfomation then draws an empty name and rate.
const TeamData* teamRow(int row) {
    return row >= 0 && row < LoadData::TeamRows ? &LoadData::teamDatas[static_cast<std::size_t>(row)]
                                                : nullptr;
}

// The level a club team's card reads, kept inside the table's range whatever the save says.
int savedLevel(int row) {
    return isClubRow(row) ? std::clamp(GameData::TeamLevel[static_cast<std::size_t>(row)], 1, 10) : 1;
}

int cardsNeeded(int level) {
    // Levels 1 to 9 read entries 0 to 8. Level 10 has no next level, so callers test for it before
    // they use this number.
    return Global::card_upgrade_total[static_cast<std::size_t>(std::clamp(level, 1, 9) - 1)];
}

void setShown(engine::Widget* w, bool shown) {
    if (w) {
        w->visible = shown;
    }
}

const char* backgroundFor(int dataType) {
    switch (dataType) {
    case 3:
        return "sprite_card_balanceBg";
    case 2:
        return "sprite_card_controlBg";
    default:
        return "sprite_card_offesneBg";
    }
}

constexpr float kBarY = -80;

} // namespace

UICard::UICard(std::string name, int row) : Widget(std::move(name)), indexInTeamData(row) {
    size = {kWidth, kHeight};
    build();
}

UICard::~UICard() = default;

std::shared_ptr<engine::Image> UICard::logoImage(int row) {
    // The map holds weak pointers, so a badge lives as long as some widget or caller holds it and
    // is loaded again after the last one lets go. Looking up a new row adds an empty entry, whose
    // lock gives null and leads on to the load.
    static std::map<int, std::weak_ptr<engine::Image>> cache;
    if (auto kept = cache[row].lock()) {
        return kept;
    }
    const auto texture = engine::Resources::load<engine::Texture>("Logo/" + std::to_string(row));
    // A failed load stores no image, so the next call for this row tries again.
    if (!texture) {
        return nullptr;
    }
    std::shared_ptr<engine::Image> image = UIGameArt::fromTexture(*texture);
    cache[row] = image;
    return image;
}

void UICard::build() {
    spriteUpgradeEffect = &MenuWidgets::sprite(*this, "spriteUpgradeEffect", "sprite_card_glow", {0, 0},
                                               {kWidth + 34, kHeight + 34}, true);
    // The face takes the card's taps.
    auto& face = add<engine::Button>("spriteBg", "sprite_card_offesneBg");
    face.size = {kWidth, kHeight};
    face.pressedTint = {0.9f, 0.9f, 0.9f, 1};
    // The handler captures this card, and the button is the card's own child. OnClick reads onTap
    // at the moment of the tap, so a screen may set onTap after construction.
    face.onClick = [this] { OnClick(); };
    spriteBg = &face;
    textureLogo = &add<engine::TextureWidget>("textureLogo");
    textureLogo->position = {0, 38};
    spriteTag = &MenuWidgets::sprite(*this, "spriteTag", "sprite_card_tag",
                                     {-kWidth / 2 + 16, kHeight / 2 - 16}, {30, 30});
    spriteUpgradeTag = &MenuWidgets::sprite(*this, "spriteUpgradeTag", "sprite_card_upgrade",
                                            {kWidth / 2 - 16, kHeight / 2 - 16}, {30, 30});
    labelName = &MenuWidgets::label(*this, "labelName", "", 15, {0, -29}, MenuWidgets::kWhite,
                                    MenuWidgets::Style::Outline);

    ojLabelInfo = &add<engine::Widget>("ojLabelInfo");
    ojLabelInfo->position = {0, -57};
    labelLevel_Text =
        &MenuWidgets::label(*ojLabelInfo, "labelLevel_Text", "LV", 12, {-50, -1}, MenuWidgets::kMuted);
    labelLevel = &MenuWidgets::label(*ojLabelInfo, "labelLevel", "1", 18, {-28, 0}, MenuWidgets::kWhite,
                                     MenuWidgets::Style::Outline);
    labelRate_Text =
        &MenuWidgets::label(*ojLabelInfo, "labelRate_Text", "RATE", 12, {20, -1}, MenuWidgets::kMuted);
    labelRate = &MenuWidgets::label(*ojLabelInfo, "labelRate", "", 18, {48, 0}, MenuWidgets::kGold,
                                    MenuWidgets::Style::Outline);

    spriteCountBg = &MenuWidgets::sprite(*this, "spriteCountBg", "sprite_bar_bg", {0, kBarY},
                                         {kBarWidth + 8, kBarHeight + 8}, true);
    spriteCount = &MenuWidgets::sprite(*this, "spriteCount", "sprite_bar_fill", {-kBarWidth / 2, kBarY},
                                       {kBarWidth, kBarHeight}, true);
    // With the pivot at its left end and x at -51, the fill keeps its left edge in place while
    // setBar and update change its width.
    spriteCount->pivot = {0, 0.5f};
    labelCount = &MenuWidgets::label(*this, "labelCount", "", 12, {0, kBarY + 1}, MenuWidgets::kWhite,
                                     MenuWidgets::Style::Outline);

    // Under the card: its upgrade button (team management) or its price (the shop).
    ojBtnUpgradeThing = &add<engine::Widget>("ojBtnUpgradeThing");
    ojBtnUpgradeThing->position = {0, -kHeight / 2 - 24};
    btnUpgrate = &MenuWidgets::button(*ojBtnUpgradeThing, "btnUpgrate", "sprite_dialog_btn", "UPGRADE",
                                      {0, 0}, {124, 40}, [this] { OnClickUpgrate(); });
    spriteCost = &MenuWidgets::sprite(*this, "spriteCost", "sprite_coingroup_coin", {-30, -kHeight / 2 - 22},
                                      {26, 26});
    labelCost = &MenuWidgets::label(*spriteCost, "labelCost", "", 17, {40, 0});
    labelCost->pivot = {0, 0.5f};
    labelCost->align = engine::TextAlign::Left;
    setShown(spriteCost, false);
    setShown(ojBtnUpgradeThing, false);
    setShown(spriteTag, false);
    setShown(spriteUpgradeTag, false);
    setShown(spriteUpgradeEffect, false);
}

void UICard::setUp() {
    // As the card is enabled: what a card that does not count cards leaves out.
    if (!isUseUpdateThings) {
        // The casts give the list one element type; it mixes Widget, Sprite and Label pointers,
        // which a braced list in a range-for cannot deduce by itself.
        for (engine::Widget* w :
             {static_cast<engine::Widget*>(ojBtnUpgradeThing), static_cast<engine::Widget*>(spriteUpgradeTag),
              static_cast<engine::Widget*>(labelCount), static_cast<engine::Widget*>(spriteCount),
              static_cast<engine::Widget*>(spriteCountBg)}) {
            setShown(w, false);
        }
    }
    if (isHideLevelAndRate) {
        for (engine::Widget* w : {labelLevel, labelRate, labelLevel_Text, labelRate_Text}) {
            setShown(w, false);
        }
    }
    // Before its first frame: the team, unfocused, the upgrade tag pulsing.
    refreshInfomation();
    OnUnFocus();
    // For a row outside the clubs refeshCardCount returns before it writes a level, so the set
    // level is written here as well.
    if (isComLevel) {
        labelLevel->setText(level);
    }
    // The tag stretches in height alone, from 1 to 1.2 and back, half a second each way. It runs
    // on real time, so it does not depend on the game's clock.
    engine::Tween& pulse = spriteUpgradeTag->addTween(engine::TweenProperty::Scale);
    pulse.from = {1, 1, 0, 0};
    pulse.to = {1, 1.2f, 0, 0};
    pulse.duration = 0.5f;
    pulse.style = engine::TweenStyle::PingPong;
    pulse.realTime = true;
    pulse.restart(true);
    labelCost->colour = MenuWidgets::kWhite;
    for (engine::Widget* w : {labelLevel_Text, labelRate_Text}) {
        w->colour = MenuWidgets::kMuted;
    }
}

void UICard::refreshInfomation() {
    const TeamData* team = teamRow(indexInTeamData);
    if (auto image = logoImage(indexInTeamData)) {
        textureLogo->setImage(image);
        textureLogo->size = glm::vec2(image->width(), image->height()) * kLogoScale;
    }
    const int dataType = team ? team->data_type : 1;
    // Types 1, 2 and 3 become enum values 0, 1 and 2. The clamp keeps other numbers inside that
    // range, and a row without a team counts as type 1.
    cardType = static_cast<CardType>(std::clamp(dataType - 1, 0, 2));
    spriteBg->setSpriteName(backgroundFor(dataType));
    // A long name takes two lines rather than shrinking out of reach of the eye.
    labelName->setAutoSize(true);
    // The name is measured on one line at 15 first. Auto-size has to be switched back on before
    // that, because an earlier long name may have left the label with a fixed box. Wider than 126,
    // the text drops to 13 in a box of 126 by 34.
    labelName->setFontSize(15);
    labelName->setText(team ? team->upperName() : std::string());
    if (labelName->textSize().x > kWidth - 14) {
        labelName->setFontSize(13);
        labelName->setAutoSize(false);
        labelName->size = {kWidth - 14, 34};
        labelName->lineSpacing = -2;
    }
    labelRate->setText(team ? team->data_rate : std::string());
    refeshCardCount();
}

// Width of the fill for the current level: cards held over cards needed, capped at the full 102
// and cut to a whole number. If a level needs 8 cards, 3 cards give 38.25, so 38, and 12 cards
// give the full 102. Level 10 is always full, and a row outside the clubs gives 0.
float UICard::barWidth() const {
    if (!isClubRow(indexInTeamData)) {
        return 0;
    }
    const int l = savedLevel(indexInTeamData);
    if (l >= 10) {
        return kBarWidth;
    }
    const int c = GameData::CardsCount[static_cast<std::size_t>(indexInTeamData)];
    const float w = static_cast<float>(c) / static_cast<float>(cardsNeeded(l)) * kBarWidth;
    return static_cast<float>(static_cast<int>(std::min(w, kBarWidth)));
}

void UICard::setBar(float width) {
    spriteCount->size = {width, kBarHeight};
    // A sliced bar narrower than its two ends would fold over itself.
    spriteCount->scale.x = width < 10 ? 0.0f : 1.0f;
}

void UICard::refeshCardCount() {
    // The tag is cleared on every refresh, so a card that should stay focused needs OnFocus again
    // after refreshInfomation.
    setShown(spriteTag, false);
    // isCanUpgrade is false for a row outside the clubs, so the glow is already off when the
    // return below is taken.
    const bool canUpgrade = isUseUpdateThings && isCanUpgrade();
    setShown(spriteUpgradeEffect, canUpgrade);
    if (!isClubRow(indexInTeamData)) {
        return;
    }
    const int l = savedLevel(indexInTeamData);
    const int c = GameData::CardsCount[static_cast<std::size_t>(indexInTeamData)];
    labelLevel->setText(std::to_string(l));
    labelCount->setText(l >= 10 ? "MAX" : std::to_string(c) + "/" + std::to_string(cardsNeeded(l)));
    setShown(spriteUpgradeTag, canUpgrade);
    // During a run-down the bar belongs to update; setting it here would jump it to the end.
    if (!isReducing()) {
        setBar(barWidth());
    }
    if (isComLevel) {
        labelLevel->setText(level);
    }
}

bool UICard::isCanUpgrade() const {
    // Upgrades are offered in the team management scene alone; elsewhere the card shows no upgrade
    // marks, however many cards are held.
    if (engine::SceneManager::activeIndex() != Global::sceneTeamManage || !isClubRow(indexInTeamData)) {
        return false;
    }
    const int l = savedLevel(indexInTeamData);
    return l <= 9 && GameData::CardsCount[static_cast<std::size_t>(indexInTeamData)] >= cardsNeeded(l);
}

int UICard::getRate() const {
    const std::vector<int>* lists[] = {&GameHelper::getRateDTeam(), &GameHelper::getRateCTeam(),
                                       &GameHelper::getRateBTeam(), &GameHelper::getRateATeam(),
                                       &GameHelper::getRateSTeam()};
    // Searches from D up to S and stops at the first hit, so a team found in two lists would get
    // the lower rate.
    for (int r = 0; r < 5; ++r) {
        const auto& l = *lists[r];
        if (std::find(l.begin(), l.end(), indexInTeamData) != l.end()) {
            return r;
        }
    }
    return 0;
}

void UICard::changeLevel(int _level) {
    // With this flag set, later refreshes keep the given level in place of the saved one. The
    // count and the bar still follow the save.
    isComLevel = true;
    level = std::to_string(_level);
    labelLevel->setText(level);
}

void UICard::OnFocus() {
    setShown(spriteTag, true);
    setShown(ojBtnUpgradeThing, isUseUpdateThings);
}

void UICard::OnUnFocus() {
    setShown(ojBtnUpgradeThing, false);
    // The refresh also hides the focus tag that OnFocus turned on.
    refeshCardCount();
}

void UICard::OnClick() {
    if (onTap) {
        onTap(*this);
    }
}

void UICard::OnClickUpgrate() {
    if (onUpgrade) {
        onUpgrade(*this);
    }
}

void UICard::playReduceAnimation() {
    // Reads the level and count as they are now, so call this after both have been changed for the
    // upgrade. A target of 0 or more is what makes isReducing true.
    reduceTarget_ = barWidth();
    reduceClock_ = 0;
    reduceWaitFrame_ = true;
}

void UICard::update(float gameDt, float) {
    if (reduceTarget_ < 0) {
        return;
    }
    if (reduceWaitFrame_) {
        // Full again first, then down a unit every hundredth of a second, one a frame at most.
        reduceWaitFrame_ = false;
        // The bar may have been scaled to nothing by setBar, so the scale is restored along with
        // the width.
        spriteCount->scale.x = 1;
        spriteCount->size = {kBarWidth, kBarHeight};
        return;
    }
    reduceClock_ += gameDt;
    if (reduceClock_ < 0.01f) {
        return;
    }
    // The clock restarts from zero instead of carrying the excess, so a slow frame still takes one
    // unit. At 60 frames a second, going from 102 to 40 takes 62 steps, about a second.
    reduceClock_ = 0;
    // The run stops at 10 even for a smaller target, the narrowest width the sliced bar is drawn
    // at. Targets are whole numbers, so steps of one land on them exactly.
    const float floor = std::max(reduceTarget_, 10.0f);
    if (spriteCount->size.x > floor) {
        spriteCount->size.x -= 1;
        return;
    }
    // A target such as 6 ends with the bar hidden, the same look setBar gives that width.
    if (reduceTarget_ < 10) {
        spriteCount->size.x = 10;
        spriteCount->scale.x = 0;
    }
    // Back to the idle value, so refeshCardCount may set the bar again.
    reduceTarget_ = -1;
}

} // namespace fb
