/*
 * Assembles the parts menu screens have in common and returns pointers to them in a MenuScreen.
 * build() creates one object whose layer holds the backdrop, the content frame and the optional
 * back button and title, then adds keyboard handling, audio and, on request, the currency bar. The
 * static helpers can also be used alone to put matching buttons and titles on other widgets.
 */
#include "game/menu/common/MenuScreen.h"

#include "content/ui/UiArt.h"
#include "engine/core/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/UiLayer.h"
#include "game/audio/AudioController.h"
#include "game/input/DesktopKeys.h"
#include "game/menu/common/MenuBackdrop.h"
#include "game/menu/common/MenuLayers.h"
#include "game/menu/common/MenuWidgets.h"
#include "game/menu/common/UICoinGroup.h"

namespace fb {
namespace {

constexpr float kCornerSize = 58;

void placeInCorner(engine::Button& b) {
    b.type = engine::Sprite::Type::Simple;
    b.hAnchor = engine::HAnchor::Left;
    b.vAnchor = engine::VAnchor::Top;
    b.size = {kCornerSize, kCornerSize};
    // The position is the button's centre: half of 58 plus the margins gives 41 from the left and
    // 39 down.
    b.position = {12 + kCornerSize / 2, -10 - kCornerSize / 2};
}

} // namespace

engine::Button& MenuScreen::cornerButton(engine::Widget& root, const std::string& name,
                                         const std::string& sprite, std::function<void()> onClick) {
    // The zero position and size are placeholders that placeInCorner() overwrites.
    engine::Button& b = MenuWidgets::button(root, name, sprite, "", {0, 0}, {0, 0}, std::move(onClick));
    placeInCorner(b);
    return b;
}

engine::Button& MenuScreen::backButton(engine::Widget& page, ButtonID id) {
    engine::Button& b = MenuWidgets::button(page, id, "sprite_btn_back", "", {0, 0}, {0, 0});
    placeInCorner(b);
    return b;
}

engine::Label& MenuScreen::titleLabel(engine::Widget& page, const std::string& name,
                                      const std::string& title) {
    // Under the header row, so that it never meets the currency bar.
    engine::Label& t =
        MenuWidgets::label(page, name, title, 34, {0, -92}, MenuWidgets::kWhite, MenuWidgets::Style::Outline);
    t.vAnchor = engine::VAnchor::Top;
    MenuWidgets::fit(t, 560, 18);
    return t;
}

MenuScreen MenuScreen::build(engine::Scene& scene, const Options& o) {
    // Runs before any widget here asks for a sprite by name.
    content::UiArt::install();
    MenuScreen m;
    engine::GameObject& object = scene.createObject(o.objectName);
    m.object = &object;
    engine::Widget& root = object.addComponent<engine::UiLayer>(MenuLayers::kScreen).widget();
    m.root = &root;
    root.add<MenuBackdrop>();
    engine::Widget& content = root.add<engine::Widget>("content");
    // Fixed at the design size, while the backdrop follows the frame. The back button and title go
    // on the root instead, so their anchors hold to its edges.
    content.size = {800, 480};
    m.content = &content;

    // Without a back id or a title, the matching member keeps its default.
    if (o.back) {
        m.back = &backButton(root, *o.back);
    }
    if (!o.title.empty()) {
        m.title = &titleLabel(root, "labelScreenTitle", o.title);
    }
    object.addComponent<DesktopKeys>();
    scene.createObject("AudioController").addComponent<AudioController>().play(AudioType::Music_main);
    if (o.coinGroup) {
        m.coinGroup = &UICoinGroup::create(scene);
    }
    return m;
}

} // namespace fb
