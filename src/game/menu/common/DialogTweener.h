#pragma once
#include <vector>

namespace fb {

namespace engine {
class Tween;
class Widget;
} // namespace engine

// The show and dismiss animations of one widget of a dialog (its panel, its shade). Scale tweens
// grow from 1 to 1.1, alpha tweens fade in; dismissing plays them back from their end.
class DialogTweener {
public:
    // With the flags set (as they usually are), every tween the widget has now animates both
    // the showing and the dismissal.
    explicit DialogTweener(engine::Widget& widget, bool dismissAllTweens = true, bool showAllTweens = true);

    std::vector<engine::Tween*> dismissActions;
    std::vector<engine::Tween*> showActions;

    engine::Widget& widget() const { return *widget_; }
    // The dialog was shown: dismiss tweens stop, show tweens play forward from their start.
    void Show();
    // The dismiss tweens play in reverse from their end.
    void Dismiss();

    static constexpr float kScaleSeconds = 0.2f;
    static constexpr float kShowFadeSeconds = 0.3f;
    static constexpr float kDismissFadeDelay = 0.1f;
    static constexpr float kDismissFadeSeconds = 0.1f;

private:
    engine::Widget* widget_;
};

} // namespace fb
