#include "engine/render/Camera.h"

#include "engine/core/GameObject.h"

#include <glm/gtc/matrix_transform.hpp>

namespace fb::engine {

glm::mat4 Camera::viewMatrix() const {
    // Rigid part of the transform only; z is negated so that GL looks down -z with x still right.
    const glm::mat4 world =
        glm::translate(glm::mat4(1), gameObject().position()) * glm::mat4_cast(gameObject().rotation());
    return glm::scale(glm::mat4(1), glm::vec3(1, 1, -1)) * glm::inverse(world);
}

glm::mat4 Camera::projectionMatrix(float viewportAspect) const {
    return glm::perspective(glm::radians(fieldOfView), effectiveAspect(viewportAspect), nearClip, farClip);
}

glm::vec3 Camera::worldToScreen(const glm::vec3& world, const glm::vec2& size) const {
    const glm::vec4 view = viewMatrix() * glm::vec4(world, 1);
    const glm::vec4 clip = projectionMatrix(size.y > 0 ? size.x / size.y : 1) * view;
    const float w = std::abs(clip.w) > 1e-6f ? clip.w : 1e-6f;
    const glm::vec2 ndc = glm::vec2(clip) / w;
    return {(ndc.x * 0.5f + 0.5f) * size.x, (ndc.y * 0.5f + 0.5f) * size.y, -view.z};
}

} // namespace fb::engine
