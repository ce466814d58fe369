/*
 * Checks the path from scene to picture. Camera projection comes first, then what NullRenderer
 * collects and counts, which needs no graphics context, then materials, skinning and particles,
 * and last real frames drawn by GlRenderer and read back as an Image. The helpers build a camera
 * at the origin and boxes ahead of it along +z, so the expected places and sizes can be worked out
 * by hand. Screen places count y from the bottom, image rows from the top, and the pixel tests
 * convert between the two.
 */
#include "engine/core/Scene.h"
#include "engine/render/Camera.h"
#include "engine/render/GlRenderer.h"
#include "engine/render/MeshBuilder.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/NullRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/RenderTarget.h"
#include "engine/render/Screenshot.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "support/RenderTestSupport.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>

using namespace fb::engine;

namespace {

// A box centred on the origin whose edge length, not half of it, is size: six faces of two
// triangles each. The mesh is marked dirty once its vertices are in place.
std::shared_ptr<Mesh> boxMesh(float size = 1) {
    auto m = std::make_shared<Mesh>("box");
    MeshBuilder(*m).box(glm::vec3(0), glm::vec3(size));
    m->markDirty();
    return m;
}

std::shared_ptr<Material> colourMaterial(const char* name, glm::vec4 c,
                                         const char* shader = "Unlit/Texture") {
    auto m = std::make_shared<Material>(name, shader);
    m->colour = c;
    return m;
}

// Camera at the origin looking along +z.
Camera& addCamera(Scene& s, float fov = 60) {
    GameObject& o = s.createObject("camera");
    Camera& c = o.addComponent<Camera>();
    c.fieldOfView = fov;
    // Black, so that a pixel no object covers reads as 0 in the picture tests.
    c.clearColour = {0, 0, 0, 1};
    return c;
}

// Each box gets an object and a mesh of its own, while the material may be shared. The renderer is
// returned so that a test can still hide, disable or turn what it added.
MeshRenderer& addBox(Scene& s, const char* name, glm::vec3 pos, std::shared_ptr<Material> mat,
                     Detail detail = Detail::Always) {
    GameObject& o = s.createObject(name);
    o.setPosition(pos);
    auto& r = o.addComponent<MeshRenderer>(boxMesh(), std::vector<std::shared_ptr<Material>>{std::move(mat)});
    r.detail = detail;
    return r;
}

// Takes the row from the top, as the image stores it, and scales the bytes to 0..1.
glm::vec4 pixelAt(const Image& img, int x, int yFromTop) {
    const std::uint8_t* p = img.pixel(x, yFromTop);
    return glm::vec4(p[0], p[1], p[2], p[3]) / 255.0f;
}

} // namespace

TEST(Camera, PointToTheRightOfTheViewLandsOnTheRightOfTheScreen) {
    Scene s("t", 0);
    Camera& cam = addCamera(s);
    const glm::vec3 centre = cam.worldToScreen({0, 0, 10}, {800, 480});
    EXPECT_NEAR(centre.x, 400, 1e-3);
    EXPECT_NEAR(centre.y, 240, 1e-3);
    // The third component is the distance ahead of the camera, and it turns negative behind it, as
    // the last check of this test shows.
    EXPECT_NEAR(centre.z, 10, 1e-4);
    // worldToFrame takes no view size: it answers in the 800 x 480 frame, whose centre is (400,
    // 240).
    const glm::vec3 right = cam.worldToFrame({2, 1, 10});
    EXPECT_GT(right.x, 400);
    EXPECT_GT(right.y, 240); // y counts from the bottom
    EXPECT_LT(cam.worldToScreen({0, 0, -5}, {800, 480}).z, 0);
}

