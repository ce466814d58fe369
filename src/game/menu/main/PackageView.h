#pragma once
#include <glm/glm.hpp>

namespace fb {

namespace engine {
class Button;
class Label;
class Sprite;
class Widget;
} // namespace engine

class ScreenPage;

// The package page: the packages the player holds, each with its open button, and the two kinds
// on sale, normal for coins and advance for gems. A purchase sends a package flying into the
// player's and says so in a tip.
class PackageView {
public:
    explicit PackageView(engine::Widget& root);

    ScreenPage* widgetPackage = nullptr;
    engine::Button* btnBack = nullptr;
    engine::Button* btnBuyNormal = nullptr;
    engine::Button* btnBuyAdvance = nullptr;
    engine::Button* btnOpenNormal = nullptr;
    engine::Button* btnOpenAdvance = nullptr;
    engine::Label* labelNormalCount = nullptr;
    engine::Label* labelAdvanceCount = nullptr;
    engine::Sprite* spriteMyNormal = nullptr;
    engine::Sprite* spriteMyAdvance = nullptr;
    engine::Widget* tip = nullptr;
    engine::Label* labelTip = nullptr;
    engine::Sprite* spriteFlying = nullptr;

    // Captions and open buttons from the saved counts; the tip and the flying package hidden.
    void refresh();
    // A package of that kind was bought: the tip, and the package flying to the player's.
    void playBought(bool isNormal);
    // The player's package of that kind pulses (after the flight).
    void pulse(bool isNormal);
    void cancelPulse();

    static constexpr int kNormalPrice = 1000; // coins
    static constexpr int kAdvancePrice = 20;  // gems
};

} // namespace fb
