/*
 * Shows one material's texture flipped left to right from start, if a material is set.
 */
#include "game/view/MirrorTest.h"

#include "engine/render/Material.h"

namespace fb {

void MirrorTest::start() {
    if (!material) {
        return;
    }
    material->setTextureScale("_MainTex", {-1, 1});
    material->setTextureOffset("_MainTex", {-0.382f, 0.82f});
}

} // namespace fb
