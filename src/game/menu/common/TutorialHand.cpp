#include "game/menu/common/TutorialHand.h"

#include "engine/core/MathConstants.h"
#include <cmath>

namespace fb {

TutorialHand::TutorialHand() : Sprite("ojHand", "sprite_main_hand") {
    size = {kSize, kSize};
    // The fingertip is the top of the picture, a little left of its middle.
    pivot = {0.5f, 1.0f};
    visible = false;
    depth = 500;
}

void TutorialHand::pointAt(glm::vec2 spot) {
    spot_ = spot;
    clock_ = 0;
    position = spot;
    visible = true;
}

void TutorialHand::hide() {
    visible = false;
}

void TutorialHand::update(float, float realDt) {
    // A tap every 0.8 s: down onto the spot and back.
    clock_ = std::fmod(clock_ + realDt, 0.8f);
    const float k = std::sin(clock_ / 0.8f * engine::kTwoPi);
    position = spot_ + glm::vec2(6, -8) * (0.5f - 0.5f * k);
    scale = glm::vec2(1.0f - 0.06f * (0.5f + 0.5f * k));
}

} // namespace fb
