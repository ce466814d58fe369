/*
 * Builds the common menu frame with its title and back button, then adds the kit screen to the
 * frame's object and has it fill in its widgets.
 */
#include "game/scene/ChooseClotheSceneBuilder.h"

#include "engine/core/GameObject.h"
#include "game/menu/common/MenuScreen.h"
#include "game/menu/select/UIChooseClotheScreen.h"

namespace fb {

void ChooseClotheSceneBuilder::build(engine::Scene& scene) {
    const MenuScreen m = MenuScreen::build(
        scene, {"UIChooseClothe", "CHOOSE YOUR KIT", ButtonID::BTN_UICHOOSECLOTHE_BACK, true});
    m.object->addComponent<UIChooseClotheScreen>().build(m);
}

} // namespace fb
