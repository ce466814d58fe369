/*
 * MyScreen::init must run first because the factor is read straight after; only x is scaled, never
 * y or z.
 */
#include "game/ui/AdjustX.h"

#include "engine/core/GameObject.h"
#include "game/utils/MyScreen.h"

namespace fb {

void AdjustX::awake() {
    MyScreen::init();
    engine::GameObject& o = gameObject();
    glm::vec3 p = o.localPosition();
    glm::vec3 s = o.localScale();
    p.x *= MyScreen::factor;
    s.x *= MyScreen::factor;
    o.setLocalPosition(p);
    o.setLocalScale(s);
}

} // namespace fb
