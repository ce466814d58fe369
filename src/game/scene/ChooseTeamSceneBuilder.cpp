/*
 * Makes the quick-play menu frame first, because the team screen is added to the frame's object
 * and needs the frame to build itself.
 */
#include "game/scene/ChooseTeamSceneBuilder.h"

#include "engine/core/GameObject.h"
#include "game/menu/common/MenuScreen.h"
#include "game/menu/select/UIChooseTeamScreen.h"

namespace fb {

void ChooseTeamSceneBuilder::build(engine::Scene& scene) {
    const MenuScreen m =
        MenuScreen::build(scene, {"UIChooseTeam", "QUICK PLAY", ButtonID::BTN_UICHOOSETEAM_BACK, true});
    m.object->addComponent<UIChooseTeamScreen>().build(m);
}

} // namespace fb
