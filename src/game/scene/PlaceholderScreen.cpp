/*
 * Shows a card with a short note in place of a full screen and handles leaving it. The click
 * handlers are registered under the scene's index and removed under the same index on destruction.
 */
#include "game/scene/PlaceholderScreen.h"

#include "engine/core/Scene.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "game/data/GameData.h"
#include "game/input/ClickListener.h"
#include "game/menu/common/MenuScreen.h"
#include "game/menu/common/MenuWidgets.h"
#include "game/scene/SceneController.h"

namespace fb {

void PlaceholderScreen::build(engine::Scene& scene, const Spec& spec) {
    const MenuScreen m = MenuScreen::build(scene, {"UIPlaceholder", spec.title, spec.back, true});
    auto& screen = m.object->addComponent<PlaceholderScreen>();
    // Kept as a copy, because goBack and onDestroy read it long after build has returned.
    screen.spec_ = spec;
    engine::Sprite& card =
        MenuWidgets::sprite(*m.content, "placeholderCard", "sprite_menu_card", {0, -30}, {460, 150}, true);
    MenuWidgets::label(card, "labelComingSoon", "COMING SOON", 30, {0, 26}, MenuWidgets::kGold,
                       MenuWidgets::Style::Outline);
    engine::Label& note = MenuWidgets::label(card, "labelNote", "This screen opens in a coming update.", 17,
                                             {0, -26}, MenuWidgets::kMuted, MenuWidgets::Style::Plain, false);
    MenuWidgets::fit(note, 420);
    // Both handlers hold a reference to this component, so they must not outlive it; onDestroy
    // unregisters them.
    ClickListener::registerScreen(
        spec.scene,
        [&screen](ButtonID id) {
            if (id == screen.spec_.back) {
                screen.goBack();
            } else {
                ClickListener::logNotFound(id);
            }
        },
        [&screen] {
            // This second way back works only once the tutorial is finished, while the button
            // above works regardless.
            if (GameData::IsFinishTutorial) {
                screen.goBack();
            }
        });
}

void PlaceholderScreen::goBack() const {
    // Any negative value, not just -1, means the previous scene.
    if (spec_.backTo < 0) {
        SceneController::backToPreScene();
    } else {
        SceneController::loadNextScene(spec_.backTo);
    }
}

void PlaceholderScreen::onDestroy() {
    ClickListener::unregisterScreen(spec_.scene);
}

} // namespace fb
