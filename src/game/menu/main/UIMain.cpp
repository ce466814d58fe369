#include "game/menu/main/UIMain.h"

#include "content/ui/MenuArt.h"
#include "engine/core/Engine.h"
#include "engine/core/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/TextureWidget.h"
#include "game/data/GameData.h"
#include "game/host/Platform.h"
#include "game/input/ClickListener.h"
#include "game/menu/common/MenuScreen.h"
#include "game/menu/common/MenuWidgets.h"
#include "game/menu/common/UICoinGroup.h"
#include "game/menu/common/UIDialog.h"
#include "game/scene/GameSceneBuilder.h"
#include "game/scene/SceneController.h"
#include "game/utils/Global.h"

namespace fb {
namespace {

using engine::Button;
using engine::Label;

// A big button: an icon on the left, a caption and a line under it.
void bigButton(Button& b, const char* icon, const std::string& caption, const std::string& line) {
    MenuWidgets::sprite(b, "icon", icon, {-b.size.x / 2 + 62, 4}, {78, 78});
    Label& c = MenuWidgets::label(b, "caption", caption, 32, {34, 14}, MenuWidgets::kWhite,
                                  MenuWidgets::Style::Outline);
    MenuWidgets::fit(c, b.size.x - 140);
    MenuWidgets::label(b, "line", line, 15, {34, -24}, {1, 1, 1, 0.9f});
}

Button& tile(engine::Widget& parent, ButtonID id, const char* icon, const std::string& caption, float x) {
    Button& b = MenuWidgets::button(parent, id, "sprite_teammanage_btn2", "", {x, -168}, {178, 74});
    MenuWidgets::sprite(b, "icon", icon, {-56, 2}, {48, 48});
    Label& c = MenuWidgets::label(b, "caption", caption, 20, {24, 2});
    MenuWidgets::fit(c, 100, 12);
    return b;
}

} // namespace

void UIMain::build(const MenuScreen& screen) {
    engine::Widget& content = *screen.content;
    auto& title = content.add<engine::TextureWidget>("textureTitle", content::MenuArt::title());
    title.size = {content::MenuArt::kTitleWidth / 2, content::MenuArt::kTitleHeight / 2};
    title.position = {0, 112};

    btnQuickPlay = &MenuWidgets::button(content, ButtonID::BTN_UIMAINMENU_QUICKPLAY, "sprite_btn_bg2", "",
                                        {-178, -28}, {340, 136});
    bigButton(*btnQuickPlay, "sprite_icon_ball", "QUICK PLAY", "Pick your team and kit");
    btnWatch = &MenuWidgets::button(content, "BTN_UIMAINMENU_WATCH", "sprite_btn_blue", "", {178, -28},
                                    {340, 136}, [this] {
                                        if (isStartingGame) {
                                            return;
                                        }
                                        GameSceneBuilder::setWatchMode(true);
                                        SceneController::loadNextScene(Global::sceneGame);
                                    });
    bigButton(*btnWatch, "sprite_icon_eye", "WATCH", "The computer plays both sides");

    const float gap = 194;
    tile(content, ButtonID::BTN_UIMAINMENU_CHAMPIONSHIP, "sprite_icon_trophy", "LEAGUES", -1.5f * gap);
    tile(content, ButtonID::BTN_UIMAINMENU_LEVEL, "sprite_icon_star", "LEVELS", -0.5f * gap);
    tile(content, ButtonID::BTN_UIMAINMENU_TEAMMANAGE, "sprite_teammanage_clothe", "MY TEAMS", 0.5f * gap);
    tile(content, ButtonID::BTN_UIMAINMENU_SHOP, "sprite_icon_cart", "SHOP", 1.5f * gap);

    btnQuit = &MenuScreen::cornerButton(*screen.root, "BTN_UIMAINMENU_QUIT", "sprite_btn_quit",
                                        [this] { show_exit(); });
    dialog = &UIDialog::create(gameObject().scene(), "UIMainDialog");
    ClickListener::registerScreen(
        Global::sceneMainmenu, [this](ButtonID id) { handleClick(id); }, [this] { handleBackEvent(); });
}

void UIMain::start() {
    // The first time in the run the host's own loading picture goes, and an interstitial may show.
    if (!Platform::isFeatureViewShowed) {
        Platform::isFeatureViewShowed = true;
        Platform::hideFakeLoading();
        if (Platform::isFullScreenReady()) {
            Platform::showFullScreen();
        }
    }
}

void UIMain::onDestroy() {
    if (instance == this) {
        ClickListener::unregisterScreen(Global::sceneMainmenu);
    }
    Instance<UIMain>::onDestroy();
}

void UIMain::handleClick(ButtonID id) {
    if (isStartingGame) {
        return;
    }
    switch (id) {
    case ButtonID::BTN_UIMAINMENU_QUICKPLAY:
        SceneController::loadNextScene(Global::sceneChooseTeam);
        return;
    case ButtonID::BTN_UIMAINMENU_CHAMPIONSHIP:
        SceneController::loadNextScene(Global::sceneChooseMode);
        return;
    case ButtonID::BTN_UIMAINMENU_LEVEL:
        SceneController::loadNextScene(Global::sceneChooseLevel);
        return;
    case ButtonID::BTN_UIMAINMENU_TEAMMANAGE:
        SceneController::loadNextScene(Global::sceneTeamManage);
        return;
    case ButtonID::BTN_UIMAINMENU_SHOP:
        SceneController::loadNextScene(Global::sceneShop);
        return;
    case ButtonID::BTN_DIALOG_YES:
        if (dialogUse_ == DialogUse::EXIT) {
            GameData::save();
            engine::Engine::requestQuit();
        }
        dialog->close();
        return;
    case ButtonID::BTN_DIALOG_NO:
        dialog->close();
        if (Platform::isFullScreenShowing()) {
            Platform::closeFullScreen();
        }
        return;
    default:
        ClickListener::logNotFound(id);
    }
}

void UIMain::handleBackEvent() {
    if (Platform::isFullScreenShowing()) {
        Platform::closeFullScreen();
        return;
    }
    if (!GameData::IsFinishTutorial || isStartingGame) {
        return;
    }
    show_exit();
}

void UIMain::show_exit() {
    if (isStartingGame) {
        return;
    }
    dialogUse_ = DialogUse::EXIT;
    dialog->show();
    dialog->showYesNo();
    dialog->hideBtnClose();
    dialog->setTitle("EXIT");
    dialog->setContent("Do you want to leave the game?");
}

void UIMain::OnIAPSuccess() {
    dialogUse_ = DialogUse::OFFER;
    dialog->show();
    dialog->showOk();
    dialog->hideBtnClose();
    dialog->setTitle("LIMITED OFFER");
    dialog->setContent(
        "The offer's team cards and advance packages are yours. Open the packages in Packages!");
}

void UIMain::onFullScreenClosed() {}

} // namespace fb
