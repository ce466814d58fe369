#include "game/menu/common/MenuPanel.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Tween.h"
#include "engine/ui/UiLayer.h"
#include "game/data/GameHelper.h"
#include "game/menu/common/DialogDismissListener.h"
#include "game/menu/common/MenuLayers.h"
#include "game/menu/common/MenuWidgets.h"

#include <algorithm>
#include <string>

namespace fb {
namespace {

// What holds the panel and its shade: on a frame too narrow for the panel (towards 4:3) it
// shrinks as a whole, close button and all, so that nothing on it is cut off.
class PanelFit : public engine::Widget {
public:
    explicit PanelFit(std::string name) : Widget(std::move(name)) {}
    const engine::Widget* content = nullptr;
    void fit() {
        if (!parent() || !content) {
            return;
        }
        // Shown, the panel has grown to 1.1 and its close button stands out past its corner; a
        // margin keeps both off the edge.
        constexpr float kShownScale = 1.1f, kOverhang = 12, kMargin = 4;
        const float wanted = kShownScale * (content->size.x + 2 * kOverhang) + 2 * kMargin;
        const float s = std::min(1.0f, parent()->size.x / wanted);
        scale = {s, s};
    }
    void update(float, float) override { fit(); }
};
void realTimeTween(engine::Widget& w, engine::TweenProperty property) {
    engine::Tween& t = w.addTween(property);
    t.realTime = true;
    t.ease = engine::Ease::EaseOut;
}
} // namespace

MenuPanel& MenuPanel::create(engine::Scene& scene, const std::string& name, glm::vec2 size) {
    engine::GameObject& object = scene.createObject(name);
    object.setActive(false);
    auto& layer = object.addComponent<engine::UiLayer>(MenuLayers::kDialog);
    auto& listener = object.addComponent<DialogDismissListener>();
    auto& panel = object.addComponent<MenuPanel>();
    panel.listener_ = &listener;
    panel.build(layer.widget(), size);
    return panel;
}

void MenuPanel::build(engine::Widget& layer, glm::vec2 size) {
    PanelFit& root = layer.add<PanelFit>(gameObject().name());
    listener_->widget = &root;
    engine::Sprite& shade = MenuWidgets::sprite(root, "panelShade", "sprite_white", {0, 0}, {4000, 2000});
    shade.colour = {0.02f, 0.04f, 0.1f, 0.62f};
    shade.blocksInput = true;
    realTimeTween(shade, engine::TweenProperty::Alpha);
    listener_->addTweener(shade);

    engine::Sprite& p =
        MenuWidgets::sprite(root, gameObject().name() + "Panel", "sprite_menu_dialog", {0, 0}, size, true);
    p.blocksInput = true;
    panel = &p;
    root.content = &p;
    root.fit();
    realTimeTween(p, engine::TweenProperty::Scale);
    realTimeTween(p, engine::TweenProperty::Alpha);
    listener_->addTweener(p);
    labelTitle = &MenuWidgets::label(p, gameObject().name() + "Title", "", 24, {0, top() - 26});

    engine::Widget& blocker = root.add<engine::Widget>("panelBlocker");
    blocker.size = {4000, 2000};
    blocker.blocksInput = true;
    blocker.visible = false;
    blocker.depth = 1000;
    blocker_ = &blocker;
}

float MenuPanel::top() const {
    return panel->size.y / 2;
}

void MenuPanel::show() {
    if (auto* layer = gameObject().getComponent<engine::UiLayer>()) {
        layer->widget().depth = MenuLayers::nextDialogDepth();
    }
    blocker_->visible = false;
    if (auto* fit = dynamic_cast<PanelFit*>(listener_->widget)) {
        fit->fit();
    }
    if (gameObject().activeSelf()) {
        listener_->onEnable(); // shown again while going: the show animation starts over
        return;
    }
    gameObject().setActive(true);
}

void MenuPanel::close() {
    if (!isShowing()) {
        return;
    }
    GameHelper::DismissDialog(&gameObject());
    // While it goes, nothing on it can be pressed a second time.
    blocker_->visible = listener_->IsDismissing();
}

void MenuPanel::hide() {
    listener_->dismiss = false;
    gameObject().setActive(false);
}

void MenuPanel::setTitle(const std::string& title) {
    labelTitle->setText(title);
    labelTitle->setFontSize(24);
    MenuWidgets::fit(*labelTitle, panel->size.x - 120, 14);
}

bool MenuPanel::isShowing() const {
    return gameObject().activeSelf();
}

bool MenuPanel::isDismissing() const {
    return isShowing() && listener_->IsDismissing();
}

} // namespace fb
