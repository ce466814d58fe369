/*
 * Puts the shown widgets in drawing order and turns pointer events into presses and drags on them.
 * drawList works the order out afresh on each call; buildBatch walks it forwards to paint, while
 * hitTest and findShown walk it backwards to meet the top-most first. A press stores a capture per
 * pointer id, and later events of that pointer go to the captured widgets wherever it moves.
 * Widgets given to destroyLater live until flushDestroyed, which ends both handlePointer and
 * update, and forget() clears the pointers to a widget leaving the tree.
 */
#include "engine/ui/UiRoot.h"

#include "engine/ui/Tween.h"
#include "engine/ui/UiBatch.h"

#include <algorithm>

namespace fb::engine {
namespace {

struct Node {
    Widget* widget;
    std::vector<Node> inside; // the subtree of a clipping panel
};

// A grouping child keeps its descendants inside its own node; those of other children join the
// shared list and compete by depth with everything there. With A at depth 0, its child at 5 and
// A's sibling B at 3, the order is A, B, child. A hidden widget leaves out its whole subtree.
void collect(Widget& parent, std::vector<Node>& out) {
    for (const auto& c : parent.children()) {
        if (!c->visible) {
            continue;
        }
        Node n{c.get(), {}};
        if (c->groupsChildren()) {
            collect(*c, n.inside);
            out.push_back(std::move(n));
        } else {
            out.push_back(std::move(n));
            collect(*c, out);
        }
    }
    // The sort must be stable: equal depths then keep tree order, with a parent before its
    // children.
    std::stable_sort(out.begin(), out.end(),
                     [](const Node& a, const Node& b) { return a.widget->depth < b.widget->depth; });
}

// A panel's own clip applies to its descendants and not to itself. Nested clips intersect, so x
// from 0 to 100 inside x from 50 to 200 leaves 50 to 100; a plain group passes the outer clip on
// unchanged.
void flatten(const std::vector<Node>& nodes, const std::optional<Rect>& clip,
             std::vector<UiRoot::DrawItem>& out) {
    for (const Node& n : nodes) {
        out.push_back({n.widget, clip});
        if (n.widget->clipsChildren()) {
            const Rect r = n.widget->worldRect();
            flatten(n.inside, clip ? clip->intersect(r) : r, out);
        } else if (n.widget->groupsChildren()) {
            flatten(n.inside, clip, out);
        }
    }
}

} // namespace

UiRoot::UiRoot() : top_(std::make_unique<Widget>("UIRoot")) {
    top_->setUi(this);
    setScreenSize(800, 480);
}

UiRoot::~UiRoot() {
    // Detaching first stops input from calling into this object. dying_ then makes forget() return
    // at once when the widgets call it from their destructors.
    detach();
    dying_ = true;
    top_.reset();
}

UiRoot& UiRoot::main() {
    // The program's input must outlive its UI, which stops listening to it on the way out.
    Input::main();
    static UiRoot root;
    return root;
}

void UiRoot::setScreenSize(int w, int h) {
    frame_.resize(w, h);
    top_->size = {frame_.frameWidth(), ScreenFrame::kHeight};
}

void UiRoot::followInput() {
    if (input_ && (input_->frame().windowWidth() != frame_.windowWidth() ||
                   input_->frame().windowHeight() != frame_.windowHeight())) {
        setScreenSize(input_->frame().windowWidth(), input_->frame().windowHeight());
    }
}

void UiRoot::attach(Input& input) {
    detach();
    input_ = &input;
    followInput();
    listener_ = input.addPointerListener([this](const PointerEvent& e) {
        // The window may have changed since the last update, and the hit test needs the new frame
        // size.
        followInput();
        handlePointer(e);
    });
}

void UiRoot::detach() {
    if (input_) {
        input_->removeListener(listener_);
        input_ = nullptr;
    }
}

std::vector<UiRoot::DrawItem> UiRoot::drawList() const {
    std::vector<Node> nodes;
    if (top_->visible) {
        collect(*top_, nodes);
    }
    std::vector<DrawItem> out;
    flatten(nodes, std::nullopt, out);
    return out;
}

Widget* UiRoot::findShown(std::string_view name) const {
    const auto items = drawList();
    for (auto it = items.rbegin(); it != items.rend(); ++it) {
        if (it->widget->name() == name) {
            return it->widget;
        }
    }
    return nullptr;
}

Widget* UiRoot::hitTest(glm::vec2 p) const {
    const auto items = drawList();
    for (auto it = items.rbegin(); it != items.rend(); ++it) {
        Widget* w = it->widget;
        // Widgets that take no pointers are passed over, so a decorative one above a button lets
        // the press through. A widget scrolled out of its clip cannot be hit there.
        if (w->receivesPointer() && w->containsPoint(p) && (!it->clip || it->clip->contains(p))) {
            return w;
        }
    }
    return nullptr;
}

void UiRoot::buildBatch(UiBatch& batch) const {
    batch.clear();
    for (const DrawItem& item : drawList()) {
        batch.setClip(item.clip);
        item.widget->draw(batch);
    }
    batch.setClip(std::nullopt);
}

void UiRoot::handlePointer(const PointerEvent& e) {
    const int id = e.pointer.id;
    const glm::vec2 p = e.pointer.position;
    switch (e.phase) {
    case PointerPhase::Down: {
        Capture c;
        c.down = c.last = p;
        c.lastPixel = e.pointer.pixel;
        c.pressed = hitTest(p);
        // The drag goes to the pressed widget or the nearest ancestor that drags (a scroll view).
        for (Widget* w = c.pressed; w; w = w->parent()) {
            if (w->handlesDrag()) {
                c.dragTarget = w;
                break;
            }
        }
        // Stored before pointerDown runs, so that if the handler removes a widget, forget() finds
        // this capture and clears it.
        captures_[id] = c;
        if (c.pressed) {
            c.pressed->pointerDown(id, p);
        }
        break;
    }
    case PointerPhase::Move: {
        auto it = captures_.find(id);
        if (it == captures_.end()) {
            break;
        }
        // A reference into the map, so pointers that forget() clears during a handler read as null
        // in the tests below.
        Capture& c = it->second;
        if (c.pressed) {
            c.pressed->pointerMove(id, p);
        }
        if (!c.dragTarget) {
            break;
        }
        // Distance is measured from the press, not from the last move: with a threshold of 6,
        // moving by (4, 5) is about 6.4 and starts the drag.
        if (!c.dragging && glm::length(p - c.down) >= c.dragTarget->dragThreshold) {
            c.dragging = true;
            if (c.pressed && c.pressed != c.dragTarget) {
                // The ancestor takes the pointer over: the pressed widget gets a cancel and, with
                // pressed now null, no later move or release. A widget that drags itself stays
                // pressed and keeps receiving both.
                Widget* cancelled = c.pressed;
                c.pressed = nullptr;
                cancelled->pointerCancel(id);
            }
            c.dragTarget->dragStart({id, c.down, {0, 0}, {0, 0}});
            // The first move carries everything since the press.
            c.last = c.down;
            c.lastPixel = frame_.toPixels(c.down);
        }
        // dragStart may have removed the target, so it is tested again.
        if (c.dragging && c.dragTarget) {
            const DragEvent d{id, p, p - c.last, e.pointer.pixel - c.lastPixel};
            c.last = p;
            c.lastPixel = e.pointer.pixel;
            c.dragTarget->drag(d);
        }
        break;
    }
    case PointerPhase::Up: {
        auto it = captures_.find(id);
        if (it == captures_.end()) {
            break;
        }
        Capture c = it->second;
        captures_.erase(it);
        if (c.dragging && c.dragTarget) {
            c.dragTarget->dragEnd({id, p, {0, 0}, {0, 0}});
        }
        if (c.pressed) {
            c.pressed->pointerUp(id, p);
        }
        break;
    }
    }
    // The handlers have returned by now, so a widget that asked for its own removal can be
    // deleted.
    flushDestroyed();
}

// Tweens step before the widget's own update, and parents before children. A hidden widget pauses
// its whole subtree, tweens included.
void UiRoot::updateTree(Widget& w, float gameDt, float realDt) {
    if (!w.visible) {
        return;
    }
    for (size_t i = 0; i < w.tweens().size(); ++i) {
        w.tweens()[i]->update(gameDt, realDt);
    }
    w.update(gameDt, realDt);
    // Index loop: an update may add children.
    for (size_t i = 0; i < w.children().size(); ++i) {
        updateTree(*w.children()[i], gameDt, realDt);
    }
}

void UiRoot::update(float gameDt, float realDt) {
    // A window that changed size is drawn to its new shape from the next frame, touched or not.
    followInput();
    updateTree(*top_, gameDt, realDt);
    flushDestroyed();
}

void UiRoot::destroyLater(Widget& w) {
    if (std::find(doomed_.begin(), doomed_.end(), &w) == doomed_.end()) {
        doomed_.push_back(&w);
    }
}

void UiRoot::flushDestroyed() {
    // Removing a widget calls forget() for its whole subtree, which may take further entries out
    // of doomed_, so the list is read afresh each time. If a button and then its dialog were
    // queued, removing the dialog also drops the button's entry before the button is freed.
    while (!doomed_.empty()) {
        Widget* w = doomed_.back();
        doomed_.pop_back();
        if (w->parent()) {
            w->parent()->removeChild(*w); // the returned owner deletes it here
        }
    }
}

Widget* UiRoot::pressedWidget(int pointer) const {
    auto it = captures_.find(pointer);
    return it == captures_.end() ? nullptr : it->second.pressed;
}

// The capture itself stays in the map with null pointers, so a finger still held down after its
// widget has gone reaches nobody.
void UiRoot::forget(Widget* w) {
    if (dying_) {
        return;
    }
    for (auto& [id, c] : captures_) {
        (void)id;
        if (c.pressed == w) {
            c.pressed = nullptr;
        }
        if (c.dragTarget == w) {
            c.dragTarget = nullptr;
        }
    }
    doomed_.erase(std::remove(doomed_.begin(), doomed_.end(), w), doomed_.end());
}

} // namespace fb::engine
