/*
 * Scrolls a panel by moving the one child widget that holds its items. Drag events shift the
 * offset and add up the distance covered; update turns that distance into a speed while the finger
 * is down and lets the content coast on it afterwards. Offset changes go through setScroll, which
 * clamps them and re-places the child.
 */
#include "engine/ui/ScrollView.h"

#include <cmath>

namespace fb::engine {

ScrollView::ScrollView(std::string name) : Panel(std::move(name)) {
    content_ = &add<Widget>("content");
    content_->pivot = {0, 1};
    dragThreshold = 8;
    place();
}

glm::vec2 ScrollView::axisMask() const {
    return {axis == Axis::Vertical ? 0.0f : 1.0f, axis == Axis::Horizontal ? 0.0f : 1.0f};
}

glm::vec2 ScrollView::minScroll() const {
    // A 100-wide view of 250-wide content scrolls x from -150 to 0; narrower content gives 0 and
    // stays put.
    return {std::min(0.0f, size.x - contentSize.x), 0.0f};
}
glm::vec2 ScrollView::maxScroll() const {
    return {0.0f, std::max(0.0f, contentSize.y - size.y)};
}

void ScrollView::setScroll(glm::vec2 s) {
    scroll_ = glm::clamp(s * axisMask(), minScroll(), maxScroll());
    place();
}

void ScrollView::place() {
    const Rect r = localRect();
    content_->hAnchor = HAnchor::Centre;
    content_->vAnchor = VAnchor::Middle;
    // Parent-relative: the centre anchor is the middle of our rectangle.
    content_->position = glm::vec2(r.min.x, r.max.y) - r.centre() + scroll_;
}

void ScrollView::fitContentToChildren() {
    glm::vec2 extent(0);
    for (const auto& c : content_->children()) {
        const Rect r = c->localRect();
        const glm::vec2 p = c->anchorPoint() + c->position;
        extent.x = std::max(extent.x, p.x + r.max.x * c->scale.x);
        // Items hang below the origin, hence the minus: a child at y -40 whose box reaches 20
        // lower gives 60.
        extent.y = std::max(extent.y, -(p.y + r.min.y * c->scale.y));
    }
    contentSize = extent;
    setScroll(scroll_);
}

void ScrollView::dragStart(const DragEvent& e) {
    dragging_ = true;
    velocity_ = glm::vec2(0);
    pending_ = glm::vec2(0);
    Widget::dragStart(e);
}

void ScrollView::drag(const DragEvent& e) {
    const glm::vec2 before = scroll_;
    setScroll(scroll_ + e.delta);
    // Counts what moved after clamping, so pulling against an end builds no speed.
    pending_ += scroll_ - before;
    Widget::drag(e);
}

void ScrollView::dragEnd(const DragEvent& e) {
    dragging_ = false;
    Widget::dragEnd(e);
}

void ScrollView::update(float, float realDt) {
    if (realDt <= 0) {
        return;
    }
    if (dragging_) {
        // Smoothed finger speed, so that the last frames of a flick decide the coast.
        velocity_ = velocity_ * 0.5f + (pending_ / realDt) * 0.5f;
        pending_ = glm::vec2(0);
        place();
        return;
    }
    if (velocity_ == glm::vec2(0)) {
        place();
        return;
    }
    const glm::vec2 before = scroll_;
    setScroll(scroll_ + velocity_ * realDt);
    // Stop on an axis that hit its end.
    for (int i = 0; i < 2; ++i) {
        if (scroll_[i] == before[i]) {
            velocity_[i] = 0;
        }
    }
    // The power keeps the slowdown independent of frame rate: at the default 0.05, a speed of 1000
    // falls to 50 in one second.
    velocity_ *= std::pow(momentumKeptPerSecond, realDt);
    if (glm::length(velocity_) < 1.0f) {
        velocity_ = glm::vec2(0);
    }
}

} // namespace fb::engine
