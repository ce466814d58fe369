/*
 * Assembles the loading screen from code: the host object, then one object whose UI layer carries
 * the backdrop, title, tip card and progress track. The Loading component goes on that same object
 * last, once the widgets it drives exist, and receives plain pointers to the line and the tip
 * label. From then on Loading sets the text and the line's width, while everything else stays as
 * laid out here.
 */
#include "game/scene/LoadingSceneBuilder.h"

#include "content/ui/MenuArt.h"
#include "content/ui/UiArt.h"
#include "engine/core/Scene.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/TextureWidget.h"
#include "engine/ui/UiLayer.h"
#include "game/host/Platform.h"
#include "game/menu/common/MenuBackdrop.h"
#include "game/menu/common/MenuLayers.h"
#include "game/menu/common/MenuWidgets.h"
#include "game/scene/Loading.h"
#include "game/utils/MyScreen.h"

namespace fb {

void LoadingSceneBuilder::build(engine::Scene& scene) {
    scene.createObject("Platform").addComponent<Platform>();
    content::UiArt::install();

    engine::GameObject& object = scene.createObject("Loading");
    engine::Widget& root = object.addComponent<engine::UiLayer>(MenuLayers::kScreen).widget();
    root.add<MenuBackdrop>();
    auto& title = root.add<engine::TextureWidget>("loadingTitle", content::MenuArt::title());
    title.size = {content::MenuArt::kTitleWidth / 2, content::MenuArt::kTitleHeight / 2};
    title.position = {0, 70};

    // The tip card above the line.
    engine::Sprite& card =
        MenuWidgets::sprite(root, "tipCard", "sprite_menu_card", {0, -140}, {640, 108}, true);
    engine::Sprite& badge =
        MenuWidgets::sprite(card, "tipBadge", "sprite_btn_bg2", {-262, 32}, {88, 34}, true);
    MenuWidgets::label(badge, "", "TIP", 17, {0, 2});
    engine::Label& tip = MenuWidgets::label(card, "labelTips", "", 18, {16, -8}, MenuWidgets::kWhite,
                                            MenuWidgets::Style::Shadow, false);
    // Auto-sizing is off so that the label keeps the fixed 560 by 70 box set next, whatever the
    // length of the tip.
    tip.setAutoSize(false);
    tip.size = {560, 70};
    tip.lineSpacing = 4;
    MenuWidgets::label(root, "labelLoading", "LOADING", 16, {0, -206}, MenuWidgets::kMuted);

    // The line runs the width of the 800-unit frame, stretched to a wider screen.
    engine::Widget& track = root.add<engine::Widget>("loadingTrack");
    track.vAnchor = engine::VAnchor::Bottom;
    track.position = {0, 14};
    // Only the width is scaled, and the children inherit it, so Loading can go on measuring
    // progress in 800 units on a wider screen.
    track.scale = {MyScreen::factor, 1};
    track.size = {Loading::kLineWidth, Loading::kLineHeight};
    engine::Sprite& rail = MenuWidgets::sprite(track, "loadingRail", "sprite_white", {0, 0},
                                               {Loading::kLineWidth, Loading::kLineHeight});
    rail.colour = {1, 1, 1, 0.12f};
    engine::Sprite& line = MenuWidgets::sprite(track, "spriteLine", "sprite_white",
                                               {-Loading::kLineWidth / 2, 0}, {0, Loading::kLineHeight});
    // With the pivot on the left edge and the position at -400, the line grows rightwards only: at
    // a width of 400 it spans -400 to 0.
    line.pivot = {0, 0.5f};
    line.colour = {0.45f, 0.85f, 1, 1};
    engine::Sprite& glow = MenuWidgets::sprite(line, "lineGlow", "sprite_glow", {0, 0}, {26, 26});
    // Anchored to the line's right edge, the glow follows the tip of the line as it grows.
    glow.hAnchor = engine::HAnchor::Right;

    auto& loading = object.addComponent<Loading>();
    loading.spriteLine = &line;
    loading.textTips = &tip;
}

} // namespace fb
