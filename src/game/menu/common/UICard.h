#pragma once
#include "engine/ui/Widget.h"
#include "game/data/CardType.h"

#include <functional>
#include <memory>
#include <string>

namespace fb {

namespace engine {
class Button;
class Image;
class Label;
class Sprite;
class TextureWidget;
} // namespace engine

// The team card of the menus: the team's badge on the background of its type, its name, rate
// and level, and (where the card counts) the cards it holds toward its next level as a bar, with
// "MAX" at level 10 and the upgrade marks when it can go up. Set the card's fields, then setUp();
// refreshInfomation() redraws it for another team.
class UICard : public engine::Widget {
public:
    explicit UICard(std::string name = "UICard", int indexInTeamData = 0);
    ~UICard() override;

    static constexpr float kWidth = 140, kHeight = 206;
    static constexpr float kBarWidth = 102, kBarHeight = 12;
    static constexpr float kLogoScale = 0.4f;

    // Settings, as a screen sets them before setUp().
    int indexInTeamData = 0;
    bool isUseUpdateThings = false; // the card shows its counts and upgrade marks
    bool isHideLevelAndRate = false;
    CardType cardType = CardType::OFFENSIVE;
    // Shown instead of the saved level when isComLevel (a computer team at another level).
    std::string level;
    bool isComLevel = false;
    bool isCombine = false;
    int combineSelectCount = 0;

    // What a tap on the card and its upgrade button do (team management sets them).
    std::function<void(UICard&)> onTap;
    std::function<void(UICard&)> onUpgrade;

    engine::Button* btnUpgrate = nullptr;
    engine::Sprite* spriteCount = nullptr;
    engine::Sprite* spriteCountBg = nullptr;
    engine::Sprite* spriteCost = nullptr;
    engine::Sprite* spriteUpgradeTag = nullptr;
    engine::Sprite* spriteUpgradeEffect = nullptr;
    engine::Sprite* spriteBg = nullptr;
    engine::TextureWidget* textureLogo = nullptr;
    engine::Label* labelName = nullptr;
    engine::Label* labelCount = nullptr;
    engine::Label* labelLevel = nullptr;
    engine::Label* labelRate = nullptr;
    engine::Label* labelCost = nullptr;
    engine::Label* labelLevel_Text = nullptr;
    engine::Label* labelRate_Text = nullptr;
    engine::Widget* ojLabelInfo = nullptr;
    engine::Widget* ojBtnUpgradeThing = nullptr;
    engine::Sprite* spriteTag = nullptr;

    // The settings take effect and the card shows its team (what the card does when it first
    // shows).
    void setUp();
    void refreshInfomation();
    void refeshCardCount();
    void OnFocus();
    void OnUnFocus();
    void OnClick();
    void OnClickUpgrate();
    // After an upgrade: the bar, full again, runs down to what the new level needs.
    void playReduceAnimation();
    void changeLevel(int _level);
    bool isCanUpgrade() const;
    // 0 for a rate-D team ... 4 for rate S (0 for a team in no list).
    int getRate() const;

    // The bar's width for the team's cards now.
    float barWidth() const;
    bool isReducing() const { return reduceTarget_ >= 0; }

    void update(float gameDt, float realDt) override;

    // The badge of a team row as a UI picture, shared while any card shows it.
    static std::shared_ptr<engine::Image> logoImage(int row);

private:
    void build();
    void setBar(float width);
    float reduceTarget_ = -1;
    float reduceClock_ = 0;
    bool reduceWaitFrame_ = false;
};

} // namespace fb
