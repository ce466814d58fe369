#include "content/models/DemoScene.h"
#include "content/models/PlayerModel.h"
#include "content/models/RenderContent.h"
#include "content/textures/KitTexture.h"
#include "content/textures/LogoTexture.h"
#include "content/textures/NumberSheet.h"
#include "engine/core/Resources.h"
#include "engine/core/Scene.h"
#include "engine/render/NullRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Prefab.h"
#include "engine/render/Screenshot.h"
#include "support/RenderTestSupport.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>

using namespace fb;
using engine::Resources;
using engine::Texture;
using engine::render::Quality;

namespace {
glm::vec4 texel(const Texture& t, const glm::vec2& uv) {
    // v up: row 0 is the top.
    return t.pixel(static_cast<int>(uv.x * static_cast<float>(t.width())),
                   static_cast<int>((1 - uv.y) * static_cast<float>(t.height())));
}
} // namespace

TEST(RenderContent, EveryPathTheGameLoadsResolves) {
    Resources::clearAll();
    content::registerRenderContent();
    fb::test::LogCapture log;
    std::vector<std::string> textures = {"Logo/0",          "Logo/38",        "Clothe/clothe0",
                                         "Clothe/clothe17", "Number/haoma00", "Number/haoma01"};
    for (int i = 0; i <= 8; ++i) {
        textures.push_back("Ball/" + std::to_string(i));
    }
    for (int i = 1; i <= 5; ++i) {
        textures.push_back("Scene/basketry" + std::to_string(i));
    }
    for (int i = 1; i <= 3; ++i) {
        textures.push_back("Scene/bench" + std::to_string(i));
        textures.push_back("Scene/billboard" + std::to_string(i));
    }
    textures.push_back("Scene/secondfloor1");
    textures.push_back("Scene/secondfloor2");
    for (const auto& p : textures) {
        EXPECT_NE(Resources::load<Texture>(p), nullptr) << p;
    }
    for (const char* p :
         {"Effect/0", "Effect/1", "Effect/2", "Effect/partical_ball_ice", "Effect/partical_ball_fire",
          "Effect/partical_ball_light", "Effect/partical_flashlight", "Effect/PlaneTutorialCircle",
          "Effect/partical_team_rateS", "Effect/partical_unlock"}) {
        EXPECT_NE(Resources::load<engine::Prefab>(p), nullptr) << p;
    }
    EXPECT_EQ(log.countAt(engine::LogLevel::Warning), 0);
    // Bad paths warn and give nothing; nobody crashes.
    EXPECT_EQ(Resources::load<Texture>("Ball/9"), nullptr);
    EXPECT_EQ(Resources::load<Texture>("Logo/x"), nullptr);
    EXPECT_EQ(Resources::load<engine::Prefab>("Effect/none"), nullptr);
    EXPECT_GE(log.countAt(engine::LogLevel::Warning), 3);
    Resources::clearAll();
}

TEST(RenderContent, ParticlesAreDrawnFromEitherSide) {
    // Camera-facing quads wind one way or the other as the view flips z: culling would drop them.
    Resources::clearAll();
    content::registerRenderContent();
    engine::Scene scene("effects", 0);
    for (const char* p :
         {"Effect/0", "Effect/1", "Effect/2", "Effect/partical_ball_ice", "Effect/partical_ball_fire",
          "Effect/partical_ball_light", "Effect/partical_flashlight", "Effect/partical_team_rateS",
          "Effect/partical_upgradesuccess", "Effect/partical_unlock"}) {
        auto prefab = Resources::load<engine::Prefab>(p);
        ASSERT_NE(prefab, nullptr) << p;
        auto* ps = prefab->instantiate(scene).getComponentInChildren<engine::ParticleSystem>();
        ASSERT_NE(ps, nullptr) << p;
        ASSERT_NE(ps->material, nullptr) << p;
        EXPECT_TRUE(ps->material->doubleSided) << p;
    }
    Resources::clearAll();
}

TEST(KitTexture, ClothesCarryTheKitColoursAndSkinShowsThrough) {
    content::KitColours kit{{0.8f, 0.1f, 0.1f}, {0.1f, 0.1f, 0.8f}, {1, 1, 1}};
    auto t = content::makeKitTexture(kit);
    using L = content::KitLayout;
    const glm::vec4 shirt = texel(*t, {0.1f, 0.7f}), shorts = texel(*t, {0.6f, 0.75f}),
                    arm = texel(*t, {0.1f, 0.2f});
    EXPECT_NEAR(shirt.r, 0.8f, 0.02f);
    EXPECT_NEAR(shirt.a, 1, 0.01f);
    EXPECT_NEAR(shorts.b, 0.8f, 0.02f);
    EXPECT_NEAR(arm.a, 0, 0.01f); // skin region: the material colour shows
    EXPECT_LT(L::shirt.x, L::shirt.z);
}