TEST(Camera, BroadcastCameraSeesTheNearBasketOnTheLeft) {
    // On the near sideline looking across the court (+x), +z is to the camera's left.
    Scene s("t", 0);
    Camera& cam = addCamera(s, 35);
    // Stands 14.5 m to the side and 6 m up, pitched 20 degrees down and yawed by 90 to look along
    // +x.
    cam.gameObject().setPosition({-14.5f, 6, 0});
    cam.gameObject().setEulerAngles({20, 90, 0});
    cam.aspect = 800.0f / 480.0f;
    EXPECT_LT(cam.worldToFrame({0, 3.05f, 12.325f}).x, 200);
    EXPECT_GT(cam.worldToFrame({0, 3.05f, -12.325f}).x, 600);
    // The origin lies straight ahead in the horizontal plane, so the downward pitch moves it
    // vertically but not sideways.
    EXPECT_NEAR(cam.worldToFrame({0, 0, 0}).x, 400, 1);
}

// Three boxes are left out for three reasons: one is behind the camera, one has an inactive
// object, one a disabled renderer. What remains is one box of 12 triangles.
TEST(NullRenderer, CountsDrawsAndTrianglesOfVisibleObjectsOnly) {
    Scene s("t", 0);
    addCamera(s);
    Camera& cam = *s.findComponent<Camera>();
    auto mat = colourMaterial("m", glm::vec4(1));
    addBox(s, "ahead", {0, 0, 5}, mat);
    addBox(s, "behind", {0, 0, -5}, mat);
    addBox(s, "hidden", {0, 0, 6}, mat).gameObject().setActive(false);
    addBox(s, "disabled", {0, 0, 7}, mat).setEnabled(false);
    NullRenderer r;
    r.render(s, cam, Viewport{});
    EXPECT_EQ(r.stats().drawCalls, 1);
    EXPECT_EQ(r.stats().triangles, 12);
}

// Things are culled by their own box, not only by the sphere round it: a tall pole beside the
// view is left out although its sphere reaches in, and the same pole laid across the view, or
// scaled so that it reaches in, is drawn. Behind the eye or past the far plane is out as well.
TEST(NullRenderer, CullsByEachMeshsBoxTurnedAndScaledWithItsObject) {
    struct Case {
        const char* what;
        glm::vec3 position;
        glm::vec3 eulerDegrees;
        glm::vec3 scale;
        bool drawn;
    };
    // At depth 2 the view reaches 2 * tan 30 = 1.15 m up and down. The pole is 30 m long, so laid
    // across at x 10 it spans x -5 to 25, and widened 100 times it spans 0 to 20; both reach in.
    // The one lying at y 20 ends at z 25, where the view is only 14.4 m high above its axis, so it
    // stays out.
    const Case cases[] = {
        {"pole standing beside the view", {10, 0, 2}, {0, 0, 0}, {1, 1, 1}, false},
        {"pole laid across the view", {10, 0, 2}, {0, 0, 90}, {1, 1, 1}, true},
        {"pole widened until it reaches in", {10, 0, 2}, {0, 0, 0}, {100, 1, 1}, true},
        {"pole above the view, lying along it", {0, 20, 10}, {90, 0, 0}, {1, 1, 1}, false},
        {"pole ahead", {0, 0, 10}, {0, 0, 0}, {1, 1, 1}, true},
        {"pole behind the eye", {0, 0, -2}, {0, 0, 0}, {1, 1, 1}, false},
        {"pole past the far plane", {0, 0, 2000}, {0, 0, 0}, {1, 1, 1}, false},
    };
    auto pole = std::make_shared<Mesh>("pole");
    MeshBuilder(*pole).box(glm::vec3(0), glm::vec3(0.2f, 30, 0.2f));
    pole->markDirty();
    auto mat = colourMaterial("m", glm::vec4(1));
    for (const Case& c : cases) {
        Scene s("t", 0);
        Camera& cam = addCamera(s);
        cam.farClip = 1000;
        GameObject& o = s.createObject("pole");
        o.setPosition(c.position);
        // glm builds the quaternion from angles in radians. Each case turns about one axis at
        // most, so the order of the axes plays no part.
        o.setRotation(glm::quat(glm::radians(c.eulerDegrees)));
        o.setLocalScale(c.scale);
        o.addComponent<MeshRenderer>(pole, std::vector<std::shared_ptr<Material>>{mat});
        NullRenderer r;
        r.render(s, cam, Viewport{});
        EXPECT_EQ(r.stats().drawCalls, c.drawn ? 1 : 0) << c.what;
    }
}

