#pragma once
#include "engine/ui/Sprite.h"

namespace fb {

// The tutorial's pointing hand: shown where it is put, its fingertip on the spot, tapping at it.
// Hidden until the tutorial shows it.
class TutorialHand : public engine::Sprite {
public:
    TutorialHand();
    // Puts the fingertip at `spot` (in the parent's space) and shows the hand.
    void pointAt(glm::vec2 spot);
    void hide();
    glm::vec2 spot() const { return spot_; }
    void update(float gameDt, float realDt) override;

    static constexpr float kSize = 64;

private:
    glm::vec2 spot_{0};
    float clock_ = 0;
};

} // namespace fb