TEST(NumberSheet, OffsetsPickTheCellOfEachNumber) {
    using L = content::NumberSheetLayout;
    auto near = [](glm::vec2 a, glm::vec2 b) { return glm::length(a - b) < 1e-5f; };
    EXPECT_TRUE(near(L::offset(0), {0, 7.0f / 8}));
    EXPECT_TRUE(near(L::offset(9), {1.0f / 8, 6.0f / 8}));
    EXPECT_TRUE(near(L::offset(53), {5.0f / 8, 1.0f / 8}));
    // Mirrored drawing flips u inside the same cell: scale -1 and offset = right edge.
    const glm::vec2 m = L::mirrorOffset(9);
    EXPECT_FLOAT_EQ(-m.x, 2.0f / 8);
    EXPECT_FLOAT_EQ(m.y, 6.0f / 8);
    auto sheet = content::makeNumberSheet(0);
    // The middle of cell 8 (a single digit) is ink, a corner of it is clear.
    const glm::vec2 o = L::offset(8);
    EXPECT_GT(texel(*sheet, o + L::cell * glm::vec2(0.5f, 0.5f)).a, 0.5f);
    EXPECT_LT(texel(*sheet, o + L::cell * glm::vec2(0.05f, 0.05f)).a, 0.1f);
    // A screen of bodies shares one drawing of a sheet while anyone holds it.
    auto shared = content::sharedNumberSheet(0);
    EXPECT_EQ(shared, content::sharedNumberSheet(0));
    EXPECT_NE(shared, content::sharedNumberSheet(1));
    EXPECT_EQ(shared->pixels(), sheet->pixels());
}

TEST(LogoTexture, BadgeWithLettersInsideAndClearCorners) {
    auto t = content::makeLogoTexture({0.1f, 0.2f, 0.6f}, {0.9f, 0.7f, 0.1f}, "bay");
    EXPECT_LT(t->pixel(2, 2).a, 0.01f);
    EXPECT_GT(t->pixel(128, 10).a, 0.9f);
    int white = 0;
    for (int x = 60; x < 196; ++x) {
        const glm::vec4 p = t->pixel(x, 128);
        white += (p.r > 0.9f && p.g > 0.9f && p.b > 0.9f) ? 1 : 0;
    }
    EXPECT_GT(white, 10); // letters drawn across the middle
}

TEST(PlayerModel, NumberMaterialGetsTheCellAndMirrorFlipsIt) {
    engine::Scene s("t", 0);
    content::PlayerModel p = content::buildPlayerModel(s, nullptr, content::BodySize::Big);
    ASSERT_NE(p.body->materialStartingWith("fu"), nullptr);
    ASSERT_NE(p.body->materialStartingWith("haoma"), nullptr);
    content::setNumberCell(*p.number, 23, false);
    EXPECT_EQ(p.number->textureOffset, content::NumberSheetLayout::offset(23));
    content::setNumberCell(*p.number, 23, true);
    EXPECT_EQ(p.number->textureScale, glm::vec2(-1, 1));
    EXPECT_FLOAT_EQ(p.model->localScale().x, content::bodyScale(content::BodySize::Big));
    ASSERT_NE(p.bone("head"), nullptr);
    EXPECT_NEAR(p.bone("head")->position().y, 1.74f * 1.09f, 1e-3);
    engine::GameObject* hair = content::attachHair(s, p, 5);
    ASSERT_NE(hair, nullptr);
    EXPECT_EQ(hair->parent(), p.bone("head"));
    EXPECT_EQ(content::attachHair(s, p, 7), nullptr);
}

TEST(DemoScene, MatchFrameStaysInTheDrawAndTriangleBudget) {
    engine::Scene s("demo", 4);
    content::DemoScene d = content::buildDemoScene(s);
    struct Seen {
        int numbers = 0, shadows = 0, crowd = 0, logo = 0;
    };
    Seen seen[3];
    for (Quality q : {Quality::Low, Quality::Middle, Quality::High}) {
        engine::NullRenderer r;
        r.quality = q;
        r.render(s, *d.camera, engine::Viewport{0, 0, 1280, 720});
        EXPECT_LE(r.stats().drawCalls, 150);
        EXPECT_LE(r.stats().triangles, 60000);
        Seen& v = seen[static_cast<int>(q)];
        for (const engine::DrawItem& it : r.collect(s, *d.camera, engine::Viewport{0, 0, 1280, 720})) {
            const std::string& n = it.material->name();
            v.numbers += n == "haoma";
            v.shadows += n == "shadow";
            v.crowd += n == "people" || n.ends_with("TeamPeople");
            v.logo += n == "logo";
        }
    }
    // Low: none of the four; Middle: numbers and the centre logo; High: everything.
    EXPECT_EQ(seen[0].numbers + seen[0].shadows + seen[0].crowd + seen[0].logo, 0);
    EXPECT_GT(seen[1].numbers, 5);
    EXPECT_EQ(seen[1].logo, 1);
    EXPECT_EQ(seen[1].shadows + seen[1].crowd, 0);
    EXPECT_GT(seen[2].shadows, 5);
    EXPECT_EQ(seen[2].crowd, 3);
    EXPECT_EQ(seen[2].numbers, seen[1].numbers);
    Resources::clearAll();
}