// A unit box (1.73 m across its bounds) seen through a 60 degree camera in a 480-pixel-tall view
// stands 1.73 / (2 d tan 30) * 480 pixels tall: about 144 px at 5 m, 36 px at 20 m.
TEST(NullRenderer, FarMeshDrawsOnlyWhereTheBodyIsSmallOnScreen) {
    // Named differently from the box mesh, because the name of the collected mesh is how the test
    // tells which of the two was chosen.
    auto far = std::make_shared<Mesh>("far");
    MeshBuilder(*far).quad({-0.5f, -0.5f, 0}, {0.5f, -0.5f, 0}, {0.5f, 0.5f, 0}, {-0.5f, 0.5f, 0});
    far->markDirty();
    struct Case {
        float distance, farBelow;
        const char* drawn;
    };
    // With about 144 px at 5 m, a limit of 100 keeps the box and one of 200 switches to the far
    // mesh; at 20 m the 36 px fall below 100. A limit of 0 can never be undercut, so the box
    // stays.
    for (Case c : {Case{5, 100, "box"}, Case{20, 100, "far"}, Case{5, 200, "far"}, Case{20, 0, "box"}}) {
        SCOPED_TRACE(std::to_string(c.distance) + " m, far below " + std::to_string(c.farBelow));
        Scene s("t", 0);
        Camera& cam = addCamera(s);
        MeshRenderer& r = addBox(s, "body", {0, 0, c.distance}, colourMaterial("m", glm::vec4(1)));
        r.farMesh = far;
        r.farBelowPixels = c.farBelow;
        NullRenderer nr;
        // collect() hands back the draw items themselves, which lets the test look at the chosen
        // mesh and not just at a count.
        const auto items = nr.collect(s, cam, Viewport{});
        ASSERT_EQ(1u, items.size());
        EXPECT_EQ(std::string(c.drawn), items[0].mesh->name());
    }
}

TEST(NullRenderer, QualityTrimsNumbersShadowsCrowdLogoAndAuras) {
    Scene s("t", 0);
    Camera& cam = addCamera(s);
    auto mat = colourMaterial("m", glm::vec4(1));
    addBox(s, "body", {0, 0, 5}, mat);
    addBox(s, "shadow", {0, 0, 5}, mat, Detail::Shadow);
    addBox(s, "crowd", {0, 0, 5}, mat, Detail::Crowd);
    addBox(s, "logo", {0, 0, 5}, mat, Detail::CentreLogo);
    addBox(s, "aura", {0, 0, 5}, mat, Detail::Aura);
    // A body whose second submesh is the shirt number.
    GameObject& player = s.createObject("player");
    player.setPosition({0, 0, 5});
    auto mesh = std::make_shared<Mesh>();
    MeshBuilder b(*mesh);
    // The geometry added between a begin and its end forms one submesh, and the materials given
    // below pair up with the submeshes in the same order.
    mesh->beginSubMesh();
    b.box(glm::vec3(0), glm::vec3(1));
    mesh->endSubMesh();
    mesh->beginSubMesh();
    b.quad({0, 0, -1}, {1, 0, -1}, {1, 1, -1}, {0, 1, -1});
    mesh->endSubMesh();
    mesh->markDirty();
    player.addComponent<MeshRenderer>(
        mesh, std::vector<std::shared_ptr<Material>>{std::make_shared<Material>("fu"),
                                                     std::make_shared<Material>("haoma")});
    // Each box makes one draw and the player up to two, one for each submesh. That gives 2 draws
    // at Low, 2 + 2 = 4 at Middle and 4 + 3 = 7 at High.
    struct Case {
        render::Quality q;
        int draws;
    };
    // body + player body always; Middle adds number and logo; High adds shadow, crowd and aura.
    for (Case c :
         {Case{render::Quality::Low, 2}, Case{render::Quality::Middle, 4}, Case{render::Quality::High, 7}}) {
        NullRenderer r;
        r.quality = c.q;
        r.render(s, cam, Viewport{});
        EXPECT_EQ(r.stats().drawCalls, c.draws) << static_cast<int>(c.q);
    }
}

