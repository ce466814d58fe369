/*
 * Drives a widget's existing tweens forward to show it and backward to dismiss it. The lists hold
 * plain pointers to tweens the widget owns, so tweens must be added before construction and must
 * outlive this object.
 */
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

namespace {

// The settings the dialogs' tweens take for showing (forward) and for dismissing (played back).
void shape(Tween& t, bool showing) {
    if (t.property() == TweenProperty::Scale) {
        t.from = glm::vec4(1, 1, 1, 0);
        t.to = glm::vec4(1.1f, 1.1f, 1, 0);
        t.duration = DialogTweener::kScaleSeconds;
    } else if (t.property() == TweenProperty::Alpha) {
        t.from = glm::vec4(0);
        t.to = glm::vec4(1, 0, 0, 0);
        // A dismissal fades from 0.1 s to 0.2 s, finishing just before DialogDismissListener hides
        // the object after 0.21 s.
        t.delay = showing ? 0 : DialogTweener::kDismissFadeDelay;
        t.duration = showing ? DialogTweener::kShowFadeSeconds : DialogTweener::kDismissFadeSeconds;
    }
    t.setEnabled(true);
    t.restart(showing);
}

} // namespace

void DialogTweener::Show() {
    // Stopped first, because a dismissal may still be running and the same tween is usually in
    // both lists.
    for (Tween* t : dismissActions) {
        t->stop();
    }
    for (Tween* t : showActions) {
        shape(*t, true);
    }
}

void DialogTweener::Dismiss() {
    for (Tween* t : dismissActions) {
        shape(*t, false);
    }
}

} // namespace fb
