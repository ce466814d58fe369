#pragma once
#include "engine/core/Component.h"

namespace fb {

namespace engine {
class Input;
}

// The desktop keys of every scene, read once a frame: in the match S is the shoot button (held
// as long as the key is) and space the pass button; escape is the back key everywhere. Nothing
// on Android, where the screen's own buttons and the system back key serve.
class DesktopKeys : public engine::Component {
public:
    void update(float dt) override;
    void onDisable() override;

    // The input the keys come from; the program's by default.
    engine::Input* input = nullptr;

private:
    bool shootKeyDown_ = false;
};

} // namespace fb