// Blending needs what lies behind to be drawn already, so opaque things go first and glass follows
// from far to near. The near glass is added first and the solid box stands farthest away, so
// neither the order of creation nor depth alone would give the expected result.
TEST(NullRenderer, TransparentItemsComeAfterOpaqueOnesFarthestFirst) {
    Scene s("t", 0);
    Camera& cam = addCamera(s);
    auto glass = colourMaterial("glass", glm::vec4(1, 1, 1, 0.5f), "Unlit/Transparent");
    auto solid = colourMaterial("solid", glm::vec4(1));
    addBox(s, "near glass", {0, 0, 4}, glass);
    addBox(s, "far glass", {0, 0, 9}, glass);
    addBox(s, "solid", {0, 0, 20}, solid);
    NullRenderer r;
    const auto items = r.collect(s, cam, Viewport{});
    ASSERT_EQ(items.size(), 3u);
    EXPECT_EQ(items[0].material, solid.get());
    // The glass at 9 m has to precede the one at 4 m.
    EXPECT_GT(items[1].depth, items[2].depth);
}

TEST(Material, UnknownPropertyWarnsAndChangesNothing) {
    fb::test::LogCapture log;
    Material m("fu");
    m.setColor("_MainColor", {0.5f, 0.25f, 0.1f, 1});
    m.setColor("_Glow", {1, 0, 0, 1});
    // Read after both calls: the unknown name must not have overwritten the colour set before it.
    EXPECT_EQ(m.getColor("_MainColor"), glm::vec4(0.5f, 0.25f, 0.1f, 1));
    EXPECT_TRUE(log.contains("_Glow"));
    m.setTextureOffset("_MainTex", {0.25f, 0.5f});
    EXPECT_EQ(m.textureOffset, glm::vec2(0.25f, 0.5f));
}

TEST(SkinnedMeshRenderer, SkinMatricesFollowThePose) {
    // The arm names its parent by index, 0 for the root, and stands 1 above it. The skeleton is
    // declared before the scene and so outlives the player that is given its address.
    Skeleton sk({Bone{"root", -1, {0, 0, 0}, {1, 0, 0, 0}}, Bone{"arm", 0, {0, 1, 0}, {1, 0, 0, 0}}});
    Scene s("t", 0);
    GameObject& o = s.createObject("body");
    auto& player = o.addComponent<ClipPlayer>();
    player.setSkeleton(&sk);
    auto& r = o.addComponent<SkinnedMeshRenderer>();
    r.setClipPlayer(&player);
    const auto& rest = r.skinMatrices();
    ASSERT_EQ(rest.size(), 2u);
    // No clip has been played, so the body is at rest. Skin matrices express the change from the
    // rest pose, hence the identity here and not the arm's offset of 1 along y.
    EXPECT_EQ(rest[1], glm::mat4(1));
}

