/*
 * Keeps the match camera on the ball. Each fixed step reads the ball's position and state, slides
 * the camera along z, and eases yaw, pitch and field of view toward targets picked from where the
 * ball is and whether a shot is on. The easing speeds live in tem and tem2 between steps, and
 * timeMoveCamera, which the pass state changes, sets how quickly they settle. The open court and
 * dunk clips play on the rig, apart from this camera child.
 */
#include "game/camera/CameraController.h"

#include "engine/anim/ClipPlayer.h"
#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "game/ball/Ball.h"
#include "game/ball/BallStates.h"
#include "game/court/Court.h"
#include "game/court/CourtStates.h"
#include "game/utils/AnimationName.h"
#include "game/utils/Global.h"

#include <algorithm>
#include <cmath>

namespace fb {

void CameraController::awake() {
    Instance<CameraController>::awake();
    // A camera assigned beforehand is kept; the search among the children is just a fallback.
    if (!cameraMain) {
        cameraMain = gameObject().getComponentInChildren<engine::Camera>();
    }
    if (cameraMain) {
        transCamera = &cameraMain->gameObject();
    }
}

void CameraController::start() {
    // Second try, for a camera that was not there yet at awake.
    if (!cameraMain) {
        awake();
    }
    if (cameraMain) {
        // 5:3, the same shape as the 800 by 480 area in which the court places its labels.
        cameraMain->aspect = 1.6666666f;
    }
}

glm::vec3 CameraController::getCameraPos() const {
    return transCamera ? transCamera->localPosition() : glm::vec3(0);
}

float CameraController::getFieldOfView() const {
    return cameraMain ? cameraMain->fieldOfView : fieldOfView_;
}

void CameraController::setFieldOfView(float fov) {
    fieldOfView_ = fov;
    if (cameraMain) {
        cameraMain->fieldOfView = fov;
    }
}

// Between -3 and 3 the camera looks straight across. Beyond that the yaw turns 5 degrees for about
// every 1.5 units, at most four times: z = 5 gives 2 * 2 * 0.333 = 1.33, so k is 1 and the yaw 75,
// and far out it stops at 60. The negative side mirrors this up to 120.
void CameraController::getTargetYawAndFov(float z, float& yaw, float& fov) {
    if (z > 3) {
        const int k = std::clamp(static_cast<int>(std::floor((z - 3) * 2 * 0.333f)), 0, 4);
        yaw = 80.0f - 5.0f * static_cast<float>(k);
        fov = 30;
    } else if (z < -3) {
        const int k = std::clamp(static_cast<int>(std::floor((-3 - z) * 2 * 0.333f)), 0, 4);
        yaw = 100.0f + 5.0f * static_cast<float>(k);
        fov = 30;
    } else {
        yaw = 90;
        fov = 35;
    }
}

// The caller keeps velocity between calls, and each smoothed value needs its own. The fraction in
// exp stands in for e to the power of -x, so the result stays stable for long steps too.
float CameraController::smoothDamp(float current, float target, float& velocity, float smoothTime, float dt) {
    smoothTime = std::max(0.0001f, smoothTime);
    const float omega = 2.0f / smoothTime;
    const float x = omega * dt;
    const float exp = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
    const float change = current - target;
    const float temp = (velocity + omega * change) * dt;
    velocity = (velocity - omega * temp) * exp;
    float out = target + (change + temp) * exp;
    // No overshoot past the target.
    if ((target - current > 0) == (out > target)) {
        out = target;
        velocity = dt > 0 ? (out - target) / dt : 0;
    }
    return out;
}

// Turns the short way round: from 350 to 10 the difference of -340 becomes 20, so the target
// passed on is 370 and not 10.
float CameraController::smoothDampAngle(float current, float target, float& velocity, float smoothTime,
                                        float dt) {
    float delta = std::fmod(target - current, 360.0f);
    if (delta > 180) {
        delta -= 360;
    } else if (delta < -180) {
        delta += 360;
    }
    return smoothDamp(current, current + delta, velocity, smoothTime, dt);
}

void CameraController::fixedUpdate(float dt) {
    Ball* ball = Ball::instance;
    if (!transCamera || !ball) {
        return;
    }
    const glm::vec3 b = ball->gameObject().position();
    glm::vec3 e = transCamera->localEulerAngles();
    auto turnYaw = [&](float yaw) {
        e.y = smoothDampAngle(e.y, yaw, tem.y, timeMoveCamera, dt);
        transCamera->setLocalEulerAngles(e);
    };
    // In these two far corners just the yaw turns; position, pitch and zoom stay as they are.
    if (b.x < -7 && b.z > 13) {
        turnYaw(55);
        return;
    }
    if (b.x < -7 && b.z < -13) {
        turnYaw(125);
        return;
    }
    Court* court = Court::instance;
    const bool clockRunning =
        !court || (court->isInState(CourtStatePlaying::getInstance()) && court->quarter_timeRemaining > 0);
    const bool heldStanding = ball->isInState(BallState_Dribble_Stay::getInstance());
    // The camera rests when the clock is not running, unless a shot is still in the air, and also
    // while the ball is dribbled on the spot.
    if (!(clockRunning || ball->isShooting) || heldStanding) {
        return;
    }
    const bool inShot = ball->isInState(BallState_Shoot::getInstance());
    const bool inPass = ball->isInState(BallState_Pass::getInstance());
    glm::vec3 p = transCamera->localPosition();
    if (std::fabs(p.z) <= Global::cameraPos_Left.z && std::fabs(p.z - b.z) > 0.2f) {
        // In passes and shots the speed grows by 0.15 with each step that slides the camera, so it
        // catches up with a fast ball, and falls back to the base speed afterwards.
        speed =
            (inPass || inShot) ? std::max(speed, Global::MoveSpeed_Camera) + 0.15f : Global::MoveSpeed_Camera;
        const float t = std::clamp(dt * speed, 0.0f, 1.0f);
        p.z += (b.z - p.z) * t;
        // Past 3 units either way the camera jumps to the fixed place for that end.
        if (p.z > 3) {
            p = Global::cameraPos_Left;
        } else if (p.z < -3) {
            p = Global::cameraPos_Right;
        }
        transCamera->setLocalPosition(p);
    }
    float yaw = 90, fov = 35;
    getTargetYawAndFov(b.z, yaw, fov);
    e.y = smoothDampAngle(e.y, yaw, tem.y, timeMoveCamera, dt);
    setFieldOfView(smoothDamp(getFieldOfView(), fov, tem2, timeMoveCamera, dt));
    float pitch;
    if (inShot) {
        if (ball->isDunk || ball->isLayUp) {
            setFieldOfView(smoothDamp(getFieldOfView(), 20, tem2, timeMoveCamera, dt));
            pitch = 18;
        } else if (ball->isShooting) {
            pitch = 16;
        } else {
            // Before the release of an ordinary shot the pitch is left alone, and the turn worked
            // out above is still applied.
            transCamera->setLocalEulerAngles(e);
            return;
        }
    } else {
        pitch = b.x > -6 ? 20.0f : 24.0f;
    }
    e.x = smoothDampAngle(e.x, pitch, tem.x, timeMoveCamera, dt);
    transCamera->setLocalEulerAngles(e);
}

void CameraController::playOpenCourt() {
    if (myAnimation && myAnimation->hasClip(AnimationName::camera_opencourt)) {
        playAnimation(AnimationName::camera_opencourt, 1, -1);
    }
}

void CameraController::playOpenCourtBackwards() {
    if (myAnimation && myAnimation->hasClip(AnimationName::camera_opencourt)) {
        // Played backwards, the clip has to start from its end.
        myAnimation->setNormalizedTime(AnimationName::camera_opencourt, 1);
        playAnimation(AnimationName::camera_opencourt, -0.7f, -1);
    }
}

void CameraController::playDunk() {
    if (myAnimation && myAnimation->hasClip(AnimationName::camera_dunk)) {
        playAnimation(AnimationName::camera_dunk, 1, -1);
    }
}

void CameraController::stopRigAndReset() {
    // Stopped first, so the clip cannot move the rig again after the reset.
    stopAnimation();
    gameObject().setLocalPosition(glm::vec3(0));
}

} // namespace fb
