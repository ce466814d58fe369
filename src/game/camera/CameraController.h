#pragma once
#include "game/utils/Instance.h"

#include <glm/glm.hpp>

namespace fb {

namespace engine {
class Camera;
class GameObject;
} // namespace engine

// The broadcast camera: a rig (this object, playing the rig clips) with the main camera as a
// child on the near sideline; slides with the ball, turns and zooms toward its end, tilts for
// shots.
class CameraController : public Instance<CameraController> {
public:
    void awake() override;
    void start() override;
    void fixedUpdate(float dt) override;

    engine::Camera* cameraMain = nullptr;
    engine::GameObject* transCamera = nullptr;
    float speed = 0;
    glm::vec3 tem{0};
    float tem2 = 0;
    static inline float timeMoveCamera = 0.8f;

    glm::vec3 getCameraPos() const;
    float getFieldOfView() const;
    void setFieldOfView(float fov);

    // Target yaw and field of view for a ball at z.
    static void getTargetYawAndFov(float z, float& yaw, float& fov);
    // Critically damped smoothing toward a target (no speed limit).
    static float smoothDamp(float current, float target, float& velocity, float smoothTime, float dt);
    static float smoothDampAngle(float current, float target, float& velocity, float smoothTime, float dt);

    // Rig clips.
    void playOpenCourt();
    void playOpenCourtBackwards();
    void playDunk();
    void stopRigAndReset();

private:
    // Field of view kept here when there is no camera component (headless rigs).
    float fieldOfView_ = 35;
};

} // namespace fb
