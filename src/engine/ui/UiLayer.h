#pragma once
#include "engine/core/Component.h"

namespace fb::engine {

class UiRoot;
class Widget;

// Ties a widget subtree to a scene object: the layer's widget lives under the UI root while the
// object does, shows while the object is active, and goes away with the scene. A layer draws as
// one group: layers of higher depth cover lower ones whatever their widgets' own depths (a
// scene's screen, then its currency bar, then its dialogs). Whoever clears the UI tree first (a
// test, a scene change) may free the widget: the layer then holds nothing.
class UiLayer : public Component {
public:
    explicit UiLayer(UiRoot& root, int depth = 0);
    explicit UiLayer(int depth = 0);
    ~UiLayer() override;

    Widget& widget();
    // False once the widget went away with the tree.
    bool hasWidget() const { return widget_ != nullptr; }
    // A layer added to an inactive object stays hidden until the object shows.
    void awake() override;
    void onEnable() override;
    // The layer covers the frame, which grows and shrinks with the window.
    void update(float dt) override;
    void onDisable() override;
    void onDestroy() override;

private:
    class LayerWidget;
    friend class LayerWidget;

    UiRoot* root_;
    LayerWidget* widget_;
};

} // namespace fb::engine
