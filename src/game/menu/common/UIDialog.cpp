/*
 * Builds a modal message box out of widgets and handles its showing, its answers and its
 * dismissal. create makes an inactive object and build fills it once; after that a caller sets
 * texts and buttons and calls show, which activates the object. close hands the object to
 * GameHelper::DismissDialog and raises a blocker over the buttons, which the next onEnable lowers.
 * Clicks report by button id until setAnswers replaces the handlers, and the back key arrives
 * through the ClickListener modal that onEnable adds and onDisable removes.
 */
#include "game/menu/common/UIDialog.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Tween.h"
#include "engine/ui/UiLayer.h"
#include "game/audio/AudioController.h"
#include "game/data/GameHelper.h"
#include "game/input/ClickListener.h"
#include "game/menu/common/DialogDismissListener.h"
#include "game/menu/common/MenuLayers.h"
#include "game/menu/common/MenuWidgets.h"

namespace fb {

using engine::Button;
using engine::TweenProperty;

namespace {
void realTimeTween(engine::Widget& w, TweenProperty property) {
    engine::Tween& t = w.addTween(property);
    t.realTime = true;
    t.ease = engine::Ease::EaseOut;
}
} // namespace

UIDialog& UIDialog::create(engine::Scene& scene, const std::string& name, engine::GameObject* parent) {
    engine::GameObject& object = scene.createObject(name, parent);
    // Built hidden: nothing of it shows or animates until show().
    object.setActive(false);
    auto& layer = object.addComponent<engine::UiLayer>(MenuLayers::kDialog);
    auto& listener = object.addComponent<DialogDismissListener>();
    auto& dialog = object.addComponent<UIDialog>();
    // Has to be set before build, which reaches through listener_ to hand over the root, the shade
    // and the panel.
    dialog.listener_ = &listener;
    dialog.build(layer.widget());
    return dialog;
}

void UIDialog::build(engine::Widget& layer) {
    engine::Widget& root = layer.add<engine::Widget>(gameObject().name());
    root_ = &root;
    listener_->widget = &root;
    // Wide enough for any window shape; it stops every press reaching the screen below.
    engine::Sprite& shade = MenuWidgets::sprite(root, "dialogShade", "sprite_white", {0, 0}, {4000, 2000});
    shade.colour = {0.02f, 0.04f, 0.1f, 0.62f};
    shade.blocksInput = true;
    realTimeTween(shade, TweenProperty::Alpha);
    listener_->addTweener(shade);

    engine::Sprite& p = MenuWidgets::sprite(root, "dialogPanel", "sprite_menu_dialog", {0, 0},
                                            {kPanelWidth, kPanelHeight}, true);
    p.blocksInput = true;
    panel = &p;
    realTimeTween(p, TweenProperty::Scale);
    realTimeTween(p, TweenProperty::Alpha);
    listener_->addTweener(p);

    const float top = kPanelHeight / 2;
    labelTitle = &MenuWidgets::label(p, "labelTitle", "", 22, {0, top - 25});
    labelContent = &MenuWidgets::label(p, "labelContent", "", 19, {0, 22}, MenuWidgets::kInk,
                                       MenuWidgets::Style::Plain, false);
    labelContent->setAutoSize(false);
    labelContent->size = {kPanelWidth - 50, 110};
    labelContent->lineSpacing = 3;
    body = &p.add<engine::Widget>("body");
    body->position = {0, -28};

    const glm::vec2 buttonSize{150, 56};
    // Gives -125 + 42 = -83. NO covers x from -163 to -13 and YES from 13 to 163, while OK covers
    // -75 to 75 and overlaps both, so showOk and showYesNo hide one set when they show the other.
    const float y = -top + 42;
    btnNo =
        &MenuWidgets::button(p, ButtonID::BTN_DIALOG_NO, "sprite_dialog_btn3", "NO", {-88, y}, buttonSize);
    btnYes =
        &MenuWidgets::button(p, ButtonID::BTN_DIALOG_YES, "sprite_dialog_btn", "YES", {88, y}, buttonSize);
    btnOk = &MenuWidgets::button(p, ButtonID::BTN_DIALOG_YES, "sprite_dialog_btn", "OK", {0, y}, buttonSize);
    btnOk->setName("BTN_DIALOG_OK");
    bntClose = &MenuWidgets::button(p, "BTN_DIALOG_CLOSE", "sprite_btn_close", "",
                                    {kPanelWidth / 2 - 14, top - 14}, {50, 50}, [this] { clickClose(); });
    bntClose->type = engine::Sprite::Type::Simple;

    // While the dialog goes, nothing on it can be pressed a second time.
    engine::Widget& blocker = root.add<engine::Widget>("dialogBlocker");
    blocker.size = {4000, 2000};
    blocker.blocksInput = true;
    blocker.visible = false;
    blocker_ = &blocker;
    showYesNo();
}

void UIDialog::show() {
    if (AudioController::instance) {
        AudioController::instance->play(AudioType::Sound_dialog);
    }
    engine::Log::info("dialog.show() " + gameObject().name() + ".");
    // The depth is taken at each show and not in create, since dialogs are built ahead and may be
    // shown in another order.
    if (auto* layer = gameObject().getComponent<engine::UiLayer>()) {
        layer->widget().depth = MenuLayers::nextDialogDepth();
    }
    if (gameObject().activeSelf()) {
        // Shown again while up (or going): the show animation starts over.
        listener_->onEnable();
        onEnable();
        return;
    }
    gameObject().setActive(true);
}

void UIDialog::close() {
    GameHelper::DismissDialog(&gameObject());
    // Raised only when the listener reports a dismissal under way; otherwise a dialog that stays
    // up would have dead buttons.
    if (listener_->IsDismissing() && blocker_) {
        blocker_->visible = true;
    }
}

void UIDialog::setTitle(const std::string& title) {
    labelTitle->setText(title);
    // Back to the full size first, because fitting a longer title earlier may have left a smaller
    // font.
    labelTitle->setFontSize(22);
    MenuWidgets::fit(*labelTitle, kPanelWidth - 100);
}

void UIDialog::setContent(const std::string& content) {
    labelContent->setText(content);
}

void UIDialog::showOk() {
    btnOk->visible = true;
    btnYes->visible = btnNo->visible = false;
}

void UIDialog::showYesNo() {
    btnOk->visible = false;
    btnYes->visible = btnNo->visible = true;
}

void UIDialog::showCloseOnly() {
    btnOk->visible = btnYes->visible = btnNo->visible = false;
    // Set here because hideBtnClose may have hidden it for an earlier message; showOk and
    // showYesNo leave the close button as it is.
    bntClose->visible = true;
}

void UIDialog::hideBtnClose() {
    bntClose->visible = false;
}

bool UIDialog::isShowing() const {
    return gameObject().activeSelf();
}

bool UIDialog::isDismissing() const {
    return isShowing() && listener_->IsDismissing();
}

// Wraps the handlers so that an empty one is skipped and the click sound still follows. The
// wrappers don't close the dialog, so a handler that wants it gone calls close itself. onNo is
// copied into onNo_ before it is moved, because clickClose needs it too.
void UIDialog::setAnswers(std::function<void()> onYes, std::function<void()> onNo) {
    ownAnswers_ = true;
    onNo_ = onNo;
    auto clicked = [](std::function<void()> f) {
        return [f] {
            if (f) {
                f();
            }
            MenuWidgets::playButtonSound();
        };
    };
    btnYes->onClick = clicked(onYes);
    btnOk->onClick = clicked(onYes);
    btnNo->onClick = clicked(std::move(onNo));
    btnYes->onPress = btnOk->onPress = btnNo->onPress = nullptr;
}

void UIDialog::clickClose() {
    if (ownAnswers_ && onNo_) {
        onNo_();
    } else {
        close();
    }
}

void UIDialog::answerBack() {
    if (isDismissing() || ignoreBackKey) {
        return; // already going; the key must not reach the screen below either
    }
    // The first visible button with a handler wins: NO in a yes/no box, the close button after
    // showCloseOnly, and OK after showOk with hideBtnClose.
    for (Button* b : {btnNo, bntClose, btnOk}) {
        if (b && b->visible && b->onClick) {
            b->onClick();
            return;
        }
    }
    close();
}

void UIDialog::onEnable() {
    if (blocker_) {
        blocker_->visible = false;
    }
    ClickListener::pushModal(this, [this] { answerBack(); });
}

void UIDialog::onDisable() {
    // The flag lasts for one showing, so a caller that needs it sets it again each time.
    ignoreBackKey = false;
    ClickListener::removeModal(this);
}

} // namespace fb
