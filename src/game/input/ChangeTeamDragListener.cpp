/*
 * Turns a one-pointer drag into at most one call of onToRight or onToLeft. dragStart claims the
 * pointer and stores the start point, drag compares each new point with it, and dragEnd frees the
 * pointer. The band and the threshold are computed by init, at the latest when the first drag
 * reaches OnDragStart.
 */
#include "game/input/ChangeTeamDragListener.h"

#include "engine/input/ScreenFrame.h"
#include "game/data/GameData.h"
#include "game/utils/MyScreen.h"

namespace fb {
namespace {
constexpr float kBottomBand = 50; // frame rows from the bottom edge left out
constexpr float kBandHeight = 350;
} // namespace

ChangeTeamDragListener::ChangeTeamDragListener(std::string name) : engine::Widget(std::move(name)) {
    MyScreen::init();
}

void ChangeTeamDragListener::init() {
    MyScreen::init();
    // With a factor of 1 and an 800 x 480 frame, halfW is 400 and bottom is -240, so the band runs
    // from y -190 to 160.
    const float halfW = engine::ScreenFrame::kWidth * 0.5f * MyScreen::factor;
    const float bottom = -engine::ScreenFrame::kHeight * 0.5f;
    size = {2 * halfW, engine::ScreenFrame::kHeight};
    rect.min = {-halfW, bottom + kBottomBand};
    rect.max = {halfW, bottom + kBottomBand + kBandHeight};
    minTravel_ = dragDistance * MyScreen::factor;
    ready_ = true;
}

void ChangeTeamDragListener::dragStart(const engine::DragEvent& e) {
    if (pointer_ >= 0 && pointer_ != e.pointer) {
        return; // one swipe at a time
    }
    pointer_ = e.pointer;
    OnDragStart(e.position);
}

void ChangeTeamDragListener::drag(const engine::DragEvent& e) {
    if (e.pointer == pointer_) {
        OnDrag(e.position);
    }
}

void ChangeTeamDragListener::dragEnd(const engine::DragEvent& e) {
    if (e.pointer == pointer_) {
        pointer_ = -1;
    }
}

void ChangeTeamDragListener::OnDragStart(glm::vec2 framePos) {
    if (!ready_) {
        init();
    }
    dragDownPos = framePos;
    isUse = false;
}

void ChangeTeamDragListener::OnDrag(glm::vec2 framePos) {
    if (!ready_) {
        init();
    }
    dragUpPos = framePos;
    // A point outside the band does not spend the drag: coming back inside can still turn the
    // list.
    if (isUse || !rect.contains(dragDownPos) || !rect.contains(dragUpPos)) {
        return;
    }
    const float dx = dragUpPos.x - dragDownPos.x;
    const bool right = dx > minTravel_;
    const bool left = dx < -minTravel_;
    if (!right && !left) {
        return;
    }
    // Spent before the checks below, so a swipe dropped by the tutorial or a middle start cannot
    // fire later in the same drag.
    isUse = true;
    if (!GameData::IsFinishTutorial) {
        return;
    }
    Side side = SIDE_NONE;
    if (bySide) {
        if (dragDownPos.x == 0) {
            return;
        }
        side = dragDownPos.x < 0 ? SIDE_USER : SIDE_COM;
    }
    const auto& fn = right ? onToRight : onToLeft;
    if (fn) {
        const auto call = fn; // a handler may rebuild the screen
        call(side);
    }
}

} // namespace fb
