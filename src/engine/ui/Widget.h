#pragma once
#include <glm/glm.hpp>

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace fb::engine {

class UiRoot;
class UiBatch;
class Tween;
enum class TweenProperty;

// Which edge of its parent a widget keeps to. On screens wider than 5:3 the frame grows
// sideways, and a widget anchored left or right stays at its distance from that edge.
enum class HAnchor { Left, Centre, Right };
enum class VAnchor { Top, Middle, Bottom };

struct Rect {
    glm::vec2 min{0};
    glm::vec2 max{0};
    glm::vec2 size() const { return max - min; }
    glm::vec2 centre() const { return (min + max) * 0.5f; }
    bool contains(glm::vec2 p) const { return p.x >= min.x && p.x <= max.x && p.y >= min.y && p.y <= max.y; }
    Rect intersect(const Rect& o) const;
};

// Local-to-frame mapping of a widget: scale, then offset (widgets do not rotate).
struct Affine2 {
    glm::vec2 offset{0};
    glm::vec2 scale{1};
    glm::vec2 apply(glm::vec2 p) const { return offset + scale * p; }
    glm::vec2 inverse(glm::vec2 p) const { return (p - offset) / scale; }
    Rect apply(const Rect& r) const;
};

struct DragEvent {
    int pointer = 0;
    glm::vec2 position{0}; // frame units
    glm::vec2 delta{0};    // frame units since the previous drag event
    glm::vec2 pixelDelta{0};
};

// A node of the retained UI tree, laid out in the 800 x 480 frame (origin at the centre, y up).
// `position` is where the widget's pivot sits in its parent, measured from the parent point its
// anchors pick. Depth orders drawing and hit testing among the widgets of one clipping panel
// (higher draws on top and is hit first); ties keep tree order. Alpha multiplies down the tree.
class Widget {
public:
    explicit Widget(std::string name = {});
    virtual ~Widget();
    Widget(const Widget&) = delete;
    Widget& operator=(const Widget&) = delete;

    const std::string& name() const { return name_; }
    void setName(std::string name) { name_ = std::move(name); }

    // Tree. The parent owns its children.
    Widget* parent() const { return parent_; }
    const std::vector<std::unique_ptr<Widget>>& children() const { return children_; }
    Widget& addChild(std::unique_ptr<Widget> child);
    template <class T, class... Args> T& add(Args&&... args) {
        return static_cast<T&>(addChild(std::make_unique<T>(std::forward<Args>(args)...)));
    }
    std::unique_ptr<Widget> removeChild(Widget& child);
    void destroyChildren();
    // Depth-first search of the subtree (this widget included) by name.
    Widget* find(std::string_view name);
    template <class T> T* findAs(std::string_view name) { return dynamic_cast<T*>(find(name)); }
    UiRoot* ui() const { return ui_; }

    // Layout.
    glm::vec2 position{0};
    glm::vec2 size{0};
    glm::vec2 pivot{0.5f};
    glm::vec2 scale{1};
    HAnchor hAnchor = HAnchor::Centre;
    VAnchor vAnchor = VAnchor::Middle;
    glm::vec4 colour{1};
    float alpha = 1;
    int depth = 0;
    bool visible = true;
    // Catches pointers even without handlers (a modal background that blocks the screen below).
    bool blocksInput = false;
    // Draws (and is hit) with its whole subtree at its own depth, as one layer above or below its
    // siblings, instead of mixing its children's depths with theirs.
    bool group = false;
    // Frame units a pointer must travel before a press becomes a drag of this widget.
    float dragThreshold = 6;

    void setPosition(float x, float y) { position = {x, y}; }
    void setSize(float w, float h) { size = {w, h}; }

    bool visibleInTree() const;
    float worldAlpha() const;
    Rect localRect() const;
    // Where the anchors put the origin of `position` in the parent's space.
    glm::vec2 anchorPoint() const;
    Affine2 worldTransform() const;
    Rect worldRect() const;
    glm::vec2 worldCentre() const { return worldRect().centre(); }
    bool containsPoint(glm::vec2 framePoint) const { return worldRect().contains(framePoint); }

    // Drag events on any widget.
    std::function<void(const DragEvent&)> onDragStart;
    std::function<void(const DragEvent&)> onDrag;
    std::function<void(const DragEvent&)> onDragEnd;
    virtual bool handlesDrag() const { return onDragStart || onDrag || onDragEnd; }
    virtual bool receivesPointer() const { return blocksInput || handlesDrag(); }

    // Pointer hooks the root calls on the widget a press landed on.
    virtual void pointerDown(int pointer, glm::vec2 framePos) {}
    virtual void pointerMove(int pointer, glm::vec2 framePos) {}
    virtual void pointerUp(int pointer, glm::vec2 framePos) {}
    // A drag of an ancestor (a scroll view) took the pointer over.
    virtual void pointerCancel(int pointer) {}
    virtual void dragStart(const DragEvent& e);
    virtual void drag(const DragEvent& e);
    virtual void dragEnd(const DragEvent& e);

    // Tweens that animate this widget; the widget owns them.
    Tween& addTween(TweenProperty property);
    // The first tween of that property, or null.
    Tween* tween(TweenProperty property) const;
    const std::vector<std::unique_ptr<Tween>>& tweens() const { return tweens_; }

    // Per frame, while visible in the tree.
    virtual void update(float gameDt, float realDt) {}
    // Multiplies the colour when drawn (the pressed tint of a button).
    virtual glm::vec4 tint() const { return glm::vec4(1); }
    virtual bool clipsChildren() const { return false; }
    bool groupsChildren() const { return group || clipsChildren(); }
    // Appends this widget's own quads (not its children's).
    virtual void draw(UiBatch& batch) const {}
    // Colour with tint and inherited alpha.
    glm::vec4 drawColour() const;

private:
    friend class UiRoot;
    void setUi(UiRoot* ui);

    std::string name_;
    Widget* parent_ = nullptr;
    UiRoot* ui_ = nullptr;
    std::vector<std::unique_ptr<Widget>> children_;
    std::vector<std::unique_ptr<Tween>> tweens_;
};

} // namespace fb::engine
