#include "game/menu/common/DialogDismissListener.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/ui/Widget.h"
#include "game/data/GameHelper.h"

namespace fb {

DialogTweener& DialogDismissListener::addTweener(engine::Widget& animated) {
    tweeners_.push_back(std::make_unique<DialogTweener>(animated));
    return *tweeners_.back();
}

void DialogDismissListener::Dismiss() {
    dismiss = true;
    for (const auto& t : tweeners_) {
        t->Dismiss();
    }
    startTime = engine::Time::realtimeSinceStartup();
}

void DialogDismissListener::SetOnFinished(std::function<void()> handler) {
    onFinished.clear();
    onFinished.push_back(std::move(handler));
}

void DialogDismissListener::onEnable() {
    dismiss = false;
    if (widget) {
        widget->alpha = 1;
    }
    for (const auto& t : tweeners_) {
        t->Show();
    }
}

void DialogDismissListener::update(float) {
    if (!dismiss || engine::Time::realtimeSinceStartup() - startTime <= kDismissSeconds) {
        return;
    }
    gameObject().setActive(false);
    // A copy: a handler may show the dialog again or set new handlers.
    const auto handlers = onFinished;
    for (const auto& h : handlers) {
        if (h) {
            h();
        }
    }
}

// Kept beside the dialogs so that the card rules in GameHelper never reach into widgets.
void GameHelper::DismissDialog(engine::GameObject* go) {
    if (!go) {
        return;
    }
    auto* listener = go->getComponent<DialogDismissListener>();
    if (!listener || listener->IsDismissing()) {
        return;
    }
    listener->setEnabled(true);
    listener->Dismiss();
}

} // namespace fb
