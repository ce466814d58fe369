/*
 * Creates the shared menu screen with the team manager's back button, then adds UITeamManage to
 * its object to build on it.
 */
#include "game/scene/TeamManageSceneBuilder.h"

#include "engine/core/GameObject.h"
#include "game/menu/common/MenuScreen.h"
#include "game/menu/manage/UITeamManage.h"

namespace fb {

void TeamManageSceneBuilder::build(engine::Scene& scene) {
    const MenuScreen m =
        MenuScreen::build(scene, {"UITeamManage", "", ButtonID::BTN_UITEAMMANAGE_BACK, true});
    m.object->addComponent<UITeamManage>().build(m);
}

} // namespace fb
