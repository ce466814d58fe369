/*
 * Puts the advert button's face and tap behaviour on top of the host's advert state. The
 * constructor lays out both currency icons at once, and changeToGem() and changeToCoin() then pick
 * which one is visible. Each update() polls Platform for an available advert and for the shared
 * isShowADReward flag. That flag is the hand-over from a tap to the ADReward pop-up.
 */
#include "game/menu/common/ADButton.h"

#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "game/data/AdvertReward.h"
#include "game/data/GameData.h"
#include "game/host/Platform.h"
#include "game/menu/common/ADReward.h"
#include "game/menu/common/MenuWidgets.h"

namespace fb {

ADButton::ADButton(std::string name) : Button(std::move(name), "sprite_dialog_btn3") {
    type = Type::Sliced;
    size = {kWidth, kHeight};
    pressedTint = {0.8f, 0.8f, 0.8f, 1};
    MenuWidgets::sprite(*this, "spriteAdvert", "sprite_icon_advert", {0, 8}, {56, 56});
    MenuWidgets::label(*this, "labelAdvertCaption", "FREE", 17, {0, 44}, MenuWidgets::kWhite,
                       MenuWidgets::Style::Outline);
    labelCount = &MenuWidgets::label(*this, "labelAdCount", "+1", 22, {-12, -36}, MenuWidgets::kWhite,
                                     MenuWidgets::Style::Outline);
    spriteGem = &MenuWidgets::sprite(*this, "spriteAdGem", "sprite_coingroup_gem", {30, -36}, {30, 30});
    spriteCoin = &MenuWidgets::sprite(*this, "spriteAdCoin", "sprite_coingroup_coin", {34, -36}, {30, 30});
    onClick = [this] {
        click();
        MenuWidgets::playButtonSound();
    };
}

void ADButton::onEnable() {
    if (AdvertReward::paysGem()) {
        changeToGem();
    } else {
        changeToCoin();
    }
    // Decided anew on each showing of the screen, together with a pop-up left open from an earlier
    // visit being put away.
    visible = Platform::hasHost() && !Platform::IsLowSDK();
    if (adReward) {
        adReward->hide();
    }
}

// Does nothing when the next advert pays no gem, so a caller that needs a correct face must choose
// changeToCoin() itself, as onEnable() and update() do.
void ADButton::changeToGem() {
    if (!AdvertReward::paysGem()) {
        return;
    }
    isGemShown_ = true;
    labelCount->setText("+" + std::to_string(AdvertReward::kGems));
    labelCount->position.x = -12;
    spriteGem->visible = true;
    spriteCoin->visible = false;
}

void ADButton::changeToCoin() {
    isGemShown_ = false;
    labelCount->setText("+" + std::to_string(AdvertReward::kCoins));
    // The coin amount is the longer text, so label and icon both sit 4 units further out than for
    // a gem.
    labelCount->position.x = -16;
    spriteGem->visible = false;
    spriteCoin->visible = true;
}

void ADButton::update(float, float) {
    const bool ready = Platform::isAdReadyToDisplay();
    setSpriteName(ready ? textureAvailable : textureUnAvailable);
    if (!Platform::isShowADReward) {
        return;
    }
    // Cleared before the pop-up opens, so one closed advert shows it once and not again on the
    // next frame.
    Platform::isShowADReward = false;
    if (!adReward) {
        return;
    }
    adReward->show();
    if (AdvertReward::paysGem()) {
        adReward->changeToGem();
        changeToGem();
    } else {
        adReward->changeToCoin();
        changeToCoin();
    }
}

void ADButton::click() {
    if (GameData::IsFinishTutorial && Platform::isAdReadyToDisplay()) {
        Platform::displayAd();
    }
}

} // namespace fb
