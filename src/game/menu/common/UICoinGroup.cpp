/*
 * Runs the currency bar: it shows coins, gems and stamina, and holds the rules for spending,
 * rewarding and refilling them. Real amounts live in Platform (coins and gems) and GameData
 * (stamina); the pre counts are what the labels show, and fixedUpdate rolls them toward the real
 * ones while refresh sets them at once. Stamina recovery is worked out from saved clock stamps on
 * every update, not counted in memory. cost and reward change the amounts and save, while the
 * flying items are a separate, purely visual call.
 */
#include "game/menu/common/UICoinGroup.h"

#include "engine/core/Clock.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/UiLayer.h"
#include "game/audio/AudioController.h"
#include "game/data/GameData.h"
#include "game/host/Platform.h"
#include "game/menu/common/CoinGroupAnimation.h"
#include "game/menu/common/MenuLayers.h"
#include "game/menu/common/MenuWidgets.h"
#include "game/menu/common/UIDialog.h"
#include "game/menu/shop/UIShop.h"
#include "game/utils/Global.h"
#include "game/utils/MyScreen.h"

#include <algorithm>
#include <climits>
#include <cstdlib>

namespace fb {
namespace {

using engine::Label;
using engine::Widget;

void play(AudioType type) {
    if (AudioController::instance) {
        AudioController::instance->play(type);
    }
}

// Lifetime counters climb for ever; they stop at the top instead of wrapping.
void addCapped(int& counter, int amount) {
    // The sum is made in long long, since adding in int could overflow before the cap is applied.
    counter = static_cast<int>(std::min<long long>(INT_MAX, static_cast<long long>(counter) + amount));
}

void setText(Label* l, const std::string& text) {
    // showStamina comes here every frame, so text that has not changed is not set again.
    if (l && l->text() != text) {
        l->setText(text);
    }
}

void setShown(Widget* w, bool shown) {
    if (w) {
        w->visible = shown;
    }
}

// Where a widget's centre lies in another widget's space.
glm::vec2 toLocal(const Widget& w, glm::vec2 framePoint) {
    return w.worldTransform().inverse(framePoint);
}

constexpr float kPillWidth = 172, kPillHeight = 46;

} // namespace

UICoinGroup::UICoinGroup() = default;
// Defined where CoinGroupAnimation is a complete type, which deleting it through the owning
// pointer requires.
UICoinGroup::~UICoinGroup() = default;

// ---- Rules -----------------------------------------------------------------------------------

int UICoinGroup::clockStamp() {
    const engine::Clock::LocalDate d = engine::Clock::localDate();
    // The moment as one number of seconds, so two stamps can be subtracted: day 2 at 01:00:00 is
    // 172800 + 3600 = 176400.
    return d.day * 86400 + d.hour * 3600 + d.minute * 60 + d.second;
}

std::string UICoinGroup::moreInText(int elapsed) {
    std::string s = "More in: ";
    // Expects the seconds since the last point, from 0 to 899. 0 reads "14m 59s", 125 reads "12m
    // 54s", and 839 reads "1m 0s". From 840 on the minutes would be 0 and are left out, so 840
    // reads "59s".
    if (elapsed < 840) {
        s += std::to_string(14 - elapsed / 60) + "m ";
    }
    return s + std::to_string(59 - elapsed % 60) + "s";
}

int UICoinGroup::bottleSeconds(int kind) {
    switch (kind) {
    case 1:
        return 3600;
    case 2:
        return 6 * 3600;
    case 3:
        return 12 * 3600;
    default:
        // An unknown kind lasts no time, so updateStamina ends such a bottle the first time it
        // looks at it.
        return 0;
    }
}

std::string UICoinGroup::bottleLeftText(int kind, int elapsed) {
    const int hours = bottleSeconds(kind) / 3600;
    const int hour = elapsed / 3600;
    // Shows whole hours until the last hour, then minutes. A bottle of kind 2 (6 hours) reads "5h"
    // at the start, "3h" after two hours and "59m" after five; kind 1 shows minutes from the
    // beginning.
    if (hour < hours - 1) {
        return std::to_string(hours - 1 - hour) + "h";
    }
    return std::to_string(59 - (elapsed / 60) % 60) + "m";
}

int UICoinGroup::rollStep(int difference, bool inMatch) {
    const int d = std::abs(difference);
    if (inMatch) {
        // In a match the steps are fixed: 10 above 1000, 3 from 101 to 1000, and 1 up to 100.
        return d > 1000 ? 10 : d <= 100 ? 1 : 3;
    }
    long long power = 10;
    long long step = 1;
    // Finds the largest power of ten below the difference, and at least 1: 250 gives 100, 100
    // gives 10, 10 gives 1. A roll of 250 therefore takes 2 steps of 100, 4 of 10 and 10 of 1.
    // long long is needed because power reaches ten thousand million for differences above a
    // thousand million.
    while (power < d) {
        power *= 10;
        step *= 10;
    }
    return static_cast<int>(step);
}

int UICoinGroup::itemCount(CoinType coinType, int reward) {
    if (reward <= 0) {
        return 0;
    }
    if (coinType == CoinType::COIN) {
        // One coin flies for every ten paid, up to 20: 150 gives 15 and 500 gives 20, while fewer
        // than 10 gives none. Gems and hearts fly one for one, up to 15.
        return reward < 210 ? reward / 10 : 20;
    }
    return std::min(reward, 15);
}

UICoinGroup::StaminaView UICoinGroup::updateStamina(int& timeOffset) {
    StaminaView v;
    const int now = clockStamp();
    // A stamp of 0 means that no recovery is running.
    if (GameData::TimeLackOfHeart > 0) {
        const int e = std::abs(now - GameData::TimeLackOfHeart);
        timeOffset = e;
        const int g = e / kSecondsPerHeart;
        if (g > 0) {
            // The stamp moves on by whole steps and not to the present, so time already spent on
            // the next point is kept. With a step of 900 s, 2000 s would pay 2 points and leave
            // 200 s counted toward the third.
            GameData::TimeLackOfHeart += g * kSecondsPerHeart;
        }
        // Stamina above the top (a reward adds without a cap) is never cut back to it.
        if (GameData::HeartCount < kMaxHeart) {
            GameData::HeartCount =
                static_cast<int>(std::min<long long>(kMaxHeart, 1LL * GameData::HeartCount + g));
        }
        if (GameData::HeartCount >= kMaxHeart) {
            // A full bar stops the recovery, and with no stamp there is no countdown to show.
            GameData::TimeLackOfHeart = 0;
        } else {
            v.showTime = true;
            // Counted from the step the stamp now stands at, so that the frame that crosses a
            // step reads 14m 59s rather than the seconds of the step just finished.
            v.time = moreInText(e - g * kSecondsPerHeart);
        }
    }
    if (GameData::TimeOfBuyPhysical > 0) {
        // The countdown gives way to the bottle, since both are drawn at the same place. The
        // recovery above goes on regardless, so the countdown can return on the update after the
        // bottle ends.
        v.showTime = false;
        const int s = std::abs(now - GameData::TimeOfBuyPhysical);
        if (s >= bottleSeconds(GameData::indexOfBuyPhysical)) {
            GameData::TimeOfBuyPhysical = 0;
            GameData::indexOfBuyPhysical = 0;
        } else {
            v.showBottle = true;
            v.bottle = bottleLeftText(GameData::indexOfBuyPhysical, s);
        }
    }
    return v;
}

bool UICoinGroup::cost(int costCount, CoinType coinType) {
    // A negative cost would add to the balance when subtracted below, so it is refused.
    if (costCount < 0) {
        engine::Log::error("a cost of " + std::to_string(costCount) + " is not a cost; nothing spent");
        return false;
    }
    switch (coinType) {
    case CoinType::HEART: {
        if (GameData::HeartCount < costCount) {
            return false;
        }
        // While a bottle is active a heart cost takes nothing, though the check above still
        // requires that many points to be held.
        const bool bottle = GameData::TimeOfBuyPhysical != 0 || GameData::indexOfBuyPhysical != 0;
        if (!bottle) {
            GameData::HeartCount -= costCount;
        }
        if (GameData::HeartCount == kMaxHeart - 1) {
            GameData::TimeLackOfHeart = clockStamp();
        }
        play(AudioType::Sound_costgem);
        break;
    }
    case CoinType::GEM:
        if (Platform::getGemCount() < costCount) {
            return false;
        }
        Platform::addGemCount(-costCount);
        play(AudioType::Sound_costgem);
        break;
    case CoinType::COIN:
        if (Platform::getCoinCount() < costCount) {
            return false;
        }
        Platform::addCoinCount(-costCount);
        play(AudioType::Sound_costcoin);
        break;
    }
    // Reached after a successful spend; a refusal returns earlier, with no change, no sound and no
    // save.
    GameData::save();
    return true;
}

void UICoinGroup::reward(int rewardCount, CoinType coinType) {
    if (rewardCount < 0) {
        engine::Log::error("a reward of " + std::to_string(rewardCount) + " is not a reward; nothing paid");
        return;
    }
    switch (coinType) {
    case CoinType::COIN:
        Platform::addCoinCount(rewardCount);
        // Coins and gems also feed a lifetime counter, which spending does not lower. Hearts have
        // none.
        addCapped(GameData::Achieve_GetCoinCount, rewardCount);
        break;
    case CoinType::GEM:
        Platform::addGemCount(rewardCount);
        addCapped(GameData::Achieve_GetGemCount, rewardCount);
        break;
    case CoinType::HEART:
        // Capped at the int limit, not at kMaxHeart, so a reward can lift stamina above a full
        // bar.
        addCapped(GameData::HeartCount, rewardCount);
        break;
    }
    GameData::save();
}

// ---- The bar ---------------------------------------------------------------------------------

UICoinGroup& UICoinGroup::create(engine::Scene& scene) {
    engine::GameObject& object = scene.createObject("UICoinGroup");
    auto& layer = object.addComponent<engine::UiLayer>(MenuLayers::kCoinGroup);
    auto& bar = object.addComponent<UICoinGroup>();
    // The dialog has to exist before build, which adds the price row to its body and sets its
    // answers. refresh comes last because it writes to the labels that build makes.
    bar.dialog = &UIDialog::create(scene, "UICoinGroupDialog");
    bar.build(layer.widget());
    bar.refresh();
    return bar;
}

void UICoinGroup::build(engine::Widget& layer) {
    Widget& root = layer.add<Widget>("UICoinGroupBar");
    root.hAnchor = engine::HAnchor::Right;
    root.vAnchor = engine::VAnchor::Top;
    root.pivot = {1, 1};
    // Three pills and two gaps of 12 make 540 in width. The extra 30 in height leaves a strip
    // below the pills for the countdown or the bottle.
    root.size = {3 * kPillWidth + 24, kPillHeight + 30};
    root.position = {-10, -8};
    root_ = &root;

    struct Pill {
        CoinType type;
        const char* name;
        const char* label;
        float x;
    };
    const Pill pills[] = {{CoinType::HEART, "BTN_COINGROUP_PHYSICAL", "labelHeartCount", -(kPillWidth + 12)},
                          {CoinType::COIN, "BTN_COINGROUP_COIN", "labelCoinCount", 0},
                          {CoinType::GEM, "BTN_COINGROUP_GEM", "labelGemCount", kPillWidth + 12}};
    // Puts the pills against the top of the box: 76 / 2 - 46 / 2 = 15.
    const float y = root.size.y / 2 - kPillHeight / 2;
    for (const Pill& p : pills) {
        // The type is copied into the handler, because the pills array is gone by the time anyone
        // clicks.
        engine::Button& b = MenuWidgets::button(root, p.name, "sprite_menu_pill", "", {p.x, y},
                                                {kPillWidth, kPillHeight}, [this, type = p.type] {
                                                    if (type == CoinType::COIN) {
                                                        ClickPlusBtn_Coin();
                                                    } else if (type == CoinType::GEM) {
                                                        ClickPlusBtn_Gem();
                                                    } else {
                                                        ClickPlusBtn_Physical();
                                                    }
                                                });
        engine::Sprite& icon = MenuWidgets::sprite(b, "icon", CoinGroupAnimation::spriteFor(p.type),
                                                   {-kPillWidth / 2 + 22, 1}, {40, 40});
        Label& amount =
            MenuWidgets::label(b, p.label, "0", 21, {6, 2}, MenuWidgets::kWhite, MenuWidgets::Style::Outline);
        MenuWidgets::sprite(b, "plus", "sprite_btn_plus", {kPillWidth / 2 - 20, 0}, {28, 28});
        switch (p.type) {
        case CoinType::COIN:
            btnCoin = &b, spriteCoin = &icon, labelCoinCount = &amount;
            break;
        case CoinType::GEM:
            btnGem = &b, spriteGem = &icon, labelGemCount = &amount;
            break;
        case CoinType::HEART:
            btnHeart = &b, spriteHeart = &icon, labelHeartCount = &amount;
            break;
        }
    }
    // Under the heart: the next point's countdown, or the bottle's time left.
    const glm::vec2 under{-(kPillWidth + 12), y - kPillHeight / 2 - 11};
    // Shares its place with the bottle badge; updateStamina never asks for both at once.
    labelTime = &MenuWidgets::label(root, "labelTime", "", 14, under, MenuWidgets::kMuted);
    bottleBadge = &root.add<Widget>("bottleBadge");
    bottleBadge->position = under;
    MenuWidgets::sprite(*bottleBadge, "bottle", "sprite_icon_bottle", {-22, 0}, {22, 22});
    labelLeftMaxTime =
        &MenuWidgets::label(*bottleBadge, "labelLeftMaxTime", "", 15, {8, 0}, MenuWidgets::kGold);

    // The refill dialog's price: a gem and the amount.
    heartCostRow = &dialog->body->add<Widget>("heartCost");
    MenuWidgets::sprite(*heartCostRow, "gem", "sprite_coingroup_gem", {-22, 0}, {34, 34});
    labelHeartCost = &MenuWidgets::label(*heartCostRow, "labelHeartCost", "", 24, {16, 0}, MenuWidgets::kInk,
                                         MenuWidgets::Style::Plain);
    dialog->setAnswers([this] { ClickDiaolg_Yes(); }, [this] { ClickDiaolg_No(); });

    // Flying items go over everything of the bar.
    fx_ = &layer.add<Widget>("UICoinGroupEffects");
    coinAnimation = std::make_unique<CoinGroupAnimation>(*fx_);
    // Hearts have no sound of their own here and use the gem's.
    coinAnimation->onSound = [this](CoinType type) {
        if (type == CoinType::COIN) {
            playCoinSound();
        } else {
            playGemSound();
        }
    };
}

void UICoinGroup::setHeartLabel(int shown) {
    // "MAX" appears at exactly kMaxHeart; an amount above it is shown as a number, so the surplus
    // stays visible.
    setText(labelHeartCount, shown == kMaxHeart ? "MAX" : std::to_string(shown));
}

void UICoinGroup::showStamina() {
    const StaminaView v = updateStamina(timeOffest);
    setShown(labelTime, v.showTime);
    setText(labelTime, v.time);
    setShown(bottleBadge, v.showBottle);
    setText(labelLeftMaxTime, v.bottle);
}

void UICoinGroup::refresh() {
    // Takes the real amounts as already shown, which ends any roll in progress.
    preCoinCount = Platform::getCoinCount();
    preGemCount = Platform::getGemCount();
    preHeartCount = GameData::HeartCount;
    setText(labelCoinCount, std::to_string(preCoinCount));
    setText(labelGemCount, std::to_string(preGemCount));
    setHeartLabel(preHeartCount);
    if (GameData::HeartCount >= kMaxHeart) {
        GameData::TimeLackOfHeart = 0;
        setShown(labelTime, false);
    }
    setShown(bottleBadge, GameData::TimeOfBuyPhysical > 0);
    if (dialog && dialog->isShowing()) {
        // Switches the dialog's object off directly, where ClickDiaolg_No asks the dialog to close
        // itself first.
        dialog->gameObject().setActive(false);
    }
}

void UICoinGroup::show() {
    gameObject().setActive(true);
    if (dialog && dialog->isShowing()) {
        dialog->gameObject().setActive(false);
    }
}

void UICoinGroup::hide() {
    gameObject().setActive(false);
}

bool UICoinGroup::isDialogShowing() const {
    return dialog && dialog->isShowing();
}

void UICoinGroup::onEnable() {
    // Before build has made the labels there is nothing to fill; create does the first refresh
    // itself.
    if (labelCoinCount) {
        refresh();
    }
}

void UICoinGroup::start() {
    showStamina();
}

void UICoinGroup::update(float) {
    showStamina();
}

void UICoinGroup::fixedUpdate(float) {
    const bool inMatch = gameObject().scene().index() == Global::sceneGame;
    auto roll = [inMatch](int& shown, int real, Label* label, bool heart) {
        if (shown == real) {
            return false;
        }
        const int step = rollStep(real - shown, inMatch);
        // Each fixed step recalculates the stride from what is left, so the count slows as it
        // nears the real amount. Outside a match, 100 rolling to 350 shows 200, 300, 310 and so on
        // to 340, then climbs by ones.
        shown = real > shown ? std::min(real, shown + step) : std::max(real, shown - step);
        // The heart label is left to setHeartLabel below, which knows when to write "MAX".
        if (!heart) {
            setText(label, std::to_string(shown));
        }
        return true;
    };
    roll(preCoinCount, Platform::getCoinCount(), labelCoinCount, false);
    roll(preGemCount, Platform::getGemCount(), labelGemCount, false);
    if (roll(preHeartCount, GameData::HeartCount, labelHeartCount, true)) {
        setHeartLabel(preHeartCount);
    }
}

// ---- Buttons and the refill ------------------------------------------------------------------

bool UICoinGroup::plusLocked() const {
    // An unset isBusy counts as not busy, so a screen without such a state need not provide one.
    return !GameData::IsFinishTutorial || (isBusy && isBusy());
}

void UICoinGroup::ClickPlusBtn_Coin() {
    if (!plusLocked()) {
        UIShop::open(ShopType::COINS);
    }
}

void UICoinGroup::ClickPlusBtn_Gem() {
    if (!plusLocked()) {
        UIShop::open(ShopType::GEMS);
    }
}

void UICoinGroup::ClickPlusBtn_Physical() {
    if (plusLocked()) {
        return;
    }
    openRefillDialog();
}

void UICoinGroup::openRefillDialog() {
    if (!dialog) {
        return;
    }
    dialog->show();
    dialog->hideBtnClose();
    const int hearts = GameData::HeartCount;
    // A full bar offers no purchase: there is an OK in place of yes and no, and the price row is
    // hidden, as it may still be showing from an earlier opening.
    if (hearts >= kMaxHeart) {
        dialog->showOk();
        dialog->setTitle("BUY PHYSICAL POINTS");
        dialog->setContent("Your physical point is already full!");
        setShown(heartCostRow, false);
        return;
    }
    dialog->showYesNo();
    setShown(heartCostRow, true);
    setText(labelHeartCost, std::to_string(refillCost(hearts)));
    if (hearts > 0) {
        dialog->setTitle("BUY PHYSICAL POINTS");
        dialog->setContent("Do you want to recover all your physical points?");
    } else {
        dialog->setTitle("MORE PHYSICAL POINTS REQUIRED");
        dialog->setContent("You need more Physical. Do you want to recover all your physical points?");
    }
}

void UICoinGroup::ClickDiaolg_Yes() {
    // Read again instead of kept from the opening, since recovery may have added a point while the
    // dialog was up. If the bar has filled meanwhile, neither branch runs and the dialog just
    // closes.
    const int hearts = GameData::HeartCount;
    if (hearts < kMaxHeart && cost(refillCost(hearts), CoinType::GEM)) {
        if (dialog && dialog->panel && dialog->panel->parent()) {
            // Sends up one heart for each missing point, within itemCount's limit of 15. The start
            // point is given in the space of the dialog panel's parent.
            rewardAnimation(CoinType::HEART, {80, -90}, kMaxHeart - hearts, dialog->panel->parent());
        }
        // The recovery stamp needs no reset here; updateStamina and refresh both clear it once the
        // bar is full.
        GameData::HeartCount = kMaxHeart;
        // The gems went in cost's save; the stamina they bought must be kept as surely.
        GameData::save();
    } else if (hearts < kMaxHeart) {
        // cost refused and took nothing, so the player is sent to buy gems.
        UIShop::open(ShopType::GEMS);
    }
    ClickDiaolg_No();
}

void UICoinGroup::ClickDiaolg_No() {
    if (dialog) {
        dialog->close();
    }
    // Shortly after closing, refresh sets the labels to the real amounts and switches the dialog
    // off if it is still showing.
    invoke("resumeCamera", 0.22f, [this] { refresh(); });
}

void UICoinGroup::playCoinSound() {
    play(AudioType::Sound_getcoin);
}

void UICoinGroup::playGemSound() {
    play(AudioType::Sound_getgem);
}

// ---- Flying items ----------------------------------------------------------------------------

glm::vec2 UICoinGroup::iconInLayer(CoinType type) const {
    const engine::Sprite* icon = type == CoinType::COIN  ? spriteCoin
                                 : type == CoinType::GEM ? spriteGem
                                                         : spriteHeart;
    // Falls back to the layer's origin when the icon or the effects layer has not been built.
    return icon && fx_ ? toLocal(*fx_, icon->worldCentre()) : glm::vec2(0);
}

glm::vec2 UICoinGroup::inEffects(glm::vec2 pos, const engine::Widget* parent) const {
    // The items fly over the bar, so they start from the same point in the bar's own layer.
    return parent ? toLocal(*fx_, parent->worldTransform().apply(pos)) : pos;
}

void UICoinGroup::rewardAnimation(CoinType coinType, glm::vec2 startPos, int reward, engine::Widget* parent) {
    if (!coinAnimation) {
        return;
    }
    // Start and target must both be in the effects layer's space. A start given with a parent goes
    // through the frame to get there; with a null parent it is taken as already converted.
    const glm::vec2 from = inEffects(startPos, parent);
    const glm::vec2 to = iconInLayer(coinType);
    // Purely visual: the amount has to be paid through reward or set separately, and a small coin
    // reward may launch nothing.
    for (int i = 0, n = itemCount(coinType, reward); i < n; ++i) {
        coinAnimation->show_coin(coinType, from, to);
    }
}

void UICoinGroup::rewardTimeBonusAniamtion(glm::vec2 startPos, int reward, engine::Widget* parent) {
    if (!coinAnimation) {
        return;
    }
    const glm::vec2 at = inEffects(startPos, parent);
    for (int i = 0, n = itemCount(CoinType::COIN, reward); i < n; ++i) {
        // These pop at the given point and have no icon as their target, unlike the items of
        // rewardAnimation.
        coinAnimation->show_popping(CoinType::COIN, at);
    }
}

void UICoinGroup::costHeartAniamtion() {
    if (!coinAnimation || !root_ || !root_->parent()) {
        return;
    }
    const Widget& barParent = *root_->parent();
    // The target is a fixed point in the space of the bar's parent, its x scaled by
    // MyScreen::factor, then converted to the effects layer. One heart flies there from the heart
    // icon; the spending itself is done by cost.
    const glm::vec2 target = toLocal(*fx_, barParent.worldTransform().apply({310 * MyScreen::factor, -205}));
    coinAnimation->show_coin(CoinType::HEART, iconInLayer(CoinType::HEART), target);
}

} // namespace fb