// A few small frames against reference pictures: a broken shader, a lost texture path or a moved
// model changes them.
TEST(DemoScene, FramesMatchTheReferencePictures) {
    FB_REQUIRE_GL();
    struct Case {
        Quality q;
        const char* file;
    };
    for (Case c : {Case{Quality::High, "demo-high.png"}, Case{Quality::Low, "demo-low.png"}}) {
        engine::Scene s("demo", 4);
        content::DemoScene d = content::buildDemoScene(s);
        const engine::Image img = engine::renderFrame(s, *d.camera, 200, 120, c.q);
        ASSERT_EQ(img.width(), 200);
        const fb::test::ImageDiff diff = fb::test::compareWithReference(img, FB_REFERENCE_DIR, c.file);
        ASSERT_TRUE(diff.loaded) << c.file << " missing (FB_UPDATE_REFERENCE=1 writes it)";
        EXPECT_LT(diff.meanError, 3.0) << c.file;
        EXPECT_LT(diff.badFraction, 0.02) << c.file;
    }
    Resources::clearAll();
}

TEST(DemoScene, PlayerCloseUpMatchesTheReference) {
    FB_REQUIRE_GL();
    engine::Scene s("demo", 4);
    content::DemoScene d = content::buildDemoScene(s);
    // Close on the home centre at (0, 0.68), who faces the camera: kit, skin, number 50, hair.
    d.camera->gameObject().setPosition({-3.2f, 1.4f, 0.9f});
    d.camera->gameObject().lookAt({0, 1.2f, 0.68f});
    d.camera->aspect = 0;
    const engine::Image img = engine::renderFrame(s, *d.camera, 96, 128, Quality::High);
    const fb::test::ImageDiff diff =
        fb::test::compareWithReference(img, FB_REFERENCE_DIR, "player-closeup.png");
    ASSERT_TRUE(diff.loaded) << "player-closeup.png missing";
    EXPECT_LT(diff.meanError, 3.0);
    EXPECT_LT(diff.badFraction, 0.02);
    Resources::clearAll();
}

// The match cameras clear depth only and trust the hall to paint every pixel: a view with a gap
// would show the last frame there. Cleared to magenta, no magenta may be left from any side.
TEST(DemoScene, HallCoversEveryPixelFromAnySide) {
    FB_REQUIRE_GL();
    engine::Scene s("demo", 4);
    content::DemoScene d = content::buildDemoScene(s);
    ASSERT_TRUE(d.camera->backdropCoversView);
    d.camera->backdropCoversView = false;
    d.camera->clearColour = {1, 0, 1, 1};
    struct View {
        glm::vec3 from, at;
    };
    const View views[] = {
        {{-14.5f, 6, 3}, {0, 0, 3}},         // broadcast
        {{-14.5f, 6, 15}, {0, 1, 26}},       // panned past a basket
        {{-14.5f, 6, -15}, {0, 1, -26}},     // and the other
        {{0, 1.8f, 0}, {-30, 4, 0}},         // from centre court back over the camera side
        {{-5, 1.5f, 10}, {-5, 30, 10.1f}},   // straight up
        {{-14.5f, 12, 0}, {24, 8, 0}},       // high, over the far stands
        {{-14.5f, 6, 0}, {-12.5f, 0, 0.5f}}, // down at the wood's near edge
        {{-25, 0.3f, -25}, {0, 0, 0}},       // grazing the floor from a far corner
    };
    for (const View& v : views) {
        d.camera->gameObject().setPosition(v.from);
        d.camera->gameObject().lookAt(v.at);
        for (Quality q : {Quality::Low, Quality::High}) {
            const engine::Image img = engine::renderFrame(s, *d.camera, 160, 96, q);
            ASSERT_EQ(img.width(), 160);
            int magenta = 0;
            for (std::size_t i = 0; i + 3 < img.pixels().size(); i += 4) {
                const std::uint8_t* p = &img.pixels()[i];
                magenta += p[0] > 240 && p[1] < 15 && p[2] > 240;
            }
            EXPECT_EQ(magenta, 0) << "from " << v.from.x << "," << v.from.y << "," << v.from.z;
        }
    }
    Resources::clearAll();
}
