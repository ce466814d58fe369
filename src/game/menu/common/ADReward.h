#pragma once
#include "engine/ui/Widget.h"

namespace fb {

namespace engine {
class Button;
class Label;
class Scene;
class Sprite;
} // namespace engine

class ADButton;

// The pop-up that pays a watched advert: its gem or coins, claimed with one tap. It draws above
// everything of its scene and blocks the screen below while it is up.
class ADReward : public engine::Widget {
public:
    // The pop-up on a layer of its own in `scene`, hidden.
    static ADReward& create(engine::Scene& scene);

    engine::Sprite* spriteGem = nullptr;
    engine::Sprite* spriteCoin = nullptr;
    engine::Label* labelCount = nullptr;
    engine::Button* btnClaim = nullptr;
    bool isGem = true;
    ADButton* adButton = nullptr;

    // The pop-up's parent layer is what shows and hides.
    void show();
    void hide();
    bool isShowing() const;
    void changeToGem();
    void changeToCoin();
    // Pays, counts the advert and hides.
    void click();

    ADReward();

private:
    void build();
};

} // namespace fb
