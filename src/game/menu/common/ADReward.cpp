/*
 * Builds the pop-up that hands over an advert's reward and runs its claim. ADButton calls show()
 * and then one of the changeTo methods, which set both the picture and isGem, the value click()
 * later pays by. A claim goes through AdvertReward, whose callback credits the currency bar and
 * starts the flying items.
 */
#include "game/menu/common/ADReward.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Tween.h"
#include "engine/ui/UiLayer.h"
#include "game/audio/AudioController.h"
#include "game/data/AdvertReward.h"
#include "game/menu/common/ADButton.h"
#include "game/menu/common/MenuLayers.h"
#include "game/menu/common/MenuWidgets.h"
#include "game/menu/common/UICoinGroup.h"

namespace fb {

ADReward::ADReward() : Widget("ADReward") {}

// The layer's own widget becomes the pop-up's parent, which show() raises. build() has to run
// before the pop-up is used, because the changeTo methods follow the sprite and label pointers
// without a check.
ADReward& ADReward::create(engine::Scene& scene) {
    engine::GameObject& object = scene.createObject("ADRewardLayer");
    auto& layer = object.addComponent<engine::UiLayer>(MenuLayers::kDialog);
    auto& popup = layer.widget().add<ADReward>();
    popup.build();
    popup.hide();
    return popup;
}

void ADReward::build() {
    engine::Sprite& shade = MenuWidgets::sprite(*this, "adRewardShade", "sprite_white", {0, 0}, {4000, 2000});
    shade.colour = {0.02f, 0.04f, 0.1f, 0.62f};
    shade.blocksInput = true;
    engine::Sprite& panel =
        MenuWidgets::sprite(*this, "adRewardPanel", "sprite_menu_dialog", {0, 0}, {320, 240}, true);
    panel.blocksInput = true;
    MenuWidgets::label(panel, "labelAdRewardTitle", "REWARD", 24, {0, 94});
    MenuWidgets::sprite(panel, "adRewardRays", "sprite_rays", {0, 8}, {170, 170}).colour = {1, 0.9f, 0.5f,
                                                                                            0.9f};
    spriteGem = &MenuWidgets::sprite(panel, "spriteAdRewardGem", "sprite_bounus_gem", {0, 14}, {84, 84});
    // Placed exactly where the gem is, since only one of the two is visible at a time.
    spriteCoin = &MenuWidgets::sprite(panel, "spriteAdRewardCoin", "sprite_bounus_coin", {0, 14}, {84, 84});
    labelCount = &MenuWidgets::label(panel, "labelAdRewardCount", "+1", 26, {0, -38}, MenuWidgets::kInk,
                                     MenuWidgets::Style::Plain);
    btnClaim = &MenuWidgets::button(panel, "BTN_ADREWARD_CLAIM", "sprite_dialog_btn", "CLAIM", {0, -86},
                                    {160, 54}, [this] { click(); });
}

void ADReward::show() {
    if (parent()) {
        parent()->visible = true;
        // A fresh depth on each showing puts the pop-up above dialogs opened since it was last up.
        parent()->depth = MenuLayers::nextDialogDepth();
    }
    visible = true;
    if (AudioController::instance) {
        AudioController::instance->play(AudioType::Sound_dialog);
    }
    engine::Tween& t = engine::Tween::scaleTo(*this, 0.2f, {1, 1});
    t.from = {0.85f, 0.85f, 0, 0};
    t.realTime = true;
    t.ease = engine::Ease::EaseOut;
    // Restarted last, so that the tween begins again with the start scale, real-time clock and
    // ease set above.
    t.restart(true);
}

void ADReward::hide() {
    // Only the pop-up itself is switched off; its layer stays visible, so isShowing() has to look
    // at the whole tree.
    visible = false;
}

bool ADReward::isShowing() const {
    return visibleInTree();
}

void ADReward::changeToGem() {
    isGem = true;
    labelCount->setText("+" + std::to_string(AdvertReward::kGems));
    spriteGem->visible = true;
    spriteCoin->visible = false;
}

void ADReward::changeToCoin() {
    isGem = false;
    labelCount->setText("+" + std::to_string(AdvertReward::kCoins));
    spriteGem->visible = false;
    spriteCoin->visible = true;
}

void ADReward::click() {
    if (!isShowing()) {
        return;
    }
    // Hidden before paying, so a second tap on the claim button fails the isShowing() test and
    // cannot pay twice.
    hide();
    AdvertReward::pay(isGem, [this](int amount, CoinType type) {
        UICoinGroup::reward(amount, type);
        if (UICoinGroup::instance) {
            // The gem's position serves for coins too, as both sprites share one spot in the
            // panel.
            UICoinGroup::instance->rewardAnimation(type, spriteGem->position, amount, spriteGem->parent());
        }
    });
    // Asked again after the payment, since this claim may have been the last that pays a gem.
    if (adButton && !AdvertReward::paysGem()) {
        adButton->changeToCoin();
    }
}

} // namespace fb
