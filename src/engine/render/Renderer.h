#pragma once
#include "engine/render/Quality.h"

#include <glm/glm.hpp>

#include <memory>
#include <vector>

namespace fb::engine {

class Camera;
class Material;
class Mesh;
class Scene;
class MeshRenderer;

struct Viewport {
    int x = 0;
    int y = 0;
    int width = 800;
    int height = 480;
    float aspect() const { return height > 0 ? static_cast<float>(width) / static_cast<float>(height) : 1; }
};

// One sun, a sky/ground ambient and a rim light: a clean, bright sports-broadcast look.
struct Lighting {
    glm::vec3 sunDirection{0.35f, -0.85f, 0.25f}; // the way the light travels
    glm::vec3 sunColour{0.80f, 0.78f, 0.72f};
    glm::vec3 skyAmbient{0.55f, 0.57f, 0.62f};
    glm::vec3 groundAmbient{0.32f, 0.28f, 0.25f};
    glm::vec3 rimColour{0.9f, 0.92f, 1.0f};
};

struct RenderStats {
    int drawCalls = 0;
    int triangles = 0;
};

// What one draw is: a submesh of a mesh with a material and a world matrix.
struct DrawItem {
    Mesh* mesh = nullptr;
    std::size_t submesh = 0;
    Material* material = nullptr;
    glm::mat4 model{1};
    const std::vector<glm::mat4>* skin = nullptr;
    float depth = 0; // distance ahead of the camera
    bool transparent = false;
};

// Draws a scene through a camera. The base class gathers what is visible (active objects,
// enabled renderers, the quality trims, the view) on the CPU; subclasses draw it.
class Renderer {
public:
    virtual ~Renderer() = default;

    render::Quality quality = render::Quality::High;
    Lighting lighting;

    virtual void render(Scene& scene, Camera& camera, const Viewport& viewport) = 0;
    virtual bool headless() const = 0;
    const RenderStats& stats() const { return stats_; }

    // Opaque items first by material queue, nearest first within a queue, then transparent ones by
    // queue, back to front.
    std::vector<DrawItem> collect(Scene& scene, Camera& camera, const Viewport& viewport);

protected:
    RenderStats stats_;
};

} // namespace fb::engine
