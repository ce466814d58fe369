/*
 * Spawns short-lived currency sprites in a widget layer and lets them run on their own. appear()
 * creates an item and scales it up, then show_coin() adds a flight and a fade, while
 * show_popping() adds only a fade. Tweens and the item's own age both run on real time, so
 * movement, sound and removal stay in step. The durations are chosen to end at the 1.1 s lifetime.
 */
#include "game/menu/common/CoinGroupAnimation.h"

#include "engine/core/Random.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Tween.h"
#include "engine/ui/UiRoot.h"

#include <string>

namespace fb {
namespace {

using engine::TweenProperty;

constexpr float kItemSize = 34;

} // namespace

// One flying item: tweens move it, its own clock sounds it and takes it away.
class CoinGroupAnimation::FlyingItem : public engine::Sprite {
public:
    // Takes its own copy of the sound handler, so replacing onSound later leaves items already in
    // flight unchanged.
    FlyingItem(CoinType type, std::function<void(CoinType)> sound, float lifetime, float soundAt)
        : Sprite("coinGroupItem", CoinGroupAnimation::spriteFor(type)), type_(type), sound_(std::move(sound)),
          lifetime_(lifetime), soundAt_(soundAt) {}

    void update(float, float realDt) override {
        const float before = age_;
        age_ += realDt;
        // Fires only on the frame that crosses soundAt_, for example from 0.49 to 0.51 with
        // soundAt_ at 0.5, so a long frame neither skips nor repeats it. A negative soundAt_ means
        // silence.
        if (soundAt_ >= 0 && before < soundAt_ && age_ >= soundAt_ && sound_) {
            sound_(type_);
        }
        if (age_ >= lifetime_ && ui()) {
            // Removal is deferred because the item is still inside its own update().
            ui()->destroyLater(*this);
        }
    }

private:
    CoinType type_;
    std::function<void(CoinType)> sound_;
    float lifetime_;
    float soundAt_;
    float age_ = 0;
};

namespace {

engine::Tween& tween(engine::Widget& w, TweenProperty property, glm::vec4 from, glm::vec4 to, float delay,
                     float duration, engine::Ease ease = engine::Ease::Linear) {
    engine::Tween& t = w.addTween(property);
    t.realTime = true;
    t.from = from;
    t.to = to;
    t.delay = delay;
    t.duration = duration;
    t.ease = ease;
    t.restart(true);
    return t;
}

glm::vec2 jitter() {
    return {static_cast<float>(engine::Random::range(-15, 15)),
            static_cast<float>(engine::Random::range(-15, 15))};
}

} // namespace

const char* CoinGroupAnimation::spriteFor(CoinType type) {
    switch (type) {
    case CoinType::COIN:
        return "sprite_coingroup_coin";
    case CoinType::GEM:
        return "sprite_coingroup_gem";
    case CoinType::HEART:
        return "sprite_coingroup_heart";
    }
    // Reached only by a value outside the enumerators.
    return "sprite_coingroup_coin";
}

CoinGroupAnimation::FlyingItem& CoinGroupAnimation::appear(CoinType type, glm::vec2 at) {
    auto& item = layer_->add<FlyingItem>(type, onSound, 1.1f, 0.5f);
    item.size = {kItemSize, kItemSize};
    item.position = at + jitter();
    // Starts at nothing, so the item stays unseen through its random delay.
    item.scale = {0, 0};
    tween(item, TweenProperty::Scale, {0, 0, 0, 0}, {1, 1, 0, 0}, engine::Random::range(0.0f, 0.2f), 0.3f,
          engine::Ease::EaseOut);
    return item;
}

void CoinGroupAnimation::show_coin(CoinType type, glm::vec2 from, glm::vec2 to) {
    engine::Widget& item = appear(type, from);
    // Starts from the scattered position, not from `from`, or the item would jump as it sets off.
    // The latest flight ends at 0.5 + 0.5 = 1.0 s, just when the fade begins.
    tween(item, TweenProperty::Position, {item.position, 0, 0}, {to, 0, 0}, engine::Random::range(0.3f, 0.5f),
          0.5f, engine::Ease::EaseIn);
    tween(item, TweenProperty::Alpha, {1, 0, 0, 0}, {0, 0, 0, 0}, 1.0f, 0.1f);
}

void CoinGroupAnimation::show_popping(CoinType type, glm::vec2 at) {
    tween(appear(type, at), TweenProperty::Alpha, {1, 0, 0, 0}, {0, 0, 0, 0}, 0.3f, 0.8f);
}

int CoinGroupAnimation::activeCount() const {
    int n = 0;
    for (const auto& c : layer_->children()) {
        // The layer may hold other widgets, so only flying items are counted.
        n += dynamic_cast<const CoinGroupAnimation::FlyingItem*>(c.get()) != nullptr ? 1 : 0;
    }
    return n;
}

} // namespace fb
