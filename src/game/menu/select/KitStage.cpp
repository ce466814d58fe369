/*
 * Sets up the camera, backdrop wall and floor lights that the kit figures stand in. The wall hangs
 * under the camera and the camera under the stage object, so the wall keeps its place in the view.
 * create sizes the wall once, and lateUpdate then checks it every frame, though the work is redone
 * only when the UI frame's width has changed.
 */
#include "game/menu/select/KitStage.h"

#include "content/ui/MenuArt.h"
#include "engine/core/GameObject.h"
#include "engine/core/MathConstants.h"
#include "engine/core/Scene.h"
#include "engine/render/Camera.h"
#include "engine/render/Image.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshBuilder.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Texture.h"
#include "engine/ui/UiRoot.h"
#include "game/menu/select/SelectWidgets.h"

#include <cmath>

namespace fb {

namespace {

// Both shapes have sides of length 1, so the scale given to the object is its size in the scene.
std::shared_ptr<engine::Mesh> unitQuad(bool flat) {
    auto mesh = std::make_shared<engine::Mesh>(flat ? "floor_light" : "stage_wall");
    engine::MeshBuilder b(*mesh);
    if (flat) {
        b.quad({-0.5f, 0, -0.5f}, {-0.5f, 0, 0.5f}, {0.5f, 0, 0.5f}, {0.5f, 0, -0.5f});
    } else {
        // Facing the camera, which looks along +z.
        b.quad({0.5f, -0.5f, 0}, {-0.5f, -0.5f, 0}, {-0.5f, 0.5f, 0}, {0.5f, 0.5f, 0});
    }
    mesh->markDirty();
    return mesh;
}

std::shared_ptr<engine::Texture> textureOf(const engine::Image& image, const char* name) {
    return std::make_shared<engine::Texture>(image.width(), image.height(), image.pixels(), name);
}

} // namespace

KitStage& KitStage::create(engine::Scene& scene) {
    engine::GameObject& o = scene.createObject("KitStage");
    KitStage& stage = o.addComponent<KitStage>();
    engine::GameObject& camObject = scene.createObject("Main Camera", &o);
    camObject.setLocalPosition({0, kCameraHeight, 0});
    stage.camera = &camObject.addComponent<engine::Camera>();
    stage.camera->fieldOfView = kFieldOfView;
    stage.camera->nearClip = 0.5f;
    // Has to stay beyond the wall, or the backdrop would be clipped away: 40 + 10 puts the limit
    // at 50.
    stage.camera->farClip = kWallDistance + 10;
    stage.camera->backdropCoversView = true; // the wall
    engine::GameObject& wall = scene.createObject("stage_wall", &camObject);
    wall.setLocalPosition({0, 0, kWallDistance});
    stage.wallMaterial_ = std::make_shared<engine::Material>("stage_wall", "Unlit/Texture");
    wall.addComponent<engine::MeshRenderer>(
        unitQuad(false), std::vector<std::shared_ptr<engine::Material>>{stage.wallMaterial_});
    stage.wall_ = &wall;
    stage.fitWall();
    return stage;
}

void KitStage::addFloorLight(const glm::vec3& feet, float radius) {
    // Made on the first call and shared by every floor light after that, so changing this material
    // changes them all.
    static std::shared_ptr<engine::Material> light = [] {
        auto m = std::make_shared<engine::Material>("floor_light", "Unlit/Transparent");
        m->mainTexture = textureOf(*SelectWidgets::floorGlow(), "floor_light");
        m->queue = 4;
        return m;
    }();
    engine::GameObject& o = gameObject().scene().createObject("floor_light", &gameObject());
    // The small lift keeps the light from lying in exactly the same plane as the feet. The scale
    // is the diameter: a radius of 0.9 gives a quad 1.8 wide.
    o.setPosition(feet + glm::vec3(0, 0.01f, 0));
    o.setLocalScale({2 * radius, 1, 2 * radius});
    o.addComponent<engine::MeshRenderer>(unitQuad(true),
                                         std::vector<std::shared_ptr<engine::Material>>{light});
}

void KitStage::lateUpdate(float /*dt*/) {
    fitWall();
}

void KitStage::fitWall() {
    const float frameWidth = engine::UiRoot::main().frame().frameWidth();
    // The stored width starts at 0, so the call from create gets through with any real width,
    // provided wall_ is set before it.
    if (frameWidth == wallFrameWidth_ || !wall_) {
        return;
    }
    wallFrameWidth_ = frameWidth;
    // The frame is 480 high whatever the window, so its width gives the view's shape.
    const float height = 2 * kWallDistance * std::tan(kFieldOfView * 0.5f * engine::kPi / 180.0f);
    // At distance 40 and a 26 degree view the height is 80 * tan(13 degrees), about 18.5. A frame
    // 720 wide then makes the wall about 27.7 wide.
    wall_->setLocalScale({height * frameWidth / 480.0f, height, 1});
    // The backdrop is asked for again at each new width. If none comes back, the wall keeps the
    // texture it had.
    if (auto art = content::MenuArt::backdrop(frameWidth)) {
        wallMaterial_->mainTexture = textureOf(*art, "stage_wall");
        wallMaterial_->mainTexture->repeat = false;
    }
}

} // namespace fb
