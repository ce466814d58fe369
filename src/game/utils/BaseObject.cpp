/*
 * Gives game objects shared helpers for clip playback, facing, visibility and mirroring. awake()
 * caches the object and its clip player, and must run before the methods that use myTransform,
 * since they don't check it. The clip player is optional: without one, playback calls do nothing
 * and the playing queries return false.
 */
#include "game/utils/BaseObject.h"

#include "engine/core/Time.h"

#include <algorithm>

namespace fb {

void BaseObject::awake() {
    myTransform = &gameObject();
    myAnimation = gameObject().getComponent<engine::ClipPlayer>();
    if (!myAnimation) {
        myAnimation = gameObject().getComponentInChildren<engine::ClipPlayer>();
    }
}

void BaseObject::playAnimation(const std::string& name, float speed, float crossfade) {
    if (!myAnimation) {
        return;
    }
    myAnimation->setSpeed(name, speed);
    if (crossfade < 0) {
        myAnimation->play(name);
        return;
    }
    const float length = myAnimation->clipLength(name);
    // Keeps the fade shorter than the clip: for a 0.9 s clip, a 1.2 s request becomes 0.6 s, while
    // 0.3 s is left alone.
    if (crossfade >= length) {
        crossfade = length / 1.5f;
    }
    myAnimation->crossFade(name, crossfade);
}

void BaseObject::LookAt(const glm::vec3& pos) {
    myTransform->lookAt(pos);
}

void BaseObject::LookAtSmooth(const glm::vec3& pos) {
    const glm::vec3 d = pos - myTransform->position();
    if (glm::dot(d, d) < 1e-10f) {
        return;
    }
    const glm::quat target = engine::lookRotation(d);
    glm::quat current = myTransform->rotation();
    // Lerp along the short way round.
    glm::quat goal = glm::dot(current, target) < 0 ? -target : target;
    // Turns by a share of the remaining angle: about 0.08 per frame at 60 fps, and all of it from
    // 0.2 s up. The clamp keeps long frames from overshooting.
    const float t = std::clamp(5.0f * engine::Time::deltaTime(), 0.0f, 1.0f);
    myTransform->setRotation(glm::normalize(glm::lerp(current, goal, t)));
}

void BaseObject::stopAnimation() {
    if (myAnimation && myAnimation->isPlaying()) {
        myAnimation->stop();
    }
}

bool BaseObject::IsPlayingAnimation(const std::string& name) const {
    return myAnimation && myAnimation->isPlaying(name);
}

bool BaseObject::IsPlayingAnimation() const {
    return myAnimation && myAnimation->isPlaying();
}

void BaseObject::hide() {
    gameObject().setActive(false);
}
void BaseObject::show() {
    gameObject().setActive(true);
}

void BaseObject::setPositon(const glm::vec3& pos) {
    myTransform->setPosition(pos);
}
glm::vec3 BaseObject::getPosition() const {
    return myTransform->position();
}
void BaseObject::setRotation(const glm::quat& rotation) {
    myTransform->setRotation(rotation);
}
glm::quat BaseObject::getRotation() const {
    return myTransform->rotation();
}
void BaseObject::setEulerAngles(const glm::vec3& angle) {
    myTransform->setEulerAngles(angle);
}
glm::vec3 BaseObject::getEulerAngles() const {
    return myTransform->eulerAngles();
}

void BaseObject::setMirrorAnimation() {
    // Already mirrored, as x is then -1. Otherwise the whole scale is replaced, including y and z.
    if (myTransform->localScale().x < 0.5f) {
        return;
    }
    isMirror = true;
    myTransform->setLocalScale({-1, 1, 1});
}

void BaseObject::setNormalAnimation() {
    if (myTransform->localScale().x > 0.5f) {
        return;
    }
    isMirror = false;
    myTransform->setLocalScale({1, 1, 1});
}

} // namespace fb
