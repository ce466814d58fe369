#pragma once
#include "game/data/TodayCards.h"
#include "game/input/ButtonID.h"
#include "game/utils/Instance.h"

#include <array>

namespace fb {

namespace engine {
class Button;
class Label;
class ScrollView;
class Sprite;
class Widget;
} // namespace engine

struct MenuScreen;
class ADButton;
class UICard;
class UIDialog;

// The shop's tabs.
enum class ShopType { TEAM = 0, COINS = 1, GEMS = 2, PHYSICAL = 3 };

// The shop scene's screen: today's team cards (a daily stock whose price rises with every card
// bought), the coin and gem packs bought through the host, and the unlimited-stamina bottles for
// gems. A bought pack is credited by the host, which then reports it (OnIAPSuccess) and the coins
// or gems fly into the currency bar.
class UIShop : public Instance<UIShop> {
public:
    // The tab the scene opens on; set by whoever sends the player here (today's cards otherwise).
    static inline ShopType willShowShopType = ShopType::TEAM;
    ShopType currentShopType = ShopType::TEAM;

    static constexpr int kPackCount = 6;
    static constexpr int kBottles = 3;

    // Sends the player to that tab: in place when the shop is up, else the shop scene opens on it
    // (a shortfall anywhere lands here).
    static void open(ShopType type);

    void build(const MenuScreen& screen);
    void start() override;
    void onDestroy() override;

    void handleClick(ButtonID id);
    void handleBack();
    void show_team();
    void show_coin();
    void show_gem();
    void show_physical();
    // The host reports a finished purchase: packs 0-5 are coins, 6-11 gems.
    void OnIAPSuccess(int index);
    // The card dialog of slot s (0 to 9), and its two purchases.
    void showCardDialog(int slot);
    void buyOneCard();
    void buyAllCards();
    void buyBottle(int kind);

    std::array<engine::Button*, kPackCount> packs{};
    std::array<engine::Label*, kPackCount> labelReward{};
    std::array<engine::Label*, kPackCount> labelCost{};
    std::array<engine::Widget*, kPackCount> spriteAdFree{};
    std::array<engine::Label*, kPackCount> labelDiscript{};
    std::array<engine::Sprite*, kPackCount> spritePhysicalGem{};
    engine::Button* btnTeam = nullptr;
    engine::Button* btnCoins = nullptr;
    engine::Button* btnGems = nullptr;
    engine::Button* btnPhysical = nullptr;
    engine::Sprite* spriteDot = nullptr;
    engine::Widget* widgetTeam = nullptr;
    engine::Widget* widgetCoin = nullptr;
    engine::ScrollView* scrollCards = nullptr;
    std::array<engine::Widget*, TodayCards::kSlots> slotWidgets{};
    std::array<UICard*, TodayCards::kSlots> cards{};
    std::array<engine::Label*, TodayCards::kSlots> slotPrices{};
    std::array<engine::Sprite*, TodayCards::kSlots> slotPriceIcons{};
    std::array<engine::Label*, TodayCards::kSlots> slotLeft{};
    std::array<int, TodayCards::kSlots> slotTeams{};
    engine::Label* labelCardsNote = nullptr;
    engine::Label* labelPhysicalNote = nullptr;
    ADButton* ADbutton = nullptr;
    UIDialog* dialog = nullptr;     // the card dialog
    UIDialog* tipsDialog = nullptr; // the shop's messages
    UICard* cardBuy = nullptr;
    engine::Label* labelLeft = nullptr;
    engine::Label* labelOneCost = nullptr;
    engine::Label* labelAllCost = nullptr;
    engine::Sprite* spriteOneCost = nullptr;
    engine::Sprite* spriteAllCost = nullptr;
    engine::Button* btnBuyOne = nullptr;
    engine::Button* btnBuyAll = nullptr;
    engine::Label* labelTip = nullptr;
    int currentIndexInTenCard = 0;

private:
    void showPacks(ShopType type);
    void selectTab(engine::Button* selected);
    void refreshSlots();
    void refreshCardDialog();
    void showTip(const std::string& text);
    void afterCardPurchase(PurchaseResult r, const TodayCards::Bought& b, bool all);
    void showMessage(const std::string& title, const std::string& text, bool ok);
};

} // namespace fb
