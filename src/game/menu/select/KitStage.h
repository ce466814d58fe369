#pragma once
#include "engine/core/Component.h"

#include <glm/glm.hpp>

#include <memory>

namespace fb {

namespace engine {
class Camera;
class GameObject;
class Material;
class Scene;
} // namespace engine

// The kit screen's 3D stage, drawn under its widgets: a camera at the origin looking along z, the
// menus' backdrop on a far wall filling the view whatever the window's shape, and a soft light on
// the floor under each player.
class KitStage : public engine::Component {
public:
    static KitStage& create(engine::Scene& scene);

    // A pool of light on the floor at `feet` (the floor is the plane of the feet).
    void addFloorLight(const glm::vec3& feet, float radius);

    engine::Camera* camera = nullptr;
    static constexpr float kFieldOfView = 26;
    // The camera stands a little low, so the players fill the space between title and labels.
    static constexpr float kCameraHeight = -0.22f;
    static constexpr float kWallDistance = 40;

    void lateUpdate(float dt) override;

private:
    void fitWall();
    engine::GameObject* wall_ = nullptr;
    std::shared_ptr<engine::Material> wallMaterial_;
    float wallFrameWidth_ = 0;
};

} // namespace fb
