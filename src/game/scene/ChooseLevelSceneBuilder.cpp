/*
 * Sets up the shared menu frame for level selection, then attaches the level screen and passes it
 * that frame to build its contents in.
 */
#include "game/scene/ChooseLevelSceneBuilder.h"

#include "engine/core/GameObject.h"
#include "game/menu/common/MenuScreen.h"
#include "game/menu/level/UIChooseLevelScreen.h"

namespace fb {

void ChooseLevelSceneBuilder::build(engine::Scene& scene) {
    const MenuScreen m =
        MenuScreen::build(scene, {"UIChooseLevel", "LEVELS", ButtonID::BTN_UICHOOSELEVEL_BACK, true});
    m.object->addComponent<UIChooseLevelScreen>().build(m);
}

} // namespace fb
