/*
 * Creates the menu frame titled for the leagues, then puts the league screen component on its
 * object, which builds the rest from the frame.
 */
#include "game/scene/ChooseModeSceneBuilder.h"

#include "engine/core/GameObject.h"
#include "game/menu/common/MenuScreen.h"
#include "game/menu/league/UIChooseModeScreen.h"

namespace fb {

void ChooseModeSceneBuilder::build(engine::Scene& scene) {
    const MenuScreen m =
        MenuScreen::build(scene, {"UIChooseMode", "LEAGUES", ButtonID::BTN_UICHOOSEMODE_BACK, true});
    m.object->addComponent<UIChooseModeScreen>().build(m);
}

} // namespace fb
