/*
 * Animates a widget property by moving a factor between 0 and 1. Each update of an enabled tween
 * uses up the delay first, then advances the factor, applies the style's rule at the ends, and has
 * sample write the eased value to the widget. A Once tween that reaches its end goes through
 * finish, which runs the handlers. The static helpers reuse or add a tween on the widget and
 * restart it.
 */
#include "engine/ui/Tween.h"

#include "engine/ui/Widget.h"

#include <algorithm>
#include <cmath>

namespace fb::engine {

float applyEase(Ease ease, float t) {
    switch (ease) {
    case Ease::EaseIn:
        return t * t;
    case Ease::EaseOut:
        return 1 - (1 - t) * (1 - t);
    case Ease::EaseInOut:
        // Two half parabolas that meet at 0.5: t = 0.25 gives 0.125 and t = 0.75 gives 0.875.
        return t < 0.5f ? 2 * t * t : 1 - 2 * (1 - t) * (1 - t);
    case Ease::Linear:
        break;
    }
    return t;
}

Tween::Tween(Widget& target, TweenProperty property) : target_(&target), property_(property) {
    from = to = current();
}

// The factor is left alone, so turning a half-played tween round runs it back from where it
// stands.
void Tween::play(bool forward) {
    forward_ = forward;
    delayLeft_ = delay;
    enabled_ = true;
}

void Tween::resetToBeginning() {
    factor_ = forward_ ? 0.0f : 1.0f;
    delayLeft_ = delay;
    sample(factor_);
}

void Tween::restart(bool forward) {
    // The direction has to be set first, because resetToBeginning picks the starting end from it.
    forward_ = forward;
    resetToBeginning();
    play(forward);
}

glm::vec4 Tween::valueAt(float f) const {
    return from + (to - from) * applyEase(ease, std::clamp(f, 0.0f, 1.0f));
}

glm::vec4 Tween::current() const {
    const Widget& w = *target_;
    switch (property_) {
    case TweenProperty::Position:
        return {w.position, 0, 0};
    case TweenProperty::Scale:
        return {w.scale, 1, 0};
    case TweenProperty::Colour:
        return w.colour;
    case TweenProperty::Alpha:
        return {w.alpha, 0, 0, 0};
    case TweenProperty::Width:
        return {w.size.x, 0, 0, 0};
    case TweenProperty::Height:
        return {w.size.y, 0, 0, 0};
    }
    return glm::vec4(0);
}

void Tween::sample(float f) {
    const glm::vec4 v = valueAt(f);
    Widget& w = *target_;
    switch (property_) {
    case TweenProperty::Position:
        w.position = {v.x, v.y};
        break;
    case TweenProperty::Scale:
        w.scale = {v.x, v.y};
        break;
    case TweenProperty::Colour:
        w.colour = v;
        break;
    case TweenProperty::Alpha:
        w.alpha = v.x;
        break;
    case TweenProperty::Width:
        w.size.x = v.x;
        break;
    case TweenProperty::Height:
        w.size.y = v.x;
        break;
    }
}

void Tween::update(float gameDt, float realDt) {
    if (!enabled_) {
        return;
    }
    float dt = realTime ? realDt : gameDt;
    if (delayLeft_ > 0) {
        delayLeft_ -= dt;
        if (delayLeft_ > 0) {
            return;
        }
        // With 0.01 s of delay left and a 0.016 s frame, 0.006 s goes into the animation.
        dt = -delayLeft_; // what is left of this frame after the delay ran out
        delayLeft_ = 0;
    }
    // Without a duration, a step of 2 passes the end from any factor in 0..1, so a Once tween
    // finishes in a single update.
    const float step = duration > 0 ? dt / duration : 2.0f;
    factor_ += forward_ ? step : -step;
    switch (style) {
    case TweenStyle::Once:
        if (forward_ ? factor_ >= 1 : factor_ <= 0) {
            factor_ = std::clamp(factor_, 0.0f, 1.0f);
            // The exact end value is written before finish(), so handlers find the widget already
            // there.
            sample(factor_);
            finish();
            return;
        }
        break;
    case TweenStyle::Loop:
        // Wraps in both directions: 1.25 becomes 0.25, and -0.25 in reverse becomes 0.75.
        factor_ -= std::floor(factor_);
        break;
    case TweenStyle::PingPong:
        // Reflects the overshoot and turns round: 1.3 becomes 0.7. A long frame may need several
        // turns: 2.5 goes to -0.5, then to 0.5, forward again.
        while (factor_ > 1 || factor_ < 0) {
            factor_ = factor_ > 1 ? 2 - factor_ : -factor_;
            forward_ = !forward_;
        }
        break;
    }
    sample(factor_);
}

void Tween::finish() {
    // Disabled before the handlers run, so a handler that plays this tween again leaves it
    // enabled.
    enabled_ = false;
    // Handlers may change the list (a countdown sets the next step's handler from inside one).
    auto handlers = std::move(handlers_);
    handlers_.clear();
    std::vector<Handler> kept;
    for (auto& h : handlers) {
        if (!h.oneShot) {
            kept.push_back(h);
        }
    }
    // Whatever a handler adds goes after the handlers that stay, unless it cleared the list.
    finishing_ = true;
    clearedWhileFinishing_ = false;
    for (auto& h : handlers) {
        h.fn();
    }
    finishing_ = false;
    if (clearedWhileFinishing_) {
        kept.clear();
    }
    // If a lasting handler A adds C while a one-shot B also runs, the list ends as A, C; had A
    // cleared the list first, only C would remain.
    kept.insert(kept.end(), handlers_.begin(), handlers_.end());
    handlers_ = std::move(kept);
}

void Tween::addOnFinished(std::function<void()> handler, bool oneShot) {
    handlers_.push_back({std::move(handler), oneShot});
}

void Tween::clearOnFinished() {
    handlers_.clear();
    if (finishing_) {
        clearedWhileFinishing_ = true;
    }
}

void Tween::setOnFinished(std::function<void()> handler) {
    clearOnFinished();
    addOnFinished(std::move(handler));
}

Tween& Tween::begin(Widget& widget, TweenProperty property, float duration, glm::vec4 to) {
    Tween* t = widget.tween(property);
    if (!t) {
        t = &widget.addTween(property);
    }
    // Must be read before restart, which writes `from` to the widget at once. A reused tween keeps
    // its earlier delay, style, ease and handlers.
    t->from = t->current();
    t->to = to;
    t->duration = duration;
    t->restart(true);
    return *t;
}

Tween& Tween::position(Widget& w, float duration, glm::vec2 to) {
    return begin(w, TweenProperty::Position, duration, {to, 0, 0});
}
Tween& Tween::scaleTo(Widget& w, float duration, glm::vec2 to) {
    return begin(w, TweenProperty::Scale, duration, {to, 1, 0});
}
Tween& Tween::colourTo(Widget& w, float duration, glm::vec4 to) {
    return begin(w, TweenProperty::Colour, duration, to);
}
Tween& Tween::alphaTo(Widget& w, float duration, float to) {
    return begin(w, TweenProperty::Alpha, duration, {to, 0, 0, 0});
}

} // namespace fb::engine
