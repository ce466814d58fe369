#pragma once
#include "engine/core/Component.h"
#include "game/menu/common/DialogTweener.h"

#include <functional>
#include <memory>
#include <vector>

namespace fb {

namespace engine {
class Widget;
}

// On a dialog's root object: starts the show animations when the dialog is shown, and runs a
// dismissal (the animations backwards, then the object hides and the finish handlers run) on
// real time, so a dialog also goes while the game is paused.
class DialogDismissListener : public engine::Component {
public:
    static constexpr double kDismissSeconds = 0.21;

    bool dismiss = false;
    // Real seconds since start-up when the running dismissal began.
    double startTime = 0;
    std::vector<std::function<void()>> onFinished;

    // The dialog's widget (set to alpha 1 when shown) and the animated widgets under it.
    engine::Widget* widget = nullptr;
    DialogTweener& addTweener(engine::Widget& animated);
    const std::vector<std::unique_ptr<DialogTweener>>& tweeners() const { return tweeners_; }

    void Dismiss();
    bool IsDismissing() const { return dismiss; }
    // `handler` becomes the only finish handler.
    void SetOnFinished(std::function<void()> handler);

    void onEnable() override;
    void update(float dt) override;

private:
    std::vector<std::unique_ptr<DialogTweener>> tweeners_;
};

} // namespace fb
