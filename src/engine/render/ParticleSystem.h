#pragma once
#include "engine/core/Component.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/Quality.h"

#include <glm/glm.hpp>

#include <cstdint>
#include <memory>
#include <vector>

namespace fb::engine {

// Camera-facing sprites born at the object, moving, growing and fading; simulated on the CPU in
// update (so headless runs keep working) with a private seeded generator, so a given effect looks
// the same every run.
class ParticleSystem : public Component {
public:
    struct Settings {
        float rate = 20;  // particles per second while playing
        int burst = 0;    // particles emitted at once on play()
        bool loop = true; // false: emit only the burst
        float lifeMin = 0.6f, lifeMax = 1.0f;
        float speedMin = 0.2f, speedMax = 0.6f;
        glm::vec3 direction{0, 1, 0}; // main direction; spread 0 = straight, 1 = any direction
        float spread = 0.5f;
        float shapeRadius = 0.1f; // births on a sphere of this radius around the object
        glm::vec3 shapeScale{1};  // squashes the birth sphere (e.g. a disc on the floor)
        float sizeStart = 0.2f, sizeEnd = 0.05f;
        glm::vec4 colourStart{1}, colourEnd{1, 1, 1, 0};
        glm::vec3 gravity{0};
        float drag = 0;
        bool worldSpace = true; // false: particles move with the object
        int maxParticles = 200;
    };
    struct Particle {
        glm::vec3 position;
        glm::vec3 velocity;
        float age;
        float life;
        float spin;
    };

    Settings settings;
    std::shared_ptr<Material> material;
    Detail detail = Detail::Always;
    std::uint32_t seed = 1;

    void play();
    void stop() { playing_ = false; }
    void clear() { particles_.clear(); }
    bool playing() const { return playing_; }
    void emit(int count);
    // Runs the simulation forward (tests and screenshots warm an effect up with this).
    void simulate(float seconds, float step = 1.0f / 30.0f);
    void update(float dt) override { simulate(dt, dt); }
    void onEnable() override;
    const std::vector<Particle>& particles() const { return particles_; }

    // Renderer: rebuilds the sprite quads facing the camera, in world space.
    Mesh& buildMesh(const glm::vec3& cameraRight, const glm::vec3& cameraUp);

private:
    float random01();
    void step(float dt);
    std::vector<Particle> particles_;
    std::shared_ptr<Mesh> mesh_;
    float emitCarry_ = 0;
    bool playing_ = true;
    bool burstDone_ = false;
    std::uint32_t state_ = 0;
};

} // namespace fb::engine
