#pragma once
#include <glm/glm.hpp>

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace fb {

namespace engine {
class Button;
class Label;
class Sprite;
class Widget;
} // namespace engine

class CoinGroupAnimation;
class ScreenPage;
class UITimeLimitedOffer;

// The main menu's main page: the ways into play (quick play, leagues, levels), the team, package
// and shop buttons, the daily bonus, the timed coin bonus with its countdown, the limited offer
// with its countdown, achievements, settings, more games, watching a match and quitting, with
// their notification dots.
class MainView {
public:
    static constexpr glm::vec2 kBonusFrom{-320, -175};
    static constexpr glm::vec2 kBonusTo{-320, -195};

    // `onQuit` and `onWatch` answer the quit and watch buttons, which are no screen buttons.
    MainView(engine::Widget& root, std::function<void()> onQuit, std::function<void()> onWatch);
    ~MainView();

    ScreenPage* widgetMain = nullptr;
    engine::Button* btnQuickPlay = nullptr;
    engine::Button* btnLeagues = nullptr;
    engine::Button* btnLevels = nullptr;
    engine::Button* btnTeamManage = nullptr;
    engine::Button* btnPackages = nullptr;
    engine::Button* btnTimeBonus = nullptr;
    engine::Button* btnDailyBonus = nullptr;
    engine::Button* btnOffer = nullptr;
    engine::Button* btnSettings = nullptr;
    engine::Button* btnAchievement = nullptr;
    engine::Button* btnShop = nullptr;
    engine::Button* btnMoreGames = nullptr;
    engine::Button* btnWatch = nullptr;
    engine::Button* btnQuit = nullptr;

    engine::Sprite* spriteAchievementDot = nullptr;
    engine::Sprite* spriteMoreGamesDot = nullptr;
    engine::Sprite* spriteDailyBonusDot = nullptr;
    engine::Sprite* spriteTeamManageDot = nullptr;
    engine::Sprite* spriteShopDot = nullptr;
    engine::Sprite* spriteTimeBonusDot = nullptr;

    // The time bonus: its coins, its countdown or amount, and the "+" that rises from it.
    engine::Sprite* spriteTimeBonusCoin = nullptr;
    engine::Sprite* spriteTimeBonusClock = nullptr;
    engine::Label* labelTimeBonus = nullptr;
    engine::Label* labelBonus = nullptr;
    UITimeLimitedOffer* labelOfferTime = nullptr;
    engine::Label* labelPackageCount = nullptr;
    engine::Sprite* spritePackageCount = nullptr;

    // The widgets at the frame's left edge, which a display notch pushes right.
    std::vector<engine::Widget*> leftEdge;

    // What the time bonus shows: all taken (nothing), waiting (`amount`, with its coins and dot
    // on the main page) or counting down.
    void showTimeBonus(bool allClaimed, bool waiting, int amount, const std::string& countdown,
                       bool mainInFront);
    // The "+" amount rising from `from` to `to` (the time bonus's by default), with coins popping
    // 50 above where it starts.
    void playBonusGain(int coins, glm::vec2 from = kBonusFrom, glm::vec2 to = kBonusTo);
    void refreshPackageCount(int count);

private:
    std::unique_ptr<CoinGroupAnimation> pop_;
};

} // namespace fb
