#include "game/menu/shop/UIShop.h"

#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "game/audio/AudioController.h"
#include "game/court/MatchSelections.h"
#include "game/data/GameData.h"
#include "game/host/Platform.h"
#include "game/input/ClickListener.h"
#include "game/menu/common/MenuScreen.h"
#include "game/menu/common/MenuWidgets.h"
#include "game/menu/common/UICoinGroup.h"
#include "game/scene/SceneController.h"
#include "game/utils/Global.h"

#include <cstdio>

namespace fb {
namespace {

constexpr ButtonID kBuy[UIShop::kPackCount] = {ButtonID::BTN_UISHOP_BUY1, ButtonID::BTN_UISHOP_BUY2,
                                               ButtonID::BTN_UISHOP_BUY3, ButtonID::BTN_UISHOP_BUY4,
                                               ButtonID::BTN_UISHOP_BUY5, ButtonID::BTN_UISHOP_BUY6};
constexpr glm::vec2 kPackSize{196, 126};
const glm::vec2 kPicture{0, 16};

std::string price(float dollars) {
    char buf[16];
    std::snprintf(buf, sizeof buf, "$%.2f", static_cast<double>(dollars));
    return buf;
}

} // namespace

void UIShop::open(ShopType type) {
    if (instance) {
        type == ShopType::GEMS ? instance->show_gem() : instance->show_coin();
        return;
    }
    willShowShopType = type;
    SceneController::loadNextScene(Global::sceneShop);
}

void UIShop::build(const MenuScreen& screen) {
    engine::Widget& content = *screen.content;
    btnCoins = &MenuWidgets::button(content, ButtonID::BTN_UISHOP_COINS, "sprite_teammanage_btn2", "COINS",
                                    {-90, 100}, {164, 46});
    btnGems = &MenuWidgets::button(content, ButtonID::BTN_UISHOP_GEMS, "sprite_teammanage_btn2", "GEMS",
                                   {90, 100}, {164, 46});
    for (int i = 0; i < kPackCount; ++i) {
        const glm::vec2 at{(i % 3 - 1) * 214.0f, i < 3 ? 10.0f : -128.0f};
        engine::Button& b = MenuWidgets::button(content, kBuy[i], "sprite_menu_card", "", at, kPackSize);
        MenuWidgets::sprite(b, "picture", "sprite_bounus_coin", kPicture, {70, 70});
        labelReward[static_cast<std::size_t>(i)] = &MenuWidgets::label(
            b, "labelReward", "", 22, {0, -30}, MenuWidgets::kGold, MenuWidgets::Style::Outline);
        engine::Sprite& tag =
            MenuWidgets::sprite(b, "priceTag", "sprite_dialog_btn", {0, -62}, {110, 34}, true);
        labelCost[static_cast<std::size_t>(i)] = &MenuWidgets::label(tag, "labelCost", "", 17, {0, 2});
        if (i > 0) {
            engine::Sprite& adFree =
                MenuWidgets::sprite(b, "spriteAdFree", "sprite_btn_red", {62, 48}, {78, 26}, true);
            MenuWidgets::label(adFree, "", "NO ADS", 12, {0, 1});
            spriteAdFree[static_cast<std::size_t>(i)] = &adFree;
        }
        packs[static_cast<std::size_t>(i)] = &b;
    }
    ClickListener::registerScreen(
        Global::sceneShop, [this](ButtonID id) { handleClick(id); }, [this] { handleBack(); });
}

void UIShop::start() {
    willShowShopType == ShopType::GEMS ? show_gem() : show_coin();
}

void UIShop::onDestroy() {
    if (instance == this) {
        ClickListener::unregisterScreen(Global::sceneShop);
    }
    Instance<UIShop>::onDestroy();
}

void UIShop::selectTab(engine::Button* selected) {
    for (engine::Button* b : {btnCoins, btnGems}) {
        if (!b) {
            continue;
        }
        const bool on = b == selected;
        b->setSpriteName(on ? "sprite_teammanage_btn1" : "sprite_teammanage_btn2");
        if (engine::Label* caption = MenuWidgets::caption(*b)) {
            caption->colour = on ? MenuWidgets::kInk : MenuWidgets::kWhite;
            caption->effect = on ? engine::Label::Effect::None : engine::Label::Effect::Shadow;
        }
    }
}

void UIShop::showPacks(ShopType type) {
    currentShopType = type;
    const bool coins = type == ShopType::COINS;
    selectTab(coins ? btnCoins : btnGems);
    const bool adFree = Platform::getIsAdFree();
    for (std::size_t i = 0; i < kPackCount; ++i) {
        if (!packs[i]) {
            continue;
        }
        if (auto* picture = packs[i]->findAs<engine::Sprite>("picture")) {
            picture->setSpriteName(coins ? "sprite_bounus_coin" : "sprite_bounus_gem");
        }
        const int amount = coins ? Global::shopreward_coin[i] : Global::shopreward_gem[i];
        labelReward[i]->setText("+" + std::to_string(amount));
        labelCost[i]->setText(price(Global::shop_cost_iap[i]));
        if (spriteAdFree[i]) {
            spriteAdFree[i]->visible = !adFree;
        }
    }
}

void UIShop::show_coin() {
    showPacks(ShopType::COINS);
}

void UIShop::show_gem() {
    showPacks(ShopType::GEMS);
}

void UIShop::OnIAPSuccess(int index) {
    if (index < 0 || index >= 2 * kPackCount) {
        return;
    }
    const bool coins = index < kPackCount;
    const std::size_t slot = static_cast<std::size_t>(index % kPackCount);
    const int amount = coins ? Global::shopreward_coin[slot] : Global::shopreward_gem[slot];
    if (UICoinGroup::instance && packs[slot]) {
        UICoinGroup::instance->rewardAnimation(coins ? CoinType::COIN : CoinType::GEM, kPicture, amount,
                                               packs[slot]);
    }
    if (slot != 0) {
        for (engine::Widget* w : spriteAdFree) {
            if (w) {
                w->visible = false;
            }
        }
    }
    Platform::flurryEventIAP(index);
}

void UIShop::handleClick(ButtonID id) {
    switch (id) {
    case ButtonID::BTN_UISHOP_COINS:
    case ButtonID::BTN_UISHOP_GEMS:
        id == ButtonID::BTN_UISHOP_COINS ? show_coin() : show_gem();
        if (AudioController::instance) {
            AudioController::instance->play(AudioType::Sound_tag);
        }
        return;
    case ButtonID::BTN_UISHOP_BACK:
        // Back from a shop visited after a match goes on to the next match's choice, never back
        // into the match.
        if (SceneController::preLevel == Global::sceneGame) {
            SceneController::loadNextScene(UIChooseMode::gameMode == GameMode::QUICKPLAY
                                               ? Global::sceneChooseTeam
                                               : Global::sceneChooseMode);
        } else {
            SceneController::backToPreScene();
        }
        return;
    default:
        break;
    }
    for (int i = 0; i < kPackCount; ++i) {
        if (id == kBuy[i]) {
            Platform::callBilling(currentShopType == ShopType::GEMS ? i + kPackCount : i);
            return;
        }
    }
    ClickListener::logNotFound(id);
}

void UIShop::handleBack() {
    if (!GameData::IsFinishTutorial) {
        return;
    }
    handleClick(ButtonID::BTN_UISHOP_BACK);
}

} // namespace fb
