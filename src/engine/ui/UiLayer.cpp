#include "engine/ui/UiLayer.h"

#include "engine/core/GameObject.h"
#include "engine/ui/UiRoot.h"

namespace fb::engine {

UiLayer::UiLayer(UiRoot& root, int depth) : root_(&root) {
    widget_ = &root.add<Widget>("UILayer");
    widget_->size = root.top().size;
    widget_->group = true;
    widget_->depth = depth;
}

UiLayer::UiLayer(int depth) : UiLayer(UiRoot::main(), depth) {}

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

void UiLayer::onDestroy() {
    if (widget_) {
        root_->top().removeChild(*widget_);
        widget_ = nullptr;
    }
}

} // namespace fb::engine
