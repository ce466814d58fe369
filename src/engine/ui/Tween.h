#pragma once
#include <glm/glm.hpp>

#include <functional>
#include <vector>

namespace fb::engine {

class Widget;

enum class TweenProperty { Position, Scale, Colour, Alpha, Width, Height };
// Once stops at the end and fires the finish handlers; Loop starts over; PingPong turns back.
enum class TweenStyle { Once, Loop, PingPong };
enum class Ease { Linear, EaseIn, EaseOut, EaseInOut };

// Animates one property of a widget from `from` to `to`. Values are vec4s whatever the property:
// position and scale use x and y, colour all four, alpha, width and height only x. A tween runs
// in game time (stops while the game is paused) unless `realTime` is set.
class Tween {
public:
    Tween(Widget& target, TweenProperty property);

    Widget& target() const { return *target_; }
    TweenProperty property() const { return property_; }

    glm::vec4 from{0};
    glm::vec4 to{0};
    float duration = 1;
    float delay = 0;
    TweenStyle style = TweenStyle::Once;
    Ease ease = Ease::Linear;
    bool realTime = false;

    // Runs from the current point toward the end (forward) or the start (reverse); the delay
    // counts down first.
    void play(bool forward = true);
    void playForward() { play(true); }
    void playReverse() { play(false); }
    // Back to the start of the current direction (0 forward, 1 reverse), applied at once.
    void resetToBeginning();
    // Reset and play: plays again from the beginning in that direction.
    void restart(bool forward = true);
    void stop() { enabled_ = false; }
    bool enabled() const { return enabled_; }
    void setEnabled(bool enabled) { enabled_ = enabled; }
    bool forward() const { return forward_; }
    float factor() const { return factor_; }
    // Applies the value at `factor` (0 = from, 1 = to) without changing the play state.
    void sample(float factor);
    glm::vec4 valueAt(float factor) const;

    // Called once each time a Once tween reaches its end. A handler may clear or add handlers.
    void addOnFinished(std::function<void()> handler, bool oneShot = false);
    void setOnFinished(std::function<void()> handler);
    void clearOnFinished();

    void update(float gameDt, float realDt);

    // Reads the property's current value off the widget.
    glm::vec4 current() const;

    // Starts a tween of `property` on `widget` from its current value to `to` (reusing the
    // widget's first tween of that property), forward from the beginning.
    static Tween& begin(Widget& widget, TweenProperty property, float duration, glm::vec4 to);
    static Tween& position(Widget& w, float duration, glm::vec2 to);
    static Tween& scaleTo(Widget& w, float duration, glm::vec2 to);
    static Tween& colourTo(Widget& w, float duration, glm::vec4 to);
    static Tween& alphaTo(Widget& w, float duration, float to);

private:
    void finish();

    Widget* target_;
    TweenProperty property_;
    bool enabled_ = false;
    bool forward_ = true;
    float factor_ = 0;
    float delayLeft_ = 0;
    struct Handler {
        std::function<void()> fn;
        bool oneShot;
    };
    std::vector<Handler> handlers_;
    bool finishing_ = false;
    bool clearedWhileFinishing_ = false;
};

float applyEase(Ease ease, float t);

} // namespace fb::engine
