/*
 * Puts three small components on scene objects and checks what each does to its material, one
 * while it is being added and two once the scene runs its starts. Two of them share one material,
 * so their effects must not disturb each other.
 */
#include "engine/core/Scene.h"
#include "engine/render/MeshRenderer.h"
#include "game/view/AddRenderQue.h"
#include "game/view/ChangeNumTest.h"
#include "game/view/MirrorTest.h"

#include <gtest/gtest.h>

namespace fb {
namespace {

TEST(SceneComponents, EachActsOnItsMaterialOnce) {
    engine::Scene scene("components", 1);
    auto material = std::make_shared<engine::Material>("haoma", "Unlit/Transparent");
    material->queue = 3;
    engine::GameObject& o = scene.createObject("number");
    o.addComponent<engine::MeshRenderer>(nullptr, std::vector<std::shared_ptr<engine::Material>>{material});
    o.addComponent<AddRenderQue>();
    EXPECT_EQ(material->queue, 5) << "raised at creation";

    // The fields are filled in between addComponent and runStarts, because the start is what uses
    // them.
    auto& change = o.addComponent<ChangeNumTest>();
    change.material_num = material.get();
    change.offsetX = 0.25f;
    change.offsetY = 0.5f;
    auto& mirror = scene.createObject("mirror").addComponent<MirrorTest>();
    auto mirrored = std::make_shared<engine::Material>("mirrored");
    mirror.material = mirrored.get();
    scene.runStarts();
    // A second pass must change nothing: another raise by 2 would take the queue from 5 to 7.
    scene.runStarts();
    EXPECT_EQ(material->queue, 5);
    EXPECT_EQ(material->getTextureOffset("_MainTex"), glm::vec2(0.25f, 0.5f));
    EXPECT_EQ(material->getColor("_MainColor"), glm::vec4(0, 1, 0, 1));
    EXPECT_EQ(mirrored->getTextureScale("_MainTex"), glm::vec2(-1, 1));
    // The test gives the mirror only a material, so this scale and offset come from MirrorTest
    // itself.
    EXPECT_EQ(mirrored->getTextureOffset("_MainTex"), glm::vec2(-0.382f, 0.82f));
}

} // namespace
} // namespace fb
