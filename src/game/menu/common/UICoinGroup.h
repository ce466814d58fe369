#pragma once
#include "game/data/CoinType.h"
#include "game/utils/Instance.h"

#include <glm/glm.hpp>

#include <functional>
#include <memory>
#include <string>

namespace fb {

namespace engine {
class Button;
class Label;
class Scene;
class Sprite;
class Widget;
} // namespace engine

class CoinGroupAnimation;
class UIDialog;

// The currency bar at the top of the menu screens: coins, gems and stamina with rolling counters,
// stamina regeneration (a point every 15 minutes up to 10, on calendar time), the countdown of an
// unlimited-stamina bottle, a full stamina refill for gems, and the flying coins, gems and hearts.
// cost and reward are the one place where the three amounts move; both save progress. Coins and
// gems live in the host, stamina in saved progress.
class UICoinGroup : public Instance<UICoinGroup> {
public:
    // The bar on its own layer of `scene`, with its refill dialog.
    static UICoinGroup& create(engine::Scene& scene);

    // Spends `costCount` when there is enough; false changes nothing. While a bottle is active
    // stamina is not taken.
    static bool cost(int costCount, CoinType coinType);
    static void reward(int rewardCount, CoinType coinType);

    // Flying items from `startPos` (in `parent`'s space) to the matching icon; pays nothing.
    void rewardAnimation(CoinType coinType, glm::vec2 startPos, int reward, engine::Widget* parent);
    // Coins popping where they are.
    void rewardTimeBonusAniamtion(glm::vec2 startPos, int reward, engine::Widget* parent);
    // One heart flying off the heart icon.
    void costHeartAniamtion();
    void refresh();
    void show();
    void hide();
    bool isDialogShowing() const;
    void ClickPlusBtn_Coin();
    void ClickPlusBtn_Gem();
    void ClickPlusBtn_Physical();
    // The refill dialog itself, as a start without stamina opens it: the tutorial's real match
    // too, where the plus buttons stay dead.
    void openRefillDialog();
    void ClickDiaolg_Yes();
    void ClickDiaolg_No();
    void playCoinSound();
    void playGemSound();

    // A screen that must not be left just now (the kit screen with its match start pending) makes
    // this answer true, and the plus buttons wait.
    static inline std::function<bool()> isBusy;

    // ---- The rules, for the bar and its tests ---------------------------------------------
    static constexpr int kMaxHeart = 10;
    static constexpr int kSecondsPerHeart = 900;
    // The stamina clock: day of the month x 86400 + hour x 3600 + minute x 60 + second.
    static int clockStamp();
    // What the regeneration countdown reads `elapsed` seconds into a 15-minute step.
    static std::string moreInText(int elapsed);
    // A bottle's duration by kind 1, 2 or 3 (1, 6 and 12 hours); 0 for any other kind.
    static int bottleSeconds(int kind);
    // What the bottle countdown reads `elapsed` seconds after the purchase.
    static std::string bottleLeftText(int kind, int elapsed);
    // The gems a full refill costs.
    static int refillCost(int heartCount) { return 30 - 3 * heartCount; }
    // One step of a rolling counter that is `difference` away from the real amount.
    static int rollStep(int difference, bool inMatch);
    // How many items a reward flies.
    static int itemCount(CoinType coinType, int reward);
    // Regeneration and bottle, run every frame; what the two countdowns show comes out.
    struct StaminaView {
        bool showTime = false;
        std::string time;
        bool showBottle = false;
        std::string bottle;
    };
    static StaminaView updateStamina(int& timeOffset);

    // ---- Widgets and state -----------------------------------------------------------------
    engine::Label* labelCoinCount = nullptr;
    engine::Label* labelGemCount = nullptr;
    engine::Label* labelHeartCount = nullptr;
    engine::Sprite* spriteCoin = nullptr;
    engine::Sprite* spriteGem = nullptr;
    engine::Sprite* spriteHeart = nullptr;
    engine::Label* labelTime = nullptr;
    engine::Label* labelLeftMaxTime = nullptr;
    engine::Widget* bottleBadge = nullptr;
    engine::Button* btnCoin = nullptr;
    engine::Button* btnGem = nullptr;
    engine::Button* btnHeart = nullptr;
    std::unique_ptr<CoinGroupAnimation> coinAnimation;
    int preCoinCount = 0;
    int preGemCount = 0;
    int preHeartCount = 0;
    int timeOffest = 0;
    UIDialog* dialog = nullptr;
    engine::Label* labelHeartCost = nullptr;
    engine::Widget* heartCostRow = nullptr;

    UICoinGroup();
    ~UICoinGroup() override;
    void onEnable() override;
    void start() override;
    void update(float dt) override;
    void fixedUpdate(float dt) override;

private:
    void build(engine::Widget& layer);
    void showStamina();
    void setHeartLabel(int shown);
    bool plusLocked() const;
    glm::vec2 iconInLayer(CoinType type) const;
    // A point of `parent`'s space in the effects layer's.
    glm::vec2 inEffects(glm::vec2 pos, const engine::Widget* parent) const;
    engine::Widget* root_ = nullptr;
    engine::Widget* fx_ = nullptr;
};

} // namespace fb
