#pragma once
#include "engine/ui/Panel.h"

namespace fb::engine {

// A clipping panel whose `content` child moves under the finger. Items go under content(),
// laid out from its top-left corner (x to the right, y downward negative). The scroll offset
// is clamped so that the content always covers the view; after a flick the content coasts and
// slows down (momentum), stopping at the ends. Presses on buttons inside turn into scrolling
// once the finger has moved `dragThreshold`, and the button's click is cancelled.
class ScrollView : public Panel {
public:
    enum class Axis { Horizontal, Vertical, Both };

    explicit ScrollView(std::string name = {});

    Axis axis = Axis::Vertical;
    // Extent of the content in frame units; set it when the items change.
    glm::vec2 contentSize{0};
    // Fraction of speed kept per second while coasting.
    float momentumKeptPerSecond = 0.05f;

    Widget& content() { return *content_; }
    // (0, 0) shows the content's top-left; x goes negative and y positive as it scrolls.
    glm::vec2 scroll() const { return scroll_; }
    void setScroll(glm::vec2 scroll);
    void resetPosition() { setScroll({0, 0}); }
    // The limits setScroll clamps to.
    glm::vec2 minScroll() const;
    glm::vec2 maxScroll() const;
    glm::vec2 velocity() const { return velocity_; }
    bool isDragging() const { return dragging_; }
    // Measures contentSize from the children of content() (their rectangles from the origin).
    void fitContentToChildren();

    bool handlesDrag() const override { return true; }
    bool receivesPointer() const override { return true; }
    void dragStart(const DragEvent& e) override;
    void drag(const DragEvent& e) override;
    void dragEnd(const DragEvent& e) override;
    void update(float gameDt, float realDt) override;

private:
    glm::vec2 axisMask() const;
    void place();

    Widget* content_;
    glm::vec2 scroll_{0};
    glm::vec2 velocity_{0};
    glm::vec2 pending_{0};
    bool dragging_ = false;
};

} // namespace fb::engine
