#pragma once
#include "game/input/ButtonID.h"
#include "game/utils/Instance.h"

#include <array>

namespace fb {

namespace engine {
class Button;
class Label;
class Widget;
} // namespace engine

struct MenuScreen;

// The shop's tabs.
enum class ShopType { TEAM = 0, COINS = 1, GEMS = 2, PHYSICAL = 3 };

// The shop scene's screen: for now the coin and gem packs, bought through the host. A bought
// pack is credited by the host, which then reports it (OnIAPSuccess) and the coins or gems fly
// into the currency bar. The card and stamina-bottle tabs open on the coin tab until they exist.
class UIShop : public Instance<UIShop> {
public:
    // The tab the scene opens on; set by whoever sends the player here.
    static inline ShopType willShowShopType = ShopType::COINS;
    ShopType currentShopType = ShopType::COINS;

    static constexpr int kPackCount = 6;

    // Sends the player to that tab: in place when the shop is up, else the shop scene opens on it
    // (a shortfall anywhere lands here).
    static void open(ShopType type);

    void build(const MenuScreen& screen);
    void start() override;
    void onDestroy() override;

    void handleClick(ButtonID id);
    void handleBack();
    void show_coin();
    void show_gem();
    // The host reports a finished purchase: packs 0-5 are coins, 6-11 gems.
    void OnIAPSuccess(int index);

    std::array<engine::Button*, kPackCount> packs{};
    std::array<engine::Label*, kPackCount> labelReward{};
    std::array<engine::Label*, kPackCount> labelCost{};
    std::array<engine::Widget*, kPackCount> spriteAdFree{};
    engine::Button* btnCoins = nullptr;
    engine::Button* btnGems = nullptr;

private:
    void showPacks(ShopType type);
    void selectTab(engine::Button* selected);
};

} // namespace fb
