/*
 * Raises the material's queue once, in awake; without a renderer or a material it does nothing.
 */
#include "game/view/AddRenderQue.h"

#include "engine/core/GameObject.h"
#include "engine/render/MeshRenderer.h"

namespace fb {

void AddRenderQue::awake() {
    if (auto* renderer = gameObject().getComponent<engine::MeshRenderer>()) {
        if (engine::Material* m = renderer->material()) {
            m->queue += 2;
        }
    }
}

} // namespace fb
