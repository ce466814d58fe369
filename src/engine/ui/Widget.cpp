/*
 * Maintains the widget tree and works out placement, visibility and alpha by walking up through
 * the parents on each call, with nothing cached. Parents own their children, and addChild and
 * removeChild keep the parent and root pointers in step with that ownership. A widget that leaves
 * a root is reported to UiRoot::forget, so that the root holds no pointer to it afterwards.
 */
#include "engine/ui/Widget.h"

#include "engine/ui/Tween.h"
#include "engine/ui/UiRoot.h"

#include <algorithm>

namespace fb::engine {

Rect Rect::intersect(const Rect& o) const {
    Rect r{glm::max(min, o.min), glm::min(max, o.max)};
    // Rects that do not overlap would end up with max below min: 0 to 10 with 20 to 30 gives 20 to
    // 10. Raising max makes that an empty rect, 20 to 20.
    r.max = glm::max(r.max, r.min);
    return r;
}

Rect Affine2::apply(const Rect& r) const {
    const glm::vec2 a = apply(r.min), b = apply(r.max);
    // A negative scale swaps the corners, so they are sorted again: scale -1 takes 0 to 10 into
    // -10 to 0.
    return {glm::min(a, b), glm::max(a, b)};
}

namespace {
void forgetTree(UiRoot& ui, Widget& w) {
    for (const auto& c : w.children()) {
        forgetTree(ui, *c);
    }
    ui.forget(&w);
}
} // namespace

Widget::Widget(std::string name) : name_(std::move(name)) {}

Widget::~Widget() {
    // Children first, so the root forgets them while their parents still exist.
    children_.clear();
    if (ui_) {
        ui_->forget(this);
    }
}

Widget& Widget::addChild(std::unique_ptr<Widget> child) {
    Widget& ref = *child;
    if (ref.parent_) {
        auto owned = ref.parent_->removeChild(ref);
        owned.release(); // `child` already owns it
    }
    ref.parent_ = this;
    ref.setUi(ui_);
    children_.push_back(std::move(child));
    return ref;
}

std::unique_ptr<Widget> Widget::removeChild(Widget& child) {
    auto it =
        std::find_if(children_.begin(), children_.end(), [&](const auto& c) { return c.get() == &child; });
    if (it == children_.end()) {
        return nullptr;
    }
    std::unique_ptr<Widget> out = std::move(*it);
    children_.erase(it);
    // The root is told while ui_ is still set, because the destructors no longer report to it once
    // it is null. The caller receives ownership, and dropping the result deletes the subtree.
    if (ui_) {
        forgetTree(*ui_, *out);
    }
    out->parent_ = nullptr;
    out->setUi(nullptr);
    return out;
}

void Widget::destroyChildren() {
    while (!children_.empty()) {
        removeChild(*children_.back());
    }
}

void Widget::setUi(UiRoot* ui) {
    ui_ = ui;
    for (auto& c : children_) {
        c->setUi(ui);
    }
}

Widget* Widget::find(std::string_view name) {
    if (name_ == name) {
        return this;
    }
    for (auto& c : children_) {
        if (Widget* w = c->find(name)) {
            return w;
        }
    }
    return nullptr;
}

bool Widget::visibleInTree() const {
    for (const Widget* w = this; w; w = w->parent_) {
        if (!w->visible) {
            return false;
        }
    }
    return true;
}

float Widget::worldAlpha() const {
    return parent_ ? alpha * parent_->worldAlpha() : alpha;
}

Rect Widget::localRect() const {
    // The pivot is the local origin: size (100, 40) with pivot (0, 0.5) spans x 0 to 100 and y -20
    // to 20.
    return {-pivot * size, (glm::vec2(1) - pivot) * size};
}

glm::vec2 Widget::anchorPoint() const {
    if (!parent_) {
        return glm::vec2(0);
    }
    const Rect r = parent_->localRect();
    glm::vec2 p;
    p.x = hAnchor == HAnchor::Left ? r.min.x : hAnchor == HAnchor::Right ? r.max.x : r.centre().x;
    p.y = vAnchor == VAnchor::Bottom ? r.min.y : vAnchor == VAnchor::Top ? r.max.y : r.centre().y;
    return p;
}

Affine2 Widget::worldTransform() const {
    Affine2 local{anchorPoint() + position, scale};
    if (!parent_) {
        return local;
    }
    const Affine2 p = parent_->worldTransform();
    // The parent's scale also stretches the child's offset: a parent at 100 with scale 2 puts a
    // child at 10 with scale 3 at 120, with scale 6.
    return {p.apply(local.offset), p.scale * local.scale};
}

Rect Widget::worldRect() const {
    return worldTransform().apply(localRect());
}

void Widget::dragStart(const DragEvent& e) {
    if (onDragStart) {
        onDragStart(e);
    }
}

void Widget::drag(const DragEvent& e) {
    if (onDrag) {
        onDrag(e);
    }
}

void Widget::dragEnd(const DragEvent& e) {
    if (onDragEnd) {
        onDragEnd(e);
    }
}

Tween& Widget::addTween(TweenProperty property) {
    // Each tween has its own allocation, so the returned reference stays valid when the vector
    // grows.
    tweens_.push_back(std::make_unique<Tween>(*this, property));
    return *tweens_.back();
}

Tween* Widget::tween(TweenProperty property) const {
    for (const auto& t : tweens_) {
        if (t->property() == property) {
            return t.get();
        }
    }
    return nullptr;
}

glm::vec4 Widget::drawColour() const {
    glm::vec4 c = colour * tint();
    // worldAlpha already includes this widget's own alpha. The ancestors' colour and tint are not
    // inherited.
    c.a *= worldAlpha();
    return c;
}

} // namespace fb::engine
