#pragma once
#include "game/data/PackageOpening.h"

#include <glm/glm.hpp>

#include <array>
#include <memory>

namespace fb {

namespace engine {
class Button;
class Label;
class Sprite;
class Widget;
} // namespace engine

class PackageSparkles;
class ScreenPage;
class UICard;

// Opening a package: the cards come one at a time, each growing in as a big card (or as the coins
// or gems it turned into) over light rays and a glow in its team's colour, with sparks for the
// special ones where the phone can afford them; skip lays out the whole package at once.
class PackageOpenView {
public:
    explicit PackageOpenView(engine::Widget& root);
    ~PackageOpenView();

    ScreenPage* widgetPackage_Open = nullptr;
    UICard* card_Open1 = nullptr;
    std::array<UICard*, PackageOpening::kCards> card_Open2{};
    std::array<engine::Widget*, PackageOpening::kCards> convertSmall{};
    engine::Widget* convertBig = nullptr;
    engine::Sprite* spriteConvert = nullptr;
    engine::Label* labelConvertCaption = nullptr;
    engine::Label* labelConvertCount = nullptr;
    engine::Widget* remainingGroup = nullptr;
    engine::Label* labelRemaining = nullptr;
    engine::Label* labelKind = nullptr;
    engine::Sprite* spriteGlow = nullptr;
    engine::Sprite* spriteRays = nullptr;
    engine::Sprite* spriteUpgradeTag = nullptr;
    engine::Button* btnNext = nullptr;
    engine::Button* btnSkip = nullptr;
    PackageSparkles* sparkles = nullptr;

    // Starts an opening of these ten cards; `paid` receives what surplus cards turn into.
    void begin(bool isNormalPackage, const PackageOpening::Package& cards, bool canSkip,
               const PackageOpening::Payer& paid);
    // The next card; false when all ten are out (the opening is over).
    bool next();
    void skip();
    void hide();
    const PackageOpening* opening() const { return opening_.get(); }
    int indexInPackage() const { return opening_ ? opening_->indexInPackage() : 0; }
    // The big card's bar has run up: can its team rise a level now?
    bool isCanUpgrade() const;
    // Where a card of `team` glows: rate S, else by its type.
    static glm::vec4 glowColour(int team);

    static constexpr float kBigScale = 1.5f, kSmallScale = 0.6f;
    static constexpr float kGrowSeconds = 0.3f;

private:
    void reveal();
    void grownIn();
    void showSkipped(int i);
    void clearSparkles();
    std::unique_ptr<PackageOpening> opening_;
    PackageOpening::Payer paid_;
};

} // namespace fb
