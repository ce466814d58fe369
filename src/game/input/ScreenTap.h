#pragma once

namespace fb {

namespace engine {
class Input;
}

// "Was the screen touched": a finger or the left mouse button going down anywhere, or the space
// or enter key on a keyboard. Listens to an Input for as long as it lives; a tap counts once,
// until clear() at the end of the frame that saw it, however long the finger stays down.
class ScreenTap {
public:
    ScreenTap() = default;
    explicit ScreenTap(engine::Input& input) { listen(input); }
    ~ScreenTap();
    ScreenTap(const ScreenTap&) = delete;
    ScreenTap& operator=(const ScreenTap&) = delete;

    void listen(engine::Input& input);
    void stop();

    bool tapped() const { return tapped_; }
    void clear() { tapped_ = false; }

private:
    engine::Input* input_ = nullptr;
    int pointerListener_ = 0;
    int keyListener_ = 0;
    bool tapped_ = false;
};

} // namespace fb
