#pragma once
#include "engine/core/Component.h"

namespace fb::engine {

class UiRoot;
class Widget;

// Ties a widget subtree to a scene object: the layer's widget lives under the UI root while the
// object does, shows while the object is active, and goes away with the scene.
class UiLayer : public Component {
public:
    explicit UiLayer(UiRoot& root);
    UiLayer();
    ~UiLayer() override;

    Widget& widget() { return *widget_; }
    void onEnable() override;
    void onDisable() override;
    void onDestroy() override;

private:
    UiRoot* root_;
    Widget* widget_;
};

} // namespace fb::engine
