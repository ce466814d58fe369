#pragma once
#include "engine/input/Input.h"
#include "engine/input/ScreenFrame.h"
#include "engine/ui/Widget.h"

#include <map>
#include <optional>
#include <vector>

namespace fb::engine {

class UiBatch;

// Owns the widget tree of the UI, routes pointers to widgets (hit testing by depth, presses,
// drags) and advances tweens. The top widget covers the whole frame: 800 x factor wide and
// 480 high, centred on the origin.
class UiRoot {
public:
    UiRoot();
    ~UiRoot();
    UiRoot(const UiRoot&) = delete;
    UiRoot& operator=(const UiRoot&) = delete;

    // The program's UI (the loop draws it after the 3D frame).
    static UiRoot& main();

    void setScreenSize(int windowWidth, int windowHeight);
    const ScreenFrame& frame() const { return frame_; }
    float factor() const { return frame_.factor(); }

    Widget& top() { return *top_; }
    template <class T, class... Args> T& add(Args&&... args) {
        return top_->add<T>(std::forward<Args>(args)...);
    }
    // First widget of that name, visible or not.
    Widget* find(std::string_view name) { return top_->find(name); }
    // The top-most shown widget of that name (the one a person sees when several share it, such
    // as the buttons of two dialogs), or null when none is shown.
    Widget* findShown(std::string_view name) const;

    // Listens to `input` (and follows its window size) until detached or destroyed.
    void attach(Input& input);
    void detach();
    void handlePointer(const PointerEvent& event);

    // Tweens and widget updates, for widgets visible in the tree.
    void update(float gameDt, float realDt);

    struct DrawItem {
        Widget* widget;
        std::optional<Rect> clip;
    };
    // Visible widgets in drawing order: by depth within each clipping panel, a panel's subtree
    // drawn together at the panel's own place.
    std::vector<DrawItem> drawList() const;
    // The top-most widget at a frame point that takes pointers, or null.
    Widget* hitTest(glm::vec2 framePoint) const;
    void buildBatch(UiBatch& batch) const;

    // Removes a widget at the end of the current event or update (safe inside its own handler).
    void destroyLater(Widget& widget);
    void flushDestroyed();

    // Pointers currently held on a widget (tests, scripts).
    Widget* pressedWidget(int pointer) const;

    // A widget is leaving the tree: drop every reference to it.
    void forget(Widget* w);

private:
    struct Capture {
        Widget* pressed = nullptr;
        Widget* dragTarget = nullptr;
        glm::vec2 down{0};
        glm::vec2 last{0};
        glm::vec2 lastPixel{0};
        bool dragging = false;
    };
    void updateTree(Widget& w, float gameDt, float realDt);
    // Takes the attached input's window size when it differs.
    void followInput();

    ScreenFrame frame_;
    std::unique_ptr<Widget> top_;
    std::map<int, Capture> captures_;
    std::vector<Widget*> doomed_;
    Input* input_ = nullptr;
    int listener_ = 0;
    bool dying_ = false;
};

} // namespace fb::engine
