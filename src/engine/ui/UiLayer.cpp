/*
 * Ties one widget under a UI root to a scene component: the constructor adds it, the component
 * callbacks show, hide and resize it, and destruction takes it out of the tree. Component and
 * widget point at each other, and whichever goes first clears the other's pointer, so the
 * callbacks test widget_ before using it.
 */
#include "engine/ui/UiLayer.h"

#include "engine/core/GameObject.h"
#include "engine/ui/UiRoot.h"

namespace fb::engine {

// The layer's widget tells its layer when it dies, so a layer outliving its tree never writes
// into a freed widget.
class UiLayer::LayerWidget : public Widget {
public:
    explicit LayerWidget(UiLayer& layer) : Widget("UILayer"), layer_(&layer) {}
    ~LayerWidget() override {
        if (layer_) {
            layer_->widget_ = nullptr;
        }
    }
    void release() { layer_ = nullptr; }

private:
    UiLayer* layer_;
};

UiLayer::UiLayer(UiRoot& root, int depth) : root_(&root) {
    widget_ = &root.add<LayerWidget>(*this);
    widget_->size = root.top().size;
    widget_->group = true;
    widget_->depth = depth;
}

UiLayer::UiLayer(int depth) : UiLayer(UiRoot::main(), depth) {}

Widget& UiLayer::widget() {
    return *widget_;
}

UiLayer::~UiLayer() {
    onDestroy();
}

void UiLayer::awake() {
    if (widget_) {
        widget_->visible = gameObject().activeInHierarchy() && enabled();
    }
}

void UiLayer::onEnable() {
    if (widget_) {
        widget_->visible = true;
    }
}

void UiLayer::update(float) {
    if (widget_) {
        widget_->size = root_->top().size;
    }
}

void UiLayer::onDisable() {
    if (widget_) {
        widget_->visible = false;
    }
}

// Also runs from the destructor, where a null widget_ makes it do nothing. The owner returned by
// removeChild is dropped at once, which deletes the widget, so release() has to come first.
void UiLayer::onDestroy() {
    if (widget_) {
        LayerWidget* w = widget_;
        widget_ = nullptr;
        w->release();
        if (w->parent()) {
            w->parent()->removeChild(*w);
        }
    }
}

} // namespace fb::engine
