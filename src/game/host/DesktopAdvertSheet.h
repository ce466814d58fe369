#pragma once
#include <functional>
#include <string>

namespace fb {

namespace engine {
class Button;
class Label;
class Sprite;
class UiRoot;
class Widget;
} // namespace engine

// The desktop host's rewarded advert, standing in for an advert network's: a sheet over the whole
// game that says plainly it is a TEST ADVERT, runs a few seconds of real time with its progress,
// and can be skipped at any moment (scripts click TEST_ADVERT_CLOSE; the back key closes it too).
// It belongs to the host, not to a scene, and draws above everything.
class DesktopAdvertSheet {
public:
    static constexpr float kSeconds = 4;
    static constexpr int kDepth = 10001;

    explicit DesktopAdvertSheet(engine::UiRoot& ui);
    ~DesktopAdvertSheet();
    DesktopAdvertSheet(const DesktopAdvertSheet&) = delete;
    DesktopAdvertSheet& operator=(const DesktopAdvertSheet&) = delete;

    // Plays the advert; `closed` hears whether it ran to its end (false: skipped).
    void present(std::function<void(bool watched)> closed);
    bool isOpen() const;
    // Real seconds the advert has run.
    float played() const { return played_; }

private:
    class Clock;
    void build();
    void tick(float realDt);
    void close();
    engine::UiRoot& ui_;
    engine::Widget* root_ = nullptr;
    engine::Sprite* bar_ = nullptr;
    engine::Label* status_ = nullptr;
    engine::Button* close_ = nullptr;
    std::function<void(bool)> closed_;
    float played_ = 0;
};

} // namespace fb
