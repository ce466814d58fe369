/*
 * Stages a still match frame and can render it to an image. buildDemoScene fills the given scene
 * with the arena, then the players, referee, ball and camera, and returns handles to them.
 * saveDemoScreenshot does the same in a temporary scene and renders it through the returned
 * camera. The handles are raw pointers into the scene, so they are valid only while it lives.
 */
#include "content/models/DemoScene.h"

#include "content/models/RenderContent.h"
#include "content/textures/KitTexture.h"
#include "engine/core/Resources.h"
#include "engine/render/Prefab.h"
#include "engine/render/Screenshot.h"
#include "engine/render/Texture.h"

namespace fb::content {
namespace {
struct Spot {
    float x, z;
};
// Jump-ball formation: user team on one side, computer team on the other.
const Spot kUserSpots[5] = {{-0.251f, 8.11f}, {4, -3}, {3, 4.5f}, {-3, 8.066889f}, {0, 0.68f}};
const Spot kComSpots[5] = {{-0.251f, -7.467758f}, {5, 4}, {4, -5.5f}, {-4, -8.066889f}, {0, -0.68f}};
const BodySize kSizes[5] = {BodySize::Small, BodySize::Normal, BodySize::Normal, BodySize::Big,
                            BodySize::Big};
const glm::vec3 kSkins[3] = {glm::vec3(188, 165, 149) / 255.0f, glm::vec3(118, 81, 57) / 255.0f,
                             glm::vec3(23, 3, 3) / 255.0f};

// The skin tone goes into the clothing material's colour, next to the kit texture, so one texture
// serves a whole team. skin must be 0 to 2 because it indexes kSkins unchecked; a hair of 0
// attaches none.
void dressPlayer(engine::Scene& scene, PlayerModel& p, const std::shared_ptr<engine::Texture>& kit, int skin,
                 int hair, int number, const glm::vec3& numberColour) {
    p.clothe->mainTexture = kit;
    p.clothe->colour = glm::vec4(kSkins[skin], 1);
    p.number->colour = glm::vec4(numberColour, 1);
    setNumberCell(*p.number, number, false);
    if (hair > 0) {
        attachHair(scene, p, hair);
    }
}
} // namespace

DemoScene buildDemoScene(engine::Scene& scene) {
    registerRenderContent();
    DemoScene d;
    ArenaColours colours;
    d.arena = buildArena(scene, colours);
    d.arena.logo->mainTexture = engine::Resources::load<engine::Texture>("Logo/4");

    // Kits: home in white with navy trim, visitors in red with white trim.
    const auto homeKit = makeKitTexture(
        {{0.96f, 0.96f, 0.97f}, {0.96f, 0.96f, 0.97f}, {0.08f, 0.2f, 0.55f}, {0.1f, 0.2f, 0.5f}});
    const auto awayKit = makeKitTexture(
        {{0.78f, 0.1f, 0.14f}, {0.78f, 0.1f, 0.14f}, {0.98f, 0.98f, 0.98f}, {0.1f, 0.1f, 0.12f}});
    const auto refKit = makeKitTexture(
        {{0.95f, 0.95f, 0.95f}, {0.06f, 0.06f, 0.07f}, {0.06f, 0.06f, 0.07f}, {0.05f, 0.05f, 0.05f}, true});
    // These tables run over all ten players, while the spot and size tables hold five entries. For
    // i = 7 the player is a visitor at kComSpots[2], (4, -5.5), with kSizes[2], number 21, skin 1
    // and hair 1.
    const int numbers[10] = {3, 11, 23, 32, 50, 7, 14, 21, 33, 44};
    const int skins[10] = {1, 2, 0, 2, 1, 0, 2, 1, 2, 0};
    const int hairs[10] = {1, 4, 0, 5, 2, 3, 6, 1, 0, 2};
    const glm::vec3 camera(-14.5f, 0, 3);
    for (int i = 0; i < 10; ++i) {
        const bool user = i < 5;
        const Spot s = user ? kUserSpots[i] : kComSpots[i - 5];
        engine::GameObject& root = scene.createObject(user ? "user_player" : "com_player");
        root.setPosition({s.x, 0, s.z});
        // Centres face the camera; everybody else faces centre court.
        const glm::vec3 target = (i % 5 == 4) ? camera : glm::vec3(0);
        // Root and target both lie at height 0, so the figure turns about the vertical and does
        // not tilt.
        root.lookAt(glm::vec3(target.x, 0, target.z));
        PlayerModel p = buildPlayerModel(scene, &root, kSizes[i % 5]);
        dressPlayer(scene, p, user ? homeKit : awayKit, skins[i], hairs[i], numbers[i],
                    user ? glm::vec3(0.08f, 0.2f, 0.55f) : glm::vec3(1.0f));
        makeBlobShadow(scene, &root, 0.55f);
        d.players.push_back(p);
    }
    engine::GameObject& ref = scene.createObject("referee");
    ref.setPosition({0.3568422f, 0, -0.2533908f});
    ref.lookAt({-14.5f, 0, 0});
    PlayerModel r = buildPlayerModel(scene, &ref, BodySize::Normal);
    dressPlayer(scene, r, refKit, 0, 2, 0, glm::vec3(1));
    // Keeps only the first material slot; dressPlayer has already set the number's material, but
    // the body no longer draws with it.
    r.body->materials.resize(1); // no number on the referee
    makeBlobShadow(scene, &ref, 0.5f);
    d.players.push_back(r);

    d.ball = buildBall(scene, nullptr, 0);
    d.ball.object->setPosition({0.0f, 3.1f, 0.0f});
    // The shadow has no parent, so it does not follow the ball; moving the ball means moving it
    // too.
    engine::GameObject& ballShadow = makeBlobShadow(scene, nullptr, 0.28f);
    ballShadow.setPosition({0, 0.012f, 0});

    engine::GameObject& cam = scene.createObject("Main Camera");
    cam.setPosition({-14.5f, 6, 3});
    // From 6 m up, a 20 degree downward pitch meets the floor about 16.5 m ahead, near x = 2, just
    // past centre court.
    cam.setEulerAngles({20, 90, 0});
    d.camera = &cam.addComponent<engine::Camera>();
    d.camera->fieldOfView = 35;
    d.camera->aspect = 800.0f / 480.0f;
    d.camera->nearClip = 0.5f;
    d.camera->farClip = 80;
    d.camera->clearColour = glm::vec4(kHallTone, 1);
    d.camera->backdropCoversView = true; // the hall
    return d;
}

bool saveDemoScreenshot(const std::string& path, int width, int height, engine::render::Quality quality) {
    // Declared before d so that the objects d points to exist until the frame is written.
    engine::Scene scene("demo", 4);
    DemoScene d = buildDemoScene(scene);
    return engine::renderScreenshot(scene, *d.camera, width, height, path, quality);
}

} // namespace fb::content
