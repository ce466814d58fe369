/*
 * Creates the shared menu screen first, then adds UIMain to that screen's object and hands it the
 * screen.
 */
#include "game/scene/MainMenuSceneBuilder.h"

#include "engine/core/GameObject.h"
#include "game/menu/common/MenuScreen.h"
#include "game/menu/main/UIMain.h"

namespace fb {

void MainMenuSceneBuilder::build(engine::Scene& scene) {
    const MenuScreen m = MenuScreen::build(scene, {"UIMain", "", std::nullopt, true});
    m.object->addComponent<UIMain>().build(m);
}

} // namespace fb
