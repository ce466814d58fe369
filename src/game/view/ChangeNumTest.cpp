/*
 * Writes the offset and colour once, in start, so the fields must be set before then.
 */
#include "game/view/ChangeNumTest.h"

#include "engine/render/Material.h"

namespace fb {

void ChangeNumTest::start() {
    if (!material_num) {
        return;
    }
    material_num->setTextureOffset("_MainTex", {offsetX, offsetY});
    material_num->setColor("_MainColor", {0, 1, 0, 1});
}

} // namespace fb
