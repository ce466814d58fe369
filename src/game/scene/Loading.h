#pragma once
#include "engine/core/Component.h"

#include <array>

namespace fb {

namespace engine {
class Label;
class Widget;
} // namespace engine

// The loading scene's component: between two scenes it shows the next tip and a progress line,
// waits out the host's start-up splash, and opens SceneController::nextLevel.
class Loading : public engine::Component {
public:
    static constexpr int kTipCount = 51;
    static const std::array<const char*, kTipCount> str_tips;
    static constexpr float kLineWidth = 800;
    static constexpr float kLineHeight = 3;

    bool loaded = false;
    // Real seconds since start-up when the scene was entered.
    double timeStart = 0;
    // The line grows across the 800-unit frame with the load's progress.
    engine::Widget* spriteLine = nullptr;
    engine::Label* textTips = nullptr;

    void onEnable() override;
    void start() override;
    void update(float dt) override;

    // The tip shown now (the one indexOfLoadingTips named when the scene started).
    int tipShown() const { return tipShown_; }

private:
    engine::Routine loadRoutine();
    int tipShown_ = -1;
};

} // namespace fb