// Both systems live in one scene and run one after the other, so equal results also show that they
// do not draw from a shared random sequence.
TEST(ParticleSystem, SameSeedGivesTheSameParticles) {
    Scene s("t", 0);
    auto make = [&](std::uint32_t seed) {
        auto& ps = s.createObject("fx").addComponent<ParticleSystem>();
        ps.seed = seed;
        ps.settings.rate = 30;
        // Half a second at a rate of 30 makes about 15 particles, enough for the last one to
        // depend on many random draws before it.
        ps.simulate(0.5f);
        return &ps;
    };
    ParticleSystem* a = make(7);
    ParticleSystem* b = make(7);
    ASSERT_FALSE(a->particles().empty());
    ASSERT_EQ(a->particles().size(), b->particles().size());
    EXPECT_EQ(a->particles().back().position, b->particles().back().position);
    // After the stop the living particles get 2 seconds to run out, and none may be added in that
    // time.
    a->stop();
    a->simulate(2.0f);
    EXPECT_TRUE(a->particles().empty());
}

TEST(GlRenderer, DrawsLitAndUnlitBoxesLikeTheReference) {
    FB_REQUIRE_GL();
    Scene s("t", 0);
    Camera& cam = addCamera(s, 50);
    cam.clearColour = {0.2f, 0.3f, 0.4f, 1};
    // Red box right, green lit box left, a half-transparent white box in front of the middle.
    addBox(s, "red", {1.2f, 0, 5}, colourMaterial("red", {1, 0, 0, 1}));
    MeshRenderer& lit = addBox(s, "green", {-1.2f, 0, 5}, colourMaterial("green", {0, 1, 0, 1}, "Lit"));
    // Turned so that several faces, lit from different angles, are in view.
    lit.gameObject().setEulerAngles({30, 40, 0});
    addBox(s, "glass", {0, 0, 3}, colourMaterial("glass", {1, 1, 1, 0.5f}, "Unlit/Transparent"));
    const Image img = renderFrame(s, cam, 96, 64);
    ASSERT_EQ(img.width(), 96);
    // Not mirrored: the red box (+x) is on the right.
    auto at = [&](glm::vec3 w) {
        // The projected y counts from the bottom and the picture is 64 rows high, so 63 - y gives
        // the row from the top.
        const glm::vec3 p = cam.worldToScreen(w, {96, 64});
        return pixelAt(img, static_cast<int>(p.x), 63 - static_cast<int>(p.y));
    };
    // z 4.5 is the front of the boxes centred at 5. The glass does not cover these points: on the
    // way to x 1.2 the view line passes its front, at z 2.5, at x 0.67, and the glass ends at 0.5.
    const glm::vec4 right = at({1.2f, 0, 4.5f}), left = at({-1.2f, 0, 4.5f});
    EXPECT_GT(right.r, 0.9f);
    EXPECT_LT(right.g, 0.1f);
    EXPECT_GT(left.g, 0.2f);
    EXPECT_LT(left.r, 0.1f);
    // The colour checks above do not depend on the reference picture, so a mirrored frame fails
    // even if the reference was written from one.
    const fb::test::ImageDiff d = fb::test::compareWithReference(img, FB_REFERENCE_DIR, "boxes.png");
    ASSERT_TRUE(d.loaded) << "missing reference (FB_UPDATE_REFERENCE=1 writes it)";
    // The limits leave room for small differences in edges and rounding between graphics drivers,
    // while a missing or misplaced box covers far more pixels than that.
    EXPECT_LT(d.meanError, 2.0);
    EXPECT_LT(d.badFraction, 0.01);
}

TEST(GlRenderer, MissingTextureDrawsTheFallbackChecker) {
    FB_REQUIRE_GL();
    Scene s("t", 0);
    Camera& cam = addCamera(s, 30);
    auto mat = colourMaterial("m", glm::vec4(1));
    mat->mainTexture = Texture::fallback();
    mat->mainTexture->repeat = true;
    addBox(s, "box", {0, 0, 3}, mat);
    const Image img = renderFrame(s, cam, 32, 32);
    // Checked first, because the pixel read below needs a picture that has pixels.
    ASSERT_FALSE(img.empty());
    const glm::vec4 c = pixelAt(img, 16, 16);
    EXPECT_GT(c.r, 0.4f); // magenta and grey, never plain white
    // Plain white has a green of 1 and would fail here.
    EXPECT_LT(c.g, 0.55f);
    EXPECT_GT(c.b, 0.4f);
}

