#include "game/menu/common/DialogTweener.h"

#include "engine/ui/Tween.h"
#include "engine/ui/Widget.h"

namespace fb {

using engine::Tween;
using engine::TweenProperty;

DialogTweener::DialogTweener(engine::Widget& widget, bool dismissAllTweens, bool showAllTweens)
    : widget_(&widget) {
    for (const auto& t : widget.tweens()) {
        if (dismissAllTweens) {
            dismissActions.push_back(t.get());
        }
        if (showAllTweens) {
            showActions.push_back(t.get());
        }
    }
}

void DialogTweener::Show() {
    for (Tween* t : dismissActions) {
        t->stop();
    }
    for (Tween* t : showActions) {
        if (t->property() == TweenProperty::Scale) {
            t->from = glm::vec4(1, 1, 1, 0);
            t->to = glm::vec4(1.1f, 1.1f, 1, 0);
            t->duration = kScaleSeconds;
        } else if (t->property() == TweenProperty::Alpha) {
            t->from = glm::vec4(0);
            t->to = glm::vec4(1, 0, 0, 0);
            t->delay = 0;
            t->duration = kShowFadeSeconds;
        }
        t->setEnabled(true);
        t->restart(true);
    }
}

void DialogTweener::Dismiss() {
    for (Tween* t : dismissActions) {
        if (t->property() == TweenProperty::Scale) {
            t->from = glm::vec4(1, 1, 1, 0);
            t->to = glm::vec4(1.1f, 1.1f, 1, 0);
            t->duration = kScaleSeconds;
        } else if (t->property() == TweenProperty::Alpha) {
            t->from = glm::vec4(0);
            t->to = glm::vec4(1, 0, 0, 0);
            t->delay = kDismissFadeDelay;
            t->duration = kDismissFadeSeconds;
        }
        t->setEnabled(true);
        t->restart(false);
    }
}

} // namespace fb
