/*
 * Dresses a small scene-built body and reads the result back from its two materials, so no mesh
 * and no drawing are involved. Each test sets the phone type before it builds PlayerDress, fills
 * in a PlayerLook, raises its changes counter and calls apply. The fixture keeps the table entries
 * for number 23 and the phone type in globals, and puts the phone type back afterwards.
 */
#include "engine/core/Scene.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "game/data/LoadData.h"
#include "game/player/PlayerLook.h"
#include "game/utils/Global.h"
#include "game/utils/MyScreen.h"
#include "game/view/PlayerDress.h"

#include <gtest/gtest.h>

namespace fb {
namespace {

// A drawn body of two materials, the kit's and the number's, under its root.
struct DressTest : ::testing::Test {
    engine::Scene scene{"dress", 1};
    std::shared_ptr<engine::Material> kit = std::make_shared<engine::Material>("fuzhuangskin");
    std::shared_ptr<engine::Material> number = std::make_shared<engine::Material>("haoma");
    engine::MeshRenderer* body = nullptr;
    engine::GameObject* root = nullptr;
    // Read when the fixture is constructed, before a test body overwrites the global, so TearDown
    // has the earlier value.
    PhoneType phone = MyScreen::phoneType;

    void SetUp() override {
        root = &scene.createObject("model");
        body = &scene.createObject("body", root)
                    .addComponent<engine::MeshRenderer>(
                        nullptr, std::vector<std::shared_ptr<engine::Material>>{kit, number});
        // Four different values, so a swapped axis or the wrong table shows. All are exact in
        // binary, which lets the tests compare with EXPECT_EQ.
        LoadData::numberOffsetX[23] = 0.25f;
        LoadData::numberOffsetY[23] = 0.5f;
        LoadData::numberMirrorOffsetX[23] = 0.75f;
        LoadData::numberMirrorOffsetY[23] = 0.125f;
    }
    void TearDown() override { MyScreen::phoneType = phone; }
};

TEST_F(DressTest, TheLookReachesTheBodyAndTheNumberTurnsWithAMirroredClip) {
    MyScreen::phoneType = PhoneType::MIDDLE;
    // Only the root is handed over; the renderer to dress sits on its child.
    PlayerDress dress(root);
    PlayerLook look;
    look.clothe = Global::clotheColor_Red_ClotheIndex[1];
    look.skin = 3;
    look.number = 23;
    look.numberSheet = 1;
    ++look.changes;
    dress.apply(look);
    // Red is look.number over 255, so this colour carries data for the kit rather than a plain
    // tint.
    EXPECT_EQ(glm::vec4(23 / 255.0f, 3 / 255.0f, 3 / 255.0f, 1), kit->getColor("_MainColor"));
    EXPECT_EQ(glm::vec4(Global::clotheColor_Red_r, Global::clotheColor_Red_g, Global::clotheColor_Red_b,
                        Global::clotheColor_Red_a),
              number->getColor("_MainColor"))
        << "the number takes its kit's colour";
    EXPECT_EQ(glm::vec2(0.25f, 0.5f), number->getTextureOffset("_MainTex"));

    look.numberMirrored = true;
    ++look.changes;
    dress.apply(look);
    EXPECT_EQ(glm::vec2(-1, 1), number->getTextureScale("_MainTex"));
    // With x scaled by -1 the table's mirrored x is negated too, 0.75 to -0.75, while y stays
    // 0.125.
    EXPECT_EQ(glm::vec2(-0.75f, 0.125f), number->getTextureOffset("_MainTex"));

    // Nothing changed: nothing is touched (a test edit to the material stays).
    number->setTextureOffset("_MainTex", {9, 9});
    dress.apply(look);
    EXPECT_EQ(glm::vec2(9, 9), number->getTextureOffset("_MainTex"));
}

TEST_F(DressTest, LowDevicesCutTheNumberOff) {
    MyScreen::phoneType = PhoneType::LOW;
    PlayerDress dress(root);
    PlayerLook look;
    look.numberShown = false;
    look.number = 23;
    ++look.changes;
    dress.apply(look);
    // The kit is first in the list, so cutting the list to one entry drops the number and leaves
    // the kit in place.
    EXPECT_EQ(1u, body->materials.size());
    EXPECT_EQ(nullptr, dress.getMaterial_Num());
    EXPECT_EQ(kit.get(), dress.getMaterial_Clothe());
}

} // namespace
} // namespace fb