// A black and a white texel stretched over a box face: filtered, the middle shades into grey;
// sampled nearest, every pixel is one texel or the other.
TEST(GlRenderer, UnsmoothTextureShowsFlatTexelsWithCrispEdges) {
    FB_REQUIRE_GL();
    for (bool smooth : {true, false}) {
        SCOPED_TRACE(smooth ? "smooth" : "nearest");
        Scene s("t", 0);
        Camera& cam = addCamera(s, 30);
        auto mat = colourMaterial("m", glm::vec4(1));
        mat->mainTexture = std::make_shared<Texture>(2, 1);
        mat->mainTexture->setPixel(1, 0, glm::vec4(1));
        mat->mainTexture->setPixel(0, 0, glm::vec4(0, 0, 0, 1));
        // With repeat on, filtering would also blend the outer edges of the face with the opposite
        // texel, adding grey where none is meant.
        mat->mainTexture->repeat = false;
        mat->mainTexture->smooth = smooth;
        // The front face stands at z 2, where the 30 degree view is 1.07 m high, so the 1 m face
        // fills about 45 of the 48 pixels.
        addBox(s, "box", {0, 0, 2.5f}, mat);
        const Image img = renderFrame(s, cam, 48, 48);
        ASSERT_FALSE(img.empty());
        int grey = 0, white = 0;
        for (int x = 0; x < 48; ++x) {
            const float r = pixelAt(img, x, 24).r;
            // The black background and the black texel count as neither grey nor white.
            grey += r > 0.1f && r < 0.9f;
            white += r >= 0.9f;
        }
        // Guards the nearest case: a frame with nothing drawn has no grey either and would
        // otherwise pass.
        EXPECT_GT(white, 3);
        if (smooth) {
            EXPECT_GT(grey, 3);
        } else {
            EXPECT_EQ(grey, 0);
        }
    }
}

TEST(GlRenderer, SkinnedVerticesMoveWithTheirBone) {
    FB_REQUIRE_GL();
    Skeleton sk({Bone{"root", -1, {0, 0, 0}, {1, 0, 0, 0}}});
    // Writes the bone matrices directly, so the test needs no clip to pose the body. One matrix is
    // enough for the one bone of this skeleton.
    struct Posed : ClipPlayer {
        void pose(const glm::mat4& m) { boneModel_ = {m}; }
    };
    Scene s("t", 0);
    Camera& cam = addCamera(s, 40);
    GameObject& o = s.createObject("body");
    o.setPosition({0, 0, 4});
    auto& player = o.addComponent<Posed>();
    player.setSkeleton(&sk);
    auto& r = o.addComponent<SkinnedMeshRenderer>();
    r.mesh = boxMesh(0.5f);
    r.materials = {colourMaterial("white", glm::vec4(1))};
    r.setClipPlayer(&player);
    // Has to be set before the frame is drawn. It shifts the bone by 1 along x while the object
    // itself stays at the centre.
    player.pose(glm::translate(glm::mat4(1), glm::vec3(1, 0, 0)));
    const Image img = renderFrame(s, cam, 64, 32);
    ASSERT_FALSE(img.empty());
    // The box has an edge of 0.5 around z 4, so its front is at 4 - 0.25 = 3.75. Shifted by the
    // bone it spans x 0.75 to 1.25, which leaves the centre of the picture black.
    const glm::vec3 moved = cam.worldToScreen({1, 0, 3.75f}, {64, 32});
    EXPECT_LT(pixelAt(img, 32, 16).r, 0.1f);                        // moved away from the centre...
    EXPECT_GT(pixelAt(img, static_cast<int>(moved.x), 16).r, 0.9f); // ...to the right
}
