#pragma once
#include "engine/ui/Button.h"

namespace fb {

namespace engine {
class Label;
class Sprite;
} // namespace engine

class ADReward;

// The rewarded-advert button (achievements, shop): shows what the next advert pays (+1 gem for
// the first six of a day, +100 coins after), looks ready only while the host has an advert, and
// plays one when tapped. When the host reports the advert closed, the reward pop-up shows.
// Without a host, or on a host that cannot play adverts, the button does not show.
class ADButton : public engine::Button {
public:
    explicit ADButton(std::string name = "ADButton");

    std::string textureAvailable = "sprite_btn_teal";
    std::string textureUnAvailable = "sprite_dialog_btn3";
    engine::Sprite* spriteGem = nullptr;
    engine::Sprite* spriteCoin = nullptr;
    engine::Label* labelCount = nullptr;
    ADReward* adReward = nullptr;

    // What its screen calls as it shows the button.
    void onEnable();
    void changeToGem();
    void changeToCoin();
    // The face follows the host's advert; a closed advert brings the reward.
    void update(float gameDt, float realDt) override;
    void click();

    static constexpr float kWidth = 150, kHeight = 120;

private:
    bool isGemShown_ = true;
};

} // namespace fb
