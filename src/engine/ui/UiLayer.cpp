#include "engine/ui/UiLayer.h"

#include "engine/ui/UiRoot.h"

namespace fb::engine {

UiLayer::UiLayer(UiRoot& root) : root_(&root) {
    widget_ = &root.add<Widget>("UILayer");
    widget_->size = root.top().size;
}

UiLayer::UiLayer() : UiLayer(UiRoot::main()) {}

UiLayer::~UiLayer() {
    onDestroy();
}

void UiLayer::onEnable() {
    if (widget_) {
        widget_->visible = true;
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
