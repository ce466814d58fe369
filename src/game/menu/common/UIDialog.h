#pragma once
#include "engine/core/Component.h"

#include <functional>
#include <string>

namespace fb {

namespace engine {
class Button;
class GameObject;
class Label;
class Scene;
class Widget;
} // namespace engine

class DialogDismissListener;

// The modal message box every screen leans on: a title, a text, yes and no (or one OK) and a
// close button over a shade that blocks the screen below. Each screen holds its own and fills it
// before showing it. Its buttons report BTN_DIALOG_YES (yes and OK) and BTN_DIALOG_NO to the
// loaded scene's screen, unless setAnswers gives it handlers of its own. While shown it draws
// above every other layer of its scene and takes the back key; scripts click its buttons by
// their names, BTN_DIALOG_YES, BTN_DIALOG_NO, BTN_DIALOG_OK and BTN_DIALOG_CLOSE.
class UIDialog : public engine::Component {
public:
    // A hidden dialog on its own object (under `parent` when given), named `name`.
    static UIDialog& create(engine::Scene& scene, const std::string& name,
                            engine::GameObject* parent = nullptr);

    engine::Label* labelTitle = nullptr;
    engine::Label* labelContent = nullptr;
    engine::Button* btnYes = nullptr;
    engine::Button* btnNo = nullptr;
    engine::Button* btnOk = nullptr;
    engine::Button* bntClose = nullptr;
    // The panel (what scales) and a place on it, between the text and the buttons, for a
    // screen's own widgets (a price, a card).
    engine::Widget* panel = nullptr;
    engine::Widget* body = nullptr;

    // Plays the dialog sound and shows the dialog, which starts its show animation.
    void show();
    // Dismisses it: the animation backwards, then it hides (GameHelper::DismissDialog).
    void close();
    void setTitle(const std::string& title);
    void setContent(const std::string& content);
    void showOk();
    void showYesNo();
    void showCloseOnly();
    void hideBtnClose();

    // The back key leaves the dialog alone until it hides (a tutorial step's, which only its OK
    // may answer).
    bool ignoreBackKey = false;

    // Shown (and not yet hidden again; a dismissal still counts as shown).
    bool isShowing() const;
    bool isDismissing() const;
    DialogDismissListener& dismissListener() const { return *listener_; }

    // Yes and OK call `onYes`, no calls `onNo`, the close button and the back key call `onNo`
    // too (or just close when it is empty), instead of reporting to the screen.
    void setAnswers(std::function<void()> onYes, std::function<void()> onNo);

    void onEnable() override;
    void onDisable() override;

    static constexpr float kPanelWidth = 420, kPanelHeight = 250;

private:
    void build(engine::Widget& layer);
    // The back key: the visible no button, else close, else OK, as a click would.
    void answerBack();
    void clickClose();
    DialogDismissListener* listener_ = nullptr;
    engine::Widget* root_ = nullptr;
    engine::Widget* blocker_ = nullptr;
    std::function<void()> onNo_;
    bool ownAnswers_ = false;
};

} // namespace fb
