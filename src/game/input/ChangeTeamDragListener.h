#pragma once
#include "engine/ui/Widget.h"

#include <functional>

namespace fb {

// The swipe area of a selection screen: one horizontal swipe per drag turns the screen's list
// left or right. Works in frame units (the frame keeps one scale on both axes); the active
// band leaves out the bottom 50 and the top 80 of the 480 frame rows, where the screens keep
// their buttons. Swipes wait until the tutorial is finished.
class ChangeTeamDragListener : public engine::Widget {
public:
    // Which list of the team selection screen a swipe turns, by the half it started in.
    enum Side { SIDE_NONE = -1, SIDE_USER = 0, SIDE_COM = 1 };

    explicit ChangeTeamDragListener(std::string name = "swipe");

    // Minimum horizontal travel in frame units of an 800-wide frame (widened with the screen).
    float dragDistance = 80;
    // Team selection: the side is the half where the drag started (the exact middle turns
    // nothing). Other screens get SIDE_NONE.
    bool bySide = false;
    std::function<void(Side side)> onToRight;
    std::function<void(Side side)> onToLeft;

    // Active band and threshold, set before the first drag from the screen metrics.
    engine::Rect rect;
    glm::vec2 dragDownPos{0}, dragUpPos{0};
    bool isUse = false;

    // Fills the screen and computes the band and the threshold.
    void init();

    bool handlesDrag() const override { return true; }
    void dragStart(const engine::DragEvent& e) override;
    void drag(const engine::DragEvent& e) override;
    void dragEnd(const engine::DragEvent& e) override;

    void OnDragStart(glm::vec2 framePos);
    void OnDrag(glm::vec2 framePos);

private:
    bool ready_ = false;
    float minTravel_ = 0;
    int pointer_ = -1;
};

} // namespace fb
