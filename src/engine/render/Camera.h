#pragma once
#include "engine/core/Component.h"

#include <glm/glm.hpp>

namespace fb::engine {

// A perspective camera on its object: it looks along the object's +z with +y up, +x to the right
// of the picture (the world is described left-handed; the matrices below take care of GL).
class Camera : public Component {
public:
    static constexpr float kFrameWidth = 800;
    static constexpr float kFrameHeight = 480;

    float fieldOfView = 60; // vertical, degrees
    float aspect = 0;       // width / height; 0 follows the viewport
    float nearClip = 0.3f;
    float farClip = 200;
    glm::vec4 clearColour{0.10f, 0.12f, 0.18f, 1};
    // Set when the scene draws something opaque over every pixel (a hall around the set): the
    // frame then clears depth only, and the colour clear's pass over the whole target is saved.
    bool backdropCoversView = false;

    glm::mat4 viewMatrix() const;
    glm::mat4 projectionMatrix(float viewportAspect) const;
    float effectiveAspect(float viewportAspect) const { return aspect > 0 ? aspect : viewportAspect; }

    // Screen position of a world point in pixels of a screen of `size`: x from the left, y from the
    // bottom, z the distance in front of the camera (negative behind it).
    glm::vec3 worldToScreen(const glm::vec3& world, const glm::vec2& size) const;
    // The same in the 800 x 480 layout frame.
    glm::vec3 worldToFrame(const glm::vec3& world) const {
        return worldToScreen(world, {kFrameWidth, kFrameHeight});
    }
};

} // namespace fb::engine
