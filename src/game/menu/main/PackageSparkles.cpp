/*
 * Throws out a ring of sparks when it is built, then adds drifting ones at a steady rate for as
 * long as it is updated. Each spark is a child widget that moves, fades and removes itself, so no
 * list is kept and the child count is the number of sparks.
 */
#include "game/menu/main/PackageSparkles.h"

#include "engine/core/MathConstants.h"
#include "engine/core/Random.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/UiRoot.h"

#include <cmath>

namespace fb {
namespace {

// One spark: drifts, shrinks and fades over its life, then goes.
class Spark : public engine::Sprite {
public:
    Spark(glm::vec2 velocity, float life)
        : Sprite("spark", "sprite_sparkle"), velocity_(velocity), life_(life) {}
    void update(float, float realDt) override {
        age_ += realDt;
        position += velocity_ * realDt;
        // Keeps a quarter of the speed per second at any frame rate: two frames of 0.5 s multiply
        // by 0.5 twice, which is 0.25.
        velocity_ *= std::pow(0.25f, realDt);
        const float k = std::max(0.0f, 1 - age_ / life_);
        alpha = k;
        scale = glm::vec2(0.4f + 0.6f * k);
        if (age_ >= life_ && ui()) {
            ui()->destroyLater(*this);
        }
    }

private:
    glm::vec2 velocity_;
    float life_;
    float age_ = 0;
};

} // namespace

PackageSparkles::PackageSparkles(glm::vec4 tint, glm::vec2 area)
    : Widget("PackageSparkles"), tint_(tint), area_(area) {
    for (int i = 0; i < kBurst; ++i) {
        spawn(true);
    }
}

void PackageSparkles::spawn(bool burst) {
    using engine::Random;
    const float angle = Random::range(0.0f, engine::kTwoPi);
    const glm::vec2 dir(std::cos(angle), std::sin(angle));
    glm::vec2 at =
        burst ? dir * 20.0f : glm::vec2(Random::range(-0.5f, 0.5f), Random::range(-0.5f, 0.5f)) * area_;
    const glm::vec2 velocity =
        burst ? dir * Random::range(160.0f, 320.0f) : glm::vec2(0, Random::range(20.0f, 60.0f));
    auto& s = add<Spark>(velocity, burst ? Random::range(0.6f, 1.1f) : Random::range(0.8f, 1.6f));
    const float size = Random::range(14.0f, 30.0f);
    s.size = {size, size};
    s.position = at;
    s.colour = glm::mix(tint_, glm::vec4(1), 0.45f);
}

void PackageSparkles::update(float, float realDt) {
    // The fraction left over is carried on: at 60 frames a second 0.3 is owed per frame, so a
    // spark comes every third or fourth frame, and one long frame makes several.
    owed_ += realDt * kPerSecond;
    while (owed_ >= 1) {
        owed_ -= 1;
        spawn(false);
    }
}

int PackageSparkles::sparks() const {
    return static_cast<int>(children().size());
}

} // namespace fb
