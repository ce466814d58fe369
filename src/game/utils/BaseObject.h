/*
 * Gives scene actors one virtual interface for placing, turning, hiding and animating them. The
 * court movement helpers read getPosition, turn the actor with LookAt or LookAtSmooth and write
 * the step back through setPositon, so an override of these changes how a walk looks and lands.
 */
#pragma once
#include "engine/anim/ClipPlayer.h"
#include "engine/core/GameObject.h"

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>
#include <string>

namespace fb {

// Base of the scene actors: cached transform and clip player, clip helpers, world transform
// helpers and mirroring.
class BaseObject : public engine::Component {
public:
    void awake() override;

    virtual void playAnimation(const std::string& name, float speed, float crossfade);
    virtual void LookAt(const glm::vec3& pos);
    virtual void LookAtSmooth(const glm::vec3& pos);
    virtual void stopAnimation();
    virtual bool IsPlayingAnimation(const std::string& name) const;
    virtual bool IsPlayingAnimation() const;
    virtual void hide();
    virtual void show();
    virtual void setPositon(const glm::vec3& pos);
    virtual glm::vec3 getPosition() const;
    virtual void setRotation(const glm::quat& rotation);
    virtual glm::quat getRotation() const;
    virtual void setEulerAngles(const glm::vec3& angle);
    virtual glm::vec3 getEulerAngles() const;
    virtual void setMirrorAnimation();
    virtual void setNormalAnimation();

    bool isMirror = false;
    // Null until assigned. A blocked player step reads its right vector without a null test, so it
    // must be set before players are moved.
    engine::GameObject* myTransform = nullptr;
    engine::ClipPlayer* myAnimation = nullptr;
};

} // namespace fb
