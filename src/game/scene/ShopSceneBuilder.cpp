/*
 * Creates the shared menu screen with the shop's back button, then adds UIShop to its object to
 * build on it.
 */
#include "game/scene/ShopSceneBuilder.h"

#include "engine/core/GameObject.h"
#include "game/menu/common/MenuScreen.h"
#include "game/menu/shop/UIShop.h"

namespace fb {

void ShopSceneBuilder::build(engine::Scene& scene) {
    const MenuScreen m = MenuScreen::build(scene, {"UIShop", "", ButtonID::BTN_UISHOP_BACK, true});
    m.object->addComponent<UIShop>().build(m);
}

} // namespace fb
